// A spawner keeps one monster coming out of its cell, never onto a taken cell.
#include "monsters/SpawnMob.h"
#include "support/TabuleiroTeste.h"

using testsupport::Espiao;
using testsupport::TabuleiroTeste;

namespace {

const auto& kSala = testsupport::kSala7x7;

constexpr float kEspera = 2.0f;
const Celula kCelula{3, 3};

struct Criadouro : TabuleiroTeste {
    SpawnMob* spawn = nullptr;
    Criadouro() : TabuleiroTeste(kSala) {
        spawn = &eng->scene().createObject("SpawnMob").addComponent<SpawnMob>();
        spawn->inimigo = &eng->templates().get("Templates/Espiao");
        spawn->tempoReproducao = kEspera;
        spawn->posicionar(kCelula, engine::refOf<Labirinto>(lab));
        congelar();
    }
    // Monsters made so far (registry entries from 2 on).
    int feitos() const { return int(lab->quadro().posicaoPersonagens().size()) - 2; }
    // The spawned monsters stay where they are put.
    void congelar() {
        for (Espiao* e : eng->scene().findObjectsOfType<Espiao>()) e->enabled = false;
    }
    // The seconds until the next monster appears, or -1 within `limite`.
    float ateOProximo(float limite) {
        const int antes = feitos();
        for (int i = 1; i <= int(limite * 60); ++i) {
            passos(1);
            if (feitos() > antes) {
                congelar();
                return float(i) / 60.0f;
            }
        }
        return -1;
    }
};

} // namespace

TEST(SpawnMob, MakesItsFirstMonsterAtOnceAndNoMoreWhileItStays) {
    Criadouro t;
    ASSERT_EQ(t.feitos(), 1);
    EXPECT_EQ(t.lab->quadro().posicaoPersonagens()[2], kCelula);
    auto* primeiro = t.lab->quadro().personagensLabirinto()[2]->getComponent<Espiao>();
    ASSERT_TRUE(primeiro);
    EXPECT_FALSE(primeiro->loot);
    EXPECT_LT(t.ateOProximo(10), 0);
}

TEST(SpawnMob, WaitsOnceTheCellIsEmptyThenSpawnsOnTheFirstEmptyFrame) {
    struct Caso {
        const char* nome;
        // Who takes the cell when the first monster leaves, and for how long.
        enum { NINGUEM, HEROI, A_PORTA, OUTRO_MONSTRO } quem;
        float chegaDepois; // seconds after the first monster left
        float fica;
        float esperado; // seconds from the first monster leaving to the next one
    };
    const Caso casos[] = {
        {"an empty cell: the wait, then the next monster", Caso::NINGUEM, 0, 0, kEspera},
        {"the hero on it when the wait runs out", Caso::HEROI, 1, 4, 5},
        {"the door on it when the wait runs out", Caso::A_PORTA, 1, 4, 5},
        {"another monster on it when the wait runs out", Caso::OUTRO_MONSTRO, 1, 4, 5},
        {"taken as the monster leaves: the wait starts once it is empty", Caso::HEROI, 0, 3, 3 + kEspera},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Criadouro t;
        Espiao* outro = nullptr;
        if (c.quem == Caso::OUTRO_MONSTRO) {
            outro = &t.criar({1, 1});
            outro->enabled = false;
        }
        auto ocupar = [&](bool sim) {
            const Celula onde = sim ? kCelula : kCelulaRetirada;
            if (c.quem == Caso::HEROI) t.heroiEm(onde);
            if (c.quem == Caso::A_PORTA) t.lab->tabuleiro().atualizarPosicao(onde, 1);
            if (c.quem == Caso::OUTRO_MONSTRO)
                t.lab->tabuleiro().atualizarPosicao(sim ? kCelula : Celula{1, 1}, outro->id);
        };
        const int antes = t.feitos();
        // The first monster walks off.
        t.lab->tabuleiro().atualizarPosicao({5, 5}, 2);
        float passou = 0;
        if (c.quem != Caso::NINGUEM) {
            if (c.chegaDepois > 0) {
                t.segundos(c.chegaDepois);
                passou += c.chegaDepois;
            }
            ocupar(true);
            t.segundos(c.fica);
            passou += c.fica;
            EXPECT_EQ(t.feitos(), antes) << "nothing while the cell is taken";
            ocupar(false);
        }
        const float resto = t.ateOProximo(10);
        ASSERT_GE(resto, 0);
        EXPECT_NEAR(passou + resto, c.esperado, 3.0f / 60);
        EXPECT_EQ(t.lab->quadro().posicaoPersonagens().back(), kCelula);
        EXPECT_EQ(t.feitos(), antes + 1);
    }
}
