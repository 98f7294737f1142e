#pragma once
#include <array>
#include <memory>

#include "stage/Celula.h"
#include "stage/Estagio.h"
#include "stage/Grade.h"
#include "stage/TiposMonstro.h"

// Turns a normal stage definition into a grid: corridors on the odd columns, gapped
// wall columns on the even ones, local repair passes, one door cut into a wall and
// the spike and web traps. Every draw comes from engine::Random::shared().
class GeradorLabirinto {
public:
    // Smallest and largest generated side. Below 7 the door has nowhere to go. The
    // largest is set by cost (bench/stage_bench.cpp): at 201 x 201 the build takes
    // about 15 ms, one frame behind the title card, and a frame of the built stage
    // about 6 ms; at 301 x 301 a frame alone outlasts the 1/60 s step.
    static constexpr int kLadoMinimo = 7;
    static constexpr int kLadoMaximo = 201;

    // Widens an even side by one, as the generator does.
    static constexpr int ladoGerado(int lado) { return lado % 2 == 0 ? lado + 1 : lado; }

    // Throws ContentError when a widened side lies outside kLadoMinimo .. kLadoMaximo.
    explicit GeradorLabirinto(const Estagio& estagio);

    // Runs every step and returns the grid; afterwards the counts, temBau, temCofre
    // and posicaoPorta are filled. A maze with no wall cell fit for the door, or with
    // too few floor cells for its traps, is generated again from the first step.
    std::shared_ptr<Grade> gerarLabirinto();

    // Cuts the door. Returns false, leaving the grid as it is, when no wall cell
    // qualifies (the draw would never end).
    bool gerarPorta();
    // Places spikes, then webs. Returns false when a kind cannot get all its traps
    // on this grid; the grid may then hold some of them.
    bool gerarArmadilhas();
    void gerarInimigos();
    void gerarChaves();

    // Wall cells the door draw can pick: x in 3 .. W-3, y in 3 .. H-3, code 1, and at
    // least two wall neighbours.
    int contarCandidatosPorta() const;

    const Estagio& estagioAtual;
    std::shared_ptr<Grade> labirinto;
    int tamanhoX = 0;
    int tamanhoY = 0;
    // Monster counts by row of kTiposMonstro.
    std::array<int, kNumTiposMonstro> quantidades{};
    int qntdChaveNoChao = 0;
    int qntdChaveNoInimigo = 0;
    bool temBau = false;
    bool temCofre = false;
    Celula posicaoPorta{};

    // The first six steps, exposed so tests can check each rule on a real grid.
    void gerarColunas();
    void removerBecosEPilares();
    void abrirCantoInferiorDireito();
    void abrirCantoSuperiorDireito();
    void repararLinhasDasBordas();
    void removerUltimosBecos();

private:
    bool colocarArmadilhas(int codigo, int quantidade);
    bool blocoTemChao(int a, int b) const;
};
