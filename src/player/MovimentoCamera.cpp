#include "player/MovimentoCamera.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "stage/Celula.h"
#include <algorithm>
#include <cmath>

namespace {
// The hero's starting cell (1, 1) in world units: where the glide ends.
constexpr float kAlvo = 1.275f;
bool naJanela(float v) { return v >= 1.25f && v <= 1.32f; }
// Pixels a cell takes at the normal zoom.
constexpr int kPixelsCelula = 16;
// The zoom shown: whole pixels a cell, so the tiles stay crisp and seamless while
// the zoom changes (an arena fitted below one pixel a cell keeps its own zoom).
float zoomInteiro(float zoom) {
    const float z = std::round(zoom * kPixelsCelula) / kPixelsCelula;
    return z > 0 ? z : zoom;
}
// World pixels across and down the picture on the current output.
engine::Vec2 vistaAtual() {
    if (!engine::Engine::exists()) return {float(engine::Renderer::kViewWidth), float(engine::Renderer::kViewHeight)};
    int w, h;
    engine::Engine::current().outputSize(w, h);
    const auto vp = engine::Renderer::viewportFor(w, h);
    return {float(vp.viewW), float(vp.viewH)};
}
} // namespace

MovimentoCamera::Enquadramento MovimentoCamera::enquadrarArena(int largura, int altura) {
    largura = std::max(1, largura);
    altura = std::max(1, altura);
    Enquadramento e;
    // Cell centres run from 0 to (n - 1) cells: the middle of the arena's squares.
    e.centro = {coordenadaMundo(float(largura - 1) / 2), coordenadaMundo(float(altura - 1) / 2)};
    // The view the output shows now: it takes the screen's shape.
    const engine::Vec2 vista = vistaAtual();
    const int vw = int(vista.x), vh = int(vista.y);
    const int lado = std::min(vw / largura, vh / altura);
    if (lado >= 1) {
        e.zoom = float(std::min(lado, kPixelsCelula)) / kPixelsCelula;
    } else {
        e.zoom = std::min(float(vw) / float(largura * kPixelsCelula), float(vh) / float(altura * kPixelsCelula));
    }
    return e;
}

void MovimentoCamera::mostrarArena(int largura, int altura) {
    const Enquadramento e = enquadrarArena(largura, altura);
    gameObject().setParent(nullptr);
    transform().setPosition(e.centro);
    if (auto* cam = gameObject().getComponent<engine::Camera>()) {
        zoomNormal_ = cam->zoom;
        cam->zoom = e.zoom;
        zoomGlide_ = e.zoom;
    }
}

void MovimentoCamera::start() { jaAtivou = false; }

void MovimentoCamera::update() {
    // Calmer pictures: the glide runs unseen at its own pace, so the hero is freed
    // at the same moment, and the view cuts to him at its end.
    const bool calmo = pref::imagensCalmas();
    if (!ativarEfeito || !calmo) glideCalmo_ = transform().position();
    engine::Vec2 p = glideCalmo_;
    auto* cam = gameObject().getComponent<engine::Camera>();
    if (!jaAtivou && ativarEfeito) {
        const float t = std::min(1.0f, 2 * time().deltaTime());
        p = {p.x + (kAlvo - p.x) * t, p.y + (kAlvo - p.y) * t};
        glideCalmo_ = p;
        if (!calmo) transform().setPosition(p);
        // The zoom closes in at the same pace, so it is nearly normal on arrival.
        zoomGlide_ += (zoomNormal_ - zoomGlide_) * t;
        if (cam && !calmo) cam->zoom = zoomInteiro(zoomGlide_);
    }
    if (naJanela(p.x) && naJanela(p.y) && ativarEfeito) {
        ativarEfeito = false;
        jaAtivou = true;
        zoomGlide_ = zoomNormal_;
        if (cam) cam->zoom = zoomNormal_;
        if (player) {
            gameObject().setParent(player.get());
            transform().localPosition = {0, 0};
        }
        if (model) model->liberarMovimentos();
    }
}
