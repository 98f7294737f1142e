/*
 * Passes game events to an online client as unlocks, steps or counts, with the client, the
 * identifiers and the signed-in flag held as globals of this source. logar loads the identifiers,
 * makes a client if none is installed and starts the sign-in, whose callback sets the flag. Each
 * report first asks conexao for the client and the identifiers and does nothing without them. A
 * generation number tells the current session's sign-in result from an outdated one.
 */
#include "online/GooglePlayServices.h"

#include <optional>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "online/ClienteJogosLocal.h"
#include "online/GPGSIds.h"

namespace {

bool gLogado = false;
std::unique_ptr<ClienteJogos> gCliente;
std::optional<GPGSIds> gIds;
// Bumped by every sign-out and client change, so a sign-in result that arrives
// after either cannot sign the player back in.
uint64_t gGeracao = 0;

// The client and the identifiers while signed in; none otherwise.
struct Conexao {
    ClienteJogos* cliente = nullptr;
    const GPGSIds* ids = nullptr;
    explicit operator bool() const { return cliente && ids; }
};

// The pointers lead into gCliente and gIds. Use them within the call and don't store them:
// definirCliente or another logar can replace what they point to.
Conexao conexao() {
    if (!gLogado || !gCliente || !gIds) return {};
    return {gCliente.get(), &*gIds};
}

// Unlocks by reporting 100 percent in one go.
void desbloquear(const std::string& conquista) {
    if (auto c = conexao()) c.cliente->reportarProgresso(conquista, 100.0);
}

} // namespace

GooglePlayServices& GooglePlayServices::Instance() {
    static GooglePlayServices instancia;
    return instancia;
}

// The flag and the generation change before the assignment destroys the old client, so a result
// delivered on its way out is ignored. After a null client, reports are dropped and the next logar
// can make the local one.
void GooglePlayServices::definirCliente(std::unique_ptr<ClienteJogos> cliente) {
    gLogado = false;
    ++gGeracao;
    gCliente = std::move(cliente);
}

ClienteJogos* GooglePlayServices::cliente() { return gCliente.get(); }

void GooglePlayServices::logar(std::function<void(bool)> aoConcluir) {
    // Broken identifiers are broken content: refused here, at the first sign-in.
    if (engine::Engine::exists()) gIds = engine::Engine::current().assets().load<GPGSIds>(GPGSIds::kCaminho);
    if (!gCliente) {
        if (!engine::Engine::exists()) return;
        gCliente = ClienteJogosLocal::criarPadrao();
    }
    gCliente->inicializar();
    gCliente->ativarLogDepuracao();
    gCliente->tornarPlataformaAtiva();
    // Copied into the callback to be compared on arrival. If it is 4 here and deslogar runs before
    // the answer, 4 meets 5 and the result is dropped without calling aoConcluir.
    const uint64_t geracao = gGeracao;
    gCliente->autenticar([geracao, aoConcluir = std::move(aoConcluir)](bool sucesso, const std::string&) {
        if (geracao != gGeracao) return;
        gLogado = sucesso;
        if (sucesso && gCliente) gCliente->posicionarPopUpsNoTopo();
        if (aoConcluir) aoConcluir(sucesso);
    });
}

void GooglePlayServices::deslogar() {
    // Raised before sair, so a result that comes in during that call is already stale.
    ++gGeracao;
    if (gCliente) gCliente->sair();
    gLogado = false;
}

bool GooglePlayServices::isLogado() { return gLogado; }

// Unlocks the achievement only; the boss event counters advance in matarBoss1 to matarBoss3, which
// this does not call.
void GooglePlayServices::matarBoss(int32_t boss) {
    auto c = conexao();
    if (!c) return;
    if (boss == 0) desbloquear(c.ids->achievement_mirrors_and_smoke);
    else if (boss == 1) desbloquear(c.ids->achievement_poisonous);
    else desbloquear(c.ids->achievement_fulfill_the_prophecy);
}

void GooglePlayServices::matarBoss1() {
    if (auto c = conexao()) c.cliente->incrementarEvento(c.ids->event_kill_boss_1, 1);
}
void GooglePlayServices::matarBoss2() {
    if (auto c = conexao()) c.cliente->incrementarEvento(c.ids->event_kill_boss_2, 1);
}
void GooglePlayServices::matarBoss3() {
    if (auto c = conexao()) c.cliente->incrementarEvento(c.ids->event_kill_boss_3, 1);
}

// One death moves four achievements and the event counter by one. How many steps an achievement
// needs is not decided here.
void GooglePlayServices::morrer() {
    auto c = conexao();
    if (!c) return;
    c.cliente->incrementarConquista(c.ids->achievement_tireless, 1);
    c.cliente->incrementarConquista(c.ids->achievement_obstinate, 1);
    c.cliente->incrementarConquista(c.ids->achievement_stubborn, 1);
    c.cliente->incrementarConquista(c.ids->achievement_immortal, 1);
    c.cliente->incrementarEvento(c.ids->event_deaths, 1);
}

void GooglePlayServices::matarInimigo() {
    auto c = conexao();
    if (!c) return;
    c.cliente->incrementarConquista(c.ids->achievement_rampage, 1);
    c.cliente->incrementarConquista(c.ids->achievement_slaughter, 1);
    c.cliente->incrementarConquista(c.ids->achievement_annihilation, 1);
    c.cliente->incrementarConquista(c.ids->achievement_bloodlust, 1);
    c.cliente->incrementarEvento(c.ids->event_killed_enemies, 1);
}

// A pile of 5 adds 5 steps to each of the three achievements; coins have no event counter.
void GooglePlayServices::coletarMoeda(int32_t quantidade) {
    auto c = conexao();
    if (!c) return;
    // Reported even for an empty pile.
    c.cliente->incrementarConquista(c.ids->achievement_stingy, quantidade);
    c.cliente->incrementarConquista(c.ids->achievement_raider, quantidade);
    c.cliente->incrementarConquista(c.ids->achievement_greedy, quantidade);
}

void GooglePlayServices::comprarAtributo(int32_t atributo) {
    auto c = conexao();
    if (!c) return;
    switch (atributo) {
    case 0: desbloquear(c.ids->achievement_toughness); break;
    case 1: desbloquear(c.ids->achievement_stronger); break;
    case 2: desbloquear(c.ids->achievement_faster); break;
    case 3: desbloquear(c.ids->achievement_longshot); break;
    default: break; // the revive entry has no achievement
    }
}

void GooglePlayServices::comprarUpgrade() {
    if (auto c = conexao()) c.cliente->incrementarEvento(c.ids->event_upgraded_vorlin, 1);
}

void GooglePlayServices::comecarPartida() {
    if (auto c = conexao()) c.cliente->incrementarEvento(c.ids->event_started_game, 1);
}

void GooglePlayServices::usarAnima() {
    // The check comes before c.ids is read, since ids is null while signed out.
    if (auto c = conexao()) desbloquear(c.ids->achievement_anima);
}

void GooglePlayServices::finalChallenge() {
    if (auto c = conexao()) desbloquear(c.ids->achievement_true_hero);
}
