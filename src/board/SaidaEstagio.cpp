// How a normal stage ends: through the door, by a revive, or into game over;
// and the vault's banking.
#include "board/SaidaEstagio.h"
#include "board/Labirinto.h"
#include "core/Avisos.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "ui/Hud.h"
#include "ui/Textos.h"
#include <algorithm>
#include <iostream>

void SaidaEstagio::definirProximo(bool proximoBoss, const std::string& proximoEstagio) {
    proximoBoss_ = proximoBoss;
    if (proximoBoss) proximoEstagio_ = proximoEstagio;
}

void SaidaEstagio::salvarInformacoes() {
    if (lab_.arbitro_.moedasPendentes() > 0) lab_.arbitro_.pagarPendentes(lab_.arbitro_.moedasPendentes());
    if (lab_.player)
        if (auto* heroi = lab_.player->getComponent<Player>()) heroi->salvarInformacoes();
    DadosPartida::Instance().moedas = lab_.moedas;
}

void SaidaEstagio::passarEstagio() {
    auto& eng = engine::Engine::current();
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    auto& dados = DadosPartida::Instance();
    dados.passarDeFase();
    if (proximoBoss_) {
        if (!proximoEstagio_.empty()) {
            try {
                dados.bossAtual = eng.assets().load<EstagioBoss>(proximoEstagio_);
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

void SaidaEstagio::salvarMoedas() {
    auto& dados = DadosPartida::Instance();
    dados.salvarMoedasCofre(lab_.moedas);
    lab_.moedas = dados.moedas;
    if (lab_.hud) lab_.hud->valorMoedas(lab_.moedas);
}

void SaidaEstagio::abrirTelaAnima() {
    if (lab_.painelAnima) lab_.painelAnima->setActive(true);
}

void SaidaEstagio::usarAnima() {
    DadosPartida::Instance().usarAnima();
    engine::Engine::current().scenes().reload();
}

void SaidaEstagio::morteDoPlayer() {
    if (DadosPartida::Instance().quantidadeAnima <= 0) encerrarCorrida();
    else abrirTelaAnima();
}

void SaidaEstagio::recusarAnima() {
    if (lab_.painelAnima) lab_.painelAnima->setActive(false);
    encerrarCorrida();
}

void SaidaEstagio::encerrarCorrida() {
    Player* heroi = lab_.player ? lab_.player->getComponent<Player>() : nullptr;
    if (heroi) {
        heroi->abrirGameOver();
    } else {
        DadosPartida::Instance().moedas = lab_.moedas;
        telas::irDireto(cenas::kGameOver);
    }
    // A run that ends in death goes into the death log, with the coins it lost.
    DadosPartida::Instance().registrarMorte();
}
