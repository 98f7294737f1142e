#pragma once
#include "monsters/Enemy.h"

// A wandering ball. Walking into another spherid while fertile lays an egg on
// its own cell; dying leaves a small bomb behind.
class Spherid : public Enemy {
public:
    // Fertile. Every spherid starts sterile: the creation step clears it.
    bool podeReproduzir = true;
    // Seconds of sterility after birth and after each egg.
    float tempoEsteril = 8.0f;
    // The bomb left where it dies, and that bomb's fuse in seconds.
    const engine::Template* bomba = nullptr;
    float tempoExplosao = 2.0f;

    void awake() override;

    void destruir() override;
    void atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, int indice, std::shared_ptr<Grade> grade,
                       bool comLoot) override;
    void movimentar() override;

    // The mating check on the cell it is walking into.
    bool checarSeOutroSpherid(Celula posicaoChecada);
    void desativarReproducao();
    void reativarReproducao();

    void lerValores(engine::RecordReader& valores) override;
    const char* tipo() const override { return "Spherid"; }

private:
    bool bombaDeixada_ = false;
};
