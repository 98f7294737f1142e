// Chests and the vault: one hit of any strength opens them.
#include "monsters/Bau.h"
#include "monsters/BauBoss.h"
#include "monsters/Cofre.h"
#include "monsters/RelatorAbates.h"
#include "support/TabuleiroTeste.h"
#include <deque>

using testsupport::TabuleiroTeste;

namespace {

const std::vector<std::string> kSala = {
    "#######", "#.....#", "#.....#", "#.....#", "#######",
};

// The kind doubles as the object's name, and the tag marks it as a chest and not an enemy.
nlohmann::json bau(const char* kind, nlohmann::json valores) {
    return {{"kind", kind}, {"name", kind}, {"tag", "Chest"}, {"sprite", "chest"}, {"values", std::move(valores)}};
}

// A chest that always gives 3 to 9 coins and no herb, and a boss chest of 12 coins.
const std::map<std::string, nlohmann::json> kBaus = {
    {"Templates/BauMoedas",
     bau("Bau", {{"nuvemFumaca", "Templates/Fumaca"}, {"chancesDroparMoeda", 100}, {"chancesDroparCura", 0}})},
    {"Templates/BauBossTeste",
     bau("BauBoss", {{"chancesDroparMoeda", 0}, {"chancesDroparCura", 0}, {"minimoMoedas", 12}, {"maximoMoedas", 13}})},
};

} // namespace

TEST(Bau, DrawsCoinsOnlyThenAHerbOnlyThenBoth) {
    struct Caso {
        float moeda, cura;
        int sorteio;
        bool moedas, erva;
    };
    // One draw from 0 to 99 is split by the two chances. With 50 and 30, draws 0 to 49 give coins,
    // 50 to 79 a herb, and 80 to 99 both. The rows sit on either side of each limit. Chances of 0
    // and 0 leave every draw to the last part, so such a chest gives both and not nothing.
    const Caso casos[] = {
        {50, 30, 49, true, false}, {50, 30, 50, false, true}, {50, 30, 79, false, true},
        {50, 30, 80, true, true},  {0, 0, 0, true, true},     {100, 0, 99, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sorteio);
        // The first number answers the draw and the second the amount of coins. No row draws a 7,
        // so that value also tells the lambda which call it is in, and there it checks the bounds
        // 3 and 10.
        std::deque<int> fila{c.sorteio, 7};
        auto range = [&](int a, int b) {
            const int v = fila.front();
            fila.pop_front();
            if (v == 7) {
                EXPECT_EQ(a, 3);
                EXPECT_EQ(b, 10);
            }
            return v;
        };
        const Enemy::Loot l = Bau::sortearLootBau(c.moeda, c.cura, 3, 10, range);
        EXPECT_EQ(l.moedas, c.moedas ? 7 : 0);
        EXPECT_EQ(l.cura, c.erva);
    }
    // When the two chances cover every draw, a chest never gives both.
    for (int r = 0; r < 100; ++r) {
        // The upper bound of 100 picks out the draw; the other call gets its lower bound, 3, so
        // coins are above zero whenever they are given.
        const Enemy::Loot l = Bau::sortearLootBau(60, 40, 3, 10, [&](int a, int b) { return b == 100 ? r : a; });
        EXPECT_FALSE(l.moedas > 0 && l.cura) << r;
    }
}

