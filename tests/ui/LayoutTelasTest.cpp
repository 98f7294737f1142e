#include "TelasFixture.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/FontCache.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/UiSystem.h"
#include "progress/DadosPartida.h"
#include "tutorial/CanvasTutorial.h"
#include "tutorial/LabirintoTutorial.h"
#include "ui/Estilo.h"
#include "ui/GameOver.h"
#include "ui/Loja.h"
#include "ui/MenuInicial.h"
#include "ui/PainelAcessibilidade.h"
#include "ui/TutorialLoja.h"
#include "ui/Typewriter.h"
#include <SDL_keycode.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The screens the game is laid out for: a desktop window of the reference shape,
// and phones and a tablet in CSS pixels at their pixel ratios, held either way.
struct Forma {
    int w, h;        // CSS pixels
    float densidade; // output pixels per CSS pixel
    int saidaW() const { return int(std::lround(float(w) * densidade)); }
    int saidaH() const { return int(std::lround(float(h) * densidade)); }
};
constexpr Forma kFormas[] = {{1920, 1080, 1},  {375, 667, 2}, {390, 844, 3},
                             {412, 915, 2.6f}, {844, 390, 3}, {1024, 768, 2}};
// The player's text sizes the layouts are measured at (125 and 150 to come).
constexpr int kTamanhosTexto[] = {100, 125, 150};

// What a label shows once its text is written out: a typewriter's whole text in the
// stored language, without its notation; else the label's own text.
std::string textoFinal(engine::GameObject& o, const engine::Label& l) {
    auto* tw = o.getComponent<Typewriter>();
    if (!tw) return l.text;
    std::string s = telas::textoDaLista(tw->textosIdiomas, pref::idiomaTextos());
    for (const std::string& de : {std::string("\xC2\xAC"), std::string("\\n")}) {
        const std::string para = de == "\\n" ? "\n" : "";
        for (size_t at = s.find(de); at != std::string::npos; at = s.find(de, at + para.size()))
            s.replace(at, de.size(), para);
    }
    return s;
}

