#pragma once
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// What the revive panel answers to: the stage that opened it.
class DonoPainelAnima {
public:
    virtual ~DonoPainelAnima() = default;
    // Spend an anima and replay the stage.
    virtual void usarAnima() = 0;
    // Give the run up.
    virtual void recusarAnima() = 0;
};

// The revive panel: shown when the hero dies with an anima left. One control
// spends it and replays the stage, the other gives the run up.
engine::GameObject& construirPainelAnima(engine::Scene& scene, engine::Ref<DonoPainelAnima> dono);
