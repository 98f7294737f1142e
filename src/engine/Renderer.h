#pragma once
#include "engine/Math.h"
#include "engine/PictureFit.h"
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Scene;
class SpriteStore;
class FontCache;

// Draws a scene: the world at a small pixel resolution, scaled up to fill the
// output (fitPicture) with bars on the spare sides, then the UI canvas over it
// at full resolution.
class Renderer {
public:
    static constexpr int kViewWidth = 320; // world pixels across (20 cells)
    static constexpr int kViewHeight = 180;
    static constexpr float kPixelsPerUnit = 16.0f / 1.275f; // one cell is 16 pixels

    struct Viewport {
        int x = 0, y = 0, w = 0, h = 0; // in output pixels, top-left origin
        PictureFit fit;                 // the world picture's placement
        float scale() const;            // output pixels per canvas unit
    };

    // `pixelFormat` is the format of the picture drawn into (an SDL_PIXELFORMAT_*): the
    // world picture is made in it, so drawing it never converts pixels.
    Renderer(SDL_Renderer* renderer, SpriteStore& sprites, FontCache& fonts, uint32_t pixelFormat);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // `barNote`, when not empty, is written in the bar above the picture when the
    // output is taller than wide (the picture is then a band across it).
    void draw(Scene& scene, int outputW, int outputH, const std::string& barNote = {});
    bool savePng(const std::filesystem::path& file, std::string* error) const;

    // The format of an offscreen picture drawn in software. SDL's blitters have fast
    // paths into it (not into RGBA32), and every blend lands on the same pixels.
    static uint32_t softwareFormat();

    static Viewport viewportFor(int outputW, int outputH);
    // Screen pixels with a lower-left origin to canvas units (centre origin, y up).
    static Vec2 screenToCanvas(Vec2 screen, int outputW, int outputH);
    static Vec2 canvasToScreen(Vec2 canvas, int outputW, int outputH);

    SDL_Renderer* sdl() const { return renderer_; }

    // What the UI of the last frame drew, in output pixels from the top-left, kept
    // only once asked for (the page's layout hook): labels with their font size,
    // and buttons.
    struct Drawn {
        std::string name, text;
        bool button = false;
        float x = 0, y = 0, w = 0, h = 0, px = 0;
    };
    static void keepDrawn(bool on);
    static const std::vector<Drawn>& lastDrawn();

private:
    void drawWorld(Scene& scene);
    void drawUi(Scene& scene, const Viewport& vp);
    void drawBarNote(const std::string& text, const Viewport& vp, int outW);

    SDL_Renderer* renderer_;
    SpriteStore& sprites_;
    FontCache& fonts_;
    SDL_Texture* world_ = nullptr;
};

} // namespace engine
