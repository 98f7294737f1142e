#pragma once
#include "monsters/Enemy.h"
#include <string>

// A chest: stands on its cell like a monster, and one hit of any strength opens it.
class Bau : public Enemy {
public:
    // Percent: coins only.
    float chancesDroparMoeda = 0.0f;
    int minimoMoedas = 3;
    // Coin amounts are drawn below this bound.
    int maximoMoedas = 10;
    // Played as the chest breaks open.
    std::string somAbrir;

    // Inert: neither the base start nor its frame step.
    void start() override {}
    void update() override {}

    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void destruir() override;
    virtual void gerarLootBau();

    // One chest draw: out of 100, `chancesDroparMoeda` give coins only, the next
    // `chancesDroparCura` a herb only, the rest both.
    static Loot sortearLootBau(float chancesDroparMoeda, float chancesDroparCura, int minimoMoedas, int maximoMoedas,
                               const std::function<int(int, int)>& range);

    void lerValores(engine::RecordReader& valores) override;
    const char* tipo() const override { return "Bau"; }

    bool aberto() const { return aberto_; }

private:
    bool aberto_ = false;
};
