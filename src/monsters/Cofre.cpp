/*
 * Banks the hero's coins at the first hit, frees the cell at once and lets the opening animation
 * end the object through its "destruirObjeto" event.
 */
#include "monsters/Cofre.h"
#include "core/Tabuleiro.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/RecordReader.h"

void Cofre::lerValores(engine::RecordReader& v) { lerValoresComuns(v); }

void Cofre::awake() {
    Enemy::awake();
    // Must follow Enemy::awake, which fills animacao; without an animator there is nothing to
    // listen to.
    if (auto* a = animacao.get()) a->on("destruirObjeto", [this] { destruirObjeto(); });
}

void Cofre::start() {
    animacao = gameObject().ref<engine::Animator>();
    audioS = gameObject().ref<engine::AudioSource>();
}

void Cofre::perderVida(int, Celula, bool) { destruir(); }

void Cofre::destruir() {
    // The coins are banked at the hit, and only once.
    if (ativado_) return;
    ativado_ = true;
    if (model) model->salvarMoedas();
    retirarDoTabuleiro();
    if (auto* a = animacao.get()) a->setTrigger("Ativar");
    else destruirObjeto(); // nothing would end it otherwise
}

void Cofre::destruirObjeto() { destroy(gameObject()); }
