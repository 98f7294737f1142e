#include "monsters/Golem.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

void Golem::animacaoAcordar() {
    acordando = true;
    if (!animacao) animacao = gameObject().ref<engine::Animator>();
    if (auto* a = animacao.get()) a->setTrigger("Acordou");
}
