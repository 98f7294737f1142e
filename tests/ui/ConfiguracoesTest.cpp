#include "ui/Configuracoes.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "engine/Audio.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <gtest/gtest.h>

namespace {

// The sign-in button's two labels in the stored language.
std::string entrar() { return telas::texto("configuracoes", "login"); }
std::string sair() { return telas::texto("configuracoes", "logout"); }

struct Painel : Telas {
    Configuracoes* config = nullptr;
    explicit Painel(std::function<void(engine::Settings&)> antes = {}) {
        if (antes) antes(settings());
        carregar(cenas::kMenu);
        passos(1);
        config = cena().findObjectOfType<Configuracoes>();
    }
    void abrir() {
        clicar("btnConfiguracoes");
        passos(1);
    }
    bool selecionado(int idioma) const {
        return config->botoesIdiomas[size_t(idioma)]->aparencia.cor == config->statusBotoes[1].cor;
    }
    int somMostrado() const { return config->botaoSom->frame; }
};

TEST(Configuracoes, PanelStartReadsTheStoredSettings) {
    const struct {
        std::optional<int> idioma, volume;
        int botao;
        float som;
    } casos[] = {{std::nullopt, std::nullopt, 1, 1.0f}, {2, 0, 2, 0.0f}, {0, 1, 0, 1.0f}};
    for (const auto& c : casos) {
        Painel p([&](engine::Settings& s) {
            if (c.idioma) s.setInt("Idioma", *c.idioma);
            if (c.volume) s.setInt("Volume", *c.volume);
        });
        p.eng->audio().setVolume(0.5f);
        p.abrir();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.selecionado(i), i == c.botao) << i;
        EXPECT_EQ(p.eng->audio().volume(), c.som);
        EXPECT_EQ(p.somMostrado(), int(c.som));
        EXPECT_EQ(p.config->textoBotaoLogin->text, entrar());
    }
}

TEST(Configuracoes, SoundButtonTogglesAndTheFirstPressTurnsSoundOff) {
    Painel p;
    p.abrir();
    ASSERT_TRUE(p.clicar("btnSom"));
    EXPECT_EQ(p.settings().getInt("Volume", -9), 0);
    EXPECT_EQ(p.eng->audio().volume(), 0.0f);
    EXPECT_EQ(p.somMostrado(), 0);
    ASSERT_TRUE(p.clicar("btnSom"));
    EXPECT_EQ(p.settings().getInt("Volume", -9), 1);
    EXPECT_EQ(p.eng->audio().volume(), 1.0f);
    EXPECT_EQ(p.somMostrado(), 1);
}

// A language button stores the language and every text on screen follows at once,
// finished ones as whole texts, one still writing from where it was.
TEST(Configuracoes, LanguageButtonsSwitchEveryTextAtOnce) {
    Painel p([](engine::Settings& s) { s.setInt("Idioma", 0); });
    // A text still being written, tagged like every dialogue text.
    auto& o = p.cena().createObject("Dialogo");
    o.tag = "Texto";
    o.addComponent<engine::Label>();
    auto& tw = o.addComponent<Typewriter>();
    tw.textosIdiomas = {"abcdefgh", "ABCDEFGH", "01234567", ""};
    tw.tempoDelay = 1.0f;
    p.abrir();
    EXPECT_EQ(o.getComponent<engine::Label>()->text, "a");

    ASSERT_TRUE(p.clicar("btnIdioma2"));
    EXPECT_EQ(p.settings().getInt("Idioma", -9), 2);
    EXPECT_TRUE(p.selecionado(2));
    EXPECT_FALSE(p.selecionado(0));
    EXPECT_EQ(p.texto("Titulo"), telas::traducoes("configuracoes", "titulo")[2]);
    EXPECT_EQ(p.texto("btnJogar"), telas::traducoes("menu", "jogar")[2]) << "the menu behind follows too";
    EXPECT_EQ(p.config->textoBotaoLogin->text, telas::traducoes("configuracoes", "login")[2]);
    ASSERT_TRUE(p.clicar("btnIdioma1"));
    EXPECT_EQ(p.config->textoBotaoLogin->text, "Login") << "the sign-in label follows the language too";
    ASSERT_TRUE(p.clicar("btnIdioma2"));
    p.segundos(1.0f);
    EXPECT_EQ(o.getComponent<engine::Label>()->text, "01") << "goes on writing, in the new language";
    p.clicar("btnFecharConfig");
    p.passos(1);
    p.clicar("btnResetar");
    p.passos(1);
    EXPECT_EQ(p.texto("btnSim"), telas::traducoes("menu", "resetSim")[2]) << "and the reset panel when it opens";
}

// A sign-in finishes later: the label reads "sign in" right after the press and
// changes on the next press or the first show after the menu loads again.
TEST(Configuracoes, LoginLabelFollowsTheSignInWhenTheMenuIsNextShown) {
    Painel p;
    p.abrir();
    ASSERT_TRUE(p.clicar("btnLogin"));
    EXPECT_EQ(p.online->autenticacoes, 1);
    EXPECT_EQ(p.config->textoBotaoLogin->text, entrar());
    p.online->concluir(true);
    EXPECT_EQ(p.config->textoBotaoLogin->text, entrar());
    p.clicar("btnFecharConfig");
    p.passos(1);
    p.abrir();
    EXPECT_EQ(p.config->textoBotaoLogin->text, entrar()) << "shown again in the same menu: not read again";
    p.clicar("btnFecharConfig");
    p.carregar(cenas::kMenu);
    p.passos(1);
    p.config = p.cena().findObjectOfType<Configuracoes>();
    p.abrir();
    EXPECT_EQ(p.config->textoBotaoLogin->text, sair());
    EXPECT_EQ(p.config->botaoGpgs->aparencia.cor, p.config->statusBotoes[1].cor);

    ASSERT_TRUE(p.clicar("btnLogin")); // signed in: signs out
    EXPECT_EQ(p.online->saidas, 1);
    EXPECT_EQ(p.config->textoBotaoLogin->text, entrar());
    EXPECT_EQ(p.config->botaoGpgs->aparencia.cor, p.config->statusBotoes[0].cor);
}

// Settings changed behind the panel (the pause panel, another screen) are read on
// the first show after the menu loads and on the panel's buttons, not on every show.
TEST(Configuracoes, LaterShowsKeepWhatThePanelShowed) {
    Painel p([](engine::Settings& s) { s.setInt("Idioma", 0); });
    p.abrir();
    ASSERT_TRUE(p.selecionado(0));
    ASSERT_EQ(p.somMostrado(), 1);
    p.clicar("btnFecharConfig");
    p.passos(1);
    p.settings().setInt("Idioma", 2);
    p.settings().setInt("Volume", 0);
    p.abrir();
    EXPECT_TRUE(p.selecionado(0));
    EXPECT_FALSE(p.selecionado(2));
    EXPECT_EQ(p.somMostrado(), 1);
    ASSERT_TRUE(p.clicar("btnSom")); // a button reads them: 0 turns to 1
    EXPECT_EQ(p.settings().getInt("Volume", -9), 1);
    EXPECT_EQ(p.somMostrado(), 1);
}

} // namespace
