/*
 * Shows the death log one record at a time. start reads the whole log once into logsGerais; the
 * arrows then only move indexAtual and redraw, so turning a page does not read the log again.
 * btnMudarLog may leave the index out of range, and atualizarTela brings it back before using it.
 */
#include "ui/MenuLogs.h"
#include "core/Cenas.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "progress/DadosPartida.h"
#include <string>

void MenuLogs::start() {
    indexAtual = 0;
    logsGerais = DadosPartida::Instance().lerLogMorte();
    atualizarTela();
}

void MenuLogs::update() {
    if (engine::Engine::current().input().pressed(engine::Key::Escape)) btnVoltarMenu();
}

void MenuLogs::atualizarTela() {
    // A log file with no record in it reads as no log at all (there is no page 0).
    if (!logsGerais || logsGerais->empty()) {
        for (auto& l : variaveis)
            if (l) l->text = kSemMortes;
        if (pagina) pagina->text = "";
        return;
    }
    const int32_t n = int32_t(logsGerais->size());
    // The wrap goes to the far end, not by remainder. With 5 records, index 4 plus 1 gives 5 and
    // becomes 0, shown as "1 / 5"; index 0 minus 1 becomes 4, shown as "5 / 5".
    if (indexAtual >= n) indexAtual = 0;
    else if (indexAtual < 0) indexAtual = n - 1;
    const SaveDeath& r = (*logsGerais)[size_t(indexAtual)];
    // Row i is written to variaveis[i], so this order must match the order of the labels.
    const std::pair<const char*, int32_t> linhas[8] = {
        {"Tentativa: ", r.numeroTentativa},
        {"Estágio: ", r.estagioMorreu},
        {"Moedas no Cofre ", r.moedasCofre},
        {"Moedas Perdidas: ", r.moedasPerdidas},
        {"Nível Fortitude: ", r.nivelVidaMaxima},
        {"Nível Potência: ", r.nivelAdrenalinaMaxima},
        {"Nível Celeridade: ", r.nivelGanhoAdrenalina},
        {"Nível Fortuna: ", r.nivelSorte},
    };
    for (size_t i = 0; i < 8; ++i)
        if (variaveis[i]) variaveis[i]->text = linhas[i].first + std::to_string(linhas[i].second);
    if (pagina) pagina->text = std::to_string(indexAtual + 1) + " / " + std::to_string(n);
}

void MenuLogs::btnMudarLog(int32_t i) {
    indexAtual += i;
    atualizarTela();
}

void MenuLogs::btnVoltarMenu() { telas::irViaLoading(cenas::kMenu); }
