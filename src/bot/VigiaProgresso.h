#pragma once
#include "bot/VistaTabuleiro.h"
#include <utility>
#include <vector>

namespace bot {

// The autoplayer's watch on whether the game moves on. Looked at every step, it
// measures the stretches of game time in which nothing that leads to an end happens,
// so that a fight or a search that goes round in circles shows up as what it is.
//
// Moving on is: another scene or another board (a stage begun, left, lost or
// replayed); on a normal stage a cell the hero stands on for the first time this
// attempt, a key collected, coins picked up or banked, a blow that costs a key
// carrier, a chest or the vault health; in a boss arena a blow that costs the boss
// side health (the boss, its clones, the snake's body), and once the boss is beaten
// anything a normal stage counts. Walking cells already walked, hits taken, eggs and
// other monsters struck, adrenaline charged are not: each can go on for ever.
class VigiaProgresso {
public:
    struct Parada {
        double segundos = 0; // how long nothing moved on
        int estagio = 0;     // the stage it happened on, 0 off a stage
        double desde = 0;    // game seconds since the watch began, at its start
    };

    // One step of `segundos` in scene `cena`, on the board `vista` shows (none off a
    // stage) at stage `estagio`.
    void quadro(int cena, const VistaTabuleiro& vista, int estagio, double segundos);

    const Parada& atual() const { return atual_; }
    // The longest stretch so far, the one still open included.
    const Parada& maior() const { return maior_; }

private:
    // Compares the board with the last look and keeps this one.
    bool tabuleiroAndou(const VistaTabuleiro& lab);
    void esquecer();

    double agora_ = 0;
    Parada atual_, maior_;
    int cena_ = -1;
    VistaTabuleiro::Marca lab_;
    // The last look at the board.
    int chaves_ = 0, moedas_ = 0, banco_ = 0;
    bool vencido_ = false;
    // By registry index, ascending: whoever a blow on counts. Two lists swapped each
    // frame, so reading the board allocates nothing once they have grown.
    std::vector<std::pair<size_t, int>> vidas_, vidasNovas_;
    int w_ = 0, h_ = 0;
    std::vector<char> pisadas_;
};

} // namespace bot
