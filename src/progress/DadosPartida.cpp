/*
 * Holds the state of a run, such as stage number, coins in hand, hearts and adrenaline, beside a
 * copy of the save file and of the attribute tables, behind one shared instance. The methods that
 * store progress write through SaveSystem and then reload arquivoSave. That reload does not
 * refresh the values worked out from it: calcularAtributos and calcularCofre have to run for a new
 * level to count. The stage readers load their record on demand and keep it, sharing the flag
 * leuEstagio.
 */
#include "progress/DadosPartida.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "online/GooglePlayServices.h"
#include "progress/SaveSystem.h"
#include "stage/ValidadorEstagio.h"
#include <algorithm>
#include <string>

std::unique_ptr<DadosPartida>& DadosPartida::slot() {
    static std::unique_ptr<DadosPartida> instance;
    return instance;
}

// Creates the object on first use. zerarDados destroys it and puts another in its place, so a
// reference taken before a reset must not be used after it.
DadosPartida& DadosPartida::Instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<DadosPartida>();
    return *s;
}

void DadosPartida::zerarDados() {
    // Built before the old one goes, so a failed build leaves the old run in place.
    auto nova = std::make_unique<DadosPartida>();
    slot() = std::move(nova);
}

DadosPartida::DadosPartida() {
    // The order matters: the save gives the levels and the tables give their values, so both are
    // read before anything is calculated, and hpAtual copies hpPlayer only once that is known.
    abrirSaveFile();
    abrirArquivoAtributos();
    leuEstagio = false;
    moedas = 0;
    estagioAtual = 1;
    calcularAtributos();
    ataquePlayer = 1;
    velocidadePlayer = 3.0f;
    hpAtual = hpPlayer;
    adrenalinaPlayer = 0.0f;
    calcularCofre();
    quantidadeAnima = arquivoSave.quantidadeRevive;
}

// Each saved level is looked up in its table, so a nivelVidaMaxima of 2 gives the third entry of
// fortitude. hpAtual is left alone; the constructor and usarAnima refill it themselves afterwards.
void DadosPartida::calcularAtributos() {
    const AtributosNivel& t = niveisAtributo;
    hpPlayer = t.lerFortitude(arquivoSave.nivelVidaMaxima);
    adrenalinaMaxima = t.lerPotencia(arquivoSave.nivelAdrenalinaMaxima);
    aumentoAdrenalina = t.lerCeleridade(arquivoSave.nivelGanhoAdrenalina);
    chancesSegundoDrop = static_cast<float>(t.lerSegundaTentativaDrop(arquivoSave.nivelSorte));
}

void DadosPartida::calcularCofre() { maximoNoCofre = niveisAtributo.lerMaximoMoedaCofre(arquivoSave.nivelCofre); }

