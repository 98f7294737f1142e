/*
 * Ends the egg either by hatching or by a blow; both ways finish in destruir and do nothing once
 * retirado() holds.
 */
#include "monsters/Ovo.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "monsters/NumeroDano.h"

void Ovo::awake() {
    Enemy::awake();
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->on("eclodir", [this] { eclodir(); });
}

void Ovo::eclodir() {
    // A broken egg hatches nothing, even when its hatching would have ended this frame.
    if (retirado()) return;
    // Without a board the egg still goes, but no spherid appears.
    if (Tabuleiro* lab = model.get()) lab->adicionarSpherid(posicaoAtual);
    destruir();
}

// Health is never consulted: dano only chooses the number shown.
void Ovo::perderVida(int dano, Celula, bool) {
    if (retirado()) return;
    if (danoRecebido) {
        engine::GameObject& n = instantiate(*danoRecebido, transform().position(), transform().rotation());
        if (auto* numero = n.getComponent<NumeroDano>()) numero->mudarDano(dano, true);
    }
    destruir();
}
