#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include <memory>
#include <vector>

class CabecaCobra;
class CorpoCobra;
class Arena;
struct ColocacaoArena;
namespace engine {
class GameObject;
struct Template;
} // namespace engine

// The whole snake: its head, the segments from the one behind the head to the
// tail, the arena's respawn points and the cell the head is making for. Each
// segment walks to the cell the part in front of it has just left, so the chain
// traces the head's path; it grows while it is shorter than `quantidadePartes`.
class CobraCompleta : public std::enable_shared_from_this<CobraCompleta> {
public:
    engine::Ref<CabecaCobra> cabeca;
    std::vector<engine::Ref<CorpoCobra>> partesCorpo;
    std::vector<Celula> destinos;
    std::vector<Celula> respawn;
    bool esperando = true;
    Celula proximoRespawn;
    int quantidadePartes = 0;
    // The arena that creates the segments, and the segment it makes.
    engine::Ref<Arena> arena;
    const engine::Template* modeloCorpo = nullptr;

    explicit CobraCompleta(engine::Ref<CabecaCobra> cabecaCobra) : cabeca(std::move(cabecaCobra)) {}

    void addRespawn(Celula localRespawn) { respawn.push_back(localRespawn); }
    void addCorpo(CorpoCobra& corpo);
    // The head reached a new cell: one segment more when one is due, and the path
    // moves on by one step.
    void adicionarDestino(engine::Vec2 novoDestino);
    void ajustarPosicaoTodos();
    // A segment was destroyed: the tail goes and the head flees.
    void perderParte();
    void destruirCauda();
    void definirRespawnProximo(Celula posicaoCabeca);

    // Its placement kind (bosses/TiposBoss.h): a respawn point of the snake placed
    // before it, which is also a monster spawner.
    static void colocarRespawn(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao);

    // The respawn point farthest from `origem`; the earlier one on a tie, `origem`
    // itself when there is none.
    static Celula respawnMaisLonge(const std::vector<Celula>& pontos, Celula origem);
    // Segments still in the list (a destroyed object counts as gone).
    int segmentos() const { return int(partesCorpo.size()); }
};
