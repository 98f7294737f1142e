#pragma once
#include "engine/Math.h"

// The look shared by every screen: colours from the game's palette and the fixed
// sizes of the 1920 x 1080 canvas. Text sizes stay large enough to read when the
// canvas is shrunk into a phone's window.
namespace estilo {

using engine::Color;

inline Color tinta() { return Color::hex(0x140f1c); }        // ink: borders, shadows
inline Color fundo() { return Color::hex(0x1e0c26); }        // arena0, behind every screen
inline Color painel() { return Color::hex(0x262a36); }       // stone0
inline Color painelEscuro() { return Color::hex(0x3e1644); } // arena1, for panels over a veil
inline Color botao() { return Color::hex(0x3b4150); }        // stone1
inline Color botaoRealce() { return Color::hex(0x5a6272); }  // stone2
inline Color primario() { return Color::hex(0x4a7438); }     // moss1
inline Color primarioRealce() { return Color::hex(0x7fa84a); }
inline Color perigo() { return Color::hex(0x6e1620); } // blood
inline Color perigoRealce() { return Color::hex(0xd8313a); }
inline Color selecionado() { return Color::hex(0xa86a1c); } // goldd
inline Color selecionadoRealce() { return Color::hex(0xffc93c); }
inline Color vazio() { return Color::hex(0x3e1644); }      // arena1, an empty slot
inline Color texto() { return Color::hex(0xfff3c4); }      // cream
inline Color textoSuave() { return Color::hex(0x838c9a); } // stone3
inline Color titulo() { return Color::hex(0xffc93c); }     // gold
inline Color destaque() { return Color::hex(0x7fc6e0); }   // ice3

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
