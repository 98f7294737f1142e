// A tile layer draws the very pixels that one sprite object per cell drew: the
// same overlaps of tall tiles, the same interleaving with sprites of its order,
// and nothing lost at the view's edges however the camera stands.
#include "engine/TileLayer.h"
#include "engine/FontCache.h"
#include "engine/GameObject.h"
#include "engine/PixelArt.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteStore.h"
#include "engine/Time.h"
#include <SDL.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// The view is 320 x 180 pixels, and desenhar() uses these numbers for both the surface and the
// draw call, so one buffer row is one output row.
constexpr int kLargura = 320, kAltura = 180;
constexpr int kColunas = 30, kLinhas = 21;
constexpr float kLado = 1.275f;

// Two tile sprites: a flat 16 x 16 floor of two frames and a wall that rises
// 8 pixels over the cell above; every pixel differs so any shift shows.
void folhas(SpriteStore& sprites) {
    // Frames lie side by side in one strip w * frames wide and h tall, stored row by row; piso is
    // therefore 32 x 16 pixels.
    auto folha = [&](const char* nome, int w, int h, int frames, int pivotY) {
        PixelSprite sp;
        sp.name = nome;
        sp.frameWidth = w;
        sp.frameHeight = h;
        sp.frames = frames;
        sp.pivotX = w / 2;
        sp.pivotY = pivotY;
        // Colours wrap at 256 through uint8_t. Every fifth pixel has alpha 0, so what lies
        // underneath shows through and a wrong drawing order changes the result. For piso, pixel 1
        // is (23, 29, 5, 255) and pixel 0 is transparent.
        for (int i = 0; i < w * frames * h; ++i)
            sp.pixels.push_back(
                {uint8_t(i * 7 + w), uint8_t(i * 13 + h), uint8_t(i * 3 + frames), uint8_t(i % 5 ? 255 : 0)});
        sprites.add(sp);
    };
    folha("piso", 16, 16, 2, 8);
    // Both tiles keep 8 rows past the pivot (16 - 8 and 24 - 16), so the wall's extra 8 rows all
    // fall on the other side and overlap the neighbouring cell.
    folha("parede", 16, 24, 1, 16);
    folha("heroi", 12, 20, 1, 14);
}

// Depends on x and y alone, so both ways of drawing get the same tiles. Cell (1, 1) gives 10 % 5 =
// 0, a wall; cell (1, 0) gives 7 % 5 = 2, floor frame 1.
SpriteRef sprite(int x, int y) {
    if ((x * 7 + y * 3) % 5 == 0) return {"parede", 0};
    return {"piso", (x + y) % 2};
}

// Renders one frame off screen and returns the raw surface bytes. montar adds the floor between
// two fixed sprites, so the two calls being compared differ only in how the floor is built.
std::vector<uint8_t> desenhar(Vec2 camera, const std::function<void(Scene&)>& montar) {
    SpriteStore sprites;
    folhas(sprites);
    FontCache fontes;
    SDL_Surface* tela = SDL_CreateRGBSurfaceWithFormat(0, kLargura, kAltura, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = tela ? SDL_CreateSoftwareRenderer(tela) : nullptr;
    std::vector<uint8_t> pixels;
    if (!sdl) {
        // A fatal assertion needs a void function, so the failure is recorded here and an empty
        // buffer returned.
        ADD_FAILURE() << "no software renderer";
        return pixels;
    }
    {
        Clock clock;
        Scene cena{clock};
        cena.createObject("Camera", nullptr).transform.setPosition(camera);
        cena.objects().back()->addComponent<Camera>();
        // Drawn before the floor by its order; then a sprite of the floor's own
        // order made before it, and the hero over everything.
        cena.createObject("Fundo").addComponent<SpriteRenderer>("heroi", 0, -200);
        cena.createObject("Mancha").transform.setPosition({3 * kLado, 4 * kLado});
        cena.objects().back()->addComponent<SpriteRenderer>("heroi", 0, -100);
        // The floor must come after Mancha, which shares its order of -100, so that the tie
        // between them is tested.
        montar(cena);
        GameObject& heroi = cena.createObject("Heroi");
        heroi.transform.setPosition({5 * kLado, 5 * kLado});
        heroi.addComponent<SpriteRenderer>("heroi", 0, 5);
        Renderer r(sdl, sprites, fontes, tela->format->format);
        r.draw(cena, kLargura, kAltura);
        // SDL may queue draw calls; presenting flushes them into the surface before its bytes are
        // read.
        SDL_RenderPresent(sdl);
        // The store is declared outside this block and outlives the SDL renderer, so its atlas is
        // released while that renderer still exists.
        sprites.releaseAtlas();
    }
    const auto* p = static_cast<const uint8_t*>(tela->pixels);
    pixels.assign(p, p + size_t(tela->pitch) * size_t(kAltura));
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(tela);
    return pixels;
}

} // namespace

