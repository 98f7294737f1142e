/*
 * Runs the local achievements client against a file in a temporary folder and checks sign-in,
 * counting, unlocking, pop-ups and what survives on disk. The fixture starts an engine, routes
 * notices to the on-screen pop-up and names the state file; a client then signs in and gets its
 * answer when the engine steps. Reports count from then on, and the file is written on a step or
 * when the client is destroyed. Building a second client on the same path shows what was really
 * saved.
 */
#include "support/MotorTeste.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Avisos.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "online/ClienteJogosLocal.h"
#include "support/TempDir.h"
#include "ui/Aviso.h"

namespace {

// "passo" needs 3 steps, while "unica" has no step count and so can't be incremented, just
// reported as done.
CatalogoConquistas catalogo() {
    return CatalogoConquistas::fromJson(nlohmann::json::parse(R"({
          "conquistas": [
            {"id": "passo", "nome": ["Passo", "Step", "Paso"], "passos": 3},
            {"id": "unica", "nome": ["Única", "Single", "Única"]}
          ],
          "eventos": ["mortes"]
        })"),
                                        "catalogo.json");
}

class ClienteJogosLocalTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after it and the folder outlives whatever the
    // engine still does there.
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    std::filesystem::path arquivo;

    void SetUp() override {
        eng = testsupport::motorTeste(dados.path);
        avisos::definirExibidor(&Aviso::mostrar);
        // Language 1 picks the second name in the catalogue, which is why the pop-up says "Step".
        eng->settings().setInt("Idioma", 1);
        arquivo = dados.path / ClienteJogosLocal::kArquivo;
    }

    std::unique_ptr<ClienteJogosLocal> autenticado() {
        auto c = std::make_unique<ClienteJogosLocal>(arquivo, catalogo());
        c->autenticar(nullptr);
        eng->step();
        EXPECT_TRUE(c->autenticado());
        return c;
    }
};

TEST_F(ClienteJogosLocalTest, SignInSucceedsOnALaterFrame) {
    ClienteJogosLocal c(arquivo, catalogo());
    int respostas = 0;
    bool ok = false;
    c.autenticar([&](bool sucesso, const std::string&) {
        ++respostas;
        ok = sucesso;
    });
    EXPECT_EQ(respostas, 0);
    // Reports before the sign-in lands are refused, as a real service would.
    c.incrementarEvento("mortes", 1);
    eng->step();
    EXPECT_EQ(respostas, 1);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(c.autenticado());
    EXPECT_EQ(c.contagem("mortes"), 0);
    // A further step must not repeat the answer.
    eng->step();
    EXPECT_EQ(respostas, 1);
}

TEST_F(ClienteJogosLocalTest, IncrementsUnlockAtTheirTargetWithAPopUp) {
    auto c = autenticado();
    c->incrementarConquista("passo", 2);
    EXPECT_EQ(c->passos("passo"), 2);
    EXPECT_FALSE(c->desbloqueada("passo"));
    EXPECT_EQ(Aviso::atual(), nullptr);

    c->incrementarConquista("passo", 5); // past the target: stops there
    EXPECT_EQ(c->passos("passo"), 3);
    EXPECT_TRUE(c->desbloqueada("passo"));
    ASSERT_NE(Aviso::atual(), nullptr);
    EXPECT_EQ(Aviso::atual()->texto(), "Achievement unlocked: Step");

    // Unlocked once: no second pop-up, no more steps.
    c->incrementarConquista("passo", 1);
    c->reportarProgresso("passo", 100);
    EXPECT_EQ(c->passos("passo"), 3);
    EXPECT_EQ(Aviso::atual()->naFila(), 0u);

    // Not incremental, unknown or empty increments change nothing.
    c->incrementarConquista("unica", 1);
    c->incrementarConquista("outra", 1);
    c->incrementarEvento("outro", 1);
    c->incrementarEvento("mortes", 0);
    EXPECT_FALSE(c->desbloqueada("unica"));
    EXPECT_EQ(c->contagem("mortes"), 0);
    c->reportarProgresso("unica", 100);
    EXPECT_TRUE(c->desbloqueada("unica"));
    // The pop-up for "passo" is still showing, so this one waits behind it.
    EXPECT_EQ(Aviso::atual()->naFila(), 1u);
}

TEST_F(ClienteJogosLocalTest, StateSurvivesARestart) {
    {
        auto c = autenticado();
        c->incrementarConquista("passo", 2);
        c->reportarProgresso("unica", 100);
        c->incrementarEvento("mortes", 4);
        eng->step(); // written once the frame's reports are in
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        c->incrementarEvento("mortes", 1);
        // ...and whatever is still pending when the client goes.
    }
    // This client never signs in: the saved state is read on construction. The count of 5 is the 4
    // written on the step plus the 1 written as the first client was destroyed.
    ClienteJogosLocal depois(arquivo, catalogo());
    EXPECT_EQ(depois.passos("passo"), 2);
    EXPECT_FALSE(depois.desbloqueada("passo"));
    EXPECT_TRUE(depois.desbloqueada("unica"));
    EXPECT_EQ(depois.contagem("mortes"), 5);
    EXPECT_TRUE(depois.arquivoDanificado().empty());
}

TEST_F(ClienteJogosLocalTest, DamagedStateIsMovedAsideAndStartsFresh) {
    // An empty file, one cut off midway, then valid JSON with the wrong shape: a list, negative
    // steps, steps as text, a fractional count and a missing event table.
    const std::string casos[] = {
        "",
        "{\"conquistas\": {\"passo\": {\"passos\": 2, \"desbl",
        "[1, 2, 3]",
        R"({"conquistas": {"passo": {"passos": -4, "desbloqueada": false}}, "eventos": {}})",
        R"({"conquistas": {"passo": {"passos": "2", "desbloqueada": false}}, "eventos": {}})",
        R"({"conquistas": {}, "eventos": {"mortes": 1.5}})",
        R"({"conquistas": {}})",
    };
    for (const auto& conteudo : casos) {
        SCOPED_TRACE(conteudo);
        ASSERT_TRUE(engine::writeFileAtomically(arquivo, conteudo));
        auto c = std::make_unique<ClienteJogosLocal>(arquivo, catalogo());
        const auto guardado = c->arquivoDanificado();
        ASSERT_FALSE(guardado.empty());
        std::string lido;
        ASSERT_TRUE(engine::readWholeFile(guardado, lido));
        EXPECT_EQ(lido, conteudo);
        // Nothing is rescued from a damaged file, not even the 2 steps still readable in the
        // cut-off one.
        EXPECT_EQ(c->passos("passo"), 0);

        c->autenticar(nullptr);
        eng->step();
        c->incrementarEvento("mortes", 1);
        // Destroying the client without another step leaves the writing to its destructor, and the
        // next client must find a good file.
        c.reset();
        ClienteJogosLocal depois(arquivo, catalogo());
        EXPECT_TRUE(depois.arquivoDanificado().empty());
        EXPECT_EQ(depois.contagem("mortes"), 1);
        std::filesystem::remove(guardado);
    }
}

} // namespace
