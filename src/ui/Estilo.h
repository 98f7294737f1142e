#pragma once
#include "core/Preferencias.h"
#include "engine/Math.h"
#include <cstdint>

// The look shared by every screen: colours from the game's palette and the fixed
// sizes of the 1920 x 1080 canvas. Text sizes stay large enough to read when the
// canvas is shrunk into a phone's window.
namespace estilo {

using engine::Color;

// High contrast ("AltoContraste"): every text at 7:1 or more against what it is
// written on (the first colour is the usual one, the second the high-contrast one).
inline Color cor(uint32_t normal, uint32_t contraste) { return Color::hex(pref::altoContraste() ? contraste : normal); }

inline Color tinta() { return Color::hex(0x140f1c); }                // ink: borders, shadows
inline Color fundo() { return cor(0x1e0c26, 0x140f1c); }             // arena0, behind every screen
inline Color painel() { return cor(0x262a36, 0x262a36); }            // stone0
inline Color painelEscuro() { return cor(0x3e1644, 0x3e1644); }      // arena1, for panels over a veil
inline Color botao() { return cor(0x3b4150, 0x140f1c); }             // stone1; ink
inline Color botaoRealce() { return cor(0x5a6272, 0x3b4150); }       // stone2; stone1
inline Color primario() { return cor(0x4a7438, 0x2c4630); }          // moss1; moss0
inline Color primarioRealce() { return cor(0x7fa84a, 0x172440); }    // moss2; ice0
inline Color perigo() { return Color::hex(0x6e1620); }               // blood
inline Color perigoRealce() { return cor(0xd8313a, 0x4e2e26); }      // red; sand0
inline Color selecionado() { return cor(0xa86a1c, 0x3e1644); }       // goldd; arena1
inline Color selecionadoRealce() { return cor(0xffc93c, 0x4a2878); } // gold; violet0
inline Color vazio() { return Color::hex(0x3e1644); }                // arena1, an empty slot
inline Color texto() { return cor(0xfff3c4, 0xffffff); }             // cream; white
inline Color textoSuave() { return cor(0x838c9a, 0xfff3c4); }        // stone3; cream
inline Color titulo() { return Color::hex(0xffc93c); }               // gold
// A title that warns (the game over): red, or gold where no red reaches 7:1 on ink.
inline Color tituloPerigo() { return cor(0xd8313a, 0xffc93c); }
inline Color destaque() { return Color::hex(0x7fc6e0); } // ice3

// The pairs a screen writes: each text style and what it stands on.
struct ParTexto {
    const char* nome;
    Color (*texto)();
    Color (*fundo)();
};
inline constexpr ParTexto kParesTexto[] = {
    {"text on the screen", texto, fundo},
    {"text on a panel", texto, painel},
    {"text on a dark panel", texto, painelEscuro},
    {"button", texto, botao},
    {"button with focus", texto, botaoRealce},
    {"primary button", texto, primario},
    {"primary button with focus", texto, primarioRealce},
    {"danger button", texto, perigo},
    {"danger button with focus", texto, perigoRealce},
    {"selected", titulo, selecionado},
    {"selected with focus", titulo, selecionadoRealce},
    {"title on the screen", titulo, fundo},
    {"title on a panel", titulo, painel},
    {"soft text on a panel", textoSuave, painel},
    {"soft text on the screen", textoSuave, fundo},
    {"soft text on a button with focus", textoSuave, botaoRealce},
    {"warning title on the screen", tituloPerigo, fundo},
    {"highlight on a panel", destaque, painel},
    {"highlight on the screen", destaque, fundo},
};

// Two art pixels of border at the canvas scale the UI icons are drawn at.
constexpr float kBorda = 12;
constexpr float kBordaBotao = 10;

constexpr float kFonteTitulo = 112;
constexpr float kFonteSubtitulo = 72;
constexpr float kFonteBotao = 54;
constexpr float kFonteTexto = 50;
constexpr float kFontePequena = 44;

constexpr float kAlturaBotao = 124;
constexpr float kLarguraBotao = 600;

} // namespace estilo
