/*
 * Runs the upgrade shop: it copies coins and levels from the save into the labels and entries,
 * opens a pop-up for the chosen attribute and sells one level at a time. AbrirPopUp sets
 * indexAtributoAtual, which comprarMelhoria and abrirRecusa read and fecharPopUp clears. The save
 * on disk has the last word, so a purchase rereads it before paying and writes it before the
 * pop-up closes. aplicarCamada compares the open layers with the last state and moves button
 * blocking and focus to match.
 */
#include "ui/Loja.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "ui/AtributoLoja.h"
#include "ui/ComponentesTela.h"
#include "ui/Textos.h"
#include "ui/TutorialLoja.h"
#include <string>

namespace {

// Turns each backslash followed by the letter n into a real line break. The replacement is one
// character long, so the search goes on at the next position.
std::string comQuebras(std::string s) {
    // One char by count, not a string literal: GCC 12 at -O3 warns falsely on the latter.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, 1, '\n');
    return s;
}

} // namespace

void Loja::start() {
    atualizarDados();
    if (pref::tutorial2() == 0) abrirTutorial(0);
    aplicarCamada();
}

// A box already marked as destroyed counts as closed, even if the ref still reaches it.
bool Loja::tutorialAberto() const { return caixa_ && !caixa_->gameObject().destroyed(); }

void Loja::update() {
    auto& in = engine::Engine::current().input();
    if (in.pressed(engine::Key::Escape) && !tutorialAberto()) {
        // Takes the key press out of the shared input, so code that reads it later in the frame
        // does not act on the same Escape.
        in.keysPressed &= ~engine::InputState::bit(engine::Key::Escape);
        if (popUpAberto()) fecharPopUp();
        else botaoMenu();
    }
    // Message boxes can close without calling the shop, so the layer is checked each frame; an
    // unchanged layer costs only the comparison.
    aplicarCamada();
}

// The top layer (a message box, the pop-up, the screen) takes the controls; the
// ones below it are out of reach until it goes.
void Loja::aplicarCamada() {
    const int camada = tutorialAberto() ? 2 : popUpAberto() ? 1 : 0;
    if (camada == camada_) return;
    camada_ = camada;
    // Each layer blocks those under it: the pop-up (1) blocks the screen, and a message box (2)
    // blocks the screen and the pop-up.
    if (raizLoja) telas::bloquearBotoes(*raizLoja, camada >= 1);
    if (popUp) telas::bloquearBotoes(*popUp, camada >= 2);
    auto& ui = engine::Engine::current().ui();
    if (camada == 1) {
        auto* comprar = botaoComprar.get();
        if (comprar && comprar->activeInHierarchy()) ui.focus(comprar->getComponent<engine::Button>());
        else ui.focus(botaoFechar.get());
    } else if (camada == 0 && size_t(ultimaEntrada_) < atributos.size() && atributos[size_t(ultimaEntrada_)]) {
        ui.focus(atributos[size_t(ultimaEntrada_)]->gameObject().getComponent<engine::Button>());
    } else if (camada == 2) {
        ui.focus(nullptr);
    }
}

std::string Loja::textoMoedas() const { return std::to_string(moedas) + "/" + std::to_string(teto_); }

void Loja::atualizarDados() {
    auto& dados = DadosPartida::Instance();
    dados.abrirSaveFile();
    const SaveFile& s = dados.arquivoSave;
    // This order is the index used throughout the shop, and salvarCompra is given the levels in
    // the same order. Changing one without the other would store levels under the wrong attribute.
    nivelAtributo = {s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                     s.quantidadeRevive};
    moedas = s.moedas;
    teto_ = dados.niveisAtributo.lerMaximoMoedaCofre(s.nivelCofre);
    if (moedasCofre) moedasCofre->text = textoMoedas();
    if (moedasPopUp) moedasPopUp->text = textoMoedas();
    for (size_t i = 0; i < atributos.size() && i < nivelAtributo.size(); ++i)
        if (auto* a = atributos[i].get()) a->mudarNivel(nivelAtributo[i], int32_t(i) != kAnima);
}

int32_t Loja::precoDe(int32_t k) const {
    // An invalid entry costs 0, which would read as free, so callers check the index before they
    // sell. The kAnima entry has the price of level 0 however many are owned.
    if (k < 0 || size_t(k) >= atributos.size() || !atributos[size_t(k)]) return 0;
    const AtributoLoja& a = *atributos[size_t(k)];
    return k == kAnima ? a.precoDoNivel(0) : a.checarPrecoPorNivel();
}

