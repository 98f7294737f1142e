/*
 * Drives the main menu through its own buttons and checks what each press leaves behind: the
 * active scene, the stored settings, the save file and the run data. Settings that decide what the
 * menu shows are written before the scene loads, then the scene gets one step before anything is
 * looked up. Buttons that leave the menu go through the loading scene, so their target is read
 * from the CenaCarregada key. The run data is one shared instance, which is why tests put known
 * values in it before pressing.
 */
#include "ui/MenuInicial.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "progress/SaveSystem.h"
#include "ui/Aviso.h"
#include "ui/Configuracoes.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <gtest/gtest.h>

namespace {

// Opens the menu scene on construction. The callback runs before the load, so the menu starts with
// its settings already in place.
struct Menu : Telas {
    MenuInicial* menu = nullptr;
    explicit Menu(std::function<void(engine::Settings&)> antes = {}) {
        if (antes) antes(settings());
        carregar(cenas::kMenu);
        passos(1);
        menu = cena().findObjectOfType<MenuInicial>();
    }
    // The target a transition via loading stored, once the loading scene is up.
    int destino() {
        // The step lets the requested scene come up. A result of -1 means the loading scene did
        // not open, and -9 that it opened with no target stored.
        passos(1);
        return atual() == cenas::kLoading ? settings().getInt("CenaCarregada", -9) : -1;
    }
};

TEST(MenuInicial, ShopButtonFollowsTheShopIntroductionAndTheColumnCloses) {
    for (int tutorial2 : {0, 1}) {
        Menu m([&](engine::Settings& s) {
            if (tutorial2) s.setInt("Tutorial2", 1);
        });
        EXPECT_EQ(m.settings().getInt("Abertura", 0), 1);
        EXPECT_EQ(m.objetoMesmoOculto("btnLoja")->activeSelf(), tutorial2 == 1);
        // No gap where a hidden button would be.
        auto y = [&](const char* n) { return m.objetoMesmoOculto(n)->getComponent<engine::UiRect>()->position.y; };
        // With the shop button shown between them, Play and the death log are two column steps
        // apart; with it hidden, the log moves up and one step is left.
        EXPECT_FLOAT_EQ(y("btnJogar") - y("btnMenuLogsMorte"),
                        tutorial2 ? 2 * m.menu->passoColuna : m.menu->passoColuna);
    }
}

TEST(MenuInicial, PlayStartsARunAndOpensTheTutorialOnlyTheFirstTime) {
    for (int passou : {0, 1}) {
        Menu m([&](engine::Settings& s) {
            if (passou) s.setInt("PassouTutorial", 1);
        });
        // Values a new run cannot have, so the 1 and 0 expected below prove that the press reset
        // them.
        DadosPartida::Instance().estagioAtual = 12;
        DadosPartida::Instance().moedas = 40;
        ASSERT_TRUE(m.clicar("btnJogar"));
        EXPECT_EQ(DadosPartida::Instance().estagioAtual, 1) << "a new run";
        EXPECT_EQ(DadosPartida::Instance().moedas, 0);
        EXPECT_EQ(m.destino(), passou ? cenas::kSelecaoFases : cenas::kTutorial);
    }
}

TEST(MenuInicial, OtherButtonsGoWhereTheySay) {
    const struct {
        const char* botao;
        int destino;
    } casos[] = {{"btnMenuLogsMorte", cenas::kRegistroMortes},
                 {"btnProfecia", cenas::kHistoria},
                 {"btnTutorial", cenas::kTutorial},
                 {"btnCreditos", cenas::kCreditos}};
    for (const auto& c : casos) {
        // A new menu for each case, because a successful press leaves the scene.
        Menu m([](engine::Settings& s) { s.setInt("Tutorial2", 1); });
        // The death log button is on the menu itself; the other three are pressed with the
        // settings panel open, after a step for it to appear.
        if (std::string(c.botao) != "btnMenuLogsMorte") {
            ASSERT_TRUE(m.clicar("btnConfiguracoes"));
            m.passos(1);
        }
        ASSERT_TRUE(m.clicar(c.botao)) << c.botao;
        EXPECT_EQ(m.destino(), c.destino) << c.botao;
    }
    Menu m([](engine::Settings& s) { s.setInt("Tutorial2", 1); });
    ASSERT_TRUE(m.clicar("btnLoja"));
    EXPECT_EQ(m.destino(), cenas::kLoja);
}

TEST(MenuInicial, ResetAsksFirstThenErasesEverythingButTheDeviceLanguage) {
    // Set before the menu exists and, being declared first, destroyed after it. The stored
    // language starts at 0, so the 2 found after the reset can only have come from the device.
    Locale l("es_AR.UTF-8");
    Menu m([](engine::Settings& s) {
        s.setInt("PassouTutorial", 1);
        s.setInt("Tutorial2", 1);
        s.setInt("Volume", 0);
        s.setInt("Idioma", 0);
    });
    // Gives the save something to lose: cancelling must keep the 250 coins, and confirming must
    // leave a save equal to a fresh one.
    DadosPartida::Instance().salvarMoedas(250);
    DadosPartida::Instance().salvarAtributos(2, 1, 1, 1, 3);

    // Opening asks; cancelling changes nothing.
    ASSERT_TRUE(m.clicar("btnResetar"));
    m.passos(1);
    EXPECT_TRUE(m.objetoMesmoOculto("PainelResetar")->activeSelf());
    EXPECT_FALSE(m.botao("btnJogar")->interactable) << "the menu behind the panel is out of reach";
    ASSERT_TRUE(m.clicar("btnNao"));
    m.passos(1);
    EXPECT_FALSE(m.objetoMesmoOculto("PainelResetar")->activeSelf());
    EXPECT_TRUE(m.botao("btnJogar")->interactable);
    EXPECT_EQ(SaveSystem::LoadSave().moedas, 250);
    EXPECT_EQ(m.settings().getInt("Tutorial2", 0), 1);

    // The panel's texts follow a language chosen while it was closed.
    m.settings().setInt("Idioma", 1);
    ASSERT_TRUE(m.clicar("btnResetar"));
    m.passos(1);
    EXPECT_EQ(m.texto("btnSim"), telas::traducoes("menu", "resetSim")[1]);

    ASSERT_TRUE(m.clicar("btnSim"));
    m.passos(1);
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{}) << "an all-zero save";
    // The whole map is compared, so a single key left over fails the test, even one not named
    // here.
    EXPECT_EQ(m.settings().values(), (std::map<std::string, int>{{"Idioma", 2}}))
        << "every key erased, the language rewritten from the device";
    // Erasing Tutorial2 takes the shop button away again, without the scene being reloaded by the
    // test.
    EXPECT_FALSE(m.objetoMesmoOculto("btnLoja")->activeSelf());
    EXPECT_FALSE(m.objetoMesmoOculto("PainelResetar")->activeSelf());
    EXPECT_EQ(m.texto("btnJogar"), telas::traducoes("menu", "jogar")[2]) << "the menu now speaks Spanish";
}

