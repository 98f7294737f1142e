/*
 * Shows the result of the finished run, then resets the run data and routes the three buttons
 * through the loading screen. The order in start() matters: the labels and the victory flag are
 * taken from the run data before zerarDados() rebuilds it.
 */
#include "ui/GameOver.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Scene.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "stage/OrdemBosses.h"
#include <string>

std::string GameOver::nomeDoEstagioFinal() {
    const auto& dados = DadosPartida::Instance();
    // A boss stage has its definition in bossAtual, any other in estagioNormalAtual; without one
    // the label stays empty.
    if (ordemBosses::estagioDeBoss(dados.estagioAtual)) return dados.bossAtual ? dados.bossAtual->nivel : "";
    return dados.estagioNormalAtual ? dados.estagioNormalAtual->nivel : "";
}

bool GameOver::partidaVencida() { return DadosPartida::Instance().jogoVencido; }

void GameOver::start() {
    // Kept in a local because the message box is decided after the reset.
    const bool vencida = partidaVencida();
    DadosPartida::Instance().abrirSaveFile();
    const auto& save = DadosPartida::Instance().arquivoSave;
    const auto& dados = DadosPartida::Instance();
    if (moedas) moedas->text = "x " + std::to_string(dados.moedas);
    if (moedasTotais) moedasTotais->text = std::to_string(save.moedas) + "/" + std::to_string(dados.maximoNoCofre);
    if (anima) anima->text = "x " + std::to_string(dados.quantidadeAnima);
    if (estagio) estagio->text = nomeDoEstagioFinal();
    GooglePlayServices::morrer();
    DadosPartida::zerarDados();
    // A won game is not the moment for the shop's first lesson: the next game over is.
    if (!vencida && pref::tutorial2() == 0 && msgTutorial) scene().instantiate(*msgTutorial, {0, 0});
}

void GameOver::voltarMenu() { telas::irViaLoading(cenas::kMenu); }
void GameOver::jogarNovamente() { telas::irViaLoading(cenas::kSelecaoFases); }
void GameOver::abrirLoja() { telas::irViaLoading(cenas::kLoja); }
