#pragma once
#include "monsters/Enemy.h"
#include <memory>

class CobraCompleta;

// One segment of the snake's body. It follows the path the part in front of it
// walked, never looks or strikes; the tail turns blows back on the hero, any
// other segment that is destroyed costs the snake its tail.
class CorpoCobra : public Enemy {
public:
    std::shared_ptr<CobraCompleta> corpoCompleto;
    bool esperando = true;
    bool cauda = false;

    void start() override;
    void update() override;

    void movimentar() override;
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void destruir() override;

    void transformarCauda();
    void removerStatusCauda();

    const char* tipo() const override { return "CorpoCobra"; }
};
