#pragma once
// A normal stage built for real from a record laid over the shipped content, by the
// stage scene's own builder and record.
#include "app/CenaEstagio.h"
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// A stage record with the shipped look and nothing in it; tests set the counts.
inline nlohmann::json registroEstagio(int largura, int altura) {
    nlohmann::json j = nlohmann::json::parse(R"({
      "nivel": "T", "nomePt": "Teste", "nomeEn": "Test", "nomeEs": "Prueba", "antesDoBoss": false,
      "qntdChavesChao": 0, "qntdChavesInimigos": 0, "quantidadeScaly": 0, "quantidadeBalzur": 0,
      "quantidadeGolem": 0, "quantidadeSlime": 0, "quantidadeSpherid": 0, "quantidadeOvosSpherid": 0,
      "quantidadeEspinho": 0, "quantidadeTeia": 0, "temBau": false, "temCofre": false,
      "armadilhas": ["Templates/Espinho", "Templates/Teia", "Templates/ArmadilhaParedeFalsa", "Templates/PisoTutorial"],
      "bauFase": "Templates/Bau", "cofre": "Templates/Cofre" })");
    j["largura"] = largura;
    j["altura"] = altura;
    for (int i = 0; i < 6; ++i) j["spritesChao"].push_back("floor_dungeon:" + std::to_string(i));
    for (int i = 0; i < 16; ++i) j["spritesParede"].push_back("wall_dungeon:" + std::to_string(i));
    return j;
}

struct EstagioTeste {
    TempDir overlay, data;
    std::unique_ptr<engine::Engine> eng;
    Labirinto* lab = nullptr;
    Player* heroi = nullptr;

    // `numero` is the stage number the record is stored under and the run is at.
    explicit EstagioTeste(const nlohmann::json& rec, uint64_t seed = 7, int moedas = 0, int numero = 1) {
        overlay.write("Estagios/Estagio " + std::to_string(numero) + ".json", rec.dump());
        eng = testsupport::motorTeste(data.path, overlay.path, seed);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida::Instance().moedas = moedas;
        DadosPartida::Instance().estagioAtual = numero;
        montar();
    }
    // A fresh stage scene as the game builds it, started but not yet built.
    void montar() {
        auto& d = *eng->assets().shared<app::DefinicaoCenaEstagio>(app::kRegistroCenaEstagio);
        app::PartesCenaEstagio partes = app::montarCenaEstagio(eng->scene(), d);
        lab = partes.labirinto;
        heroi = partes.heroi->getComponent<Player>();
    }
    // The same record built again from another seed, without waiting for the title card.
    void reconstruir(uint64_t seed) {
        eng->scene().clear();
        engine::Random::shared().seed(seed);
        montar();
        eng->step();
        lab->cancelInvoke("comecarGerarEstagio");
        lab->comecarGerarEstagio();
    }
    void segundos(float s) {
        for (int i = 0; i < int(s * 60); ++i) eng->step();
    }
    int contarTag(const std::string& tag) const {
        int n = 0;
        for (auto& r : lab->quadro().itensLabirinto()) n += r && r->tag == tag;
        return n;
    }
};

} // namespace testsupport
