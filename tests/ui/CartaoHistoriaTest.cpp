/*
 * Takes story cards from JSON to objects in a scene by each route a card can arrive: parsed
 * directly, through a template kind, and loaded from the shipped content. Parsing either gives a
 * complete CartaoHistoria or throws a ContentError naming the source and the field. Building then
 * makes a root object with a VictoryCard and one child for each entry of "objetos", and that
 * component shows the children as the engine steps.
 */
#include "ui/CartaoHistoria.h"
#include "TelasFixture.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "ui/Typewriter.h"
#include "ui/VerificadorTelas.h"
#include "ui/VictoryCard.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A small card that passes every check, so a test that breaks one field knows which fault is
// reported. The argument is spliced in as raw JSON and must be a whole array, or the parse throws
// before the card is looked at.
nlohmann::json
cartao(const std::string& objetos = R"([{"faseAtivar": 0, "faseDesativar": 1, "textos": ["a", "b", "c"]}])") {
    return nlohmann::json::parse(R"({"quantidadeFases": 2, "tempoPorFases": [1, 2], "objetos": )" + objetos + "}");
}

TEST(CartaoHistoria, DamagedCardsAreRefusedWithTheFieldAtFault) {
    const struct {
        std::function<void(nlohmann::json&)> estragar;
        const char* campo;
    } casos[] = {
        {[](nlohmann::json& j) { j.erase("quantidadeFases"); }, "field 'quantidadeFases'"},
        {[](nlohmann::json& j) { j["quantidadeFases"] = 0; }, "field 'quantidadeFases'"},
        {[](nlohmann::json& j) { j["tempoPorFases"] = {1}; }, "field 'tempoPorFases'"},
        {[](nlohmann::json& j) {
             // Two times for two phases, so the count is right and the check reaches the negative
             // value. The index in the message tells which one it was.
             j["tempoPorFases"] = {1, -2};
         },
         "field 'tempoPorFases[1]'"},
        {[](nlohmann::json& j) { j["tempoPorFases"] = "1,2"; }, "field 'tempoPorFases'"},
        {[](nlohmann::json& j) { j["bossAtual"] = 3; }, "field 'bossAtual'"},
        {[](nlohmann::json& j) {
             // Texts come one for each of three languages, so a list of two is refused.
             j["objetos"][0]["textos"] = {"a", "b"};
         },
         "objetos[0].textos"},
        {[](nlohmann::json& j) { j["objetos"][0].erase("faseAtivar"); }, "field 'objetos[0].faseAtivar'"},
        {[](nlohmann::json& j) {
             j["objetos"][0]["tamanho"] = {0, 10};
         },
         "objetos[0].tamanho"},
        {[](nlohmann::json& j) {
             j["objetos"][0]["posicao"] = {1e9, 0};
         },
         "field 'objetos[0].posicao[0]'"},
        {[](nlohmann::json& j) { j["objetos"][0]["cor"] = "red"; }, "field 'objetos[0].cor'"},
        {[](nlohmann::json& j) { j["objetos"][0]["alinhar"] = "meio"; }, "objetos[0].alinhar"},
        {[](nlohmann::json& j) { j["objetos"] = {1}; }, "field 'objetos[0]'"},
    };
    for (const auto& c : casos) {
        // Each case spoils its own new card, so faults do not pile up from one case to the next.
        auto j = cartao();
        c.estragar(j);
        try {
            CartaoHistoria::fromJson(j, "Historia/Teste.json");
            // Reached only when the damaged card was accepted. An exception of another type is not
            // caught below and fails the test too.
            ADD_FAILURE() << c.campo;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Historia/Teste.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
        }
    }
}

TEST(CartaoHistoria, BuildsACardWhosePiecesAreHiddenUntilTheirPhase) {
    Telas t;
    auto c = CartaoHistoria::fromJson(cartao(R"([{"faseAtivar": 0, "faseDesativar": 1, "textos": ["um", "one", "uno"]},
                   {"faseAtivar": 1, "sprite": "hud_coin:0", "visivel": true}])"),
                                      "Historia/Teste.json");
    EXPECT_TRUE(c.cenaInicial) << "an authored card is the opening mode unless it says otherwise";
    auto& raiz = telas::construirCartao(t.cena(), c);
    auto* card = raiz.getComponent<VictoryCard>();
    ASSERT_EQ(card->objetos.size(), 2u);
    EXPECT_EQ(card->tempoPorFases, (std::vector<float>{1, 2}));
    // Checked before any step: a piece starts hidden unless its entry sets "visivel", which is why
    // the second child shows although its phase is 1.
    EXPECT_FALSE(raiz.child(0)->activeSelf());
    EXPECT_TRUE(raiz.child(1)->activeSelf());
    EXPECT_EQ(raiz.child(0)->tag, "Texto") << "story texts follow language changes";
    t.settings().setInt("Idioma", 1);
    // The language changed after the card was built, so the text is chosen later than that. At 1.5
    // s the first phase time, 1, has passed and the second, 2, has not run out.
    t.segundos(1.5f);
    EXPECT_TRUE(raiz.child(0)->activeSelf());
    EXPECT_EQ(raiz.child(0)->getComponent<engine::Label>()->text, "one");
}

// Cards authored as templates (a boss's victory card) build the same way.
TEST(CartaoHistoria, TemplateKindReadsTheCardFromValues) {
    Telas t;
    // The kind has to be registered before the template is checked or created, since the file
    // names its builder only by this string.
    t.eng->templates().registerKind("VictoryCard", telas::montarCartaoDoModelo);
    auto j = cartao();
    // Set against the default of true seen in the test above, so the value can only have come from
    // the template.
    j["cenaInicial"] = false;
    j["bossAtual"] = 2;
    t.overlay.write("Templates/CartaoTeste.json",
                    nlohmann::json{{"kind", "VictoryCard"}, {"name", "CartaoTeste"}, {"values", j}}.dump());
    // An empty string means that no fault was found; otherwise check returns the message, as the
    // broken template below shows.
    EXPECT_EQ(t.eng->templates().check("Templates/CartaoTeste"), "");
    auto& o = t.cena().instantiate(t.eng->templates().get("Templates/CartaoTeste"), {0, 0});
    auto* card = o.getComponent<VictoryCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->cenaInicial);
    EXPECT_EQ(card->bossAtual, 2);
    EXPECT_EQ(card->objetos.size(), 1u);

    t.overlay.write("Templates/CartaoRuim.json",
                    R"({"kind": "VictoryCard", "name": "X", "values": {"quantidadeFases": 1}})");
    EXPECT_NE(t.eng->templates().check("Templates/CartaoRuim").find("tempoPorFases"), std::string::npos);
}

// The shipped screens' content, with the art loaded: every text table, the story
// and its pictures, the addresses, the tracks.
TEST(CartaoHistoria, ShippedScreenContentIsSound) {
    Telas t(true);
    // Compared with an empty list instead of tested for emptiness, so a failure prints the faults
    // themselves.
    EXPECT_EQ(verificarConteudoTelas(), std::vector<std::string>{});
    auto abertura = t.eng->assets().load<CartaoHistoria>("Historia/Abertura");
    EXPECT_TRUE(abertura.cenaInicial);
    // More times than phases are accepted, but fewer would leave a phase without one. The cast
    // avoids comparing signed with unsigned.
    EXPECT_GE(abertura.tempoPorFases.size(), size_t(abertura.quantidadeFases));
}

} // namespace
