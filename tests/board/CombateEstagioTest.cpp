// The combat rules on a whole built stage: the real build, the real hero.
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/EstagioTeste.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
nlohmann::json estagio(int chaves) {
    // Starts from the shared stage record and overrides only the number of keys lying on the
    // floor, which the test then expects in quantidadeChave.
    auto j = testsupport::registroEstagio(15, 11);
    j["qntdChavesChao"] = chaves;
    return j;
}
} // namespace

TEST(CombateEstagio, HeroRunsOnceReleasedAndTheLastFloorKeyOpensTheDoor) {
    testsupport::EstagioTeste e(estagio(2), 11);
    auto& eng = *e.eng;
    Labirinto& lab = *e.lab;
    Player& heroi = *e.heroi;

    // The two loops bracket the end of the build: after 170 steps the hero must still stand on the
    // centre of cell (1, 1), and by step 210 he must have been released and be moving.
    for (int i = 0; i < 170; ++i) eng.step();
    ASSERT_TRUE(heroi.esperandoAndar) << "he waits for the build";
    EXPECT_EQ(heroi.transform().position(), (engine::Vec2{coordenadaMundo(1), coordenadaMundo(1)}));
    for (int i = 0; i < 40; ++i) eng.step();
    ASSERT_TRUE(lab.construido);
    // Nobody queued a direction: he sets off up column 1 by himself.
    ASSERT_NE((*lab.labirinto)(1, 2), PAREDE) << "this seed's maze opens upwards";
    EXPECT_GT(heroi.transform().position().y, coordenadaMundo(1));
    // Slot 0 of the character positions is the hero's; it has to follow his own cell as he walks.
    EXPECT_EQ(lab.quadro().posicaoPersonagens()[0], heroi.posicaoAtual);

    ASSERT_EQ(lab.quantidadeChave, 2);
    std::vector<Celula> chaves;
    // Items and their positions are parallel lists, so one index serves both. The cells are copied
    // out before any key is taken.
    for (size_t i = 0; i < lab.quadro().itensLabirinto().size(); ++i)
        if (lab.quadro().itensLabirinto()[i]->tag == "Key") chaves.push_back(lab.quadro().posicaoItens()[i]);
    ASSERT_EQ(chaves.size(), 2u);
    engine::Animator& porta = *lab.portaEstagio->getComponent<engine::Animator>();
    // Despite its name this call also collects: the key on the cell is counted, which is why the
    // door's state is read between the two calls.
    EXPECT_TRUE(lab.tabuleiro().checarExisteItem(chaves[0]));
    EXPECT_FALSE(porta.getBool("Abrir"));
    EXPECT_TRUE(lab.tabuleiro().checarExisteItem(chaves[1]));
    EXPECT_TRUE(porta.getBool("Abrir")) << "the last key opens the door";
    EXPECT_EQ(lab.chavesColetadas, 2);
    eng.step();
    EXPECT_NE(eng.scene().findByName("EfeitoChave"), nullptr);
}
