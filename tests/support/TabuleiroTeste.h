#pragma once
// A small hand-drawn board: the stage controller keeps its registries but never
// builds (the grid is the drawing), so each test sets up exactly the cells it is
// about. Monster tests use it as it is, with the hero a bare registry entry and
// test templates whose timings make the rules easy to read; TabuleiroComHeroi
// puts the real hero, the door, traps and blow-recording monsters on it.
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/Hud.h"
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// An open room, interior 1..7 both ways.
inline const std::vector<std::string> kSala9x9 = {
    "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#########",
};

// A smaller open room, interior 1..5 both ways.
inline const std::vector<std::string> kSala7x7 = {
    "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######",
};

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

// Stands on its cell and records every blow that lands on it.
class Alvo : public Enemy {
public:
    struct Golpe {
        int dano;
        Celula atacante;
        bool porPersonagem;
    };
    std::vector<Golpe> golpes;
    void awake() override {}
    void start() override {}
    void update() override {}
    void perderVida(int dano, Celula atacante, bool porPersonagem) override {
        golpes.push_back({dano, atacante, porPersonagem});
    }
};

// The stage controller; with the real hero on the board it counts the stage's
// own reactions instead of running them.
class LabirintoEspiao : public Labirinto {
public:
    bool contar = false;
    int mortes = 0;
    int dialogos = 0;
    void morteDoPlayer() override {
        if (!contar) return Labirinto::morteDoPlayer();
        ++mortes;
    }
    void abrirCaixaDialogo() override { ++dialogos; }
};

// Records the adrenaline bar the hero shows.
class HudEspiao : public Hud {
public:
    std::vector<int> barras;
    void modificarBarraAdrenalina(int32_t q) override { barras.push_back(q); }
};

inline nlohmann::json valoresTeste() {
    return {{"hpBase", 3},
            {"velocidadeBase", 2.0},
            {"forcaAtaque", 1},
            {"tempoAtaque", 1.0},
            {"campoVisao", 3},
            {"distanciaMemoria", -1},
            {"chancesDroparCura", 0},
            {"nuvemFumaca", "Templates/Fumaca"},
            {"danoRecebido", "Templates/NumeroDano"},
            {"cristal", "Templates/CristalChave"},
            {"direcao", "DIREITA"}};
}

struct TabuleiroTeste {
    TempDir dados, sobreposicao;
    std::unique_ptr<engine::Engine> eng;
    LabirintoEspiao* lab = nullptr;
    std::shared_ptr<Grade> grade;

    // `mapa`: rows from the top. '#' wall, '.' floor, 'H' the hero (floor), 'M' a
    // monster (floor), 'D' the door, '^' spike, 'w' web, 'f' false-wall trap,
    // 't' tutorial floor; only TabuleiroComHeroi puts anything on those cells.
    // The test monster's attack clip lands its blow on its first frame; its death
    // lasts `morte` seconds. `extras`: more records laid over the shipped content,
    // by resource path.
    explicit TabuleiroTeste(const std::vector<std::string>& mapa, nlohmann::json valores = valoresTeste(),
                            float morte = 0.2f, const std::map<std::string, nlohmann::json>& extras = {})
        : TabuleiroTeste(mapa, std::move(valores), morte, extras, {}) {}

    template <class T = Espiao>
    T& criar(Celula c, const std::string& modelo = "Templates/Espiao") {
        engine::GameObject* o = lab->tabuleiro().criarMonstro(eng->templates().get(modelo), c);
        T* e = o->getComponent<T>();
        EXPECT_TRUE(e) << modelo;
        return *e;
    }

