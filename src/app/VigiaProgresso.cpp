#include "app/VigiaProgresso.h"
#include "board/Labirinto.h"
#include "bosses/LabirintoBoss.h"
#include "engine/GameObject.h"
#include "monsters/Enemy.h"
#include "progress/DadosPartida.h"
#include "stage/Grade.h"
#include <cstring>

namespace app {

namespace {
// Whose health a blow on moves the stage on: anything of the boss's, what carries a
// key, a chest and the vault. Before the boss is beaten only the boss's counts.
bool conta(const Enemy& e, bool arena) {
    if (e.eBoss) return true;
    if (arena) return false;
    const char* t = e.tipo();
    return e.temChave || std::strcmp(t, "Bau") == 0 || std::strcmp(t, "BauBoss") == 0 || std::strcmp(t, "Cofre") == 0;
}
} // namespace

void VigiaProgresso::esquecer() {
    vidas_.clear();
    pisadas_.clear();
    w_ = h_ = 0;
    vencido_ = false;
    chaves_ = moedas_ = 0;
    banco_ = DadosPartida::Instance().arquivoSave.moedas;
}

bool VigiaProgresso::tabuleiroAndou(const Labirinto& lab) {
    const auto* arena = dynamic_cast<const LabirintoBoss*>(&lab);
    // In an arena the door appears only after the victory.
    const bool vencido = arena && lab.posicaoPorta != kCelulaRetirada;
    const bool soChefe = arena && !vencido;
    bool andou = vencido != vencido_;
    vencido_ = vencido;

    const int banco = DadosPartida::Instance().arquivoSave.moedas;
    if (!soChefe && (lab.chavesColetadas > chaves_ || lab.moedas > moedas_ || banco > banco_)) andou = true;
    chaves_ = lab.chavesColetadas;
    moedas_ = lab.moedas;
    banco_ = banco;

    // A blow that costs health, or fells: the entry leaves the board.
    std::map<size_t, int> vidas;
    for (size_t i = kPrimeiroMonstro; i < lab.quadro().posicaoPersonagens().size() && i < lab.quadro().personagensLabirinto().size(); ++i) {
        const auto& ref = lab.quadro().personagensLabirinto()[i];
        auto* e = ref && lab.quadro().posicaoPersonagens()[i] != kCelulaRetirada ? ref->getComponent<Enemy>() : nullptr;
        if (!e || e->retirado() || !conta(*e, soChefe)) continue;
        vidas[i] = e->vida();
    }
    for (const auto& [i, vida] : vidas_) {
        auto it = vidas.find(i);
        if (it == vidas.end() || it->second < vida) andou = true;
    }
    vidas_ = std::move(vidas);

    // A cell stood on for the first time this attempt.
    if (lab.labirinto && !lab.quadro().posicaoPersonagens().empty()) {
        const Grade& g = *lab.labirinto;
        if (g.tamanhoX() != w_ || g.tamanhoY() != h_) {
            w_ = g.tamanhoX();
            h_ = g.tamanhoY();
            pisadas_.assign(size_t(w_) * size_t(h_), 0);
        }
        const Celula c = lab.quadro().posicaoPersonagens()[kSlotHeroi];
        const int x = int(c.x), y = int(c.y);
        if (x >= 0 && y >= 0 && x < w_ && y < h_) {
            char& p = pisadas_[size_t(x) * size_t(h_) + size_t(y)];
            if (!p && !soChefe) andou = true;
            p = 1;
        }
    }
    return andou;
}

void VigiaProgresso::quadro(int cena, const Labirinto* lab, int estagio, double segundos) {
    bool andou = false;
    if (cena != cena_ || lab_.get() != lab) {
        cena_ = cena;
        lab_ = lab ? engine::refOf(lab) : engine::Ref<const Labirinto>{};
        esquecer();
        andou = true;
    }
    // Until it is built a board has nothing to show; its title card and the build
    // take a few seconds, not a stretch worth the name.
    if (lab && lab->construido && tabuleiroAndou(*lab)) andou = true;
    if (andou) atual_ = Parada{0, lab ? estagio : 0, agora_};
    agora_ += segundos;
    atual_.segundos += segundos;
    if (atual_.segundos > maior_.segundos) maior_ = atual_;
}

} // namespace app
