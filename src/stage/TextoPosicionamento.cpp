/*
 * Parses the placement text of a boss stage into entries, and checks such entries against the
 * arena. The parser knows only the shape, braces and numbers, and moves one shared index through
 * the text. The validator knows the rules of the codes and needs the entries in text order,
 * because some codes depend on what came before. Both stop at the first fault with a ContentError.
 */
#include "stage/TextoPosicionamento.h"
#include "engine/ContentError.h"
#include "stage/Grade.h"

namespace {

// Enough for any cell of the largest grid; a longer number is a typing slip.
constexpr size_t kDigitosMaximos = 4;

[[noreturn]] void falhar(const std::string& file, const std::string& what) {
    throw engine::ContentError(file, "placement text: " + what);
}

std::string descrever(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    return "code " + std::to_string(u);
}

} // namespace

std::vector<EntradaPosicionamento> lerTextoPosicionamento(std::string_view texto, const std::string& file) {
    std::vector<EntradaPosicionamento> entradas;
    size_t i = 0;
    auto onde = [&](size_t p) { return " at position " + std::to_string(p); };
    auto esperar = [&](char c) {
        if (i >= texto.size()) falhar(file, std::string("expected '") + c + "'" + onde(i) + ", found the end");
        if (texto[i] != c)
            falhar(file, std::string("expected '") + c + "'" + onde(i) + ", found " + descrever(texto[i]));
        ++i;
    };
    auto numero = [&]() {
        const size_t inicio = i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') ++i;
        if (i == inicio) {
            if (i >= texto.size()) falhar(file, "expected a number" + onde(i) + ", found the end");
            falhar(file, "expected a number" + onde(i) + ", found " + descrever(texto[i]));
        }
        // Four digits keep std::stoi far from overflow, 9999 at most; the highest index of the
        // largest grid is 1023.
        if (i - inicio > kDigitosMaximos)
            falhar(file, "number" + onde(inicio) + " has more than " + std::to_string(kDigitosMaximos) + " digits");
        return std::stoi(std::string(texto.substr(inicio, i - inicio)));
    };
    while (i < texto.size()) {
        // Asked for before each entry but the first, so a trailing comma then fails on the missing
        // '{'.
        if (!entradas.empty()) esperar(',');
        EntradaPosicionamento e;
        esperar('{');
        e.x = numero();
        esperar(',');
        e.y = numero();
        esperar(',');
        e.codigo = numero();
        esperar('}');
        entradas.push_back(e);
    }
    return entradas;
}

// Follows the entries with two memories. Codes 1, 3 and 6 set both, a clone sets only
// personagemAtual, and 5 and 7 set neither. So the code orders 1, 2, 2 and 6, 7, 7 pass, while 1,
// 3, 2 fails because bossAtual is 3 by then.
void validarPosicionamento(const std::vector<EntradaPosicionamento>& entradas, const Grade& arena,
                           const std::string& file) {
    int bossAtual = 0;       // the code of the latest main bomber, snake or squire
    int personagemAtual = 0; // the code of the latest board character, 7 counted as the squire's
    for (size_t k = 0; k < entradas.size(); ++k) {
        const EntradaPosicionamento& e = entradas[k];
        const std::string qual = "entry " + std::to_string(k + 1) + " {" + std::to_string(e.x) + "," +
                                 std::to_string(e.y) + "," + std::to_string(e.codigo) + "}: ";
        if (e.codigo < kBomberPrincipal || e.codigo > kPowerUpEscudeiro)
            falhar(file, qual + "code must be 1 to 7");
        // Skipped before the cell checks, so its x and y may lie outside the arena; it leaves both
        // memories alone, so 6, 4, 7 still passes.
        if (e.codigo == kNadaPosicionado) continue;
        // Tests only the upper bounds: numero reads digits without a sign, so parsed cells are not
        // negative. It has to precede the unchecked read of arena below.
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
            if (personagemAtual != kEscudeiro) falhar(file, qual + "a power-up cell needs the squire right before it");
            break;
        default:
            bossAtual = e.codigo;
            personagemAtual = e.codigo;
            break;
        }
    }
}
