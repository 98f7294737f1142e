#include "monsters/Enemy.h"
#include "board/Labirinto.h"

void Enemy::atualizarInfo(Labirinto* controlador, int indice, std::shared_ptr<Grade> grade, bool comLoot) {
    model = engine::refOf(controlador);
    id = indice;
    labirinto = std::move(grade);
    loot = comLoot;
}

void Enemy::ativarChave() { temChave = true; }

void Enemy::perderVida(int, Celula, bool) {}
