#pragma once
#include "bot/DecisaoBusca.h"
#include "bot/DecisaoFuga.h"
#include "bot/DecisaoLuta.h"
#include "bot/DecisaoSaida.h"
#include "bot/RelatorioRobo.h"
#include "bot/RoboCobra.h"
#include "bot/RoboLoja.h"
#include "bot/VigiaProgresso.h"
#include "bot/VistaTabuleiro.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include <optional>
#include <string>

class Player;

namespace bot {

class MapaPerigo;
class Plano;
struct Leitura;

// --bot: an autoplayer that steers the hero the way a player does, only by
// queueing directions, and reads the game only through VistaTabuleiro. It lives
// across scenes; off a stage it goes through the screens as a player does (skips the
// opening story, presses play, picks a start, plays again after a game over), or,
// with a stage asked for, starts it again. On a stage it plans over a price map of
// the board (monsters' sight lines and reach, traps, blasts, acid) to keys, coins,
// herbs when hurt, the vault before its coins are at risk, and chests when nothing
// hunts nearby; it strikes only blows worth taking, and walks into the door once it
// is open. After a game over the next run starts where the command line asked, or
// at the furthest start the stage select offers.
class Robo : public engine::Behaviour {
public:
    void update() override;

    // Counted across stages for the closing line.
    static int mortes;
    static int estagioMaximo;
    static std::string resumo();
    // --stage K: every new run starts at K again.
    static std::optional<int> estagioEscolhido;
    // The scene that stage is played in: a boss arena has no normal record.
    static int cenaEscolhida;
    static RelatorioRobo relatorio;
    // The furthest start of the stage select that the save's boss fragments unlock.
    static int inicioMaisLonge();

private:
    // One frame's choice on a stage, the direction to give the hero (none: he goes
    // on as he goes): the squire's and the snake's fights where they stand; else
    // strike what stands beside him if the blow is worth it, hold still for a hunter
    // it can fell as it arrives, or take the first step of the cheapest way to the
    // most pressing goal that fetching, banking, the door and breaking off lay out.
    std::optional<Direcoes> decidir(const VistaTabuleiro& vista);
    // The stage's goals in the order they are wanted.
    Plano planejar(const Leitura& l, const MapaPerigo& mapa);
    void novaPartida();
    // Off a stage, as a player: skips the story, presses play on the menu, the
    // furthest start on the stage select, play again on the game over, back to the
    // menu from the shop once it is done there. True when it pressed something.
    bool tocarTela(engine::Scene& cena);
    // Notes a stage start, a door passed, a death, coins banked.
    void acompanhar(const VistaTabuleiro& vista, Player* heroi);
    RoboLoja loja_; // between runs: the shop
    DecisaoLuta luta_;
    DecisaoBusca busca_;
    DecisaoFuga fuga_;
    DecisaoSaida saida_;
    bool segurando_ = false;  // holding still on purpose: not stuck
    bool semCaminho_ = false; // no goal could be planned last frame: clear eggs too
    engine::Ref<Player> heroi_;
    bool vivoAntes_ = true;
    float foraDeEstagio_ = 0; // seconds on this screen off a stage
    int cenaFora_ = -1;
    float paginando_ = 0;
    Celula ultimaCelula_{-9, -9};
    float parado_ = 0;
    VistaTabuleiro::Marca bossContado_;
    VistaTabuleiro::Marca lab_;
    int estagioEmJogo_ = 0; // the stage of the attempt under way, 0 before the first
    bool tentativaEncerrada_ = true;
    double segundosEstagio_ = 0;
    int bancoAntes_ = 0;
    RoboCobra cobra_;
    VigiaProgresso vigia_;     // how long the game has stood still (for the report, and to break off)
    bool jogoVencido_ = false; // the last boss's credits were reached
};

} // namespace bot
