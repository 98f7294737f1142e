#pragma once
#include "engine/Routine.h"
#include "stage/Celula.h"
#include <vector>

class Labirinto;
namespace engine {
struct Template;
}

// The stage's referee: blows, pickups, keys, traps and loot. The stage controller's
// operations of the same names (what characters and bosses call) hand their work here.
class ArbitroEstagio {
public:
    explicit ArbitroEstagio(Labirinto& lab) : lab_(lab) {}

    // A blow on a cell: the lowest registry entry there takes it.
    void atacarPersonagem(int idAtacante, Celula posicao, int dano);
    void gerarMiss(Celula posicao);

    void receberMoedas(int quantidade);
    void curarPlayer();
    void receberChave();
    void powerUpPlayer();
    void pararPlayer();
    void ativarArmadilha(int x, int y);

    // Loot, paid over a few tenths of a second.
    void receberLoot(int quantidadeMoedas, bool cura, bool comChave);
    void receberLootBoss(int quantidadeMoedas, bool cura);
    // Pays up to `quantidade` of the coins a chest still owes.
    void pagarPendentes(int quantidade);
    // Coins of broken chests not paid yet: leaving the stage pays them at once, so a
    // quick step through the door loses none.
    int moedasPendentes() const { return moedasPendentes_; }

    // Shows an effect template at a cell's centre (nothing when the slot is empty).
    void mostrarEfeito(const engine::Template* efeito, Celula celula);

private:
    engine::Routine pagarLoot(int quantidadeMoedas, bool cura, bool comChave);
    engine::Routine pagarLootBoss(int quantidadeMoedas, bool cura);

    Labirinto& lab_;
    int moedasPendentes_ = 0;
    // Tutorial floor cells whose lesson has already opened.
    std::vector<Celula> pisosTutorialAtivados_;
};
