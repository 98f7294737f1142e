#pragma once
#include "engine/Behaviour.h"
#include "engine/SpriteRef.h"
#include <array>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

// The pause panel inside the stage HUD. It runs while the time scale is 0, so
// nothing here may wait on game time.
class MenuPausa : public engine::Behaviour {
public:
    std::array<engine::SpriteRef, 2> statusSom; // [0] sound off, [1] sound on
    engine::Image* botaoSom = nullptr;
    engine::Label* moedasCofre = nullptr;
    engine::Label* quantidadeAnima = nullptr;
    // Gets the keyboard focus when the panel opens, so Enter resumes. Space and
    // Escape (a gamepad's Start) resume whatever has the focus: the hero's keys.
    engine::Button* botaoInicial = nullptr;

    // Shows the panel and refreshes it: sound picture, a quieter game behind the
    // panel, banked coins against the vault ceiling, revives.
    void mostrar();

    void botaoContinuar();
    void btnAlterarSom();
    void botaoRetornarMenu();

private:
    void mostrarSom(int indice);
};
