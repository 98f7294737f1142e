#pragma once
#include "stage/TiposMonstro.h"
#include <array>
#include <cstddef>

class Labirinto;
class GeradorLabirinto;

// The placements of a normal stage's build, in the build's order: the monsters of
// every kind of kTiposMonstro (and the keys they carry), the keys and coins on the
// floor, the chest and the vault. It works on its controller's board.
class ConstrutorEstagio {
public:
    explicit ConstrutorEstagio(Labirinto& lab) : lab_(lab) {}

    // The counts the generator read from the stage record.
    void lerDoGerador(const GeradorLabirinto& gerador);

    void adicionarMonstros();
    void adicionarItens();
    // The chest when the record asks for one, the vault when it does and the hero
    // came in with coins (nothing to bank otherwise).
    void adicionarBauECofre(bool heroiTemMoedas);
    void adicionarBau();
    void adicionarCofre();

private:
    bool temBau_ = false;
    bool temCofre_ = false;
    // Places every monster of one kind of the table.
    void adicionarTipo(size_t tipo);
    void adicionarGolems(size_t tipo);
    void distribuirChavesInimigos();

    Labirinto& lab_;
    // Monster counts of this stage, by row of kTiposMonstro.
    std::array<int, kNumTiposMonstro> quantidades{};
};
