/*
 * Turns maze text into a Grade in a single pass, where x counts the columns closed so far and y
 * the cells read in the open one. A departure from the expected shape ends in a ContentError, so a
 * grid that is returned has had each cell written.
 */
#include "stage/TextoLabirinto.h"

#include "engine/ContentError.h"

namespace {

[[noreturn]] void falhar(const std::string& file, const std::string& what) {
    throw engine::ContentError(file, "maze text: " + what);
}

std::string descrever(char c) {
    const auto u = static_cast<unsigned char>(c);
    // A space comes out as "code 32"; the unsigned cast keeps bytes above 127 from printing as
    // negative.
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    return "code " + std::to_string(u);
}

} // namespace

Grade lerTextoLabirinto(std::string_view texto, int largura, int altura, const std::string& file) {
    if (largura < 1 || altura < 1 || largura > Grade::kLadoMaximo || altura > Grade::kLadoMaximo)
        falhar(file, "size " + std::to_string(largura) + " x " + std::to_string(altura) + " is outside 1 .. " +
                         std::to_string(Grade::kLadoMaximo));
    Grade grade(largura, altura);
    // A pair of braces round the whole text closes nothing after the last column.
    const bool envolvido = texto.starts_with("{{") && texto.ends_with("}}");
    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        // Only digits and '}' move the position, so "{11}{11}" reads the same as "{1,1},{1,1}".
        if (c == ',' || c == '{') continue;
        if (c == '}') {
            // In a 2 x 2 "{{1,1},{1,1}}" the last brace arrives with x at 2 and y at 0, and would
            // otherwise be refused as a third column.
            if (envolvido && i + 1 == texto.size() && x == largura && y == 0) break;
            if (x >= largura) falhar(file, "more than " + std::to_string(largura) + " columns");
            if (y != altura)
                falhar(file, "column " + std::to_string(x) + " has " + std::to_string(y) + " cells, expected " +
                                 std::to_string(altura));
            ++x;
            y = 0;
            continue;
        }
        if (c < '0' || c > '9')
            falhar(file, "character " + descrever(c) + " at position " + std::to_string(i) +
                             " is not a digit, comma or brace");
        if (x >= largura) falhar(file, "more than " + std::to_string(largura) + " columns");
        if (y >= altura)
            falhar(file, "column " + std::to_string(x) + " has more than " + std::to_string(altura) + " cells");
        grade(x, y) = c - '0';
        ++y;
    }
    if (y != 0) falhar(file, "column " + std::to_string(x) + " is not closed by '}'");
    if (x != largura) falhar(file, std::to_string(x) + " columns, expected " + std::to_string(largura));
    return grade;
}

std::size_t maximoCaracteresLabirinto(int largura, int altura) {
    const std::size_t l = std::size_t(largura < 1 ? 1 : largura);
    const std::size_t a = std::size_t(altura < 1 ? 1 : altura);
    // Twice the tightest writing, so a column too many is still told as such.
    return 2 * (l * (2 * a + 2) + 2);
}
