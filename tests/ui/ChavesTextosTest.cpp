// The text keys --check-content checks are listed from the sources; this walks
// every screen (and the shop's pop-ups, the tutorial's boxes) and fails on any key
// the screens ask for that the list lacks, so a new way of asking cannot slip past.
#include "TelasFixture.h"
#include "core/Cenas.h"
#include "ui/Loja.h"
#include "ui/PainelAcessibilidade.h"
#include "ui/Textos.h"
#include <gtest/gtest.h>
#include <set>

TEST(ChavesTextos, EveryKeyTheScreensAskForIsInTheCheckedList) {
    std::set<std::pair<std::string, std::string>> pedidos;
    telas::gravarPedidos(&pedidos);
    {
        Telas t;
        for (int cena : {cenas::kSplash, cenas::kMenu, cenas::kHistoria, cenas::kSelecaoFases, cenas::kGameOver,
                         cenas::kLoja, cenas::kCreditos, cenas::kCreditosFinais, cenas::kRegistroMortes,
                         cenas::kTutorial, cenas::kEstagio, cenas::kBoss}) {
            t.carregar(cena);
            t.passos(2);
            // The settings panel's accessibility page and its controls, with a remap's message.
            if (cena == cenas::kMenu)
                if (auto* pa = t.cena().findObjectOfType<PainelAcessibilidade>()) {
                    pa->abrir();
                    pa->mudarOpcao(PainelAcessibilidade::kDaltonico);
                    pa->abrirControles();
                    pa->capturarTecla(0);
                    t.passos(1);
                    pa->restaurarPadroes();
                }
            if (cena == cenas::kLoja)
                if (auto* loja = t.cena().findObjectOfType<Loja>())
                    for (int k = 0; k < 5; ++k) {
                        loja->AbrirPopUp(k);
                        t.passos(1);
                    }
        }
    }
    telas::gravarPedidos(nullptr);
    const auto lista = telas::chavesPedidasPeloCodigo();
    const std::set<std::pair<std::string, std::string>> listadas(lista.begin(), lista.end());
    EXPECT_GT(pedidos.size(), 40u);
    // The tutorial's lessons name their keys in their records, checked there.
    for (const auto& p : pedidos) {
        if (p.first == "tutorial" && p.second != "dicaContinuar") continue;
        EXPECT_TRUE(listadas.count(p)) << p.first << "." << p.second << " is asked for but not in the checked list";
    }
}
