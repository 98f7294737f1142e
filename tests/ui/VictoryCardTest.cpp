/*
 * Drives a victory card through real engine steps and checks its phase times, the pieces it shows
 * and hides, how it ends and what it saves. Cartao builds an engine with one card, peca() hangs
 * pieces on it, and correr() logs when the phase number changes. Dono stands in for the stage that
 * a boss card reports to. The run data is reached through a shared instance, so Cartao resets it
 * before creating the card. The last test works on content instead: it instantiates the shipped
 * card templates and measures the pixels of the picture each one shows.
 */
#include "ui/VictoryCard.h"
#include "app/RegistroCenas.h"
#include "engine/Engine.h"
#include "engine/PlatformServices.h"
#include "engine/Scene.h"
#include "progress/DadosPartida.h"
#include "progress/SaveSystem.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/ObjetoVictoryCard.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Collects one entry per fecharCartao call, so a test can tell a single close from a repeated one
// and see which boss it carried.
struct Dono : engine::Behaviour, DonoVictoryCard {
    std::vector<int> fechados; // the card's boss, once per close
    void fecharCartao(VictoryCard& card) override { fechados.push_back(card.bossAtual); }
};

struct Cartao {
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    // The scene owns the card, so this pointer is good only while the "Card" object exists;
    // correr() looks the object up by name before it reads through it.
    VictoryCard* card = nullptr;
    std::vector<engine::GameObject*> pecas;

    Cartao(std::vector<float> tempos, int fases, bool inicial) {
        eng = testsupport::motorTeste(dados.path);
        app::registrarCenas(eng->scenes());
        // Clears what an earlier test left in the shared run data; otherwise its boss or warp
        // flags could reach this card.
        DadosPartida::zerarDados();
        auto& o = eng->scene().createObject("Card");
        card = &o.addComponent<VictoryCard>();
        card->cenaInicial = inicial;
        card->tempoPorFases = std::move(tempos);
        card->quantidadeFases = fases;
    }
    engine::GameObject& peca(int ativar, int desativar, bool visivel = false) {
        // The piece is a child of the card, with a numbered name so that several can be told
        // apart.
        auto& o = eng->scene().createObject("Peca" + std::to_string(pecas.size()), &card->gameObject());
        auto& p = o.addComponent<ObjetoVictoryCard>();
        p.faseAtivar = ativar;
        p.faseDesativar = desativar;
        o.setActive(visivel);
        card->objetos.push_back(engine::refOf(&p));
        pecas.push_back(&o);
        return o;
    }
    // Seconds since the card started at which each step ran (its new phase).
    std::vector<std::pair<double, int>> correr(double segundos) {
        std::vector<std::pair<double, int>> passos;
        eng->step();
        // Time is counted from after the first step, the one that lets the card start, so that
        // step adds nothing to the measured waits.
        const double t0 = eng->clock().unscaledTime();
        int fase = card->faseAtual;
        // The bound takes 60 steps for a second: 10 seconds give at most 600 steps. The loop also
        // ends once the card's object is gone.
        for (int i = 0; i < int(segundos * 60) && eng->scene().findByName("Card"); ++i) {
            eng->step();
            // The step just run may have removed the card, so this has to come before faseAtual is
            // read.
            if (!eng->scene().findByName("Card")) break;
            if (card->faseAtual != fase) {
                fase = card->faseAtual;
                // A change is seen at the end of a step, a fraction of a frame off the exact wait;
                // rounding to tenths turns 1.017 into 1.0 so the lists can be compared exactly.
                passos.emplace_back(std::round((eng->clock().unscaledTime() - t0) * 10) / 10, fase);
            }
        }
        return passos;
    }
};

