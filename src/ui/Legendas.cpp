/*
 * Shows captions for game sounds and keeps them placed while they last. ouvir makes the display on
 * the first sound and remembers it in gLegendas; acrescentar then renews a nearby caption of the
 * same kind or builds a new box. posicionar turns the world point into a canvas point, chooses the
 * arrow and keeps the box on screen. update counts the captions down, places them again each frame
 * and removes the spent ones together with their objects.
 */
#include "ui/Legendas.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "ui/Estilo.h"
#include "ui/Textos.h"
#include <algorithm>
#include <cmath>

namespace {

engine::Ref<Legendas> gLegendas;

// Two sounds of one kind closer than this (world units, about two cells) share a caption.
constexpr float kPerto = 2.6f;
constexpr float kAltura = 72;
// Wide enough for its words at the caption's size (an arrow included), as the
// body font sets them: about 0.62 of the size a character, and a margin.
float larguraPara(const std::string& texto) {
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so a three-byte arrow counts as one.
    size_t caracteres = 0;
    for (unsigned char c : texto) caracteres += (c & 0xC0) != 0x80;
    return 64 + float(caracteres) * 0.62f * estilo::kFontePequena;
}
// Above the source: clear of a character's head.
constexpr float kAcima = 90.0f;

// The first camera found on a live, active object wins. With none, paraCanvas falls back to the
// canvas centre.
const engine::Camera* cameraDe(engine::Scene& cena) {
    for (auto& o : cena.objects())
        if (!o->destroyed() && o->activeInHierarchy())
            if (auto* c = o->getComponent<engine::Camera>()) return c;
    return nullptr;
}

} // namespace

Legendas* Legendas::atual() { return gLegendas.get(); }

