#include "ui/TutorialLoja.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/Loja.h"
#include "ui/Typewriter.h"

namespace {

bool houveToque(const engine::InputState& in) {
    if (in.mouseDown || in.pressed(engine::Key::Enter) || in.pressed(engine::Key::Space)) return true;
    // A touch counts in its Began phase alone, so a finger kept on the screen does not turn a page
    // per frame.
    for (const auto& t : in.touches)
        if (t.phase == engine::Touch::Phase::Began) return true;
    return false;
}

} // namespace

void TutorialLoja::start() {
    podeFechar = false;
    // Keeps the count between 1 and the number of texts: 5 pages with 3 texts become 3, and no
    // texts still give 1, so page 0 is then the last.
    numeroEtapas = std::max<int32_t>(1, std::min<int32_t>(numeroEtapas, int32_t(textos.size())));
    if (botao) botao->setActive(false);
    mostrarEtapa(0);
}

void TutorialLoja::mostrarEtapa(int32_t etapa) {
    etapaAtual = etapa;
    for (size_t i = 0; i < textos.size(); ++i)
        if (auto* t = textos[i].get()) t->gameObject().setActive(int32_t(i) == etapa);
    if (setinhaContinuacao) setinhaContinuacao->setActive(etapa < numeroEtapas - 1);
}

bool TutorialLoja::ultimaEscrita() const {
    if (etapaAtual < numeroEtapas - 1) return false;
    const auto* t = size_t(etapaAtual) < textos.size() ? textos[size_t(etapaAtual)].get() : nullptr;
    // A last page without a text has nothing to wait for and counts as written.
    return !t || t->completou;
}

void TutorialLoja::update() {
    auto& eng = engine::Engine::current();
    // The press that finishes the last page also shows its button; the next one
    // (or Enter on it) uses it.
    if (ultimaEscrita() && botao && !botao->activeSelf()) {
        botao->setActive(true);
        eng.ui().focus(botao->getComponent<engine::Button>());
        return;
    }
    if (houveToque(eng.input())) avancar();
}

void TutorialLoja::avancar() {
    auto* atual = size_t(etapaAtual) < textos.size() ? textos[size_t(etapaAtual)].get() : nullptr;
    if (atual && !atual->completou) {
        atual->completar();
        return;
    }
    if (etapaAtual < numeroEtapas - 1) {
        mostrarEtapa(etapaAtual + 1);
        return;
    }
    if (podeFechar) fechar();
}

void TutorialLoja::fechar() { scene().destroy(gameObject()); }

void TutorialLoja::abrirPopUpCompra() {
    if (auto* l = loja.get()) l->AbrirPopUp(0);
    fechar();
}

void TutorialLoja::comprarItem() {
    Loja* l = loja.get();
    if (l) l->comprarMelhoria();
    // Set whether or not the coins covered the price: the introduction is over.
    pref::definir(pref::kTutorial2, 1);
    // A purchase closes the pop-up; one still open was refused, and the player is told why.
    if (l && l->popUpAberto()) l->abrirRecusa();
    fechar();
}

void TutorialLoja::entendido() { fechar(); }

void TutorialLoja::abrirLoja() { telas::irViaLoading(cenas::kLoja); }
