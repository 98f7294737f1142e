/*
 * Runs the accessibility panel, which has a page of options and a page for remapping keys and pad
 * buttons. Stored preferences are the source of truth: a change is written with pref::definir,
 * handed to the engine by pref::aplicarNoMotor, and only then are the labels redrawn. A remap
 * spans several frames: capturar starts it, update waits for an input, and concluirCaptura stores
 * or refuses it. capturando_ holds the index of the waiting action, or -1 when none waits, and the
 * ways off the controls page end a capture first.
 */
#include "ui/PainelAcessibilidade.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/UiSystem.h"
#include "ui/Textos.h"
#include <algorithm>

namespace {

constexpr const char* kTabela = "acessibilidade";
// Each press moves one step along these lists and wraps at the end, so the order is what the
// player sees: 100, 75, 50, 25, 0, then 100 again. The first entry is also where a stored value
// outside the list goes next.
constexpr int kVolumes[] = {100, 75, 50, 25, 0};
constexpr int kSensibilidades[] = {100, 150, 200, 50, 75};

// The next entry of a cycle; a value not in it starts the cycle over.
template <size_t N>
int proximoDe(const int (&ciclo)[N], int atual) {
    for (size_t i = 0; i < N; ++i)
        if (ciclo[i] == atual) return ciclo[(i + 1) % N];
    return ciclo[0];
}

// The preference key behind an option, or null for an unknown one, which mudarOpcao ignores.
// restaurarPadroes passes the result on without a check, so a new option below kOpcoes needs a
// case here as well as in valorGuardado.
const char* chaveDe(int32_t opcao) {
    switch (opcao) {
    case PainelAcessibilidade::kTamanhoTexto: return pref::kTamanhoTexto;
    case PainelAcessibilidade::kDaltonico: return pref::kModoDaltonico;
    case PainelAcessibilidade::kContraste: return pref::kAltoContraste;
    case PainelAcessibilidade::kLegendas: return pref::kLegendas;
    case PainelAcessibilidade::kCalmas: return pref::kImagensCalmas;
    case PainelAcessibilidade::kVelocidade: return pref::kVelocidadeJogo;
    case PainelAcessibilidade::kMusica: return pref::kVolumeMusica;
    case PainelAcessibilidade::kEfeitos: return pref::kVolumeEfeitos;
    case PainelAcessibilidade::kUmaMao: return pref::kToqueUmaMao;
    case PainelAcessibilidade::kSensibilidade: return pref::kSensibilidadeToque;
    default: return nullptr;
    }
}

// Decides two things at once: these options flip between 0 and 1 in proximoValor and read as yes
// or no in mostrarValores. An option left out of this list is shown as a percentage.
bool ehLigaDesliga(int32_t opcao) {
    return opcao == PainelAcessibilidade::kDaltonico || opcao == PainelAcessibilidade::kContraste ||
           opcao == PainelAcessibilidade::kLegendas || opcao == PainelAcessibilidade::kCalmas ||
           opcao == PainelAcessibilidade::kUmaMao;
}

std::string trocar(std::string s, const std::string& de, const std::string& para) {
    // The search resumes after the inserted text, so a replacement that itself contains de is not
    // expanded again. de must not be empty, since an empty string matches at every position and
    // the loop would not end.
    for (size_t at = s.find(de); at != std::string::npos; at = s.find(de, at + para.size()))
        s.replace(at, de.size(), para);
    return s;
}

std::string comAcaoETecla(const std::string& modelo, engine::Key acao, const std::string& tecla) {
    // The action goes in first and the key last, so the key's name is not searched for
    // placeholders. An empty tecla simply removes "{tecla}" from the text.
    return trocar(trocar(modelo, "{acao}", PainelAcessibilidade::nomeAcao(acao)), "{tecla}", tecla);
}

engine::Button* botaoEm(const engine::Ref<engine::Button>& b) { return b.get(); }

} // namespace

