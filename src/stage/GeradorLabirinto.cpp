/*
 * Generates a random maze for a normal stage. Each try rebuilds the whole grid: wall columns with
 * gaps, then repairs to dead ends, lone pillars and corners, then a door and the traps. The order
 * matters, because the repairs recognise only plain wall and floor and may overwrite cells, so
 * door and traps come after them. A try that cannot place its door or traps is thrown away and the
 * next begins afresh. Monster and key counts are merely copied from the stage at the end; nothing
 * is placed in the grid for them.
 */
#include "stage/GeradorLabirinto.h"

#include <string>
#include <vector>

#include "engine/ContentError.h"
#include "engine/Random.h"

namespace {

// Callers rely on b being excluded: sortear(0, bx) is used directly as a block index.
int sortear(int a, int b) { return engine::Random::shared().range(a, b); }

// A grid that keeps failing is beyond bad luck; refuse it rather than hang.
constexpr int kTentativasMaximas = 1000;

} // namespace

// The stage is held by reference, so it must outlive the generator. Sides are judged after
// widening: 6 becomes 7 and is accepted, 202 becomes 203 and is refused.
GeradorLabirinto::GeradorLabirinto(const Estagio& estagio)
    : estagioAtual(estagio), tamanhoX(ladoGerado(estagio.largura)), tamanhoY(ladoGerado(estagio.altura)) {
    if (tamanhoX < kLadoMinimo || tamanhoY < kLadoMinimo || tamanhoX > kLadoMaximo || tamanhoY > kLadoMaximo)
        throw engine::ContentError("stage '" + estagio.nivel + "'", "maze size " + std::to_string(estagio.largura) +
                                                                        " x " + std::to_string(estagio.altura) +
                                                                        " is outside " + std::to_string(kLadoMinimo) +
                                                                        " .. " + std::to_string(kLadoMaximo));
    labirinto = std::make_shared<Grade>(tamanhoX, tamanhoY);
}

// The returned pointer shares the generator's own grid, so a second call rewrites the maze handed
// out by the first.
std::shared_ptr<Grade> GeradorLabirinto::gerarLabirinto() {
    for (int tentativa = 0;; ++tentativa) {
        if (tentativa == kTentativasMaximas)
            throw engine::ContentError("stage '" + estagioAtual.nivel + "'",
                                       "no maze with a door and all its traps after " +
                                           std::to_string(kTentativasMaximas) + " tries");
        // A failed try may leave a door and some traps behind, so nothing of it is carried into
        // the next.
        labirinto->preencher(CHAO);
        gerarColunas();
        removerBecosEPilares();
        abrirCantoInferiorDireito();
        abrirCantoSuperiorDireito();
        repararLinhasDasBordas();
        removerUltimosBecos();
        // The door takes a wall cell and the traps take floor, so the door does not use up a
        // trap's place.
        if (!gerarPorta()) continue;
        if (!gerarArmadilhas()) continue;
        break;
    }
    gerarInimigos();
    gerarChaves();
    return labirinto;
}

// Odd columns become corridors. An interior even column is wall, where a cell opens on a draw of 0
// to 29 out of 100, and the cell after a gap is walled, so two gaps never touch within a column.
void GeradorLabirinto::gerarColunas() {
    Grade& g = *labirinto;
    const int W = tamanhoX, H = tamanhoY;
    // The gap flag carries over borders, odd columns and retries on purpose: the first
    // interior cell of an even column is walled when the previous one ended on a gap.
    bool abertura = false;
    for (int x = 0; x < W; ++x) {
        for (;;) {
            int abertas = 0;
            for (int y = 0; y < H; ++y) {
                if (x == 0 || x == W - 1 || y == 0 || y == H - 1) {
                    g(x, y) = PAREDE;
                } else if (x % 2 == 1) {
                    g(x, y) = CHAO;
                } else if (abertura) {
                    g(x, y) = PAREDE;
                    abertura = false;
                } else if (sortear(0, 100) < 30) {
                    g(x, y) = CHAO;
                    abertura = true;
                    ++abertas;
                } else {
                    g(x, y) = PAREDE;
                    abertura = false;
                }
            }
            // A wall column is drawn again until its gaps number H / 4 to H / 2, which is 5 to 10
            // for H = 21. Since H is at least 7, at least one gap is required; a column with none
            // would cut left from right.
            const bool colunaDeParede = x % 2 == 0 && x != 0 && x != W - 1;
            if (!colunaDeParede || (H / 4 <= abertas && abertas <= H / 2)) break;
        }
    }
}

