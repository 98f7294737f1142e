/*
 * Builds stages from small JSON records and checks what the board lays out and how it answers
 * questions about cells. Most tests fill in a record, hand it to the stage fixture, run the clock
 * past three seconds or rebuild with a seed, and then read the grid, the registry of characters
 * and the item lists. The registry's index ties these together: the hero is entry 0, the door
 * entry 1 and monsters follow, and moves and lookups name characters by it. Tests of single rules
 * put their own grid or registry in place of the stage's.
 */
#include "board/Labirinto.h"
#include "app/Tipos.h"
#include "board/Porta.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/TileLayer.h"
#include "monsters/Enemy.h"
#include "monsters/Slime.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/EstagioTeste.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using testsupport::TempDir;

using Estagio1 = testsupport::EstagioTeste;

namespace {
nlohmann::json registro(int largura, int altura) { return testsupport::registroEstagio(largura, altura); }
} // namespace

TEST(Labirinto, BuildsThreeSecondsAfterStartWithHeroAndDoorFirst) {
    auto rec = registro(21, 15);
    rec["qntdChavesChao"] = 3;
    rec["quantidadeScaly"] = 2;
    Estagio1 e(rec);
    // 2.9 s stops just short of the wait and the further 0.2 s brings the clock to 3.1 s, so the
    // build is pinned between the two. Until then the registry holds the hero alone.
    e.segundos(2.9f);
    EXPECT_FALSE(e.lab->construido);
    EXPECT_TRUE(e.heroi->esperandoAndar);
    ASSERT_EQ(e.lab->quadro().posicaoPersonagens().size(), 1u);
    EXPECT_TRUE(e.lab->checarPosicaoPlayer({1, 1})) << "the hero is on the board while he waits";
    e.segundos(0.2f);
    ASSERT_TRUE(e.lab->construido);
    EXPECT_FALSE(e.heroi->esperandoAndar);
    EXPECT_EQ(e.heroi->labirinto, e.lab->labirinto);

    EXPECT_EQ(e.lab->quadro().personagensLabirinto()[0]->getComponent<Player>(), e.heroi);
    ASSERT_TRUE(e.lab->quadro().personagensLabirinto()[1]->getComponent<Porta>());
    EXPECT_EQ(e.lab->checarQualPersonagem(e.lab->posicaoPorta), 1);
    EXPECT_TRUE(e.lab->tabuleiro().checarExisteMonstro(e.lab->posicaoPorta));
    EXPECT_EQ((*e.lab->labirinto)(int(e.lab->posicaoPorta.x), int(e.lab->posicaoPorta.y)), PORTA);
    auto door = e.lab->quadro().personagensLabirinto()[1]->transform.position();
    // The door's object stands 0.2 above the centre of its cell.
    EXPECT_FLOAT_EQ(door.y, coordenadaMundo(e.lab->posicaoPorta.y) + 0.2f);

    // Trap list: one entry per cell, (x, y) at x * tamanhoY + y; the tile layer
    // spans the grid and puts each cell at its world centre.
    ASSERT_EQ(e.lab->pisosLabirinto.size(), 315u);
    ASSERT_TRUE(e.lab->camadaPisos);
    EXPECT_EQ(e.lab->camadaPisos->columns() * e.lab->camadaPisos->rows(), 315);
    EXPECT_EQ(e.lab->camadaPisos->rows(), e.lab->tamanhoY);
    // Sends cell (4, 7) to the world and back: the layer's position plus the cell's offset must
    // round to the same cell. Swapped axes would come back as another one.
    auto pos = e.lab->camadaPisos->gameObject().transform.position() + e.lab->camadaPisos->cellPosition(4, 7);
    EXPECT_EQ(celulaDoMundo(pos.x, pos.y), (Celula{4, 7}));

    EXPECT_EQ(e.contarTag("Key"), 3);
    EXPECT_EQ(e.lab->quantidadeChave, 3);
    ASSERT_EQ(e.lab->quadro().posicaoPersonagens().size(), 4u);
    // Entries 2 and 3 are the two scalies. Both must stand on floor with x and y of at least 3,
    // out of the columns and rows nearest the hero's corner at (1, 1).
    for (size_t i = 2; i < 4; ++i) {
        Celula c = e.lab->quadro().posicaoPersonagens()[i];
        EXPECT_GE(c.x, 3);
        EXPECT_GE(c.y, 3);
        EXPECT_EQ((*e.lab->labirinto)(int(c.x), int(c.y)), CHAO);
        auto* en = e.lab->quadro().personagensLabirinto()[i]->getComponent<Enemy>();
        ASSERT_TRUE(en);
        // The id a monster carries is its place in the registry, so a lookup such as
        // posicaoDe(en->id) would find another character if the two ever differed.
        EXPECT_EQ(en->id, int(i));
        EXPECT_TRUE(en->loot);
    }
}

