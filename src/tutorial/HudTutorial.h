#pragma once
#include "engine/Ref.h"
#include "ui/Hud.h"

class LabirintoTutorial;

// The tutorial's HUD: the first time the adrenaline bar fills one energy unit it
// opens the adrenaline box.
class HudTutorial : public Hud {
public:
    bool jaChamouTutorial = false;
    engine::Ref<LabirintoTutorial> model;
    const engine::Template* mensagemCarga = nullptr;

    void start() override;
    void modificarBarraAdrenalina(int32_t quantidadeAdrenalina) override;
};
