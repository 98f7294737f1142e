/*
 * Builds the stage scene from its JSON record and checks both ends of that path: what a good
 * record produces and how a bad one is refused. A test takes a copy of the shipped record, may
 * change a field, reads it with `fromJson` and hands the result to `montarCenaEstagio`. Faults of
 * shape are expected from the reading, and names that match nothing from `problemasCenaEstagio`
 * and the build. The fixture gives a test its own engine and data folder, with the saved progress
 * reset.
 */
#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/TiposMonstro.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using app::DefinicaoCenaEstagio;

// Members are destroyed in reverse order, so the engine goes before the folder it was given. The
// constructor registers the types ahead of any template lookup, and resets the run's data because
// `DadosPartida` is a shared instance that would carry values from one test to the next.
struct Motor {
    testsupport::TempDir data;
    std::unique_ptr<engine::Engine> eng;
    Motor() {
        eng = testsupport::motorTeste(data.path, {}, 5);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida::Instance().estagioAtual = 1;
    }
    // Returned by value, so a test can edit its copy without touching what the next call reads.
    nlohmann::json registro() const { return eng->assets().json(app::kRegistroCenaEstagio); }
};

// Its start notes whether the hero's had already run.
struct LabirintoOrdem : Labirinto {
    // Static because the object is made inside the registered factory; the test sets the count to
    // zero before it builds.
    static inline int inicios = 0;
    static inline bool heroiAntes = false;
    void start() override {
        ++inicios;
        auto* p = scene().findWithTag("Player");
        // A missing hero also leaves this false, the value the test expects, so the test checks
        // separately that the hero did start.
        heroiAntes = p && p->getComponent<Player>()->started();
        Labirinto::start();
    }
};

} // namespace

TEST(CenaEstagio, ShippedRecordHasNoFaultAndBuildsTheWholeScene) {
    Motor m;
    auto d = DefinicaoCenaEstagio::fromJson(m.registro(), "Cenas/Estagio.json");
    EXPECT_EQ(app::problemasCenaEstagio(d, m.eng->templates()), std::vector<std::string>{});
    auto partes = app::montarCenaEstagio(m.eng->scene(), d);
    // The checks below go through `labirinto`, so a null part stops the test here.
    ASSERT_TRUE(partes.labirinto && partes.heroi && partes.hud);
    EXPECT_EQ(partes.labirinto->hud, partes.hud);
    EXPECT_TRUE(partes.labirinto->hudFase && partes.labirinto->painelAnima);
    EXPECT_EQ(partes.labirinto->modelos.efeitoMiss, &m.eng->templates().get("Templates/EfeitoMiss"));
    EXPECT_EQ(partes.labirinto->modelos.chao, &m.eng->templates().get("Templates/Chao"));
    EXPECT_NE(m.eng->scene().findWithTag("Music"), nullptr);
    EXPECT_NE(m.eng->scene().findByName("Main Camera"), nullptr);
}

TEST(CenaEstagio, MonsterSlotsComeFromTheTableUnlessTheRecordNamesThem) {
    Motor m;
    auto j = m.registro();
    // This guards the premise: if the shipped record named a slot, the loop below would no longer
    // show that the table fills it.
    for (const auto& tipo : kTiposMonstro) EXPECT_FALSE(j["templates"].contains(tipo.slot)) << tipo.slot;
    j["templates"]["slime"] = "Templates/Scaly";
    auto partes = app::montarCenaEstagio(m.eng->scene(), DefinicaoCenaEstagio::fromJson(j, "Cenas/Estagio.json"));
    for (size_t i = 0; i < kNumTiposMonstro; ++i) {
        const char* esperado = i == kTipoSlime ? "Templates/Scaly" : kTiposMonstro[i].modelo;
        EXPECT_EQ(partes.labirinto->modelos.modelosMonstro[i], &m.eng->templates().get(esperado))
            << kTiposMonstro[i].slot;
    }
}