    void heroiEm(Celula c) { lab->tabuleiro().atualizarPosicao(c, kSlotHeroi); }
    Celula registrada(const Enemy& e) const { return lab->quadro().posicaoPersonagens()[size_t(e.id)]; }
    void passo() { eng->step(); }
    void passos(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    void segundos(float s) { passos(int(s * 60.0f + 0.5f)); }
    double agora() const { return eng->clock().time(); }
    // Steps until the condition holds; false if it never did within the time.
    bool ate(const std::function<bool()>& condicao, float limite = 10) {
        for (int i = 0; i < int(limite * 60); ++i) {
            if (condicao()) return true;
            eng->step();
        }
        return condicao();
    }
    int contar(const std::string& nome) const {
        int n = 0;
        for (auto& o : eng->scene().objects()) n += !o->destroyed() && o->name == nome;
        return n;
    }

protected:
    // The drawing's special cells, for TabuleiroComHeroi to fill.
    Celula inicio{1, 1};
    std::vector<Celula> celulasMonstros;
    std::vector<std::pair<Celula, const char*>> armadilhas;
    bool temPorta = false;

    // `antes` adjusts the run data (after it is cleared) before the board exists.
    TabuleiroTeste(const std::vector<std::string>& mapa, nlohmann::json valores, float morte,
                   const std::map<std::string, nlohmann::json>& extras,
                   const std::function<void(DadosPartida&)>& antes) {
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
        sobreposicao.write("Templates/Espiao.json", nlohmann::json{{"kind", "Espiao"},
                                                                   {"name", "Espiao"},
                                                                   {"tag", "Enemy"},
                                                                   {"sprite", "scaly_walk_down"},
                                                                   {"animation", "animations/teste"},
                                                                   {"values", valores}}
                                                        .dump());

        eng = motorTeste(dados.path, sobreposicao.path, 7);
        app::registrarTipos(eng->templates());
        eng->templates().registerKind("Espiao", Enemy::construir<Espiao>);
        DadosPartida::zerarDados();
        if (antes) antes(DadosPartida::Instance());

        lab = &eng->scene().createObject("Labirinto").addComponent<LabirintoEspiao>();
        lab->enabled = false; // no build: the drawing is the board
        const int h = int(mapa.size()), w = int(mapa.front().size());
        grade = std::make_shared<Grade>(w, h);
        lab->labirinto = grade;
        lab->tamanhoX = w;
        lab->tamanhoY = h;
        for (int linha = 0; linha < h; ++linha)
            for (int x = 0; x < w; ++x) {
                const int y = h - 1 - linha;
                const Celula c{float(x), float(y)};
                int32_t codigo = CHAO;
                const char* armadilha = nullptr;
                switch (mapa[size_t(linha)][size_t(x)]) {
                case '#': codigo = PAREDE; break;
                case 'H': inicio = c; break;
                case 'M': celulasMonstros.push_back(c); break;
                case 'D':
                    codigo = PORTA;
                    lab->posicaoPorta = c;
                    temPorta = true;
                    break;
                case '^':
                    codigo = ESPINHO;
                    armadilha = "Templates/Espinho";
                    break;
                case 'w':
                    codigo = TEIA;
                    armadilha = "Templates/Teia";
                    break;
                case 'f':
                    codigo = PAREDE_FALSA;
                    armadilha = "Templates/ArmadilhaParedeFalsa";
                    break;
                case 't':
                    codigo = PISO_TUTORIAL;
                    armadilha = "Templates/PisoTutorial";
                    break;
                default: break;
                }
                (*grade)(x, y) = codigo;
                if (armadilha) armadilhas.push_back({c, armadilha});
            }
        // The hero's and the door's entries, both off the board until a test puts them somewhere.
        lab->quadro().registrar(kCelulaRetirada, {});
        lab->quadro().registrar(kCelulaRetirada, {});
    }
};

// The board with the real hero on it, the door and traps of the drawing, and an
// Alvo on every 'M'. `antes` adjusts the run data before the hero reads it.
struct TabuleiroComHeroi : TabuleiroTeste {
    Player* heroi = nullptr;
    HudEspiao* hud = nullptr;
    engine::Template alvo{"Alvo", [](engine::GameObject& o) { o.addComponent<Alvo>(); }};
    std::vector<Alvo*> monstros; // in the order of the drawing, top row first

