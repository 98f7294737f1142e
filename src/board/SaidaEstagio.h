#pragma once
#include <string>

class Labirinto;

// How a normal stage ends and what the coins do on the way: through the door (the
// next stage or the boss it leads to), the vault's banking, the revive, game over.
class SaidaEstagio {
public:
    explicit SaidaEstagio(Labirinto& lab) : lab_(lab) {}

    // From the stage record: whether a boss follows and which one.
    void definirProximo(bool proximoBoss, const std::string& proximoEstagio);

    // The hero's hearts and the stage's coins into the run data (coins still owed
    // by a chest are paid first).
    void salvarInformacoes();
    void passarEstagio();
    void salvarMoedas();
    void abrirTelaAnima();
    void usarAnima();
    void recusarAnima();
    // The hero has finished dying: the revive panel, or game over.
    void morteDoPlayer();
    // Game over: the stage's coins into the run data, the death into the log.
    void encerrarCorrida();

private:
    Labirinto& lab_;
    bool proximoBoss_ = false;
    std::string proximoEstagio_;
};
