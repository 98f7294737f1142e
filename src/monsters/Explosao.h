#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include <string>

namespace engine {
class RecordReader;
}
class Tabuleiro;

// One cell of a bomb's cross of fire. It hurts whoever stands on it, once on
// arrival and again every frame for anyone it did not hurt last, until its
// animation ends.
class Explosao : public engine::Behaviour {
public:
    // Damage of one burn, from no attacker.
    static constexpr int kDano = 2;

    // Which picture of the cross this cell shows ("Peca" of its animation).
    enum Peca : int {
        CENTRO = 0,
        BRACO_VERTICAL = 1,
        BRACO_HORIZONTAL = 2,
        PONTA_CIMA = 3,
        PONTA_BAIXO = 4,
        PONTA_ESQUERDA = 5,
        PONTA_DIREITA = 6,
    };

    engine::Ref<Tabuleiro> model;
    Celula posicao;
    // Authored; the animation decides when the cell goes.
    float tempoSumir = 0.5f;
    // Registry index of the character hurt last. 0 until the first frame, so a
    // hero standing there is burnt on that frame and not at creation.
    int causouDano = 0;

    void awake() override;
    void start() override;
    void update() override;

    void causarDano();
    void atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, Celula celula);
    void sumir();
    void mostrarPeca(Peca peca);

    // Template kind "Explosao": "values": { "tempoSumir": seconds } (optional).
    static void construir(engine::GameObject& o, engine::RecordReader& registro);
};
