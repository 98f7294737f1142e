/*
 * Reads placement text into a list of cells and codes, then checks that list against an arena.
 * Reading deals only with the writing: braces, commas and digits. Whether a code exists, its cell
 * is floor and its order makes sense is left to validarPosicionamento, which walks the entries in
 * text order because some codes depend on those before them.
 */
#include "stage/TextoPosicionamento.h"
#include "engine/ContentError.h"
#include "stage/Grade.h"
#include <algorithm>

namespace {

// Enough for any cell of the largest grid; a longer number is a typing slip.
constexpr size_t kDigitosMaximos = 4;
// Characters allowed per cell of the grid: "{1023,1023,7}," is 14.
constexpr size_t kCaracteresPorCelula = 16;

std::string descrever(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    return "code " + std::to_string(u);
}

[[noreturn]] void falhar(const std::string& file, const std::string& what) {
    throw engine::ContentError(file, "placement text: " + what);
}

} // namespace

std::size_t maximoCaracteresGrupos(int largura, int altura) {
    // A 10 x 10 grid gets 16 * 100 + 64 = 1664; sides below 1 count as 1, so the limit is at least
    // 80.
    return kCaracteresPorCelula * size_t(std::max(largura, 1)) * size_t(std::max(altura, 1)) + 64;
}

std::vector<EntradaPosicionamento> lerTextoPosicionamento(std::string_view texto, const std::string& file,
                                                          const char* nome) {
    // Hides the file-level falhar inside this function, so that messages carry the caller's nome
    // instead of the fixed "placement text".
    auto falhar = [&](const std::string& what) { throw engine::ContentError(file, std::string(nome) + ": " + what); };
    auto onde = [](size_t p) { return " at position " + std::to_string(p); };
    std::vector<EntradaPosicionamento> entradas;
    size_t inicio = texto.find('{');
    while (inicio != std::string_view::npos) {
        const size_t fim = texto.find('{', inicio + 1);
        const bool ultimo = fim == std::string_view::npos;
        const size_t depois = ultimo ? texto.size() : fim; // one past the piece
        // The piece is "x,y,c}" and, before another group, "x,y,c},".
        const std::string grupo = "group" + onde(inicio);
        // corpoFim steps back over the separating comma and then over the brace. In
        // "{1,2,3},{4,5,6}" the first piece ends at 8, the comma is at 7 and the brace at 6, so
        // the numbers lie in positions 1 to 5.
        size_t corpoFim = depois;
        if (!ultimo) {
            if (corpoFim == inicio + 1 || texto[corpoFim - 1] != ',')
                falhar(grupo + " must be followed by one ',' before the next '{'" + onde(fim));
            --corpoFim;
        } else if (corpoFim > inicio + 1 && texto[corpoFim - 1] == ',') {
            falhar("a ',' after the last group" + onde(corpoFim - 1));
        }
        if (corpoFim == inicio + 1 || texto[corpoFim - 1] != '}') falhar(grupo + " is not closed by '}'");
        --corpoFim;
        // The numbers between "{" and "}", at least three.
        int v[3]{};
        size_t lidos = 0;
        size_t i = inicio + 1;
        for (;;) {
            const size_t n0 = i;
            while (i < corpoFim && texto[i] >= '0' && texto[i] <= '9') ++i;
            // Also catches "{1,2,3,}": the comma is consumed, i reaches corpoFim and no digit
            // follows.
            if (i == n0)
                falhar("expected a number" + onde(i) + ", found " +
                       (i < corpoFim ? descrever(texto[i]) : std::string("'}'")));
            // Must come before std::stoi, which would throw its own out_of_range on a very long
            // number; here the largest value is 9999.
            if (i - n0 > kDigitosMaximos)
                falhar("number" + onde(n0) + " has more than " + std::to_string(kDigitosMaximos) + " digits");
            if (lidos < 3) v[lidos] = std::stoi(std::string(texto.substr(n0, i - n0)));
            ++lidos;
            if (i == corpoFim) break;
            if (texto[i] != ',') falhar("expected ','" + onde(i) + ", found " + descrever(texto[i]));
            ++i;
        }
        if (lidos < 3)
            falhar("group" + onde(inicio) + " holds " + std::to_string(lidos) + " numbers, expected x, y and a code");
        entradas.push_back({v[0], v[1], v[2]});
        // After the last group fim is npos, which ends the loop.
        inicio = fim;
    }
    return entradas;
}

void validarPosicionamento(const std::vector<EntradaPosicionamento>& entradas, const Grade& arena,
                           const std::string& file) {
    int bossAtual = 0;       // the code of the latest main bomber, snake or squire
    int personagemAtual = 0; // the code of the latest board character, 7 counted as the squire's
    for (size_t k = 0; k < entradas.size(); ++k) {
        const EntradaPosicionamento& e = entradas[k];
        const std::string qual = "entry " + std::to_string(k + 1) + " {" + std::to_string(e.x) + "," +
                                 std::to_string(e.y) + "," + std::to_string(e.codigo) + "}: ";
        if (e.codigo < kBomberPrincipal || e.codigo > kPowerUpEscudeiro) falhar(file, qual + "code must be 1 to 7");
        // Skipped before the cell checks, so its x and y may be anything, and it leaves both
        // trackers alone: a 4 between the squire and its power-up cell breaks nothing.
        if (e.codigo == kNadaPosicionado) continue;
        // Only the upper bounds are tested: the reader takes digits without a sign, so its
        // coordinates cannot be negative. This must precede the arena lookup below.
        if (e.x >= arena.tamanhoX() || e.y >= arena.tamanhoY())
            falhar(file, qual + "cell outside the " + std::to_string(arena.tamanhoX()) + " x " +
                             std::to_string(arena.tamanhoY()) + " arena");
        if (arena(e.x, e.y) == PAREDE) falhar(file, qual + "cell is a wall");
        switch (e.codigo) {
        case kCloneBomber:
            if (bossAtual != kBomberPrincipal) falhar(file, qual + "a clone needs a main bomber before it");
            personagemAtual = e.codigo;
            break;
        case kRespawnCobra:
            if (bossAtual != kCabecaCobra) falhar(file, qual + "a respawn point needs a snake before it");
            break;
        case kPowerUpEscudeiro:
            // A 7 does not change personagemAtual, so 6, 7, 7 passes, while 6, 3, 7 fails because
            // the snake has replaced the squire.
            if (personagemAtual != kEscudeiro) falhar(file, qual + "a power-up cell needs the squire right before it");
            break;
        default:
            // Codes 1, 3 and 6 arrive here. Each replaces the boss before it, so 1, 3, 2 is
            // refused: the clone now follows a snake.
            bossAtual = e.codigo;
            personagemAtual = e.codigo;
            break;
        }
    }
}

bool posicionaBoss(const std::vector<EntradaPosicionamento>& entradas) {
    for (const auto& e : entradas)
        if (e.codigo == kBomberPrincipal || e.codigo == kCabecaCobra || e.codigo == kEscudeiro) return true;
    return false;
}
