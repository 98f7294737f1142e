#pragma once
#include <string>

namespace engine {
class Scene;
}

// Which track each part of the game plays, and the keepers that carry it.
namespace trilhas {

inline constexpr const char* kAbertura = "abertura"; // the opening fanfare, once
inline constexpr const char* kHistoria = "story";
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kCreditos = "credits";
inline constexpr const char* kArena = "arena";
inline constexpr const char* kArenaEscudeiro = "arena_squire"; // the last arena's own march
inline constexpr const char* kArenaCobra = "arena_cobra";      // the snake's nest

// By the boss stages the records place (stage/OrdemBosses.h): before the first boss
// the dungeon, before the second the ruins, then the cavern; the first boss stage
// and any after the third the arena, the second the snake's nest, the third the
// squire's march.
std::string doEstagio(int estagio);

// A keeper object (tagged "Music") with one looping track.
void colocarMusica(engine::Scene& cena, const std::string& trilha);
// A keeper with an opening track played once and a track that loops after it.
void colocarMusicaDupla(engine::Scene& cena, const std::string& abertura, const std::string& repeticao);
// The track of the current stage of the run.
void colocarMusicaDoEstagio(engine::Scene& cena);

} // namespace trilhas
