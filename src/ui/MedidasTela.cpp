/*
 * Walks the objects of a scene and keeps the smallest text and the smallest usable button,
 * measured in CSS pixels. medir fills a fresh MedidasTela in one pass, and linha turns that result
 * into one line of text. Nothing is kept between calls, so a result describes the screen only at
 * the moment it was taken.
 */
#include "ui/MedidasTela.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteStore.h"
#include "engine/Ui.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

MedidasTela MedidasTela::medir(const engine::Scene& cena) {
    MedidasTela m;
    auto& eng = engine::Engine::current();
    const float css = eng.cssPerCanvasUnit();
    // Device pixels per canvas unit. The whole-pixel scale of the art is worked out in these and
    // then divided by the pixel ratio to get back to CSS pixels.
    const float pxPorUnidade = css * eng.pixelRatio();
    float menorLado = INFINITY;
    for (const auto& op : cena.objects()) {
        const engine::GameObject& o = *op;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        auto* rect = o.getComponent<engine::UiRect>();
        if (!rect) continue;
        if (auto* l = o.getComponent<engine::Label>(); l && l->enabled && !l->text.empty()) {
            const float h = l->drawnSize() * css;
            if (m.objetoTexto.empty() || h < m.menorTexto) {
                m.menorTexto = h;
                m.objetoTexto = o.name;
            }
        }
        auto* b = o.getComponent<engine::Button>();
        if (!b || !b->enabled || !b->interactable) continue;
        // What is drawn: a picture alone keeps its art's shape in whole pixels.
        engine::Rect r = rect->canvasRect();
        float w = r.w * css, h = r.h * css;
        if (auto* img = o.getComponent<engine::Image>(); img && !img->sprite.empty() && img->preserveAspect)
            if (const auto* e = eng.sprites().find(img->sprite)) {
                const float fw = float(e->sprite->frameWidth), fh = float(e->sprite->frameHeight);
                // The art is fitted inside the rect, and a scale of 1 or more drops to a whole
                // number. With css 1 and pixel ratio 2, a 100x45 rect is 200x90 device pixels;
                // 32x16 art gives min(6.25, 5.625), floored to 5, so the button counts as 80x40
                // CSS pixels.
                float k = std::min(r.w * pxPorUnidade / fw, r.h * pxPorUnidade / fh);
                if (k >= 1) k = std::floor(k);
                w = fw * k / eng.pixelRatio();
                h = fh * k / eng.pixelRatio();
            }
        ++m.botoes;
        if (std::min(w, h) < menorLado) {
            menorLado = std::min(w, h);
            m.botaoLargura = w;
            m.botaoAltura = h;
            m.objetoBotao = o.name;
        }
    }
    return m;
}

std::string MedidasTela::linha() const {
    char buf[512];
    std::snprintf(buf, sizeof buf, "ui: text >= %.1f css px ('%s'), buttons >= %.1fx%.1f css px ('%s') of %d",
                  double(menorTexto), objetoTexto.c_str(), double(botaoLargura), double(botaoAltura),
                  objetoBotao.c_str(), botoes);
    return buf;
}
