#include "core/Preferencias.h"
#include "core/Idioma.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include <cstddef>

namespace pref {

namespace {
int ler(const char* chave, int padrao) { return engine::Engine::current().settings().getInt(chave, padrao); }
template <size_t N>
int umDe(const char* chave, const int (&valores)[N]) {
    const int v = ler(chave, valores[0]);
    for (int ok : valores)
        if (v == ok) return v;
    return valores[0];
}
bool ligado(const char* chave) { return ler(chave, 0) == 1; }
int entre(const char* chave, int padrao, int menor, int maior) {
    const int v = ler(chave, padrao);
    return v < menor || v > maior ? padrao : v;
}
} // namespace

int idiomaTextos() { return ler(kIdioma, 0); }
int idiomaPainel() { return ler(kIdioma, 1); }
int idiomaSplash() { return ler(kIdioma, kNaoDefinido); }
// The stage controller asks "Portuguese?" with default 1 and "English?" with default
// 0, so a missing setting answers neither and the name is the Spanish one.
int idiomaNomeEstagio() { return ler(kIdioma, 2); }
int idiomaAvisos() {
    const auto& s = engine::Engine::current().settings();
    return s.hasKey(kIdioma) ? s.getInt(kIdioma, 0) : telas::idiomaDoDispositivo();
}
void guardarIdiomaDoDispositivoSeFaltar() {
    if (idiomaSplash() == kNaoDefinido) definir(kIdioma, telas::idiomaDoDispositivo());
}

int volumeSplash() { return ler(kVolume, kNaoDefinido); }
int volumePainel() { return ler(kVolume, 1); }
int volumePausa() { return ler(kVolume, 1); }
int volumeBotaoPausa() { return ler(kVolume, 0); }

int cenaCarregada() { return ler(kCenaCarregada, 1); }
int passouTutorial() { return ler(kPassouTutorial, 0); }
int tutorial2() { return ler(kTutorial2, 0); }

int tamanhoTexto() { return umDe(kTamanhoTexto, kTamanhosTexto); }
bool modoDaltonico() { return ligado(kModoDaltonico); }
bool altoContraste() { return ligado(kAltoContraste); }
bool legendas() { return ligado(kLegendas); }
bool imagensCalmas() { return ligado(kImagensCalmas); }
int velocidadeJogo() { return umDe(kVelocidadeJogo, kVelocidadesJogo); }
int volumeMusica() { return entre(kVolumeMusica, 100, 0, 100); }
int volumeEfeitos() { return entre(kVolumeEfeitos, 100, 0, 100); }
bool toqueUmaMao() { return ligado(kToqueUmaMao); }
int sensibilidadeToque() { return entre(kSensibilidadeToque, 100, kSensibilidadeMin, kSensibilidadeMax); }

void definir(const char* chave, int valor) { engine::Engine::current().settings().setInt(chave, valor); }
void apagarTudo() { engine::Engine::current().settings().deleteAll(); }

} // namespace pref
