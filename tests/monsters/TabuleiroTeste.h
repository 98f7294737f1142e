#pragma once
// A hand-made board for monster tests: a grid drawn as text, a stage controller
// that never builds a stage of its own, the hero as a bare registry entry, and
// test templates whose timings make the rules easy to read.
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Enemy.h"
#include "progress/DadosPartida.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tabuleiro {

// A monster that writes down every blow that reaches the hero and every attack start.
class Espiao : public Enemy {
public:
    std::vector<double> golpes;
    void causarDano() override {
        if (!retirado() && checarPlayerQuadradoAdjacente(direcaoAtual)) golpes.push_back(time().time());
        Enemy::causarDano();
    }
    const char* tipo() const override { return "Espiao"; }
};

inline nlohmann::json valoresTeste() {
    return {{"hpBase", 3},          {"velocidadeBase", 2.0}, {"forcaAtaque", 1},
            {"tempoAtaque", 1.0},   {"campoVisao", 3},       {"distanciaMemoria", -1},
            {"chancesDroparCura", 0}, {"nuvemFumaca", "Templates/Fumaca"}, {"danoRecebido", "Templates/NumeroDano"},
            {"cristal", "Templates/CristalChave"},
            {"direcao", "DIREITA"}};
}

struct Tabuleiro {
    testsupport::TempDir dados, sobreposicao;
    std::unique_ptr<engine::Engine> eng;
    Labirinto* lab = nullptr;

    // `mapa`: rows from the top, '#' wall, anything else floor. The test monster's
    // attack clip lands its blow on its first frame; its death lasts `morte` seconds.
    // `extras`: more records laid over the shipped content, by resource path.
    explicit Tabuleiro(const std::vector<std::string>& mapa, nlohmann::json valores = valoresTeste(),
                       float morte = 0.2f, const std::map<std::string, nlohmann::json>& extras = {}) {
        for (const auto& [caminho, registro] : extras) sobreposicao.write(caminho + ".json", registro.dump());
        nlohmann::json anim = nlohmann::json::parse(R"({
          "parameters": { "Andando": "bool", "Direcao": "int", "Atacar": "trigger", "Atacando": "bool",
                          "Morto": "bool", "Atacado": "trigger" },
          "default": "Parado",
          "states": {
            "Parado": { "sprite": "scaly_walk_down", "frames": [0], "frameTime": 1 },
            "Atacando": { "sprite": "scaly_attack_down", "frames": [0, 1], "frameTime": 0.05, "loop": false,
                          "events": [ { "frame": 0, "call": "causarDano" } ] },
            "Morrendo": { "sprite": "scaly_death", "frames": [0, 1], "frameTime": 0.1, "loop": false,
                          "events": [ { "frame": "end", "call": "destruir" } ] } },
          "transitions": [
            { "from": "*", "to": "Morrendo", "when": [["Morto", "==", true], ["Atacado"]] },
            { "from": "*", "to": "Atacando", "when": [["Atacar"], ["Morto", "==", false]] },
            { "from": "Atacando", "to": "Parado", "exitTime": true } ] })");
        anim["states"]["Morrendo"]["frameTime"] = morte / 2;
        sobreposicao.write("animations/teste.json", anim.dump());
        sobreposicao.write("Templates/Espiao.json",
                           nlohmann::json{{"kind", "Espiao"}, {"name", "Espiao"}, {"tag", "Enemy"},
                                          {"sprite", "scaly_walk_down"}, {"animation", "animations/teste"},
                                          {"values", valores}}
                               .dump());

        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.content = LABIRINTO_SOURCE_CONTENT;
        cfg.overlay = sobreposicao.path;
        cfg.dataDir = dados.path;
        cfg.loadArt = false;
        cfg.seed = 7;
        eng = std::make_unique<engine::Engine>(cfg);
        app::registrarTipos(eng->templates());
        eng->templates().registerKind("Espiao", [](engine::GameObject& o, const nlohmann::json& r,
                                                   const std::string& f) {
            o.addComponent<engine::AudioSource>();
            o.addComponent<Espiao>().configurar(r, f);
        });
        DadosPartida::zerarDados();

        auto& objeto = eng->scene().createObject("Labirinto");
        lab = &objeto.addComponent<Labirinto>();
        lab->enabled = false;  // no start step: the board below is the whole stage
        const int altura = int(mapa.size());
        const int largura = int(mapa.front().size());
        lab->labirinto = std::make_shared<Grade>(largura, altura);
        lab->tamanhoX = largura;
        lab->tamanhoY = altura;
        for (int linha = 0; linha < altura; ++linha)
            for (int x = 0; x < largura; ++x)
                (*lab->labirinto)(x, altura - 1 - linha) = mapa[size_t(linha)][size_t(x)] == '#' ? PAREDE : CHAO;
        // Entry 0 the hero, entry 1 the door; both off the board until a test puts them somewhere.
        lab->posicaoPersonagens = {kCelulaRetirada, kCelulaRetirada};
        lab->personagensLabirinto = {{}, {}};
    }

    template <class T = Espiao>
    T& criar(Celula c, const std::string& modelo = "Templates/Espiao") {
        engine::GameObject* o = lab->criarMonstro(eng->templates().get(modelo), c);
        T* e = o->getComponent<T>();
        EXPECT_TRUE(e) << modelo;
        return *e;
    }

    void heroiEm(Celula c) { lab->posicaoPersonagens[0] = c; }
    Celula registrada(const Enemy& e) const { return lab->posicaoPersonagens[size_t(e.id)]; }
    void passos(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    void segundos(float s) { passos(int(s * 60.0f + 0.5f)); }
    double agora() const { return eng->clock().time(); }
};

inline engine::Vec2 centro(Celula c) { return {coordenadaMundo(c.x), coordenadaMundo(c.y)}; }

} // namespace tabuleiro
