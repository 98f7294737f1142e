#pragma once
#include "board/Labirinto.h"
#include "engine/Math.h"
#include "player/MovimentoCamera.h"
#include "stage/EstagioBoss.h"
#include "ui/VictoryCard.h"

class CobraCompleta;

// A boss stage: the fixed arena of the current boss definition, its bosses placed
// from the placement text, the hero held until the opening glide reaches him, and
// after the victory card a door and a boss chest. Everything else is the ordinary
// stage controller's.
class LabirintoBoss : public Labirinto, public DonoVictoryCard, public DonoMovimentoCamera {
public:
    const EstagioBoss* labirintoAtual = nullptr;
    const engine::Template* bossBomberman = nullptr;
    const engine::Template* cloneBomberman = nullptr;
    const engine::Template* cobrinhaCabeca = nullptr;
    const engine::Template* cobrinhaCorpo = nullptr;
    const engine::Template* escudeiro = nullptr;
    engine::Ref<engine::GameObject> cameraPrincipal;
    const engine::Template* spawn = nullptr;

    void start() override;
    const EstagioBoss& lerEstagioBoss();

    void comecarGerarEstagio() override;
    void gerarLabirinto() override;
    void adicionarPorta() override;
    void adicionarBoss();
    void adicionarPowerUps(Celula posicaoItem);
    void criarSpawn(Celula posicao);
    engine::GameObject* spawnarMonstro(const engine::Template& monstro, Celula posicaoNovoInimigo);
    // A snake body segment at a world position, joined to the snake as its tail
    // and registered on the board.
    engine::GameObject* addParteCobra(engine::Vec2 posicao, CobraCompleta& cobraCompleta);
    void powerUpPlayer() override;
    void liberarMovimentos() override;
    void destruirParedesFalsas();

    void abrirCaixaDialogo() override;
    void fecharCartao(VictoryCard& card) override;
    void liberarPorta();
    void liberarBauBoss();
    void passarEstagio() override;
    void chamarCenaCreditos();

    // A waking boss starts the camera's opening glide (once per stage).
    void iniciarMovimentoCamera();

    // The door cell for a hero on `heroi` in an arena of `largura` x `altura`: the
    // centre, or (1, 1) when the hero stands on it or next to it.
    static Celula celulaPorta(int largura, int altura, Celula heroi);
    // The chest goes below a door at the centre, else at (1, 2).
    static Celula celulaBau(int largura, int altura, Celula porta);
};
