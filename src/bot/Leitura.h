#pragma once
#include "bot/MapaPerigo.h"
#include "bot/VistaTabuleiro.h"
#include <vector>

namespace bot {

// What one frame's decisions on a stage share: the hero's cell and state, how hard
// his blow would land, how weak he is, the monsters and items on the board, and the
// goals sorted out of them. Read once from the view, before anything is decided.
struct Leitura {
    using Personagem = VistaTabuleiro::Personagem;

    explicit Leitura(const Grade& g) : grade(g) {}

    // `parado`: game seconds the stage has gone without anything moving it on.
    static Leitura ler(const VistaTabuleiro& vista, double parado);
    // Fights back: not a chest, the vault or an egg.
    static bool luta(const Personagem& m);

    // Where it hurts to walk: traps, monsters' sight and reach, blasts and acid.
    MapaPerigo perigo(const VistaTabuleiro& vista) const;

    const Grade& grade;
    Celula aqui;
    VistaTabuleiro::Heroi heroi;
    double parado = 0;
    int dano = 0;       // the blow as it would land, the swing's drain counted
    bool fraco = false; // one heart, or half the hearts, left
    bool ferido = false;
    bool ousar = false; // weak with no herb to be had: fights a key carrier anyway
    bool podeAbrirLuta = false;
    bool cacadorPerto = false;
    int moedas = 0; // carried
    int quantidadeChave = 0;
    bool todasChaves = false;
    Celula porta;
    bool arena = false;
    std::vector<Personagem> monstros; // standing on open cells
    std::vector<Celula> bloqueadas;   // every entry from the door on

    // The goals on the board.
    std::vector<Celula> ervas;            // while hurt
    std::vector<Celula> chaves;           // on the floor, or in a chest
    std::vector<Celula> moedasNoChao;     // every other item slot
    std::vector<Celula> chavesEmMonstros; // carriers
    std::vector<Celula> vencendo;         // carriers worth fighting now, the training dummy
    std::vector<Celula> baus;             // chests without a key, while nothing hunts near
    std::vector<Celula> cofre;            // the vault, while coins are carried
    std::vector<Celula> todos;            // every monster
};

} // namespace bot
