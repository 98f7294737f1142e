/*
 * Checks the death log pages and the two credits scenes by pressing their buttons, and the reading
 * of the network addresses by itself. Log records are written through the save system before the
 * scene opens, and a network record is laid over the content before the credits load, because the
 * scenes are expected to show what they find on opening. Addresses opened by the buttons are
 * gathered by the engine's platform services, where the test reads them back in order.
 */
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "engine/AssetStore.h"
#include "engine/PlatformServices.h"
#include "progress/SaveSystem.h"
#include "ui/MenuLogs.h"
#include "ui/RedesSociais.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The pointer is null until abrir has loaded the scene and run a step, and linha reads through it,
// so abrir comes first. Tests write their records before calling it.
struct Logs : Telas {
    MenuLogs* logs = nullptr;
    void abrir() {
        carregar(cenas::kRegistroMortes);
        passos(1);
        logs = cena().findObjectOfType<MenuLogs>();
    }
    std::string linha(size_t i) const { return logs->variaveis[i]->text; }
};

TEST(MenuLogs, PagesShowEachDeathAndWrapBothWays) {
    Logs t;
    // Each record differs from its neighbours, so a wrong page shows. The second one, i = 1, gives
    // stage 5, 10 coins in the vault, 6 lost and levels 1, 2, 3 and 1, which are the lines of
    // pagina1.
    for (int i = 0; i < 3; ++i) SaveSystem::gerarLog(4 + i, 10 * i, 5 + i, 1, 2, 3, i);
    t.abrir();
    EXPECT_EQ(t.linha(0), "Tentativa: 0");
    const char* pagina1[8] = {"Tentativa: 1",       "Estágio: 5",        "Moedas no Cofre 10",  "Moedas Perdidas: 6",
                              "Nível Fortitude: 1", "Nível Potência: 2", "Nível Celeridade: 3", "Nível Fortuna: 1"};
    ASSERT_TRUE(t.clicar("btnProximo"));
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(t.linha(i), pagina1[i]);
    EXPECT_EQ(t.texto("Pagina"), "2 / 3");
    // From page 2 this press reaches page 3, and the next one wraps round to index 0.
    t.clicar("btnProximo");
    t.clicar("btnProximo"); // right from the last shows the first
    EXPECT_EQ(t.logs->indexAtual, 0);
    EXPECT_EQ(t.linha(0), "Tentativa: 0");
    t.clicar("btnAnterior"); // left from the first shows the last
    EXPECT_EQ(t.logs->indexAtual, 2);
    EXPECT_EQ(t.linha(1), "Estágio: 6");
    ASSERT_TRUE(t.clicar("btnVoltarMenu"));
    EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kMenu);
}

// No log, and a log file with no record in it, both read "not dead yet" on every
// line; the arrows then change nothing.
TEST(MenuLogs, NoDeathsYet) {
    for (bool arquivoVazio : {false, true}) {
        Logs t;
        // Opening the stream is enough to create the file, and nothing is written to it, so it
        // exists with a length of zero.
        if (arquivoVazio) std::ofstream(SaveSystem::logPath(), std::ios::binary).flush();
        t.abrir();
        for (const char* b : {"btnProximo", "btnAnterior", "btnAnterior"}) {
            // Read at the top of each pass, so the second and third passes see what the press
            // before them did.
            for (size_t i = 0; i < 8; ++i) EXPECT_EQ(t.linha(i), MenuLogs::kSemMortes);
            t.clicar(b);
        }
        EXPECT_EQ(std::string(MenuLogs::kSemMortes), "Você ainda não morreu!");
    }
}

