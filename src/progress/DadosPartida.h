#pragma once
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/EstagioTutorial.h"
#include <cstdint>
#include <memory>
#include <optional>

// The run data: what a run carries from one stage to the next, shared by every
// scene through Instance().
class DadosPartida {
public:
    static DadosPartida& Instance();
    // A new run: replaces the shared instance.
    static void zerarDados();

    int32_t hpPlayer = 3;
    int32_t hpAtual = 3;
    int32_t ataquePlayer = 1;
    float velocidadePlayer = 3.0f;
    float aumentoAdrenalina = 10.0f;
    float adrenalinaPlayer = 0.0f;
    float adrenalinaMaxima = 25.0f;
    int32_t maximoNoCofre = 100;
    int32_t quantidadeAnima = 0;
    int32_t moedas = 0;
    int32_t estagioAtual = 1;
    float chancesSegundoDrop = 0.0f;
    bool leuEstagio = false;
    std::optional<EstagioBoss> bossAtual;
    std::optional<Estagio> estagioNormalAtual;
    std::optional<EstagioTutorial> estagioTutorial;

    // Cached stage lookups: read once per stage number, until passarDeFase.
    const Estagio& lerEstagioNormal();
    const EstagioBoss& lerEstagioBoss();
    const EstagioTutorial& lerEstagioTutorial();

    void passarDeFase();

private:
    static std::unique_ptr<DadosPartida>& slot();
};