TEST(Labirinto, TilesTakeFloorSpritesAndWallMaskSprites) {
    Estagio1 e(registro(15, 11));
    e.segundos(3.1f);
    const Grade& g = *e.lab->labirinto;
    for (int x = 0; x < g.tamanhoX(); ++x)
        for (int y = 0; y < g.tamanhoY(); ++y) {
            const engine::SpriteRef* r = e.lab->camadaPisos->at(x, y);
            // A sprite is present exactly for the codes from CHAO to PORTA and null for the rest,
            // so a bare floor cell and a stray tile both fail.
            ASSERT_EQ(r != nullptr, g(x, y) >= CHAO && g(x, y) <= PORTA) << x << ", " << y;
            if (!r) continue;
            if (g(x, y) == PAREDE) {
                EXPECT_EQ(r->name, "wall_dungeon");
                // The wall's frame is its neighbour mask, from 0 with no wall beside it to 15 with
                // walls on four sides.
                EXPECT_EQ(r->frame, e.lab->detectarParedes(x, y));
            } else if (g(x, y) <= PORTA) {
                EXPECT_EQ(r->name, "floor_dungeon");
                EXPECT_LT(r->frame, 6);
            }
        }
}

// The mask adds 1 for a wall above, 2 left, 4 right and 8 below, with y growing upwards, so above
// the centre is (1, 2). The case {1, 0, 2, 1} gives 1 + 8 = 9: the door on the right adds nothing.
TEST(Labirinto, WallMaskCountsOnlyWallsAndNotTheDoor) {
    Estagio1 e(registro(7, 7));
    // 1 = wall, 2 = door; the cell under test is the centre (1, 1) of a 3 x 3 grid.
    struct Case {
        int cima, esquerda, direita, baixo;
        int mascara;
    } cases[] = {
        {1, 1, 1, 1, 15}, {0, 0, 0, 1, 8}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 2},
        {0, 0, 1, 0, 4},  {2, 2, 2, 2, 0}, {1, 0, 2, 1, 9}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto g = std::make_shared<Grade>(3, 3, CHAO);
        (*g)(1, 1) = PAREDE;
        (*g)(1, 2) = c.cima;
        (*g)(0, 1) = c.esquerda;
        (*g)(2, 1) = c.direita;
        (*g)(1, 0) = c.baixo;
        e.lab->labirinto = g;
        // The size fields are separate from the grid and have to be set with it, or they would not
        // match the 3 x 3 put in its place.
        e.lab->tamanhoX = e.lab->tamanhoY = 3;
        EXPECT_EQ(e.lab->detectarParedes(1, 1), c.mascara);
    }
    // Edges of the grid are not walls.
    auto g = std::make_shared<Grade>(1, 1, PAREDE);
    e.lab->labirinto = g;
    e.lab->tamanhoX = e.lab->tamanhoY = 1;
    EXPECT_EQ(e.lab->detectarParedes(0, 0), 0);
}

