// A tint multiplies what it is drawn over, channel by channel, in the world and on
// the UI canvas alike: the hero's hit flash (0, 44, 0) darkens him rather than
// painting him over.
#include "engine/FontCache.h"
#include "engine/GameObject.h"
#include "engine/PixelArt.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteStore.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kLargura = 640, kAltura = 360; // twice the world's pixels: no letterbox

Rgba pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Rgba c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace

TEST(Tint, SpritesAndUiImagesMultiplyTheirPixels) {
    const Rgba base{200, 100, 240, 255};
    const struct {
        const char* nome;
        Color tinta;
    } casos[] = {
        {"the hit flash", {0, 44, 0, 255}},
        {"white leaves it as drawn", Color::white()},
        {"a grey flash halves it", {128, 128, 128, 255}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SpriteStore sprites;
        PixelSprite sp;
        sp.name = "bloco";
        sp.frameWidth = sp.frameHeight = 16;
        sp.frames = 1;
        sp.pivotX = sp.pivotY = 8;
        sp.pixels.assign(16 * 16, base);
        sprites.add(sp);
        FontCache fontes;
        SDL_Surface* tela = SDL_CreateRGBSurfaceWithFormat(0, kLargura, kAltura, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(tela, nullptr);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(tela);
        ASSERT_NE(sdl, nullptr);
        {
            Clock clock;
            Scene cena{clock};
            cena.createObject("Camera").addComponent<Camera>();
            auto& mundo = cena.createObject("Heroi").addComponent<SpriteRenderer>();
            mundo.sprite = "bloco";
            mundo.tint = c.tinta;
            // On the canvas, left of the centre and clear of the sprite.
            GameObject& ui = cena.createObject("Imagem");
            ui.addComponent<UiRect>(Vec2{-600, 300}, Vec2{300, 300});
            auto& img = ui.addComponent<Image>();
            img.sprite = "bloco";
            img.color = c.tinta;

            Renderer r(sdl, sprites, fontes, tela->format->format);
            r.draw(cena, kLargura, kAltura);
            SDL_RenderPresent(sdl);
            sprites.releaseAtlas();
        }
        auto esperado = [&](uint8_t b, uint8_t t) { return double(b) * t / 255.0; };
        // The world sprite sits at the centre; the image around canvas (-600, 300).
        for (Rgba p : {pixel(tela, kLargura / 2, kAltura / 2), pixel(tela, kLargura / 2 - 200, kAltura / 2 - 100)}) {
            EXPECT_NEAR(p.r, esperado(base.r, c.tinta.r), 1.0);
            EXPECT_NEAR(p.g, esperado(base.g, c.tinta.g), 1.0);
            EXPECT_NEAR(p.b, esperado(base.b, c.tinta.b), 1.0);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(tela);
    }
}
