#pragma once
#include "monsters/Enemy.h"

// Lies in the floor like a rock pile, registered away from its cell, until the
// hero has walked over it; then it rises, immune while it does, and hunts. It
// never wanders: once it gives up a hunt it stands where it is for good.
class Golem : public Enemy {
public:
    // The drawing order once it stands among the other monsters.
    static constexpr int kOrdemDePe = 3;

    // Awake: hunts and can be hurt.
    bool acordou = false;
    // The rising animation has been started.
    bool acordando = false;

    // Wires the rising animation's end as well as the base's events.
    void awake() override;

    void cacar() override;
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void movimentar() override;
    void procurarPlayer() override;
    void ativarChave() override;

    // Starts the rise from the floor.
    void animacaoAcordar();
    // The rise has ended: it stands, can be hurt, and shows a carried key.
    void ativarAcordar();
    const char* tipo() const override { return "Golem"; }
};
