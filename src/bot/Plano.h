#pragma once
#include "bot/MapaPerigo.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <initializer_list>
#include <optional>
#include <vector>

namespace bot {

// The goals of one frame in the order they are wanted, each with the most danger per
// cell worth walking through for it and the dearest way worth taking. The decisions
// lay their goals in; the first goal with a way to it gives the step.
class Plano {
public:
    struct Camada {
        std::vector<Celula> alvos;
        int limite;
        int teto = MapaPerigo::kSemLimite;
    };

    void depois(std::vector<Celula> alvos, int limite, int teto = MapaPerigo::kSemLimite) {
        camadas_.push_back({std::move(alvos), limite, teto});
    }
    // Before everything laid in so far.
    void antes(std::vector<Celula> alvos, int limite) { camadas_.insert(camadas_.begin(), {std::move(alvos), limite}); }
    void esquecer() { camadas_.clear(); }

    // The first step towards the first goal that has a way to it.
    std::optional<Direcoes> primeiroPasso(const MapaPerigo& mapa, Celula de,
                                          const std::vector<Celula>& bloqueadas) const {
        for (const auto& c : camadas_)
            if (auto passo = mapa.primeiroPasso(de, c.alvos, bloqueadas, c.limite, c.teto)) return passo;
        return std::nullopt;
    }

    static std::vector<Celula> juntar(std::initializer_list<const std::vector<Celula>*> partes) {
        std::vector<Celula> v;
        for (auto* p : partes) v.insert(v.end(), p->begin(), p->end());
        return v;
    }

private:
    std::vector<Camada> camadas_;
};

} // namespace bot
