#pragma once
#include "monsters/Bau.h"

// The chest a beaten boss leaves: coins paid in instalments and always a herb.
class BauBoss : public Bau {
public:
    void gerarLootBau() override;
    const char* tipo() const override { return "BauBoss"; }
};
