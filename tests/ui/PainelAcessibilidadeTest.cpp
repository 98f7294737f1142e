// The accessibility page: reached from the settings panel by pointer and by keys,
// each option stepping through its values into settings.json, controls remapped by
// pressing the new key (a key another action holds refused and named), and every
// default back with one press.
#include "ui/PainelAcessibilidade.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "engine/Audio.h"
#include "engine/UiSystem.h"
#include "ui/Configuracoes.h"
#include "ui/Textos.h"
#include "ui/ToqueLongo.h"
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

struct Pagina : Telas {
    PainelAcessibilidade* pa = nullptr;
    Pagina() {
        carregar(cenas::kMenu);
        passos(1);
        clicar("btnConfiguracoes");
        passos(1);
        pa = cena().findObjectOfType<PainelAcessibilidade>();
    }
    std::string focado() const {
        auto* f = eng->ui().focused();
        return f ? f->gameObject().name : "";
    }
    void tecla(engine::Key k) {
        eng->input().press(k);
        passos(1);
        eng->input().release(k);
        passos(1);
    }
    // A key as the window reports it, through the map.
    void teclaSdl(int32_t keycode) {
        eng->inputMap().keyDown(eng->input(), keycode);
        passos(1);
        eng->inputMap().keyUp(eng->input(), keycode);
        passos(1);
    }
    bool ativo(const std::string& nome) const {
        auto* o = objetoMesmoOculto(nome);
        return o && o->activeInHierarchy();
    }
};

TEST(PainelAcessibilidade, ReachedByKeysFromTheSettingsPanelAndEscapeGoesBackOnePage) {
    Pagina p;
    ASSERT_NE(p.pa, nullptr);
    for (int i = 0; i < 12 && p.focado() != "btnAcessibilidade"; ++i) p.tecla(engine::Key::Down);
    ASSERT_EQ(p.focado(), "btnAcessibilidade");
    p.tecla(engine::Key::Enter);
    EXPECT_TRUE(p.pa->aberta());
    EXPECT_FALSE(p.ativo("PainelConfig")) << "the page stands in for the panel";
    EXPECT_EQ(p.focado(), "btnOpcao_tamanhoTexto");
    // Every button of the page is reached by the arrows, going on from each.
    std::set<engine::Button*> vistos;
    std::vector<engine::Button*> fila{p.eng->ui().focused()};
    while (!fila.empty()) {
        engine::Button* b = fila.back();
        fila.pop_back();
        if (!b || !vistos.insert(b).second) continue;
        for (engine::Key k : {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right}) {
            p.eng->ui().focus(b);
            p.tecla(k);
            fila.push_back(p.eng->ui().focused());
        }
    }
    std::set<std::string> nomes;
    for (auto* b : vistos) nomes.insert(b->gameObject().name);
    EXPECT_EQ(nomes.size(), 13u);
    for (const char* b :
         {"btnOpcao_sensibilidade", "btnOpcao_calmas", "btnControles", "btnPadroes", "btnFecharAcessibilidade"})
        EXPECT_TRUE(nomes.count(b)) << b;
    p.eng->ui().focus(p.botao("btnOpcao_tamanhoTexto"));
    // Controls, then back to the options, then back to the settings panel.
    ASSERT_TRUE(p.clicar("btnControles"));
    EXPECT_TRUE(p.pa->controlesAbertos());
    p.tecla(engine::Key::Escape);
    EXPECT_TRUE(p.pa->aberta());
    EXPECT_FALSE(p.pa->controlesAbertos());
    p.tecla(engine::Key::Escape);
    EXPECT_FALSE(p.pa->aberta());
    EXPECT_TRUE(p.ativo("PainelConfig"));
    EXPECT_EQ(p.focado(), "btnAcessibilidade");
    p.tecla(engine::Key::Escape);
    EXPECT_FALSE(p.ativo("Configuracoes"));
}

