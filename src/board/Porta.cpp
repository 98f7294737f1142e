/*
 * Answers knocks on the door: the hero with every key ends the stage, while another knock shows an
 * effect and calls out a monster at the attacker's cell.
 */
#include "board/Porta.h"
#include "board/Labirinto.h"
#include "core/Legendas.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

void Porta::baterNaPorta(Celula posicaoAtacante, bool chave, bool playerAtacou) {
    Labirinto* lab = model.get();
    if (!lab) return;
    if (chave && playerAtacou) {
        aberta = true;
        // The coins and hero's state go into the run data first, because passarEstagio asks for
        // another scene.
        lab->saida().salvarInformacoes();
        lab->passarEstagio();
        return;
    }
    if (efeitoDanoPorta) instantiate(*efeitoDanoPorta, transform().position(), transform().rotation());
    lab->criarMonstroEspecial(posicaoAtacante, posicaoPorta, listaInimigos);
}

void Porta::abrir() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setTrigger("Abrir");
    engine::Engine::current().audio().play("door_open");
    legendas::soar(legendas::Som::PortaAbriu, transform().position());
}
