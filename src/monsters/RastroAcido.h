#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRef.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <array>
#include <string>

namespace engine {
class RecordReader;
class SpriteRenderer;
} // namespace engine
class Tabuleiro;

// One puddle of an acid trail. It hurts the hero once each time he steps onto its
// cell, dries after three quarters of its life and then vanishes, handing the end
// of the trail to the next, newer piece. It draws itself as the part of a path
// that enters from one side and leaves by another.
class RastroAcido : public engine::Behaviour {
public:
    // Shapes by picture index: ends open to one side, straights, corners and the
    // two spit splats.
    enum Forma : int {
        PONTA_BAIXO = 0,
        PONTA_CIMA = 1,
        PONTA_DIREITA = 2,
        PONTA_ESQUERDA = 3,
        VERTICAL = 4,
        HORIZONTAL = 5,
        BAIXO_ESQUERDA = 6,
        BAIXO_DIREITA = 7,
        CIMA_ESQUERDA = 8,
        CIMA_DIREITA = 9,
        ESPECIAL_VERTICAL = 10,
        ESPECIAL_HORIZONTAL = 11,
    };
    static constexpr int kFormas = 12;
    // Pictures a set may carry; the shapes use the first kFormas.
    static constexpr size_t kPinturas = 16;

    Celula posicao = kCelulaRetirada;
    bool secando = false;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    // The way the trail was moving when it came into this cell, and the way it leaves.
    Direcoes direcaoInicial = CIMA;
    Direcoes direcaoFinal = BAIXO;
    // The next, newer piece of the same trail.
    engine::Ref<RastroAcido> proximoAcido;
    std::array<engine::SpriteRef, kPinturas> acidoNormais;
    std::array<engine::SpriteRef, kPinturas> acidoSecos;
    // A spit splat: straight pictures only.
    bool especial = false;

    void start() override;
    void update() override;

    // Called by whoever laid the piece, right after creating it on the cell.
    void atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, Celula posicaoAtual, float tempoSumir,
                       Direcoes direcaoInformada);
    void addDirecaoInicial(Direcoes direcao);
    void addDirecaoFinal(Direcoes direcao);
    void adicionarProximoAcido(RastroAcido* proximo);
    void mudarAcido();
    void causarDano();
    // First call: dries. Second call: hands the trail's end on and goes.
    void mudarStatus();
    // The piece before this one is gone: show only the exit.
    void anteriorSecou();

    // The picture index for an entry and an exit direction.
    static int formaAcido(Direcoes inicial, Direcoes final, bool especial);
    int forma() const { return formaAcido(direcaoInicial, direcaoFinal, especial); }

    // Template kind "RastroAcido": "values": { "acidoNormais": [12 to 16 sprite
    // names], "acidoSecos": [the same], "especial": false (optional) }.
    static void construir(engine::GameObject& o, engine::RecordReader& registro);

private:
    engine::Ref<Tabuleiro> model;
    // Hurt the hero during his current stay on the cell.
    bool causouDano = false;
    bool sumiu = false;
};
