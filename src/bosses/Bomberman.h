#pragma once
#include "engine/Ref.h"
#include "engine/Template.h"
#include "monsters/Enemy.h"
#include <vector>

namespace engine {
class GameObject;
class RecordReader;
} // namespace engine
class Arena;
struct ColocacaoArena;

// The bomber boss and its clones. Bombers never strike: they wander, flee from a
// hero in sight and drop bombs. The main one wears an aura that turns every blow
// aside; a hit it survives raises the aura and ends in a teleport into its oldest
// clone (or, with none left, to the arena centre, where it summons new ones once
// it is hurt). Its death takes every clone with it and opens the victory card.
class Bomberman : public Enemy {
public:
    int forcaBomba = 1;
    float tempoExplosao = 2.0f;
    float tempoFrequenciaBomba = 3.0f;
    int nivelPoder = 0;
    bool esperando = true;
    bool invocando = true;
    bool invulneravel = false;
    const engine::Template* bomba = nullptr;
    const engine::Template* clone = nullptr;
    bool podeSoltarBomba = false;
    bool isBoss = false;
    engine::Ref<engine::GameObject> auraProtecao;
    engine::Ref<Bomberman> bossPrincipal;
    std::vector<engine::Ref<Bomberman>> clones;
    bool comecouPartida = false;
    // The arena it fights in (set when the boss stage registers it).
    engine::Ref<Arena> arena;

    void awake() override;
    void update() override;

    void movimentar() override;
    void cacar() override;
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;

    void invocarBombas();
    void liberarBombas();
    void criarBomba();
    void bossSofreDano();
    void mudarVulnerabilidade(bool invulneravelAgora);
    void liberarClones();
    void liberarClone();
    void acordar();
    void liberarMovimento() { esperando = false; }
    void teleportar();
    void invocarClones();
    void criarClones();
    void finalizarBoss();

    // Its placement kinds (bosses/TiposBoss.h): the main bomber, and a clone that
    // follows the main bomber placed before it.
    static void colocarPrincipal(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao);
    static void colocarClone(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao);

    const char* tipo() const override { return "Bomberman"; }
    void lerValores(engine::RecordReader& valores) override;

private:
    // Takes a clone off the board and out of the list; with `comFumaca` it dies as
    // a monster does (smoke, no loot), otherwise it vanishes at once.
    void retirarClone(size_t indice, bool comFumaca);
    void tirarDaLista(Bomberman* c);
    Celula centroArena() const;
};
