// The offscreen picture is drawn in the format SDL's software blitters are fastest
// in; screenshots must not change for it. Every kind of draw the game makes (plain,
// tinted, fading, mirrored, turned and enlarged sprites; translucent panels,
// enlarged images, text with its shadow, the focus frame, the bars) lands on the
// same pixels as in the RGBA picture with an RGBA world the game drew in before.
#include "engine/FontCache.h"
#include "engine/GameObject.h"
#include "engine/PixelArt.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/SpriteStore.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/UiSystem.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Not a multiple of the world's size, so the view and its scaling are odd.
constexpr int kLargura = 701, kAltura = 523;

// Pixel art's alpha is all or nothing (the palette has no translucent colour).
void folha(SpriteStore& sprites) {
    PixelSprite sp;
    sp.name = "bloco";
    sp.frameWidth = 12;
    sp.frameHeight = 18;
    sp.frames = 1;
    sp.pivotX = 5;
    sp.pivotY = 12;
    for (int i = 0; i < 12 * 18; ++i)
        sp.pixels.push_back({uint8_t(i * 37 + 11), uint8_t(i * 91 + 5), uint8_t(i * 13), uint8_t(i % 7 ? 255 : 0)});
    sprites.add(sp);
}

void montar(Scene& cena) {
    cena.createObject("Camera").addComponent<Camera>().background = Color::hex(0x2b3a4c);
    auto sprite = [&](Vec2 onde, Color tinta, bool espelhado = false, float giro = 0, Vec2 escala = {1, 1}) {
        GameObject& o = cena.createObject("Sprite");
        o.transform.setPosition(onde);
        o.transform.localRotation = giro;
        o.transform.localScale = escala;
        auto& r = o.addComponent<SpriteRenderer>("bloco");
        r.tint = tinta;
        r.flipX = espelhado;
    };
    sprite({-8, 3}, Color::white());
    sprite({-6, 3}, {255, 60, 60, 255});
    sprite({-4, 3}, {255, 255, 255, 128});
    sprite({-2, 3}, Color::white(), true);
    sprite({0, 3}, {90, 200, 120, 170}, true);
    sprite({2, 3}, Color::white(), false, 30);
    sprite({4, 3}, {200, 200, 255, 200}, true, -75);
    sprite({6, 2}, Color::white(), false, 0, {2, 2});
    sprite({-1, 2.6f}, {255, 255, 255, 90}); // over the others

    auto painel = [&](Vec2 centro, Vec2 tamanho) -> GameObject& {
        GameObject& o = cena.createObject("Painel");
        o.addComponent<UiRect>(centro, tamanho);
        return o;
    };
    auto& fundo = painel({-500, -250}, {700, 300}).addComponent<Image>();
    fundo.color = {10, 10, 20, 150};
    fundo.borderWidth = 6;
    fundo.borderColor = {255, 200, 40, 200};
    auto& img = painel({-500, -250}, {230, 230}).addComponent<Image>();
    img.sprite = "bloco";
    img.color = {255, 220, 180, 230};
    img.preserveAspect = true;
    GameObject& texto = painel({300, -300}, {900, 200});
    auto& rotulo = texto.addComponent<Label>("Ação à direita 12 ×3", 70);
    rotulo.color = {255, 230, 120, 255};
    rotulo.shadow = {0, 0, 0, 160};
    GameObject& botao = painel({500, 250}, {400, 150});
    botao.addComponent<Image>().color = {60, 120, 200, 255};
    botao.addComponent<Label>("Jogar", 60);
    botao.addComponent<Button>();
}

// The picture drawn into a `alvo` surface with the world in `mundo`, read back as RGBA.
std::vector<uint8_t> desenhar(uint32_t alvo, uint32_t mundo) {
    std::vector<uint8_t> rgba(size_t(kLargura) * kAltura * 4);
    SDL_Surface* tela = SDL_CreateRGBSurfaceWithFormat(0, kLargura, kAltura, 32, alvo);
    SDL_Renderer* sdl = tela ? SDL_CreateSoftwareRenderer(tela) : nullptr;
    if (!sdl) {
        ADD_FAILURE() << "no software renderer: " << SDL_GetError();
        return rgba;
    }
    {
        SpriteStore sprites;
        folha(sprites);
        FontCache fontes;
        Clock clock;
        Scene cena{clock};
        montar(cena);
        UiSystem ui;
        for (auto& o : cena.objects())
            if (auto* b = o->getComponent<Button>()) ui.focus(b);
        Renderer r(sdl, sprites, fontes, mundo);
        r.draw(cena, kLargura, kAltura);
        EXPECT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kLargura * 4), 0);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(tela);
    // Screenshots are opaque whatever the alpha channel holds.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

} // namespace

TEST(FormatoDesenho, OffscreenPictureIsTheOneTheRgbaPictureWas) {
    const std::vector<uint8_t> antes = desenhar(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA8888);
    const std::vector<uint8_t> agora = desenhar(Renderer::softwareFormat(), Renderer::softwareFormat());
    ASSERT_EQ(antes.size(), agora.size());
    size_t diferentes = 0, primeiro = 0;
    for (size_t i = 0; i < antes.size(); i += 4)
        if (antes[i] != agora[i] || antes[i + 1] != agora[i + 1] || antes[i + 2] != agora[i + 2])
            if (!diferentes++) primeiro = i / 4;
    EXPECT_EQ(diferentes, 0u) << "first at x=" << primeiro % kLargura << " y=" << primeiro / kLargura;
    // The scene really drew something: a good share of the picture is not the
    // background the world view is cleared to.
    size_t fundo = 0;
    for (size_t i = 0; i < agora.size(); i += 4) fundo += agora[i] == agora[0] && agora[i + 1] == agora[1];
    EXPECT_GT(agora.size() / 4 - fundo, agora.size() / 4 / 20);
}
