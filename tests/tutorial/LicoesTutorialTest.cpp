// The tutorial played to its door as a player plays it, through the real input
// path (arrow keys, touch swipes or mouse drags in the engine's input snapshot):
// where every box and hand lands, and what every box says.
#include "app/CenaTutorial.h"
#include "app/Tipos.h"
#include "app/VerificadorConteudo.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "engine/Ui.h"
#include "monsters/NumeroDano.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Vagas.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "tutorial/CanvasTutorial.h"
#include "tutorial/DummyTutorial.h"
#include "tutorial/LabirintoTutorial.h"
#include "tutorial/LayoutLicao.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// Canvas units per world unit: 320 world pixels across the 1920-unit canvas, 16 pixels a cell.
constexpr float kEscala = (1920.0f / 320.0f) * (16.0f / 1.275f);

bool cruzam(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
Rect quadrado(Vec2 c, float lado) { return {c.x - lado / 2, c.y - lado / 2, lado, lado}; }
std::string nome(FormaControle f) {
    switch (f) {
    case FormaControle::TECLAS: return "keys";
    case FormaControle::TOQUE: return "swipes";
    case FormaControle::MOUSE: return "drags";
    case FormaControle::NENHUMA: break;
    }
    return "none";
}

// One box as it showed: its words, where it sat, and what happened next.
struct Caixa {
    std::string nome;
    FormaControle formaUsada = FormaControle::NENHUMA; // the way the player had steered last
    std::vector<std::string> paginas;                  // English, fully written
    std::string dica;
    Rect painel;
    Rect heroi;            // his cell on the canvas, and a quarter cell for his head
    std::vector<Rect> mao; // every rect the hand, the key or the arrow covered
    std::vector<Rect> hud;
    Vec2 camera;                // the camera's world position when the box opened
    std::vector<Celula> depois; // the cells he walked through until the next box
    bool numeroNaTela = false;  // a damage number was up when the box opened
};

class Jogo {
public:
    testsupport::TempDir overlay, data;
    std::unique_ptr<engine::Engine> eng;
    LabirintoTutorial* lab = nullptr;
    Player* heroi = nullptr;
    std::vector<Caixa> caixas;
    bool passou = false;

    // Which way the player steers for the route's n-th turn.
    std::function<FormaControle(int)> formaDaVez;

    Jogo() {
        eng = testsupport::motorTeste(data.path, overlay.path, 7);
        app::registrarTipos(eng->templates());
        eng->settings().setInt(pref::kIdioma, 1);
        DadosPartida::zerarDados();
        app::construirCenaTutorial(eng->scene());
        eng->step();
        lab = eng->scene().findObjectOfType<LabirintoTutorial>();
        heroi = eng->scene().findObjectOfType<Player>();
    }

    Celula celula() const {
        const Vec2 p = heroi->transform().position();
        return celulaDoMundo(p.x, p.y);
    }
    bool vivo(Vec2 mundo) const { return lab->checarQualPersonagem(celulaDoMundo(mundo.x, mundo.y)) != kNinguem; }

    // The way the route asks for on this cell, as a player reading the maze would steer.
    std::optional<Direcoes> rota() const {
        const Celula c = celula();
        const int x = int(c.x), y = int(c.y);
        if (y == 1) return x < 3 ? DIREITA : CIMA;
        if (x == 11 && y == 2) return ESQUERDA;
        if (y == 3) return CIMA;
        if (x == 1 && y == 4) return DIREITA;
        if (y == 5) return vivo(lab->posicaoMobTeste) || x < 6 ? DIREITA : CIMA;
        if (x == 11 && y == 6) return ESQUERDA;
        if (y == 7) {
            if (vivo(lab->posicaoCofre)) return ESQUERDA;
            // Back to the door, asking for up before it.
            return x == 6 || heroi->direcaoAtual == DIREITA ? CIMA : DIREITA;
        }
        return std::nullopt;
    }

    Vec2 meioDaTela() const {
        int w = 0, h = 0;
        eng->outputSize(w, h);
        return {float(w) / 2, float(h) / 2};
    }

    // Steering of the given way, spread over the next steps as the device sends it.
    void dirigir(Direcoes d, FormaControle f, int passo) {
        auto& in = eng->input();
        const Celula s = passoDirecao(d);
        const Vec2 inicio = meioDaTela(), fim = inicio + Vec2{s.x, s.y} * 120;
        switch (f) {
        case FormaControle::TECLAS:
            if (passo == 0)
                in.press(d == CIMA       ? engine::Key::Up
                         : d == BAIXO    ? engine::Key::Down
                         : d == ESQUERDA ? engine::Key::Left
                                         : engine::Key::Right);
            break;
        case FormaControle::TOQUE:
            if (passo == 0) in.touches = {{1, engine::Touch::Phase::Began, inicio}};
            if (passo == 1) in.touches = {{1, engine::Touch::Phase::Moved, fim}};
            if (passo == 2) in.touches = {{1, engine::Touch::Phase::Ended, fim}};
            break;
        case FormaControle::MOUSE:
            if (passo == 0) {
                in.mouseDown = true;
                in.mouseHeld = true;
                in.mouse = inicio;
            }
            if (passo == 1) {
                in.mouseUp = true;
                in.mouse = fim;
            }
            break;
        case FormaControle::NENHUMA: break;
        }
    }
    // One press that pages a box, with the device the player holds.
    void paginar(FormaControle f, int passo) {
        auto& in = eng->input();
        if (f == FormaControle::TECLAS || f == FormaControle::NENHUMA) {
            if (passo == 0) in.press(engine::Key::Enter);
        } else if (f == FormaControle::TOQUE) {
            if (passo == 0) in.touches = {{2, engine::Touch::Phase::Began, meioDaTela()}};
            if (passo == 1) in.touches = {{2, engine::Touch::Phase::Ended, meioDaTela()}};
        } else {
            if (passo == 0) {
                in.mouseDown = true;
                in.mouseHeld = true;
                in.mouse = meioDaTela();
            }
            if (passo == 1) {
                in.mouseUp = true;
                in.mouse = meioDaTela();
            }
        }
    }

    CanvasTutorial* caixaNaTela() const { return eng->scene().findObjectOfType<CanvasTutorial>(); }

    Caixa ler(CanvasTutorial& c) {
        Caixa k;
        GameObject& raiz = c.gameObject();
        k.nome = raiz.name;
        k.formaUsada = formaUltima_;
        for (auto& p : c.textos)
            if (auto* tw = p ? p->getComponent<Typewriter>() : nullptr) k.paginas.push_back(tw->textosIdiomas[1]);
        for (GameObject* o : raiz.transform.children())
            if (o->name == "Painel") {
                k.painel = o->getComponent<engine::UiRect>()->canvasRect();
                for (GameObject* f : o->transform.children())
                    if (f->name == "Dica") k.dica = f->getComponent<engine::Label>()->text;
            }
        const engine::Camera* cam = eng->scene().findObjectOfType<engine::Camera>();
        k.camera = cam->gameObject().transform.position();
        k.heroi = quadrado((heroi->transform().position() - k.camera) * kEscala, 1.275f * kEscala);
        k.heroi.h += k.heroi.h / 4;
        if (GameObject* s = eng->scene().findByName("SuperficieHud"))
            for (GameObject* p : s->transform.children())
                if (p->activeInHierarchy()) k.hud.push_back(p->getComponent<engine::UiRect>()->canvasRect());
        for (const auto& o : eng->scene().objects())
            if (!o->destroyed() && o->getComponent<NumeroDano>()) k.numeroNaTela = true;
        return k;
    }
    // The hand over one whole stroke: every place it passes.
    void olharMao(Caixa& k, CanvasTutorial& c) {
        for (int i = 0; i < 80; ++i) {
            for (GameObject* o : c.gameObject().transform.children())
                if (o->name == "MaoTutorial")
                    for (GameObject* p : o->transform.children())
                        if (p->activeInHierarchy()) k.mao.push_back(p->getComponent<engine::UiRect>()->canvasRect());
            eng->step();
        }
    }

    // Plays to the door, or gives up after `limite` steps.
    void jogar(int limite = 60 * 400) {
        CanvasTutorial* vista = nullptr;
        int espera = 0, curva = 0;
        std::optional<Direcoes> pedida;
        FormaControle forma = formaDaVez(0);
        for (int i = 0; i < limite && !passou; ++i) {
            CanvasTutorial* c = caixaNaTela();
            if (c && c != vista) {
                vista = c;
                caixas.push_back(ler(*c));
                olharMao(caixas.back(), *c);
                espera = 0;
                continue;
            }
            if (c) {
                paginar(forma, espera % 4);
                ++espera;
            } else {
                if (!caixas.empty() && (caixas.back().depois.empty() || !(caixas.back().depois.back() == celula())))
                    caixas.back().depois.push_back(celula());
                const auto d = rota();
                // A new turn of the route may be steered another way.
                if (d && d != pedida) {
                    pedida = d;
                    forma = formaDaVez(++curva);
                    espera = 0;
                }
                if (d) {
                    dirigir(*d, forma, espera % 20);
                    // Keys queue on the press, a swipe on its move, a drag on its release.
                    if (espera % 20 == (forma == FormaControle::TECLAS ? 0 : 1)) formaUltima_ = forma;
                }
                ++espera;
            }
            eng->step();
            passou = eng->settings().getInt(pref::kPassouTutorial, 0) == 1;
        }
    }

private:
    FormaControle formaUltima_ = FormaControle::NENHUMA;
};

// The words each way of steering uses, and the words of the other ways it must not.
const std::map<FormaControle, std::vector<std::string>> kPalavras{
    {FormaControle::TECLAS, {"arrow", "Up", "Enter"}},
    {FormaControle::TOQUE, {"Swipe", "swipe", "Tap"}},
    {FormaControle::MOUSE, {"Drag", "drag", "Click"}},
};
bool fala(const std::string& t, FormaControle f) {
    for (const auto& w : kPalavras.at(f))
        if (t.find(w) != std::string::npos) return true;
    return false;
}

struct Rodada : ::testing::TestWithParam<FormaControle> {};

// Over every box of the real tutorial, played with one way of steering: the box
// never hides the hero, the hand never lies over a cell he walks through next nor
// over the HUD, and the door is reached.
TEST_P(Rodada, BoxesAndHandsKeepTheHeroAndHisWayInSightToTheDoor) {
    Jogo j;
    j.formaDaVez = [f = GetParam()](int) { return f; };
    j.jogar();
    ASSERT_TRUE(j.passou) << "the door was never reached steering with " << nome(GetParam());
    std::set<std::string> vistas;
    for (const Caixa& k : j.caixas) {
        SCOPED_TRACE(k.nome);
        vistas.insert(k.nome);
        EXPECT_FALSE(cruzam(k.painel, k.heroi)) << "the box covers the hero";
        for (const Rect& m : k.mao) {
            EXPECT_FALSE(cruzam(m, k.heroi)) << "the hand covers the hero";
            EXPECT_FALSE(cruzam(m, k.painel)) << "the hand lies on the box";
            for (const Rect& h : k.hud) EXPECT_FALSE(cruzam(m, h)) << "the hand covers the HUD";
            for (Celula c : k.depois)
                EXPECT_FALSE(cruzam(m, quadrado((centro(c) - k.camera) * kEscala, 1.275f * kEscala)))
                    << "the hand covers cell (" << c.x << ", " << c.y << ") he walks through next";
        }
        const bool ensinaCaminho =
            k.nome == "LicaoMover" || k.nome == "LicaoVirar" || k.nome == "LicaoGolpes" || k.nome == "LicaoCofre";
        EXPECT_EQ(!k.mao.empty(), ensinaCaminho) << "a lesson that shows a way has a hand, no other";
        if (k.nome == "CaixaLuta") {
            EXPECT_TRUE(k.numeroNaTela) << "the blow's number is up when the box speaks of it";
        }
    }
    for (const char* n : {"LicaoMover", "LicaoVirar", "LicaoChaves", "LicaoMoedas", "LicaoGolpes", "LicaoCofre",
                          "CaixaLuta", "CaixaTodasChaves"})
        EXPECT_TRUE(vistas.count(n)) << n << " never opened";
}

INSTANTIATE_TEST_SUITE_P(Tutorial, Rodada,
                         ::testing::Values(FormaControle::TECLAS, FormaControle::TOQUE, FormaControle::MOUSE),
                         [](const auto& i) { return nome(i.param); });

// Each box is worded for the way the player steered last, lesson by lesson: a run
// that changes its way of steering at every turn of the route.
TEST(LicoesTutorial, EveryBoxSpeaksOfTheWayThePlayerSteeredLast) {
    const FormaControle ciclo[] = {FormaControle::TECLAS, FormaControle::TOQUE, FormaControle::MOUSE};
    Jogo j;
    j.formaDaVez = [&](int n) { return ciclo[(n * 2 + n / 3) % 3]; };
    j.jogar();
    ASSERT_TRUE(j.passou);
    // The boxes that speak of steering, with the words each way must use.
    const std::set<std::string> falamDeControle{"LicaoMover", "LicaoVirar", "LicaoGolpes", "CaixaLuta"};
    std::map<std::string, std::set<FormaControle>> formasPorCaixa;
    for (const Caixa& k : j.caixas) {
        SCOPED_TRACE(k.nome + " after " + nome(k.formaUsada));
        ASSERT_NE(k.formaUsada, FormaControle::NENHUMA);
        formasPorCaixa[k.nome].insert(k.formaUsada);
        std::string tudo = k.dica;
        for (const auto& p : k.paginas) tudo += " " + p;
        EXPECT_TRUE(fala(k.dica, k.formaUsada)) << k.dica;
        if (falamDeControle.count(k.nome)) {
            EXPECT_TRUE(fala(tudo, k.formaUsada)) << tudo;
        }
        for (const auto& [outra, palavras] : kPalavras)
            if (outra != k.formaUsada) {
                EXPECT_FALSE(fala(tudo, outra)) << "speaks of " << nome(outra) << ": " << tudo;
            }
    }
    // The cycle met more than one way over the run, so the words really followed.
    std::set<FormaControle> todas;
    for (const auto& [n, fs] : formasPorCaixa) todas.insert(fs.begin(), fs.end());
    EXPECT_EQ(todas.size(), 3u);
}

// The table of words: every lesson page that speaks of steering has words for keys,
// swipes and drags in all three languages, each naming its own way only.
TEST(LicoesTutorial, EveryWayOfSteeringHasItsWordsInEveryLanguage) {
    testsupport::TempDir data;
    auto eng = testsupport::motorTeste(data.path);
    const auto tabela = eng->assets().shared<TabelaTextos>("textos/tutorial");
    struct Caso {
        const char* chave;
        FormaControle forma;
        const char* palavra; // English
    };
    const Caso casos[] = {
        {"mover1", FormaControle::TECLAS, "arrow key"},    {"mover1", FormaControle::TOQUE, "Swipe"},
        {"mover1", FormaControle::MOUSE, "Drag"},          {"virar1", FormaControle::TECLAS, "Press Up"},
        {"virar1", FormaControle::TOQUE, "Swipe up"},      {"virar1", FormaControle::MOUSE, "Drag upwards"},
        {"golpes2", FormaControle::TECLAS, "arrow"},       {"golpes2", FormaControle::TOQUE, "swiping"},
        {"golpes2", FormaControle::MOUSE, "Drag"},         {"luta2", FormaControle::TECLAS, "arrow"},
        {"luta2", FormaControle::TOQUE, "Swipe"},          {"luta2", FormaControle::MOUSE, "Drag"},
        {"dicaContinuar", FormaControle::TECLAS, "Enter"}, {"dicaContinuar", FormaControle::TOQUE, "Tap"},
        {"dicaContinuar", FormaControle::MOUSE, "Click"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " for " + nome(c.forma));
        const std::string chave = CanvasTutorial::chavePara(*tabela, c.chave, c.forma);
        ASSERT_NE(chave, c.chave) << "no words of its own";
        const auto& t = tabela->textos.at(chave);
        EXPECT_NE(t[1].find(c.palavra), std::string::npos) << t[1];
        for (const auto& [outra, palavras] : kPalavras)
            if (outra != c.forma) {
                EXPECT_FALSE(fala(t[1], outra)) << t[1];
            }
        // Three languages, three different texts, none of them another way's.
        EXPECT_NE(t[0], t[1]);
        EXPECT_NE(t[2], t[1]);
        for (const auto& [outra, s] : kPalavras)
            if (outra != c.forma) {
                EXPECT_NE(t[0], tabela->textos.at(CanvasTutorial::chavePara(*tabela, c.chave, outra))[0]);
            }
    }
    // Before any steering the words name every way.
    EXPECT_EQ(CanvasTutorial::chavePara(*tabela, "mover1", FormaControle::NENHUMA), "mover1");
    for (FormaControle f : {FormaControle::TECLAS, FormaControle::TOQUE, FormaControle::MOUSE})
        EXPECT_TRUE(fala(tabela->textos.at("mover1")[1], f));
}

// Words for one way of steering without the other two would leave a player with
// the general words on one device and the wrong ones on none: the check says so.
TEST(LicoesTutorial, CheckContentRefusesWordsForOnlySomeWaysOfSteering) {
    testsupport::TempDir overlay, data;
    std::ifstream in(std::string(LABIRINTO_SOURCE_CONTENT) + "/textos/tutorial.json");
    nlohmann::json t = nlohmann::json::parse(in);
    t.erase("mover1Mouse");
    overlay.write("textos/tutorial.json", t.dump());
    auto eng = testsupport::motorTeste(data.path, overlay.path, 1, true);
    app::registrarTipos(eng->templates());
    const std::vector<std::string> faltas = app::verificarConteudo();
    ASSERT_EQ(faltas.size(), 1u) << ::testing::PrintToString(faltas);
    EXPECT_NE(faltas[0].find("LicaoMover"), std::string::npos) << faltas[0];
    EXPECT_NE(faltas[0].find("field 'values.paginas[0]': text 'mover1' has words for some ways of steering but none in "
                             "'mover1Mouse'"),
              std::string::npos)
        << faltas[0];
}

} // namespace

