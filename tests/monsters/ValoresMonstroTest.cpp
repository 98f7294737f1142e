// The tunables of monster, chest and vault templates, and what a bad record says.
#include "monsters/Bau.h"
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

nlohmann::json monstro(nlohmann::json valores) {
    return {{"kind", "Scaly"}, {"name", "X"}, {"sprite", "scaly_walk_down"}, {"values", std::move(valores)}};
}

// Starts from a full set of good values and spoils one field, so the message can be pinned to that
// one. A null `valor` removes the field instead of storing null: com("hpBase", nullptr) gives a
// record without hpBase.
nlohmann::json com(const char* campo, nlohmann::json valor) {
    nlohmann::json v = testsupport::valoresTeste();
    if (valor.is_null()) v.erase(campo);
    else v[campo] = std::move(valor);
    return monstro(v);
}

} // namespace

TEST(ValoresMonstro, ABadRecordNamesItsFileAndField) {
    struct Caso {
        const char* nome;
        nlohmann::json registro;
        const char* mensagem;
    };
    // `mensagem` is a part of the expected text, not the whole. The last row has 5 as both the
    // least and the greatest number of coins, and equal bounds count as empty.
    const Caso casos[] = {
        {"no values", {{"kind", "Scaly"}}, "field 'values': missing"},
        {"values not an object", {{"kind", "Slime"}, {"values", 3}}, "field 'values': expected an object"},
        {"missing health", com("hpBase", nullptr), "field 'values.hpBase': missing"},
        {"health of text", com("hpBase", "3"), "field 'values.hpBase': expected a whole number"},
        {"strength beyond the damage pictures", com("forcaAtaque", 5),
         "field 'values.forcaAtaque': expected a whole number from 1 to 4"},
        {"no pause between attacks", com("tempoAtaque", 0), "field 'values.tempoAtaque'"},
        {"a memory of 0", com("distanciaMemoria", 0), "field 'values.distanciaMemoria'"},
        {"a chance above 100", com("chancesDroparCura", 101), "field 'values.chancesDroparCura'"},
        {"a direction that is none", com("direcao", "NORTE"), "field 'values.direcao'"},
        {"a missing smoke template", com("nuvemFumaca", "Templates/NaoExiste"), "field 'values.nuvemFumaca'"},
        {"a crystal that is no crystal", com("cristal", "Templates/Fumaca"), "must be of kind 'CristalChave'"},
        {"a chest without its coin chance",
         {{"kind", "Bau"}, {"values", {{"chancesDroparCura", 10}}}},
         "field 'values.chancesDroparMoeda': missing"},
        {"a chest whose coin bounds are empty",
         {{"kind", "Bau"},
          {"values",
           {{"chancesDroparMoeda", 10}, {"chancesDroparCura", 10}, {"minimoMoedas", 5}, {"maximoMoedas", 5}}}},
         "field 'values.maximoMoedas'"},
    };
    std::map<std::string, nlohmann::json> extras;
    // Rows become records named by their index, so row 2 is Templates/Ruim2. They are handed over
    // as the board is built, and a single wall cell is enough, since the records are checked and
    // not placed.
    for (size_t i = 0; i < std::size(casos); ++i) extras["Templates/Ruim" + std::to_string(i)] = casos[i].registro;
    TabuleiroTeste t({"#"}, testsupport::valoresTeste(), 0.2f, extras);
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        // check() reports the problem as text instead of throwing, and an empty text means a sound
        // record, as the next test expects.
        const std::string problema = t.eng->templates().check("Templates/Ruim" + std::to_string(i));
        // With the ending included, a message about Ruim10.json can't pass for one about Ruim1.
        EXPECT_NE(problema.find("Ruim" + std::to_string(i) + ".json"), std::string::npos) << problema;
        EXPECT_NE(problema.find(casos[i].mensagem), std::string::npos) << problema;
    }
}

TEST(ValoresMonstro, ShippedRecordsAreSoundAndChestsKeepTheirDefaults) {
    // This chest gives just its two chances, so the 3 and 10 coins read below have to come from
    // the defaults.
    TabuleiroTeste t({"#"}, testsupport::valoresTeste(), 0.2f,
                     {{"Templates/BauSimples",
                       {{"kind", "Bau"}, {"values", {{"chancesDroparMoeda", 40}, {"chancesDroparCura", 20}}}}}});
    for (const char* p : {"Templates/Scaly", "Templates/Balzur", "Templates/Golem", "Templates/Slime",
                          "Templates/Spherid", "Templates/OvoSpherid", "Templates/Bau", "Templates/BauBoss",
                          "Templates/Cofre", "Templates/Fumaca", "Templates/CristalChave"})
        EXPECT_EQ(t.eng->templates().check(p), "") << p;

    Bau& b = t.criar<Bau>({0, 0}, "Templates/BauSimples");
    EXPECT_EQ(b.minimoMoedas, 3);
    EXPECT_EQ(b.maximoMoedas, 10);
    EXPECT_EQ(b.chancesDroparMoeda, 40.0f);

    // Every field of a monster record lands where the rules read it.
    auto& e = t.criar<testsupport::Espiao>({0, 0});
    // These are the numbers of valoresTeste(), so a change there has to be made here too. The text
    // "DIREITA" of the record arrives as the direction itself.
    EXPECT_EQ(e.hpBase, 3);
    EXPECT_EQ(e.velocidadeBase, 2.0f);
    EXPECT_EQ(e.forcaAtaque, 1);
    EXPECT_EQ(e.tempoAtaque, 1.0f);
    EXPECT_EQ(e.campoVisao, 3);
    EXPECT_EQ(e.distanciaMemoria, -1.0f);
    EXPECT_EQ(e.direcaoAtual, DIREITA);
    EXPECT_TRUE(e.nuvemFumaca);
    // Stops here if there is no crystal, because the next check goes through the pointer.
    ASSERT_TRUE(e.cristal) << "the crystal is the first child";
    EXPECT_FALSE(e.cristal->activeSelf()) << "hidden until it carries a key";
}
