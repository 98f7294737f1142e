#include "ui/Typewriter.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// A bare scene with one text object; nothing else runs.
struct Texto {
    testsupport::TempDir dados;
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* obj = nullptr;
    Typewriter* tw = nullptr;
    engine::Label* label = nullptr;

    explicit Texto(std::vector<std::string> textos, float delay = 0.05f, bool completo = false) {
        eng = testsupport::motorTeste(dados.path);
        obj = &eng->scene().createObject("Texto");
        obj->tag = "Texto";
        label = &obj->addComponent<engine::Label>();
        tw = &obj->addComponent<Typewriter>();
        textos.resize(4);
        tw->textosIdiomas = textos;
        tw->tempoDelay = delay;
        tw->completou = completo;
    }
    engine::GameObject& item(const std::string& nome, bool ativo) {
        auto& o = eng->scene().createObject(nome);
        o.setActive(ativo);
        return o;
    }
    void passos(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    std::string mostrado() const { return label->text; }
    // Steps until the text is complete; false if it never is.
    bool terminar(int limite = 2000) {
        for (int i = 0; i < limite && !tw->completou; ++i) eng->step();
        return tw->completou;
    }
};

TEST(Typewriter, WritesOneLetterPerDelayThenCompletes) {
    Texto t({"abc"}, 0.05f);
    t.passos(1); // starts: one letter at once
    EXPECT_EQ(t.mostrado(), "a");
    EXPECT_FALSE(t.tw->completou);
    t.passos(3); // 0.05 s
    EXPECT_EQ(t.mostrado(), "ab");
    t.passos(3); // 0.1 s
    EXPECT_EQ(t.mostrado(), "abc");
    EXPECT_FALSE(t.tw->completou);
    t.passos(3); // the next step finds the end
    EXPECT_TRUE(t.tw->completou);
    EXPECT_EQ(t.mostrado(), "abc");
}

TEST(Typewriter, LanguageAndAccentedLettersAreWholeCharacters) {
    Texto t({"pt", "ção!", "es"}, 0.05f);
    t.eng->settings().setInt("Idioma", 1);
    t.passos(1);
    EXPECT_EQ(t.tw->idioma, 1);
    EXPECT_EQ(t.mostrado(), "ç");
    t.passos(3);
    EXPECT_EQ(t.mostrado(), "çã");
    ASSERT_TRUE(t.terminar());
    EXPECT_EQ(t.mostrado(), "ção!");
}

// Backslash + n becomes a line break, shown together with the two characters after
// it; "¬" is never shown and brings up the objects waiting for it, with the next
// character in the same step.
TEST(Typewriter, BothNotationsWhileWriting) {
    Texto t({"ab\\ncd¬ef"}, 0.05f);
    auto& a = t.item("a", false);
    auto& b = t.item("b", false);
    auto& sumir = t.item("sumir", true);
    t.tw->itemAparecer = {a.self(), b.self()};
    t.tw->itemSumir = {sumir.self()};
    std::vector<std::pair<std::string, bool>> passos; // what shows, and whether the objects are up
    t.passos(1);
    EXPECT_FALSE(sumir.activeSelf()) << "hidden when the text starts";
    for (int i = 0; i < 6; ++i) {
        passos.emplace_back(t.mostrado(), a.activeSelf());
        t.passos(3);
    }
    EXPECT_EQ(passos, (std::vector<std::pair<std::string, bool>>{{"a", false},
                                                                 {"ab", false},
                                                                 {"ab\ncd", false},
                                                                 {"ab\ncde", true},
                                                                 {"ab\ncdef", true},
                                                                 {"ab\ncdef", true}}));
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(t.tw->completou);
    EXPECT_EQ(t.tw->textoCompleto, "ab\ncdef");
}

TEST(Typewriter, AnotherCharacterAfterABackslashStaysAndShowsWithIt) {
    Texto t({"a\\tb"}, 0.05f);
    t.passos(1);
    t.passos(3);
    EXPECT_EQ(t.mostrado(), "a\\t");
    ASSERT_TRUE(t.terminar());
    EXPECT_EQ(t.mostrado(), "a\\tb");
}

TEST(Typewriter, CompletingEarlyShowsEverythingWithRealLineBreaks) {
    Texto t({"one\\ntwo¬three\\nfour"}, 0.05f);
    auto& a = t.item("a", false);
    t.tw->itemAparecer = {a.self()};
    t.passos(1);
    t.tw->completar();
    EXPECT_TRUE(t.tw->completou);
    EXPECT_EQ(t.mostrado(), "one\ntwothree\nfour");
    EXPECT_TRUE(a.activeSelf());
    t.passos(30);
    EXPECT_EQ(t.mostrado(), "one\ntwothree\nfour") << "the writing stopped";
}

TEST(Typewriter, SetCompleteWithTheSceneShowsAllAtOnceAndNeverWrites) {
    Texto t({"x\\ny¬z"}, 0.05f, true);
    auto& a = t.item("a", false);
    t.tw->itemAparecer = {a.self()};
    t.passos(1);
    EXPECT_EQ(t.mostrado(), "x\nyz");
    EXPECT_TRUE(a.activeSelf());
    EXPECT_EQ(t.eng->scene().scheduler().runningRoutines(), 0u);
}

TEST(Typewriter, SwitchingLanguage) {
    // After completion: the whole new text at once.
    {
        Texto t({"olá\\nmundo", "hello\\nworld"}, 0.05f, true);
        t.passos(1);
        t.eng->settings().setInt("Idioma", 1);
        Typewriter::mudarIdiomaDeTodos(t.eng->scene());
        EXPECT_EQ(t.mostrado(), "hello\nworld");
    }
    // While writing: the new text from the same position.
    {
        Texto t({"abcdef", "UVWXYZ"}, 0.05f);
        t.passos(1 + 3);
        EXPECT_EQ(t.mostrado(), "ab");
        t.eng->settings().setInt("Idioma", 1);
        t.tw->mudarIdioma();
        t.passos(3);
        EXPECT_EQ(t.mostrado(), "UVW");
        ASSERT_TRUE(t.terminar());
        EXPECT_EQ(t.mostrado(), "UVWXYZ");
    }
    // While writing, to a text shorter than the position: it completes, no read past the end.
    {
        Texto t({"abcdefgh", "xy"}, 0.05f);
        t.passos(1 + 3 * 4);
        EXPECT_EQ(t.mostrado(), "abcde");
        t.eng->settings().setInt("Idioma", 1);
        t.tw->mudarIdioma();
        ASSERT_TRUE(t.terminar(20));
        EXPECT_EQ(t.mostrado(), "xy");
    }
}

// A line break (or a lone backslash) at the very end would count past the shortened
// text: the step reveals no more than the text holds, and the text still completes.
TEST(Typewriter, EndOfTextCases) {
    const struct {
        const char* texto;
        const char* final;
    } casos[] = {{"ab\\n", "ab\n"}, {"ab\\nc", "ab\nc"}, {"ab\\", "ab\\"}, {"ab¬", "ab"},
                 {"\\n", "\n"},     {"¬", ""},           {"", ""},         {"\\n\\n", "\n\n"}};
    for (const auto& c : casos) {
        Texto t({c.texto}, 0.05f);
        ASSERT_TRUE(t.terminar(200)) << c.texto;
        EXPECT_EQ(t.mostrado(), c.final) << c.texto;
        EXPECT_LE(size_t(t.tw->posicaoAtual), Typewriter::comprimento(t.tw->textoCompleto)) << c.texto;
    }
}

// A stored language other than 0 and 1 reads the Spanish text, as records do.
TEST(Typewriter, ALanguageOutsideTheThreeTakesTheSpanishText) {
    for (int idioma : {7, -2}) {
        Texto t({"primeiro", "second", "tercero"}, 0.05f, true);
        t.eng->settings().setInt("Idioma", idioma);
        t.passos(1);
        EXPECT_EQ(t.mostrado(), "tercero");
    }
}

} // namespace
