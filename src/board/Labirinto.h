#pragma once
#include "board/ArbitroEstagio.h"
#include "board/ConstrutorEstagio.h"
#include "board/ModelosEstagio.h"
#include "board/QuadroTabuleiro.h"
#include "board/SaidaEstagio.h"
#include "core/Tabuleiro.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRef.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/Grade.h"
#include "stage/TiposMonstro.h"
#include "ui/PainelAnima.h"
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Hud;
class HudFase;
class Enemy;
class GeradorLabirinto;
namespace engine {
class TileLayer;
}

// The stage controller: builds a normal stage three seconds after it starts, then
// serves as the board on which the hero and the monsters act.
class Labirinto : public engine::Behaviour, public Tabuleiro, public DonoPainelAnima {
public:
    // Scene-supplied parts.
    engine::Ref<Hud> hud;
    engine::Ref<HudFase> hudFase;
    ModelosEstagio modelos;

    engine::Ref<engine::GameObject> player;
    std::shared_ptr<Grade> labirinto;
    int tamanhoX = 0, tamanhoY = 0;
    // The floor and wall tiles, drawn as one layer.
    engine::Ref<engine::TileLayer> camadaPisos;
    // The traps, one entry per cell at x * tamanhoY + y (empty where a tile lies).
    std::vector<engine::Ref<engine::GameObject>> pisosLabirinto;
    Celula posicaoPorta;
    engine::Ref<engine::GameObject> portaEstagio;
    int quantidadeChave = 0;
    int chavesColetadas = 0;
    int moedas = 0;

private:
    // The build's placements work on the board and its helpers below.
    friend class ConstrutorEstagio;
    friend class SaidaEstagio;
    friend class ArbitroEstagio;
    QuadroTabuleiro quadro_;
    ConstrutorEstagio construtor_{*this};
    SaidaEstagio saida_{*this};
    ArbitroEstagio arbitro_{*this};

public:
    // Who stands where (the board registry, the items, the false walls).
    QuadroTabuleiro& quadro() { return quadro_; }
    const QuadroTabuleiro& quadro() const { return quadro_; }

    // Set once the build has run (the state dump reports the stage from then on).
    bool construido = false;

    // The build and its steps.
    virtual void comecarGerarEstagio();
    virtual void gerarLabirinto();
    int detectarParedes(int x, int y) const;
    virtual void adicionarPorta();

    // Creations during play.
    engine::GameObject* criarMonstroEspecial(Celula posicaoAtacante, Celula posicaoAtual,
                                             const std::vector<const engine::Template*>& inimigos);
    void criarParedeFalsa(int x, int y);
    // A cell next to `origem` on the side away from `referencia` (open cells only).
    Celula posicaoAfastada(Celula origem, Celula referencia) const;

    // The board as the characters see it (its operations are this class's own
    // answers, reached through Tabuleiro).
    Tabuleiro& tabuleiro() { return *this; }

    // Board queries (also what the bot and the state dump read).
    bool checarPosicaoPlayer(Celula posicao) const override;
    int checarQualPersonagem(Celula posicao) const override;
    int checarQualPersonagem(Celula posicao, int id) const override;
    Celula posicaoDe(int id) const override;
    engine::GameObject* personagem(int id) const override;

    // Combat, pickups, traps and loot: the referee's work.
    void receberMoedas(int quantidade) { arbitro_.receberMoedas(quantidade); }
    void curarPlayer() { arbitro_.curarPlayer(); }
    virtual void receberChave() { arbitro_.receberChave(); }
    virtual void powerUpPlayer() { arbitro_.powerUpPlayer(); }
    void pararPlayer() { arbitro_.pararPlayer(); }

    // Leaving the stage, the vault and the revive.
    SaidaEstagio& saida() { return saida_; }
    virtual void passarEstagio() { saida_.passarEstagio(); }
    void usarAnima() override { saida_.usarAnima(); }
    // The revive panel's other choice: the run ends.
    void recusarAnima() override { saida_.recusarAnima(); }
    engine::Ref<engine::GameObject> painelAnima;

protected:
    // The engine's start step, the stage record and the tutorial floor's lesson box
    // (nothing on a normal stage): the controllers' own business.
    void start() override;
    virtual const Estagio& lerEstagio(int numeroEstagio);
    virtual void abrirCaixaDialogo() {}

    // Tabuleiro: what the characters ask of the board.
    engine::GameObject* criarMonstro(const engine::Template& monstro, Celula posicaoNovoInimigo) override;
    engine::GameObject* criarSlime(Celula posicaoAtual) override;
    engine::GameObject* adicionarOvo(Celula posicaoAtual) override;
    engine::GameObject* adicionarSpherid(Celula posicaoAtual) override;
    bool checarExisteMonstro(Celula posicao) const override;
    bool checarExistePlayerProximo(Celula posicao) const override;
    void atualizarPosicao(Celula posicao, int id) override;
    bool heroiEsperandoAndar() const override;
    int moedasDoEstagio() const override { return moedas; }
    bool checarExisteItem(Celula posicao) override;
    bool checarExisteParedeFalsa(Celula posicao) const override;
    void destruirParedeFalsa(Celula posicao) override;
    void atacarPersonagem(int idAtacante, Celula posicao, int dano) override {
        arbitro_.atacarPersonagem(idAtacante, posicao, dano);
    }
    void gerarMiss(Celula posicao) override { arbitro_.gerarMiss(posicao); }
    void receberLoot(int quantidadeMoedas, bool cura, bool chave) override {
        arbitro_.receberLoot(quantidadeMoedas, cura, chave);
    }
    void receberLootBoss(int quantidadeMoedas, bool cura) override { arbitro_.receberLootBoss(quantidadeMoedas, cura); }
    void ativarArmadilha(int x, int y) override { arbitro_.ativarArmadilha(x, y); }
    void morteDoPlayer() override { saida_.morteDoPlayer(); }
    void salvarMoedas() override { saida_.salvarMoedas(); }

    std::array<engine::SpriteRef, 8> spritesChao;
    std::array<engine::SpriteRef, 16> spritesParede;
    std::array<const engine::Template*, 4> armadilhas{};
    int qntdChaveNoChao = 0;
    int qntdChaveNoInimigo = 0;
    float rotacao = 0; // the controller's own rotation, given to everything it creates

    engine::GameObject& criarNaCelula(const engine::Template& t, Celula c);
    // Registers a character and hands it the board; returns its object.
    engine::GameObject& registrarPersonagem(const engine::Template& t, Celula c, Celula registrada, bool comLoot);
    // Draws free cells (x >= 3, y >= 3) until one is free; nothing when no cell can be.
    std::optional<Celula> sortearCelulaLivre(bool exigeSemItem = false);
    bool celulaLivre(int x, int y, bool exigeSemItem) const;
    bool existeCelulaLivre(bool exigeSemItem) const;
    // Shows an effect template at a cell's centre (nothing when the slot is empty).
    void mostrarEfeito(const engine::Template* efeito, Celula celula) { arbitro_.mostrarEfeito(efeito, celula); }
};
