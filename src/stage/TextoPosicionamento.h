#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Grade;

// One entry of a boss stage's placement text (or of the tutorial's item text): a
// cell and what goes on it.
struct EntradaPosicionamento {
    int x = 0;
    int y = 0;
    int codigo = 0;
    bool operator==(const EntradaPosicionamento&) const = default;
};

// Placement codes.
inline constexpr int kBomberPrincipal = 1;
inline constexpr int kCloneBomber = 2;
inline constexpr int kCabecaCobra = 3;
inline constexpr int kNadaPosicionado = 4;
inline constexpr int kRespawnCobra = 5;
inline constexpr int kEscudeiro = 6;
inline constexpr int kPowerUpEscudeiro = 7;

// The longest placement or item text a grid of this size is given: a generous
// group for every cell. Anything longer is not a stage but a runaway paste, and
// reading it would hold up the arena's build.
std::size_t maximoCaracteresGrupos(int largura, int altura);

// Reads "{x,y,code},{x,y,code},..." (empty: nothing placed) as the stage does:
// split at every "{", the piece before the first ignored; each group closed by
// "}" and followed by one "," unless it is the last; its first three numbers are
// x, y and the code (a further number is ignored). Throws ContentError naming
// `file`, `nome` ("placement text") and the character position of the fault.
std::vector<EntradaPosicionamento> lerTextoPosicionamento(std::string_view texto, const std::string& file,
                                                          const char* nome = "placement text");

// The rules the boss stage relies on: every cell on the arena's floor, codes 1 to
// 7, a clone after a main bomber, a respawn point after a snake, a power-up cell
// right after the squire or another of its power-up cells. Throws ContentError.
void validarPosicionamento(const std::vector<EntradaPosicionamento>& entradas, const Grade& arena,
                           const std::string& file);

// Whether the entries place a boss (a main bomber, a snake or the squire): an
// arena without one has no victory and so no way out.
bool posicionaBoss(const std::vector<EntradaPosicionamento>& entradas);
