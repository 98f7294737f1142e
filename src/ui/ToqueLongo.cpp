/*
 * Adds up unscaled frame time while a held pointer lies on the rect, so the time scale does not
 * change how long a hold takes.
 */
#include "ui/ToqueLongo.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "ui/ComponentesTela.h"

void ToqueLongo::update() {
    auto* rect = gameObject().getComponent<engine::UiRect>();
    if (!rect) return;
    bool dentro = false;
    for (auto p : telas::ponteirosSegurados()) dentro |= rect->canvasRect().contains(p);
    if (!dentro) {
        segurado_ = 0;
        disparou_ = false;
        return;
    }
    segurado_ += engine::Engine::current().clock().unscaledDeltaTime();
    if (!disparou_ && segurado_ >= segundos) {
        // Cleared only when no pointer is left on the rect, so a longer hold does not fire again.
        disparou_ = true;
        if (aoSegurar) aoSegurar();
    }
}