// The answer lies on the side of the origin away from the reference, and x decides before y: for
// (4, 0), both right and below, it is (1, 2) on the left, not (2, 3) above. A blocked push to the
// right tries above, then below; a blocked push down tries right, then left. With no way out the
// origin itself comes back, so a caller can be given an occupied cell.
TEST(Labirinto, AwayFromPlacementTable) {
    Estagio1 e(registro(7, 7));
    // Origin (2, 2) on a 5 x 5 open grid; walls are set per case.
    struct Case {
        Celula referencia;
        std::vector<Celula> paredes;
        Celula esperado;
    } cases[] = {
        {{1, 2}, {}, {3, 2}},                       // reference left: go right
        {{1, 2}, {{3, 2}}, {2, 3}},                 // right blocked: above
        {{1, 2}, {{3, 2}, {2, 3}}, {2, 1}},         // then below
        {{1, 2}, {{3, 2}, {2, 3}, {2, 1}}, {2, 2}}, // else the origin itself
        {{4, 0}, {}, {1, 2}},                       // reference right: go left
        {{2, 4}, {}, {2, 1}},                       // reference above: go down
        {{2, 4}, {{2, 1}}, {3, 2}},                 // down blocked: right
        {{2, 4}, {{2, 1}, {3, 2}}, {1, 2}},         // then left
        {{2, 0}, {}, {2, 3}},                       // reference below: go up
        {{2, 2}, {}, {2, 2}},                       // same cell
    };
    for (const auto& c : cases) {
        auto g = std::make_shared<Grade>(5, 5, CHAO);
        for (auto w : c.paredes) (*g)(int(w.x), int(w.y)) = PAREDE;
        e.lab->labirinto = g;
        e.lab->tamanhoX = e.lab->tamanhoY = 5;
        EXPECT_EQ(e.lab->posicaoAfastada({2, 2}, c.referencia), c.esperado)
            << "reference " << c.referencia.x << "," << c.referencia.y;
    }
    // A door-like open code counts as open; only walls block.
    auto g = std::make_shared<Grade>(5, 5, CHAO);
    (*g)(3, 2) = ESPINHO;
    e.lab->labirinto = g;
    EXPECT_EQ(e.lab->posicaoAfastada({2, 2}, {1, 2}), (Celula{3, 2}));
}

TEST(Labirinto, RegistryLookupsUseTheLowestIndexAndRetiredCells) {
    Estagio1 e(registro(7, 7));
    auto& l = *e.lab;
    // An empty registry replaces the fixture's, so each index below is just the order of the
    // cells: 0 is (1, 1), 1 is (5, 5), 2 and 3 share (3, 3), 4 and 5 are retired.
    l.quadro() = QuadroTabuleiro{};
    for (Celula c : {Celula{1, 1}, {5, 5}, {3, 3}, {3, 3}, kCelulaRetirada, kCelulaRetirada})
        l.quadro().registrar(c, {});
    EXPECT_EQ(l.checarQualPersonagem({3, 3}), 2);
    // The second argument is the asker, who is left out of the search.
    EXPECT_EQ(l.checarQualPersonagem({3, 3}, 2), 3) << "the lower of two asks who else is there";
    EXPECT_EQ(l.checarQualPersonagem({3, 3}, 3), 2);
    // Retired entries share one ordinary cell value, so asking for it finds the first of them and
    // not -1.
    EXPECT_EQ(l.checarQualPersonagem(kCelulaRetirada), 4);
    EXPECT_EQ(l.checarQualPersonagem({9, 9}), -1);
    EXPECT_FALSE(l.tabuleiro().checarExisteMonstro({1, 1})) << "the hero is not a monster";
    EXPECT_TRUE(l.tabuleiro().checarExisteMonstro({5, 5}));
    EXPECT_TRUE(l.tabuleiro().checarExistePlayerProximo({1, 2}));
    EXPECT_TRUE(l.tabuleiro().checarExistePlayerProximo({0, 1}));
    // Near means one step along x or y: (1, 2) and (0, 1) touch the hero at (1, 1), while (2, 2)
    // is diagonal and does not count.
    EXPECT_FALSE(l.tabuleiro().checarExistePlayerProximo({2, 2}));
    // Retiring entry 2 changes its cell but leaves it in the list, so entry 3 keeps its index and
    // becomes the first on (3, 3).
    l.tabuleiro().atualizarPosicao(kCelulaRetirada, 2);
    EXPECT_EQ(l.checarQualPersonagem({3, 3}), 3);
    l.tabuleiro().atualizarPosicao({9, 9}, 99); // an index that is not there changes nothing
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), 6u);
}

