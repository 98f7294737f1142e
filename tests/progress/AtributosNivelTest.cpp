#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "progress/AtributosNivel.h"

namespace {

nlohmann::json valida() {
    return {{"fortitude", {1, 5}},
            {"potencia", {25, 99.5}},
            {"celeridade", {0.5, 10}},
            {"segundaTentativaDrop", {0, 100}},
            {"maximoMoedaCofre", {0, 100}}};
}

int unidades(float teto) { return teto >= 99 ? 3 : teto >= 58 ? 2 : teto >= 25 ? 1 : 0; }

TEST(AtributosNivel, RefusesTablesThatBreakTheirLimits) {
    struct Caso {
        const char* campo;
        nlohmann::json valor; // null removes the field
    };
    const Caso casos[] = {
        {"fortitude", nullptr},         {"fortitude", nlohmann::json::array()},
        {"fortitude", {3, 0}},                                   // a level with no heart
        {"fortitude", {3, 6}},                                   // more hearts than the HUD has slots
        {"fortitude", {2.5}},           {"potencia", {24.9}},    // a ceiling that never fills one energy unit
        {"potencia", {"58"}},           {"celeridade", {10, 0}}, // a bar that never fills
        {"celeridade", {-1}},           {"segundaTentativaDrop", {101}},
        {"segundaTentativaDrop", {-1}}, {"maximoMoedaCofre", {100, -5}},
        {"maximoMoedaCofre", 100},
    };
    EXPECT_NO_THROW(AtributosNivel::fromJson(valida(), "tabela.json"));
    for (const auto& c : casos) {
        nlohmann::json j = valida();
        if (c.valor.is_null()) j.erase(c.campo);
        else j[c.campo] = c.valor;
        SCOPED_TRACE(std::string(c.campo) + " = " + c.valor.dump());
        try {
            AtributosNivel::fromJson(j, "tabela.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("tabela.json"), std::string::npos) << m;
            EXPECT_NE(m.find(c.campo), std::string::npos) << m;
        }
    }
    EXPECT_THROW(AtributosNivel::fromJson(nlohmann::json::array(), "tabela.json"), engine::ContentError);
}

TEST(AtributosNivel, HighestShopLevelIsTheLastEntryOfEachTable) {
    nlohmann::json j = valida();
    j["fortitude"] = {2, 3, 4, 5};
    j["celeridade"] = {1, 2, 3};
    const auto t = AtributosNivel::fromJson(j, "tabela.json");
    EXPECT_EQ(t.nivelMaximo(AtributosNivel::FORTITUDE), 3);
    EXPECT_EQ(t.nivelMaximo(AtributosNivel::POTENCIA), 1);
    EXPECT_EQ(t.nivelMaximo(AtributosNivel::CELERIDADE), 2);
    EXPECT_EQ(t.nivelMaximo(AtributosNivel::FORTUNA), 1);
    EXPECT_EQ(t.nivelMaximo(4), -1); // the revive entry has no table
}

// The shipped progression: every level the shop sells is worth buying, and each
// Potência level adds one energy unit to the bar.
TEST(AtributosNivel, ShippedTablesImproveWithEveryLevel) {
    engine::AssetStore assets(LABIRINTO_SOURCE_CONTENT);
    const auto t = assets.load<AtributosNivel>("Atributos/Nivel de Atributos");
    auto crescente = [](const auto& v) {
        for (size_t i = 1; i < v.size(); ++i)
            if (!(v[i] > v[i - 1])) return false;
        return true;
    };
    EXPECT_TRUE(crescente(t.fortitude));
    EXPECT_TRUE(crescente(t.potencia));
    EXPECT_TRUE(crescente(t.celeridade));
    EXPECT_TRUE(crescente(t.segundaTentativaDrop));
    EXPECT_TRUE(crescente(t.maximoMoedaCofre));
    for (size_t i = 0; i < t.potencia.size(); ++i) EXPECT_EQ(unidades(t.potencia[i]), int(i) + 1) << i;
    EXPECT_EQ(t.fortitude.back(), AtributosNivel::kCoracoesMaximos);
    // Three bosses each raise the vault one level.
    EXPECT_GE(t.maximoMoedaCofre.size(), 4u);
}

} // namespace
