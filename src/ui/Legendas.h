#pragma once
#include "core/Legendas.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include <string>
#include <vector>

// Captions for the sounds that carry information, while the "Legendas" option is
// on: a short word above the sound's source, or at the screen's edge with an arrow
// towards it when the source is out of view. Made in the running scene on the
// first caption (so a game without captions makes nothing), each caption lasts a
// couple of seconds of game time; a sound of the same kind from about the same
// place renews its caption instead of stacking another.
class Legendas : public engine::Behaviour {
public:
    static constexpr float kSegundos = 2.0f;
    static constexpr size_t kMaximo = 6;
    // Canvas units kept clear of the screen's edge by a caption pointing off it.
    static constexpr float kMargem = 120.0f;

    // The listener the game registers with `legendas::definirOuvinte`.
    static void ouvir(legendas::Som som, engine::Vec2 mundo);
    // The display of the running scene; none before its first caption.
    static Legendas* atual();

    // The caption's words in the player's language.
    static std::string texto(legendas::Som som);
    // Where a point of the world is on the canvas, with the scene's camera.
    static engine::Vec2 paraCanvas(engine::Vec2 mundo);

    struct Legenda {
        legendas::Som som;
        engine::Vec2 mundo;
        float restante = 0;
        engine::Ref<engine::GameObject> objeto;
        // Off screen: pinned to the edge with an arrow. Read by tests.
        bool naBorda = false;
        engine::Vec2 canvas;
    };
    const std::vector<Legenda>& mostradas() const { return legendas_; }

    void update() override;
    void onDestroy() override;

private:
    void acrescentar(legendas::Som som, engine::Vec2 mundo);
    void posicionar(Legenda& l);

    std::vector<Legenda> legendas_;
};
