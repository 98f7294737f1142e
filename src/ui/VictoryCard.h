#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include <cstdint>
#include <vector>

class ObjetoVictoryCard;
class VictoryCard;

// What opened a boss's victory card: told when the card's last phase is over.
class DonoVictoryCard {
public:
    virtual ~DonoVictoryCard() = default;
    virtual void fecharCartao(VictoryCard& card) = 0;
};

// A sequence of phases that shows and hides the card's pieces on a timer. In its
// opening mode (`cenaInicial`) it is the opening story and ends in the main menu; as
// a boss's card it saves the boss's fragment and vault level when it opens and hands
// itself back to its stage when it ends.
class VictoryCard : public engine::Behaviour {
public:
    bool cenaInicial = false;
    int32_t bossAtual = 0;
    int32_t faseAtual = -1;
    bool podeFechar = false;
    engine::Ref<DonoVictoryCard> model;
    // Entry k is how long the card waits after step k (entry 0 also before the first).
    std::vector<float> tempoPorFases;
    int32_t quantidadeFases = 0;
    std::vector<engine::Ref<ObjetoVictoryCard>> objetos;

    void start() override;
    void avancarFases();
    void liberarFechar() { podeFechar = true; }

    bool terminou() const { return faseAtual >= quantidadeFases; }
    // The wait after step k; a list too short for it gives its last entry.
    float espera(int32_t k) const;
};
