/*
 * Runs the main menu: some buttons load another scene through telas::irViaLoading, while the
 * settings and the reset confirmation open as panels on top. The methods that open or close a
 * panel do not lock the menu themselves. update compares the panels with painelAberto_ and, on a
 * change, locks or frees the controls behind and moves the focus. The button column is stacked
 * again after the shop button is shown or hidden.
 */
#include "ui/MenuInicial.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "ui/Aviso.h"
#include "ui/ComponentesTela.h"
#include "ui/Configuracoes.h"
#include "ui/Textos.h"
#include "ui/ToqueLongo.h"
#include "ui/Typewriter.h"

namespace {
constexpr int32_t kMoedasAtalhoBoss = 10000;

// Searches depth-first in child order, a parent before its children, and returns the first button
// that is both navigable and interactable. An inactive branch is skipped whole, and null means
// there is nothing to focus.
engine::Button* primeiroBotao(engine::GameObject& raiz) {
    if (!raiz.activeInHierarchy()) return nullptr;
    if (auto* b = raiz.getComponent<engine::Button>(); b && b->navigable && b->interactable) return b;
    for (size_t i = 0; i < raiz.childCount(); ++i)
        if (auto* c = raiz.child(i))
            if (auto* b = primeiroBotao(*c)) return b;
    return nullptr;
}
} // namespace

void MenuInicial::start() {
    pref::definir(pref::kAbertura, 1);
    if (botaoLoja) botaoLoja->setActive(pref::tutorial2() != 0);
    arrumar();
}

void MenuInicial::arrumar() {
    std::vector<engine::GameObject*> col;
    for (auto& r : coluna) col.push_back(r.get());
    telas::arrumarColuna(col, centroColuna, passoColuna);
}

bool MenuInicial::algumPainelAberto() const {
    bool config = configuracoes && configuracoes->gameObject().activeSelf();
    bool reset = painelResetar && painelResetar->activeSelf();
    return config || reset;
}

void MenuInicial::update() {
    // A panel on top takes the controls behind it out of reach until it closes.
    const bool aberto = algumPainelAberto();
    auto& eng = engine::Engine::current();
    if (aberto && eng.input().pressed(engine::Key::Escape)) {
        // One press closes one panel: with both open, the reset confirmation goes first and the
        // settings wait for the next press.
        if (painelResetar && painelResetar->activeSelf()) fecharReset();
        else if (configuracoes) configuracoes->botaoFecharConfig();
    }
    // Read again after Escape, so that a panel closed by this press frees the menu in the same
    // frame.
    const bool agora = algumPainelAberto();
    if (agora != painelAberto_) {
        painelAberto_ = agora;
        if (raizMenu) telas::bloquearBotoes(*raizMenu, agora);
        if (atalhoBoss) atalhoBoss->enabled = !agora;
        // When agora is true and the reset panel is not open, the settings panel must be the open
        // one, so configuracoes is set and is used below without a check.
        engine::GameObject* alvo = nullptr;
        if (agora)
            alvo = (painelResetar && painelResetar->activeSelf()) ? painelResetar.get() : &configuracoes->gameObject();
        else alvo = raizMenu.get();
        if (alvo) eng.ui().focus(primeiroBotao(*alvo));
    }
}

void MenuInicial::btnJogar() {
    DadosPartida::zerarDados();
    telas::irViaLoading(pref::passouTutorial() != 0 ? cenas::kSelecaoFases : cenas::kTutorial);
}

void MenuInicial::btnBoss() {
    DadosPartida::zerarDados();
    DadosPartida::Instance().salvarMoedas(kMoedasAtalhoBoss);
    telas::irViaLoading(cenas::kBoss);
}

void MenuInicial::btnLoja() { telas::irViaLoading(cenas::kLoja); }

void MenuInicial::btnMenuLogsMorte() { telas::irViaLoading(cenas::kRegistroMortes); }

void MenuInicial::abrirConfiguracoes() {
    if (!configuracoes) return;
    configuracoes->mostrar();
}

void MenuInicial::abrirReset() {
    if (painelResetar) painelResetar->setActive(true);
    for (size_t i = 0; i < 3 && i < textosPainelReset.size(); ++i)
        if (textosPainelReset[i]) textosPainelReset[i]->mudarIdioma();
}

void MenuInicial::fecharReset() {
    if (painelResetar) painelResetar->setActive(false);
}

void MenuInicial::resetarDados() {
    DadosPartida::Instance().resetarDados();
    pref::apagarTudo();
    if (botaoLoja) botaoLoja->setActive(false);
    // Stored after apagarTudo, which would otherwise erase it with the other preferences.
    pref::definir(pref::kIdioma, telas::idiomaDoDispositivo());
    // The texts on screen follow the language just stored.
    Typewriter::mudarIdiomaDeTodos(scene());
    fecharReset();
    arrumar();
}

void MenuInicial::logarGooglePlay() {
    // The player hears what became of the press: already in, or the result when it comes.
    if (GooglePlayServices::isLogado()) {
        Aviso::mostrar(telas::texto("menu", "onlineJaConectado"));
        return;
    }
    Aviso::mostrar(telas::texto("menu", "onlineConectando"));
    // The callback captures nothing of this menu, so a late answer does not depend on the menu
    // still being there.
    GooglePlayServices::logar(
        [](bool sucesso) { Aviso::mostrar(telas::texto("menu", sucesso ? "onlineConectado" : "onlineFalhou")); });
}
