#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

// The colour-blind-safe mode's sign over a board thing that would otherwise differ
// from the floor and its neighbours mostly by hue: a white sign with an ink outline
// whose shape names the thing (content/sprites/ui/daltonico.txt), and a "!" over a
// monster that has seen the hero. It is an object of its own that follows its
// owner (the owner's children keep their places), made only while the mode is on,
// and it only reads its owner: play is the same with it or without it.
class MarcaDaltonica : public engine::Behaviour {
public:
    static constexpr const char* kSprite = "marca_daltonica";
    static constexpr const char* kSpriteViu = "marca_viu";
    enum Quadro : int {
        CHAVE = 0,
        MOEDA,
        ERVA,
        COFRE,
        PORTA_FECHADA,
        PORTA_ABERTA,
        ESPINHOS,
        ESPINHOS_ATIVOS,
        TEIA_ARANHA,
        ACIDO,
        EXPLOSAO,
        NENHUM = -1
    };

    // Gives `dono` its sign when the "ModoDaltonico" option is on; else does nothing.
    static void anexar(engine::GameObject& dono);
    // The sign for a sprite's frame (NENHUM when it needs none).
    static Quadro quadroPara(const std::string& sprite, int quadro);

    engine::Ref<engine::GameObject> dono;

    void update() override;

private:
    void seguir();
};
