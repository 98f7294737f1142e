#pragma once
#include "engine/Behaviour.h"
#include <functional>

// Fires once when the pointer or a touch is held on this object's rect for a few
// seconds without a break (a control meant to be found only on purpose).
class ToqueLongo : public engine::Behaviour {
public:
    float segundos = 3.0f;
    std::function<void()> aoSegurar;

    void update() override;
    float segurado() const { return segurado_; }

private:
    float segurado_ = 0;
    bool disparou_ = false;
};
