#pragma once
#include "engine/Behaviour.h"
#include <string>

struct RedesSociais;

// The credits: back to the menu and the maker's pages on three networks. After
// the last boss the way out is the game-over screen, which closes the run.
class Creditos : public engine::Behaviour {
public:
    bool fimDaPartida = false;
    // Escape goes back, like the back button.
    void update() override;
    void botaoVoltar();
    void botaoTwitter();
    void botaoFacebook();
    void botaoInstagram();

private:
    static void abrir(std::string RedesSociais::*campo);
};
