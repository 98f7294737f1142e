/*
 * Reads stage fields under limits tied to the grid: a side is held to 1 .. 1024, a text to a
 * length its caller works out from the sides. Required and optional texts share one length check,
 * so both are refused in the same words.
 */
#include "stage/CamposJson.h"

#include "stage/Grade.h"

namespace camposJson {

int lado(engine::RecordReader& r, const char* campo) { return r.integer(campo, 1, Grade::kLadoMaximo); }

namespace {
std::string limitado(engine::RecordReader& r, const char* campo, std::string t, std::size_t maximo, int largura,
                     int altura) {
    // A text of exactly maximo passes. size() counts bytes, so a multi-byte character uses up more
    // than one.
    if (t.size() > maximo)
        r.fail(campo, std::to_string(t.size()) + " characters, more than a " + std::to_string(largura) + " x " +
                          std::to_string(altura) + " grid can hold (" + std::to_string(maximo) + ")");
    return t;
}
} // namespace

std::string textoLimitado(engine::RecordReader& r, const char* campo, std::size_t maximo, int largura, int altura) {
    return limitado(r, campo, r.text(campo), maximo, largura, altura);
}

std::string textoLimitadoOu(engine::RecordReader& r, const char* campo, std::size_t maximo, int largura, int altura) {
    return limitado(r, campo, r.textOr(campo, ""), maximo, largura, altura);
}

} // namespace camposJson
