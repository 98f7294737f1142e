#pragma once
#include "engine/Ref.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Grade;
class Labirinto;
class Player;

namespace engine {
class Behaviour;
class Scene;
} // namespace engine

namespace bot {

// What the autoplayer knows of a stage, read as a player reads the screen: the
// grid, who stands where, the hero, the items, the blasts and acid, the bosses.
// Read-only, and built afresh each frame. The one bot file that knows how the stage
// controller, the bosses and the monsters keep their state, so a change there is
// met here alone.
class VistaTabuleiro {
public:
    // Who a board was, kept across frames to tell a new board (or a new arena built
    // where the old one stood) from the same one.
    using Marca = engine::Ref<const engine::Behaviour>;

    // A character on the board, as it stands this frame.
    struct Personagem {
        size_t indice = 0; // its registry entry
        Celula celula;
        std::string_view tipo; // its kind's own name: "Scaly", "Bau", "BauBoss", "Cofre", "Ovo", ...
        bool naParede = false; // a dormant golem waits in a wall
        bool retirado = false;
        bool cacando = false, atacando = false, temChave = false, eBoss = false;
        int vida = 0;
        Direcoes direcao = BAIXO;
        int campoVisao = 0;
        // A part of the snake (read by personagemEm only): what a blow on it does depends on which.
        enum class Parte { kNenhuma, kCorpo, kCauda, kCabeca } parte = Parte::kNenhuma;
    };
    struct Heroi {
        int hp = 0;
        float adrenalina = 0;
        float velocidade = 0;
        Direcoes direcao = CIMA;
        bool vivo = false, esperandoAndar = true, esperandoAtacar = false;
    };
    // An item slot; one whose item is gone reads `existe` false.
    struct Item {
        Celula celula;
        std::string_view tag; // Coin, Key, Herb, PowerUp: the item's own, for the frame
        bool existe = false;
    };
    struct Bomba {
        Celula celula;
        int forca = 0;
    };
    struct Segmento {
        Celula celula;
        bool presente = false; // still on the board
        bool cauda = false;
    };
    struct Cobra {
        Celula cabeca;
        Direcoes direcao = BAIXO;
        int vida = 0;
        bool cacando = false, acidoPronto = false;
        int campoVisao = 0, distanciaCuspe = 0;
        std::vector<Segmento> corpo; // head side first, absent segments kept in place
    };
    struct Escudeiro {
        Celula celula;
        Direcoes direcao = BAIXO;
        int campoVisao = 0;
        bool fugindo = false, invulneravel = false, atacando = false;
    };

    // The board the scene holds, and `heroi` (none off a stage).
    VistaTabuleiro(engine::Scene& cena, const Player* heroi);
    VistaTabuleiro(engine::Scene& cena, const Labirinto* lab, const Player* heroi);

    // The stage.
    bool temTabuleiro() const { return lab_ != nullptr; }
    bool temHeroi() const { return heroi_ != nullptr; }
    Marca marca() const;
    bool mesmo(const Marca& antes) const;
    bool construido() const;
    bool ehArena() const; // a boss arena
    bool temGrade() const;
    const Grade& grade() const;
    int largura() const;
    int altura() const;
    Celula porta() const; // kCelulaRetirada while an arena's door has not appeared
    int moedas() const;   // carried on this stage
    int quantidadeChave() const;
    int chavesColetadas() const;

    // Who stands where.
    bool registroVazio() const;
    Celula celulaHeroi() const;
    // Every entry from the door on: what a way may not pass through.
    std::vector<Celula> ocupadas() const;
    // The monsters (with chests, the vault and eggs) whose entry still stands, read
    // once per view: the frame's readers share it.
    const std::vector<Personagem>& personagens() const;
    // The one a blow on `c` lands on: the registry's first on it, a monster's entry.
    std::optional<Personagem> personagemEm(Celula c) const;

    // The hero, the items, what burns.
    Heroi heroi() const;
    std::vector<Item> itens() const;
    std::vector<Bomba> bombas() const;
    std::vector<Celula> explosoes() const;
    std::vector<Celula> acidos() const; // acid lying on the board

    // The bosses, when this arena holds one still standing.
    std::optional<Cobra> cobra() const;
    std::optional<Escudeiro> escudeiro() const;
    // A blow from `atacante` falls on the squire's shield.
    bool escudoCobre(Celula atacante) const;

private:
    engine::Scene& cena_;
    const Labirinto* lab_;
    const Player* heroi_;
    mutable std::optional<std::vector<Personagem>> personagens_;
};

} // namespace bot
