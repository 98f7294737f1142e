#pragma once
#include <functional>
#include <string>

// The online games service as the game uses it. A platform build installs its own
// client (GooglePlayServices::definirCliente); the game never talks to one directly.
// Every report is fire-and-forget: nothing comes back to the game.
class ClienteJogos {
public:
    using Resultado = std::function<void(bool sucesso, const std::string& erro)>;

    virtual ~ClienteJogos() = default;

    // Builds the default client configuration and initialises the client with it.
    virtual void inicializar() = 0;
    virtual void ativarLogDepuracao() = 0;
    // Makes this client the platform's active social platform.
    virtual void tornarPlataformaAtiva() = 0;
    // Signs the local player in. The result arrives later, on the main thread.
    virtual void autenticar(Resultado concluido) = 0;
    virtual void sair() = 0;

    // Progress as a percentage; 100 unlocks the achievement.
    virtual void reportarProgresso(const std::string& conquista, double porcentagem) = 0;
    virtual void incrementarConquista(const std::string& conquista, int passos) = 0;
    virtual void incrementarEvento(const std::string& evento, int quantidade) = 0;
    // The service's own pop-ups go to the top of the screen.
    virtual void posicionarPopUpsNoTopo() = 0;
};
