#pragma once
#include "engine/Math.h"
#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Scene;
class SpriteStore;
class FontCache;

// Draws a scene: the world at a small pixel resolution, scaled up by a whole
// number with letterbox bars, then the UI canvas over it at full resolution.
class Renderer {
public:
    static constexpr int kViewWidth = 320;   // world pixels across (20 cells)
    static constexpr int kViewHeight = 180;
    static constexpr float kPixelsPerUnit = 16.0f / 1.275f;  // one cell is 16 pixels

    struct Viewport {
        int x = 0, y = 0, w = 0, h = 0;  // in output pixels, top-left origin
        float scale() const { return w / 1920.0f; }
    };

    Renderer(SDL_Renderer* renderer, SpriteStore& sprites, FontCache& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(Scene& scene, int outputW, int outputH);
    bool savePng(const std::filesystem::path& file, std::string* error) const;

    static Viewport viewportFor(int outputW, int outputH);
    // Screen pixels with a lower-left origin to canvas units (centre origin, y up).
    static Vec2 screenToCanvas(Vec2 screen, int outputW, int outputH);

    SDL_Renderer* sdl() const { return renderer_; }

private:
    void drawWorld(Scene& scene);
    void drawUi(Scene& scene, const Viewport& vp);

    SDL_Renderer* renderer_;
    SpriteStore& sprites_;
    FontCache& fonts_;
    SDL_Texture* world_ = nullptr;
};

} // namespace engine
