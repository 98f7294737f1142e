#include "monsters/Golem.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

void Golem::awake() {
    Enemy::awake();
    if (auto* a = animacao.get()) a->on("ativarAcordar", [this] { ativarAcordar(); });
}

void Golem::animacaoAcordar() {
    acordando = true;
    if (!animacao) animacao = gameObject().ref<engine::Animator>();
    if (auto* a = animacao.get()) a->setTrigger("Acordou");
    else ativarAcordar(); // nothing to play: it stands at once
}

void Golem::ativarAcordar() {
    if (!sRenderer) sRenderer = gameObject().ref<engine::SpriteRenderer>();
    if (auto* r = sRenderer.get()) r->order = kOrdemDePe;
    acordou = true;
    if (!cristal) cristal = gameObject().child(0) ? gameObject().child(0)->self() : engine::Ref<engine::GameObject>{};
    if (cristal) cristal->setActive(temChave);
}

// Only a hero standing on the dormant golem is noticed.
void Golem::procurarPlayer() {
    if (!model || !model->checarPosicaoPlayer(posicaoAtual)) return;
    cacando = true;
    ultimaPosicao = posicaoAtual;
}

void Golem::cacar() {
    if (acordou) {
        Enemy::cacar();
        return;
    }
    if (!model || acordando || model->checarPosicaoPlayer(posicaoAtual)) return;
    // The hero has stepped off: from now on it holds its real cell.
    animacaoAcordar();
    model->atualizarPosicao(posicaoAtual, id);
}

void Golem::movimentar() {}

void Golem::perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) {
    if (acordou) Enemy::perderVida(dano, posicaoAtacante, ataquePorPlayer);
}

void Golem::ativarChave() {
    temChave = true;
    // Shown once it stands; a golem already up shows it now.
    if (acordou && cristal) cristal->setActive(true);
}
