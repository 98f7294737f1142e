/*
 * Shows the stage buttons, pyramid pieces and gems that the save's boss fragments have earned, and
 * starts play at the chosen stage. The fragments are read once, in start. Both ways out, to a
 * stage or to the menu, pass through the loading scene.
 */
#include "ui/TelaSelecaoFases.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"

void TelaSelecaoFases::start() {
    const auto& save = DadosPartida::Instance().arquivoSave;
    // A slot left empty in the scene is skipped.
    auto mostrar = [](engine::Ref<engine::GameObject>& o, bool sim) {
        if (o) o->setActive(sim);
    };
    // Index 0 of botoes and piramide is not touched here, as no fragment governs it.
    mostrar(botoes[1], save.fragmentoBoss1);
    mostrar(piramide[1], save.fragmentoBoss1);
    mostrar(botoes[2], save.fragmentoBoss2);
    mostrar(piramide[2], save.fragmentoBoss2);
    mostrar(joias[0], save.fragmentoBoss1);
    mostrar(joias[1], save.fragmentoBoss2);
    mostrar(joias[2], save.fragmentoBoss3);
}

void TelaSelecaoFases::selecionarFase(int32_t fase) {
    auto& dados = DadosPartida::Instance();
    dados.estagioAtual = fase;
    // A definition cached for another stage number must not be reused.
    dados.leuEstagio = false;
    GooglePlayServices::comecarPartida();
    telas::irViaLoading(cenas::kEstagio);
}

void TelaSelecaoFases::update() {
    if (engine::Engine::current().input().pressed(engine::Key::Escape)) voltar();
}

void TelaSelecaoFases::voltar() { telas::irViaLoading(cenas::kMenu); }