// Every label of the scene, hidden ones too (a panel that opens later must fit as
// well), drawn as the renderer draws it on a window of the given shape: the inked
// pixels must stay inside the label's box, within its border when it has one.
void medirCena(engine::Scene& cena, engine::FontCache& fontes, const std::string& onde,
               std::vector<std::string>& faltas, std::vector<std::string>* reduzidos = nullptr,
               const std::function<bool(engine::GameObject&)>& so = {}) {
    {
        int saidaW = 0, saidaH = 0;
        engine::Engine::current().outputSize(saidaW, saidaH);
        const struct { int w, h; } f{saidaW, saidaH};
        const float s = engine::Renderer::viewportFor(f.w, f.h).scale();
        const float css = engine::Engine::current().cssPerCanvasUnit();
        const engine::Rect tela{-engine::canvasSize().x / 2, -engine::canvasSize().y / 2, engine::canvasSize().x,
                                engine::canvasSize().y};
        std::vector<std::pair<std::string, engine::Rect>> botoes;
        for (auto& op : cena.objects()) {
            engine::GameObject& o = *op;
            if (o.destroyed() || !o.activeInHierarchy()) continue;
            auto* b = o.getComponent<engine::Button>();
            auto* rect = o.getComponent<engine::UiRect>();
            if (!b || !rect || !b->enabled || !b->interactable) continue;
            const engine::Rect r = rect->canvasRect();
            // A veil or a box that takes a tap anywhere is no button to aim at.
            if (r.w >= engine::kCanvasHeight && r.h >= engine::kCanvasHeight * 0.75f) continue;
            botoes.push_back({o.name, r});
            std::ostringstream os;
            if (std::min(r.w, r.h) * css < engine::UiSystem::kButtonCss - 0.05f)
                os << "drawn " << r.w * css << "x" << r.h * css << " css px, under " << engine::UiSystem::kButtonCss;
            else if (r.x < tela.x - 1 || r.y < tela.y - 1 || r.x + r.w > tela.x + tela.w + 1 ||
                     r.y + r.h > tela.y + tela.h + 1)
                os << "off the screen";
            if (!os.str().empty())
                faltas.push_back(onde + ", " + std::to_string(f.w) + "x" + std::to_string(f.h) + ": button '" + o.name +
                                 "' " + os.str());
        }
        for (size_t i = 0; i < botoes.size(); ++i)
            for (size_t j = i + 1; j < botoes.size(); ++j) {
                const engine::Rect &a = botoes[i].second, &b = botoes[j].second;
                const float dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const float dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                if (dx > 1 && dy > 1)
                    faltas.push_back(onde + ", " + std::to_string(f.w) + "x" + std::to_string(f.h) + ": buttons '" +
                                     botoes[i].first + "' and '" + botoes[j].first + "' overlap");
            }
        for (auto& op : cena.objects()) {
            engine::GameObject& o = *op;
            if (o.destroyed() || (so && !so(o))) continue;
            auto* l = o.getComponent<engine::Label>();
            auto* rect = o.getComponent<engine::UiRect>();
            if (!l || !rect) continue;
            const std::string texto = textoFinal(o, *l);
            if (texto.empty()) continue;
            const engine::Rect r = rect->canvasRect();
            const float w = r.w * s, h = r.h * s;
            float margem = 0;
            if (auto* img = o.getComponent<engine::Image>(); img && img->borderWidth > 0 && img->borderColor.a > 0)
                margem = img->borderWidth * s;
            // The size the renderer draws it at: the player's where it fits.
            engine::Label medida = *l;
            medida.text = texto;
            medida.fitText.clear();
            const int px = engine::Renderer::labelPixelSize(fontes, medida, w, h, margem, s);
            if (o.activeInHierarchy() && float(px) * css / s < engine::UiSystem::kTextCss - 0.05f)
                faltas.push_back(onde + ", " + std::to_string(f.w) + "x" + std::to_string(f.h) + ": '" + o.name +
                                 "' \"" + texto + "\" is " + std::to_string(float(px) * css / s) + " css px high");
            // Titles are far over any reading size already; they may stay smaller.
            // Other text may step down a little (a long word filling its box), no more.
            if (reduzidos && l->size < estilo::kFonteSubtitulo && float(px) < 0.85f * l->drawnSize() * s - 1)
                reduzidos->push_back(onde + ": '" + o.name + "' \"" + texto + "\" drawn at " +
                                     std::to_string(int(std::lround(100.0f * float(px) / (l->size * s)))) + " %");
            const int wrap = l->wrap ? std::max(1, int(w)) : 0;
            const int align = l->align == engine::Label::Align::Left    ? 0
                              : l->align == engine::Label::Align::Right ? 2
                                                                        : 1;
            const auto role =
                l->font == engine::Label::Font::Title ? engine::FontCache::Role::Title : engine::FontCache::Role::Body;
            const auto m = fontes.measure(role, texto, px, wrap, align);
            if (m.inkW == 0) continue;
            // Where the picture lands in the box, as the renderer places it.
            const float x = align == 1 ? (w - m.w) / 2 : align == 2 ? w - m.w : 0;
            const float y = std::round((h - m.h) / 2);
            const float x0 = std::round(x) + float(m.inkX), x1 = x0 + float(m.inkW);
            const float y0 = y + float(m.inkY), y1 = y0 + float(m.inkH);
            const float folga = 1; // rounding of the placement
            if (x0 < margem - folga || x1 > w - margem + folga || y0 < margem - folga || y1 > h - margem + folga) {
                std::ostringstream os;
                os << onde << ", " << f.w << "x" << f.h << ": '" << o.name << "' \"" << texto << "\" inks " << m.inkW
                   << "x" << m.inkH << " px (" << x0 << ".." << x1 << ", " << y0 << ".." << y1 << ") in a box of "
                   << int(w) << "x" << int(h) << " px";
                if (margem > 0) os << " with a " << margem << " px border";
                faltas.push_back(os.str());
            }
        }
    }
}

struct Tela {
    const char* nome;
    int cena;
    int tutorial2;
    // Opens what the screen shows later (panels, pop-ups), measuring each state.
    std::function<void(Telas&, const std::function<void(const std::string&)>&)> abrir;
    int estagio = 0;           // a boss arena: the stage whose boss it holds
    bool vencido = false;      // the run closed by beating the last boss
    bool tamanhoPleno = false; // every text at the player's size, none held back by its box
};

// The screens whose every text (titles aside) reaches the player's text size, or
// nearly: the shop, the lessons, the stage and its panels, the menus.
constexpr const char* kPlenos[] = {"shop", "tutorial", "stage", "menu", "game over", "death log"};

class LayoutTelas : public ::testing::TestWithParam<std::tuple<Forma, int>> {};

