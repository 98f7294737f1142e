#pragma once
#include <string>
#include <string_view>
#include <vector>

class Grade;

// One entry of a boss stage's placement text: a cell and what goes on it.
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

// Reads "{x,y,code},{x,y,code},..." (empty: nothing placed): groups of three
// decimal numbers in braces, one comma between groups and none after the last.
// Throws ContentError naming `file` and the character position of the fault.
std::vector<EntradaPosicionamento> lerTextoPosicionamento(std::string_view texto, const std::string& file);

// The rules the boss stage relies on: every cell on the arena's floor, codes 1 to
// 7, a clone after a main bomber, a respawn point after a snake, a power-up cell
// right after the squire or another of its power-up cells. Throws ContentError.
void validarPosicionamento(const std::vector<EntradaPosicionamento>& entradas, const Grade& arena,
                           const std::string& file);