// The boss shortcut hides behind holding the title down for three seconds.
TEST(MenuInicial, BossShortcutNeedsTheTitleHeldDown) {
    Menu m;
    auto& in = m.eng->input();
    auto* logo = m.objeto("Logo")->getComponent<engine::UiRect>();
    // The logo's centre is in canvas units while the pointer works in screen pixels, so it is
    // converted once and used for both mouse and touch.
    const engine::Vec2 tela = m.eng->canvasToScreen(logo->canvasCentre());

    // A short press does nothing.
    in.mouse = tela;
    in.mouseDown = in.mouseHeld = true;
    m.segundos(1.0f);
    in.mouseHeld = false;
    in.mouseUp = true;
    m.passos(1);
    EXPECT_EQ(m.atual(), cenas::kMenu);

    // A held touch does.
    in.touches = {{3, engine::Touch::Phase::Began, tela}};
    m.passos(1);
    // The same finger, 3, stays at the same point, which makes it one continuous hold. At 60 steps
    // a second, 200 steps are about 3.3 seconds, just over the time needed, and the loop ends as
    // soon as the scene changes.
    in.touches = {{3, engine::Touch::Phase::Stationary, tela}};
    for (int i = 0; i < 200 && m.atual() == cenas::kMenu; ++i) m.eng->step();
    in.touches.clear();
    EXPECT_EQ(m.atual(), cenas::kLoading);
    EXPECT_EQ(m.settings().getInt("CenaCarregada", -9), cenas::kBoss);
    // The coins must be both in the file and in the copy the run data holds.
    EXPECT_EQ(SaveSystem::LoadSave().moedas, 10000);
    EXPECT_EQ(DadosPartida::Instance().arquivoSave.moedas, 10000);
}

