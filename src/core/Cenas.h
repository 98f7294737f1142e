#pragma once

// Build numbers of the game's scenes. Screens that change scene name them here.
namespace cenas {

constexpr int kSplash = 0;
constexpr int kEstagio = 1;
constexpr int kGameOver = 2;
constexpr int kTutorial = 3;
constexpr int kLoading = 4; // reached by its path, never as a target
constexpr int kBoss = 5;
constexpr int kLoja = 6;
constexpr int kHistoria = 7; // the opening story
constexpr int kSelecaoFases = 8;
constexpr int kMenu = 10;
constexpr int kCreditosFinais = 11; // after the last boss
constexpr int kCreditos = 12;
constexpr int kRegistroMortes = 13; // the death log
constexpr int kVitrine = 90;        // the platform showcase, kept for checking the layer

inline constexpr const char* kCaminhoLoading = "Scenes/Loading";

} // namespace cenas
