#pragma once
#include "bot/RoboExploracao.h"

namespace bot {

class Plano;
struct Leitura;

// What the bot fetches on a stage: herbs when weak, keys (on the floor, in chests,
// on carriers it can beat), what lies close by on the way, the floor not walked yet
// when keys are missing and none is in sight, and at last anything left.
class DecisaoBusca {
public:
    // A new stage, and each cell the hero stands on.
    void comecar(const Grade& grade) { exploracao_.comecar(grade); }
    void pisar(const Grade& grade, Celula c) { exploracao_.pisar(grade, c); }

    // Weak: herbs before anything else.
    static void curar(const Leitura& l, Plano& plano);
    // Keys, fights worth taking, coins, herbs and chests a few steps off the way.
    static void perto(const Leitura& l, Plano& plano);
    // Keys and the carriers worth fighting now: by a quiet way, then by any.
    static void chaves(const Leitura& l, Plano& plano);
    // Keys are missing and none is in sight (a dormant golem carries one under the
    // floor): the floor not walked yet.
    void explorar(const Leitura& l, Plano& plano) const;
    // Coins, chests and the vault anywhere; then any monster at all.
    static void sobras(const Leitura& l, Plano& plano);

private:
    RoboExploracao exploracao_; // the floor walked this stage
};

} // namespace bot
