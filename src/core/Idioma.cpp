/*
 * Turns a device code or a stored number into one of three languages and picks the matching text.
 * Both pickers go through indiceDoIdioma, so an odd number such as 7 still lands on index 2.
 */
#include "core/Idioma.h"
#include "engine/Engine.h"
#include "engine/PlatformServices.h"

namespace telas {

int idiomaDoCodigo(const std::string& codigo) {
    if (codigo == "pt") return 0;
    if (codigo == "es") return 2;
    return 1;
}

int idiomaDoDispositivo() { return idiomaDoCodigo(engine::Engine::current().services().deviceLanguage()); }

size_t indiceDoIdioma(int idioma) { return idioma == 0 ? 0 : idioma == 1 ? 1 : 2; }

const std::string& nomePorIdioma(const std::string& pt, const std::string& en, const std::string& es, int idioma) {
    switch (indiceDoIdioma(idioma)) {
    case 0: return pt;
    case 1: return en;
    default: return es;
    }
}

const std::string& textoDaLista(const std::vector<std::string>& lista, int idioma) {
    static const std::string vazio;
    if (lista.empty()) return vazio;
    const size_t i = indiceDoIdioma(idioma);
    // A two-entry list asked for language 2 gives entry 0.
    return i < lista.size() ? lista[i] : lista.front();
}

} // namespace telas
