// The colour-blind-safe mode's signs, on stage 12 as shipped.
#include "monsters/MarcaDaltonica.h"
#include "board/Porta.h"
#include "core/Preferencias.h"
#include "engine/SpriteRenderer.h"
#include "monsters/Bau.h"
#include "monsters/Cofre.h"
#include "monsters/Enemy.h"
#include "support/EstagioTeste.h"
#include <fstream>
#include <gtest/gtest.h>
#include <map>

using testsupport::EstagioTeste;

namespace {

// Read straight from the content directory, so a changed stage record changes what these tests
// see. A file that can't be opened makes the parse throw, which fails the test.
nlohmann::json registroEnviado(int numero) {
    std::ifstream f(std::string(LABIRINTO_SOURCE_CONTENT) + "/Estagios/Estagio " + std::to_string(numero) + ".json");
    return nlohmann::json::parse(f);
}

// The sign following `dono`, if any.
const MarcaDaltonica* marcaDe(engine::Scene& cena, const engine::GameObject& dono) {
    // Matched by the owner's address and not by its tag, so two coins are told apart. Null is a
    // normal answer: with the mode off there are no signs, and callers check for it.
    for (auto* m : cena.findObjectsOfType<MarcaDaltonica>())
        if (m->dono.get() == &dono) return m;
    return nullptr;
}

// Needs a sign whose object has a SpriteRenderer, as the result is dereferenced unchecked.
const engine::SpriteRenderer& desenho(const MarcaDaltonica& m) {
    return *m.gameObject().getComponent<engine::SpriteRenderer>();
}

} // namespace

TEST(MarcaDaltonica, EachThingOfTheFloorGetsTheSignOfItsKindOverIt) {
    // The sign depends on sprite and frame together: "door" is closed at frames 0 and 2 but open
    // at 3, and "trap_spike" changes sign between 0 and 1. Sprites without a sign give NENHUM.
    const struct {
        const char* sprite;
        int quadro;
        MarcaDaltonica::Quadro marca;
    } casos[] = {
        {"key", 2, MarcaDaltonica::CHAVE},
        {"coin", 1, MarcaDaltonica::MOEDA},
        {"herb", 0, MarcaDaltonica::ERVA},
        {"vault", 2, MarcaDaltonica::COFRE},
        {"door", 0, MarcaDaltonica::PORTA_FECHADA},
        {"door", 2, MarcaDaltonica::PORTA_FECHADA},
        {"door", 3, MarcaDaltonica::PORTA_ABERTA},
        {"trap_spike", 0, MarcaDaltonica::ESPINHOS},
        {"trap_spike", 1, MarcaDaltonica::ESPINHOS_ATIVOS},
        {"trap_web", 0, MarcaDaltonica::TEIA_ARANHA},
        {"acid_dry", 7, MarcaDaltonica::ACIDO},
        {"acid_spit", 1, MarcaDaltonica::ACIDO},
        {"explosion_arm_h", 2, MarcaDaltonica::EXPLOSAO},
        {"floor_ruins", 0, MarcaDaltonica::NENHUM},
        {"powerup", 0, MarcaDaltonica::NENHUM},
    };
    for (const auto& c : casos) EXPECT_EQ(MarcaDaltonica::quadroPara(c.sprite, c.quadro), c.marca) << c.sprite;
}