int PainelAcessibilidade::valorGuardado(int32_t opcao) {
    switch (opcao) {
    case kTamanhoTexto: return pref::tamanhoTexto();
    case kDaltonico: return pref::modoDaltonico();
    case kContraste: return pref::altoContraste();
    case kLegendas: return pref::legendas();
    case kCalmas: return pref::imagensCalmas();
    case kVelocidade: return pref::velocidadeJogo();
    case kMusica: return pref::volumeMusica();
    case kEfeitos: return pref::volumeEfeitos();
    case kUmaMao: return pref::toqueUmaMao();
    case kSensibilidade: return pref::sensibilidadeToque();
    default: return 0;
    }
}

int PainelAcessibilidade::proximoValor(int32_t opcao, int atual) {
    // Only 1 turns into 0; a stored value other than 0 or 1 becomes 1.
    if (ehLigaDesliga(opcao)) return atual == 1 ? 0 : 1;
    switch (opcao) {
    case kTamanhoTexto: return proximoDe(pref::kTamanhosTexto, atual);
    case kVelocidade: return proximoDe(pref::kVelocidadesJogo, atual);
    case kMusica:
    case kEfeitos: return proximoDe(kVolumes, atual);
    case kSensibilidade: return proximoDe(kSensibilidades, atual);
    default: return atual;
    }
}

std::string PainelAcessibilidade::nomeAcao(engine::Key acao) {
    using engine::Key;
    switch (acao) {
    case Key::Up: return telas::texto(kTabela, "acaoCima");
    case Key::Down: return telas::texto(kTabela, "acaoBaixo");
    case Key::Left: return telas::texto(kTabela, "acaoEsquerda");
    case Key::Right: return telas::texto(kTabela, "acaoDireita");
    case Key::Enter: return telas::texto(kTabela, "acaoConfirmar");
    case Key::Space: return telas::texto(kTabela, "acaoPausa");
    case Key::Escape: return telas::texto(kTabela, "acaoVoltar");
    case Key::Tab: return telas::texto(kTabela, "acaoProximo");
    case Key::F11: return telas::texto(kTabela, "acaoTelaCheia");
    default: return "";
    }
}

std::string PainelAcessibilidade::nomeTecla(int32_t k) {
    using engine::InputMap;
    using engine::Key;
    // Arrows as arrows; the keys whose names are words in the player's language.
    const auto usual = [](Key a) { return InputMap::defaultKeys(a).front(); };
    // Compared with the first default key of each action, so no key codes are written here. This
    // names the physical key, not what it does now: the default key for Up still shows its arrow
    // after being given to another action.
    if (k == usual(Key::Up)) return "\xE2\x86\x91";    // ↑
    if (k == usual(Key::Down)) return "\xE2\x86\x93";  // ↓
    if (k == usual(Key::Left)) return "\xE2\x86\x90";  // ←
    if (k == usual(Key::Right)) return "\xE2\x86\x92"; // →
    if (k == usual(Key::Space)) return telas::texto(kTabela, "teclaEspaco");
    if (k == usual(Key::Backspace)) return telas::texto(kTabela, "teclaApagar");
    if (k == usual(Key::Escape)) return "Esc";
    // Other keys by the name printed on them, kept short enough for their button.
    std::string nome = InputMap::keyName(k);
    // A key without a name still needs something on its button, so it shows its code, such as
    // "#200".
    if (nome.empty()) nome = std::string("#").append(std::to_string(k));
    // Names of up to 8 characters stay whole. A longer one keeps 7 and gains a dot, so "Caps
    // Lock", with 9, would become "Caps Lo.".
    if (nome.size() > 8) nome = nome.substr(0, 7) + ".";
    return nome;
}

std::string PainelAcessibilidade::nomeBotaoPad(int b) {
    // The names printed on a pad are the same in every language.
    return b == engine::InputMap::kNone ? telas::texto(kTabela, "nenhum") : engine::InputMap::buttonName(b);
}

bool PainelAcessibilidade::aberta() const { return gameObject().activeSelf(); }
bool PainelAcessibilidade::controlesAbertos() const {
    return aberta() && paginaControles && paginaControles->activeSelf();
}

