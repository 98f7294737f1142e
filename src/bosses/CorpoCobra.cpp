/*
 * Runs one body segment of the snake: it moves at the head's pace, and a blow to it is answered
 * differently by the tail and by the other segments. The segments work through the shared
 * corpoCompleto chain, which supplies the release flag, the head and the ordered list of parts.
 * While that chain is null the segment does not wait, counts as a snake of one segment and keeps
 * its own speed multiplier.
 */
#include "bosses/CorpoCobra.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "monsters/NumeroDano.h"
#include "player/Player.h"

void CorpoCobra::start() {
    Enemy::start();
    esperando = true;
}

void CorpoCobra::update() {
    if (!model || !labirinto || retirado()) return;
    // Waits one frame past the chain's release, then follows.
    if (esperando) {
        esperando = corpoCompleto ? corpoCompleto->esperando : false;
        return;
    }
    movimentar();
}

void CorpoCobra::movimentar() {
    atualizarCelula();
    CabecaCobra* cabeca = corpoCompleto ? corpoCompleto->cabeca.get() : nullptr;
    // Copied each frame so that a change of the head's multiplier reaches the segment the next
    // time it moves.
    if (cabeca) variacaoVelocidade = cabeca->variacaoVelocidade;
    const int segmentos = corpoCompleto ? corpoCompleto->segmentos() : 1;
    if (cauda && corpoCompleto) {
        // The tail faces the part in front of it.
        const Enemy* frente = cabeca;
        const auto& partes = corpoCompleto->partesCorpo;
        // The tail is taken to be the last entry, so the part in front is at size - 2; with a
        // single part the head stays the reference.
        if (partes.size() >= 2) frente = partes[partes.size() - 2].get();
        if (frente) {
            const Celula f = frente->posicaoAtual;
            // A difference in x wins over one in y, and on the same cell the tail keeps its old
            // direction.
            if (f.x > posicaoAtual.x) virar(DIREITA);
            else if (f.x < posicaoAtual.x) virar(ESQUERDA);
            else if (f.y > posicaoAtual.y) virar(CIMA);
            else if (f.y < posicaoAtual.y) virar(BAIXO);
            if (auto* a = animacao.get()) a->setInteger("Direcao", direcaoAtual);
        }
    }
    andar(CabecaCobra::velocidade(velocidadeBase, variacaoVelocidade, segmentos));
}

void CorpoCobra::perderVida(int dano, Celula, bool) {
    if (retirado() || !model) return;
    if (cauda) {
        // The tail stings back: the blow costs the hero, never the snake.
        if (engine::GameObject* h = model->personagem(kSlotHeroi))
            if (auto* heroi = h->getComponent<Player>()) heroi->perderVida(1, posicaoAtual);
        return;
    }
    vidaAtual -= dano;
    // Snaps to the cell centre first, because the damage number is spawned at this position.
    transform().setPosition(centro(posicaoAtual));
    if (danoRecebido) {
        engine::GameObject& n = instantiate(*danoRecebido, transform().position(), transform().rotation());
        if (auto* numero = n.getComponent<NumeroDano>()) numero->mudarDano(dano, true);
    }
    if (vidaAtual > 0) {
        // A segment that survives the blow sets the head hunting.
        if (corpoCompleto)
            if (CabecaCobra* c = corpoCompleto->cabeca.get()) c->cacando = true;
        startRoutine(mudarCor());
        return;
    }
    // The snake pays with its tail; this segment stays on, mended.
    const auto cobra = corpoCompleto;
    if (cobra) cobra->perderParte();
    criarFumaca();
    // With 2 left, a blow of 1 leaves 1 and only flashes; the next reaches 0, costs the chain a
    // part and puts this segment back at 2.
    vidaAtual = 2;
}

void CorpoCobra::destruir() {
    // The segment leaves the board before its object is destroyed.
    retirarDoTabuleiro();
    destroy(gameObject());
}

void CorpoCobra::transformarCauda() {
    cauda = true;
    if (auto* a = animacao.get()) a->setBool("IsTail", true);
}

void CorpoCobra::removerStatusCauda() {
    cauda = false;
    if (auto* a = animacao.get()) a->setBool("IsTail", false);
}
