#pragma once
#include "engine/Scene.h"
#include <array>
#include <cstdint>

class Loja;

namespace bot {

// The bot between runs: spends banked coins in the shop as a thrifty player, one
// tap at a time through the shop's own buttons (the introduction's boxes, an
// entry's pop-up, its buy button). It buys the entry that gives the most for its
// price among those the vault could ever pay for, and when that one is not yet
// affordable it saves up rather than spend on lesser ones. One revive in hand is
// enough.
class RoboLoja {
public:
    struct Oferta {
        int32_t nivel = 0;       // for the revive: revives owned
        int32_t nivelMaximo = 0; // for the revive: most revives held
        int32_t preco = 0;       // of the next level
    };
    using Ofertas = std::array<Oferta, 5>; // shop order: Fortitude, Potência, Celeridade, Fortuna, anima

    // The entry to buy now, or -1: nothing left worth having, or saving up for it.
    static int escolher(const Ofertas& ofertas, int32_t banco, int32_t teto);
    // What the shop would offer for the save on disk (read through the run data).
    static Ofertas ofertasDoSave();
    static Ofertas ofertasDa(const Loja& loja);

    // Off a stage, each frame once the bot has looked at the screen: from the game
    // over it heads for the shop when the introduction invites it or a purchase is
    // due, then shops there. True while it is busy; false when the next run may start.
    bool conduzir(engine::Scene& cena, float dt);

private:
    bool passoNaLoja(engine::Scene& cena, Loja& loja);
    bool aCaminho_ = false; // the shop was asked for; the loading screen is showing
    bool naLoja_ = false;
    float espera_ = 0;
    int toques_ = 0; // this visit's; a refusal the rules did not foresee cannot keep it there
};

} // namespace bot
