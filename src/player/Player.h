#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Hud;
class Tabuleiro;

// How the player steered last: the lessons of the tutorial speak of that way.
enum class FormaControle : uint8_t { NENHUMA, TECLAS, TOQUE, MOUSE };
namespace engine {
class Animator;
class AudioSource;
class SpriteRenderer;
} // namespace engine

// The hero: walks from cell centre to cell centre in the queued direction, turns
// a step into a character into a blow, and carries hearts and adrenaline.
class Player : public engine::Behaviour {
public:
    // Taken in start(); the template always has them. Calls from outside (a hit, a
    // trap, input) may come before start(), and tests' stand-in heroes never
    // start, so those paths still check them.
    engine::Ref<engine::Animator> animacao;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    engine::Ref<Tabuleiro> model;
    engine::Ref<Hud> hud;
    engine::Ref<engine::AudioSource> audioS;
    engine::Ref<engine::GameObject> auraAtaque;
    engine::Ref<engine::Animator> animacaoAura;

    bool vivo = true;
    int hpAtual = 0;
    float velocidadeAtual = 0;
    float nivelAdrenalina = 0;
    int barraAdrenalina = 0;
    Celula posicaoAtual;
    engine::Vec2 destino;
    Direcoes direcaoAtual = CIMA;
    Direcoes proximaDirecao = CIMA;
    std::shared_ptr<Grade> labirinto;
    bool esperandoAndar = true;
    bool presoArmadilha = false;
    bool esperandoAtacar = false;
    bool sofrendoAtaque = false;

    // Authored with the hero's template.
    std::array<std::string, 4> spriteDirecoes;
    const engine::Template* danoRecebido = nullptr;
    std::array<const engine::Template*, 2> efeitosIdle{};
    std::string ganharNivel;

    void awake() override;
    void start() override;
    void update() override;

    // Input's only way in: queue a direction. The readers name their way of steering,
    // which is kept in formaControle; the autoplayer steers as nobody.
    void mudarDirecao(Direcoes direcaoRecebida, FormaControle forma = FormaControle::NENHUMA);
    // The way the player last queued a direction; NENHUMA until the first.
    FormaControle formaControle = FormaControle::NENHUMA;
    bool quadroAdjacenteDisponivel(Direcoes direcaoRecebida) const;
    bool checarMonstroQuadradoAdjacente(Direcoes direcaoRecebida) const;
    void checarQuadradoAtual();
    void ajustarPosicaoAtacar(Direcoes direcaoNova);
    void atacar();
    void resetarAtacar();
    void liberarMovimento();
    void receberHud(Hud* novoHud);
    void atualizarHud();
    void movimentar();

    // Combat, health and adrenaline.
    void ataqueFeito();
    void perderVida(int dano, Celula posicaoAtacante);
    void receberVida(int quantidadeRecebida);
    void ajustarNivelAdrenalina(bool sobe);
    void removerAdreinalina(float quantidade);
    void modificarBarraAdrenalina();
    void ativarAura();
    void desativarAura();
    bool auraAtiva() const;
    void powerUp();
    void removerFlinch();
    void ficarPreso();
    void morrer();
    void abrirGameOver();
    void criarBalao();
    void tocarSom(const std::string& efeitoSom);
    void salvarInformacoes();

    // The bar a level gives: 3 from 99, 2 from 58, 1 from 25, else 0.
    static int barraDoNivel(float nivel);

    // The hit flash tint. Tints multiply the sprite: the hero darkens to a deep green.
    static constexpr engine::Color kCorDano{0, 44, 0, 255};

private:
    int hpBase = 0;
    float velocidadeBase = 0;
    int ataqueBase = 0;
    float aumentoAdrenalina = 0;
    float adrenalinaMaxima = 0;
    int barraAdrenalinaAtual = 0;
    Celula posicaoChecagem;

    Tabuleiro* tabuleiro() const { return model.get(); }
    void encarar(Direcoes d);
    void centralizar();
    void pararAura();
    engine::Routine piscarDano();
    void lerTeclado();
};
