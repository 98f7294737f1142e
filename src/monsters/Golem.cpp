#include "monsters/Golem.h"
#include "engine/Animator.h"

void Golem::animacaoAcordar() {
    acordado = true;
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setTrigger("Acordar");
}
