/*
 * Stands in for the online service's client so that tests can count reported kills. Signing in
 * installs the client, and the sign-in request is held until the helper answers it with success.
 * Events reported afterwards are stored by id, and the count picks out those that match the
 * killed-enemies event. Call entrar before abates, which reads the installed client.
 */
#pragma once
// Signs in with a client that only counts the kills reported to the online service.
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "online/ClienteJogos.h"
#include "online/GPGSIds.h"
#include "online/GooglePlayServices.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class RelatorAbates {
public:
    // The service owns the client, so this drops it and later tests don't report to it.
    ~RelatorAbates() { GooglePlayServices::definirCliente(nullptr); }

    void entrar(engine::Engine& eng) {
        evento_ = eng.assets().load<GPGSIds>(GPGSIds::kCaminho).event_killed_enemies;
        auto c = std::make_unique<Cliente>();
        // The plain pointer is taken before ownership moves to the service; it is valid only while
        // that client stays installed.
        cliente_ = c.get();
        GooglePlayServices::definirCliente(std::move(c));
        GooglePlayServices::logar();
        // A failed ASSERT here returns from entrar only, and the calling test goes on.
        ASSERT_EQ(cliente_->pendentes.size(), 1u);
        cliente_->pendentes[0](true, "");
        ASSERT_TRUE(GooglePlayServices::isLogado());
    }

    int abates() const {
        int n = 0;
        for (const auto& e : cliente_->eventos) n += e == evento_;
        return n;
    }

private:
    struct Cliente : ClienteJogos {
        std::vector<Resultado> pendentes;
        std::vector<std::string> eventos;
        void inicializar() override {}
        void ativarLogDepuracao() override {}
        void tornarPlataformaAtiva() override {}
        void autenticar(Resultado r) override { pendentes.push_back(std::move(r)); }
        void sair() override {}
        void reportarProgresso(const std::string&, double) override {}
        void incrementarConquista(const std::string&, int) override {}
        void incrementarEvento(const std::string& id, int n) override {
            // An increment of n is stored as n entries, so a single report of 2 counts as two
            // kills.
            for (int i = 0; i < n; ++i) eventos.push_back(id);
        }
        void posicionarPopUpsNoTopo() override {}
    };
    Cliente* cliente_ = nullptr;
    std::string evento_;
};
