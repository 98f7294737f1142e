/*
 * Steps the object's Image by one frame per tempoQuadro of unscaled time, carrying leftover time
 * over so slow frames skip ahead.
 */
#include "ui/AnimacaoImagem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

void AnimacaoImagem::update() {
    auto* img = gameObject().getComponent<engine::Image>();
    if (!img || quadros <= 1 || tempoQuadro <= 0) return;
    acumulado_ += engine::Engine::current().clock().unscaledDeltaTime();
    while (acumulado_ >= tempoQuadro) {
        acumulado_ -= tempoQuadro;
        img->frame = (img->frame + 1) % quadros;
    }
}
