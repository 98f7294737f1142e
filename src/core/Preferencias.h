#pragma once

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

constexpr int kNaoDefinido = -1;

// "Idioma": 0 Portuguese, 1 English, 2 Spanish.
int idiomaTextos();      // texts, typewriters, stage names, HUD, notices (0)
int idiomaPainel();      // settings panel (1)
int idiomaSplash();      // splash (-1 = missing)
int idiomaNomeEstagio(); // stage names (2: missing reads as Spanish)

// "Volume": 0 off, 1 on.
int volumeSplash();     // -1 = missing, then the volume is left alone
int volumePainel();     // settings panel (1)
int volumePausa();      // pause panel, shown and its sound button (1)
int volumeBotaoPausa(); // (0); nothing reads it yet

int cenaCarregada();  // loading scene (1)
int passouTutorial(); // main menu play (0)
int tutorial2();      // shop button, shop, game over (0)

void definir(const char* chave, int valor);
void apagarTudo();

} // namespace pref