// Entry 0 is the wait before the first step; after step k the card waits entry k.
TEST(VictoryCard, PhasesStepOnTheirTimesAndShowAndHideThePieces) {
    Cartao c({1.0f, 2.0f, 0.5f}, 3, false);
    auto& titulo = c.peca(0, 2);
    auto& texto = c.peca(1, 3);
    // Phase 5 is never reached by a card of three phases, and -1 as the hiding phase must not
    // match the starting phase of -1, so this piece keeps its initial visibility.
    auto& sempre = c.peca(5, -1, true);
    c.eng->step();
    EXPECT_EQ(c.card->faseAtual, -1);
    auto quadro = [&] { return std::vector<bool>{titulo.activeSelf(), texto.activeSelf(), sempre.activeSelf()}; };
    // With these waits the phases begin at 1.0, 2.0, 4.0 and 4.5 s. The title (0 to 2) is up from
    // 1.0 to 4.0 and the text (1 to 3) from 2.0 to 4.5; the marks are taken slightly off each
    // change to leave room for frame length.
    const std::pair<float, std::vector<bool>> marcos[] = {{0.9f, {false, false, true}},
                                                          {1.2f, {true, false, true}},
                                                          {2.1f, {true, true, true}},
                                                          {4.1f, {false, true, true}},
                                                          {4.6f, {false, false, true}}};
    double t0 = c.eng->clock().unscaledTime();
    for (const auto& [em, esperado] : marcos) {
        while (c.eng->clock().unscaledTime() - t0 < em) c.eng->step();
        EXPECT_EQ(quadro(), esperado) << "at " << em << " s";
    }
    EXPECT_TRUE(c.card->terminou());
    EXPECT_TRUE(c.eng->services().keepAwake());
}

TEST(VictoryCard, StepTimesFollowTheList) {
    Cartao c({1.0f, 2.0f, 0.5f}, 3, false);
    auto passos = c.correr(10);
    // Entry 0 is used twice, before step 0 and after it: 1.0, then 1.0 + 1.0 = 2.0, then + 2.0 =
    // 4.0, then + 0.5 = 4.5.
    EXPECT_EQ(passos, (std::vector<std::pair<double, int>>{{1.0, 0}, {2.0, 1}, {4.0, 2}, {4.5, 3}}));
}

// A list shorter than the phases (or empty) keeps using its last wait: the card
// still ends, nothing is read past the list.
TEST(VictoryCard, AShortListOfWaitsStillEnds) {
    for (auto tempos : {std::vector<float>{0.5f}, std::vector<float>{}}) {
        Cartao c(tempos, 3, false);
        auto passos = c.correr(10);
        // back() on an empty vector is undefined, so the test has to stop here if no phase was
        // seen.
        ASSERT_FALSE(passos.empty());
        EXPECT_EQ(passos.back().second, 3);
    }
}

TEST(VictoryCard, OpeningStoryEndsInTheMainMenuAndSavesNothing) {
    Cartao c({0.2f, 0.2f}, 2, true);
    auto& d = DadosPartida::Instance();
    d.bossAtual = EstagioBoss{};
    // Gives the run a beaten boss and a vault level, so an unwanted save would differ from the
    // default SaveFile.
    d.bossAtual->warp = {true, false, false};
    d.bossAtual->atualicaoCofre = 2;
    for (int i = 0; i < 60 && c.eng->scenes().current() != 10; ++i) c.eng->step();
    EXPECT_EQ(c.eng->scenes().current(), 10);
    EXPECT_EQ(SaveSystem::LoadSave(), SaveFile{});
}

TEST(VictoryCard, BossCardSavesItsFragmentAndHandsItselfBack) {
    Cartao c({0.2f, 0.2f}, 2, false);
    auto& d = DadosPartida::Instance();
    d.bossAtual = EstagioBoss{};
    // The warp flag and the card's bossAtual both use index 1, counted from zero, which is
    // fragmentoBoss2 in the save.
    d.bossAtual->warp = {false, true, false};
    d.bossAtual->atualicaoCofre = 2;
    c.card->bossAtual = 1;
    auto& dono = c.eng->scene().createObject("Stage").addComponent<Dono>();
    // The reference is to the interface, not the component, so it is built by hand with the life
    // of the object that holds the owner.
    c.card->model = engine::Ref<DonoVictoryCard>(&dono, dono.gameObject().life());
    c.eng->step();
    // Read after a single step, long before the 0.2 s waits run out: the save must happen when the
    // card starts, not when it closes.
    const SaveFile s = SaveSystem::LoadSave();
    EXPECT_TRUE(s.fragmentoBoss2);
    EXPECT_FALSE(s.fragmentoBoss1);
    EXPECT_EQ(s.nivelCofre, 2);
    EXPECT_EQ(d.arquivoSave, s) << "the run data mirrors the disk";
    // The last phase falls at about 0.6 s, so two seconds leave time for a second close to show up
    // if there were one.
    c.correr(2);
    EXPECT_EQ(dono.fechados, std::vector<int>{1}) << "once, with the card's boss";
    EXPECT_EQ(c.eng->scenes().current(), -1) << "a boss card loads no scene itself";
}

} // namespace

