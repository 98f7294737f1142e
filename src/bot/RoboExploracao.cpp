/*
 * Keeps one flag per grid cell, set as the hero steps on it, and lists the plain floor cells still
 * unflagged.
 */
#include "bot/RoboExploracao.h"

namespace bot {

void RoboExploracao::comecar(const Grade& grade) {
    w_ = grade.tamanhoX();
    h_ = grade.tamanhoY();
    pisada_.assign(size_t(w_) * size_t(h_), 0);
}

void RoboExploracao::pisar(const Grade& grade, Celula c) {
    if (grade.tamanhoX() != w_ || grade.tamanhoY() != h_) comecar(grade);
    const int x = int(c.x), y = int(c.y);
    // Cells lie column by column: on a grid 10 high, cell (2, 3) is index 23.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) pisada_[size_t(x * h_ + y)] = 1;
}

std::vector<Celula> RoboExploracao::porVisitar(const Grade& grade) const {
    std::vector<Celula> v;
    if (grade.tamanhoX() != w_ || grade.tamanhoY() != h_) return v;
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y)
            if (!pisada_[size_t(x * h_ + y)] && grade(x, y) == CHAO) v.push_back(Celula{float(x), float(y)});
    return v;
}

} // namespace bot