// A network button is shown only for a page set in content, the shown ones stay
// centred, and each opens its own address; the shipped content sets none.
TEST(Creditos, NetworkButtonsOpenTheConfiguredAddressesAndUnsetOnesAreHidden) {
    // The names in botoes and the positions in xs run in parallel. Shown buttons stand 420 units
    // apart around 0: one at 0, two at -210 and 210, three at -420, 0 and 420.
    const struct {
        const char* redes; // laid over the content; empty: the shipped record
        std::vector<std::string> botoes;
        std::vector<float> xs;
    } casos[] = {
        {"", {}, {}},
        {R"({"twitter": "https://twitter.com/labirinto", "instagram": "https://instagram.com/labirinto"})",
         {"botaoTwitter", "botaoInstagram"},
         {-210, 210}},
        {R"({"twitter": "", "facebook": "https://facebook.com/labirinto", "instagram": ""})", {"botaoFacebook"}, {0}},
        {R"({"twitter": "https://t.co/a", "facebook": "https://f.co/b", "instagram": "https://i.co/c"})",
         {"botaoTwitter", "botaoFacebook", "botaoInstagram"},
         {-420, 0, 420}},
    };
    for (const auto& c : casos) {
        for (int cena : {cenas::kCreditos, cenas::kCreditosFinais}) {
            Telas t;
            if (*c.redes) {
                // Has to be in place before the scene loads, since the buttons shown and their
                // positions depend on it.
                std::filesystem::create_directories(t.overlay.path / "online");
                std::ofstream(t.overlay.path / "online" / "redes.json") << c.redes;
            }
            t.carregar(cena);
            t.passos(1);
            auto redes = t.eng->assets().load<RedesSociais>(RedesSociais::kCaminho);
            std::vector<std::string> esperados;
            for (const char* b : {"botaoTwitter", "botaoFacebook", "botaoInstagram"}) {
                const auto at = std::find(c.botoes.begin(), c.botoes.end(), b);
                if (at == c.botoes.end()) {
                    // This lookup also finds inactive objects, as the menu tests rely on, so null
                    // means that the button is not in the scene at all.
                    EXPECT_EQ(t.objetoMesmoOculto(b), nullptr) << c.redes << ": " << b;
                    continue;
                }
                auto* rect = t.objeto(b)->getComponent<engine::UiRect>();
                EXPECT_EQ(rect->position.x, c.xs[size_t(at - c.botoes.begin())]) << c.redes << ": " << b;
                ASSERT_TRUE(t.clicar(b)) << c.redes << ": " << b;
                const std::string nome = b;
                // The expected address comes from the record the engine loaded and is added in the
                // order of the presses. Comparing the full lists then catches a swapped address, a
                // missing one or one opened twice.
                esperados.push_back(nome == "botaoTwitter"    ? redes.twitter
                                    : nome == "botaoFacebook" ? redes.facebook
                                                              : redes.instagram);
            }
            EXPECT_EQ(t.eng->services().openedUrls(), esperados) << c.redes;
            for (const auto& u : t.eng->services().openedUrls()) EXPECT_FALSE(u.empty());
            ASSERT_TRUE(t.clicar("botaoVoltar"));
            // After the last boss the way out closes the run on the game-over screen.
            EXPECT_EQ(t.settings().getInt("CenaCarregada", -9),
                      cena == cenas::kCreditos ? cenas::kMenu : cenas::kGameOver);
        }
    }
}

TEST(Creditos, AddressesMustBeWebAddresses) {
    const struct {
        const char* json;
        const char* falta;
    } casos[] = {
        {R"({"twitter": "https://example.com/labirinto", "instagram": "https://b"})", "placeholder host"},
        {R"({"facebook": "https://www.EXAMPLE.org/x"})", "placeholder host"},
        {R"({"instagram": "http://user@pages.test:8080/x"})", "placeholder host"},
        {R"({"twitter": "https:///path"})", "field 'twitter'"},
        {R"({"twitter": "file:///etc/passwd", "facebook": "https://a", "instagram": "https://b"})", "field 'twitter'"},
        {R"({"twitter": "https://a", "facebook": 3, "instagram": "https://b"})", "field 'facebook'"},
        {R"({"twitter": "https://a", "facebook": "https://b", "instagram": "https://x y"})", "field 'instagram'"},
        {R"({"twitter": "https://a", "facebook": "https://b", "instagram": "https://c", "youtube": "https://d"})",
         "field 'youtube': unknown key"},
        {R"([1, 2])", "expected an object"}};
    for (const auto& c : casos) {
        try {
            RedesSociais::fromJson(nlohmann::json::parse(c.json), "online/redes.json");
            // Reached only when the record was accepted. The failure is noted and the remaining
            // cases still run.
            ADD_FAILURE() << c.json;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("online/redes.json"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.falta), std::string::npos) << e.what();
        }
    }
}

} // namespace
