#pragma once
#include "monsters/Enemy.h"

// The training monster: it stands still and never strikes back; the first blow
// that does not kill it opens the fighting box.
class DummyTutorial : public Enemy {
public:
    bool perdeuVidaPrimeiraVez = false;
    const engine::Template* mensagemInimigo = nullptr;

    void update() override {}
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void lerValores(engine::RecordReader& valores) override;
    const char* tipo() const override { return "DummyTutorial"; }
};
