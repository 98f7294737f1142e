/*
 * Calls are turned into lines of text in a shared log: a word for the call, then the identifier
 * and number where it has them. Sign-in also stores its callback in a second list and does not
 * answer, so the test decides when sign-in ends and with what result.
 */
#pragma once
// A games-service client that only writes down what it is asked, for checking
// what the game reports and in which order.
#include <memory>
#include <string>
#include <vector>

#include "online/ClienteJogos.h"

struct ClienteGravador : ClienteJogos {
    // Shared, so a test can copy the pointer and go on reading the log after it has moved the
    // client into the service.
    std::shared_ptr<std::vector<std::string>> chamadas = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<Resultado>> pendentes = std::make_shared<std::vector<Resultado>>();

    void inicializar() override { chamadas->push_back("inicializar"); }
    void ativarLogDepuracao() override { chamadas->push_back("log"); }
    void tornarPlataformaAtiva() override { chamadas->push_back("ativa"); }
    void autenticar(Resultado r) override {
        chamadas->push_back("autenticar");
        pendentes->push_back(std::move(r));
    }
    void sair() override { chamadas->push_back("sair"); }
    void reportarProgresso(const std::string& id, double p) override {
        // The cast drops any fraction, so 100.0 is logged as "100".
        chamadas->push_back("progresso " + id + " " + std::to_string(int(p)));
    }
    void incrementarConquista(const std::string& id, int n) override {
        chamadas->push_back("passos " + id + " " + std::to_string(n));
    }
    void incrementarEvento(const std::string& id, int n) override {
        chamadas->push_back("evento " + id + " " + std::to_string(n));
    }
    void posicionarPopUpsNoTopo() override { chamadas->push_back("topo"); }
};
