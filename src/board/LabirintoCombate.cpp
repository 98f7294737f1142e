// The referee's side of the board: blows, pickups, traps and loot.
#include "board/Labirinto.h"
#include "ui/Hud.h"

void Labirinto::atacarPersonagem(int, Celula, int) {}

void Labirinto::gerarMiss(Celula) {}

void Labirinto::receberMoedas(int quantidade) {
    moedas += quantidade;
    if (hud) hud->valorMoedas(moedas);
}

void Labirinto::curarPlayer() {}

void Labirinto::receberChave() {
    chavesColetadas += 1;
    if (hud) hud->coletarChave(float(chavesColetadas), float(quantidadeChave));
}

void Labirinto::powerUpPlayer() {}

void Labirinto::receberLoot(int, bool, bool) {}

void Labirinto::receberLootBoss(int, bool) {}

void Labirinto::ativarArmadilha(int, int) {}

void Labirinto::pararPlayer() {}
