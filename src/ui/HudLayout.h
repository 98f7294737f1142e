#pragma once
#include "ui/Hud.h"
#include "ui/HudFase.h"
#include "engine/Scene.h"
inline Hud& construirHud(engine::Scene& s) { return s.createObject("Hud").addComponent<Hud>(); }
inline HudFase& construirHudFase(engine::Scene& s) { return s.createObject("HudFase").addComponent<HudFase>(); }
