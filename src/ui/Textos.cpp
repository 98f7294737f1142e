#include "ui/Textos.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include <nlohmann/json.hpp>

TabelaTextos TabelaTextos::fromJson(const nlohmann::json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object of keys, each with three texts");
    TabelaTextos t;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_array() || v.size() != 3)
            throw engine::ContentError(file, "field '" + it.key() + "': expected three texts (pt, en, es)");
        Traducoes tr;
        for (size_t i = 0; i < 3; ++i) {
            if (!v[i].is_string() || v[i].get_ref<const std::string&>().empty())
                throw engine::ContentError(file, "field '" + it.key() + "': text " + std::to_string(i) +
                                                     " must be a non-empty string");
            tr[i] = v[i].get<std::string>();
        }
        t.textos.emplace(it.key(), std::move(tr));
    }
    return t;
}

namespace telas {

TabelaTextos::Traducoes traducoes(const std::string& tabela, const std::string& chave) {
    auto t = engine::Engine::current().assets().shared<TabelaTextos>("textos/" + tabela);
    auto it = t->textos.find(chave);
    if (it != t->textos.end()) return it->second;
    const std::string falta = "[" + tabela + "." + chave + "]";
    return {falta, falta, falta};
}

std::string texto(const std::string& tabela, const std::string& chave) {
    auto tr = traducoes(tabela, chave);
    return tr[indiceDoIdioma(pref::idiomaTextos())];
}

} // namespace telas