void PainelAcessibilidade::abrir() {
    if (painelConfig) painelConfig->setActive(false);
    gameObject().setActive(true);
    if (paginaOpcoes) paginaOpcoes->setActive(true);
    if (paginaControles) paginaControles->setActive(false);
    avisar("");
    mostrarValores();
    // Focus moves last, once the page that holds the button is active.
    engine::Engine::current().ui().focus(botaoEm(primeiraOpcao));
}

void PainelAcessibilidade::fechar() {
    // The capture ends before the panel hides, or the engine would be left waiting for a key that
    // no page is there to receive.
    pararCaptura();
    gameObject().setActive(false);
    if (painelConfig) painelConfig->setActive(true);
    engine::Engine::current().ui().focus(botaoEm(botaoAbrir));
}

void PainelAcessibilidade::voltar() {
    // Goes back one level: from the controls to the options, and from the options out of the
    // panel. Past this line paginaControles is known to be set, because controlesAbertos tests it.
    if (!controlesAbertos()) return fechar();
    pararCaptura();
    paginaControles->setActive(false);
    if (paginaOpcoes) paginaOpcoes->setActive(true);
    avisar("");
    mostrarValores();
    engine::Engine::current().ui().focus(botaoEm(primeiraOpcao));
}

void PainelAcessibilidade::mudarOpcao(int32_t opcao) {
    const char* chave = chaveDe(opcao);
    if (!chave) return;
    // mostrarValores reads the stored values again, so the new one must be written before the
    // labels are redrawn.
    pref::definir(chave, proximoValor(opcao, valorGuardado(opcao)));
    pref::aplicarNoMotor();
    mostrarValores();
}

void PainelAcessibilidade::restaurarPadroes() {
    // Deleting the keys, instead of writing values, leaves the defaults to the pref getters. It
    // comes before apagarControles because that ends with aplicarNoMotor, which then hands the
    // options and the controls to the engine together.
    for (int32_t o = 0; o < kOpcoes; ++o) pref::apagar(chaveDe(o));
    apagarControles();
    mostrarValores();
    avisar(telas::texto(kTabela, "padroesRestaurados"));
}

void PainelAcessibilidade::abrirControles() {
    if (paginaOpcoes) paginaOpcoes->setActive(false);
    if (paginaControles) paginaControles->setActive(true);
    avisar(telas::texto(kTabela, "dicaControles"));
    mostrarControles();
    engine::Engine::current().ui().focus(botaoEm(primeiroControle));
}

void PainelAcessibilidade::capturarTecla(int32_t acao) { capturar(acao, false); }
void PainelAcessibilidade::capturarBotao(int32_t acao) { capturar(acao, true); }

void PainelAcessibilidade::capturar(int32_t acao, bool botao) {
    // acao is an index into pref::kAcoesControle, not an engine::Key. Calling this while another
    // capture waits moves the wait to the new action and starts the time again.
    if (acao < 0 || size_t(acao) >= kAcoes) return;
    capturando_ = acao;
    capturandoBotao_ = botao;
    esperaCaptura_ = kEsperaCaptura;
    engine::Engine::current().inputMap().startCapture();
    avisar(comAcaoETecla(telas::texto(kTabela, botao ? "capturaBotao" : "capturaTecla"),
                         pref::kAcoesControle[size_t(acao)].acao, ""));
    // Redrawn after capturando_ is set, so the waiting slot shows "?".
    mostrarControles();
}

void PainelAcessibilidade::restaurarControles() {
    // Clears capturando_ first; otherwise the redraw below would still show "?" in the waiting
    // slot.
    pararCaptura();
    apagarControles();
    mostrarControles();
    avisar(telas::texto(kTabela, "controlesRestaurados"));
}

void PainelAcessibilidade::apagarControles() {
    for (const auto& a : pref::kAcoesControle) {
        pref::apagar(a.chaveTecla);
        pref::apagar(a.chaveBotao);
    }
    pref::aplicarNoMotor();
}

