/*
 * Checks how stored settings are read, with or without a value, and how they choose the language
 * of the texts on screen. The pref readers take no engine argument: they see the settings of the
 * engine a test has just built, so a fixture or engine must be alive before any of them is called.
 * Tests write a key, or leave it out, and compare what the readers and the telas text helpers then
 * return. Text tables are also loaded and rejected directly, and real screens are opened to look
 * for texts that were not found.
 */
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

// Each reader of a stored setting with the default it uses when the key is missing.
TEST(Preferencias, EveryReaderHasItsDefault) {
    Telas t;
    // Readers of the same key may disagree on its default: a missing Idioma reads as 0, 1, -1 or 2
    // depending on who asks. That is why each reader has its own row; leitor only labels a
    // failure.
    const struct {
        const char* leitor;
        std::function<int()> ler;
        const char* chave;
        int padrao;
    } casos[] = {
        {"texts", pref::idiomaTextos, "Idioma", 0},
        {"settings panel", pref::idiomaPainel, "Idioma", 1},
        {"splash", pref::idiomaSplash, "Idioma", -1},
        {"splash", pref::volumeSplash, "Volume", -1},
        {"settings panel", pref::volumePainel, "Volume", 1},
        {"pause panel", pref::volumePausa, "Volume", 1},
        {"pause button", pref::volumeBotaoPausa, "Volume", 0},
        {"loading", pref::cenaCarregada, "CenaCarregada", 1},
        {"play", pref::passouTutorial, "PassouTutorial", 0},
        {"shop", pref::tutorial2, "Tutorial2", 0},
        {"stage name", pref::idiomaNomeEstagio, "Idioma", 2},
    };
    // The missing key has to be read before 7 is written. 7 is none of the defaults, so a reader
    // that ignored the stored value would fail, and it also shows that these readers do not limit
    // the value. Clearing at the end matters because the next row may use the same key.
    for (const auto& c : casos) {
        EXPECT_EQ(c.ler(), c.padrao) << c.chave << " for the " << c.leitor;
        t.settings().setInt(c.chave, 7);
        EXPECT_EQ(c.ler(), 7) << c.chave << " for the " << c.leitor;
        t.settings().deleteAll();
    }
}

// No fixture is needed, as these helpers get the code, the index and the texts as arguments.
TEST(Preferencias, LanguageRule) {
    for (auto [codigo, idioma] :
         std::vector<std::pair<std::string, int>>{{"pt", 0}, {"es", 2}, {"en", 1}, {"de", 1}, {"fr", 1}, {"", 1}})
        EXPECT_EQ(telas::idiomaDoCodigo(codigo), idioma) << codigo;
    // Records with a field per language: anything but 0 and 1 is Spanish.
    for (auto [i, nome] : std::vector<std::pair<int, std::string>>{{0, "P"}, {1, "E"}, {2, "S"}, {5, "S"}, {-1, "S"}})
        EXPECT_EQ(telas::nomePorIdioma("P", "E", "S", i), nome) << i;
    // Lists by the same rule; a list too short for the index takes the first.
    const std::vector<std::string> lista{"pt", "en", "es", ""};
    // The empty fourth entry shows that the index is not used as a plain position: 3 gives "es"
    // from slot 2, just as 7 and -1 do.
    for (auto [i, texto] :
         std::vector<std::pair<int, std::string>>{{0, "pt"}, {1, "en"}, {2, "es"}, {3, "es"}, {7, "es"}, {-1, "es"}})
        EXPECT_EQ(telas::textoDaLista(lista, i), texto) << i;
    // Index 2 wants the third slot, which this list lacks, so the first entry is the answer.
    EXPECT_EQ(telas::textoDaLista({"pt", "en"}, 2), "pt");
    // With no first entry to fall back on, the result is an empty string.
    EXPECT_EQ(telas::textoDaLista({}, 1), "");
}

