#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include <functional>

// Fires once when the pointer or a touch is held on this object's rect for a few
// seconds without a break (a control meant to be found only on purpose). In
// one-handed mode, where nothing may need a held press, quick taps in a row on the
// rect fire it as well.
class ToqueLongo : public engine::Behaviour {
public:
    static constexpr int kToquesSeguidos = 5;
    static constexpr float kIntervaloToques = 0.6f; // at most this long between two of them

    float segundos = 3.0f;
    std::function<void()> aoSegurar;

    void update() override;
    float segurado() const { return segurado_; }

private:
    bool tocouAgora(const engine::UiRect& rect) const;
    float segurado_ = 0;
    bool disparou_ = false;
    int toques_ = 0;
    float desdeToque_ = 0;
};
