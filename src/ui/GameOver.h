#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Ui.h"

// The end of a run: what was lost and what is banked, then a new run data. Offers
// the menu, another run and the shop; a player who has not had the shop
// introduction gets a message box that leads there. A run that beat the last boss
// ends here too: then the screen is a victory and no box covers it.
class GameOver : public engine::Behaviour {
public:
    engine::Ref<engine::Label> moedas;
    engine::Ref<engine::Label> moedasTotais;
    engine::Ref<engine::Label> anima;
    engine::Ref<engine::Label> estagio;
    const engine::Template* msgTutorial = nullptr;

    void start() override;
    void voltarMenu();
    void jogarNovamente();
    void abrirLoja();

    // The label of the stage where the run ended ("" when its definition is missing).
    static std::string nomeDoEstagioFinal();
    // The run being closed beat the last boss (read before the run data is rebuilt).
    static bool partidaVencida();
};
