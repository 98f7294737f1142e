#pragma once
#include "engine/Scene.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include <functional>

class MenuPausa;

// Builds the stage overlay on the 1920 x 1080 canvas and wires the Hud's fields:
// hearts and adrenaline top-left, coins, key gauge and pause button top-right,
// the stage name top-centre with the boss hearts under it, and the pause panel.
// Throws engine::ContentError when an animation record is missing or bad.
// `fabrica` adds the HUD component (a stage kind may bring its own); none: a plain Hud.
Hud& construirHud(engine::Scene& scene, const std::function<Hud&(engine::GameObject&)>& fabrica = {});

// Places the HUD's panels for a wide or a tall canvas (built with the HUD; again
// when the screen turns).
void arrumarHud(engine::Scene& scene, bool emPe);

// The title card, big in the middle of the screen.
HudFase& construirHudFase(engine::Scene& scene);

// The template of one boss heart (a small picture, closed until it opens).
const engine::Template& modeloCoracaoBoss();