TEST(TileLayer, DrawsTheSamePixelsAsOneSpritePerCell) {
    const struct {
        const char* nome;
        Vec2 camera;
    } casos[] = {
        {"the grid's corner at the centre", {0, 0}},
        {"inside the grid", {14.3f, 9.9f}},
        {"past the far corner", {kColunas * kLado + 3, kLinhas * kLado + 2}},
        {"far away: nothing of the grid", {-80, 300}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto porObjeto = desenhar(c.camera, [](Scene& cena) {
            for (int x = 0; x < kColunas; ++x)
                for (int y = 0; y < kLinhas; ++y) {
                    // Cell (9, 1) gives 11 % 11 = 0 and stays empty; the layer below leaves out
                    // the same cells.
                    if ((x + 2 * y) % 11 == 0) continue; // a hole: no tile there
                    GameObject& o = cena.createObject("Piso");
                    o.transform.setPosition({float(x) * kLado, float(y) * kLado});
                    SpriteRef s = sprite(x, y);
                    o.addComponent<SpriteRenderer>(s.name, s.frame, -100);
                }
        });
        const auto camada = desenhar(c.camera, [](Scene& cena) {
            auto& t = cena.createObject("Pisos").addComponent<TileLayer>(kColunas, kLinhas, kLado);
            t.order = -100;
            for (int x = 0; x < kColunas; ++x)
                for (int y = 0; y < kLinhas; ++y)
                    if ((x + 2 * y) % 11 != 0) t.set(x, y, sprite(x, y));
        });
        ASSERT_EQ(porObjeto.size(), camada.size());
        size_t diferentes = 0;
        // Counts differing bytes, not pixels: one pixel wrong in all four channels adds 4.
        for (size_t i = 0; i < porObjeto.size(); ++i) diferentes += porObjeto[i] != camada[i];
        EXPECT_EQ(diferentes, 0u);
    }
}

TEST(TileLayer, KeepsEachCellsSpriteAndEmptiesOnResize) {
    TileLayer t(3, 2, 2.0f);
    EXPECT_EQ(t.at(1, 1), nullptr);
    t.set(1, 1, {"piso", 1});
    t.set(2, 0, {"parede", 0});
    t.set(0, 0, {"piso", 1});
    t.set(5, 5, {"piso", 0}); // outside: ignored
    ASSERT_NE(t.at(1, 1), nullptr);
    EXPECT_EQ(t.at(1, 1)->name, "piso");
    EXPECT_EQ(t.at(1, 1)->frame, 1);
    EXPECT_EQ(t.at(2, 0)->name, "parede");
    // Three cells were set but two share piso frame 1. The ignored piso frame 0 must not enter the
    // palette either, or this would be 3.
    EXPECT_EQ(t.palette().size(), 2u) << "the same sprite is laid once";
    EXPECT_EQ(t.at(-1, 0), nullptr);
    EXPECT_EQ(t.cellPosition(2, 1), (Vec2{4, 2}));
    t.clear(1, 1);
    EXPECT_EQ(t.at(1, 1), nullptr);
    t.resize(2, 2, 1.0f);
    // This cell held a tile before the resize, so null here shows that even cells inside the new
    // size are emptied.
    EXPECT_EQ(t.at(0, 0), nullptr);
    EXPECT_TRUE(t.palette().empty());
}