// Screens' tables and stage names follow one rule: a stored value other than 0 and 1
// is Spanish; a missing one is Portuguese for texts and Spanish for stage names.
TEST(Preferencias, EveryTextFollowsTheOneLanguageRule) {
    Telas t;
    const struct {
        std::optional<int> idioma;
        const char* texto;
        const char* nomeEstagio;
    } casos[] = {
        {std::nullopt, "Jogar", "S"}, {0, "Jogar", "P"}, {1, "Play", "E"}, {2, "Jugar", "S"}, {7, "Jugar", "S"},
        {-1, "Jugar", "S"},
    };
    for (const auto& c : casos) {
        // Clearing first keeps rows independent of their order; otherwise a row without a value
        // would read the one stored before it.
        t.settings().deleteAll();
        if (c.idioma) t.settings().setInt("Idioma", *c.idioma);
        // The 99 only marks the row with no stored value in a failure message.
        EXPECT_EQ(telas::texto("menu", "jogar"), c.texto) << c.idioma.value_or(99);
        EXPECT_EQ(telas::nomePorIdioma("P", "E", "S", pref::idiomaNomeEstagio()), c.nomeEstagio)
            << c.idioma.value_or(99);
    }
}

// Every table holds three texts per key, and no screen, in any language, shows a
// key the catalogue lacks.
TEST(Textos, EveryScreenFindsAllItsTextsInEveryLanguage) {
    Telas t;
    auto tabelas = t.eng->assets().list("textos");
    // Without a lower bound an empty listing would let the loop below pass without loading
    // anything.
    EXPECT_GE(tabelas.size(), 8u);
    for (const auto& p : tabelas) EXPECT_NO_THROW(t.eng->assets().load<TabelaTextos>(p)) << p;

    // With 0 stored, the game over screen still opens its shop introduction box, so the texts in
    // that box are scanned too.
    t.settings().setInt("Tutorial2", 0);
    for (int idioma = 0; idioma < 3; ++idioma) {
        t.settings().setInt("Idioma", idioma);
        for (int n : {cenas::kSplash, cenas::kGameOver, cenas::kHistoria, cenas::kSelecaoFases, cenas::kMenu,
                      cenas::kCreditosFinais, cenas::kCreditos, cenas::kRegistroMortes}) {
            // One engine serves all 24 loads, eight scenes in three languages. The language is
            // stored before each load so that the screen is built with it.
            t.carregar(n);
            t.passos(2);
            for (auto& o : t.cena().objects()) {
                // A Typewriter carries its three languages at once, so all of them are checked
                // whichever one is stored.
                if (auto* tw = o->getComponent<Typewriter>()) {
                    for (int k = 0; k < 3; ++k)
                        EXPECT_FALSE(tw->textosIdiomas[size_t(k)].empty()) << "scene " << n << " " << o->name;
                }
                // A key that is not found is shown as [table.key], so a bracket in a label gives
                // it away. Real texts on these screens must therefore not contain '['.
                if (auto* l = o->getComponent<engine::Label>()) {
                    EXPECT_EQ(l->text.find('['), std::string::npos) << "scene " << n << ": " << l->text;
                }
            }
        }
    }
}

TEST(Textos, DamagedTablesAreRefusedWithTheFileAndKey) {
    // The message has to name the exact spot: a list of two texts or one with an empty text is
    // blamed on 'a', while a number in third place is blamed on 'a[2]'.
    const struct {
        const char* json;
        const char* falta;
    } casos[] = {{R"({"a": ["x", "y"]})", "field 'a'"},
                 {R"({"a": ["x", "y", 3]})", "field 'a[2]'"},
                 {R"({"a": ["x", "", "z"]})", "field 'a'"},
                 {R"(["x", "y", "z"])", "expected an object"}};
    for (const auto& c : casos) {
        try {
            TabelaTextos::fromJson(nlohmann::json::parse(c.json), "textos/menu.json");
            // Reached only when the damaged table was accepted.
            ADD_FAILURE() << c.json;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("textos/menu.json"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.falta), std::string::npos) << e.what();
        }
    }
    Telas t;
    EXPECT_EQ(telas::texto("menu", "naoExiste"), "[menu.naoExiste]") << "a missing key shows instead of a blank";
}

