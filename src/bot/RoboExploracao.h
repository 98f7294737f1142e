#pragma once
#include "stage/Celula.h"
#include "stage/Grade.h"
#include <vector>

namespace bot {

// Where the bot has walked this stage. A key can lie where nothing shows it (a
// dormant golem carries it under the floor): once every key in sight is taken,
// the floor not yet walked is the place to look, as a player would search.
class RoboExploracao {
public:
    void comecar(const Grade& grade);
    // Starts afresh too when the grid is not the one it began with.
    void pisar(const Grade& grade, Celula c);
    // Plain floor cells not walked yet (traps are not searched).
    std::vector<Celula> porVisitar(const Grade& grade) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<char> pisada_;
};

} // namespace bot