// Every screen in every language, on each screen shape and text size: each label
// inks inside its box, visible text is 12 CSS pixels high at least, each button
// is drawn 44 CSS pixels a side at least, on the screen, and over no other.
TEST_P(LayoutTelas, EveryScreenFitsInEachLanguageTextSizeAndScreen) {
    const Forma forma = std::get<0>(GetParam());
    const int tamanhoTexto = std::get<1>(GetParam());
    engine::FontCache fontes;
    if (!fontes.available()) GTEST_SKIP() << "no font on this system";
    std::vector<Tela> telasJogo = {
        {"splash", cenas::kSplash, 1, nullptr},
        {"menu", cenas::kMenu, 1,
         [](Telas& t, auto medir) {
             auto* m = t.cena().findObjectOfType<MenuInicial>();
             ASSERT_NE(m, nullptr);
             m->abrirConfiguracoes();
             t.passos(2);
             medir("settings panel");
             auto* pa = t.cena().findObjectOfType<PainelAcessibilidade>();
             ASSERT_NE(pa, nullptr);
             pa->abrir();
             pa->abrirControles();
             pa->capturarBotao(int32_t(PainelAcessibilidade::kAcoes - 1));
             t.passos(1);
             medir("accessibility controls");
         }},
        {"stage select", cenas::kSelecaoFases, 1, nullptr},
        {"opening story", cenas::kHistoria, 1, nullptr},
        {"death log", cenas::kRegistroMortes, 1, nullptr},
        {"credits", cenas::kCreditos, 1, nullptr},
        {"closing credits", cenas::kCreditosFinais, 1, nullptr},
        {"game over", cenas::kGameOver, 1, nullptr},
        {"game over, first time", cenas::kGameOver, 0, nullptr},
        {"game over, game won", cenas::kGameOver, 0, nullptr, 0, true},
        {"shop", cenas::kLoja, 1,
         [](Telas& t, auto medir) {
             auto* loja = t.cena().findObjectOfType<Loja>();
             ASSERT_NE(loja, nullptr);
             for (int32_t k = 0; k <= Loja::kAnima; ++k) {
                 loja->AbrirPopUp(k);
                 t.passos(1);
                 medir("pop-up " + std::to_string(k));
                 loja->fecharPopUp();
             }
         }},
        {"shop, first time", cenas::kLoja, 0,
         [](Telas& t, auto medir) {
             auto* loja = t.cena().findObjectOfType<Loja>();
             ASSERT_NE(loja, nullptr);
             loja->AbrirPopUp(0);
             t.passos(2);
             medir("guided pop-up");
             // No coins banked: the guided purchase is refused and says why.
             auto* caixa = t.objeto("MensagemLoja1");
             ASSERT_NE(caixa, nullptr);
             caixa->getComponent<TutorialLoja>()->comprarItem();
             t.passos(2);
             ASSERT_NE(t.objeto("MensagemRecusaMoedas"), nullptr);
             medir("refusal box");
             t.cena().instantiate(*loja->mensagensRecusa[1], {0, 0});
             t.passos(2);
             medir("highest-level box");
         }},
        {"stage", cenas::kEstagio, 1, nullptr},
        {"tutorial", cenas::kTutorial, 1,
         [](Telas& t, auto medir) {
             // Every lesson box in turn, each page of it shown (the measure covers
             // hidden pages too), then closed.
             auto* tutorial = t.cena().findObjectOfType<LabirintoTutorial>();
             ASSERT_NE(tutorial, nullptr);
             std::vector<const engine::Template*> licoes = tutorial->listaTutorial;
             if (tutorial->canvasTodasChaves) licoes.push_back(tutorial->canvasTodasChaves);
             ASSERT_FALSE(licoes.empty());
             for (size_t i = 0; i < licoes.size(); ++i) {
                 tutorial->abrirCaixaDialogo(licoes[i]);
                 t.passos(2);
                 auto* caixa = t.cena().findObjectOfType<CanvasTutorial>();
                 ASSERT_NE(caixa, nullptr) << "lesson " << i;
                 medir("lesson " + std::to_string(i));
                 tutorial->fecharMensagem(caixa->gameObject());
                 t.passos(1);
             }
         }},
        {"bomber's arena", cenas::kBoss, 1, nullptr},
        {"snake's arena", cenas::kBoss, 1, nullptr, 18},
        {"squire's arena", cenas::kBoss, 1, nullptr, 27},
    };
    for (Tela& tela : telasJogo)
        for (const char* n : kPlenos)
            if (std::string(tela.nome).rfind(n, 0) == 0 && std::string(tela.nome) != "stage select")
                tela.tamanhoPleno = true;
    std::vector<std::string> faltas, reduzidos;
    for (const Tela& tela : telasJogo) {
        for (int idioma = 0; idioma < 3; ++idioma) {
            Telas t(true, forma.saidaW(), forma.saidaH(), forma.densidade);
            pref::definir(pref::kTamanhoTexto, tamanhoTexto);
            pref::definir(pref::kIdioma, idioma);
            pref::definir(pref::kTutorial2, tela.tutorial2);
            pref::definir(pref::kPassouTutorial, 1);
            if (tela.estagio) DadosPartida::Instance().escolherBossDoEstagio(tela.estagio);
            DadosPartida::Instance().jogoVencido = tela.vencido;
            t.carregar(tela.cena);
            t.passos(3);
            const std::string onde = std::string(tela.nome) + " in language " + std::to_string(idioma);
            // The screens a player enlarges text for first: their text reaches the
            // player's size; elsewhere a label may stay smaller where its box is full.
            std::vector<std::string>* cheios = tela.tamanhoPleno ? &reduzidos : nullptr;
            medirCena(t.cena(), fontes, onde, faltas, cheios);
            if (tela.abrir)
                tela.abrir(t, [&](const std::string& estado) {
                    medirCena(t.cena(), fontes, onde + ", " + estado, faltas, cheios);
                });
        }
    }
    std::string todas;
    for (const auto& f : faltas) todas += "\n  " + f;
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " faults:" << todas;
    std::string menores;
    for (const auto& f : reduzidos) menores += "\n  " + f;
    EXPECT_TRUE(reduzidos.empty()) << reduzidos.size() << " texts under the player's size:" << menores;
}