// A settings file written before the accessibility options existed keeps its own
// values and reads every new option at its default; values out of range read as
// the default rather than as a size or speed the game does not offer.
TEST(Preferencias, OldSettingsFileReadsNewOptionsAtDefault) {
    // Declared before the engine, so the engine that uses this folder is destroyed first.
    testsupport::TempDir dados;
    {
        // The inner block closes the stream, so the whole text is on disk before the engine
        // starts.
        std::ofstream f(dados.path / "settings.json");
        f << R"({"Idioma": 2, "Volume": 0, "PassouTutorial": 1, "Tutorial2": 1, "CenaCarregada": 5})";
    }
    auto eng = testsupport::motorTeste(dados.path);
    EXPECT_EQ(pref::idiomaTextos(), 2);
    EXPECT_EQ(pref::volumePainel(), 0);
    EXPECT_EQ(pref::passouTutorial(), 1);
    EXPECT_EQ(pref::cenaCarregada(), 5);
    EXPECT_EQ(pref::tamanhoTexto(), 100);
    EXPECT_FALSE(pref::modoDaltonico());
    EXPECT_FALSE(pref::altoContraste());
    EXPECT_FALSE(pref::legendas());
    EXPECT_FALSE(pref::imagensCalmas());
    EXPECT_EQ(pref::velocidadeJogo(), 100);
    EXPECT_EQ(pref::volumeMusica(), 100);
    EXPECT_EQ(pref::volumeEfeitos(), 100);
    EXPECT_FALSE(pref::toqueUmaMao());
    EXPECT_EQ(pref::sensibilidadeToque(), 100);
    // No remapped control: every action answers to its usual key and button.
    const engine::InputMap usual, lido = pref::mapaControles();
    // The expected controls come from a default InputMap instead of being written out, so changing
    // the usual keys needs no edit here.
    for (const auto& a : pref::kAcoesControle) {
        EXPECT_EQ(pref::tecla(a.acao), pref::kNaoDefinido) << a.chaveTecla;
        EXPECT_EQ(pref::botaoPad(a.acao), pref::kNaoDefinido) << a.chaveBotao;
        EXPECT_EQ(lido.keys(a.acao), usual.keys(a.acao)) << a.chaveTecla;
        EXPECT_EQ(lido.button(a.acao), usual.button(a.acao)) << a.chaveBotao;
    }

    // A refused value gives the default, not the nearest limit: -1 for effects reads as 100, not
    // 0, and 49 for touch sensitivity reads as 100. Text size 140 lies between 100 and 150 and is
    // still refused. A switch is on only for 1, so 2 reads as off.
    const struct {
        const char* chave;
        int valor;
        std::function<int()> ler;
        int lido;
    } casos[] = {
        {pref::kTamanhoTexto, 150, pref::tamanhoTexto, 150},
        {pref::kTamanhoTexto, 140, pref::tamanhoTexto, 100},
        {pref::kVelocidadeJogo, 70, pref::velocidadeJogo, 70},
        {pref::kVelocidadeJogo, 50, pref::velocidadeJogo, 100},
        {pref::kVolumeMusica, 0, pref::volumeMusica, 0},
        {pref::kVolumeMusica, 101, pref::volumeMusica, 100},
        {pref::kVolumeEfeitos, -1, pref::volumeEfeitos, 100},
        {pref::kSensibilidadeToque, 49, pref::sensibilidadeToque, 100},
        {pref::kSensibilidadeToque, 200, pref::sensibilidadeToque, 200},
        {pref::kLegendas, 1, [] { return int(pref::legendas()); }, 1},
        {pref::kLegendas, 2, [] { return int(pref::legendas()); }, 0},
        {pref::chaveTeclaDe(engine::Key::Left), 'a', [] { return pref::tecla(engine::Key::Left); }, 'a'},
        {pref::chaveTeclaDe(engine::Key::Left), 0, [] { return pref::tecla(engine::Key::Left); }, pref::kNaoDefinido},
        {pref::chaveBotaoDe(engine::Key::Up), 3, [] { return pref::botaoPad(engine::Key::Up); }, 3},
        {pref::chaveBotaoDe(engine::Key::Up), 500, [] { return pref::botaoPad(engine::Key::Up); }, pref::kNaoDefinido},
    };
    for (const auto& c : casos) {
        // Nothing is cleared between rows, since each one overwrites the key it reads. Clearing
        // would also remove the old Idioma value checked after the loop.
        pref::definir(c.chave, c.valor);
        EXPECT_EQ(c.ler(), c.lido) << c.chave << " = " << c.valor;
    }
    EXPECT_EQ(pref::idiomaTextos(), 2) << "the old keys are left as they were";
}

} // namespace