    explicit TabuleiroComHeroi(const std::vector<std::string>& mapa, std::function<void(DadosPartida&)> antes = {})
        : TabuleiroTeste(mapa, valoresTeste(), 0.2f, {}, [&antes](DadosPartida& d) {
              d.hpPlayer = d.hpAtual = 3;
              d.ataquePlayer = 1;
              d.velocidadePlayer = 3;
              d.aumentoAdrenalina = 10;
              d.adrenalinaMaxima = 100;
              d.adrenalinaPlayer = 0;
              d.quantidadeAnima = 0;
              if (antes) antes(d);
          }) {
        auto& s = eng->scene();
        auto t = [&](const char* p) { return &eng->templates().get(p); };
        lab->contar = true;
        lab->modelos.efeitoMiss = t("Templates/EfeitoMiss");
        lab->modelos.efeitoMoeda = t("Templates/EfeitoMoeda");
        lab->modelos.efeitoCura = t("Templates/EfeitoCura");
        lab->modelos.efeitoChave = t("Templates/EfeitoChave");
        lab->modelos.efeitoPowerUp = t("Templates/EfeitoPowerUp");
        lab->modelos.paredeFalsa = t("Templates/ParedeFalsa");
        hud = &s.createObject("Hud").addComponent<HudEspiao>();
        lab->hud = engine::refOf<Hud>(hud);

        engine::GameObject& h0 = s.instantiate(*t("Templates/Player"), centro({1, 1}));
        heroi = h0.getComponent<Player>();
        lab->player = h0.self();
        lab->tabuleiro().atualizarPosicao({1, 1}, kSlotHeroi);
        lab->quadro().substituir(kSlotHeroi, lab->posicaoDe(kSlotHeroi), h0.self());

        lab->pisosLabirinto.resize(size_t(lab->tamanhoX) * size_t(lab->tamanhoY));
        for (const auto& [c, armadilha] : armadilhas)
            lab->pisosLabirinto[size_t(c.x * float(lab->tamanhoY) + c.y)] =
                s.instantiate(*t(armadilha), centro(c)).self();

        // The door's entry; a board without one keeps the place retired.
        if (temPorta) {
            engine::GameObject& p = s.instantiate(*t("Templates/Porta"), centro(lab->posicaoPorta));
            p.getComponent<Porta>()->posicaoPorta = lab->posicaoPorta;
            p.getComponent<Porta>()->model = engine::refOf<Labirinto>(lab);
            lab->portaEstagio = p.self();
            lab->tabuleiro().atualizarPosicao(lab->posicaoPorta, kSlotPorta);
            lab->quadro().substituir(kSlotPorta, lab->posicaoPorta, p.self());
        }
        for (Celula c : celulasMonstros) monstros.push_back(adicionarMonstro(c));

        eng->step(); // the hero's start, waiting on (1, 1)
        heroi->receberHud(hud);
        colocar(inicio);
        heroi->labirinto = grade;
        heroi->esperandoAndar = false;
    }

    Alvo* adicionarMonstro(Celula c) {
        engine::GameObject& o = eng->scene().instantiate(alvo, centro(c));
        lab->quadro().registrar(c, o.self());
        Alvo* a = o.getComponent<Alvo>();
        a->atualizarInfo(engine::refOf<Labirinto>(lab), int(lab->quadro().personagensLabirinto().size()) - 1, grade,
                         false);
        return a;
    }

    // Puts the hero on a cell centre, standing.
    void colocar(Celula c) {
        heroi->transform().setPosition(centro(c));
        heroi->posicaoAtual = c;
        heroi->destino = centro(c);
        lab->tabuleiro().atualizarPosicao(c, kSlotHeroi);
    }

    void tecla(engine::Key k) {
        eng->input().press(k);
        eng->step();
        eng->input().release(k);
    }
    Celula celula() const {
        auto p = heroi->transform().position();
        return celulaDoMundo(p.x, p.y);
    }
    bool noCentroDe(Celula c) const { return heroi->transform().position() == centro(c); }
    engine::Animator& animacao() const { return *heroi->animacao; }
};

} // namespace testsupport