INSTANTIATE_TEST_SUITE_P(Telas, LayoutTelas,
                         ::testing::Combine(::testing::ValuesIn(kFormas), ::testing::ValuesIn(kTamanhosTexto)),
                         [](const auto& p) {
                             const Forma f = std::get<0>(p.param);
                             return std::to_string(f.w) + "x" + std::to_string(f.h) + "_" +
                                    std::to_string(std::get<1>(p.param));
                         });

// The accessibility page is where the text size is chosen, so it must fit at the
// largest one in every language: each label of the page at 150 % (scaled here
// unless the layouts already scale it for the stored size), with the longest
// messages a remap can leave.
TEST(LayoutTelas, TheAccessibilityPageFitsAtTheLargestTextSize) {
    engine::FontCache fontes;
    if (!fontes.available()) GTEST_SKIP() << "no font on this system";
    auto daPagina = [](engine::GameObject& o) {
        for (const char* p :
             {"Nome_", "btnOpcao_", "Acao_", "btnTecla_", "btnPad_", "btnControles", "btnPadroes",
              "btnFecharAcessibilidade", "btnVoltarControles", "Titulo", "MensagemAcessibilidade", "btnAcessibilidade"})
            if (o.name.rfind(p, 0) == 0) return o.name != "Titulo";
        return false;
    };
    std::vector<std::string> faltas;
    for (int idioma = 0; idioma < 3; ++idioma) {
        std::map<std::string, float> usual;
        for (int tamanho : {100, 150}) {
            Telas t(true, 1920, 1080);
            pref::definir(pref::kIdioma, idioma);
            pref::definir(pref::kTamanhoTexto, tamanho);
            t.carregar(cenas::kMenu);
            t.passos(3);
            t.cena().findObjectOfType<MenuInicial>()->abrirConfiguracoes();
            t.passos(2);
            auto* pa = t.cena().findObjectOfType<PainelAcessibilidade>();
            ASSERT_NE(pa, nullptr);
            auto escalar = [&] {
                for (auto& o : t.cena().objects()) {
                    auto* l = o->getComponent<engine::Label>();
                    if (!l || !daPagina(*o)) continue;
                    if (tamanho == 100) usual[o->name] = l->size;
                    else if (usual.count(o->name) && l->size == usual[o->name]) l->size *= 1.5f;
                }
            };
            const std::string onde =
                "accessibility page at " + std::to_string(tamanho) + "% in language " + std::to_string(idioma);
            pa->abrir();
            t.passos(1);
            escalar();
            if (tamanho == 150) medirCena(t.cena(), fontes, onde, faltas, nullptr, daPagina);
            for (int32_t i = 0; i < int32_t(PainelAcessibilidade::kAcoes); ++i) {
                // A refusal names two actions and a key: the longest message there is.
                pa->abrirControles();
                pa->capturarTecla(i);
                engine::Engine::current().inputMap().keyDown(t.eng->input(), SDLK_TAB);
                t.passos(1);
                if (tamanho == 150) medirCena(t.cena(), fontes, onde + ", controls", faltas, nullptr, daPagina);
            }
            pa->capturarBotao(0);
            t.passos(1);
            if (tamanho == 150)
                medirCena(t.cena(), fontes, onde + ", waiting for a pad button", faltas, nullptr, daPagina);
            pa->voltar();
            pa->restaurarPadroes();
            t.passos(1);
            if (tamanho == 150) medirCena(t.cena(), fontes, onde + ", defaults restored", faltas, nullptr, daPagina);
        }
    }
    std::string todas;
    for (const auto& f : faltas) todas += "\n  " + f;
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " labels spill out of their boxes:" << todas;
}

} // namespace
