/*
 * Loads the text tables and looks texts up in them. fromJson checks a whole table while reading
 * it, traducoes finds a key in the shared table, and texto picks one language from that result.
 */
#include "ui/Textos.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

TabelaTextos TabelaTextos::fromJson(const nlohmann::json& j, const std::string& file) {
    // Every key is a text's name; each holds its three translations.
    engine::RecordReader r(j, file);
    TabelaTextos t;
    for (const auto& [chave, valor] : j.items()) {
        (void)valor;
        // Minimum and maximum are both 3, so a key with two or four texts is refused and the loop
        // below can index 0 to 2.
        const std::vector<std::string> lidos = r.texts(chave, 3, 3, "texts (pt, en, es)");
        Traducoes tr;
        for (size_t i = 0; i < 3; ++i) {
            if (lidos[i].empty()) r.fail(chave, "text " + std::to_string(i) + " must be a non-empty string");
            tr[i] = lidos[i];
        }
        t.textos.emplace(chave, std::move(tr));
    }
    r.finish();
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
    // The index counts in the order of the file's texts: 0 Portuguese, 1 English, 2 Spanish.
    return tr[indiceDoIdioma(pref::idiomaTextos())];
}

} // namespace telas
