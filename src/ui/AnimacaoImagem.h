#pragma once
#include "engine/Component.h"

// Cycles a UI picture through its frames on real time, so the characters drawn on
// the screens breathe like they do on the board.
class AnimacaoImagem : public engine::Component {
public:
    int quadros = 1;
    float tempoQuadro = 0.25f;

    void update() override;

private:
    float acumulado_ = 0;
};