TEST(Labirinto, PickupRemovesBothEntriesOnce) {
    auto rec = registro(21, 15);
    Estagio1 e(rec, 3, 0);
    e.segundos(3.1f);
    auto& l = *e.lab;
    ASSERT_FALSE(l.quadro().posicaoItens().empty()) << "coins in every block column but the first";
    const size_t antes = l.quadro().posicaoItens().size();
    // The cell and the handle are taken before the pickup, because it erases the front of both
    // lists.
    const Celula c = l.quadro().posicaoItens().front();
    auto objeto = l.quadro().itensLabirinto().front();
    const int moedas = l.moedas;
    // Asking for the item also collects it: one call drops the cell and the object from the paired
    // lists and adds the coin. It cannot serve as a plain query, since a second ask is false.
    EXPECT_TRUE(l.tabuleiro().checarExisteItem(c));
    EXPECT_EQ(l.quadro().posicaoItens().size(), antes - 1);
    EXPECT_EQ(l.quadro().itensLabirinto().size(), antes - 1);
    EXPECT_EQ(l.moedas, moedas + 1);
    EXPECT_FALSE(l.tabuleiro().checarExisteItem(c));
    e.eng->step();
    EXPECT_FALSE(objeto) << "the item object is destroyed";
}

TEST(Labirinto, CoinsNeverInTheFirstBlockColumnAndFalseWallsStartRetired) {
    Estagio1 e(registro(9, 9));
    e.segundos(3.1f);
    // Blocks are 3 cells wide, so here the block columns are x 0 to 2, 3 to 5 and 6 to 8, and
    // coins may lie in the last two.
    for (auto c : e.lab->quadro().posicaoItens()) {
        EXPECT_GE(c.x, 3);
        EXPECT_LE(c.x, 8);
    }
    e.lab->criarParedeFalsa(3, 3);
    EXPECT_FALSE(e.lab->tabuleiro().checarExisteParedeFalsa({3, 3})) << "not risen yet";
    EXPECT_TRUE(e.lab->tabuleiro().checarExisteParedeFalsa(kCelulaRetirada));
    // Gives the wall its real cell by hand, as rising would. The entry is found by the wall's
    // object, not by an index.
    e.lab->quadro().atualizarPosicaoParede({3, 3}, e.lab->quadro().paredesFalsasLabirinto()[0].get());
    EXPECT_TRUE(e.lab->tabuleiro().checarExisteParedeFalsa({3, 3}));
}

TEST(Labirinto, FloorKeysByBlockCount) {
    // 9 x 9 has 3 x 3 = 9 blocks; with 9 keys the corner block (0, 0) takes one too.
    struct Case {
        int chaves;
        // Nine keys in nine blocks leave no block to spare, so that case runs under 200 seeds
        // against 20 for the looser ones.
        uint64_t seeds;
    } cases[] = {{4, 20}, {8, 20}, {9, 200}};
    for (const auto& c : cases) {
        auto rec = registro(9, 9);
        rec["qntdChavesChao"] = c.chaves;
        Estagio1 e(rec);
        for (uint64_t seed = 1; seed <= c.seeds; ++seed) {
            e.reconstruir(seed);
            ASSERT_EQ(e.contarTag("Key"), c.chaves) << c.chaves << " keys, seed " << seed;
            // Whole division by 3 turns a cell into its block: (4, 7) gives (1, 2). The set folds
            // equal blocks, so two keys in one block would leave it smaller than the key count.
            std::set<std::pair<int, int>> blocos;
            for (size_t i = 0; i < e.lab->quadro().posicaoItens().size(); ++i)
                if (e.lab->quadro().itensLabirinto()[i]->tag == "Key")
                    blocos.insert(
                        {int(e.lab->quadro().posicaoItens()[i].x) / 3, int(e.lab->quadro().posicaoItens()[i].y) / 3});
            ASSERT_EQ(int(blocos.size()), c.chaves) << "one key a block, seed " << seed;
            ASSERT_EQ(e.lab->quantidadeChave, c.chaves);
        }
    }
    // One key more than blocks could never all be laid: the record is refused as it loads.
    auto rec = registro(9, 9);
    rec["qntdChavesChao"] = 10;
    // The fixture is made outside the try: the refusal is expected from the explicit load below,
    // with a message that names the stage and the floor keys.
    Estagio1 e(rec);
    try {
        DadosPartida::Instance().lerEstagioNormal();
        ADD_FAILURE() << "10 keys in 9 blocks accepted";
    } catch (const engine::ContentError& erro) {
        EXPECT_NE(std::string(erro.what()).find("Estagio 1: floor keys: "), std::string::npos) << erro.what();
    }
}

