/*
 * Raises a wall behind the hero and takes it down again. atualizarInfo arms it with a cell; update
 * waits until the hero is off that cell, then registers the wall there, once. A blow goes through
 * atingir, and destruir puts the trap back on the board before the wall leaves it.
 */
#include "board/ParedeFalsa.h"
#include "board/Labirinto.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

void ParedeFalsa::awake() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->on("destruir", [this] { destruir(); });
}

void ParedeFalsa::atualizarInfo(Labirinto* controlador, int indice, int x, int y) {
    model = engine::refOf(controlador);
    id = indice;
    posicaoAtual = {float(x), float(y)};
    // ativou starts true, so an unarmed wall does nothing in update; clearing it here arms the
    // wall.
    ativou = false;
}

void ParedeFalsa::update() {
    if (ativou) return;
    Labirinto* lab = model.get();
    if (!lab || lab->checarPosicaoPlayer(posicaoAtual)) return;
    ativou = true;
    lab->quadro().atualizarPosicaoParede(posicaoAtual, &gameObject());
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setBool("Ativou", true);
    engine::Engine::current().audio().play("falsewall");
}

void ParedeFalsa::atingir() {
    // A second blow during the animation is ignored.
    if (destruindo_) return;
    destruindo_ = true;
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setTrigger("Destruir");
    else destruir();
}

void ParedeFalsa::destruir() {
    Labirinto* lab = model.get();
    if (lab && lab->labirinto && lab->labirinto->dentro(int(posicaoAtual.x), int(posicaoAtual.y)))
        (*lab->labirinto)(int(posicaoAtual.x), int(posicaoAtual.y)) = PAREDE_FALSA;
    atualizarModel();
    destroy(gameObject());
}

void ParedeFalsa::atualizarModel() {
    if (Labirinto* lab = model.get()) lab->quadro().removerParedeFalsa(posicaoAtual, &gameObject());
}
