/*
 * Checks that the shop catalogue loads when complete and is refused when an entry could not be
 * shown or sold. A valid catalogue is built in memory, each case spoils one thing in its own copy,
 * and the resulting error must name both the file and the exact place. No engine or content folder
 * is involved, since fromJson takes the parsed JSON directly.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "progress/CatalogoLoja.h"

namespace {

// entrada(2, 3) covers levels 0 to 2 with pictures "s:0" to "s:2" and prices 10, 20 and 30. Prices
// start above zero because a free level is refused.
nlohmann::json entrada(int nivelMaximo, int imagens) {
    nlohmann::json e = {{"nivelMaximo", nivelMaximo},
                        {"niveisSprite", nlohmann::json::array()},
                        {"precoPorNivel", nlohmann::json::array()},
                        {"nome", {"pt", "en", "es"}},
                        {"descricao", {"pt", "en", "es"}}};
    for (int i = 0; i < imagens; ++i) {
        e["niveisSprite"].push_back("s:" + std::to_string(i));
        e["precoPorNivel"].push_back(10 * (i + 1));
    }
    return e;
}

// Four attributes with one picture and price per level up to the ceiling, and anima
// with a single one.
nlohmann::json valido() {
    nlohmann::json j = {{"entradas", nlohmann::json::array()}};
    for (int i = 0; i < 4; ++i) j["entradas"].push_back(entrada(2, 3));
    j["entradas"].push_back(entrada(99, 1));
    return j;
}

TEST(CatalogoLoja, RefusesEntriesTheShopCannotShow) {
    struct Caso {
        const char* caso;
        const char* chave; // expected in the message
        void (*mudar)(nlohmann::json&);
    };
    // Indexes count from 0. With a ceiling of 2 an entry needs three pictures and three prices, so
    // erase(2) leaves levels 0 and 1 covered and the highest one bare.
    const Caso casos[] = {
        {"four entries", "entradas", [](nlohmann::json& j) { j["entradas"].erase(4); }},
        {"six entries", "entradas", [](nlohmann::json& j) { j["entradas"].push_back(entrada(2, 3)); }},
        {"entry not an object", "entradas[1]", [](nlohmann::json& j) { j["entradas"][1] = 3; }},
        {"ceiling 0", "entradas[0].nivelMaximo", [](nlohmann::json& j) { j["entradas"][0]["nivelMaximo"] = 0; }},
        {"no picture for the highest level", "entradas[2].niveisSprite",
         [](nlohmann::json& j) { j["entradas"][2]["niveisSprite"].erase(2); }},
        {"no price for the highest level", "entradas[3].precoPorNivel",
         [](nlohmann::json& j) { j["entradas"][3]["precoPorNivel"].erase(2); }},
        {"free level", "entradas[0].precoPorNivel[1]",
         [](nlohmann::json& j) { j["entradas"][0]["precoPorNivel"][1] = 0; }},
        {"anima without a price", "entradas[4].precoPorNivel",
         [](nlohmann::json& j) { j["entradas"][4]["precoPorNivel"] = nlohmann::json::array(); }},
        {"two languages", "entradas[1].nome", [](nlohmann::json& j) { j["entradas"][1]["nome"].erase(2); }},
        {"description not a text", "entradas[1].descricao[0]",
         [](nlohmann::json& j) { j["entradas"][1]["descricao"][0] = 5; }},
        {"misspelt key", "entradas[0].preco", [](nlohmann::json& j) { j["entradas"][0]["preco"] = 1; }},
        {"unknown top key", "extra", [](nlohmann::json& j) { j["extra"] = true; }},
    };
    // The unspoilt catalogue has to load first; otherwise the cases below could be refused for a
    // reason other than their own change.
    EXPECT_NO_THROW(CatalogoLoja::fromJson(valido(), "loja.json"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nlohmann::json j = valido();
        c.mudar(j);
        try {
            CatalogoLoja::fromJson(j, "loja.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("loja.json"), std::string::npos) << m;
            // A substring match: the index inside the key, as in "entradas[2]", is what proves
            // that the right entry is blamed.
            EXPECT_NE(m.find(c.chave), std::string::npos) << m;
        }
    }
    EXPECT_THROW(CatalogoLoja::fromJson(nlohmann::json::array(), "loja.json"), engine::ContentError);
}

} // namespace
