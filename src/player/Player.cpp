#include "player/Player.h"

void Player::awake() {
    auto p = transform().position();
    posicaoAtual = celulaDoMundo(p.x, p.y);
}