TEST(CenaEstagio, ControllerStartsBeforeTheHero) {
    Motor m;
    app::registrarControladorEstagio(
        "LabirintoOrdem", [](engine::GameObject& o) -> Labirinto& { return o.addComponent<LabirintoOrdem>(); });
    auto j = m.registro();
    j["controlador"] = "LabirintoOrdem";
    LabirintoOrdem::inicios = 0;
    auto partes = app::montarCenaEstagio(m.eng->scene(), DefinicaoCenaEstagio::fromJson(j, "Cenas/Estagio.json"));
    // A plain Labirinto here would leave `inicios` at 0 and prove nothing about the order.
    ASSERT_NE(dynamic_cast<LabirintoOrdem*>(partes.labirinto), nullptr);
    // A single step has to run both starts.
    m.eng->step();
    EXPECT_EQ(LabirintoOrdem::inicios, 1);
    EXPECT_FALSE(LabirintoOrdem::heroiAntes);
    EXPECT_TRUE(partes.heroi->getComponent<Player>()->started());
    // The controller's start registered the hero at his cell.
    ASSERT_FALSE(partes.labirinto->quadro().personagensLabirinto().empty());
    EXPECT_EQ(partes.labirinto->quadro().personagensLabirinto()[0].get(), partes.heroi);
}

TEST(CenaEstagio, FaultsAreRefusedNamingTheRecordAndTheFieldAndBuildNothing) {
    struct Caso {
        const char* nome;
        void (*mudar)(nlohmann::json&);
        const char* campo;
    };
    const Caso casos[] = {
        {"unknown slot", [](nlohmann::json& j) { j["templates"]["chaoo"] = "Templates/Chao"; },
         "field 'templates.chaoo'"},
        {"missing template", [](nlohmann::json& j) { j["templates"]["golem"] = "Templates/Nenhum"; },
         "field 'templates.golem'"},
        {"missing hero", [](nlohmann::json& j) { j["heroi"] = "Templates/Nenhum"; }, "field 'heroi'"},
        {"unknown controller", [](nlohmann::json& j) { j["controlador"] = "Chefe"; }, "field 'controlador'"},
    };
    Motor m;
    for (const auto& c : casos) {
        auto j = m.registro();
        c.mudar(j);
        auto d = DefinicaoCenaEstagio::fromJson(j, "Cenas/Teste.json");
        const auto problemas = app::problemasCenaEstagio(d, m.eng->templates());
        // Exactly one problem: a fault must not be told twice or bring others with it.
        ASSERT_EQ(problemas.size(), 1u) << c.nome;
        EXPECT_NE(problemas[0].find("Cenas/Teste.json: " + std::string(c.campo)), std::string::npos) << problemas[0];
        try {
            app::montarCenaEstagio(m.eng->scene(), d);
            ADD_FAILURE() << c.nome << ": built";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Cenas/Teste.json: " + std::string(c.campo)), std::string::npos)
                << e.what();
        }
        // The scene is shared by the cases, so a leftover object would also spoil the next one.
        EXPECT_TRUE(m.eng->scene().objects().empty()) << c.nome;
    }
}

TEST(CenaEstagio, RecordReadingRefusesBadFields) {
    struct Caso {
        void (*mudar)(nlohmann::json&);
        const char* campo;
    };
    const Caso casos[] = {
        {[](nlohmann::json& j) { j.erase("controlador"); }, "field 'controlador'"},
        {[](nlohmann::json& j) { j["templates"] = nlohmann::json::array(); }, "field 'templates'"},
        {[](nlohmann::json& j) { j["templates"]["chao"] = 3; }, "field 'templates.chao'"},
        {[](nlohmann::json& j) { j["fundoCamera"] = "0b0a12"; }, "field 'fundoCamera'"},
        {[](nlohmann::json& j) { j["fundoCamera"] = "#0b0a1g"; }, "field 'fundoCamera'"},
        {[](nlohmann::json& j) { j["hud"] = "sim"; }, "field 'hud'"},
    };
    Motor m;
    // The untouched record is read first, so the refusals below come from the edits. A colour
    // needs its '#': "0b0a12" lacks it, and "#0b0a1g" ends in a character that is no hex digit.
    EXPECT_EQ(DefinicaoCenaEstagio::fromJson(m.registro(), "x").fundoCamera, engine::Color::hex(0x0b0a12));
    for (const auto& c : casos) {
        auto j = m.registro();
        c.mudar(j);
        try {
            DefinicaoCenaEstagio::fromJson(j, "Cenas/Teste.json");
            ADD_FAILURE() << c.campo << ": read";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Cenas/Teste.json: " + std::string(c.campo)), std::string::npos)
                << e.what();
        }
    }
}
