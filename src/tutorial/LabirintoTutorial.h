#pragma once
#include "board/Labirinto.h"
#include "engine/Math.h"
#include "stage/EstagioTutorial.h"
#include <cstdint>
#include <deque>
#include <vector>

// The tutorial stage: the fixed maze of its own definition, its items placed from
// the item text, and lesson boxes that stop the hero until they are paged through.
class LabirintoTutorial : public Labirinto {
public:
    static constexpr int kItemPorta = EstagioTutorial::kItemPorta;
    static constexpr int kItemChave = EstagioTutorial::kItemChave;
    static constexpr int kItemMonstro = EstagioTutorial::kItemMonstro;
    static constexpr int kItemMoeda = EstagioTutorial::kItemMoeda;
    static constexpr int kItemCofre = EstagioTutorial::kItemCofre;

    const engine::Template* mobTutorial = nullptr;
    EstagioTutorial labirintoAtual;
    std::vector<Celula> posicaoChaves;
    std::vector<Celula> posicaoMoedas;
    engine::Vec2 posicaoMobTeste{-1, -1};
    engine::Vec2 posicaoCofre{-1, -1};
    int32_t licaoAtual = 0;
    std::vector<const engine::Template*> listaTutorial;
    const engine::Template* canvasTodasChaves = nullptr;

    void start() override;
    // Always this stage's own record, whatever the run data had cached before.
    const EstagioTutorial& lerEstagioTutorial();
    void comecarGerarEstagio() override;
    void lerPosicoes();
    void gerarLabirinto() override;
    void spawnarMonstro();
    void adicionarChavePorPosicao();
    void adicionarMoedasPorPosicao();

    // Opens a box; while another is on screen it waits its turn.
    void abrirCaixaDialogo(const engine::Template* canvasEspecifico);
    // The next lesson, in the order the tutorial floors are reached.
    void abrirCaixaDialogo() override;
    void fecharMensagem(engine::GameObject& caixa);
    bool caixaAberta() const { return static_cast<bool>(caixa_); }

    void receberChave() override;
    void passarEstagio() override;

private:
    engine::Ref<engine::GameObject> caixa_;
    std::deque<const engine::Template*> fila_;
    void mostrarCaixa(const engine::Template& t);
};
