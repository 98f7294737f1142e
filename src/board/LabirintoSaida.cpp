// How a normal stage ends: through the door, by a revive, or into game over;
// and the vault's banking.
#include "board/Labirinto.h"
#include "core/Avisos.h"
#include "core/Cenas.h"
#include "engine/ContentError.h"
#include "ui/Textos.h"
#include <iostream>
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "ui/Hud.h"
#include <algorithm>

void Labirinto::salvarInformacoes() {
    if (moedasPendentes > 0) pagarPendentes(moedasPendentes);
    if (player)
        if (auto* heroi = player->getComponent<Player>()) heroi->salvarInformacoes();
    DadosPartida::Instance().moedas = moedas;
}

void Labirinto::passarEstagio() {
    auto& eng = engine::Engine::current();
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    auto& dados = DadosPartida::Instance();
    dados.passarDeFase();
    if (proximoBoss) {
        if (!proximoEstagio.empty()) {
            try {
                dados.bossAtual = eng.assets().load<EstagioBoss>(proximoEstagio);
                dados.leuEstagio = true;
            } catch (const engine::ContentError& e) {
                // An arena that does not read is refused here, as at any load: the
                // player is told and goes back to the menu instead of the game ending.
                std::cerr << "labirinto: " << e.what() << "\n";
                avisos::mostrar(telas::texto("comum", "conteudoRecusado") + e.what());
                telas::irViaLoading(cenas::kMenu);
                return;
            }
        }
        telas::irViaLoading(cenas::kBoss);
        return;
    }
    eng.scenes().reload();
}

void Labirinto::salvarMoedas() {
    auto& dados = DadosPartida::Instance();
    // The board's count goes in and dados.moedas comes back as the new one; keeping the old count
    // would let a later salvarInformacoes overwrite the banked result.
    dados.salvarMoedasCofre(moedas);
    moedas = dados.moedas;
    if (hud) hud->valorMoedas(moedas);
}

void Labirinto::abrirTelaAnima() {
    if (painelAnima) painelAnima->setActive(true);
}

void Labirinto::usarAnima() {
    DadosPartida::Instance().usarAnima();
    engine::Engine::current().scenes().reload();
}

void Labirinto::morteDoPlayer() {
    // With at least one anima the run stays open until usarAnima or recusarAnima settles it; at 0
    // it ends here.
    if (DadosPartida::Instance().quantidadeAnima <= 0) encerrarCorrida();
    else abrirTelaAnima();
}

void Labirinto::recusarAnima() {
    if (painelAnima) painelAnima->setActive(false);
    encerrarCorrida();
}

void Labirinto::encerrarCorrida() {
    Player* heroi = player ? player->getComponent<Player>() : nullptr;
    if (heroi) {
        heroi->abrirGameOver();
    } else {
        DadosPartida::Instance().moedas = moedas;
        telas::irDireto(cenas::kGameOver);
    }
    // A run that ends in death goes into the death log, with the coins it lost.
    DadosPartida::Instance().registrarMorte();
}