void Loja::AbrirPopUp(int32_t k) {
    if (k < 0 || size_t(k) >= atributos.size() || !atributos[size_t(k)]) return;
    const AtributoLoja& a = *atributos[size_t(k)];
    const int idioma = pref::idiomaTextos();
    if (nomeDoAtributoPopUp) nomeDoAtributoPopUp->text = telas::textoDaLista(a.nome, idioma);
    if (descricaoAtributo) descricaoAtributo->text = comQuebras(telas::textoDaLista(a.descricao, idioma));
    if (auto* img = costelacaoAtualAtributo.get()) {
        const auto s = a.spriteDoNivel(k == kAnima ? 0 : a.nivel);
        img->sprite = s.name;
        img->frame = s.frame;
    }
    if (valorAtributo) valorAtributo->text = std::to_string(precoDe(k));
    if (moedasPopUp) moedasPopUp->text = textoMoedas();
    if (nivelPopUp)
        nivelPopUp->text = telas::texto("loja", k == kAnima ? "possui" : "nivel") + " " + std::to_string(a.nivel) +
                           " / " + std::to_string(a.nivelMaximo);
    if (popUp) popUp->setActive(true);
    indexAtributoAtual = k;
    // Kept after closing, when indexAtributoAtual goes back to -1, so that aplicarCamada knows
    // where to return the focus.
    ultimaEntrada_ = k;
    const bool podeComprar = a.nivel < a.nivelMaximo;
    if (botaoComprar) botaoComprar->setActive(podeComprar);
    if (avisoMaximo) avisoMaximo->setActive(!podeComprar);
    camada_ = -1; // the pop-up takes the focus afresh
    // Opened before the layer is applied, so with a box showing the shop goes straight to layer 2
    // and the pop-up's buttons start out blocked.
    if (pref::tutorial2() == 0) abrirTutorial(1);
    aplicarCamada();
}

void Loja::fecharPopUp() {
    if (popUp) popUp->setActive(false);
    indexAtributoAtual = -1;
    atualizarDados();
    aplicarCamada();
}

void Loja::comprarMelhoria() {
    const int32_t k = indexAtributoAtual;
    if (k < 0 || size_t(k) >= atributos.size() || !atributos[size_t(k)]) return;
    AtributoLoja& a = *atributos[size_t(k)];
    // At the ceiling there is nothing to sell (the button is hidden; the
    // introduction's box may still ask).
    if (a.nivel >= a.nivelMaximo) return;
    auto recusar = [&] {
        if (somNegativo) scene().destroy(scene().instantiate(*somNegativo, {0, 0}), kVidaSom);
        abrirDestaqueMoedas();
    };
    // A first check on the values in memory, which refuses without reading the save.
    if (moedas < precoDe(k)) {
        recusar();
        return;
    }
    atualizarDados();
    // The fresh read decides: coins or levels changed on disk since the pop-up opened.
    const int32_t preco = precoDe(k);
    if (moedas < preco || a.nivel >= a.nivelMaximo) {
        recusar();
        return;
    }
    // With 500 coins and a price of 300, 200 are left and level 2 becomes 3. The price was taken
    // before the level rose, since it may depend on the level.
    moedas -= preco;
    a.nivel += 1;
    if (a.nivel >= a.nivelMaximo) GooglePlayServices::comprarAtributo(k);
    GooglePlayServices::comprarUpgrade();
    auto nivel = [&](size_t i) {
        // An entry missing from the screen keeps the level read from the save, so buying one
        // attribute does not reset another.
        return i < atributos.size() && atributos[i] ? atributos[i]->nivel : nivelAtributo[i];
    };
    // Coins and levels in one rewrite, so no moment on disk has one without the other.
    DadosPartida::Instance().salvarCompra(moedas, nivel(0), nivel(1), nivel(2), nivel(3), nivel(4));
    if (somPositivo) scene().destroy(scene().instantiate(*somPositivo, {0, 0}), kVidaSom);
    // Must follow the save: closing rereads the file, and would otherwise bring back the old coins
    // and level.
    fecharPopUp();
}

engine::Routine Loja::destacar() {
    for (auto* d : {destaqueMoedas.get(), destaquePopUp.get()})
        if (d) d->setActive(true);
    co_await engine::wait(kTempoDestaque);
    // The refs are read again after the wait, so no raw pointer is held across it.
    for (auto* d : {destaqueMoedas.get(), destaquePopUp.get()})
        if (d) d->setActive(false);
}

void Loja::abrirDestaqueMoedas() {
    // A second refusal starts the 1.5 seconds again.
    if (isRunning(destaque_)) stopRoutine(destaque_);
    destaque_ = startRoutine(destacar());
}

void Loja::abrirTutorial(int32_t id) {
    if (id < 0 || id > 1 || !mensagensTutorial[size_t(id)]) return;
    auto& caixa = scene().instantiate(*mensagensTutorial[size_t(id)], {0, 0});
    if (auto* t = caixa.getComponent<TutorialLoja>()) {
        t->loja = engine::refOf(this);
        // Holding the box in caixa_ is what makes tutorialAberto true and raises the layer to 2. A
        // box without a TutorialLoja is shown but blocks nothing.
        caixa_ = engine::refOf(t);
    }
}

void Loja::abrirRecusa() {
    const int32_t k = indexAtributoAtual;
    const AtributoLoja* a = k >= 0 && size_t(k) < atributos.size() ? atributos[size_t(k)].get() : nullptr;
    // Message 1 is for an attribute already at its ceiling, message 0 for the rest, including when
    // no entry is selected. The next update applies the layer.
    const size_t motivo = a && a->nivel >= a->nivelMaximo ? 1 : 0;
    if (!mensagensRecusa[motivo]) return;
    auto& caixa = scene().instantiate(*mensagensRecusa[motivo], {0, 0});
    if (auto* t = caixa.getComponent<TutorialLoja>()) {
        t->loja = engine::refOf(this);
        caixa_ = engine::refOf(t);
    }
}

void Loja::botaoMenu() { telas::irViaLoading(cenas::kMenu); }