TEST(PainelAcessibilidade, EachOptionStepsThroughItsValuesAndStoresEach) {
    const struct {
        const char* botao;
        const char* chave;
        std::vector<int> valores;
    } casos[] = {
        {"btnOpcao_tamanhoTexto", pref::kTamanhoTexto, {125, 150, 100}},
        {"btnOpcao_daltonico", pref::kModoDaltonico, {1, 0}},
        {"btnOpcao_contraste", pref::kAltoContraste, {1, 0}},
        {"btnOpcao_legendas", pref::kLegendas, {1, 0}},
        {"btnOpcao_calmas", pref::kImagensCalmas, {1, 0}},
        {"btnOpcao_velocidade", pref::kVelocidadeJogo, {85, 70, 100}},
        {"btnOpcao_musica", pref::kVolumeMusica, {75, 50, 25, 0, 100}},
        {"btnOpcao_efeitos", pref::kVolumeEfeitos, {75, 50, 25, 0, 100}},
        {"btnOpcao_umaMao", pref::kToqueUmaMao, {1, 0}},
        {"btnOpcao_sensibilidade", pref::kSensibilidadeToque, {150, 200, 50, 75, 100}},
    };
    Pagina p;
    ASSERT_TRUE(p.clicar("btnAcessibilidade"));
    p.passos(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        for (int v : c.valores) {
            ASSERT_TRUE(p.clicar(c.botao));
            EXPECT_EQ(p.settings().getInt(c.chave, -9), v);
            const std::string mostrado = p.texto(c.botao);
            if (c.valores.size() == 2) EXPECT_EQ(mostrado, telas::texto("acessibilidade", v ? "sim" : "nao"));
            else EXPECT_EQ(mostrado, std::to_string(v) + " %");
        }
    }
    // What lives in the engine follows at once.
    p.clicar("btnOpcao_velocidade");
    p.clicar("btnOpcao_velocidade");
    EXPECT_FLOAT_EQ(p.eng->clock().gameSpeed, 0.7f);
    p.clicar("btnOpcao_musica");
    p.clicar("btnOpcao_efeitos");
    p.clicar("btnOpcao_efeitos");
    EXPECT_FLOAT_EQ(p.eng->audio().musicLevel(), 0.75f);
    EXPECT_FLOAT_EQ(p.eng->audio().effectsLevel(), 0.5f);
    // Restore defaults: every key gone from the file, the engine back to normal,
    // settings the page does not own (the language) untouched.
    p.settings().setInt(pref::kIdioma, 2);
    p.settings().setInt(pref::chaveTeclaDe(engine::Key::Up), SDLK_w);
    ASSERT_TRUE(p.clicar("btnPadroes"));
    for (const auto& c : casos) EXPECT_FALSE(p.settings().hasKey(c.chave)) << c.chave;
    EXPECT_FALSE(p.settings().hasKey(pref::chaveTeclaDe(engine::Key::Up)));
    EXPECT_EQ(p.settings().getInt(pref::kIdioma, -9), 2);
    EXPECT_FLOAT_EQ(p.eng->clock().gameSpeed, 1.0f);
    EXPECT_FLOAT_EQ(p.eng->audio().musicLevel(), 1.0f);
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), telas::texto("acessibilidade", "padroesRestaurados"));
}

