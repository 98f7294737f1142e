/*
 * Reads the shop catalogue from JSON, refusing a wrong number of entries before reading their
 * contents through EntradaLoja::ler.
 */
#include "progress/CatalogoLoja.h"

#include "engine/RecordReader.h"

#include <nlohmann/json.hpp>

namespace {

using engine::RecordReader;

constexpr const char* kTresIdiomas = "texts (Portuguese, English, Spanish)";

} // namespace

EntradaLoja EntradaLoja::ler(RecordReader& r, bool anima) {
    EntradaLoja e;
    e.nivelMaximo = r.integer("nivelMaximo", 1, 1000);
    // The highest level is shown too, so every level up to it has a picture and a price.
    const size_t precisa = anima ? 1 : size_t(e.nivelMaximo) + 1;
    // A nivelMaximo of 4 needs at least five pictures and five prices, for levels 0 to 4; longer
    // lists are accepted.
    e.niveisSprite = r.texts("niveisSprite", precisa, RecordReader::kAny, "pictures");
    e.precoPorNivel = r.integers("precoPorNivel", precisa, RecordReader::kAny, 1, 1000000);
    e.nome = r.texts("nome", 3, 3, kTresIdiomas);
    e.descricao = r.texts("descricao", 3, 3, kTresIdiomas);
    return e;
}

CatalogoLoja CatalogoLoja::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    auto entradas = r.children("entradas");
    if (entradas.size() != size_t(kEntradas))
        r.fail("entradas", "expected 5 entries (Fortitude, Potência, Celeridade, Fortuna, anima)");
    CatalogoLoja c;
    // Position alone decides the kind: index 4 is read as anima, so reordering the record changes
    // which entry gets the shorter minimum.
    for (size_t i = 0; i < entradas.size(); ++i)
        c.entradas.push_back(EntradaLoja::ler(entradas[i], int32_t(i) == kAnima));
    r.finish();
    return c;
}
