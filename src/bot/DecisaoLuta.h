#pragma once
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <optional>

namespace bot {

class MapaPerigo;
class Plano;
class VistaTabuleiro;
struct Leitura;

// The bot's fights on a stage: which blows are worth taking, when to stand and let
// a hunter walk into one, and the laps that charge the blow while the only keys
// left are carried by monsters it cannot fell yet.
class DecisaoLuta {
public:
    // A new stage: the laps start afresh.
    void comecar() { patrulha_ = kNenhuma; }

    // A blow on what stands beside the hero when it fells, is charged enough to open a
    // fight, or breaks a chest or the vault worth breaking; with no way to any goal
    // last frame (`semCaminho`) anything beside him is struck.
    static std::optional<Direcoes> golpe(const Leitura& l, const VistaTabuleiro& vista, bool semCaminho);
    // Standing still facing a wall, out of the fire: a hunter it can fell in one blow
    // is waited for where the hero stands.
    static std::optional<Direcoes> espera(const Leitura& l, const MapaPerigo& mapa);
    // Laps to the farthest quiet cell while carriers stand unbeaten, then the carriers
    // at any price.
    void carregar(const Leitura& l, const MapaPerigo& mapa, Plano& plano);

private:
    static constexpr Celula kNenhuma{-9, -9};
    Celula patrulha_ = kNenhuma; // where it runs laps to build adrenaline
};

} // namespace bot
