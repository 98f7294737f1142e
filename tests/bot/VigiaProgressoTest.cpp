// The bot's watch on a stand-still, on real boards: a hero left alone makes one
// stretch that only grows; what moves a normal stage on ends it, and in a boss arena
// only a blow that costs the boss side health does.
#include "bot/VigiaProgresso.h"
#include "bosses/Bomberman.h"
#include "core/Cenas.h"
#include "support/ArenaTeste.h"
#include "support/EstagioTeste.h"
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using bot::VigiaProgresso;

namespace {

constexpr double kPasso = 1.0 / 60;

// Steps the board `s` seconds, the watch looking at every step.
template <class T>
void jogar(T& t, VigiaProgresso& v, int cena, double s) {
    for (int i = 0; i < int(s * 60); ++i) {
        t.eng->step();
        v.quadro(cena, bot::VistaTabuleiro(t.eng->scene(), t.lab, t.heroi), DadosPartida::Instance().estagioAtual,
                 kPasso);
    }
}

// A way out of the hero's cell onto floor that holds nobody, across the way he came
// when there is one.
std::optional<Direcoes> saidaLivre(const Labirinto& lab, Direcoes veio) {
    const Celula aqui = lab.quadro().posicaoPersonagens()[kSlotHeroi];
    const bool vertical = veio == CIMA || veio == BAIXO;
    const Direcoes ordem[] = {vertical ? ESQUERDA : CIMA, vertical ? DIREITA : BAIXO, direcaoOposta(veio)};
    for (Direcoes d : ordem) {
        const Celula c = aqui + passoDirecao(d);
        if (!lab.labirinto->ehParede(int(c.x), int(c.y)) && lab.checarQualPersonagem(c) == kNinguem) return d;
    }
    return std::nullopt;
}

TEST(VigiaProgresso, ANormalStageStandsStillUntilAKeyCoinsOrANewCellMoveItOn) {
    auto rec = testsupport::registroEstagio(11, 11);
    testsupport::EstagioTeste t(rec);
    VigiaProgresso v;
    jogar(t, v, cenas::kEstagio, 4);
    ASSERT_TRUE(t.lab->construido);
    // Released, the hero walks on to the first wall, then nobody steers him: one
    // stretch that grows with every second played.
    jogar(t, v, cenas::kEstagio, 10);
    ASSERT_EQ(t.heroi->velocidadeAtual, 0);
    const double parado = v.atual().segundos;
    jogar(t, v, cenas::kEstagio, 50);
    EXPECT_NEAR(v.atual().segundos, parado + 50, 0.05);
    EXPECT_EQ(v.atual().estagio, 1);
    EXPECT_GE(v.maior().segundos, v.atual().segundos);

    struct Caso {
        const char* nome;
        std::function<void()> fazer;
        bool anda;
    };
    Labirinto& lab = *t.lab;
    const auto saida = saidaLivre(lab, t.heroi->direcaoAtual);
    ASSERT_TRUE(saida);
    const Caso casos[] = {
        {"a key collected", [&] { ++lab.chavesColetadas; }, true},
        {"coins picked up", [&] { lab.moedas += 3; }, true},
        {"coins spent or lost", [&] { lab.moedas -= 3; }, false},
        // The hero walks on by himself: out for a second, then back for a third of one,
        // onto cells he has just walked.
        {"cells never stood on", [&] { t.heroi->mudarDirecao(*saida); }, true},
        {"back on cells stood on before", [&] { t.heroi->mudarDirecao(direcaoOposta(*saida)); }, false},
        {"coins banked", [&] { DadosPartida::Instance().arquivoSave.moedas += 5; }, true},
    };
    for (const auto& c : casos) {
        jogar(t, v, cenas::kEstagio, 10);
        const double antes = v.atual().segundos;
        ASSERT_GE(antes, 9.9) << c.nome;
        c.fazer();
        const double s = c.anda ? 1 : 0.3;
        jogar(t, v, cenas::kEstagio, s);
        if (c.anda) EXPECT_LT(v.atual().segundos, 1.1) << c.nome;
        else EXPECT_NEAR(v.atual().segundos, antes + s, 0.05) << c.nome;
    }
    // The longest stretch is kept when later ones are shorter.
    EXPECT_NEAR(v.maior().segundos, parado + 50 + 10, 0.05) << "the first stretch ran on till the key";

    // Another scene (the board gone) moves the game on.
    v.quadro(cenas::kGameOver, bot::VistaTabuleiro(t.eng->scene(), nullptr, nullptr), 1, kPasso);
    EXPECT_LT(v.atual().segundos, 0.1);
    EXPECT_EQ(v.atual().estagio, 0);
}

// A counted entry that leaves the board moves the stage on, whatever entries come
// after it in the registry.
TEST(VigiaProgresso, AKeyCarrierGoneMovesItOnThoughAnotherStaysAfterIt) {
    auto rec = testsupport::registroEstagio(11, 11);
    rec["quantidadeScaly"] = 2;
    rec["qntdChavesInimigos"] = 2;
    testsupport::EstagioTeste t(rec);
    VigiaProgresso v;
    jogar(t, v, cenas::kEstagio, 4);
    ASSERT_TRUE(t.lab->construido);
    // The first counted entry, with another after it.
    Enemy* primeiro = nullptr;
    int depois = 0;
    const auto& registro = t.lab->quadro().posicaoPersonagens();
    for (size_t i = size_t(kPrimeiroMonstro); i < registro.size(); ++i) {
        engine::GameObject* o = t.lab->personagem(int(i));
        Enemy* e = o ? o->getComponent<Enemy>() : nullptr;
        if (!e || !e->temChave) continue;
        if (!primeiro) primeiro = e;
        else ++depois;
    }
    ASSERT_NE(primeiro, nullptr);
    ASSERT_GT(depois, 0);
    jogar(t, v, cenas::kEstagio, 15);
    const double antes = v.atual().segundos;
    ASSERT_GE(antes, 4.9);
    // Gone from the board at once, no blow first: only its absence can tell.
    t.eng->scene().destroy(primeiro->gameObject());
    jogar(t, v, cenas::kEstagio, 1);
    EXPECT_LT(v.atual().segundos, 1.1) << "the first key carrier gone";
}

TEST(VigiaProgresso, InABossArenaOnlyABlowOnTheBossSideMovesItOnTillTheBossIsBeaten) {
    testsupport::ArenaTeste a;
    VigiaProgresso v;
    jogar(a, v, cenas::kBoss, 20);
    ASSERT_FALSE(a.heroi->esperandoAndar);
    jogar(a, v, cenas::kBoss, 10);
    const double antes = v.atual().segundos;
    ASSERT_GE(antes, 9.9);
    // Walking new ground is no fight.
    const Celula inicio = a.lab->posicaoDe(kSlotHeroi);
    const auto saida = saidaLivre(*a.lab, a.heroi->direcaoAtual);
    ASSERT_TRUE(saida);
    a.heroi->mudarDirecao(*saida);
    jogar(a, v, cenas::kBoss, 1);
    ASSERT_NE(a.lab->posicaoDe(kSlotHeroi), inicio);
    EXPECT_NEAR(v.atual().segundos, antes + 1, 0.05);

    Bomberman* principal = a.bomber(kPrimeiroMonstro);
    ASSERT_NE(principal, nullptr);
    principal->mudarVulnerabilidade(false);
    principal->perderVida(1, a.lab->posicaoDe(kSlotHeroi), true);
    ASSERT_LT(principal->vida(), principal->hpBase);
    jogar(a, v, cenas::kBoss, 1);
    EXPECT_LT(v.atual().segundos, 1.1) << "a wound on the bomber";
    EXPECT_EQ(v.atual().estagio, 9);
    EXPECT_GE(v.maior().segundos, antes);
}

} // namespace
