#pragma once
#include "progress/AtributosNivel.h"
#include "progress/SaveDeath.h"
#include "progress/SaveFile.h"
#include "stage/Estagio.h"
#include "stage/EstagioBoss.h"
#include "stage/EstagioTutorial.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The run data: what a run carries from one stage to the next, shared by every
// scene through Instance(), plus its copy of the save file and the attribute
// tables. It is the only path by which game code changes the save file: every
// change reads the file, rewrites it whole from that fresh copy, and reads it
// again, so arquivoSave always mirrors the disk.
//
// Building needs a running engine (its asset store and data folder); the save
// folder is taken from the engine before every disk operation.
class DadosPartida {
public:
    // Built on first use.
    static DadosPartida& Instance();
    // A new run: builds a fresh object and makes it the shared instance.
    static void zerarDados();

    DadosPartida();

    int32_t hpPlayer = 0;
    int32_t hpAtual = 0;
    int32_t ataquePlayer = 1;
    float velocidadePlayer = 3.0f;
    float aumentoAdrenalina = 0.0f;
    float adrenalinaPlayer = 0.0f;
    float adrenalinaMaxima = 0.0f;
    int32_t maximoNoCofre = 0;
    int32_t quantidadeAnima = 0;
    int32_t moedas = 0;
    int32_t estagioAtual = 1;
    float chancesSegundoDrop = 0.0f;
    bool leuEstagio = false;
    std::optional<EstagioBoss> bossAtual;
    std::optional<Estagio> estagioNormalAtual;
    std::optional<EstagioTutorial> estagioTutorial;
    SaveFile arquivoSave;
    AtributosNivel niveisAtributo;
    // The last boss fell in this run: the screen that closes it is a victory, not a
    // defeat. A new run starts without it.
    bool jogoVencido = false;

    // Cached stage lookups: read once per stage number, until passarDeFase. The
    // three share leuEstagio; a lookup whose own cache is empty loads anyway.
    // lerEstagioNormal throws ContentError with validarEstagio's first line for a
    // record whose build cannot succeed (the cache is then left as it was).
    const Estagio& lerEstagioNormal();
    const EstagioBoss& lerEstagioBoss();
    const EstagioTutorial& lerEstagioTutorial();
    // Starting a run in the boss arena of stage `estagio` (the command line, the
    // bot): the arena the stage before it hands over, cached as its exit would;
    // with none handed over the boss lookup keeps its default arena.
    void escolherBossDoEstagio(int32_t estagio);

    void abrirSaveFile();
    void abrirArquivoAtributos();
    void passarDeFase();
    // Writes an all-zero save and reads it back. The death log is left alone.
    void resetarDados();

    // Spends one revive: full hearts, empty adrenaline, stats from the saved levels;
    // the stage number, carried coins and cached stage stay. Returns false, changing
    // nothing, when no revive is left.
    bool usarAnima();
    void salvarQuantidadeAnima(int32_t quantidadeRevive);
    // Banks carried coins into the vault up to maximoNoCofre; what does not fit
    // stays in moedas.
    void salvarMoedasCofre(int32_t quantidadeMoedas);
    // Sets the banked coins to exactly this value.
    void salvarMoedas(int32_t quantidadeMoedas);
    void salvarAtributos(int32_t nivelVidaMaxima, int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina,
                         int32_t nivelSorte, int32_t quantidadeRevive);
    // A shop purchase: the banked coins and the four levels with the revive count,
    // written in one rewrite so the file never holds the payment without the level.
    void salvarCompra(int32_t quantidadeMoedas, int32_t nivelVidaMaxima, int32_t nivelAdrenalina,
                      int32_t nivelGanhoAdrenalina, int32_t nivelSorte, int32_t quantidadeRevive);
    // Raises the saved vault level to the current boss's atualicaoCofre (never
    // lowers it) and recomputes maximoNoCofre.
    void expandirCofre();
    // Stores the current boss's fragment flags.
    void salvarWarp();
    // No attribute raised beyond the first Fortitude level.
    bool atributosMinimos() const;
    // The whole death log, oldest first; none when there is no log.
    std::optional<std::vector<SaveDeath>> lerLogMorte() const;
    // Appends this death to the death log: the stage, the banked coins, the carried
    // coins that are lost and the four saved levels. One record per death: a second
    // call before the next revive or run does nothing. Returns whether a record was
    // written.
    bool registrarMorte();

private:
    static std::unique_ptr<DadosPartida>& slot();
    // Hearts, adrenaline and the second roll from the saved levels.
    void calcularAtributos();
    void calcularCofre();

    bool morteRegistrada_ = false;
};
