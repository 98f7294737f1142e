#pragma once
#include "bot/VigiaProgresso.h"
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <vector>

namespace bot {

// What the autoplayer went through, stage by stage, for --bot-report: every start
// of a stage, every pass of its door (with the game seconds it took), every death,
// the coins it banked in a vault or lost by dying, and the longest stretch in which
// nothing moved the game on.
class RelatorioRobo {
public:
    struct PorEstagio {
        int tentativas = 0;
        int vitorias = 0;
        int mortes = 0;
        int moedasGuardadas = 0;
        int moedasPerdidas = 0;
        std::vector<double> segundosAteVencer;
    };

    void comecarPartida() { ++partidas_; }
    void comecarEstagio(int estagio);
    void vencerEstagio(int estagio, double segundos);
    // The boss of this stage number beaten; a boss beaten again counts once.
    void vencerChefe(int estagio) { chefes_.insert(estagio); }
    void morrer(int estagio, int moedasPerdidas);
    void guardarMoedas(int estagio, int moedas);
    void alcancar(int estagio);
    // The longest stretch of game time in which the game did not move on.
    void parar(const VigiaProgresso::Parada& p) {
        if (p.segundos >= maiorParada_.segundos) maiorParada_ = p;
    }

    const PorEstagio* estagio(int numero) const;
    int partidas() const { return partidas_; }
    int chefes() const { return int(chefes_.size()); }
    int estagioMaisLonge() const { return maisLonge_; }
    const VigiaProgresso::Parada& maiorParada() const { return maiorParada_; }

    // The middle value (the mean of the middle two for an even count); 0 for none.
    static double mediana(std::vector<double> valores);
    nlohmann::json json() const;

private:
    std::map<int, PorEstagio> estagios_;
    int partidas_ = 0;
    std::set<int> chefes_;
    int maisLonge_ = 0;
    VigiaProgresso::Parada maiorParada_;
};

} // namespace bot