TEST(Labirinto, TheDoorReleasesEveryKindTheStageHasInOrder) {
    auto rec = registro(21, 15);
    for (const char* campo : {"quantidadeScaly", "quantidadeBalzur", "quantidadeGolem", "quantidadeSlime",
                              "quantidadeSpherid", "quantidadeOvosSpherid"})
        rec[campo] = 1;
    Estagio1 e(rec);
    e.segundos(3.1f);
    auto* porta = e.lab->quadro().personagensLabirinto()[1]->getComponent<Porta>();
    // The list has an order of its own, not that of the fields above: golem and slime come after
    // the first spherid.
    std::vector<std::string> nomes;
    // A null entry becomes an empty name, so a gap in the list fails the comparison instead of
    // being dereferenced.
    for (const auto* t : porta->listaInimigos) nomes.push_back(t ? t->name : "");
    // Eggs put the spherid on the list a second time: the door never releases an egg.
    EXPECT_EQ(nomes, (std::vector<std::string>{"Scaly", "Balzur", "Spherid", "Golem", "Slime", "Spherid"}));
}

TEST(Labirinto, VaultOnlyWhenTheHeroBringsCoinsAndKeysGoToMonsters) {
    auto rec = registro(21, 15);
    rec["temCofre"] = true;
    rec["temBau"] = true;
    rec["quantidadeScaly"] = 3;
    rec["qntdChavesInimigos"] = 2;
    // The same record is built twice and the coins brought in alone decide on the vault: none with
    // 0, one with 5. The chest comes either way.
    for (int moedas : {0, 5}) {
        Estagio1 e(rec, 11, moedas);
        e.segundos(3.1f);
        int cofres = 0, baus = 0, comChave = 0;
        for (auto& r : e.lab->quadro().personagensLabirinto()) {
            if (!r) continue;
            if (auto* en = r->getComponent<Enemy>()) {
                cofres += std::string(en->tipo()) == "Cofre";
                baus += std::string(en->tipo()) == "Bau";
                // The vault and the chest are Enemy objects too, so a key given to either would
                // count towards the 2.
                comChave += en->temChave;
            }
        }
        EXPECT_EQ(cofres, moedas ? 1 : 0);
        EXPECT_EQ(baus, 1);
        EXPECT_EQ(comChave, 2);
        EXPECT_EQ(e.lab->moedas, moedas);
    }
}

// The door's total is built from the record: the floor keys and the carried ones.
// The hero goes through only once he has both, whichever of them the stage has.
TEST(Labirinto, TheDoorWantsEveryKeyOnTheFloorAndEveryKeyCarriedByMonsters) {
    struct Caso {
        int chao, carregadas;
    } casos[] = {{3, 0}, {0, 2}, {2, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.chao << " on the floor, " << c.carregadas << " carried");
        auto rec = registro(21, 15);
        rec["qntdChavesChao"] = c.chao;
        rec["qntdChavesInimigos"] = c.carregadas;
        // Each carrier holds one key, so three scalies are enough for the largest case.
        rec["quantidadeScaly"] = 3;
        Estagio1 e(rec, 11);
        e.segundos(3.1f);
        ASSERT_TRUE(e.lab->construido);
        e.heroi->esperandoAndar = true; // he picks nothing up by himself
        auto& l = *e.lab;
        EXPECT_EQ(l.quantidadeChave, c.chao + c.carregadas);
        ASSERT_EQ(e.contarTag("Key"), c.chao);
        std::vector<Enemy*> portadores;
        for (size_t i = kPrimeiroMonstro; i < l.quadro().personagensLabirinto().size(); ++i)
            if (auto* en = l.quadro().personagensLabirinto()[i]
                               ? l.quadro().personagensLabirinto()[i]->getComponent<Enemy>()
                               : nullptr)
                if (en->temChave) portadores.push_back(en);
        ASSERT_EQ(int(portadores.size()), c.carregadas);

        // The cells are copied out first because picking up a key erases its entry, which would
        // shift the lists under the loop.
        std::vector<Celula> chaves;
        for (size_t i = 0; i < l.quadro().itensLabirinto().size(); ++i)
            if (l.quadro().itensLabirinto()[i] && l.quadro().itensLabirinto()[i]->tag == "Key")
                chaves.push_back(l.quadro().posicaoItens()[i]);
        for (Celula k : chaves) EXPECT_TRUE(l.tabuleiro().checarExisteItem(k));
        auto& dados = DadosPartida::Instance();
        // With 2 keys on the floor and 3 carried the total is 5: the hero knocks holding 2, 3 and
        // 4, each time too few, and each carrier's death adds one. With no carriers the loop is
        // skipped and the floor keys are enough.
        for (Enemy* en : portadores) {
            // A key still missing: the knock lets a monster out and the stage goes on.
            l.tabuleiro().atacarPersonagem(kSlotHeroi, l.posicaoPorta, 1);
            ASSERT_EQ(dados.estagioAtual, 1) << "out with " << l.chavesColetadas << " keys";
            // Its death, then its loot: coins, a herb, the key last.
            l.tabuleiro().atacarPersonagem(-1, l.posicaoDe(en->id), 999);
            ASSERT_EQ(l.posicaoDe(en->id), kCelulaRetirada) << "the blow fell on another monster";
            // Leaves time for the loot to drop and be counted. The hero does not walk to it, yet
            // its key has to be in chavesColetadas by the last knock.
            e.segundos(1.5f);
        }
        ASSERT_TRUE(e.heroi->vivo);
        EXPECT_EQ(l.chavesColetadas, c.chao + c.carregadas);
        l.tabuleiro().atacarPersonagem(kSlotHeroi, l.posicaoPorta, 1);
        EXPECT_EQ(dados.estagioAtual, 2) << "every key in hand and the door still shut";
    }
}

