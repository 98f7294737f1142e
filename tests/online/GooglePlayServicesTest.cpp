/*
 * Checks that game happenings turn into the right calls to the online service, in the right order,
 * and just while signed in. A recording client stands in for the service: it notes calls in one
 * list and keeps unanswered sign-ins in another, and the tests answer those by hand.
 * GooglePlayServices is reached through static functions and keeps its client between calls, so
 * the fixture installs a new recorder before each test and removes it after. The last two tests
 * turn to the local client, first its catalogue and then the client itself.
 */
#include "support/MotorTeste.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "online/ClienteGravador.h"
#include "online/ClienteJogosLocal.h"
#include "online/GPGSIds.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "progress/SaveSystem.h"
#include "support/TempDir.h"

namespace {

using Chamadas = std::vector<std::string>;

class GooglePlayServicesTest : public ::testing::Test {
protected:
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    // Shared with the recorder, because the recorder itself is handed over to GooglePlayServices
    // and the fixture keeps no pointer to it.
    std::shared_ptr<Chamadas> chamadas;
    std::shared_ptr<std::vector<ClienteJogos::Resultado>> pendentes;
    GPGSIds ids;

    void SetUp() override {
        eng = testsupport::motorTeste(dados.path);
        auto c = std::make_unique<ClienteGravador>();
        // Both lists must be taken before the move below, which leaves c empty.
        chamadas = c->chamadas;
        pendentes = c->pendentes;
        GooglePlayServices::definirCliente(std::move(c));
        ids = eng->assets().load<GPGSIds>(GPGSIds::kCaminho);
    }
    // The client is shared by the whole program, so without this the recorder would stay installed
    // for whatever runs next.
    void TearDown() override { GooglePlayServices::definirCliente(nullptr); }

    // Signs in and answers the request at once. It has to be the first sign-in of the test, as it
    // wants exactly one pending answer, and it empties the call list so that later comparisons
    // begin with the test's own calls.
    void entrar() {
        GooglePlayServices::logar();
        ASSERT_EQ(pendentes->size(), 1u);
        (*pendentes)[0](true, "");
        ASSERT_TRUE(GooglePlayServices::isLogado());
        chamadas->clear();
    }
};

TEST_F(GooglePlayServicesTest, DamagedIdentifierTablesNameTheKey) {
    const nlohmann::json bom = eng->assets().json(GPGSIds::kCaminho);
    struct Caso {
        const char* nome;
        std::function<void(nlohmann::json&)> estragar;
        const char* falta;
    } casos[] = {
        {"missing", [](nlohmann::json& j) { j.erase("event_deaths"); }, "field 'event_deaths': missing"},
        {"empty", [](nlohmann::json& j) { j["achievement_anima"] = ""; },
         "field 'achievement_anima': expected a non-empty text"},
        {"used twice", [](nlohmann::json& j) { j["event_kill_boss_3"] = j["event_kill_boss_2"]; },
         "field 'event_kill_boss_3': identifier"},
        {"misspelt", [](nlohmann::json& j) { j["event_kill_boss_4"] = "x"; }, "field 'event_kill_boss_4': unknown key"},
    };
    // The untouched table has to pass first, or the failures below would prove nothing about the
    // damage.
    EXPECT_NO_THROW(GPGSIds::fromJson(bom, "online/GPGSIds.json"));
    for (const auto& c : casos) {
        nlohmann::json j = bom;
        c.estragar(j);
        try {
            GPGSIds::fromJson(j, "online/GPGSIds.json");
            // Reached when nothing was thrown; without it, a table accepted by mistake would pass
            // unnoticed.
            ADD_FAILURE() << c.nome;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.falta), std::string::npos) << c.nome << ": " << e.what();
        }
    }
}

// Calls every report that the table of signed-in reports covers, with arguments that do lead to a
// service call: comprarAtributo(4), for one, makes none even when signed in and would prove
// nothing. A new report belongs here too, or its signed-out silence goes untested.
void todosOsRelatos() {
    GooglePlayServices::matarBoss(0);
    GooglePlayServices::matarBoss1();
    GooglePlayServices::matarBoss2();
    GooglePlayServices::matarBoss3();
    GooglePlayServices::morrer();
    GooglePlayServices::matarInimigo();
    GooglePlayServices::coletarMoeda(5);
    GooglePlayServices::comprarAtributo(0);
    GooglePlayServices::comprarUpgrade();
    GooglePlayServices::comecarPartida();
    GooglePlayServices::usarAnima();
    GooglePlayServices::finalChallenge();
}

