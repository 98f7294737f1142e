#include "bot/VigiaProgresso.h"
#include "progress/DadosPartida.h"
#include "stage/Grade.h"
#include <algorithm>

namespace bot {

namespace {
// Whose health a blow on moves the stage on: anything of the boss's, what carries a
// key, a chest and the vault. Before the boss is beaten only the boss's counts.
bool conta(const VistaTabuleiro::Personagem& e, bool arena) {
    if (e.eBoss) return true;
    if (arena) return false;
    return e.temChave || e.tipo == "Bau" || e.tipo == "BauBoss" || e.tipo == "Cofre";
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

bool VigiaProgresso::tabuleiroAndou(const VistaTabuleiro& lab) {
    const bool arena = lab.ehArena();
    // In an arena the door appears only after the victory.
    const bool vencido = arena && lab.porta() != kCelulaRetirada;
    const bool soChefe = arena && !vencido;
    bool andou = vencido != vencido_;
    vencido_ = vencido;

    const int banco = DadosPartida::Instance().arquivoSave.moedas;
    if (!soChefe && (lab.chavesColetadas() > chaves_ || lab.moedas() > moedas_ || banco > banco_)) andou = true;
    chaves_ = lab.chavesColetadas();
    moedas_ = lab.moedas();
    banco_ = banco;

    // A blow that costs health, or fells: the entry leaves the board.
    // The board lists each index once, in ascending order, so both lists are sorted.
    auto& vidas = vidasNovas_;
    vidas.clear();
    for (const auto& e : lab.personagens())
        if (!e.retirado && conta(e, soChefe)) vidas.emplace_back(e.indice, e.vida);
    for (const auto& [i, vida] : vidas_) {
        auto it = std::lower_bound(vidas.begin(), vidas.end(), i, [](const auto& p, size_t k) { return p.first < k; });
        if (it == vidas.end() || it->first != i || it->second < vida) andou = true;
    }
    std::swap(vidas_, vidasNovas_);

    // A cell stood on for the first time this attempt.
    if (lab.temGrade() && !lab.registroVazio()) {
        const Grade& g = lab.grade();
        if (g.tamanhoX() != w_ || g.tamanhoY() != h_) {
            w_ = g.tamanhoX();
            h_ = g.tamanhoY();
            pisadas_.assign(size_t(w_) * size_t(h_), 0);
        }
        const Celula c = lab.celulaHeroi();
        const int x = int(c.x), y = int(c.y);
        if (x >= 0 && y >= 0 && x < w_ && y < h_) {
            char& p = pisadas_[size_t(x) * size_t(h_) + size_t(y)];
            if (!p && !soChefe) andou = true;
            p = 1;
        }
    }
    return andou;
}

void VigiaProgresso::quadro(int cena, const VistaTabuleiro& vista, int estagio, double segundos) {
    bool andou = false;
    if (cena != cena_ || !vista.mesmo(lab_)) {
        cena_ = cena;
        lab_ = vista.marca();
        esquecer();
        andou = true;
    }
    // Until it is built a board has nothing to show; its title card and the build
    // take a few seconds, not a stretch worth the name.
    if (vista.temTabuleiro() && vista.construido() && tabuleiroAndou(vista)) andou = true;
    if (andou) atual_ = Parada{0, vista.temTabuleiro() ? estagio : 0, agora_};
    agora_ += segundos;
    atual_.segundos += segundos;
    if (atual_.segundos > maior_.segundos) maior_ = atual_;
}

} // namespace bot
