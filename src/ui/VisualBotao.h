#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <string>

// One look of a button: a picture, or without one a filled panel, with the colour
// it takes while the pointer is over it or it has the keyboard focus.
struct Aparencia {
    engine::Color cor;
    engine::Color corRealce;
    engine::Color borda;
    std::string sprite; // drawn instead of the panel when set
    int frame = 0;
};

// Keeps a button's image in step with its state: normal, under the pointer or
// focused, pressed. The engine draws the focus ring and dims a pressed button; this
// adds the lighter face.
class VisualBotao : public engine::Component {
public:
    Aparencia aparencia;

    void aplicar(const Aparencia& a);
    Phase phase() const override { return Phase::Late; }
    void start() override { update(); }
    void update() override;
};