TEST_F(GooglePlayServicesTest, SignInIsAnsweredLaterAndPlacesPopUpsOnSuccess) {
    GooglePlayServices::logar();
    EXPECT_EQ(*chamadas, (Chamadas{"inicializar", "log", "ativa", "autenticar"}));
    // The result has not arrived yet.
    EXPECT_FALSE(GooglePlayServices::isLogado());
    (*pendentes)[0](false, "no network");
    EXPECT_FALSE(GooglePlayServices::isLogado());
    EXPECT_EQ(chamadas->back(), "autenticar");

    // A second attempt adds a second pending answer, hence index 1 below.
    GooglePlayServices::logar();
    (*pendentes)[1](true, "");
    EXPECT_TRUE(GooglePlayServices::isLogado());
    EXPECT_EQ(chamadas->back(), "topo");
}

// Covers both ways of being signed out: never having signed in, and having left again.
TEST_F(GooglePlayServicesTest, SignedOutReportsMakeNoServiceCall) {
    todosOsRelatos();
    EXPECT_TRUE(chamadas->empty());

    entrar();
    GooglePlayServices::deslogar();
    EXPECT_EQ(*chamadas, (Chamadas{"sair"}));
    chamadas->clear();
    todosOsRelatos();
    EXPECT_TRUE(chamadas->empty());
}

// The success comes for a request that the sign-out has already overtaken, so it has to be
// ignored.
TEST_F(GooglePlayServicesTest, AnswerArrivingAfterSignOutDoesNotSignIn) {
    GooglePlayServices::logar();
    GooglePlayServices::deslogar();
    (*pendentes)[0](true, "");
    EXPECT_FALSE(GooglePlayServices::isLogado());
}

TEST_F(GooglePlayServicesTest, SignedInReportsAreMadeInOrder) {
    entrar();
    const GPGSIds& i = ids;
    // These build the recorder's text for a call, so s(id, 5) gives "passos", the id and 5. Simple
    // achievements go straight to 100, and events count 1 at a time.
    auto p = [](const std::string& id) { return "progresso " + id + " 100"; };
    auto s = [](const std::string& id, int n) { return "passos " + id + " " + std::to_string(n); };
    auto e = [](const std::string& id) { return "evento " + id + " 1"; };
    struct Caso {
        const char* nome;
        std::function<void()> relato;
        Chamadas esperado;
    };
    // Some rows are edge cases: coletarMoeda(0) still makes its three calls, with 0 steps;
    // matarBoss(7) reports an achievement of its own, apart from those for 0 and 1;
    // comprarAtributo(4) makes no call.
    const Caso casos[] = {
        {"morrer",
         GooglePlayServices::morrer,
         {s(i.achievement_tireless, 1), s(i.achievement_obstinate, 1), s(i.achievement_stubborn, 1),
          s(i.achievement_immortal, 1), e(i.event_deaths)}},
        {"matarInimigo",
         GooglePlayServices::matarInimigo,
         {s(i.achievement_rampage, 1), s(i.achievement_slaughter, 1), s(i.achievement_annihilation, 1),
          s(i.achievement_bloodlust, 1), e(i.event_killed_enemies)}},
        {"coletarMoeda(5)",
         [] { GooglePlayServices::coletarMoeda(5); },
         {s(i.achievement_stingy, 5), s(i.achievement_raider, 5), s(i.achievement_greedy, 5)}},
        {"coletarMoeda(0)",
         [] { GooglePlayServices::coletarMoeda(0); },
         {s(i.achievement_stingy, 0), s(i.achievement_raider, 0), s(i.achievement_greedy, 0)}},
        {"matarBoss(0)", [] { GooglePlayServices::matarBoss(0); }, {p(i.achievement_mirrors_and_smoke)}},
        {"matarBoss(1)", [] { GooglePlayServices::matarBoss(1); }, {p(i.achievement_poisonous)}},
        {"matarBoss(7)", [] { GooglePlayServices::matarBoss(7); }, {p(i.achievement_fulfill_the_prophecy)}},
        {"matarBoss1", GooglePlayServices::matarBoss1, {e(i.event_kill_boss_1)}},
        {"matarBoss2", GooglePlayServices::matarBoss2, {e(i.event_kill_boss_2)}},
        {"matarBoss3", GooglePlayServices::matarBoss3, {e(i.event_kill_boss_3)}},
        {"comprarAtributo(0)", [] { GooglePlayServices::comprarAtributo(0); }, {p(i.achievement_toughness)}},
        {"comprarAtributo(1)", [] { GooglePlayServices::comprarAtributo(1); }, {p(i.achievement_stronger)}},
        {"comprarAtributo(2)", [] { GooglePlayServices::comprarAtributo(2); }, {p(i.achievement_faster)}},
        {"comprarAtributo(3)", [] { GooglePlayServices::comprarAtributo(3); }, {p(i.achievement_longshot)}},
        {"comprarAtributo(4)", [] { GooglePlayServices::comprarAtributo(4); }, {}},
        {"comprarUpgrade", GooglePlayServices::comprarUpgrade, {e(i.event_upgraded_vorlin)}},
        {"comecarPartida", GooglePlayServices::comecarPartida, {e(i.event_started_game)}},
        {"usarAnima", GooglePlayServices::usarAnima, {p(i.achievement_anima)}},
        {"finalChallenge", GooglePlayServices::finalChallenge, {p(i.achievement_true_hero)}},
    };
    for (const auto& c : casos) {
        chamadas->clear();
        c.relato();
        // Comparing whole lists catches a wrong order, an extra call and a missing one alike.
        EXPECT_EQ(*chamadas, c.esperado) << c.nome;
    }
}

