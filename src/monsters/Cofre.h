#pragma once
#include "monsters/Enemy.h"

// The coin vault: a hit banks the coins the hero carries, once.
class Cofre : public Enemy {
public:
    void awake() override;
    void start() override;
    void update() override {}

    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void destruir() override;
    // The end of the "Ativar" animation.
    void destruirObjeto();

    void lerValores(engine::RecordReader& valores) override;
    const char* tipo() const override { return "Cofre"; }

    bool ativado() const { return ativado_; }

private:
    bool ativado_ = false;
};
