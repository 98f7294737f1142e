#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "monsters/Enemy.h"
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class RecordReader;
} // namespace engine
class CobraCompleta;
class Arena;
struct ColocacaoArena;

// The snake boss's head. It sleeps until its opening, then wanders, hunts the
// hero it sees, makes for eggs it sees and bites them to grow, and spits a line
// of acid at a hero straight ahead at its spitting distance. While two or more
// body segments follow it blows on the head do nothing; a lost segment sends it
// sprinting to the farthest respawn point.
class CabecaCobra : public Enemy {
public:
    std::shared_ptr<CobraCompleta> corpoCompleto;
    bool esperando = true;
    bool fugindo = false;
    int passosFuga = 0;
    const engine::Template* rastroAcido = nullptr;
    bool acidoPronto = true;
    int distanciaCuspaAcido = 3;
    float tempoCarregarAcido = 4.0f;
    engine::Ref<engine::GameObject> auraProtecao;
    // The arena it fights in (set when the boss stage places it).
    engine::Ref<Arena> arena;

    void awake() override;
    void update() override;

    void liberarMovimento();
    void movimentar() override;
    void cacar() override;
    void fugir();
    void procurarPlayer() override;
    std::vector<Celula> checarProximosCaminhos() override;
    bool checarInimigoComida(Celula celula) const;
    bool checarInimigoComida(int direcaoAtaque) const;
    void ativarFuga(bool acelerar);
    void ativarFuga(Celula posicao);
    void ajustarPosicaoAtacar() override;
    void causarDano() override;
    void pararDeAtacar() override;
    engine::Routine esguicharAcido();
    void perderVida(int dano, Celula posicaoAtacante, bool ataquePorPlayer) override;
    void finalizarBoss();

    void mostrarAura(bool visivel);

    // Its placement kind (bosses/TiposBoss.h): the head and the snake it leads,
    // whose segments are made from `modeloCorpo`.
    static void colocar(ColocacaoArena& colocacao, engine::GameObject* colocado, Celula posicao,
                        const engine::Template* modeloCorpo);

    const char* tipo() const override { return "CabecaCobra"; }
    void lerValores(engine::RecordReader& valores) override;

    // The walking speed for a factor and a chain of `segmentos` segments; the
    // segments use the same rule so the chain holds together.
    static float velocidade(float velocidadeBase, float fator, int segmentos);

private:
    enum class Modo { Passeio, Caca, Fuga };
    // The step the three movements share; they differ in speed, checks and choice.
    void mover(Modo modo);
    void ajustarFator(Modo modo);
    size_t escolher(Modo modo, const std::vector<Celula>& caminhos);
    void comecarMordida();
};
