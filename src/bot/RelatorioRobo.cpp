/*
 * Tallies what the bot goes through per stage and turns it into JSON. The event methods add to a
 * map entry that is created zeroed on first use, so events may arrive in any order. Clear times
 * are kept one by one, because the median is worked out only when the report is written.
 */
#include "bot/RelatorioRobo.h"
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace bot {

void RelatorioRobo::comecarEstagio(int estagio) {
    ++estagios_[estagio].tentativas;
    alcancar(estagio);
}

void RelatorioRobo::vencerEstagio(int estagio, double segundos) {
    auto& e = estagios_[estagio];
    ++e.vitorias;
    e.segundosAteVencer.push_back(segundos);
}

void RelatorioRobo::morrer(int estagio, int moedasPerdidas) {
    auto& e = estagios_[estagio];
    ++e.mortes;
    // A negative amount counts as zero, so the total never falls.
    e.moedasPerdidas += std::max(0, moedasPerdidas);
}

void RelatorioRobo::guardarMoedas(int estagio, int moedas) {
    estagios_[estagio].moedasGuardadas += std::max(0, moedas);
}

void RelatorioRobo::alcancar(int estagio) { maisLonge_ = std::max(maisLonge_, estagio); }

// Null for a stage with no entry; looking one up adds none to the report.
const RelatorioRobo::PorEstagio* RelatorioRobo::estagio(int numero) const {
    auto it = estagios_.find(numero);
    return it == estagios_.end() ? nullptr : &it->second;
}

double RelatorioRobo::mediana(std::vector<double> valores) {
    if (valores.empty()) return 0;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    // Sorted 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5; sorted 1, 2, 9 gives 2.
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

nlohmann::json RelatorioRobo::json() const {
    nlohmann::json estagios = nlohmann::json::object();
    for (const auto& [numero, e] : estagios_) {
        // Stays null for a stage never cleared, where the median's 0 would read as an instant
        // clear.
        nlohmann::json mediana = nullptr;
        // Hundredths are plenty for a time counted in 1/60 s steps.
        if (!e.segundosAteVencer.empty()) mediana = std::round(RelatorioRobo::mediana(e.segundosAteVencer) * 100) / 100;
        // Keys are strings, so "10" sorts before "2".
        estagios[std::to_string(numero)] = {{"attempts", e.tentativas},
                                            {"clears", e.vitorias},
                                            {"deaths", e.mortes},
                                            {"medianSecondsToClear", mediana},
                                            {"coinsBanked", e.moedasGuardadas},
                                            {"coinsLost", e.moedasPerdidas}};
    }
    const auto segundos = [](double s) { return std::round(s * 100) / 100; };
    const nlohmann::json parada = {{"seconds", segundos(maiorParada_.segundos)},
                                   {"stage", maiorParada_.estagio},
                                   {"since", segundos(maiorParada_.desde)}};
    return {{"stages", estagios},
            {"runs", partidas_},
            {"bosses", chefes()},
            {"furthestStage", maisLonge_},
            {"longestStandstill", parada}};
}

} // namespace bot
