#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "online/ClienteJogos.h"

// The game's only link to the online games service: signs the player in and turns
// game events into achievement unlocks, increments and event counters. Every
// report returns at once while the player is not signed in (reports are dropped,
// not queued); nothing in the game waits for or reads a result.
class GooglePlayServices {
public:
    static GooglePlayServices& Instance();

    // Starts a sign-in; returns before the result arrives on a later frame.
    // `aoConcluir`, when given, hears the result once it arrives (not when a sign-out
    // came first).
    static void logar(std::function<void(bool sucesso)> aoConcluir = {});
    static void deslogar();
    static bool isLogado();

    // The victory card's boss: 0 the first, 1 the second, any other the last.
    static void matarBoss(int32_t boss);
    static void matarBoss1();
    static void matarBoss2();
    static void matarBoss3();
    static void morrer();
    static void matarInimigo();
    static void coletarMoeda(int32_t quantidade);
    // The shop entry that reached its highest level (0..3; others have no achievement).
    static void comprarAtributo(int32_t atributo);
    static void comprarUpgrade();
    static void comecarPartida();
    static void usarAnima();
    static void finalChallenge();

    // The client that serves. Until one is installed, the first sign-in makes the
    // local client of this machine. Installing a client signs the player out.
    static void definirCliente(std::unique_ptr<ClienteJogos> cliente);
    static ClienteJogos* cliente();

private:
    GooglePlayServices() = default;
};
