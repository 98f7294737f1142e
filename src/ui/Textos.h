#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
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

// Every text key the code asks for by name (listed from the sources when the game
// is built), each table it names read, and each key present in the three
// languages: one line per fault, naming the table's file. --check-content and the
// game's start run it, so a missing text never reaches a screen as "[loja.titulo]".
std::vector<std::string> problemasChavesTextos();

// The keys of that list, as (table, key).
std::vector<std::pair<std::string, std::string>> chavesPedidasPeloCodigo();
// While set, every key asked for is added here (a test compares what the screens
// really ask for with the list).
void gravarPedidos(std::set<std::pair<std::string, std::string>>* destino);

} // namespace telas
