#include "progress/DadosPartida.h"
#include "engine/Engine.h"
#include <string>

std::unique_ptr<DadosPartida>& DadosPartida::slot() {
    static std::unique_ptr<DadosPartida> instance;
    return instance;
}

DadosPartida& DadosPartida::Instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<DadosPartida>();
    return *s;
}

void DadosPartida::zerarDados() { slot() = std::make_unique<DadosPartida>(); }

const Estagio& DadosPartida::lerEstagioNormal() {
    // The flag is shared by the three lookups; a cache of another kind is no answer.
    if (!leuEstagio || !estagioNormalAtual) {
        auto& assets = engine::Engine::current().assets();
        estagioNormalAtual = assets.load<Estagio>("Estagios/Estagio " + std::to_string(estagioAtual));
        leuEstagio = true;
    }
    return *estagioNormalAtual;
}

const EstagioBoss& DadosPartida::lerEstagioBoss() {
    if (!leuEstagio || !bossAtual) {
        bossAtual = engine::Engine::current().assets().load<EstagioBoss>("LabirintoBoss/Bomberman");
        leuEstagio = true;
    }
    return *bossAtual;
}

const EstagioTutorial& DadosPartida::lerEstagioTutorial() {
    if (!leuEstagio || !estagioTutorial) {
        estagioTutorial = engine::Engine::current().assets().load<EstagioTutorial>("Tutorial/EstagioTutorial");
        leuEstagio = true;
    }
    return *estagioTutorial;
}

void DadosPartida::passarDeFase() {
    leuEstagio = false;
    estagioAtual += 1;
}