#include "app/Tipos.h"
#include "engine/PixelArt.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/Ui.h"
#include <filesystem>

namespace {

// How much of a frame is a puff or a flash: the share of its coloured (not ink)
// pixels that are white or cream. A boss, beaten or not, wears its own colours.
double parteBranca(const engine::PixelSprite& figura, int quadro, const engine::Palette& paleta) {
    // The three names must exist in the palette, since the results are dereferenced unchecked.
    const engine::Rgba tinta = *paleta.find("ink"), branco = *paleta.find("white"), creme = *paleta.find("cream");
    int cor = 0, brancas = 0;
    for (int y = 0; y < figura.frameHeight; ++y)
        for (int x = 0; x < figura.frameWidth; ++x) {
            const engine::Rgba c = figura.at(quadro, x, y);
            // Transparent and ink pixels stay out of both counts, so a thick outline cannot dilute
            // the share: 30 white among 100 coloured pixels is 0.3 whatever the outline.
            if (!c.a || c == tinta) continue;
            ++cor;
            brancas += c == branco || c == creme;
        }
    // A frame without coloured pixels counts as fully white, which makes a blank picture fail the
    // test and avoids dividing by zero.
    return cor ? double(brancas) / cor : 1;
}

// Each boss's victory card shows that boss beaten, as the snake's does, and not
// the white puffs or flash of its death.
TEST(VictoryCard, EachBossCardShowsTheBeatenBoss) {
    testsupport::TempDir dados;
    auto eng = testsupport::motorTeste(dados.path, {}, std::nullopt, true);
    app::registrarTipos(eng->templates());
    const std::filesystem::path pasta = std::filesystem::path(LABIRINTO_SOURCE_CONTENT) / "sprites";
    const auto sprites = engine::PixelArt::loadFolder(pasta);
    const auto paleta = engine::PixelArt::loadPalette(pasta);
    // Returns a pointer into sprites, which therefore must not change while the result is in use.
    auto sprite = [&](const std::string& nome) -> const engine::PixelSprite* {
        for (const auto& s : sprites)
            if (s.name == nome) return &s;
        return nullptr;
    };
    const struct {
        const char* card;
        const char* prefixo; // the boss's own sprites
    } casos[] = {{"Templates/VictoryCardBomber", "boss_bomber_"},
                 {"Templates/VictoryCardCobra", "snake_"},
                 {"Templates/VictoryCardEscudeiro", "boss_squire_"}};
    for (const auto& c : casos) {
        auto& o = eng->scene().instantiate(eng->templates().get(c.card), {0, 0});
        const engine::Image* figura = nullptr;
        // Walks the card's object tree with an explicit stack. If several images name a sprite,
        // the last one visited is kept.
        std::vector<engine::GameObject*> pilha{&o};
        while (!pilha.empty()) {
            engine::GameObject* g = pilha.back();
            pilha.pop_back();
            if (auto* img = g->getComponent<engine::Image>(); img && !img->sprite.empty()) figura = img;
            for (size_t i = 0; i < g->childCount(); ++i) pilha.push_back(g->child(i));
        }
        ASSERT_NE(figura, nullptr) << c.card;
        // rfind with position 0 can match only at the start, so 0 means the name begins with the
        // prefix.
        EXPECT_EQ(figura->sprite.rfind(c.prefixo, 0), 0u) << c.card << " shows " << figura->sprite;
        const auto* s = sprite(figura->sprite);
        ASSERT_NE(s, nullptr) << c.card << ": " << figura->sprite;
        EXPECT_LT(parteBranca(*s, figura->frame, paleta), 0.25)
            << c.card << " shows " << figura->sprite << " frame " << figura->frame;
    }
}

} // namespace
