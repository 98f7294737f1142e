#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "monsters/Enemy.h"
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RecordReader;
} // namespace engine
class Arena;
struct ColocacaoArena;

// The shield squire, the last boss. With its guard up every blow is a miss; it
// hunts the hero and charges down a corridor at him once it sees him straight
// ahead. A power-up picked by the hero lowers the guard and sends it fleeing,
// slowly and turning a quarter turn at a time. Struck on its front it parries;
// struck on its back or sides it is wounded. Either hit ends the flight, lays a
// new power-up and takes the hero's aura away.
class Escudeiro : public Enemy {
public:
    bool fugindo = false;
    bool esperando = true;
    bool invulneravel = true;
    engine::Ref<engine::GameObject> auraProtecao;
    std::vector<Celula> posicoesPowerUp;
    bool dash = true;
    float tempoLiberarDash = 4.0f;
    bool dashLiberado = true;
    Direcoes direcaoObjetivo = BAIXO;
    const engine::Template* rastro = nullptr;
    float tempoParaVirar = 0.25f;
    std::string somDash;
    // The arena it fights in (set when the boss stage registers it).
    engine::Ref<Arena> arena;

    void awake() override;
    void update() override;

    void procurarPlayer() override;
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;

    void liberarMovimento();
    void estadoFuga(bool deveFugir);
    void finalizarBoss();
    void liberarDash() { dashLiberado = true; }
    void pararSomDash() {}

    void fugir();
    void usarDash();
    void ajustarDash(bool usandoDash);
    engine::Routine mudarDirecao();
    bool checarPlayerAtacouFrente(Celula posicaoAtacante) const;
    void tocarSomDash();

    bool virando() const { return ativouMudancaDirecao; }

    // Its placement kinds (bosses/TiposBoss.h): the squire, and a power-up cell of
    // the squire placed before it (only the first gets its power-up at once).
    static void colocar(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao);
    static void colocarPowerUp(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao);

    const char* tipo() const override { return "Escudeiro"; }
    void lerValores(engine::RecordReader& valores) override;

private:
    void mudarGuarda(bool guarda);
    // Faces the cell a blow came from, as any struck monster does.
    void encararAtacante(Celula posicaoAtacante);
    void deixarRastro();
    bool ativouMudancaDirecao = false;
    engine::RoutineHandle virarDirecao;
};
