#include "bot/SaidaArenaRobo.h"
#include "bot/VistaTabuleiro.h"

namespace bot {

namespace {
// The boss chest's cell, when one still stands on the board.
std::optional<Celula> bauDoChefe(const VistaTabuleiro& vista) {
    for (const auto& p : vista.personagens())
        if (p.tipo == "BauBoss") return p.celula;
    return std::nullopt;
}
} // namespace

std::optional<std::vector<std::vector<Celula>>> SaidaArenaRobo::planejar(const VistaTabuleiro& vista, float segundos) {
    if (!vista.ehArena() || !vista.construido() || vista.porta() == kCelulaRetirada) return std::nullopt;
    if (!vista.mesmo(arena_)) {
        arena_ = vista.marca();
        viuBau_ = false;
        desdeOBau_ = 0;
    }
    const Celula porta = vista.porta();
    if (const auto bau = bauDoChefe(vista)) {
        viuBau_ = true;
        return std::vector<std::vector<Celula>>{{*bau}, {porta}};
    }
    std::vector<Celula> itens;
    for (const auto& item : vista.itens())
        if (item.existe && item.celula != kCelulaRetirada) itens.push_back(item.celula);
    if (viuBau_ && desdeOBau_ < kPagamentoBau) {
        desdeOBau_ += segundos;
        // Walk off towards the far corner from the door: standing still is not an
        // option, the hero walks on by himself, into the door beyond the chest.
        const int x = porta.x <= float(vista.largura() / 2) ? vista.largura() - 2 : 1;
        const int y = porta.y <= float(vista.altura() / 2) ? vista.altura() - 2 : 1;
        return std::vector<std::vector<Celula>>{itens, {Celula{float(x), float(y)}}};
    }
    return std::vector<std::vector<Celula>>{itens, {porta}};
}

} // namespace bot
