#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/Settings.h"

namespace pref {

namespace {
int ler(const char* chave, int padrao) { return engine::Engine::current().settings().getInt(chave, padrao); }
} // namespace

int idiomaTextos() { return ler(kIdioma, 0); }
int idiomaPainel() { return ler(kIdioma, 1); }
int idiomaSplash() { return ler(kIdioma, kNaoDefinido); }
// The stage controller asks "Portuguese?" with default 1 and "English?" with default
// 0, so a missing setting answers neither and the name is the Spanish one.
int idiomaNomeEstagio() { return ler(kIdioma, 2); }

int volumeSplash() { return ler(kVolume, kNaoDefinido); }
int volumePainel() { return ler(kVolume, 1); }
int volumePausa() { return ler(kVolume, 1); }
int volumeBotaoPausa() { return ler(kVolume, 0); }

int cenaCarregada() { return ler(kCenaCarregada, 1); }
int passouTutorial() { return ler(kPassouTutorial, 0); }
int tutorial2() { return ler(kTutorial2, 0); }

void definir(const char* chave, int valor) { engine::Engine::current().settings().setInt(chave, valor); }
void apagarTudo() { engine::Engine::current().settings().deleteAll(); }

} // namespace pref
