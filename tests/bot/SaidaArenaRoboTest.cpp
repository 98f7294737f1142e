// The bot in the real bomber arena after the victory: it breaks the boss chest,
// lets its coins be paid in full, then leaves through the door for stage 10.
#include "app/Game.h"
#include "bot/Robo.h"
#include "monsters/Enemy.h"
#include "support/ArenaTeste.h"
#include <cstring>
#include <gtest/gtest.h>

using testsupport::ArenaTeste;

namespace {

bool bauDoChefeDePe(const LabirintoBoss& l) {
    for (size_t i = kPrimeiroMonstro; i < l.quadro().posicaoPersonagens().size(); ++i) {
        const auto& ref = l.quadro().personagensLabirinto()[i];
        if (!ref || l.quadro().posicaoPersonagens()[i] == kCelulaRetirada) continue;
        if (auto* e = ref->getComponent<Enemy>(); e && std::strcmp(e->tipo(), "BauBoss") == 0) return true;
    }
    return false;
}

TEST(SaidaArenaRobo, AfterTheCardItOpensTheBossChestWaitsForItsCoinsAndTakesTheDoor) {
    ArenaTeste a;
    app::Game::registerScenes();
    a.eng->scene().createObject("Robo").addComponent<bot::Robo>();
    a.segundos(20);
    ASSERT_FALSE(a.heroi->esperandoAndar);
    // The fight itself is not what is tried here: the main bomber falls at once.
    Bomberman* principal = a.bomber(kPrimeiroMonstro);
    ASSERT_NE(principal, nullptr);
    principal->mudarVulnerabilidade(false);
    principal->perderVida(principal->vida() + 1, a.lab->posicaoDe(kSlotHeroi), true);

    auto& dados = DadosPartida::Instance();
    const int moedasAntes = a.lab->moedas;
    bool portaVista = false, bauVisto = false;
    int ultimasMoedas = moedasAntes;
    double ultimoPagamento = 0, agora = 0;
    for (int i = 0; i < 60 * 120 && dados.estagioAtual == 9; ++i) {
        if (a.lab->posicaoPorta != kCelulaRetirada) {
            portaVista = true;
            if (bauDoChefeDePe(*a.lab)) bauVisto = true;
        }
        if (a.lab->moedas != ultimasMoedas) {
            ultimasMoedas = a.lab->moedas;
            ultimoPagamento = agora;
        }
        // The step that takes the door replaces the arena: read nothing of it after.
        a.eng->step();
        agora += 1.0 / 60;
    }
    ASSERT_TRUE(portaVista) << "the victory card never closed";
    EXPECT_TRUE(bauVisto);
    ASSERT_EQ(dados.estagioAtual, 10) << "the bot never took the door";
    // The chest pays 12 to 25 coins in parcels 0.2 s apart: all of them came in,
    // and the door was taken after the last one.
    EXPECT_GE(dados.moedas - moedasAntes, 12);
    EXPECT_LE(dados.moedas - moedasAntes, 25);
    EXPECT_EQ(dados.moedas, ultimasMoedas);
    EXPECT_GT(agora - ultimoPagamento, 0.25);
}

} // namespace
