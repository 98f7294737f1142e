/*
 * Turns strings into textures and keeps them for reuse, so text that stays on screen is rasterised
 * once. A render() call looks for an entry matching its text, role, size, colour and layout; on a
 * miss it gets a font from font(), draws to a surface and uploads that. Hits and new entries are
 * marked used, and endFrame() drops the unmarked ones, so it belongs after a frame's render()
 * calls. measure() shares the fonts and layout settings but scans the pixels and stores no
 * texture.
 */
#include "engine/FontCache.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {

FontCache::FontCache() {
    if (!TTF_WasInit()) TTF_Init();
    // Both paths are settled here once; a font installed later goes unnoticed by this object.
    bodyPath_ = findFont(Role::Body);
    titlePath_ = findFont(Role::Title);
}

FontCache::~FontCache() {
    clear();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

std::string FontCache::findFont(Role role) {
    // LABIRINTO_FONT overrides, for systems that keep fonts elsewhere.
    if (const char* env = std::getenv("LABIRINTO_FONT"); env && *env && std::filesystem::exists(env)) return env;
    const char* body[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/local/share/fonts/DejaVuSans-Bold.ttf"};
    const char* title[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    // A title without a font of its own falls through to the body list, so a missing title face
    // still gives text.
    if (role == Role::Title)
        for (auto* p : title)
            if (std::filesystem::exists(p)) return p;
    for (auto* p : body)
        if (std::filesystem::exists(p)) return p;
    return {};
}

// Opens a font on first use of a role and size and keeps it until the destructor, since clear()
// drops textures only. A pixelSize of 20 opens at 20 * 86 / 100 = 17; a pixelSize of 4 gives 3,
// which is raised to 4.
TTF_Font* FontCache::font(Role role, int pixelSize) {
    auto key = std::make_pair(static_cast<int>(role), pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = role == Role::Title ? titlePath_ : bodyPath_;
    if (path.empty()) return nullptr;
    // DejaVu's line height is about 1.16 em; size the em so a line fills pixelSize.
    TTF_Font* f = TTF_OpenFont(path.c_str(), std::max(4, pixelSize * 86 / 100));
    fonts_[key] = f;
    return f;
}

FontCache::Text FontCache::render(SDL_Renderer* r, Role role, const std::string& utf8, int pixelSize, Color color,
                                  int wrapPx, int align) {
    if (utf8.empty() || pixelSize <= 0) return {};
    // SDL textures belong to the renderer that made them, so entries from another renderer cannot
    // be handed out and the cache starts again.
    if (owner_ != r) {
        clear();
        owner_ = r;
    }
    // One integer per colour for the key: opaque red (255, 0, 0, 255) becomes 0xFF0000FF.
    uint32_t rgba = (uint32_t(color.r) << 24) | (uint32_t(color.g) << 16) | (uint32_t(color.b) << 8) | color.a;
    Key key{static_cast<int>(role), utf8, pixelSize, rgba, wrapPx, align};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.used = true;
        return it->second.text;
    }
    TTF_Font* f = font(role, pixelSize);
    if (!f) return {};
    SDL_Color c{color.r, color.g, color.b, color.a};
    // Alignment is a setting of the font, which texts of the same role and size share, so it is
    // set before each drawing. Values other than 0 and 2 centre.
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c, static_cast<Uint32>(wrapPx))
                                : TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!s) return {};
    Text t;
    t.texture = SDL_CreateTextureFromSurface(r, s);
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // The caller gets a copy of the handle while the cache keeps ownership, so callers must not
    // destroy it or hold it past its entry.
    textures_[key] = {t, true};
    return t;
}

FontCache::Measure FontCache::measure(Role role, const std::string& utf8, int pixelSize, int wrapPx, int align) {
    Measure m;
    if (utf8.empty() || pixelSize <= 0) return m;
    TTF_Font* f = font(role, pixelSize);
    if (!f) return m;
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color c{255, 255, 255, 255};
    SDL_Surface* s = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c, static_cast<Uint32>(wrapPx))
                                : TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!s) return m;
    m.w = s->w;
    m.h = s->h;
    // The box starts inside out, so the first inked pixel sets all four edges.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch));
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // x1 is still -1 if no pixel had any alpha, and the ink box then stays zero. Both edges are
    // inclusive: ink in columns 2 to 9 is 9 - 2 + 1 = 8 wide.
    if (x1 >= 0) m = {m.w, m.h, x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return m;
}

// Text rendered in one frame survives that frame's call, which clears its mark, and goes at the
// next call unless render() asked for it again.
void FontCache::endFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.used) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void FontCache::clear() {
    for (auto& [k, e] : textures_)
        if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    textures_.clear();
}

} // namespace engine
