/*
 * Reads the stored options through small helpers that replace a missing or unusable value with a
 * default, and hands the engine the ones it acts on. The controls are the involved part:
 * mapaControles lays the stored keys and buttons over the usual table and gives up those that
 * clash. Storing a value does not touch the running engine; aplicarNoMotor has to run afterwards
 * for controls, speed and levels to follow.
 */
#include "core/Preferencias.h"
#include "core/Idioma.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include <cstddef>

namespace pref {

namespace {
int ler(const char* chave, int padrao) { return engine::Engine::current().settings().getInt(chave, padrao); }
template <size_t N>
int umDe(const char* chave, const int (&valores)[N]) {
    // The first entry of the list is both the default for a missing key and the answer for an
    // unlisted value, so reordering a list changes its default. A stored text size of 110 reads as
    // 100.
    const int v = ler(chave, valores[0]);
    for (int ok : valores)
        if (v == ok) return v;
    return valores[0];
}
bool ligado(const char* chave) { return ler(chave, 0) == 1; }
int entre(const char* chave, int padrao, int menor, int maior) {
    const int v = ler(chave, padrao);
    // A value outside the range is not clamped to the nearest end: a touch sensitivity of 250
    // reads as 100, not 200.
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
    // hasKey decides, not a default value, since 0 is itself a real language.
    return s.hasKey(kIdioma) ? s.getInt(kIdioma, 0) : telas::idiomaDoDispositivo();
}
void guardarIdiomaDoDispositivoSeFaltar() {
    // Writes only when nothing is stored, so a language already chosen survives later starts.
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

namespace {
const AcaoControle* acaoDe(engine::Key k) {
    for (const auto& a : kAcoesControle)
        if (a.acao == k) return &a;
    return nullptr;
}
} // namespace

const char* chaveTeclaDe(engine::Key acao) {
    const AcaoControle* a = acaoDe(acao);
    return a ? a->chaveTecla : nullptr;
}
const char* chaveBotaoDe(engine::Key acao) {
    const AcaoControle* a = acaoDe(acao);
    return a ? a->chaveBotao : nullptr;
}

int tecla(engine::Key acao) {
    const AcaoControle* a = acaoDe(acao);
    if (!a) return kNaoDefinido;
    const int v = ler(a->chaveTecla, kNaoDefinido);
    // Zero and negative codes count as nothing stored.
    return v > 0 ? v : kNaoDefinido;
}

int botaoPad(engine::Key acao) {
    const AcaoControle* a = acaoDe(acao);
    if (!a) return kNaoDefinido;
    const int v = ler(a->chaveBotao, kNaoDefinido);
    // Unlike a key code, 0 is a usable button here, so the lower bound lets it in.
    return v >= 0 && v < engine::InputMap::buttonCount() ? v : kNaoDefinido;
}

engine::InputMap mapaControles() {
    // Stored entries that clash with another action are dropped, each round at least
    // one, until none clash: the usual table has no clash, so this ends.
    bool usarTecla[std::size(kAcoesControle)], usarBotao[std::size(kAcoesControle)];
    // Only entries that hold a usable value take part; the flags then go from true to false and
    // never back.
    for (size_t i = 0; i < std::size(kAcoesControle); ++i) {
        usarTecla[i] = tecla(kAcoesControle[i].acao) != kNaoDefinido;
        usarBotao[i] = botaoPad(kAcoesControle[i].acao) != kNaoDefinido;
    }
    for (;;) {
        // The map is rebuilt from the usual table each round, so an action whose entry was dropped
        // gets its usual key or button back. That one may now clash with another stored entry,
        // which is why a single pass is not enough.
        engine::InputMap m;
        for (size_t i = 0; i < std::size(kAcoesControle); ++i) {
            const engine::Key k = kAcoesControle[i].acao;
            if (usarTecla[i]) m.setKey(k, tecla(k));
            if (usarBotao[i]) m.setButton(k, botaoPad(k));
        }
        bool mudou = false;
        for (size_t i = 0; i < std::size(kAcoesControle); ++i) {
            const engine::Key k = kAcoesControle[i].acao;
            // A key listed for k that resolves to a different action is shared, so k gives up its
            // stored key.
            for (int32_t t : m.keys(k))
                if (usarTecla[i] && m.actionOfKey(t) != k) usarTecla[i] = false, mudou = true;
            for (size_t j = 0; j < std::size(kAcoesControle); ++j) {
                const engine::Key o = kAcoesControle[j].acao;
                if (o == k) continue;
                // The same clash seen from the other side: a key listed for o resolves to k, so
                // k's stored key has taken it. Both directions are needed because actionOfKey
                // names just one action per key.
                for (int32_t t : m.keys(o))
                    if (usarTecla[i] && m.actionOfKey(t) == k) usarTecla[i] = false, mudou = true;
                // Two actions without a button would compare equal, so kNone is ruled out first.
                if (usarBotao[i] && m.button(k) != engine::InputMap::kNone && m.button(o) == m.button(k))
                    usarBotao[i] = false, mudou = true;
            }
        }
        if (!mudou) return m;
    }
}

void aplicarNoMotor() {
    auto& eng = engine::Engine::current();
    // Replaces the whole map, so the two touch options below must be set after it or they would be
    // lost.
    eng.inputMap() = mapaControles();
    eng.inputMap().sideTaps = toqueUmaMao();
    eng.inputMap().swipeSensitivity = sensibilidadeToque();
    // Stored percentages become factors, 85 giving 0.85, while the swipe sensitivity above is
    // passed on as a percentage.
    eng.clock().gameSpeed = float(velocidadeJogo()) / 100.0f;
    eng.audio().setLevels(float(volumeMusica()) / 100.0f, float(volumeEfeitos()) / 100.0f);
}

void definir(const char* chave, int valor) { engine::Engine::current().settings().setInt(chave, valor); }
void apagar(const char* chave) { engine::Engine::current().settings().deleteKey(chave); }
// Everything the engine took from the settings goes back to its default with them.
void apagarTudo() {
    // The deletion comes first because aplicarNoMotor rereads every option and must find them
    // missing to get the defaults.
    engine::Engine::current().settings().deleteAll();
    aplicarNoMotor();
}

} // namespace pref
