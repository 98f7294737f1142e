#pragma once
#include "app/RegistroCenas.h"
#include "app/Tipos.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TemplateLibrary.h"
#include "engine/Ui.h"
#include "online/ClienteJogos.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "support/MotorTeste.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// A games-service client that answers a sign-in only when the test says so.
struct ClienteFalso : ClienteJogos {
    int autenticacoes = 0, saidas = 0;
    Resultado pendente;
    void inicializar() override {}
    void ativarLogDepuracao() override {}
    void tornarPlataformaAtiva() override {}
    void autenticar(Resultado concluido) override {
        ++autenticacoes;
        pendente = std::move(concluido);
    }
    void sair() override { ++saidas; }
    void reportarProgresso(const std::string&, double) override {}
    void incrementarConquista(const std::string&, int) override {}
    void incrementarEvento(const std::string&, int) override {}
    void posicionarPopUpsNoTopo() override {}
    void concluir(bool sucesso) {
        // The callback moves to a local before it runs, so a new sign-in started from inside it
        // can store its own callback.
        if (auto r = std::move(pendente)) r(sucesso, "");
    }
};

// One engine with every scene registered, a fresh data folder and optional records
// laid over the shipped content.
struct Telas {
    testsupport::TempDir dados, overlay;
    std::unique_ptr<engine::Engine> eng;
    ClienteFalso* online = nullptr;

    // largura × altura: the output the pointer positions are read against, with
    // densidade output pixels per CSS pixel.
    explicit Telas(bool arte = false, int largura = 1280, int altura = 720, float densidade = 1) {
        auto cfg = testsupport::configuracaoTeste(dados.path, overlay.path, 7, arte);
        cfg.width = largura;
        cfg.height = altura;
        cfg.pixelRatio = densidade;
        eng = std::make_unique<engine::Engine>(cfg);
        app::registrarTipos(eng->templates());
        app::registrarCenas(eng->scenes());
        DadosPartida::zerarDados();
        auto c = std::make_unique<ClienteFalso>();
        online = c.get();
        GooglePlayServices::definirCliente(std::move(c));
    }
    ~Telas() { GooglePlayServices::definirCliente(nullptr); }

    engine::Settings& settings() { return eng->settings(); }
    engine::Scene& cena() { return eng->scene(); }
    int atual() const { return eng->scenes().current(); }

    void carregar(int n) {
        eng->scenes().load(n);
        eng->scenes().apply(eng->scene());
    }
    void passos(int n) {
        for (int i = 0; i < n; ++i) eng->step();
    }
    // Counts 60 steps to the second and rounds to the nearest: 0.33 s is 19.8, plus 0.5 is 20.3,
    // so 20 steps.
    void segundos(float s) { passos(int(s * 60 + 0.5f)); }
    // Steps until the scene is `n` (a transition via loading takes a few frames).
    bool esperarCena(int n, int limite = 20) {
        for (int i = 0; i < limite && atual() != n; ++i) eng->step();
        return atual() == n;
    }

    engine::GameObject* objeto(const std::string& nome) const { return eng->scene().findByName(nome); }
    // Walks the list itself so that inactive objects are found too; with repeated names the first
    // live one wins.
    engine::GameObject* objetoMesmoOculto(const std::string& nome) const {
        for (auto& o : eng->scene().objects())
            if (!o->destroyed() && o->name == nome) return o.get();
        return nullptr;
    }
    engine::Button* botao(const std::string& nome) const {
        auto* o = objetoMesmoOculto(nome);
        return o ? o->getComponent<engine::Button>() : nullptr;
    }
    // Presses a button the way a pointer would reach it: only when it is reachable.
    bool clicar(const std::string& nome) {
        auto* b = botao(nome);
        if (!b || !b->interactable || !b->gameObject().activeInHierarchy() || !b->onClick) return false;
        b->onClick();
        return true;
    }
    std::string texto(const std::string& nome) const {
        auto* o = objetoMesmoOculto(nome);
        auto* l = o ? o->getComponent<engine::Label>() : nullptr;
        return l ? l->text : "<no label " + nome + ">";
    }
};

// Sets a locale variable for the life of the object.
struct Locale {
    // An entry without a value means the variable was not set, which differs from set but empty,
    // so the destructor knows to unset it.
    std::optional<std::string> antigo[4];
    static constexpr const char* kVars[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    explicit Locale(const std::string& lang) {
        for (int i = 0; i < 4; ++i) {
            if (const char* v = std::getenv(kVars[i])) antigo[i] = v;
            // The first three names outrank LANG, so a value left over from the machine would hide
            // the one set below.
            unsetenv(kVars[i]);
        }
        if (!lang.empty()) setenv("LANG", lang.c_str(), 1);
    }
    ~Locale() {
        for (int i = 0; i < 4; ++i) {
            if (antigo[i]) setenv(kVars[i], antigo[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }
};
