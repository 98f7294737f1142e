#pragma once
#include "app/RelatorioRobo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"
#include <optional>
#include <string>
#include <vector>

class Labirinto;
class Player;

namespace app {

// --bot: an autoplayer that steers the hero the way a player does, only by
// queueing directions. It lives across scenes; off a stage (game over, a menu)
// it starts a new run, as a player pressing play would. It plans breadth-first over the grid to keys, coins,
// chests and the vault, fights what blocks or hunts it, steps round traps where
// it can, and walks into the door once it is open. After a game over the next run
// starts where the command line asked, or at the furthest start the stage select
// offers.
class Robo : public engine::Behaviour {
public:
    void update() override;

    // Counted across stages for the closing line.
    static int mortes;
    static int estagioMaximo;
    // Bosses beaten: boss stages whose door has appeared.
    static int bosses;
    static std::string resumo();
    // --stage K: every new run starts at K again.
    static std::optional<int> estagioEscolhido;
    static RelatorioRobo relatorio;
    // The furthest start of the stage select that the save's boss fragments unlock.
    static int inicioMaisLonge();

    // The first step from `de` towards any cell of `alvos` over open cells; cells
    // in `evitar` are left out. Empty when none can be reached.
    static std::optional<Direcoes> primeiroPasso(const Grade& grade, Celula de, const std::vector<Celula>& alvos,
                                                 const std::vector<Celula>& bloqueadas, bool evitarArmadilhas);

private:
    void decidir(Labirinto& lab, Player& heroi);
    void novaPartida();
    // Notes a stage start, a door passed, a death, coins banked.
    void acompanhar(Labirinto* lab, Player* heroi);
    std::vector<Celula> alvos(Labirinto& lab) const;
    engine::Ref<Player> heroi_;
    bool vivoAntes_ = true;
    float foraDeEstagio_ = 0;
    float paginando_ = 0;
    Celula ultimaCelula_{-9, -9};
    float parado_ = 0;
    engine::Ref<Labirinto> bossContado_;
    engine::Ref<Labirinto> lab_;
    int estagioEmJogo_ = 0;     // the stage of the attempt under way, 0 before the first
    bool tentativaEncerrada_ = true;
    double segundosEstagio_ = 0;
    int bancoAntes_ = 0;
};

} // namespace app
