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
class Label;

// Draws a scene: the world at a small pixel resolution, scaled up to fill the
// whole output (the view grows to the output's shape), then the UI canvas over
// it at full resolution.
class Renderer {
public:
    // The reference view, world pixels (20 cells across); held upright it turns.
    static constexpr int kViewWidth = 320;
    static constexpr int kViewHeight = 180;
    static constexpr float kPixelsPerUnit = 16.0f / 1.275f; // one cell is 16 pixels

    // Where the world picture and the canvas land on an output. The world's scale
    // is found as fitPicture finds it for the reference view (whole pixels when
    // they fill nearly all), then the view is widened until it covers the output;
    // the few pixels a whole scale spills past the edges are cut evenly.
    struct Viewport {
        int x = 0, y = 0, w = 0, h = 0;              // the world picture, output pixels, top-left origin
        PictureFit fit;                              // the reference view's fit (scale: output pixels per world pixel)
        int viewW = kViewWidth, viewH = kViewHeight; // the world pixels shown
        Vec2 canvas{1920, 1080};                     // the canvas, units (canvasFor the output)
        float unit = 0;                              // output pixels per canvas unit
        float originX = 0, originY = 0;              // the canvas's top-left corner, output pixels
        float scale() const;                         // output pixels per canvas unit
        // Canvas units per world pixel (6 on the reference view).
        float canvasPerWorldPixel() const { return fit.scale / scale(); }
    };

    // `pixelFormat` is the format of the picture drawn into (an SDL_PIXELFORMAT_*): the
    // world picture is made in it, so drawing it never converts pixels.
    Renderer(SDL_Renderer* renderer, SpriteStore& sprites, FontCache& fonts, uint32_t pixelFormat);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(Scene& scene, int outputW, int outputH);
    bool savePng(const std::filesystem::path& file, std::string* error) const;

    // The format of an offscreen picture drawn in software. SDL's blitters have fast
    // paths into it (not into RGBA32), and every blend lands on the same pixels.
    static uint32_t softwareFormat();

    static Viewport viewportFor(int outputW, int outputH);
    // The pixel size a label is drawn at in a box of boxW x boxH output pixels
    // (its border borderPx inside) at `scale` output pixels per canvas unit: its
    // size at the player's text size where that fits the box, else the largest
    // that does, never under its own size (what the layout was made for).
    static int labelPixelSize(FontCache& fonts, const Label& label, float boxW, float boxH, float borderPx,
                              float scale);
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
    void drawWorld(Scene& scene, int viewW, int viewH);
    void drawUi(Scene& scene, const Viewport& vp);

    SDL_Renderer* renderer_;
    SpriteStore& sprites_;
    FontCache& fonts_;
    SDL_Texture* world_ = nullptr;
    int worldW_ = 0, worldH_ = 0; // the world texture's size
    uint32_t pixelFormat_ = 0;    // the output's, for the world texture
};

} // namespace engine
