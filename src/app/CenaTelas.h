#pragma once

namespace engine {
class Scene;
}

// The builders of the screens around the stages, one per scene number.
namespace app {

void construirCenaSplash(engine::Scene& cena);         // 0
void construirCenaGameOver(engine::Scene& cena);       // 2
void construirCenaLoading(engine::Scene& cena);        // "Scenes/Loading"
void construirCenaHistoria(engine::Scene& cena);       // 7, the opening story
void construirCenaLoja(engine::Scene& cena);           // 6, the attribute shop
void construirCenaSelecaoFases(engine::Scene& cena);   // 8
void construirCenaMenu(engine::Scene& cena);           // 10
void construirCenaCreditosFinais(engine::Scene& cena); // 11, after the last boss
void construirCenaCreditos(engine::Scene& cena);       // 12
void construirCenaRegistroMortes(engine::Scene& cena); // 13, the death log

} // namespace app
