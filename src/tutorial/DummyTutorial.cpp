/*
 * Counts blows against the monster's life and opens a lesson box on the first one it survives. The
 * box template is read along with the monster's other values, and the stage that shows it is found
 * by object name.
 */
#include "tutorial/DummyTutorial.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "monsters/NumeroDano.h"
#include "tutorial/LabirintoTutorial.h"

void DummyTutorial::perderVida(int dano, Celula, bool) {
    if (retirado()) return;
    vidaAtual -= dano;
    if (danoRecebido) {
        engine::GameObject& n = instantiate(*danoRecebido, transform().position(), transform().rotation());
        if (auto* numero = n.getComponent<NumeroDano>()) numero->mudarDano(dano, true);
    }
    if (vidaAtual <= 0) {
        retirarDoTabuleiro();
        if (auto* a = animacao.get()) a->setTrigger("Morto");
        else destruir();
        return;
    }
    // A killing blow has returned above. The flag is set before the stage is looked up, so the box
    // is tried a single time even if no stage is found.
    if (!perdeuVidaPrimeiraVez) {
        perdeuVidaPrimeiraVez = true;
        if (engine::GameObject* o = scene().findByName("Labirinto"))
            if (auto* lab = o->getComponent<LabirintoTutorial>()) lab->abrirCaixaDialogo(mensagemInimigo);
    }
    startRoutine(mudarCor());
}

void DummyTutorial::lerValores(engine::RecordReader& valores) {
    Enemy::lerValores(valores);
    mensagemInimigo = lerModelo(valores, "mensagemInimigo", "CanvasTutorial");
}