const Estagio& DadosPartida::lerEstagioNormal() {
    // The boss and tutorial readers set the same flag, so the flag alone does not prove that a
    // normal stage was loaded. passarDeFase clears it to make the next read load again.
    if (!leuEstagio || !estagioNormalAtual) {
        auto& assets = engine::Engine::current().assets();
        const std::string nome = "Estagio " + std::to_string(estagioAtual);
        Estagio e = assets.load<Estagio>("Estagios/" + nome);
        // A record the build cannot carry out is refused here, before anything of
        // the stage exists, rather than leaving a door that never opens.
        auto falhas = validarEstagio(e, nome);
        // The exit loads the boss that follows by this path.
        if (e.antesDoBoss && !e.bossSeguinte.empty() && !assets.exists(e.bossSeguinte))
            falhas.push_back(nome + ": boss: bossSeguinte '" + e.bossSeguinte + "' names no boss record");
        // Only the first fault is reported. The throw comes before the assignment, so a refused
        // record leaves the stage already held and the flag as they were.
        if (!falhas.empty()) throw engine::ContentError(falhas.front());
        estagioNormalAtual = std::move(e);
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

// The boss is named by the stage before: for stage 11, "Estagio 10" must have antesDoBoss set and
// a bossSeguinte. Failing that, the fixed record of lerEstagioBoss is used.
void DadosPartida::escolherBossDoEstagio(int32_t estagio) {
    auto& assets = engine::Engine::current().assets();
    const std::string anterior = "Estagios/Estagio " + std::to_string(estagio - 1);
    // Cleared first, so that the fallback at the end loads its own record instead of returning the
    // boss of an earlier stage.
    leuEstagio = false;
    bossAtual.reset();
    if (assets.exists(anterior)) {
        const Estagio e = assets.load<Estagio>(anterior);
        if (e.antesDoBoss && !e.bossSeguinte.empty()) {
            bossAtual = assets.load<EstagioBoss>(e.bossSeguinte);
            leuEstagio = true;
            return;
        }
    }
    lerEstagioBoss();
}

const EstagioTutorial& DadosPartida::lerEstagioTutorial() {
    if (!leuEstagio || !estagioTutorial) {
        estagioTutorial = engine::Engine::current().assets().load<EstagioTutorial>(EstagioTutorial::kRegistro);
        leuEstagio = true;
    }
    return *estagioTutorial;
}

void DadosPartida::abrirSaveFile() { arquivoSave = SaveSystem::LoadSave(); }

void DadosPartida::abrirArquivoAtributos() {
    niveisAtributo = *engine::Engine::current().assets().shared<AtributosNivel>("Atributos/Nivel de Atributos");
}

void DadosPartida::passarDeFase() {
    leuEstagio = false;
    estagioAtual += 1;
}

void DadosPartida::resetarDados() {
    SaveSystem::SaveGame();
    abrirSaveFile();
}

bool DadosPartida::usarAnima() {
    // Without a revive the count would go negative on disk and the hero would rise for free.
    if (quantidadeAnima <= 0) return false;
    GooglePlayServices::usarAnima();
    // Has to come before the hearts are refilled, because hpAtual copies the hpPlayer set here.
    calcularAtributos();
    adrenalinaPlayer = 0.0f;
    hpAtual = hpPlayer;
    quantidadeAnima -= 1;
    salvarQuantidadeAnima(quantidadeAnima);
    // The hero lives again, so registrarMorte may log his next death.
    morteRegistrada_ = false;
    return true;
}

void DadosPartida::salvarQuantidadeAnima(int32_t quantidadeRevive) {
    SaveSystem::SalvarRevives(quantidadeRevive, SaveSystem::LoadSave());
    abrirSaveFile();
}

// Moves the coins brought back into the vault up to its ceiling and leaves the rest in moedas.
// With 80 banked, a ceiling of 100 and 50 brought, 100 are stored and 30 stay in hand; with 40
// banked, 90 are stored and none stay. A negative amount counts as 0.
void DadosPartida::salvarMoedasCofre(int32_t quantidadeMoedas) {
    const SaveFile atual = SaveSystem::LoadSave();
    arquivoSave = atual;
    // The sum is done in 64 bits, since two large 32-bit amounts could overflow before being
    // compared with the ceiling.
    const int64_t banco = atual.moedas;
    const int64_t teto = maximoNoCofre;
    const int64_t trazidas = std::max<int64_t>(quantidadeMoedas, 0);
    if (banco > teto) {
        // Over the ceiling already (a lower table, an edited save): nothing goes in.
        moedas = static_cast<int32_t>(trazidas);
        return;
    }
    const int64_t soma = banco + trazidas;
    int64_t guardadas;
    if (soma > teto) {
        moedas = static_cast<int32_t>(soma - teto);
        guardadas = teto;
    } else {
        moedas = 0;
        guardadas = soma;
    }
    SaveSystem::SalvarMoedas(static_cast<int32_t>(guardadas), atual);
    abrirSaveFile();
}

void DadosPartida::salvarMoedas(int32_t quantidadeMoedas) {
    SaveSystem::SalvarMoedas(quantidadeMoedas, SaveSystem::LoadSave());
    abrirSaveFile();
}

void DadosPartida::salvarAtributos(int32_t nivelVidaMaxima, int32_t nivelAdrenalina, int32_t nivelGanhoAdrenalina,
                                   int32_t nivelSorte, int32_t quantidadeRevive) {
    SaveSystem::SalvarAtributos(nivelVidaMaxima, nivelAdrenalina, nivelGanhoAdrenalina, nivelSorte, quantidadeRevive,
                                SaveSystem::LoadSave());
    abrirSaveFile();
}

void DadosPartida::salvarCompra(int32_t quantidadeMoedas, int32_t nivelVidaMaxima, int32_t nivelAdrenalina,
                                int32_t nivelGanhoAdrenalina, int32_t nivelSorte, int32_t quantidadeRevive) {
    // A purchase changes neither the vault level nor the boss fragments, but this SaveGame call
    // takes them too, so they are read fresh and passed back as they are.
    const SaveFile s = SaveSystem::LoadSave();
    SaveSystem::SaveGame(nivelVidaMaxima, nivelAdrenalina, nivelGanhoAdrenalina, nivelSorte, quantidadeRevive,
                         quantidadeMoedas, s.nivelCofre, s.fragmentoBoss1, s.fragmentoBoss2, s.fragmentoBoss3);
    abrirSaveFile();
}

void DadosPartida::expandirCofre() {
    const SaveFile atual = SaveSystem::LoadSave();
    arquivoSave = atual;
    // The vault level can only rise here: with level 2 saved, a boss offering 3 writes 3, and one
    // offering 2 or less writes nothing. The ceiling is recalculated either way.
    if (bossAtual && atual.nivelCofre < bossAtual->atualicaoCofre) {
        SaveSystem::SalvarCofre(bossAtual->atualicaoCofre, atual);
        abrirSaveFile();
    }
    calcularCofre();
}

void DadosPartida::salvarWarp() {
    // No boss handed over: no fragment to store.
    if (!bossAtual) return;
    SaveSystem::SalvarWarp(bossAtual->warp, SaveSystem::LoadSave());
    abrirSaveFile();
}

// Hearts count as unraised up to level 1, the other three only up to 0.
bool DadosPartida::atributosMinimos() const {
    // A negative level (an edited save) reads as level 0, so it counts as unraised.
    return arquivoSave.nivelVidaMaxima <= 1 && arquivoSave.nivelAdrenalinaMaxima <= 0 &&
           arquivoSave.nivelGanhoAdrenalina <= 0 && arquivoSave.nivelSorte <= 0;
}

std::optional<std::vector<SaveDeath>> DadosPartida::lerLogMorte() const { return SaveSystem::LoadLogs(); }

// Logs a death once: after a success, further calls return false until usarAnima clears the flag.
// If gerarLog returns false the flag stays down, so a later call tries again. The save is reopened
// first so that the entry carries the stored coins and levels.
bool DadosPartida::registrarMorte() {
    if (morteRegistrada_) return false;
    abrirSaveFile();
    const SaveFile& s = arquivoSave;
    morteRegistrada_ = SaveSystem::gerarLog(estagioAtual, s.moedas, std::max(moedas, 0), s.nivelVidaMaxima,
                                            s.nivelAdrenalinaMaxima, s.nivelGanhoAdrenalina, s.nivelSorte);
    return morteRegistrada_;
}
