#pragma once
// A small hand-drawn board with the real hero on it: the stage controller keeps
// its registries but never builds (the grid is the drawing), so each test sets up
// exactly the cells it is about.
#include "app/Tipos.h"
#include "board/Labirinto.h"
#include "board/Porta.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "support/TempDir.h"
#include "ui/Hud.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testeheroi {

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

// The stage controller with the stage's own reactions counted.
class LabirintoEspiao : public Labirinto {
public:
    int mortes = 0;
    int dialogos = 0;
    void morteDoPlayer() override { ++mortes; }
    void abrirCaixaDialogo() override { ++dialogos; }
};

// Records the adrenaline bar the hero shows.
class HudEspiao : public Hud {
public:
    std::vector<int> barras;
    void modificarBarraAdrenalina(int32_t q) override { barras.push_back(q); }
};

inline engine::Vec2 centro(Celula c) { return {coordenadaMundo(c.x), coordenadaMundo(c.y)}; }

struct Tabuleiro {
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    LabirintoEspiao* lab = nullptr;
    Player* heroi = nullptr;
    HudEspiao* hud = nullptr;
    std::shared_ptr<Grade> grade;
    engine::Template alvo{"Alvo", [](engine::GameObject& o) { o.addComponent<Alvo>(); }};
    std::vector<Alvo*> monstros;  // in the order of the drawing, top row first

    // Rows from the top. '#' wall, '.' floor, 'H' the hero (floor), 'M' a monster
    // (floor), 'D' the door, '^' spike, 'w' web, 'f' false-wall trap, 't' tutorial floor.
    // `antes` adjusts the run data before the hero reads it.
    explicit Tabuleiro(const std::vector<std::string>& mapa, std::function<void(DadosPartida&)> antes = {}) {
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.content = LABIRINTO_SOURCE_CONTENT;
        cfg.dataDir = dados.path;
        cfg.loadArt = false;
        cfg.seed = 7;
        eng = std::make_unique<engine::Engine>(cfg);
        app::registrarTipos(eng->templates());
        DadosPartida::zerarDados();
        DadosPartida& d = DadosPartida::Instance();
        d.hpPlayer = d.hpAtual = 3;
        d.ataquePlayer = 1;
        d.velocidadePlayer = 3;
        d.aumentoAdrenalina = 10;
        d.adrenalinaMaxima = 100;
        d.adrenalinaPlayer = 0;
        d.quantidadeAnima = 0;
        if (antes) antes(d);

        const int h = int(mapa.size()), w = int(mapa.front().size());
        grade = std::make_shared<Grade>(w, h);
        auto& s = eng->scene();
        auto t = [&](const char* p) { return &eng->templates().get(p); };

        lab = &s.createObject("Labirinto").addComponent<LabirintoEspiao>();
        lab->enabled = false;  // no build: the drawing is the board
        lab->labirinto = grade;
        lab->tamanhoX = w;
        lab->tamanhoY = h;
        lab->efeitoMiss = t("Templates/EfeitoMiss");
        lab->efeitoMoeda = t("Templates/EfeitoMoeda");
        lab->efeitoCura = t("Templates/EfeitoCura");
        lab->efeitoChave = t("Templates/EfeitoChave");
        lab->efeitoPowerUp = t("Templates/EfeitoPowerUp");
        lab->paredeFalsa = t("Templates/ParedeFalsa");
        hud = &s.createObject("Hud").addComponent<HudEspiao>();
        lab->hud = hud;

        engine::GameObject& h0 = s.instantiate(*t("Templates/Player"), centro({1, 1}));
        heroi = h0.getComponent<Player>();
        lab->player = h0.self();
        lab->posicaoPersonagens.push_back({1, 1});
        lab->personagensLabirinto.push_back(h0.self());

        Celula inicio{1, 1};
        std::vector<Celula> celulasMonstros;
        bool temPorta = false;
        lab->pisosLabirinto.resize(size_t(w) * size_t(h));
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
                case 'D': codigo = PORTA; lab->posicaoPorta = c; temPorta = true; break;
                case '^': codigo = ESPINHO; armadilha = "Templates/Espinho"; break;
                case 'w': codigo = TEIA; armadilha = "Templates/Teia"; break;
                case 'f': codigo = PAREDE_FALSA; armadilha = "Templates/ArmadilhaParedeFalsa"; break;
                case 't': codigo = PISO_TUTORIAL; armadilha = "Templates/PisoTutorial"; break;
                default: break;
                }
                (*grade)(x, y) = codigo;
                if (armadilha) lab->pisosLabirinto[size_t(x * h + y)] = s.instantiate(*t(armadilha), centro(c)).self();
            }

        // Entry 1 is always the door; a board without one keeps the place retired.
        if (temPorta) {
            engine::GameObject& p = s.instantiate(*t("Templates/Porta"), centro(lab->posicaoPorta));
            p.getComponent<Porta>()->posicaoPorta = lab->posicaoPorta;
            p.getComponent<Porta>()->model = engine::refOf<Labirinto>(lab);
            lab->portaEstagio = p.self();
            lab->posicaoPersonagens.push_back(lab->posicaoPorta);
            lab->personagensLabirinto.push_back(p.self());
        } else {
            lab->posicaoPersonagens.push_back(kCelulaRetirada);
            lab->personagensLabirinto.push_back({});
        }
        for (Celula c : celulasMonstros) monstros.push_back(adicionarMonstro(c));

        eng->step();  // the hero's start, waiting on (1, 1)
        heroi->receberHud(hud);
        colocar(inicio);
        heroi->labirinto = grade;
        heroi->esperandoAndar = false;
    }

    Alvo* adicionarMonstro(Celula c) {
        engine::GameObject& o = eng->scene().instantiate(alvo, centro(c));
        lab->posicaoPersonagens.push_back(c);
        lab->personagensLabirinto.push_back(o.self());
        Alvo* a = o.getComponent<Alvo>();
        a->atualizarInfo(lab, int(lab->personagensLabirinto.size()) - 1, grade, false);
        return a;
    }

    // Puts the hero on a cell centre, standing.
    void colocar(Celula c) {
        heroi->transform().setPosition(centro(c));
        heroi->posicaoAtual = c;
        heroi->destino = centro(c);
        lab->atualizarPosicao(c, 0);
    }

    void passo() { eng->step(); }
    void segundos(float s) {
        for (int i = 0; i < int(s * 60.0f + 0.5f); ++i) eng->step();
    }
    // Steps until the condition holds; false if it never did within the time.
    bool ate(const std::function<bool()>& condicao, float limite = 10) {
        for (int i = 0; i < int(limite * 60); ++i) {
            if (condicao()) return true;
            eng->step();
        }
        return condicao();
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
    int contar(const std::string& nome) const {
        int n = 0;
        for (auto& o : eng->scene().objects()) n += !o->destroyed() && o->name == nome;
        return n;
    }
    engine::Animator& animacao() const { return *heroi->animacao; }
};

} // namespace testeheroi