namespace {

// The hand's lane beside the hero, for corridors that turn right beside him, where
// the nearest lane would lie: it keeps off every cell of them, off the hero and the box.
TEST(LayoutLicao, TheHandKeepsOffACorridorThatTurnsBesideTheHero) {
    struct Caso {
        const char* nome;
        Direcoes mao;
        std::vector<Celula> corredor; // cells from the hero's
    };
    const Caso casos[] = {
        {"up after a step right", CIMA, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"up after a step left", CIMA, {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}}},
        {"right, with a column above", DIREITA, {{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}}},
        {"left, with a column above", ESQUERDA, {{-1, 0}, {-2, 0}, {0, 1}, {0, 2}, {-1, 1}, {-1, 2}}},
        {"down after a step right", BAIXO, {{1, 0}, {1, -1}, {1, -2}, {1, -3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LayoutLicao::Areas a;
        a.heroi = LayoutLicao::retanguloCelula({0, 0}, {0, 0});
        for (Celula k : c.corredor) a.corredor.push_back(LayoutLicao::retanguloCelula(k, {0, 0}));
        const LayoutLicao l = LayoutLicao::calcular(a, c.mao);
        EXPECT_FALSE(cruzam(l.caixa, a.heroi));
        for (const Rect& k : a.corredor) EXPECT_FALSE(cruzam(l.caixa, k)) << "the box over the corridor";
        ASSERT_TRUE(l.meioMao.has_value()) << "no place for the hand";
        for (const Rect& m : LayoutLicao::areasMao(*l.meioMao, c.mao)) {
            EXPECT_FALSE(cruzam(m, a.heroi));
            EXPECT_FALSE(cruzam(m, l.caixa));
            for (const Rect& k : a.corredor) EXPECT_FALSE(cruzam(m, k)) << "over the corridor";
        }
    }
}

} // namespace
