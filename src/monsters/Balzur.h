#pragma once
#include "monsters/Enemy.h"

// Follows scalies: while wandering it looks sideways for one and turns towards
// it. While it hunts it is invisible unless the hero is right next to it.
class Balzur : public Enemy {
public:
    // Scalies nearer than this, sideways, go unnoticed.
    static constexpr int kDistanciaMinimaScaly = 3;

    void cacar() override;
    void movimentar() override;

    // Hides or shows the balzur and its key crystal, with a puff of smoke
    // whenever that changes what the player sees.
    void sumir(bool invisivel);
    // The sideways look for a scaly; true when it has turned towards one.
    bool procurarScalies();
    bool invisivel() const;

    const char* tipo() const override { return "Balzur"; }
};