void PainelAcessibilidade::update() {
    if (!capturando()) return;
    auto& eng = engine::Engine::current();
    // A captured input is taken before the checks below, so it wins over a tap or the end of the
    // wait in the same frame.
    if (auto c = eng.inputMap().takeCaptured()) return concluirCaptura(*c);
    // A tap or click anywhere, or a long wait, gives the remap up: the page never
    // holds on to a player who has no such key or pad.
    const engine::InputState& in = eng.input();
    bool toque = in.mouseDown;
    for (const auto& t : in.touches) toque |= t.phase == engine::Touch::Phase::Began;
    // Unscaled time, so the wait also runs out while the time scale is 0.
    esperaCaptura_ -= eng.clock().unscaledDeltaTime();
    if (toque || esperaCaptura_ <= 0 || !aberta()) {
        pararCaptura();
        avisar(telas::texto(kTabela, "cancelada"));
    }
}

void PainelAcessibilidade::concluirCaptura(const engine::InputMap::Captured& c) {
    const int i = capturando_;
    // Cleared before the redraw at the end, so the slot shows a name again whether the input was
    // stored or refused. The index is copied first because the rest of the method needs it.
    capturando_ = -1;
    const pref::AcaoControle& a = pref::kAcoesControle[size_t(i)];
    auto& mapa = engine::Engine::current().inputMap();
    // A pad button pressed while a key is awaited, or the reverse, stores nothing; the message
    // says which kind was wanted, and the player has to start again.
    if (c.isButton != capturandoBotao_) {
        avisar(telas::texto(kTabela, capturandoBotao_ ? "querBotao" : "querTecla"));
    } else {
        const auto dono = c.isButton ? mapa.actionOfButton(c.code) : mapa.actionOfKey(c.code);
        const std::string nome = c.isButton ? nomeBotaoPad(c.code) : nomeTecla(c.code);
        // An input that belongs to another action is refused, and the message names that owner, so
        // a remap cannot take it away. Pressing the input this action already has is accepted and
        // stored again.
        if (dono && *dono != a.acao) {
            avisar(comAcaoETecla(telas::texto(kTabela, "recusada"), *dono, nome));
        } else {
            pref::definir(c.isButton ? a.chaveBotao : a.chaveTecla, c.code);
            // mostrarControles reads the engine's input map, not the preferences, so the new
            // binding must reach the engine before the redraw.
            pref::aplicarNoMotor();
            avisar(comAcaoETecla(telas::texto(kTabela, "trocada"), a.acao, nome));
        }
    }
    mostrarControles();
}

void PainelAcessibilidade::pararCaptura() {
    // May be called with no capture running, and then only sets capturando_ to -1 again. The
    // exists() test keeps it from asking for an engine that is not there.
    if (capturando_ >= 0 && engine::Engine::exists()) engine::Engine::current().inputMap().stopCapture();
    capturando_ = -1;
}

void PainelAcessibilidade::avisar(const std::string& texto) {
    if (mensagem) mensagem->text = texto;
}

void PainelAcessibilidade::mostrarValores() {
    for (int32_t o = 0; o < kOpcoes; ++o) {
        // A slot without a label is skipped. The others read as yes or no, or as a number such as
        // "150 %".
        if (!valores[size_t(o)]) continue;
        const int v = valorGuardado(o);
        valores[size_t(o)]->text =
            ehLigaDesliga(o) ? telas::texto(kTabela, v ? "sim" : "nao") : std::to_string(v) + " %";
    }
}

void PainelAcessibilidade::mostrarControles() {
    const auto& mapa = engine::Engine::current().inputMap();
    for (size_t i = 0; i < kAcoes; ++i) {
        const engine::Key k = pref::kAcoesControle[i].acao;
        const bool esta = capturando_ == int(i);
        if (nomesAcoes[i]) nomesAcoes[i]->text = nomeAcao(k);
        // Only the first key of an action is shown, even when it has more, and an action without
        // keys shows nothing. The "?" goes to the key or the pad column, whichever the capture is
        // for, while the other keeps its current name.
        if (teclas[i])
            teclas[i]->text = esta && !capturandoBotao_ ? "?" : mapa.keys(k).empty() ? "" : nomeTecla(mapa.keys(k)[0]);
        if (botoesPad[i]) botoesPad[i]->text = esta && capturandoBotao_ ? "?" : nomeBotaoPad(mapa.button(k));
    }
}
