#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class RecordReader;
class AudioSource;
class GameObject;
class SpriteRenderer;
} // namespace engine

class Tabuleiro;

// The base of every monster, chest, vault, egg and boss. It stands on one cell of
// the board and, by default, wanders the corridors, looks along straight lines
// for the hero, hunts him cell by cell, strikes from a neighbouring cell, takes
// hits and, once removed, drops its loot.
class Enemy : public engine::Behaviour {
public:
    engine::Ref<Tabuleiro> model;
    int id = -1;
    int hpBase = 1;
    float velocidadeBase = 1.0f;
    int forcaAtaque = 1;
    float tempoAtaque = 1.0f;
    int campoVisao = 0;
    // Cells beyond which a hunt is given up; -1: never.
    float distanciaMemoria = -1.0f;

protected:
    int vidaAtual = 0;

public:
    const engine::Template* nuvemFumaca = nullptr;
    const engine::Template* danoRecebido = nullptr;
    engine::Ref<engine::GameObject> cristal;
    engine::Ref<engine::Animator> animacao;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    engine::Ref<engine::AudioSource> audioS;
    Celula posicaoAtual;
    Direcoes direcaoAtual = BAIXO;
    engine::Vec2 destino;
    std::shared_ptr<Grade> labirinto;
    Celula ultimaPosicao;
    float variacaoVelocidade = 1.0f;
    bool atacando = false;
    bool cacando = false;
    bool flinch = false;
    bool temChave = false;
    // Drops loot when removed.
    bool loot = false;
    bool eBoss = false;
    // Percent.
    float chancesDroparCura = 0.0f;

    // Engine steps: the creation step only wires the object's own parts.
    void awake() override;
    void start() override;
    void update() override;

    virtual void cacar();
    // A blow landed on this character's cell.
    virtual void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer);
    virtual void destruir();
    virtual void atualizarInfo(engine::Ref<Tabuleiro> tabuleiro, int indice, std::shared_ptr<Grade> grade,
                               bool comLoot);
    virtual void movimentar();
    virtual void procurarPlayer();
    void avistar(); // starts the hunt, telling the captions once
    virtual void ajustarPosicaoAtacar();
    virtual void causarDano();
    virtual void pararDeAtacar();
    virtual std::vector<Celula> checarProximosCaminhos();
    virtual void ativarChave();

    void gerarLoot();
    engine::Routine mudarCor();
    bool checarPlayerQuadradoAdjacente(int direcaoRecebida) const;
    bool quadroAdjacenteDisponivel(int direcaoRecebida) const;
    void atacar();
    bool checarHaMonstrosNoCaminho(Celula posicaoChecada) const;
    void tocarSom(const std::string& efeitoSom);
    engine::Routine sofrerFlinch();

    int vida() const { return vidaAtual; }
    // Off the board: dying or removed. Nothing it had scheduled may act any more.
    bool retirado() const { return retirado_; }

    // What one loot draw gives. `range(a, b)` is a uniform integer a <= v < b.
    struct Loot {
        int moedas = 0;
        bool cura = false;
    };
    static Loot sortearLoot(int hpBase, float chancesDroparCura, float chancesSegundoDrop,
                            const std::function<int(int, int)>& range);

    // The builder of every monster kind, chest and vault: a sound source and the
    // kind's own record (configurar).
    template <class T>
    static void construir(engine::GameObject& o, engine::RecordReader& registro) {
        adicionarSom(o);
        o.addComponent<T>().configurar(registro);
    }
    // Reads a template record: the tunables of its "values" (lerValores), the
    // clips its animation plays and the key crystal. Throws ContentError naming
    // the file and the field.
    void configurar(engine::RecordReader& registro);
    // Kinds that use fewer or more tunables replace it.
    virtual void lerValores(engine::RecordReader& valores);

    // The class name, as the state dump reports it.
    virtual const char* tipo() const { return "Enemy"; }

    // A template path among a record's "values" (nullptr when the field is absent),
    // optionally of one kind. Throws ContentError naming the file and the field.
    static const engine::Template* lerModelo(engine::RecordReader& valores, const char* campo,
                                             const char* tipoExigido = nullptr);

protected:
    // The values every kind may carry: the smoke, damage-number and crystal
    // templates, the boss mark and the starting direction.
    void lerValoresComuns(engine::RecordReader& valores);

private:
    static void adicionarSom(engine::GameObject& o);

protected:
    // The cell bookkeeping that opens every walking frame, in its five steps.
    // Step 1 and 2: takes over the nearest cell once past the half-way point.
    void atualizarCelula();
    // Step 3: the hero stepped onto the registered cell; back one and strike.
    void recuarSeHeroiNaCelula();
    // Step 4: the target cell was taken meanwhile; back to the own centre.
    void desviarSeDestinoOcupado();
    // Step 5: the speed factor; `portaLibera` is the wandering case where the
    // door on the cell restores full speed.
    void ajustarVariacaoVelocidade(bool portaLibera);

    bool noCentro() const;
    // How the next cell is picked at a cell centre: straight on (a random turn
    // at a blocked one), the hunt's choice, or no new cell at all.
    enum class Passo { Passeio, Caca, Parado };
    // The step every kind takes on reaching a cell centre: the next cell, the
    // walk shown, and the attack started when the hero stands ahead.
    void passoNoCentro(Passo passo);
    void atacarSeHeroiAFrente();
    void andar(float velocidade);
    // "Andando", "Direcao" and the flip, as at every cell centre.
    void mostrarCaminhada();
    void virar(Direcoes direcao);
    // A blow landed: back to the cell centre, the damage number, then facing the hero
    // who struck (or the flinch of any other blow).
    void reagirAoGolpe(int dano, Celula posicaoAtacante, bool ataquePorPlayer);
    // Turns towards a neighbouring cell and makes it the target.
    void seguirPara(Celula vizinha);
    // The hunt's pick among the free neighbours: the corridor rule, then the
    // cell nearest the hero (earlier wins a tie). Needs a non-empty list.
    size_t escolherCaminho(const std::vector<Celula>& caminhos) const;
    Celula celulaHeroi() const;
    // The cell of `caminhos` (not empty) farthest from the hero; a tie keeps the earlier.
    Celula maisLongeDoHeroi(const std::vector<Celula>& caminhos) const;
    Celula celulaDestino() const;
    void criarFumaca();
    void retirarDoTabuleiro();
    // What every hit does before the health is judged: the counter-attack, the
    // snap to the cell centre, the damage number, and facing the attacker (or the
    // flinch when there is none).
    void receberGolpe(int dano, Celula posicaoAtacante, bool ataquePorPlayer);
    // Reports one slain monster to the online service.
    static void reportarAbate();

private:
    void ligarAnimacao();
    // A part of the monster's own object lives as long as the monster runs, so its
    // ref needs no life check: a read of memory the frame touches for nothing else.
    template <class T>
    T* partePropria(const engine::Ref<T>& r) const {
        return r.life() == gameObject().life() ? r.raw() : r.get();
    }
    // The walk's parameters, looked up once per animator: a monster that cannot
    // move sets them every frame.
    const engine::Animator* parametrosDe_ = nullptr;
    int parametroAndando_ = -1, parametroDirecao_ = -1;
    bool retirado_ = false;
    bool destruido_ = false;
    // Clips the animations play through "tocarSom:<clip>" events.
    std::vector<std::string> sons_;
    const engine::Template* modeloCristal_ = nullptr;
};