TEST(MarcaDaltonica, OnStage12EveryKeyCoinTrapAndTheDoorCarryTheirSignAndTheDoorsChangesWhenItOpens) {
    EstagioTeste e(registroEnviado(12), 7, 0, 12);
    pref::definir(pref::kModoDaltonico, 1);
    // The preference has to be set before this run, and the run must be long enough for the stage
    // to finish building, which the next line asserts.
    e.segundos(3.2f);
    ASSERT_TRUE(e.lab->construido);
    auto& cena = e.eng->scene();
    std::map<std::string, int> porTag;
    for (const auto& item : e.lab->quadro().itensLabirinto()) {
        // The list can hold empty entries, and things with other tags are not checked here.
        if (!item || (item->tag != "Key" && item->tag != "Coin")) continue;
        const MarcaDaltonica* m = marcaDe(cena, *item);
        ASSERT_NE(m, nullptr) << item->tag;
        EXPECT_TRUE(desenho(*m).visible);
        EXPECT_EQ(desenho(*m).frame, item->tag == "Key" ? MarcaDaltonica::CHAVE : MarcaDaltonica::MOEDA);
        EXPECT_EQ(m->transform().position().x, item->transform.position().x);
        // A higher order draws the sign on top of its item; an equal or lower one could leave it
        // hidden.
        EXPECT_GT(desenho(*m).order, item->getComponent<engine::SpriteRenderer>()->order);
        ++porTag[item->tag];
    }
    // Without these two counts the loop would also pass on a stage with no keys or coins.
    EXPECT_GT(porTag["Key"], 0);
    EXPECT_GT(porTag["Coin"], 0);
    int armadilhas = 0;
    for (auto& o : cena.objects())
        if (!o->destroyed() && o->tag == "Trap")
            if (const MarcaDaltonica* m = marcaDe(cena, *o)) {
                // Spikes are expected at rest here: ESPINHOS_ATIVOS would fail, so the moment
                // reached by the 3.2 seconds matters. Traps without a sign are passed over, and
                // the count below makes sure at least one had it.
                EXPECT_TRUE(desenho(*m).frame == MarcaDaltonica::ESPINHOS ||
                            desenho(*m).frame == MarcaDaltonica::TEIA_ARANHA);
                ++armadilhas;
            }
    EXPECT_GT(armadilhas, 0);

    engine::GameObject* porta = e.lab->portaEstagio.get();
    ASSERT_NE(porta, nullptr);
    const MarcaDaltonica* sinalPorta = marcaDe(cena, *porta);
    ASSERT_NE(sinalPorta, nullptr);
    EXPECT_EQ(desenho(*sinalPorta).frame, MarcaDaltonica::PORTA_FECHADA);
    while (e.lab->chavesColetadas < e.lab->quantidadeChave) e.lab->receberChave();
    // Gives the door time to open after the last key. The sign found before is read again, so it
    // must be the same object with a new frame, not a replacement.
    e.segundos(1.5f);
    EXPECT_EQ(desenho(*sinalPorta).frame, MarcaDaltonica::PORTA_ABERTA);
}

TEST(MarcaDaltonica, AMonsterShowsItsSignOnlyWhileItHuntsAndPlayIsTheSameWithTheModeOnOrOff) {
    std::vector<std::vector<Celula>> fins;
    // The run without signs comes first, so fins[0] is the mode off and fins[1] the mode on.
    for (bool ligado : {false, true}) {
        EstagioTeste e(registroEnviado(12), 7, 0, 12);
        // Set in both runs, so neither depends on a value left by an earlier test.
        pref::definir(pref::kModoDaltonico, ligado ? 1 : 0);
        e.segundos(3.2f);
        auto& cena = e.eng->scene();
        EXPECT_EQ(cena.findObjectsOfType<MarcaDaltonica>().empty(), !ligado);
        e.segundos(5);
        // Step for step the same in both runs; only the run with signs looks at them.
        int comparados = 0;
        for (auto* inimigo : cena.findObjectsOfType<Enemy>()) {
            const MarcaDaltonica* m = marcaDe(cena, inimigo->gameObject());
            // The sign may follow the hunt as it stood before or after the step's own update.
            // Visibility is therefore compared only when the hunt did not change during the step.
            const bool antes = inimigo->cacando;
            e.eng->step();
            // The step above comes before this skip on purpose: both runs must advance once per
            // monster, or their final cells could not be compared.
            if (!m || inimigo->retirado() || desenho(*m).sprite != MarcaDaltonica::kSpriteViu) continue;
            ++comparados;
            if (inimigo->cacando == antes) {
                EXPECT_EQ(desenho(*m).visible, antes);
            }
        }
        // With the mode off there is no sign to compare, so the count stays 0; with it on, at
        // least one comparison must have happened.
        EXPECT_EQ(comparados > 0, ligado);
        // A monster that starts hunting shows its sign; play goes on the same.
        for (auto* inimigo : cena.findObjectsOfType<Enemy>()) {
            // Chests of both classes are left out in both runs alike, which keeps the number of
            // steps equal.
            if (inimigo->retirado() || dynamic_cast<Cofre*>(inimigo) || dynamic_cast<Bau*>(inimigo)) continue;
            const MarcaDaltonica* m = marcaDe(cena, inimigo->gameObject());
            EXPECT_EQ(m != nullptr, ligado);
            // Forced in the run without signs too, since a hunt changes how a monster moves.
            inimigo->cacando = true;
            e.eng->step();
            e.eng->step();
            // The monster may give up the hunt within the two steps, so its state is read again
            // before a visible sign is demanded.
            if (m && inimigo->cacando) {
                EXPECT_TRUE(desenho(*m).visible);
            }
        }
        e.segundos(5);
        const auto& r = e.lab->quadro().posicaoPersonagens();
        fins.emplace_back();
        // Copied out cell by cell, because the stage is destroyed at the end of this round and the
        // comparison comes after both.
        for (size_t i = 0; i < r.size(); ++i) fins.back().push_back(r[i]);
    }
    EXPECT_EQ(fins[0], fins[1]);
}
