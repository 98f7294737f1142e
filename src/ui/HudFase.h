#pragma once
#include "engine/Behaviour.h"
#include <string>

namespace engine {
class Label;
}

// The stage title card: number and name for the first three seconds of a stage.
class HudFase : public engine::Behaviour {
public:
    static constexpr float kDuracao = 3.0f;

    engine::Label* nomeFase = nullptr;
    engine::Label* numeroFase = nullptr;
    // What to do in a boss arena; empty (and hidden) elsewhere.
    engine::Label* dicaFase = nullptr;
    engine::GameObject* painelDica = nullptr;
    // The card's picture; it steps aside while the game is paused so the pause
    // panel is never covered.
    engine::GameObject* cartao = nullptr;

    void start() override;
    void update() override;

    void atualizarTextos(const std::string& numero, const std::string& nome);
    void desativar();
    void mostrarDica(const std::string& dica);
};
