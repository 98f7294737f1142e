#pragma once
#include "engine/Input.h"

// The stored settings the game keeps: every key, and each reader with the default
// it uses when the key is missing. Readers differ on purpose (the splash must tell
// "never set" from a value, the settings panel assumes English and sound on).
namespace pref {

inline constexpr const char* kIdioma = "Idioma";
inline constexpr const char* kVolume = "Volume";
inline constexpr const char* kCenaCarregada = "CenaCarregada";
inline constexpr const char* kPassouTutorial = "PassouTutorial";
inline constexpr const char* kTutorial2 = "Tutorial2";
inline constexpr const char* kAbertura = "Abertura";

// Accessibility options. Settings from older versions lack them; each reads as its
// default then, and a value out of its range reads as the default too.
inline constexpr const char* kTamanhoTexto = "TamanhoTexto";             // percent: 100, 125, 150
inline constexpr const char* kModoDaltonico = "ModoDaltonico";           // 0/1: shapes and outlines beside hues
inline constexpr const char* kAltoContraste = "AltoContraste";           // 0/1: HUD and menus at 7:1 or more
inline constexpr const char* kLegendas = "Legendas";                     // 0/1: captions for sounds that matter
inline constexpr const char* kImagensCalmas = "ImagensCalmas";           // 0/1: no shake, glide or flashes
inline constexpr const char* kVelocidadeJogo = "VelocidadeJogo";         // percent: 100, 85, 70
inline constexpr const char* kVolumeMusica = "VolumeMusica";             // 0..100, under the "Volume" switch
inline constexpr const char* kVolumeEfeitos = "VolumeEfeitos";           // 0..100, under the "Volume" switch
inline constexpr const char* kToqueUmaMao = "ToqueUmaMao";               // 0/1: side taps turn the hero
inline constexpr const char* kSensibilidadeToque = "SensibilidadeToque"; // percent of the usual swipe distance

constexpr int kNaoDefinido = -1;

// "Idioma": 0 Portuguese, 1 English, 2 Spanish.
int idiomaTextos();      // texts, typewriters, stage names, HUD, notices (0)
int idiomaPainel();      // settings panel (1)
int idiomaSplash();      // splash (-1 = missing)
int idiomaNomeEstagio(); // stage names (2: missing reads as Spanish)
// Notices and the page's lines: the stored language, else the device's (what the
// splash would store), so a notice about damaged settings comes in the language
// the player will see, not in a default nobody chose.
int idiomaAvisos();
// The splash's first start: stores the device's language when none is stored. A
// game started past the splash does the same, so its HUD is not in a default.
void guardarIdiomaDoDispositivoSeFaltar();

// "Volume": 0 off, 1 on.
int volumeSplash();     // -1 = missing, then the volume is left alone
int volumePainel();     // settings panel (1)
int volumePausa();      // pause panel, shown and its sound button (1)
int volumeBotaoPausa(); // (0); nothing reads it yet

int cenaCarregada();  // loading scene (1)
int passouTutorial(); // main menu play (0)
int tutorial2();      // shop button, shop, game over (0)

// Accessibility, each with its default (100 %, off, full volume).
int tamanhoTexto(); // 100, 125 or 150
bool modoDaltonico();
bool altoContraste();
bool legendas();
bool imagensCalmas();
int velocidadeJogo(); // 100, 85 or 70
int volumeMusica();   // 0..100
int volumeEfeitos();  // 0..100
bool toqueUmaMao();
int sensibilidadeToque(); // 50..200, 100 the usual distance
// The steps each multi-valued option offers, in the order a picker cycles them.
inline constexpr int kTamanhosTexto[] = {100, 125, 150};
inline constexpr int kVelocidadesJogo[] = {100, 85, 70};
inline constexpr int kSensibilidadeMin = 50, kSensibilidadeMax = 200;

// Remapped controls, per action: its keyboard key ("Tecla.<acao>", an SDL keycode)
// and gamepad button ("Botao.<acao>", an SDL game-controller button). A missing or
// unusable entry keeps the action's usual key or button; so does an entry that
// would share its key or button with another action (a hand-edited file).
struct AcaoControle {
    engine::Key acao;
    const char* chaveTecla;
    const char* chaveBotao;
};
inline constexpr AcaoControle kAcoesControle[] = {
    {engine::Key::Up, "Tecla.Cima", "Botao.Cima"},
    {engine::Key::Down, "Tecla.Baixo", "Botao.Baixo"},
    {engine::Key::Left, "Tecla.Esquerda", "Botao.Esquerda"},
    {engine::Key::Right, "Tecla.Direita", "Botao.Direita"},
    {engine::Key::Enter, "Tecla.Confirmar", "Botao.Confirmar"},
    {engine::Key::Space, "Tecla.Pausa", "Botao.Pausa"},
    {engine::Key::Escape, "Tecla.Voltar", "Botao.Voltar"},
    {engine::Key::Tab, "Tecla.Proximo", "Botao.Proximo"},
    {engine::Key::F11, "Tecla.TelaCheia", "Botao.TelaCheia"},
};
const char* chaveTeclaDe(engine::Key acao); // nullptr for an action not remapped
const char* chaveBotaoDe(engine::Key acao);
int tecla(engine::Key acao);    // kNaoDefinido when none is stored
int botaoPad(engine::Key acao); // kNaoDefinido when none is stored
// The stored controls laid over the usual ones.
engine::InputMap mapaControles();
// Makes the running engine follow the stored options that live in it: the controls
// and the touch options, the game speed and the music and effects levels.
void aplicarNoMotor();

void definir(const char* chave, int valor);
void apagar(const char* chave);
void apagarTudo(); // and the engine follows, as after aplicarNoMotor

} // namespace pref
