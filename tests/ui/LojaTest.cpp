#include "ui/Loja.h"
#include "../progress/SaveTestFolder.h"
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "engine/AssetStore.h"
#include "online/ClienteGravador.h"
#include "progress/CatalogoLoja.h"
#include "progress/SaveSystem.h"
#include "stage/EstagioTutorial.h"
#include "ui/AtributoLoja.h"
#include "ui/Textos.h"
#include "ui/TutorialLoja.h"
#include "ui/Typewriter.h"
#include <gtest/gtest.h>

namespace {

// The shop scene over a save the test writes first.
struct Compras : Telas {
    Loja* loja = nullptr;

    // Writes the save, then opens the shop on it.
    void abrir(const SaveFile& s, bool introducaoFeita = true) {
        settings().setInt("Tutorial2", introducaoFeita ? 1 : 0);
        gravar(s);
        carregar(cenas::kLoja);
        passos(1);
        loja = cena().findObjectOfType<Loja>();
    }
    static void gravar(const SaveFile& s) {
        SaveSystem::SaveGame(s.nivelVidaMaxima, s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte,
                             s.quantidadeRevive, s.moedas, s.nivelCofre, s.fragmentoBoss1, s.fragmentoBoss2,
                             s.fragmentoBoss3);
    }
    Bytes disco() const { return readBytes(SaveSystem::savePath()); }
    EntradaLoja entrada(int k) const {
        return eng->assets().load<CatalogoLoja>(CatalogoLoja::kCaminho).entradas[size_t(k)];
    }
    // Shows the pop-up of entry k and presses its buy button as a player would.
    bool comprar(int k) {
        loja->AbrirPopUp(k);
        passos(1);
        return clicar("btnComprar");
    }
    bool destaqueVisivel() { return loja->destaqueMoedas->activeSelf(); }
};

SaveFile save(int32_t moedas, int32_t fortitude = 0, int32_t revives = 0) {
    SaveFile s;
    s.moedas = moedas;
    s.nivelVidaMaxima = fortitude;
    s.quantidadeRevive = revives;
    s.nivelCofre = 1;
    s.fragmentoBoss1 = true;
    return s;
}

// Exactly the price buys and leaves 0; one coin short is refused with the sound
// and the highlight and leaves the file as it was. Anima costs its first price
// however many revives are owned, and the refusal uses that same price.
TEST(Loja, PurchaseWithExactCoinsAndRefusalWithOneShort) {
    const struct {
        const char* caso;
        int k;
        int32_t fortitude, revives, falta;
    } casos[] = {{"fortitude exact", 0, 0, 0, 0},
                 {"fortitude short", 0, 1, 0, 1},
                 {"anima exact, 2 held", 4, 0, 2, 0},
                 {"anima short, 2 held", 4, 0, 2, 1},
                 {"anima exact, none held", 4, 0, 0, 0}};
    for (const auto& c : casos) {
        Compras t;
        const auto e = t.entrada(c.k);
        const int32_t preco = c.k == 4 ? e.precoPorNivel[0] : e.precoPorNivel[size_t(c.fortitude)];
        t.abrir(save(preco - c.falta, c.fortitude, c.revives));
        const Bytes antes = t.disco();
        t.loja->AbrirPopUp(c.k);
        EXPECT_EQ(t.texto("Preco"), std::to_string(preco)) << c.caso;
        ASSERT_TRUE(t.clicar("btnComprar")) << c.caso;
        const SaveFile depois = SaveSystem::LoadSave();
        if (c.falta == 0) {
            EXPECT_EQ(depois.moedas, 0) << c.caso;
            EXPECT_EQ(depois.nivelVidaMaxima, c.fortitude + (c.k == 0)) << c.caso;
            EXPECT_EQ(depois.quantidadeRevive, c.revives + (c.k == 4)) << c.caso;
            EXPECT_EQ(t.loja->indexAtributoAtual, -1) << c.caso << ": the pop-up closes";
            EXPECT_NE(t.objeto("SomCompra"), nullptr) << c.caso;
        } else {
            EXPECT_EQ(t.disco(), antes) << c.caso << ": a refusal writes nothing";
            EXPECT_EQ(t.loja->indexAtributoAtual, c.k) << c.caso;
            EXPECT_NE(t.objeto("SomRecusa"), nullptr) << c.caso;
            EXPECT_TRUE(t.destaqueVisivel()) << c.caso;
            t.segundos(1.4f);
            EXPECT_TRUE(t.destaqueVisivel()) << c.caso;
            t.segundos(0.2f);
            EXPECT_FALSE(t.destaqueVisivel()) << c.caso << ": the highlight lasts 1.5 s";
            t.segundos(0.5f);
            EXPECT_EQ(t.objeto("SomRecusa"), nullptr) << c.caso << ": the sound object goes after 2 s";
        }
    }
}

// At the highest level the pop-up hides the buy button and still shows that
// level's picture and price; nothing more can be bought. Spanish texts with Idioma 2.
TEST(Loja, HighestLevelHidesTheBuyButtonAndShowsItsPictureAndPrice) {
    Compras t;
    const int32_t max = t.entrada(0).nivelMaximo;
    t.settings().setInt("Idioma", 2);
    t.abrir(save(5000, max));
    const Bytes antes = t.disco();
    t.loja->AbrirPopUp(0);
    t.passos(1);
    const auto e = t.entrada(0);
    EXPECT_FALSE(t.objetoMesmoOculto("btnComprar")->activeSelf());
    EXPECT_TRUE(t.objetoMesmoOculto("NivelMaximo")->activeSelf());
    EXPECT_EQ(t.texto("Preco"), std::to_string(e.precoPorNivel[size_t(max)]));
    const auto* img = t.loja->costelacaoAtualAtributo.get();
    EXPECT_EQ(img->sprite + ":" + std::to_string(img->frame), e.niveisSprite[size_t(max)]);
    EXPECT_EQ(t.texto("Nome"), e.nome[2]);
    t.loja->comprarMelhoria();
    EXPECT_EQ(t.disco(), antes);
    // Below the top the button is back and the entry shows its own level's picture.
    t.abrir(save(5000, 1));
    t.loja->AbrirPopUp(0);
    EXPECT_TRUE(t.objetoMesmoOculto("btnComprar")->activeSelf());
    EXPECT_EQ(t.loja->atributos[0]->sRenderer->frame, engine::SpriteRef::parse(e.niveisSprite[1]).frame);
}

// The purchase that reaches the top reports its achievement once; the ones below
// report none; every purchase counts as an upgrade.
TEST(Loja, AchievementOnceAtTheHighestLevel) {
    Compras t;
    const int32_t max = t.entrada(0).nivelMaximo;
    t.abrir(save(100000, max - 2));
    auto gravador = std::make_unique<ClienteGravador>();
    auto chamadas = gravador->chamadas;
    auto pendentes = gravador->pendentes;
    GooglePlayServices::definirCliente(std::move(gravador));
    GooglePlayServices::logar();
    ASSERT_FALSE(pendentes->empty());
    (*pendentes)[0](true, "");
    chamadas->clear();
    auto progresso = [&] {
        return std::count_if(chamadas->begin(), chamadas->end(),
                             [](const std::string& s) { return s.rfind("progresso ", 0) == 0; });
    };
    auto eventos = [&] {
        return std::count_if(chamadas->begin(), chamadas->end(),
                             [](const std::string& s) { return s.rfind("evento ", 0) == 0; });
    };
    ASSERT_TRUE(t.comprar(0));
    EXPECT_EQ(progresso(), 0);
    ASSERT_TRUE(t.comprar(0));
    EXPECT_EQ(progresso(), 1);
    EXPECT_EQ(SaveSystem::LoadSave().nivelVidaMaxima, max);
    EXPECT_FALSE(t.comprar(0)) << "no buy button at the top";
    t.loja->comprarMelhoria();
    EXPECT_EQ(progresso(), 1);
    EXPECT_EQ(eventos(), 2);
}

// A purchase is on disk: a fresh load of the save and a new visit both see it,
// and the other members are kept.
TEST(Loja, PurchaseIsDurableInTheSaveFile) {
    Compras t;
    const int32_t preco = t.entrada(1).precoPorNivel[0];
    SaveFile s = save(preco + 7);
    s.nivelSorte = 3;
    t.abrir(s);
    ASSERT_TRUE(t.comprar(1));
    const SaveFile lido = SaveSystem::LoadSave();
    SaveFile esperado = s;
    esperado.moedas = 7;
    esperado.nivelAdrenalinaMaxima = 1;
    EXPECT_EQ(lido, esperado);
    t.abrir(lido);
    EXPECT_EQ(t.loja->atributos[1]->nivel, 1);
    EXPECT_EQ(t.loja->moedas, 7);
    EXPECT_EQ(t.texto("Valor"), "7/" + std::to_string(t.loja->teto()));
}

// The introduction: box 0 pages with presses and opens the Fortitude pop-up; box 1
// buys one level and ends the introduction, also when the coins fall short.
TEST(Loja, IntroductionForcesThePurchaseAndEndsEitherWay) {
    for (bool podePagar : {false, true}) {
        Compras t;
        const int32_t preco = t.entrada(0).precoPorNivel[0];
        t.abrir(save(podePagar ? preco : preco - 1), false);
        const Bytes antes = t.disco();
        auto caixa = [&](const char* nome) { return t.objeto(nome); };
        ASSERT_NE(caixa("MensagemLoja0"), nullptr);
        EXPECT_FALSE(t.clicar("btnAtributo2")) << "the screen behind the box is out of reach";
        EXPECT_EQ(
            t.botao("btnCaixaLoja"),
            t.objeto("MensagemLoja0")->findChild("Painel")->findChild("btnCaixaLoja")->getComponent<engine::Button>());
        // Two pages: each press first finishes the writing, then turns the page.
        for (int i = 0; i < 4; ++i) {
            t.eng->input().press(engine::Key::Enter);
            t.passos(1);
        }
        t.passos(1);
        ASSERT_TRUE(t.objetoMesmoOculto("btnCaixaLoja")->activeInHierarchy());
        t.eng->input().press(engine::Key::Enter); // the box's button has the focus
        t.passos(2);
        EXPECT_EQ(caixa("MensagemLoja0"), nullptr);
        EXPECT_EQ(t.loja->indexAtributoAtual, 0);
        ASSERT_NE(caixa("MensagemLoja1"), nullptr);
        EXPECT_FALSE(t.clicar("btnFecharPopUp")) << "the pop-up cannot be left during the introduction";
        t.eng->input().press(engine::Key::Escape);
        t.passos(1);
        EXPECT_EQ(t.loja->indexAtributoAtual, 0);
        auto* box = caixa("MensagemLoja1")->getComponent<TutorialLoja>();
        box->comprarItem();
        t.passos(1);
        EXPECT_EQ(t.settings().getInt("Tutorial2", 0), 1) << podePagar;
        EXPECT_EQ(caixa("MensagemLoja1"), nullptr);
        if (podePagar) {
            EXPECT_EQ(SaveSystem::LoadSave().nivelVidaMaxima, 1);
            EXPECT_EQ(SaveSystem::LoadSave().moedas, 0);
        } else {
            EXPECT_EQ(t.disco(), antes);
            EXPECT_TRUE(t.destaqueVisivel());
            // The refusal is explained in a box of its own, which the player dismisses.
            ASSERT_NE(caixa("MensagemRecusaMoedas"), nullptr);
            EXPECT_TRUE(t.loja->tutorialAberto());
            auto* recusa = caixa("MensagemRecusaMoedas")->getComponent<TutorialLoja>();
            ASSERT_EQ(recusa->textos.size(), 1u);
            for (int i = 0; i < 3 && !recusa->botaoVisivel(); ++i) {
                t.eng->input().press(engine::Key::Enter);
                t.passos(1);
            }
            EXPECT_EQ(recusa->textos[0]->texto->text, telas::texto("loja", "recusaMoedas"));
            t.eng->input().press(engine::Key::Escape);
            t.passos(1);
            EXPECT_EQ(t.loja->indexAtributoAtual, 0) << "Escape waits for the box";
            ASSERT_TRUE(recusa->botaoVisivel());
            t.eng->input().press(engine::Key::Enter); // its button has the focus
            t.passos(2);
            EXPECT_EQ(caixa("MensagemRecusaMoedas"), nullptr);
            t.eng->input().press(engine::Key::Escape); // now the pop-up closes
            t.passos(1);
            EXPECT_EQ(t.loja->indexAtributoAtual, -1);
            EXPECT_EQ(t.disco(), antes);
        }
    }
}

// The guided purchase is within reach of a player fresh from the tutorial who died
// before the first vault of the run: what the tutorial's coins bank covers the first
// Fortitude level.
TEST(Loja, TheTutorialBanksEnoughForTheGuidedPurchase) {
    Compras t;
    auto& assets = t.eng->assets();
    const auto& tutorial = assets.load<EstagioTutorial>(EstagioTutorial::kRegistro);
    int moedas = 0, cofres = 0;
    for (size_t at = tutorial.itens.find('{'); at != std::string::npos; at = tutorial.itens.find('{', at + 1)) {
        const std::string grupo = tutorial.itens.substr(at + 1, tutorial.itens.find('}', at) - at - 1);
        const std::string codigo = grupo.substr(grupo.rfind(',') + 1);
        moedas += codigo == "11";
        cofres += codigo == "12";
    }
    ASSERT_GT(cofres, 0) << "the tutorial banks through its vault";
    EXPECT_LE(t.entrada(0).precoPorNivel[0], moedas) << "the tutorial banks " << moedas << " coins";
}

// The game-over box (while the introduction is due) writes its text, then its
// button opens the shop; the shop's back button and Escape lead to the menu.
TEST(Loja, GameOverBoxLeadsToTheShopAndTheShopBackToTheMenu) {
    {
        Telas t;
        t.carregar(cenas::kGameOver);
        t.passos(1);
        ASSERT_NE(t.objeto("MensagemLoja"), nullptr);
        EXPECT_FALSE(t.clicar("btnJogarNovamente"));
        t.eng->input().press(engine::Key::Space);
        t.passos(2);
        t.eng->input().press(engine::Key::Enter);
        t.passos(1);
        EXPECT_EQ(t.settings().getInt("CenaCarregada", -9), cenas::kLoja);
        EXPECT_TRUE(t.esperarCena(cenas::kLoja));
        t.passos(1);
        ASSERT_NE(t.objeto("MensagemLoja0"), nullptr);
    }
    {
        Compras c;
        c.abrir(save(0));
        ASSERT_TRUE(c.clicar("btnMenu"));
        EXPECT_EQ(c.settings().getInt("CenaCarregada", -9), cenas::kMenu);
    }
    Compras e;
    e.abrir(save(0));
    e.loja->AbrirPopUp(3);
    e.eng->input().press(engine::Key::Escape);
    e.passos(1);
    EXPECT_EQ(e.loja->indexAtributoAtual, -1);
    EXPECT_EQ(e.eng->ui().focused(), e.botao("btnAtributo3")) << "focus returns to the entry";
    e.eng->input().press(engine::Key::Escape);
    e.passos(1);
    EXPECT_EQ(e.settings().getInt("CenaCarregada", -9), cenas::kMenu);
}

} // namespace