// Works in place, column by column, so later cells see earlier repairs. Stopping at W - 3 keeps
// the look two cells to the right inside the grid.
void GeradorLabirinto::removerBecosEPilares() {
    Grade& g = *labirinto;
    const int W = tamanhoX, H = tamanhoY;
    for (int x = 1; x <= W - 3; ++x) {
        for (int y = 1; y <= H - 2; ++y) {
            const int n = g.paredesAoRedor(x, y);
            if (n >= 3 && g(x, y) == CHAO && g(x + 2, y) == CHAO) {
                // A dead end with floor two cells to its right is filled in when the cell
                // diagonally below right is floor; when that one is wall, the cell between them is
                // opened instead.
                if (g(x + 1, y - 1) == CHAO) g(x, y) = PAREDE;
                else if (g(x + 1, y - 1) == PAREDE) g(x + 1, y) = CHAO;
            } else if (n == 0 && g(x, y) == PAREDE && g(x + 2, y) == PAREDE) {
                // A pillar with no wall beside it is joined to the wall two cells to its right. In
                // column W - 3 that wall is the outer border.
                g(x + 1, y) = PAREDE;
            }
        }
    }
}

void GeradorLabirinto::abrirCantoInferiorDireito() {
    Grade& g = *labirinto;
    const int W = tamanhoX;
    // Acts when the corner is floor but walled off on its left: the wall moves up one cell and the
    // corner opens left and upwards. With W = 7, (4, 1) opens, (4, 2) is walled, and (5, 2) and
    // (5, 3) open.
    if (g(W - 2, 1) == CHAO && g(W - 3, 1) == PAREDE) {
        g(W - 3, 1) = CHAO;
        g(W - 3, 2) = PAREDE;
        g(W - 2, 2) = CHAO;
        g(W - 2, 3) = CHAO;
    }
}

void GeradorLabirinto::abrirCantoSuperiorDireito() {
    Grade& g = *labirinto;
    const int W = tamanhoX, H = tamanhoY;
    if (g(W - 2, H - 2) == CHAO) {
        // Needs only a floor corner. At 7 x 7, (4, 4) is walled while (3, 5), (4, 5), (5, 5) and
        // (5, 4) become floor, bending a passage round the corner.
        g(W - 3, H - 3) = PAREDE;
        g(W - 3, H - 2) = CHAO;
        g(W - 2, H - 2) = CHAO;
        g(W - 2, H - 3) = CHAO;
        g(W - 4, H - 2) = CHAO;
    }
}

void GeradorLabirinto::repararLinhasDasBordas() {
    Grade& g = *labirinto;
    const int W = tamanhoX, T = tamanhoY - 2;
    auto parede = [&](int x, int y) { return int(g(x, y) == PAREDE); };
    for (int x = 1; x <= W - 3; ++x) {
        // Each restart follows a write that a second pass cannot repeat, so this ends.
        for (;;) {
            // The border below is not counted, so 2 here means three walls in all: a dead end,
            // which is opened to the right.
            const int baixo = parede(x - 1, 1) + parede(x + 1, 1) + parede(x, 2);
            if (baixo >= 2 && g(x, 1) == CHAO) {
                g(x + 1, 1) = CHAO;
            } else if (baixo == 0 && g(x, 1) == CHAO && g(x - 1, 2) == CHAO && g(x + 1, 2) == CHAO) {
                // A floor cell whose five interior neighbours are all floor gets a wall above it.
                // baixo is then at least 1, so the restarted pass cannot take this branch again.
                g(x, 2) = PAREDE;
                continue;
            }
            const int topo = parede(x - 1, T) + parede(x + 1, T) + parede(x, T - 1);
            if (topo >= 2 && g(x, T) == CHAO) {
                g(x + 1, T) = CHAO;
            } else if (topo == 0 && g(x, T) == CHAO && g(x - 1, T - 1) == CHAO && g(x + 1, T - 1) == CHAO) {
                // Along the top the row cell itself is walled, not the one next to it inside; it
                // is no longer floor, so neither top branch matches on the restart.
                g(x, T) = PAREDE;
                continue;
            }
            break;
        }
    }
}

void GeradorLabirinto::removerUltimosBecos() {
    Grade& g = *labirinto;
    const int W = tamanhoX, H = tamanhoY;
    for (int x = 2; x <= W - 2; ++x) {
        for (int y = 1; y <= H - 2; ++y) {
            if (g.paredesAoRedor(x, y) >= 3 && g(x, y) == CHAO) {
                // Opens upwards, except in the top row, where the cell above is border and the
                // left one is opened instead. Starting at x = 2 keeps that left cell off the
                // border.
                if (y < H - 2) g(x, y + 1) = CHAO;
                else g(x - 1, y) = CHAO;
            }
        }
    }
}

