#include "progress/AtributosNivel.h"

#include <algorithm>
#include <cmath>

#include "engine/ContentError.h"

namespace {

using nlohmann::json;

const json& tabela(const json& j, const char* campo, const std::string& file) {
    auto it = j.find(campo);
    if (it == j.end()) throw engine::ContentError(file, std::string("field '") + campo + "': missing");
    if (!it->is_array() || it->empty())
        throw engine::ContentError(file, std::string("field '") + campo + "': expected a non-empty array");
    return *it;
}

std::string posicao(const char* campo, size_t i) { return std::string("field '") + campo + "' [" + std::to_string(i) + "]: "; }

std::vector<int32_t> inteiros(const json& j, const char* campo, int32_t minimo, int32_t maximo, const std::string& file) {
    std::vector<int32_t> out;
    const json& t = tabela(j, campo, file);
    for (size_t i = 0; i < t.size(); ++i) {
        const json& v = t[i];
        if (!v.is_number_integer())
            throw engine::ContentError(file, posicao(campo, i) + "expected a whole number");
        const int64_t n = v.get<int64_t>();
        if (n < minimo || n > maximo)
            throw engine::ContentError(file, posicao(campo, i) + "expected a whole number from " + std::to_string(minimo) +
                                                 " to " + std::to_string(maximo) + ", got " + std::to_string(n));
        out.push_back(static_cast<int32_t>(n));
    }
    return out;
}

std::vector<float> reais(const json& j, const char* campo, float minimo, bool minimoIncluso, const std::string& file) {
    std::vector<float> out;
    const json& t = tabela(j, campo, file);
    for (size_t i = 0; i < t.size(); ++i) {
        const json& v = t[i];
        if (!v.is_number()) throw engine::ContentError(file, posicao(campo, i) + "expected a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d > 1e6)
            throw engine::ContentError(file, posicao(campo, i) + "expected a number no larger than 1000000, got " + v.dump());
        if (minimoIncluso ? d < minimo : d <= minimo)
            throw engine::ContentError(file, posicao(campo, i) + "expected a number " +
                                                 (minimoIncluso ? "of at least " : "above ") + json(minimo).dump() +
                                                 ", got " + v.dump());
        out.push_back(static_cast<float>(d));
    }
    return out;
}

template <class T>
T naTabela(const std::vector<T>& t, int32_t nivel) {
    // Tables are never empty once loaded; a default-made record reads as zero.
    if (t.empty()) return T{};
    const int32_t ultimo = static_cast<int32_t>(t.size()) - 1;
    return t[static_cast<size_t>(std::clamp(nivel, 0, ultimo))];
}

} // namespace

AtributosNivel AtributosNivel::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object with the five attribute tables");
    AtributosNivel a;
    a.fortitude = inteiros(j, "fortitude", 1, kCoracoesMaximos, file);
    a.potencia = reais(j, "potencia", kPrimeiraUnidade, true, file);
    a.celeridade = reais(j, "celeridade", 0.0f, false, file);
    a.segundaTentativaDrop = inteiros(j, "segundaTentativaDrop", 0, 100, file);
    a.maximoMoedaCofre = inteiros(j, "maximoMoedaCofre", 0, 1000000000, file);
    return a;
}

int32_t AtributosNivel::lerFortitude(int32_t nivel) const { return naTabela(fortitude, nivel); }
float AtributosNivel::lerPotencia(int32_t nivel) const { return naTabela(potencia, nivel); }
float AtributosNivel::lerCeleridade(int32_t nivel) const { return naTabela(celeridade, nivel); }
int32_t AtributosNivel::lerSegundaTentativaDrop(int32_t nivel) const { return naTabela(segundaTentativaDrop, nivel); }
int32_t AtributosNivel::lerMaximoMoedaCofre(int32_t nivel) const { return naTabela(maximoMoedaCofre, nivel); }

int32_t AtributosNivel::nivelMaximo(int32_t atributo) const {
    auto ultimo = [](size_t n) { return static_cast<int32_t>(n) - 1; };
    switch (atributo) {
    case FORTITUDE: return ultimo(fortitude.size());
    case POTENCIA: return ultimo(potencia.size());
    case CELERIDADE: return ultimo(celeridade.size());
    case FORTUNA: return ultimo(segundaTentativaDrop.size());
    default: return -1;
    }
}
