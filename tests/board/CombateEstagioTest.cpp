// The combat rules on a whole built stage: the real build, the real hero.
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using testsupport::TempDir;

namespace {

nlohmann::json estagio(int chaves) {
    nlohmann::json j = nlohmann::json::parse(R"({
      "nivel": "T", "nomePt": "Teste", "nomeEn": "Test", "nomeEs": "Prueba", "antesDoBoss": false,
      "largura": 15, "altura": 11, "qntdChavesInimigos": 0, "quantidadeScaly": 0, "quantidadeBalzur": 0,
      "quantidadeGolem": 0, "quantidadeSlime": 0, "quantidadeSpherid": 0, "quantidadeOvosSpherid": 0,
      "quantidadeEspinho": 0, "quantidadeTeia": 0, "temBau": false, "temCofre": false,
      "armadilhas": ["Templates/Espinho", "Templates/Teia", "Templates/ArmadilhaParedeFalsa", "Templates/PisoTutorial"],
      "bauFase": "Templates/Bau", "cofre": "Templates/Cofre" })");
    j["qntdChavesChao"] = chaves;
    for (int i = 0; i < 6; ++i) j["spritesChao"].push_back("floor_dungeon:" + std::to_string(i));
    for (int i = 0; i < 16; ++i) j["spritesParede"].push_back("wall_dungeon:" + std::to_string(i));
    return j;
}

} // namespace

TEST(CombateEstagio, HeroRunsOnceReleasedAndTheLastFloorKeyOpensTheDoor) {
    TempDir overlay, dados;
    overlay.write("Estagios/Estagio 1.json", estagio(2).dump());
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.content = LABIRINTO_SOURCE_CONTENT;
    cfg.overlay = overlay.path;
    cfg.dataDir = dados.path;
    cfg.loadArt = false;
    cfg.seed = 11;
    engine::Engine eng(cfg);
    app::registrarTipos(eng.templates());
    DadosPartida::zerarDados();
    auto& s = eng.scene();
    auto t = [&](const char* p) { return &eng.templates().get(p); };
    Labirinto& lab = s.createObject("Labirinto").addComponent<Labirinto>();
    lab.chao = t("Templates/Chao");
    lab.moeda = t("Templates/Moeda");
    lab.chave = t("Templates/Chave");
    lab.porta = t("Templates/Porta");
    lab.efeitoChave = t("Templates/EfeitoChave");
    Player& heroi = *s.instantiate(*t("Templates/Player"), {coordenadaMundo(1), coordenadaMundo(1)}).getComponent<Player>();

    for (int i = 0; i < 170; ++i) eng.step();
    ASSERT_TRUE(heroi.esperandoAndar) << "he waits for the build";
    EXPECT_EQ(heroi.transform().position(), (engine::Vec2{coordenadaMundo(1), coordenadaMundo(1)}));
    for (int i = 0; i < 40; ++i) eng.step();
    ASSERT_TRUE(lab.construido);
    // Nobody queued a direction: he sets off up column 1 by himself.
    ASSERT_NE((*lab.labirinto)(1, 2), PAREDE) << "this seed's maze opens upwards";
    EXPECT_GT(heroi.transform().position().y, coordenadaMundo(1));
    EXPECT_EQ(lab.posicaoPersonagens[0], heroi.posicaoAtual);

    ASSERT_EQ(lab.quantidadeChave, 2);
    std::vector<Celula> chaves;
    for (size_t i = 0; i < lab.itensLabirinto.size(); ++i)
        if (lab.itensLabirinto[i]->tag == "Key") chaves.push_back(lab.posicaoItens[i]);
    ASSERT_EQ(chaves.size(), 2u);
    engine::Animator& porta = *lab.portaEstagio->getComponent<engine::Animator>();
    EXPECT_TRUE(lab.checarExisteItem(chaves[0]));
    EXPECT_FALSE(porta.getBool("Abrir"));
    EXPECT_TRUE(lab.checarExisteItem(chaves[1]));
    EXPECT_TRUE(porta.getBool("Abrir")) << "the last key opens the door";
    EXPECT_EQ(lab.chavesColetadas, 2);
    eng.step();
    EXPECT_NE(eng.scene().findByName("EfeitoChave"), nullptr);
}