// These bounds and this test must match the draw in gerarPorta, which loops until it hits such a
// cell. At 7 x 7 only x and y of 3 and 4 are considered, so four cells.
int GeradorLabirinto::contarCandidatosPorta() const {
    const Grade& g = *labirinto;
    int n = 0;
    for (int x = 3; x <= tamanhoX - 3; ++x)
        for (int y = 3; y <= tamanhoY - 3; ++y)
            if (g(x, y) == PAREDE && g.paredesAoRedor(x, y) >= 2) ++n;
    return n;
}

bool GeradorLabirinto::gerarPorta() {
    if (contarCandidatosPorta() == 0) return false;
    Grade& g = *labirinto;
    int x, y;
    do {
        // The upper bound is excluded, so x runs from 3 to W - 3, the same range as the count.
        x = sortear(3, tamanhoX - 2);
        y = sortear(3, tamanhoY - 2);
    } while (!(g(x, y) == PAREDE && g.paredesAoRedor(x, y) >= 2));
    g(x, y) = PORTA;
    posicaoPorta = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

bool GeradorLabirinto::blocoTemChao(int a, int b) const {
    const Grade& g = *labirinto;
    // Block (0, 0) is searched only from (2, 2) to (4, 4), which keeps traps away from the
    // bottom-left corner. The draws in colocarArmadilhas use the same offset and must stay in
    // step.
    const int o = (a == 0 && b == 0) ? 2 : 0;
    for (int x = 5 * a + o; x < 5 * a + 5; ++x)
        for (int y = 5 * b + o; y < 5 * b + 5; ++y)
            if (g(x, y) == CHAO) return true;
    return false;
}

bool GeradorLabirinto::colocarArmadilhas(int codigo, int quantidade) {
    Grade& g = *labirinto;
    // Blocks are 5 x 5 and only whole ones count: 21 x 21 gives 4 x 4 = 16, and cells beyond the
    // last whole block get no trap.
    const int bx = tamanhoX / 5, by = tamanhoY / 5, blocos = bx * by;
    if (quantidade <= 0) return true;

    // A trap only ever goes on floor and each block takes one of a kind, so the blocks
    // that have floor now are exactly the ones that can still take one: count them
    // first instead of drawing for ever.
    int blocosComChao = 0;
    for (int a = 0; a < bx; ++a)
        for (int b = 0; b < by; ++b) blocosComChao += blocoTemChao(a, b) ? 1 : 0;

    // With fewer traps than blocks, random blocks are drawn. The loop ends because enough blocks
    // with floor were counted and each is used once.
    if (quantidade < blocos) {
        if (blocosComChao < quantidade) return false;
        std::vector<bool> usado(static_cast<std::size_t>(blocos), false);
        for (int colocadas = 0; colocadas < quantidade;) {
            const int a = sortear(0, bx);
            const int b = sortear(0, by);
            const auto i = static_cast<std::size_t>(a * by + b);
            if (usado[i]) continue;
            const int o = (a == 0 && b == 0) ? 2 : 0;
            const int x = 5 * a + sortear(o, 5);
            const int y = 5 * b + sortear(o, 5);
            // A miss draws a new block as well as a new cell, so a block without floor cannot hold
            // up the loop.
            if (g(x, y) != CHAO) continue;
            g(x, y) = codigo;
            usado[i] = true;
            ++colocadas;
        }
        return true;
    }

    // From here every block gets exactly one trap, so a larger request is capped: 50 spikes on 16
    // blocks places 16.
    if (tamanhoX >= 5) {
        // A single block without floor would keep the inner draw running for ever, so the grid is
        // given up first.
        if (blocosComChao < blocos) return false;
        for (int a = 0; a < bx; ++a) {
            if (tamanhoY < 5) continue;
            for (int b = 0; b < by; ++b) {
                const int o = (a == 0 && b == 0) ? 2 : 0;
                for (;;) {
                    const int x = 5 * a + sortear(o, 5);
                    const int y = 5 * b + sortear(o, 5);
                    if (g(x, y) != CHAO) continue;
                    g(x, y) = codigo;
                    break;
                }
            }
        }
    }
    return true;
}

// Webs go second and count the floor that spikes have left. A block may hold one of each kind, but
// never on the same cell.
bool GeradorLabirinto::gerarArmadilhas() {
    if (!colocarArmadilhas(ESPINHO, estagioAtual.quantidadeEspinho)) return false;
    return colocarArmadilhas(TEIA, estagioAtual.quantidadeTeia);
}

// Copies the stage's counts and flags unchanged; it runs only once a maze has been accepted.
void GeradorLabirinto::gerarInimigos() {
    quantidades = estagioAtual.quantidades;
    temBau = estagioAtual.temBau;
    temCofre = estagioAtual.temCofre;
}

void GeradorLabirinto::gerarChaves() {
    qntdChaveNoChao = estagioAtual.qntdChavesChao;
    qntdChaveNoInimigo = estagioAtual.qntdChavesInimigos;
}
