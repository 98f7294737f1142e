/*
 * Copies sprite and frame from the renderer to the Image on the same object, and does nothing
 * unless both exist.
 */
#include "ui/HudImagemAnimada.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

void HudImagemAnimada::copiar() {
    auto* origem = gameObject().getComponent<engine::SpriteRenderer>();
    auto* destino = gameObject().getComponent<engine::Image>();
    if (!origem || !destino) return;
    destino->sprite = origem->sprite;
    destino->frame = origem->frame;
}
