/*
 * Loads the five attribute tables and answers lookups by level. fromJson checks ranges once,
 * through reais and inteiros, so the lookups need no further checks on the values. They share
 * naTabela, which maps a level of any size to an existing entry.
 */
#include "progress/AtributosNivel.h"

#include <algorithm>
#include <cmath>

#include "engine/ContentError.h"
#include "engine/RecordReader.h"

#include <nlohmann/json.hpp>

namespace {

using engine::RecordReader;
using nlohmann::json;

// A table with one entry per level, at least one level.
std::vector<float> reais(RecordReader& r, const char* campo, float minimo, bool minimoIncluso) {
    std::vector<float> t = r.numbers(campo, 1, RecordReader::kAny, minimo, 1e6f);
    // A second pass for tables whose minimum is itself refused: a first celeridade entry of
    // exactly 0 fails here as "celeridade[0]", while a potencia of exactly 25 is kept.
    for (size_t i = 0; i < t.size(); ++i)
        if (!minimoIncluso && t[i] <= minimo)
            r.fail(std::string(campo) + "[" + std::to_string(i) + "]",
                   "expected a number above " + nlohmann::json(minimo).dump() + ", got " + nlohmann::json(t[i]).dump());
    return t;
}

std::vector<int32_t> inteiros(RecordReader& r, const char* campo, int32_t minimo, int32_t maximo) {
    return r.integers(campo, 1, RecordReader::kAny, minimo, maximo);
}

template <class T>
T naTabela(const std::vector<T>& t, int32_t nivel) {
    // Tables are never empty once loaded; a default-made record reads as zero.
    if (t.empty()) return T{};
    const int32_t ultimo = static_cast<int32_t>(t.size()) - 1;
    // With five entries ultimo is 4, so level 9 reads entry 4 and level -2 reads entry 0. The size
    // is made signed first so that a negative level compares correctly.
    return t[static_cast<size_t>(std::clamp(nivel, 0, ultimo))];
}

} // namespace

AtributosNivel AtributosNivel::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object with the five attribute tables");
    RecordReader r(j, file);
    AtributosNivel a;
    a.fortitude = inteiros(r, "fortitude", 1, kCoracoesMaximos);
    a.potencia = reais(r, "potencia", kPrimeiraUnidade, true);
    a.celeridade = reais(r, "celeridade", 0.0f, false);
    a.segundaTentativaDrop = inteiros(r, "segundaTentativaDrop", 0, 100);
    a.maximoMoedaCofre = inteiros(r, "maximoMoedaCofre", 0, 1000000000);
    r.finish();
    return a;
}

int32_t AtributosNivel::lerFortitude(int32_t nivel) const { return naTabela(fortitude, nivel); }
float AtributosNivel::lerPotencia(int32_t nivel) const { return naTabela(potencia, nivel); }
float AtributosNivel::lerCeleridade(int32_t nivel) const { return naTabela(celeridade, nivel); }
int32_t AtributosNivel::lerSegundaTentativaDrop(int32_t nivel) const { return naTabela(segundaTentativaDrop, nivel); }
int32_t AtributosNivel::lerMaximoMoedaCofre(int32_t nivel) const { return naTabela(maximoMoedaCofre, nivel); }

int32_t AtributosNivel::nivelMaximo(int32_t atributo) const {
    // An empty table gives 0 - 1 = -1, the same answer as an unknown index. The vault table has no
    // case here, because its level is not a shop attribute.
    auto ultimo = [](size_t n) { return static_cast<int32_t>(n) - 1; };
    switch (atributo) {
    case FORTITUDE: return ultimo(fortitude.size());
    case POTENCIA: return ultimo(potencia.size());
    case CELERIDADE: return ultimo(celeridade.size());
    case FORTUNA: return ultimo(segundaTentativaDrop.size());
    default: return -1;
    }
}
