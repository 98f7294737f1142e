#pragma once
#include "board/Labirinto.h"
#include "bosses/TiposBoss.h"
#include "core/Arena.h"
#include "engine/Math.h"
#include "player/MovimentoCamera.h"
#include "stage/EstagioBoss.h"
#include "ui/VictoryCard.h"

// A boss stage: the fixed arena of the current boss definition, its bosses placed
// from the placement text, the hero held until the opening glide reaches him, and
// after the victory card a door and a boss chest. Everything else is the ordinary
// stage controller's. Its bosses see it only as their Arena.
class LabirintoBoss : public Labirinto, public Arena, public DonoVictoryCard, public DonoMovimentoCamera {
public:
    const EstagioBoss* labirintoAtual = nullptr;
    // What each code of the placement text lays.
    TiposBoss tiposBoss;
    engine::Ref<engine::GameObject> cameraPrincipal;
    const engine::Template* spawn = nullptr;

    void start() override;
    const EstagioBoss& lerEstagioBoss();

    void comecarGerarEstagio() override;
    void gerarLabirinto() override;
    void adicionarPorta() override;
    void adicionarBoss();
    void powerUpPlayer() override;
    void liberarMovimentos() override;

    void abrirCaixaDialogo() override;
    void fecharCartao(VictoryCard& card) override;
    void liberarPorta();
    void liberarBauBoss();
    void passarEstagio() override;
    void chamarCenaCreditos();

    // The door cell for a hero on `heroi` in an arena of `largura` x `altura`: the
    // centre, or (1, 1) when the hero stands on it or next to it.
    static Celula celulaPorta(int largura, int altura, Celula heroi);
    // The chest goes below a door at the centre, else at (1, 2).
    static Celula celulaBau(int largura, int altura, Celula porta);

private:
    // What its bosses ask of it (core/Arena.h).
    Celula centroArena() const override;
    engine::GameObject* heroiArena() const override { return player.get(); }
    void pararHeroi() override { pararPlayer(); }
    void criarCoracoesBoss(int vidaMaxima) override;
    void modificarVidaBoss(int vida) override;
    void iniciarMovimentoCamera() override;
    engine::GameObject* registrarNaArena(const engine::Template& modelo, Celula posicao) override;
    engine::GameObject* registrarNoMundo(const engine::Template& modelo, engine::Vec2 posicao) override;
    void adicionarPowerUps(Celula posicaoItem) override;
    void criarSpawn(Celula posicao) override;
    void destruirParedesFalsas() override;
};
