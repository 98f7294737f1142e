#pragma once
#include "engine/Math.h"
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text rendered with a libre font found on the system at run time, at the exact
// pixel size it is shown at, kept as textures while in use.
class FontCache {
public:
    enum class Role { Body, Title };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font files in use; empty when none was found (text is then not drawn).
    static std::string findFont(Role role);
    bool available() const { return !bodyPath_.empty(); }

    // wrapPx <= 0: one line. Returns an empty Text when the font is missing.
    // align: 0 left, 1 centre, 2 right (for wrapped lines).
    Text render(SDL_Renderer* r, Role role, const std::string& utf8, int pixelSize, Color color, int wrapPx,
                int align = 1);
    // What render() would make of the same text, without a renderer: the picture's
    // size and the box its inked pixels cover (ink empty when nothing is drawn).
    struct Measure {
        int w = 0, h = 0;
        int inkX = 0, inkY = 0, inkW = 0, inkH = 0; // top-left origin, in the picture
    };
    Measure measure(Role role, const std::string& utf8, int pixelSize, int wrapPx, int align = 1);
    // Drops textures not used since the previous call (once a drawn frame).
    void endFrame();
    void clear();

private:
    TTF_Font* font(Role role, int pixelSize);
    using Key = std::tuple<int, std::string, int, uint32_t, int, int>;
    struct Entry {
        Text text;
        bool used;
    };
    std::map<Key, Entry> textures_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::string bodyPath_, titlePath_;
    SDL_Renderer* owner_ = nullptr;
};

} // namespace engine
