/*
 * Stands in for an online games service by keeping achievements, steps and event counts in memory
 * and in a JSON file. The constructor loads the file, and reports then change the maps only while
 * signed in and only for ids the catalogue knows. A change raises alterado_ and makes sure a
 * persistent helper object exists, whose per-frame call completes sign-ins and writes pending
 * changes. The destructor saves once more and detaches that helper. An empty path means the
 * session lives in memory only.
 */
#include "online/ClienteJogosLocal.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/Avisos.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/AssetStore.h"
#include "engine/AtomicFile.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

// Far above any real state; past this a file is garbage.
constexpr uintmax_t kTamanhoMaximo = 4 * 1024 * 1024;

// Same language order as Conquista::nome, because desbloquear uses one index for both.
const char* const kPrefixoDesbloqueio[3] = {
    "Conquista desbloqueada: ", "Achievement unlocked: ", "Logro desbloqueado: "};

} // namespace

// Gives the local service its frames: sign-in results and writes happen here.
// Persistent, so a scene change mid sign-in does not lose the result.
class BombaClienteLocal : public engine::Behaviour {
public:
    // Not owned; the client's destructor sets it to null so that a later update cannot reach a
    // dead client.
    ClienteJogosLocal* cliente = nullptr;
    void update() override {
        if (cliente) cliente->aCadaQuadro(time().frameCount());
    }
};

// The catalogue must be in place before carregar, which limits saved steps to its targets.
ClienteJogosLocal::ClienteJogosLocal(std::filesystem::path arquivo, CatalogoConquistas catalogo)
    : arquivo_(std::move(arquivo)), catalogo_(std::move(catalogo)) {
    carregar();
}

ClienteJogosLocal::~ClienteJogosLocal() {
    salvar();
    if (auto* b = bomba_.get()) {
        if (auto* bomba = b->getComponent<BombaClienteLocal>()) bomba->cliente = nullptr;
        b->scene().destroy(*b);
    }
}

std::unique_ptr<ClienteJogosLocal> ClienteJogosLocal::criarPadrao() {
    auto& eng = engine::Engine::current();
    auto catalogo = eng.assets().load<CatalogoConquistas>(CatalogoConquistas::kCaminho);
    std::filesystem::path arquivo;
    // Without a data folder the path stays empty, which turns both loading and saving into no-ops.
    if (!eng.dataFolder().empty()) arquivo = eng.dataFolder() / kArquivo;
    return std::make_unique<ClienteJogosLocal>(std::move(arquivo), std::move(catalogo));
}

// All or nothing: entries are collected in local maps and moved into the members only after the
// whole file has passed its checks, so one bad entry rejects the file rather than leaving half a
// state.
void ClienteJogosLocal::carregar() {
    if (arquivo_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(arquivo_, ec)) return;
    std::string texto;
    const auto tamanho = std::filesystem::file_size(arquivo_, ec);
    bool bom = !ec && tamanho <= kTamanhoMaximo && engine::readWholeFile(arquivo_, texto);
    nlohmann::json j;
    if (bom) {
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // is_object test below.
        j = nlohmann::json::parse(texto, nullptr, false);
        bom = j.is_object() && j.contains("conquistas") && j["conquistas"].is_object() && j.contains("eventos") &&
              j["eventos"].is_object();
    }
    std::map<std::string, Estado> conquistas;
    std::map<std::string, int64_t> eventos;
    if (bom) {
        for (const auto& [id, e] : j["conquistas"].items()) {
            if (!e.is_object() || !e.contains("passos") || !e["passos"].is_number_integer() ||
                !e.contains("desbloqueada") || !e["desbloqueada"].is_boolean()) {
                bom = false;
                break;
            }
            const int64_t p = e["passos"].get<int64_t>();
            // Checked while still 64 bits wide, since the cast to int below could otherwise change
            // the number.
            if (p < 0 || p > std::numeric_limits<int>::max()) {
                bom = false;
                break;
            }
            conquistas[id] = {static_cast<int>(p), e["desbloqueada"].get<bool>()};
        }
    }
    if (bom) {
        for (const auto& [id, n] : j["eventos"].items()) {
            if (!n.is_number_integer() || n.get<int64_t>() < 0) {
                bom = false;
                break;
            }
            eventos[id] = n.get<int64_t>();
        }
    }
    if (!bom) {
        // Kept for a look, never deleted; the service starts over. If it cannot be
        // moved, writing over it would destroy it: this session stays in memory.
        danificado_ = engine::moveAside(arquivo_);
        if (danificado_.empty()) arquivo_.clear();
        return;
    }
    // Targets may have changed since the file was written: steps never pass them.
    for (auto& [id, e] : conquistas)
        if (const auto* c = catalogo_.conquista(id); c && c->incremental()) {
            // With 7 steps saved and a target lowered to 5, the entry becomes 5 and unlocked,
            // without a pop-up. alterado_ is not raised, so the corrected value reaches the file
            // only with a later change.
            e.passos = std::min(e.passos, c->passos);
            if (e.passos == c->passos) e.desbloqueada = true;
        }
    conquistas_ = std::move(conquistas);
    eventos_ = std::move(eventos);
}

// Returns true also when there is nothing to write; false means only that the write failed, and
// alterado_ then stays set.
bool ClienteJogosLocal::salvar() {
    if (!alterado_ || arquivo_.empty()) return true;
    nlohmann::json j{{"conquistas", nlohmann::json::object()}, {"eventos", nlohmann::json::object()}};
    for (const auto& [id, e] : conquistas_)
        j["conquistas"][id] = {{"passos", e.passos}, {"desbloqueada", e.desbloqueada}};
    for (const auto& [id, n] : eventos_) j["eventos"][id] = n;
    // A failed write stays pending and is tried again with the next change.
    if (!engine::writeFileAtomically(arquivo_, j.dump(2) + "\n")) return false;
    alterado_ = false;
    return true;
}