TEST(PainelAcessibilidade, ARemapTakesTheNextKeyAndRefusesOneAnotherActionHolds) {
    using engine::Key;
    Pagina p;
    p.clicar("btnAcessibilidade");
    p.clicar("btnControles");
    p.passos(1);
    auto& mapa = p.eng->inputMap();
    auto mensagem = [&](const char* chave, Key acao, const std::string& tecla) {
        std::string m = telas::texto("acessibilidade", chave);
        m.replace(m.find("{acao}"), 6, PainelAcessibilidade::nomeAcao(acao));
        if (auto at = m.find("{tecla}"); at != std::string::npos) m.replace(at, 7, tecla);
        return m;
    };
    // Down belongs to Down: refused and named, and the press moved nothing.
    ASSERT_TRUE(p.clicar("btnTecla_Esquerda"));
    EXPECT_EQ(p.texto("btnTecla_Esquerda"), "?");
    const std::string antes = p.focado();
    p.teclaSdl(SDLK_DOWN);
    EXPECT_EQ(p.focado(), antes) << "the key went to the remap only";
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), mensagem("recusada", Key::Down, "\xE2\x86\x93"));
    EXPECT_FALSE(p.settings().hasKey(pref::chaveTeclaDe(Key::Left)));
    EXPECT_EQ(mapa.actionOfKey(SDLK_LEFT), Key::Left);
    // A is free: Left now answers to A alone, stored, and shown on its button.
    ASSERT_TRUE(p.clicar("btnTecla_Esquerda"));
    p.teclaSdl(SDLK_a);
    EXPECT_EQ(p.settings().getInt(pref::chaveTeclaDe(Key::Left), -9), SDLK_a);
    EXPECT_EQ(mapa.actionOfKey(SDLK_a), Key::Left);
    EXPECT_EQ(mapa.actionOfKey(SDLK_LEFT), std::nullopt);
    EXPECT_EQ(p.texto("btnTecla_Esquerda"), "A");
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), mensagem("trocada", Key::Left, "A"));
    // The arrow it gave up can go to another action.
    ASSERT_TRUE(p.clicar("btnTecla_Pausa"));
    p.teclaSdl(SDLK_LEFT);
    EXPECT_EQ(mapa.actionOfKey(SDLK_LEFT), Key::Space);
    // Pad buttons: A is Confirm's, so refused; Y is free. A key where a button is
    // asked for changes nothing, and says so.
    ASSERT_TRUE(p.clicar("btnPad_Cima"));
    mapa.buttonDown(p.eng->input(), SDL_CONTROLLER_BUTTON_A);
    p.passos(1);
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), mensagem("recusada", Key::Enter, "A"));
    ASSERT_TRUE(p.clicar("btnPad_Cima"));
    mapa.buttonDown(p.eng->input(), SDL_CONTROLLER_BUTTON_Y);
    p.passos(1);
    EXPECT_EQ(p.settings().getInt(pref::chaveBotaoDe(Key::Up), -9), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(mapa.actionOfButton(SDL_CONTROLLER_BUTTON_Y), Key::Up);
    EXPECT_EQ(mapa.actionOfButton(SDL_CONTROLLER_BUTTON_DPAD_UP), std::nullopt);
    ASSERT_TRUE(p.clicar("btnPad_Baixo"));
    p.teclaSdl(SDLK_s);
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), telas::texto("acessibilidade", "querBotao"));
    EXPECT_FALSE(p.settings().hasKey(pref::chaveBotaoDe(Key::Down)));
    // A click gives a remap up, and so does a long wait; neither leaves the keys dead.
    ASSERT_TRUE(p.clicar("btnTecla_Cima"));
    p.eng->input().mouseDown = true;
    p.passos(1);
    EXPECT_FALSE(mapa.capturing());
    EXPECT_EQ(p.texto("MensagemAcessibilidade"), telas::texto("acessibilidade", "cancelada"));
    ASSERT_TRUE(p.clicar("btnTecla_Cima"));
    p.segundos(PainelAcessibilidade::kEsperaCaptura + 0.5f);
    EXPECT_FALSE(mapa.capturing());
    EXPECT_EQ(mapa.actionOfKey(SDLK_UP), Key::Up);
    // Restore the controls: the file forgets them and the usual table is back.
    ASSERT_TRUE(p.clicar("btnPadroesControles"));
    for (const auto& a : pref::kAcoesControle) {
        EXPECT_FALSE(p.settings().hasKey(a.chaveTecla)) << a.chaveTecla;
        EXPECT_FALSE(p.settings().hasKey(a.chaveBotao)) << a.chaveBotao;
    }
    EXPECT_EQ(mapa.actionOfKey(SDLK_LEFT), Key::Left);
    EXPECT_EQ(mapa.actionOfKey(SDLK_a), std::nullopt);
    EXPECT_EQ(mapa.actionOfButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Key::Up);
}