// Pointer clicks reach only the topmost panel; Escape closes it.
TEST(MenuInicial, PanelsTakeThePointerAndEscapeClosesThem) {
    Menu m;
    ASSERT_TRUE(m.clicar("btnConfiguracoes"));
    m.passos(1);
    auto* config = m.cena().findObjectOfType<Configuracoes>();
    ASSERT_TRUE(config->gameObject().activeSelf());
    EXPECT_FALSE(m.clicar("btnJogar"));
    auto* foco = m.eng->ui().focused();
    ASSERT_NE(foco, nullptr);
    bool dentro = false;
    // Climbs from the focused button through its parents, so a button nested at any depth in the
    // panel counts as inside.
    for (auto* g = &foco->gameObject(); g; g = g->transform.parent()) dentro |= g == &config->gameObject();
    EXPECT_TRUE(dentro) << "focus moved into the panel";
    m.eng->input().press(engine::Key::Escape);
    m.passos(2);
    EXPECT_FALSE(config->gameObject().activeSelf());
    EXPECT_TRUE(m.clicar("btnJogar"));
}

} // namespace

namespace {

// The menu's sign-in button says what became of the press, in the player's
// language: a sign-in under way and then its result, or that he is already in.
TEST(MenuInicial, SignInSaysWhatHappened) {
    for (bool sucesso : {true, false}) {
        Telas t;
        t.settings().setInt("Idioma", 2);
        t.carregar(cenas::kMenu);
        t.passos(1);
        std::vector<std::string> vistos;
        // Steps one frame at a time and notes the notice's text whenever it differs from the last
        // one noted. Half a second is 30 steps. Frames with no notice are skipped, so the same
        // text coming back after a gap is not noted twice.
        auto olhar = [&](float segundos) {
            for (int i = 0; i < int(segundos * 60); ++i) {
                t.passos(1);
                const std::string agora = Aviso::atual() ? Aviso::atual()->texto() : std::string();
                if (!agora.empty() && (vistos.empty() || vistos.back() != agora)) vistos.push_back(agora);
            }
        };
        auto linha = [](const char* chave) { return telas::traducoes("menu", chave)[2]; };
        ASSERT_TRUE(t.clicar("btnOnline"));
        EXPECT_EQ(t.online->autenticacoes, 1);
        olhar(0.5f);
        t.online->concluir(sucesso);
        // Long enough for the result to be shown and to go away; a notice still up would be noted
        // again after the list is cleared and spoil the second half.
        olhar(2 * Aviso::kSegundos + 1);
        EXPECT_EQ(vistos, (std::vector<std::string>{linha("onlineConectando"),
                                                    linha(sucesso ? "onlineConectado" : "onlineFalhou")}));
        vistos.clear();
        ASSERT_TRUE(t.clicar("btnOnline"));
        olhar(Aviso::kSegundos + 1);
        if (sucesso) {
            EXPECT_EQ(t.online->autenticacoes, 1) << "already in: no second sign-in";
            EXPECT_EQ(vistos, std::vector<std::string>{linha("onlineJaConectado")});
        } else {
            // This second attempt is never concluded, so the notice of a sign-in under way is the
            // only one expected.
            EXPECT_EQ(t.online->autenticacoes, 2) << "a failed sign-in may be tried again";
            EXPECT_EQ(vistos, std::vector<std::string>{linha("onlineConectando")});
        }
    }
}

} // namespace