void Legendas::ouvir(legendas::Som som, engine::Vec2 mundo) {
    if (!engine::Engine::exists()) return;
    if (!gLegendas) {
        auto& host = engine::Engine::current().scene().createObject("Legendas");
        host.addComponent<engine::UiRect>(engine::Vec2{0, 0},
                                          engine::Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
        gLegendas = engine::refOf(&host.addComponent<Legendas>());
    }
    gLegendas->acrescentar(som, mundo);
}

std::string Legendas::texto(legendas::Som som) {
    using legendas::Som;
    switch (som) {
    case Som::Avistou: return telas::texto("legendas", "avistou");
    case Som::Armadilha: return telas::texto("legendas", "armadilha");
    case Som::PortaAbriu: return telas::texto("legendas", "portaAbriu");
    case Som::BossAcordou: return telas::texto("legendas", "bossAcordou");
    case Som::UltimoCoracao: return telas::texto("legendas", "ultimoCoracao");
    case Som::Pavio: return telas::texto("legendas", "pavio");
    }
    // Reached only with a value outside the cases above; the caption is then empty.
    return {};
}

engine::Vec2 Legendas::paraCanvas(engine::Vec2 mundo) {
    const engine::Camera* cam = cameraDe(engine::Engine::current().scene());
    if (!cam) return {0, 0};
    const engine::Vec2 c = cam->gameObject().transform.position();
    // World pixels from the view's centre, then canvas units (the world picture fills the canvas).
    const float ppu = engine::Renderer::kPixelsPerUnit * cam->zoom;
    // The width ratio scales both axes, so y is right only while view and canvas share one aspect
    // ratio.
    const float porPixel = engine::kCanvasWidth / float(engine::Renderer::kViewWidth);
    return {(mundo.x - c.x) * ppu * porPixel, (mundo.y - c.y) * ppu * porPixel};
}

void Legendas::acrescentar(legendas::Som som, engine::Vec2 mundo) {
    for (auto& l : legendas_)
        if (l.som == som && std::hypot(l.mundo.x - mundo.x, l.mundo.y - mundo.y) < kPerto) {
            l.mundo = mundo;
            l.restante = kSegundos;
            posicionar(l);
            return;
        }
    // The front is the caption made first. Renewing one does not move it back, so a freshly
    // renewed caption can still be the one dropped.
    if (legendas_.size() >= kMaximo) {
        if (auto* o = legendas_.front().objeto.get()) scene().destroy(*o);
        legendas_.erase(legendas_.begin());
    }
    Legenda l{som, mundo, kSegundos, {}, false, {}};
    engine::GameObject& o = scene().createObject("Legenda", &gameObject());
    o.addComponent<engine::UiRect>(engine::Vec2{0, 0}, engine::Vec2{larguraPara(texto(som)), kAltura});
    auto& fundo = o.addComponent<engine::Image>();
    fundo.color = estilo::tinta();
    fundo.borderColor = estilo::texto();
    fundo.borderWidth = 4;
    auto& rotulo = o.addComponent<engine::Label>(texto(som), estilo::kFontePequena);
    rotulo.color = estilo::texto();
    rotulo.wrap = false;
    l.objeto = o.self();
    // Needs l.objeto, so it comes after the ref is set and before l is moved into the list. It
    // also replaces the width given above, which has no room for an arrow.
    posicionar(l);
    legendas_.push_back(std::move(l));
}

void Legendas::posicionar(Legenda& l) {
    auto* o = l.objeto.get();
    if (!o) return;
    engine::Vec2 p = paraCanvas(l.mundo);
    p.y += kAcima;
    // Half the margin, 60 units, already counts as off screen. On a 1080-high canvas the limit is
    // 480 above the centre, and since p.y was raised by 90, a source higher than 390 gets the
    // arrow.
    const bool fora = std::fabs(p.x) > engine::kCanvasWidth / 2 - kMargem / 2 ||
                      std::fabs(p.y) > engine::kCanvasHeight / 2 - kMargem / 2;
    std::string seta;
    if (fora) {
        // The arrow names the side the sound is beyond: the larger overshoot wins.
        const float sobraX = std::fabs(p.x) / (engine::kCanvasWidth / 2);
        const float sobraY = std::fabs(p.y) / (engine::kCanvasHeight / 2);
        if (sobraX >= sobraY) seta = p.x < 0 ? "\u2190 " : "\u2192 ";
        else seta = p.y < 0 ? "\u2193 " : "\u2191 ";
    }
    const std::string linha = seta + texto(l.som);
    const float largura = larguraPara(linha);
    // Half the box plus 8 units keeps the whole caption inside, arrow included. std::clamp needs a
    // limit that is not negative, so the text must stay narrower than the canvas less 16 units.
    const float limX = engine::kCanvasWidth / 2 - largura / 2 - 8;
    const float limY = engine::kCanvasHeight / 2 - kAltura / 2 - 8;
    p.x = std::clamp(p.x, -limX, limX);
    p.y = std::clamp(p.y, -limY, limY);
    if (auto* rotulo = o->getComponent<engine::Label>()) rotulo->text = linha;
    if (auto* rect = o->getComponent<engine::UiRect>()) {
        rect->size = {largura, kAltura};
        rect->position = p;
    }
    l.naBorda = fora;
    l.canvas = p;
}

void Legendas::update() {
    // Hidden under a pause panel; the captions wait with the game.
    const bool pausado = time().deltaTime() <= 0;
    for (auto& l : legendas_) {
        l.restante -= time().deltaTime();
        // Turning the option off hides captions already on screen, but their time keeps running.
        if (auto* o = l.objeto.get()) o->setActive(!pausado && pref::legendas());
        // Repeated each frame because the camera may have moved, which can also add or drop the
        // arrow.
        posicionar(l);
    }
    // The test also destroys the caption's object. That is sound because remove_if calls it
    // exactly once per entry; erasing the entry alone would leave the box on the canvas.
    auto fim = std::remove_if(legendas_.begin(), legendas_.end(), [this](const Legenda& l) {
        if (l.restante > 0) return false;
        if (auto* o = l.objeto.get()) scene().destroy(*o);
        return true;
    });
    legendas_.erase(fim, legendas_.end());
}

void Legendas::onDestroy() {
    // Clears the shared ref only if it still names this display, so one that has taken its place
    // stays registered.
    if (gLegendas.get() == this) gLegendas.reset();
}