// One-handed mode asks for no held press: the title's shortcut, otherwise held for
// seconds, answers to quick taps in a row; taps too far apart, or the mode off, do not.
TEST(PainelAcessibilidade, OneHandedModeOpensTheTitlesShortcutWithQuickTaps) {
    const struct {
        bool umaMao;
        int passosEntre;
        bool abre;
    } casos[] = {{true, 10, true}, {true, 60, false}, {false, 10, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.umaMao << " " << c.passosEntre);
        Telas m;
        m.settings().setInt(pref::kToqueUmaMao, c.umaMao ? 1 : 0);
        pref::aplicarNoMotor();
        m.carregar(cenas::kMenu);
        m.passos(1);
        const engine::Vec2 tela =
            m.eng->canvasToScreen(m.objeto("Logo")->getComponent<engine::UiRect>()->canvasCentre());
        auto& in = m.eng->input();
        for (int i = 0; i < ToqueLongo::kToquesSeguidos && m.atual() == cenas::kMenu; ++i) {
            in.touches = {{i + 1, engine::Touch::Phase::Began, tela}};
            m.passos(1);
            in.touches = {{i + 1, engine::Touch::Phase::Ended, tela}};
            m.passos(c.passosEntre);
        }
        m.passos(2);
        EXPECT_EQ(m.atual() != cenas::kMenu, c.abre);
    }
}

// A hand-edited file may give two actions one key: the clashing entries are
// dropped, every action keeps a key of its own, and the rest of the file holds.
TEST(PainelAcessibilidade, StoredControlsThatClashFallBackToTheUsualOnes) {
    using engine::Key;
    Telas t;
    t.settings().setInt(pref::chaveTeclaDe(Key::Up), SDLK_DOWN);
    t.settings().setInt(pref::chaveTeclaDe(Key::Tab), SDLK_q);
    t.settings().setInt(pref::chaveTeclaDe(Key::Down), SDLK_x);
    t.settings().setInt(pref::chaveTeclaDe(Key::Left), SDLK_x);
    t.settings().setInt(pref::chaveBotaoDe(Key::Right), SDL_CONTROLLER_BUTTON_START);
    t.settings().setInt(pref::chaveBotaoDe(Key::Space), 999);
    const engine::InputMap m = pref::mapaControles();
    EXPECT_EQ(m.actionOfKey(SDLK_q), Key::Tab);
    // Down and Left both on X: both dropped; Down back on its arrow then takes it
    // from Up, who returns to his own.
    EXPECT_EQ(m.actionOfKey(SDLK_x), std::nullopt);
    EXPECT_EQ(m.actionOfKey(SDLK_DOWN), Key::Down);
    EXPECT_EQ(m.actionOfKey(SDLK_UP), Key::Up);
    EXPECT_EQ(m.actionOfKey(SDLK_LEFT), Key::Left);
    for (const auto& a : pref::kAcoesControle) {
        ASSERT_FALSE(m.keys(a.acao).empty()) << a.chaveTecla;
        for (int32_t k : m.keys(a.acao)) EXPECT_EQ(m.actionOfKey(k), a.acao) << a.chaveTecla;
        if (m.button(a.acao) != engine::InputMap::kNone) {
            EXPECT_EQ(m.actionOfButton(m.button(a.acao)), a.acao);
        }
    }
    EXPECT_EQ(m.actionOfButton(SDL_CONTROLLER_BUTTON_START), Key::Escape);
    EXPECT_EQ(m.button(Key::Space), engine::InputMap::kNone);
}

} // namespace
