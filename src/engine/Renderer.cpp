/*
 * Draws a scene in two stages and can save the result as a PNG. draw() works out a Viewport from
 * the output size, has drawWorld() paint the sprites and tiles into an offscreen texture at the
 * world's own pixel size, scales that onto the output, and then lets drawUi() paint panels and
 * text directly at output resolution. Both stages copy from the sprite store's one atlas texture,
 * so each resets the tint it sets there. The viewport also maps between output pixels and the UI
 * canvas, and labelPixelSize() picks text sizes with the same placement arithmetic as drawUi().
 */
#include "engine/Renderer.h"
#include "engine/FontCache.h"
#include "engine/PngWriter.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteStore.h"
#include "engine/TileLayer.h"
#include "engine/Ui.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace engine {

// Blending is switched on once here, and the translucent fills in drawUi() rely on it. Code that
// changes the mode has to put it back, as draw() does.
Renderer::Renderer(SDL_Renderer* renderer, SpriteStore& sprites, FontCache& fonts, uint32_t pixelFormat)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts) {
    pixelFormat_ = pixelFormat;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must run while the SDL renderer, the sprite store and the font cache still exist: the texture
// belongs to that renderer, and the other two are used through references.
Renderer::~Renderer() {
    if (world_) SDL_DestroyTexture(world_);
    fonts_.clear();
    sprites_.releaseAtlas();
}

// The same layout savePng() asks for when it reads pixels back.
uint32_t Renderer::softwareFormat() { return SDL_PIXELFORMAT_BGR888; }

// Output pixels per canvas unit, for the UI. The world picture is scaled by fit.scale instead.
float Renderer::Viewport::scale() const { return unit; }

// Depends on the output size alone, so drawing and pointer conversion agree when given the same
// size. An output taller than wide swaps the reference width and height; a square one counts as
// landscape.
Renderer::Viewport Renderer::viewportFor(int outW, int outH) {
    Viewport vp;
    const bool upright = outH > outW;
    const int refW = upright ? kViewHeight : kViewWidth, refH = upright ? kViewWidth : kViewHeight;
    vp.fit = fitPicture(refW, refH, outW, outH);
    vp.canvas = canvasFor(outW, outH);
    // Without a positive scale the divisions below make no sense, so the view falls back to the
    // reference size.
    if (vp.fit.scale <= 0) {
        vp.viewW = refW;
        vp.viewH = refH;
        return vp;
    }
    const float s = vp.fit.scale;
    // Whole world pixels covering the output; exact to a hair keeps the reference.
    vp.viewW = std::max(refW, int(std::ceil(float(outW) / s - 1e-3f)));
    vp.viewH = std::max(refH, int(std::ceil(float(outH) / s - 1e-3f)));
    // Rounding the view up can make the picture slightly larger than the output. With outW 1000
    // and a scale of 3, 333.3 becomes 334 world pixels, drawn 1002 wide at x = -1, so one pixel is
    // cut off on each side.
    vp.w = int(std::lround(float(vp.viewW) * s));
    vp.h = int(std::lround(float(vp.viewH) * s));
    vp.x = (outW - vp.w) / 2;
    vp.y = (outH - vp.h) / 2;
    if (vp.w == outW && vp.h == outH && (vp.canvas.x == kCanvasWidth || vp.canvas.x == kCanvasHeight)) {
        // The reference shape filled exactly: the canvas on the world's whole pixels.
        vp.unit = s * float(vp.viewW) / vp.canvas.x;
        vp.originX = float(vp.x);
        vp.originY = float(vp.y);
    } else {
        // The unit comes from the width alone, so originX is zero up to rounding, and any
        // difference in height is split evenly above and below.
        vp.unit = float(outW) / vp.canvas.x;
        vp.originX = (float(outW) - vp.canvas.x * vp.unit) / 2;
        vp.originY = (float(outH) - vp.canvas.y * vp.unit) / 2;
    }
    return vp;
}

// The result is measured from the centre of the output with y growing downwards, as on screen. The
// rectangles in drawUi() have y growing upwards, so compare the two only after flipping the sign.
Vec2 Renderer::screenToCanvas(Vec2 screen, int outW, int outH) {
    const Viewport vp = viewportFor(outW, outH);
    const float s = vp.scale();
    if (s <= 0) return {0, 0};
    return {(screen.x - float(outW) / 2) / s, (screen.y - float(outH) / 2) / s};
}

// Inverse of screenToCanvas() while the scale is positive. At scale 0 every point lands on the
// centre of the output.
Vec2 Renderer::canvasToScreen(Vec2 canvas, int outW, int outH) {
    const Viewport vp = viewportFor(outW, outH);
    const float s = vp.scale();
    return {float(outW) / 2 + canvas.x * s, float(outH) / 2 + canvas.y * s};
}

// Finds the largest size from the label's base size up to its wanted size whose ink stays inside
// the box and border. The base size is the floor and is used even when it does not fit. The result
// is kept in label.fit_, so an unchanged label is not measured again each frame.
int Renderer::labelPixelSize(FontCache& fonts, const Label& label, float boxW, float boxH, float borderPx,
                             float scale) {
    const int base = std::max(1, int(std::lround(label.size * scale)));
    const int want = std::max(1, int(std::lround(label.drawnSize() * scale)));
    if (want <= base) return want;
    // When fitText is set it is measured in place of the text, so the size stays put while the
    // shown text changes.
    const std::string& text = label.fitText.empty() ? label.text : label.fitText;
    Label::Fit& f = label.fit_;
    const int w = int(boxW), h = int(boxH), border = int(std::lround(borderPx));
    // Computed sizes are at least 1, so a positive px marks a filled entry. The box is compared in
    // whole pixels, so changes below a pixel do not cause a new search.
    if (f.px > 0 && f.text == text && f.want == want && f.base == base && f.w == w && f.h == h && f.border == border)
        return f.px;
    const int align = label.align == Label::Align::Left ? 0 : label.align == Label::Align::Right ? 2 : 1;
    const auto role = label.font == Label::Font::Title ? FontCache::Role::Title : FontCache::Role::Body;
    // Inked pixels inside the box, within its border, as drawUi places the text.
    auto fits = [&](int px) {
        // Text without visible pixels, such as spaces, fits at any size.
        const auto m = fonts.measure(role, text, px, label.wrap ? std::max(1, int(boxW)) : 0, align);
        if (m.inkW == 0) return true;
        // Repeats the alignment and rounding of the place lambda in drawUi(). Change both
        // together, or text judged to fit may be drawn across the border.
        const float x = align == 1 ? (boxW - float(m.w)) / 2 : align == 2 ? boxW - float(m.w) : 0;
        const float y = std::round((boxH - float(m.h)) / 2);
        const float x0 = std::round(x) + float(m.inkX), x1 = x0 + float(m.inkW);
        const float y0 = y + float(m.inkY), y1 = y0 + float(m.inkH);
        // With a border of 3 the ink may start at 2; with no border it may stick out of the box by
        // one pixel.
        const float e = borderPx - 1; // a pixel's slack for the rounding of the placement
        return x0 >= e && x1 <= boxW - e && y0 >= e && y1 <= boxH - e;
    };
    int px = want;
    // The wanted size is tried first, as no search is needed when it fits. Otherwise the range is
    // halved, assuming that a size below a fitting one fits too. From base 20 and want 28: 24
    // fits, 26 does not, 25 does, so the result is 25.
    if (!fits(want)) {
        int lo = base, hi = want; // lo is drawn whether it fits or not; hi does not fit
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        px = lo;
    }
    f = {text, want, base, w, h, border, px};
    return px;
}

namespace {
// Both globals are shared by all Renderer instances, and recording is off until keepDrawn(true).
bool g_keepDrawn = false;
std::vector<Renderer::Drawn> g_drawn;
} // namespace

// Switching it off leaves the last list in place, because drawUi() clears the list only while
// recording.
void Renderer::keepDrawn(bool on) { g_keepDrawn = on; }
// The reference stays valid, but the next recorded frame replaces the contents, so copy what must
// be kept.
const std::vector<Renderer::Drawn>& Renderer::lastDrawn() { return g_drawn; }

namespace {
// One sprite or tile waiting to be drawn. Items from the whole scene are gathered first, because
// the drawing order runs across objects.
struct DrawItem {
    // Points into the sprite index and is null for a name that was not found; the drawing loop
    // skips those.
    const SpriteStore::Entry* entry;
    int frame;
    int order;
    bool flipX;
    Color tint;
    Vec2 pos;
    float rotation;
    Vec2 scale;
    // Position in scene order, which settles ties in the sort.
    size_t seq;
};

// Where a sprite of `e` lands in the world texture, centred on `pos`; false when
// it falls wholly outside it.
struct Placement {
    // `src` is in atlas pixels and `dst` in world texture pixels. `centre` is the pivot measured
    // from the top left corner of `dst`, as SDL expects for rotation.
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint centre;
    bool flip;
};
} // namespace

// Clears the world texture, gathers the visible sprites and tiles, sorts them and draws them. The
// first active camera in scene order is used; without one the texture holds only the default
// background.
void Renderer::drawWorld(Scene& scene, int viewW, int viewH) {
    const Camera* cam = nullptr;
    for (auto& o : scene.objects())
        if (!o->destroyed() && o->activeInHierarchy())
            if (auto* c = o->getComponent<Camera>()) {
                cam = c;
                break;
            }
    Color bg = cam ? cam->background : Color::hex(0x0b0b12);
    SDL_SetRenderTarget(renderer_, world_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    if (!cam) return;

    Vec2 camPos = cam->gameObject().transform.position();
    const float ppu = kPixelsPerUnit * cam->zoom;
    // Camera and sprites are each rounded to whole pixels before subtracting. When the camera
    // moves from 3.3 to 3.6, every resting sprite shifts by one pixel together, so neighbours do
    // not jitter against each other.
    const float camX = std::round(camPos.x * ppu), camY = std::round(camPos.y * ppu);

    auto place = [&](const DrawItem& it, Placement& p) {
        const PixelSprite& s = *it.entry->sprite;
        // A frame number past either end shows the nearest existing frame.
        int frame = std::clamp(it.frame, 0, s.frames - 1);
        float px = viewW / 2.0f + (std::round(it.pos.x * ppu) - camX);
        // World y grows upwards and texture y downwards, hence the subtraction here against the
        // addition for x.
        float py = viewH / 2.0f - (std::round(it.pos.y * ppu) - camY);
        float sx = std::fabs(it.scale.x) * cam->zoom, sy = std::fabs(it.scale.y) * cam->zoom;
        // flipX and a negative x scale cancel each other out. A negative y scale only counts by
        // its size and does not mirror the sprite.
        p.flip = it.flipX != (it.scale.x < 0);
        // A mirrored picture needs a mirrored pivot to stay in place: with width 16 and pivot 4
        // the pivot moves to 12.
        float pivotX = p.flip ? float(s.frameWidth - s.pivotX) : float(s.pivotX);
        p.src = {it.entry->atlasX + frame * s.frameWidth, it.entry->atlasY, s.frameWidth, s.frameHeight};
        p.dst = {px - pivotX * sx, py - s.pivotY * sy, s.frameWidth * sx, s.frameHeight * sy};
        p.centre = {pivotX * sx, s.pivotY * sy};
        return !(p.dst.x > viewW || p.dst.y > viewH || p.dst.x + p.dst.w < 0 || p.dst.y + p.dst.h < 0);
    };

    // Packing the atlas rebuilds the sprite index: take it before looking sprites up.
    SDL_Texture* atlas = sprites_.atlas(renderer_);
    // With no atlas there is nothing to copy from, and the picture stays at the background colour.
    if (!atlas) return;
    std::vector<DrawItem> items;
    std::vector<const SpriteStore::Entry*> palette;
    size_t seq = 0;
    for (auto& o : scene.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        // Objects with a UiRect belong to drawUi(), even if they also carry a sprite.
        if (o->getComponent<UiRect>()) continue;
        for (auto& c : o->components()) {
            if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) {
                if (!r->visible || !r->enabled || r->sprite.empty() || r->tint.a == 0) continue;
                items.push_back({sprites_.find(r->sprite), r->frame, r->order, r->flipX, r->tint,
                                 o->transform.position(), o->transform.rotation(), o->transform.lossyScale(), seq++});
            } else if (auto* t = dynamic_cast<TileLayer*>(c.get())) {
                if (!t->visible || !t->enabled || t->tint.a == 0 || t->columns() == 0 || t->rows() == 0) continue;
                const Vec2 origin = o->transform.position();
                const float rotation = o->transform.rotation();
                const Vec2 scale = o->transform.lossyScale();
                // Only cells near the view can reach it: bound by the largest sprite laid,
                // then test each of those cells as a lone sprite would be.
                palette.clear();
                // The furthest a tile's picture can extend from its cell, in pixels, whatever its
                // pivot inside the frame.
                float reach = 0;
                // Runs parallel to the layer's own palette, with null for an empty or unknown
                // name, so a cell index works in both.
                for (const SpriteRef& s : t->palette()) {
                    const SpriteStore::Entry* e = s.name.empty() ? nullptr : sprites_.find(s.name);
                    palette.push_back(e);
                    if (e)
                        reach = std::max(reach, float(std::max(e->sprite->frameWidth, e->sprite->frameHeight)) *
                                                    std::max(std::fabs(scale.x), std::fabs(scale.y)) * cam->zoom);
                }
                const float cellPx = t->cellSize() * ppu;
                // Turns a pixel range into a cell range clamped to the grid. With 16-pixel cells,
                // origin 0 and 15 cells, pixels 100 to 260 give 5 to 18, clamped to 5 to 14. A
                // layer wholly out of view gives a first cell beyond the last, and the loops below
                // do not run.
                auto span = [&](float lo, float hi, int n, float originPx) {
                    // Pixels to cells, one cell of slack each side for the rounding.
                    int a = int(std::floor((lo - originPx) / cellPx)) - 1;
                    int b = int(std::ceil((hi - originPx) / cellPx)) + 1;
                    return std::pair<int, int>{std::max(a, 0), std::min(b, n - 1)};
                };
                const float margin = reach + 2;
                int x0 = 0, x1 = t->columns() - 1, y0 = 0, y1 = t->rows() - 1;
                // A cell size of zero would divide by zero in span(), so such a layer has its
                // whole grid visited.
                if (cellPx > 0) {
                    std::tie(x0, x1) =
                        span(camX - viewW / 2.0f - margin, camX + viewW / 2.0f + margin, t->columns(), origin.x * ppu);
                    std::tie(y0, y1) =
                        span(camY - viewH / 2.0f - margin, camY + viewH / 2.0f + margin, t->rows(), origin.y * ppu);
                }
                // Each cell's number depends on its place in the grid and not on how many cells
                // are visible, so ties do not change as the camera moves. With 4 rows, cell (2, 1)
                // gets first + 9.
                const size_t first = seq;
                for (int x = x0; x <= x1; ++x)
                    for (int y = y0; y <= y1; ++y) {
                        const uint16_t k = t->cellIndex(x, y);
                        // kEmpty has to be ruled out before the value is used as a palette index.
                        if (k == TileLayer::kEmpty || !palette[k]) continue;
                        DrawItem it{palette[k],
                                    t->palette()[k].frame,
                                    t->order,
                                    t->flipX,
                                    t->tint,
                                    origin + t->cellPosition(x, y),
                                    rotation,
                                    scale,
                                    first + size_t(x) * size_t(t->rows()) + size_t(y)};
                        Placement p;
                        // The placement is computed here only to drop cells outside the view
                        // before sorting, and again when drawing.
                        if (place(it, p)) items.push_back(it);
                    }
                // Every cell keeps the place in the drawing order that its own sprite had.
                seq = first + size_t(t->columns()) * size_t(t->rows());
            }
        }
    }
    // Lower `order` goes first, then the higher position, so a sprite at y 3 is drawn over one at
    // y 5. `seq` is unique, which gives equal items a fixed order although std::sort is not
    // stable.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.pos.y != b.pos.y) return a.pos.y > b.pos.y;
        return a.seq < b.seq;
    });

    for (const auto& it : items) {
        if (!it.entry) continue;
        Placement p;
        if (!place(it, p)) continue;
        // Colour and alpha belong to the shared atlas texture and not to a single copy, so they
        // are set for every item.
        SDL_SetTextureColorMod(atlas, it.tint.r, it.tint.g, it.tint.b);
        SDL_SetTextureAlphaMod(atlas, it.tint.a);
        // SDL turns clockwise for positive angles, so the sign is flipped and a positive rotation
        // turns the sprite counter-clockwise.
        SDL_RenderCopyExF(renderer_, atlas, &p.src, &p.dst, -it.rotation, &p.centre,
                          p.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // Back to neutral, so the next user of the atlas does not inherit the last sprite's tint.
    SDL_SetTextureColorMod(atlas, 255, 255, 255);
    SDL_SetTextureAlphaMod(atlas, 255);
}

// Paints straight onto the output, which must be the render target by now. There is no sorting:
// objects are drawn in scene order, and later ones cover earlier ones.
void Renderer::drawUi(Scene& scene, const Viewport& vp) {
    const float s = vp.scale();
    const float halfW = vp.canvas.x / 2, halfH = vp.canvas.y / 2;
    // Canvas coordinates start at the centre with y growing upwards, and a rect's y is its bottom
    // edge. On a canvas 200 high, a rect at y -100 with height 20 has its top 180 units below the
    // canvas top.
    auto toScreen = [&](const Rect& r) {
        SDL_FRect out;
        out.x = vp.originX + (r.x + halfW) * s;
        out.y = vp.originY + (halfH - (r.y + r.h)) * s;
        out.w = r.w * s;
        out.h = r.h * s;
        return out;
    };
    auto fill = [&](const SDL_FRect& r, Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
    };
    // The side strips stop short of the top and bottom ones, so a translucent border is not
    // blended twice in the corners.
    auto frame = [&](const SDL_FRect& r, float w, Color c) {
        if (w <= 0 || c.a == 0) return;
        fill({r.x, r.y, r.w, w}, c);
        fill({r.x, r.y + r.h - w, r.w, w}, c);
        fill({r.x, r.y + w, w, r.h - 2 * w}, c);
        fill({r.x + r.w - w, r.y + w, w, r.h - 2 * w}, c);
    };
    SDL_Texture* atlas = sprites_.atlas(renderer_);
    // Cleared on each pass, so the list describes the latest frame only.
    if (g_keepDrawn) g_drawn.clear();
    for (auto& o : scene.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        auto* rect = o->getComponent<UiRect>();
        if (!rect) continue;
        SDL_FRect dst = toScreen(rect->canvasRect());
        auto* button = o->getComponent<Button>();
#ifdef LABIRINTO_BROKEN_PAGE
        // The browser tests' deliberately broken build: the menu's play button drawn too small.
        if (button && o->name == "btnJogar") dst = {dst.x + dst.w / 3, dst.y + dst.h / 3, dst.w / 3, dst.h / 3};
#endif
        if (g_keepDrawn && button) g_drawn.push_back({o->name, {}, true, dst.x, dst.y, dst.w, dst.h, 0});
        // A pressed or disabled button darkens its own image and label; alpha and border colour
        // stay as they are. A channel of 255 becomes 178.
        float dim = (button && (button->pressed() || !button->interactable)) ? 0.7f : 1.0f;
        if (auto* img = o->getComponent<Image>(); img && img->enabled) {
            Color c = img->color;
            c.r = uint8_t(c.r * dim);
            c.g = uint8_t(c.g * dim);
            c.b = uint8_t(c.b * dim);
            const SpriteStore::Entry* e = img->sprite.empty() ? nullptr : sprites_.find(img->sprite);
            // A named sprite that cannot be found draws neither picture nor fill, but its border
            // still appears below.
            if (e && atlas) {
                const PixelSprite& sp = *e->sprite;
                int f = std::clamp(img->frame, 0, sp.frames - 1);
                SDL_Rect src{e->atlasX + f * sp.frameWidth, e->atlasY, sp.frameWidth, sp.frameHeight};
                SDL_FRect d = dst;
                if (img->preserveAspect) {
                    // The limiting side decides. 16x16 art in a 40x50 box gives 2.5, floored to 2,
                    // so it is drawn 32x32 at an offset of 4 and 9. Below 1 the factor is kept,
                    // because flooring would make it zero.
                    float k = std::min(dst.w / sp.frameWidth, dst.h / sp.frameHeight);
                    // Whole multiples of the art's pixels keep it crisp when there is room.
                    if (k >= 1) k = std::floor(k);
                    d.w = sp.frameWidth * k;
                    d.h = sp.frameHeight * k;
                    d.x = std::round(dst.x + (dst.w - d.w) / 2);
                    d.y = std::round(dst.y + (dst.h - d.h) / 2);
                }
                SDL_SetTextureColorMod(atlas, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(atlas, c.a);
                SDL_RenderCopyF(renderer_, atlas, &src, &d);
                SDL_SetTextureColorMod(atlas, 255, 255, 255);
                SDL_SetTextureAlphaMod(atlas, 255);
            } else if (img->sprite.empty()) {
                fill(dst, c);
            }
            // Drawn after the picture so that it lies on top, around the full box even when the
            // picture was shrunk to keep its aspect.
            frame(dst, img->borderWidth * s, img->borderColor);
        }
        if (auto* label = o->getComponent<Label>(); label && label->enabled && !label->text.empty()) {
            // The border reduces the room for text only if it is visible, by the same width and
            // alpha test that frame() applies.
            const auto* moldura = o->getComponent<Image>();
            const float borda =
                moldura && moldura->borderWidth > 0 && moldura->borderColor.a > 0 ? moldura->borderWidth * s : 0;
            int px = labelPixelSize(fonts_, *label, dst.w, dst.h, borda, s);
            // The text is cut to its first 40 bytes, and px is the size chosen by the fitting.
            if (g_keepDrawn)
                g_drawn.push_back({o->name, label->text.substr(0, 40), false, dst.x, dst.y, dst.w, dst.h, float(px)});
            // Zero means no wrapping, so a wrapped label in a box narrower than a pixel uses 1.
            // labelPixelSize() measures with the same value.
            int wrap = label->wrap ? std::max(1, int(dst.w)) : 0;
            int align = label->align == Label::Align::Left ? 0 : label->align == Label::Align::Right ? 2 : 1;
            auto role = label->font == Label::Font::Title ? FontCache::Role::Title : FontCache::Role::Body;
            // The texture is copied at its own size to a whole-pixel position, so the glyphs are
            // not resampled. The offsets shift the shadow.
            auto place = [&](const FontCache::Text& t, float dx, float dy) {
                if (!t.texture) return;
                float x = dst.x;
                if (align == 1) x = dst.x + (dst.w - t.w) / 2;
                if (align == 2) x = dst.x + dst.w - t.w;
                SDL_FRect d{std::round(x + dx), std::round(dst.y + (dst.h - t.h) / 2 + dy), float(t.w), float(t.h)};
                SDL_RenderCopyF(renderer_, t.texture, nullptr, &d);
            };
            if (label->shadow.a) {
                // The shadow sits one sixteenth of the text size away, and at least one pixel:
                // size 40 gives 2.5, rounded to 3, and size 12 gives 1. When the text got its full
                // size the unrounded wanted size is used, otherwise the fitted one.
                const float wanted = label->drawnSize() * s;
                const float shown = float(px) >= std::round(wanted) ? wanted : float(px);
                float off = std::max(1.0f, std::round(shown / 16));
                // Drawn before the text, which then covers it.
                place(fonts_.render(renderer_, role, label->text, px, label->shadow, wrap, align), off, off);
            }
            Color c = label->color;
            c.r = uint8_t(c.r * dim);
            c.g = uint8_t(c.g * dim);
            c.b = uint8_t(c.b * dim);
            place(fonts_.render(renderer_, role, label->text, px, c, wrap, align), 0, 0);
        }
        // The ring's outer edge lies 2w outside the button and the ring is w thick, leaving a gap
        // of w. At a scale of 1 that is a 6-pixel ring with a 6-pixel gap.
        if (button && button->focused() && button->navigable) {
            float w = std::max(2.0f, 6 * s);
            frame({dst.x - 2 * w, dst.y - 2 * w, dst.w + 4 * w, dst.h + 4 * w}, w, Color::hex(0xffe066));
        }
    }
}

// Draws one whole frame. The order matters: the world goes into its texture, the target returns to
// the output, then bars, world picture and UI are laid on top of each other. The fonts' endFrame()
// comes after the last text.
void Renderer::draw(Scene& scene, int outW, int outH) {
    Viewport vp = viewportFor(outW, outH);
    // The world texture follows the view's size (a new shape of window).
    if (!world_ || worldW_ != vp.viewW || worldH_ != vp.viewH) {
        if (world_) SDL_DestroyTexture(world_);
        // In the output's own format, so drawing it out converts nothing.
        world_ = SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, vp.viewW, vp.viewH);
        // Nearest sampling keeps the edges of the world's pixels hard when the picture is
        // enlarged.
        if (world_) SDL_SetTextureScaleMode(world_, SDL_ScaleModeNearest);
        // The world picture is opaque: copied over the output, not blended, which spares
        // a GPU a read of every output pixel each frame.
        if (world_) SDL_SetTextureBlendMode(world_, SDL_BLENDMODE_NONE);
        // The size is stored even if creating the texture failed; the null test above makes the
        // next frame try again.
        worldW_ = vp.viewW;
        worldH_ = vp.viewH;
    }
    drawWorld(scene, vp.viewW, vp.viewH);
    // Everything from here on goes to the output itself.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_Rect dst{vp.x, vp.y, vp.w, vp.h};
    // The world picture is opaque and covers its place: only the bars beside it need clearing.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Without a world texture nothing will cover the middle, so the whole output is made black.
    if (!world_) SDL_RenderClear(renderer_);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Top, bottom, left and right. On a 1000x600 output, a 960x600 picture at x 20 leaves two bars
    // 20 wide. A picture larger than the output gives negative sizes, which the test below skips
    // along with empty ones.
    const SDL_Rect bars[] = {{0, 0, outW, dst.y},
                             {0, dst.y + dst.h, outW, outH - dst.y - dst.h},
                             {0, dst.y, dst.x, dst.h},
                             {dst.x + dst.w, dst.y, outW - dst.x - dst.w, dst.h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
    // drawUi() needs the previous mode back for its translucent fills.
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderCopy(renderer_, world_, nullptr, &dst);
    drawUi(scene, vp);
    fonts_.endFrame();
}

// Reads what is on the current render target, so call it after draw() and before the frame is
// presented. `error` may be null where SDL itself fails.
bool Renderer::savePng(const std::filesystem::path& file, std::string* error) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The page takes its pictures from the canvas; the browser build has no PNG writer.
    (void)file;
    if (error) *error = "screenshots are not written in the browser";
    return false;
#else
    // Red, green and blue bytes first in each pixel; the fourth is not kept (the picture is
    // opaque). A window's picture is read back and converted here.
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    // Rows are packed without padding, so the pitch is w * 4, and writePng() gets the same value.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_BGR888, pixels.data(), w * 4) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return writePng(file, pixels.data(), w, h, w * 4, error);
#endif
}

} // namespace engine