void ClienteJogosLocal::precisarBomba() {
    // Without an engine there is no helper and no frame call, so changes are written only by the
    // destructor.
    if (bomba_ || !engine::Engine::exists()) return;
    auto& obj = engine::Engine::current().scene().createObject("ClienteJogosLocal");
    obj.persistent = true;
    obj.addComponent<BombaClienteLocal>().cliente = this;
    bomba_ = obj.self();
}

void ClienteJogosLocal::aCadaQuadro(uint64_t quadro) {
    // Taken out first: a result handler may start another sign-in.
    std::vector<Pedido> prontos;
    for (auto it = pedidos_.begin(); it != pedidos_.end();) {
        // Strictly older, so a request never completes in the frame that made it: one from frame
        // 10 is answered in frame 11 at the earliest.
        if (it->quadro < quadro) {
            prontos.push_back(std::move(*it));
            it = pedidos_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : prontos) {
        // Set before the handler runs, so reports made from inside it are already accepted.
        autenticado_ = true;
        if (p.concluido) p.concluido(true, "");
    }
    // Called each frame but returns at once unless alterado_ is set, so several changes within one
    // frame share a single write.
    salvar();
}

// Nothing is left to set up: the constructor has already loaded the state.
void ClienteJogosLocal::inicializar() {}
// Nothing to trace: the state file says everything the local service knows.
void ClienteJogosLocal::ativarLogDepuracao() {}
void ClienteJogosLocal::tornarPlataformaAtiva() {}
// The local pop-ups always sit at the top of the screen.
void ClienteJogosLocal::posicionarPopUpsNoTopo() {}

void ClienteJogosLocal::autenticar(Resultado concluido) {
    const uint64_t agora = engine::Engine::exists() ? engine::Engine::current().clock().frameCount() : 0;
    pedidos_.push_back({agora, std::move(concluido)});
    precisarBomba();
}

// Pending sign-ins are dropped and their handlers are not called. Progress already earned stays in
// the maps.
void ClienteJogosLocal::sair() {
    autenticado_ = false;
    pedidos_.clear();
}

// Can be called repeatedly: only the first call for an achievement changes the state and shows the
// pop-up. Steps are raised to the target so that both fields agree.
void ClienteJogosLocal::desbloquear(const CatalogoConquistas::Conquista& c) {
    Estado& e = conquistas_[c.id];
    if (e.desbloqueada) return;
    e.desbloqueada = true;
    if (c.incremental()) e.passos = c.passos;
    alterado_ = true;
    precisarBomba();
    if (engine::Engine::exists()) {
        const size_t k = telas::indiceDoIdioma(pref::idiomaTextos());
        avisos::mostrar(kPrefixoDesbloqueio[k] + c.nome[k]);
    }
}

void ClienteJogosLocal::reportarProgresso(const std::string& conquista, double porcentagem) {
    const auto* c = catalogo_.conquista(conquista);
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!autenticado_ || !c || !(porcentagem > 0)) return;
    if (porcentagem >= 100.0) {
        desbloquear(*c);
        return;
    }
    // An achievement without steps has nowhere to keep partial progress, so anything below 100 is
    // ignored.
    if (!c->incremental()) return;
    Estado& e = conquistas_[c->id];
    // Rounds down: 40 percent of 8 steps is 3.2, stored as 3. A lower report than the stored one
    // is ignored, so progress never goes back.
    const int alvo = static_cast<int>(static_cast<double>(c->passos) * porcentagem / 100.0);
    if (alvo > e.passos) {
        e.passos = alvo;
        alterado_ = true;
        precisarBomba();
    }
}

void ClienteJogosLocal::incrementarConquista(const std::string& conquista, int passos) {
    const auto* c = catalogo_.conquista(conquista);
    if (!autenticado_ || !c || !c->incremental() || passos <= 0) return;
    Estado& e = conquistas_[c->id];
    if (e.desbloqueada) return;
    // Added in 64 bits so a huge increment cannot overflow, then capped: 8 steps plus 5 with a
    // target of 10 gives 10, which unlocks below.
    e.passos = static_cast<int>(std::min<int64_t>(int64_t(e.passos) + passos, c->passos));
    alterado_ = true;
    precisarBomba();
    if (e.passos >= c->passos) desbloquear(*c);
}

void ClienteJogosLocal::incrementarEvento(const std::string& evento, int quantidade) {
    if (!autenticado_ || quantidade <= 0 || !catalogo_.temEvento(evento)) return;
    int64_t& n = eventos_[evento];
    // Sticks at the maximum instead of overflowing. The test subtracts from the limit because
    // computing the sum first would already overflow.
    n = n > std::numeric_limits<int64_t>::max() - quantidade ? std::numeric_limits<int64_t>::max() : n + quantidade;
    alterado_ = true;
    precisarBomba();
}

// Uses find rather than operator[], so asking about an id never adds an entry. Zero covers both an
// unknown id and one without progress.
int ClienteJogosLocal::passos(const std::string& conquista) const {
    auto it = conquistas_.find(conquista);
    return it == conquistas_.end() ? 0 : it->second.passos;
}

bool ClienteJogosLocal::desbloqueada(const std::string& conquista) const {
    auto it = conquistas_.find(conquista);
    return it != conquistas_.end() && it->second.desbloqueada;
}

int64_t ClienteJogosLocal::contagem(const std::string& evento) const {
    auto it = eventos_.find(evento);
    return it == eventos_.end() ? 0 : it->second;
}