TEST(Labirinto, SlimeChildAndDoorReleasePlacement) {
    auto rec = registro(15, 11);
    rec["quantidadeScaly"] = 1;
    Estagio1 e(rec);
    e.segundos(3.1f);
    auto& l = *e.lab;
    // The board gets a copy, so the edit below does not reach the grid the hero was given at the
    // build.
    auto g = std::make_shared<Grade>(*l.labirinto);
    l.labirinto = g;
    // A slime dying right of the hero: its child goes one further right.
    l.tabuleiro().atualizarPosicao({4, 5}, 0);
    (*g)(6, 5) = CHAO;
    // With the hero at (4, 5) and the slime at (5, 5), away from him is x + 1, the cell just made
    // floor so that no wall diverts the child.
    auto* filho = l.tabuleiro().criarSlime({5, 5});
    ASSERT_TRUE(filho);
    EXPECT_EQ(l.quadro().posicaoPersonagens().back(), (Celula{6, 5}));
    // The child may not split again, which keeps one slime from breeding without end.
    EXPECT_FALSE(filho->getComponent<Slime>()->podeReproduzir);
    EXPECT_FALSE(filho->getComponent<Enemy>()->loot) << "monsters born in play drop nothing";

    // A knock with nobody to release makes nothing and does not fail.
    const size_t n = l.quadro().posicaoPersonagens().size();
    // An empty list gives null and leaves the registry as it was, so callers must expect null.
    EXPECT_EQ(l.criarMonstroEspecial({2, 5}, {3, 5}, {}), nullptr);
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), n);
    auto* porta = l.quadro().personagensLabirinto()[1]->getComponent<Porta>();
    ASSERT_FALSE(porta->listaInimigos.empty());
    EXPECT_TRUE(l.criarMonstroEspecial({2, 5}, {3, 5}, porta->listaInimigos));
    EXPECT_EQ(l.quadro().posicaoPersonagens().size(), n + 1);
}

TEST(Labirinto, SmallStagesBuildUnderManySeeds) {
    auto rec = registro(7, 7);
    rec["qntdChavesChao"] = 1;
    rec["quantidadeScaly"] = 1;
    Estagio1 e(rec);
    // A 7 x 7 board leaves little room, so many seeds are tried to meet the awkward layouts. A
    // monster left without a place would show as a registry shorter than 3.
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        e.reconstruir(seed);
        ASSERT_TRUE(e.lab->construido) << "seed " << seed;
        ASSERT_EQ(e.lab->quadro().posicaoPersonagens().size(), 3u) << "hero, door and the scaly; seed " << seed;
    }
}
