#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One file of the text catalogue (content/textos/<name>.json): each key holds its
// text in Portuguese, English and Spanish, in that order.
//   { "jogar": ["Jogar", "Play", "Jugar"], ... }
struct TabelaTextos {
    using Traducoes = std::array<std::string, 3>;
    std::map<std::string, Traducoes> textos;

    static TabelaTextos fromJson(const nlohmann::json& j, const std::string& file);
};

namespace telas {

// The three texts of a key of table "textos/<tabela>". A key the table lacks gives
// "[tabela.chave]" in every language, so a missing text shows on screen instead of
// an empty label. A damaged table throws engine::ContentError naming its file.
TabelaTextos::Traducoes traducoes(const std::string& tabela, const std::string& chave);
// The text in the stored language (list rule, default Portuguese).
std::string texto(const std::string& tabela, const std::string& chave);

// The language rule. Device language codes: "pt" 0, "es" 2, anything else 1.
int idiomaDoCodigo(const std::string& codigo);
int idiomaDoDispositivo();
// Records with one field per language: 0 Portuguese, 1 English, any other Spanish.
const std::string& nomePorIdioma(const std::string& pt, const std::string& en, const std::string& es, int idioma);
// Lists indexed by language; an index outside the list takes the first entry.
const std::string& textoDaLista(const std::vector<std::string>& lista, int idioma);

} // namespace telas