TEST(Bau, OpensAtOneHitFromAnySourceAndPaysOnce) {
    // Entry 0 is the hero, and -1 is a blow that comes from no entry on the board.
    for (int atacante : {0, -1}) {
        SCOPED_TRACE(atacante);
        // Declared before the board and so destroyed after it: the board cannot outlive the report
        // that joined its engine.
        RelatorAbates relator;
        TabuleiroTeste t(kSala, testsupport::valoresTeste(), 0.2f, kBaus);
        relator.entrar(*t.eng);
        t.lab->quantidadeChave = 2;
        t.heroiEm({2, 2});
        Bau& b = t.criar<Bau>({3, 2}, "Templates/BauMoedas");
        b.ativarChave();
        // Taken while the chest is alive, because b must not be touched once the next frame has
        // removed the object.
        engine::Ref<engine::GameObject> objeto = b.gameObject().self();
        t.passos(1);

        t.lab->tabuleiro().atacarPersonagem(atacante, {3, 2}, 1);
        b.perderVida(1, {2, 2}, true); // a second blow in the same frame
        // The board entry is given up at the blow itself, while the object lasts until the next
        // frame. The second blow falls in that gap and must not pay again.
        EXPECT_EQ(t.registrada(b), kCelulaRetirada);
        t.passos(1);
        EXPECT_FALSE(objeto);
        EXPECT_TRUE(t.eng->scene().findByName("Fumaca"));
        t.segundos(1);
        EXPECT_GE(t.lab->moedas, 3);
        EXPECT_LE(t.lab->moedas, 9);
        EXPECT_EQ(t.lab->chavesColetadas, 1) << "its key comes with the loot";
        EXPECT_EQ(relator.abates(), 0) << "no kill for a chest";
    }
}

TEST(Bau, TheBossChestPaysThroughTheBossLoot) {
    TabuleiroTeste t(kSala, testsupport::valoresTeste(), 0.2f, kBaus);
    t.heroiEm({2, 2});
    // Its range 12 to 13 leaves out the upper bound, so the amount is exactly 12. Both chances are
    // 0, which gives coins as well as a herb.
    BauBoss& b = t.criar<BauBoss>({3, 2}, "Templates/BauBossTeste");
    t.passos(1);
    t.lab->tabuleiro().atacarPersonagem(0, {3, 2}, 1);
    EXPECT_EQ(t.registrada(b), kCelulaRetirada);
    t.segundos(0.5f);
    EXPECT_LT(t.lab->moedas, 12) << "paid in instalments";
    // Two seconds in all since the blow, by which time the instalments must add up to the full 12.
    t.segundos(1.5f);
    EXPECT_EQ(t.lab->moedas, 12);
}

TEST(Cofre, BanksTheCarriedCoinsOnceUpToItsCeiling) {
    struct Caso {
        int teto, guardadas, restam;
    };
    // The hero carries 50 coins. A ceiling of 100 takes them all; a ceiling of 30 takes 30 and
    // leaves 20 in hand.
    for (const Caso& c : {Caso{100, 50, 0}, Caso{30, 30, 20}}) {
        SCOPED_TRACE(c.teto);
        RelatorAbates relator;
        TabuleiroTeste t(kSala);
        relator.entrar(*t.eng);
        // One shared object serves every row, so the ceiling is set anew each time. The expected
        // savings also count on a row starting with nothing banked.
        auto& dados = DadosPartida::Instance();
        dados.maximoNoCofre = c.teto;
        t.lab->moedas = 50;
        t.heroiEm({2, 2});
        Cofre& v = t.criar<Cofre>({3, 2}, "Templates/Cofre");
        engine::Ref<engine::GameObject> objeto = v.gameObject().self();
        t.passos(1);

        t.lab->tabuleiro().atacarPersonagem(-1, {3, 2}, 1);
        EXPECT_EQ(t.lab->moedas, c.restam);
        EXPECT_EQ(dados.arquivoSave.moedas, c.guardadas);
        EXPECT_EQ(t.registrada(v), kCelulaRetirada);
        EXPECT_TRUE(v.ativado());

        // Only once: another blow while it opens banks nothing more.
        t.lab->moedas = 10;
        // In the first row the vault holds 50 of 100 and has room for these 10, so it is the
        // earlier opening that refuses them and not the ceiling.
        v.perderVida(1, {2, 2}, true);
        EXPECT_EQ(t.lab->moedas, 10);
        EXPECT_EQ(dados.arquivoSave.moedas, c.guardadas);

        // The object outlives its board entry: it is still there half a second after the blow and
        // gone by one and a half.
        t.segundos(0.5f);
        EXPECT_TRUE(objeto) << "stays while its animation plays";
        t.segundos(1);
        EXPECT_FALSE(objeto);
        EXPECT_EQ(relator.abates(), 0) << "no kill for the vault";
    }
}
