// Every screen with the keyboard alone: the arrows reach every button from the one
// that has the focus, Enter presses it, Escape goes back where there is a back.
#include "TelasFixture.h"
#include "core/Cenas.h"
#include <gtest/gtest.h>
#include <set>

namespace {

struct Teclado : Telas {
    void tecla(engine::Key k, int depois = 1) {
        eng->input().press(k);
        passos(1);
        eng->input().release(k);
        passos(depois);
    }
    std::string focado() const {
        auto* f = eng->ui().focused();
        return f ? f->gameObject().name : "";
    }
    std::set<std::string> alcancaveis() const {
        std::set<std::string> nomes;
        for (auto& o : eng->scene().objects()) {
            auto* b = o->getComponent<engine::Button>();
            if (!o->destroyed() && o->activeInHierarchy() && b && b->navigable && b->interactable &&
                o->getComponent<engine::UiRect>())
                nomes.insert(o->name);
        }
        return nomes;
    }
    // The buttons the arrows lead to from the focused one, going on from each.
    std::set<std::string> pelasSetas() {
        std::set<engine::Button*> vistos;
        std::vector<engine::Button*> fila{eng->ui().focused()};
        if (!fila.front()) return {};
        while (!fila.empty()) {
            engine::Button* b = fila.back();
            fila.pop_back();
            if (!vistos.insert(b).second) continue;
            for (engine::Key k : {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right}) {
                eng->ui().focus(b);
                eng->input().press(k);
                eng->ui().update(eng->scene(), eng->input(), [this](engine::Vec2 s) { return eng->screenToCanvas(s); });
                eng->input().endFrame();
                if (auto* f = eng->ui().focused()) fila.push_back(f);
            }
        }
        std::set<std::string> nomes;
        for (auto* b : vistos) nomes.insert(b->gameObject().name);
        return nomes;
    }
};

} // namespace

TEST(TecladoTelas, EveryScreenIsReachedAndLeftByKeys) {
    const struct Caso {
        int cena;
        int escape; // where Escape leads, via loading or directly; -1 stays
    } casos[] = {
        {cenas::kSplash, -1},
        {cenas::kGameOver, -1},
        {cenas::kHistoria, cenas::kMenu},
        {cenas::kSelecaoFases, cenas::kMenu},
        {cenas::kMenu, -1},
        {cenas::kCreditosFinais, cenas::kGameOver},
        {cenas::kCreditos, cenas::kMenu},
        {cenas::kRegistroMortes, cenas::kMenu},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cena);
        Teclado t;
        t.carregar(c.cena);
        t.passos(2);
        const auto botoes = t.alcancaveis();
        if (!botoes.empty()) {
            EXPECT_FALSE(t.focado().empty()) << "a screen with buttons opens with one focused";
            EXPECT_EQ(t.pelasSetas(), botoes);
        }
        t.tecla(engine::Key::Escape);
        if (c.escape < 0) {
            EXPECT_EQ(t.atual(), c.cena);
        } else {
            EXPECT_TRUE(t.esperarCena(c.escape, 30));
        }
    }
}

// The main menu's panels open with Enter, every button in them is reached by the
// arrows (the sound and sign-in row too), and Escape closes them.
TEST(TecladoTelas, MenuPanelsByKeys) {
    const struct Caso {
        const char* botao;
        const char* painel;
        std::set<std::string> dentro;
    } casos[] = {
        {"btnConfiguracoes",
         "Configuracoes",
         {"btnIdioma0", "btnIdioma1", "btnIdioma2", "btnSom", "btnLogin", "btnProfecia", "btnTutorial", "btnCreditos",
          "btnAcessibilidade", "btnFecharConfig"}},
        {"btnResetar", "PainelResetar", {"btnSim", "btnNao"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.painel);
        Teclado t;
        t.carregar(cenas::kMenu);
        t.passos(2);
        for (int i = 0; i < 8 && t.focado() != c.botao; ++i) t.tecla(engine::Key::Down);
        ASSERT_EQ(t.focado(), c.botao);
        t.tecla(engine::Key::Enter);
        ASSERT_TRUE(t.objeto(c.painel));
        EXPECT_EQ(t.alcancaveis(), c.dentro) << "the menu behind is out of reach";
        EXPECT_EQ(t.pelasSetas(), c.dentro);
        t.tecla(engine::Key::Escape);
        EXPECT_FALSE(t.objeto(c.painel));
        EXPECT_EQ(t.atual(), cenas::kMenu);
    }
}
