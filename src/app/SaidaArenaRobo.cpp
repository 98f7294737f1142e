#include "app/SaidaArenaRobo.h"
#include "board/Labirinto.h"
#include "bosses/LabirintoBoss.h"
#include "engine/GameObject.h"
#include "monsters/Enemy.h"
#include "stage/Vagas.h"
#include <cstring>

namespace app {

namespace {
// The boss chest's cell, when one still stands on the board.
std::optional<Celula> bauDoChefe(const Labirinto& lab) {
    for (size_t i = kPrimeiroMonstro; i < lab.quadro().posicaoPersonagens().size() && i < lab.quadro().personagensLabirinto().size(); ++i) {
        const Celula c = lab.quadro().posicaoPersonagens()[i];
        const auto& ref = lab.quadro().personagensLabirinto()[i];
        if (!ref || c == kCelulaRetirada) continue;
        if (auto* e = ref->getComponent<Enemy>(); e && std::strcmp(e->tipo(), "BauBoss") == 0) return c;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::vector<std::vector<Celula>>> SaidaArenaRobo::planejar(const Labirinto& lab, float segundos) {
    const auto* arena = dynamic_cast<const LabirintoBoss*>(&lab);
    if (!arena || !arena->construido || arena->posicaoPorta == kCelulaRetirada) return std::nullopt;
    if (arena_.get() != arena) {
        arena_ = engine::refOf(arena);
        viuBau_ = false;
        desdeOBau_ = 0;
    }
    const Celula porta = arena->posicaoPorta;
    if (const auto bau = bauDoChefe(lab)) {
        viuBau_ = true;
        return std::vector<std::vector<Celula>>{{*bau}, {porta}};
    }
    std::vector<Celula> itens;
    for (size_t i = 0; i < lab.quadro().posicaoItens().size() && i < lab.quadro().itensLabirinto().size(); ++i)
        if (lab.quadro().itensLabirinto()[i] && lab.quadro().posicaoItens()[i] != kCelulaRetirada) itens.push_back(lab.quadro().posicaoItens()[i]);
    if (viuBau_ && desdeOBau_ < kPagamentoBau) {
        desdeOBau_ += segundos;
        // Walk off towards the far corner from the door: standing still is not an
        // option, the hero walks on by himself, into the door beyond the chest.
        const int x = porta.x <= float(arena->tamanhoX / 2) ? arena->tamanhoX - 2 : 1;
        const int y = porta.y <= float(arena->tamanhoY / 2) ? arena->tamanhoY - 2 : 1;
        return std::vector<std::vector<Celula>>{itens, {Celula{float(x), float(y)}}};
    }
    return std::vector<std::vector<Celula>>{itens, {porta}};
}

} // namespace app