// The test never calls GooglePlayServices::usarAnima itself: the report has to come from
// DadosPartida when a revive is paid for.
TEST_F(GooglePlayServicesTest, ARevivePaidFromTheRunDataIsReported) {
    SaveSystem::SaveGame(0, 0, 0, 0, 1, 0, 0, false, false, false);
    DadosPartida::zerarDados();
    entrar();
    ASSERT_TRUE(DadosPartida::Instance().usarAnima());
    EXPECT_EQ(*chamadas, (Chamadas{"progresso " + ids.achievement_anima + " 100"}));
}

// The shipped catalogue of the local service knows every identifier the game
// reports, with steps exactly for the achievements the game increments.
TEST_F(GooglePlayServicesTest, LocalCatalogueMatchesTheIdentifiers) {
    const auto cat = eng->assets().load<CatalogoConquistas>(CatalogoConquistas::kCaminho);
    // Both sides must agree, as the local client ignores an increment for an achievement without
    // steps.
    for (const auto& id : ids.conquistasIncrementais()) {
        const auto* c = cat.conquista(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->incremental()) << id;
    }
    for (const auto& id : ids.conquistasSimples()) {
        const auto* c = cat.conquista(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_FALSE(c->incremental()) << id;
    }
    for (const auto& id : ids.eventos()) EXPECT_TRUE(cat.temEvento(id)) << id;
}

TEST_F(GooglePlayServicesTest, WithoutAnInstalledClientTheLocalServiceServes) {
    GooglePlayServices::definirCliente(nullptr);
    GooglePlayServices::logar();
    EXPECT_FALSE(GooglePlayServices::isLogado());
    eng->step();
    ASSERT_TRUE(GooglePlayServices::isLogado());
    GooglePlayServices::matarInimigo();
    GooglePlayServices::matarInimigo();
    // This step also writes the state file that is looked for at the end.
    eng->step();
    auto* local = dynamic_cast<ClienteJogosLocal*>(GooglePlayServices::cliente());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->passos(ids.achievement_rampage), 2);
    EXPECT_EQ(local->contagem(ids.event_killed_enemies), 2);
    EXPECT_TRUE(std::filesystem::exists(dados.path / ClienteJogosLocal::kArquivo));
}

} // namespace
