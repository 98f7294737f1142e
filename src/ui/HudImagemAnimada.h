#pragma once
#include "engine/Component.h"

// Lets an animation controller drive a canvas picture: the animator writes its
// frame into a hidden sprite renderer on the same object, and this copies it onto
// the Image. Add it after the Animator so it reads the frame just chosen.
class HudImagemAnimada : public engine::Component {
public:
    Phase phase() const override { return Phase::Late; }
    void awake() override { copiar(); }
    void update() override { copiar(); }
    void copiar();
};
