#pragma once
#include "monsters/Enemy.h"
#include "monsters/RastroAcido.h"

// A slow drop that moves a cell at a time with a pause at each, leaves acid on
// every cell it stops on, and splits in two the first time it is killed.
class Slime : public Enemy {
public:
    // Seconds an acid piece lasts.
    static constexpr float kTempoRastro = 10.0f;
    // The pause at each cell while wandering and while hunting.
    static constexpr float kPausaPasseio = 3.0f;
    static constexpr float kPausaCaca = 1.0f;

    // Walking; false while it pauses at a cell.
    bool movimentando = true;
    // Splits at its next death; the second slime of a split never does.
    bool podeReproduzir = true;
    float tempoProximoMovimento = kPausaPasseio;
    // Authored: the acid piece it lays.
    const engine::Template* rastroAcido = nullptr;
    // Ignores hits from the killing blow until the split is done.
    bool invulneravel = false;

    void update() override;

    void cacar() override;
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void destruir() override;
    void movimentar() override;

    // Lays a piece on the own cell unless the newest piece already marks it.
    void criarAcido();
    // The newest piece this slime has laid (empty once it is gone).
    engine::Ref<RastroAcido> rastroMaisNovo() const;

    // Reads the base tunables and the required "rastroAcido" template.
    void lerValores(engine::RecordReader& valores) override;
    const char* tipo() const override { return "Slime"; }

private:
    engine::Ref<RastroAcido> ultimoRastro;
    // The pause's end, by its name, so the split can tell whether one is pending.
    void agendarMovimento();
};
