#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

// Told when the camera's opening glide has reached the hero.
class DonoMovimentoCamera {
public:
    virtual ~DonoMovimentoCamera() = default;
    virtual void liberarMovimentos() = 0;
};

// The boss stage's opening view: the camera starts over the whole arena and, once a
// waking boss sets `ativarEfeito`, glides (and zooms back in) to the hero's corner,
// takes him as its parent and hands the stage back to him. It glides once per stage.
class MovimentoCamera : public engine::Behaviour {
public:
    bool ativarEfeito = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<DonoMovimentoCamera> model;
    bool jaAtivou = false;

    // Where the camera looks and how far it zooms out to show a whole arena.
    struct Enquadramento {
        engine::Vec2 centro;
        float zoom = 1;
    };
    // Centred on the arena; each cell drawn the largest whole number of pixels
    // that lets every cell fit the view (crisp tiles, no seams), never larger than
    // the normal view. An arena too big even for one pixel a cell is fitted exactly.
    static Enquadramento enquadrarArena(int largura, int altura);

    // The opening view: leaves the hero and frames the whole arena. The zoom it
    // had is the one the glide returns to.
    void mostrarArena(int largura, int altura);

    void start() override;
    void update() override;

private:
    float zoomNormal_ = 1;
    float zoomGlide_ = 1;     // the glide's own smooth zoom, shown in whole pixels a cell
    engine::Vec2 glideCalmo_; // where the glide is, also while calmer pictures keep the view still
};
