#include "stage/ValidadorEstagio.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "stage/GeradorLabirinto.h"
#include "stage/TiposMonstro.h"

namespace {

class Falhas {
public:
    explicit Falhas(std::string name) : name_(std::move(name)) {}
    void add(const std::string& regra, const std::string& what) {
        linhas_.push_back(name_ + ": " + regra + ": " + what);
    }
    std::vector<std::string> linhas() && { return std::move(linhas_); }

private:
    std::string name_;
    std::vector<std::string> linhas_;
};

std::string s(long long n) { return std::to_string(n); }

// "a, b and c".
std::string lista(const std::vector<std::string>& nomes) {
    std::string t;
    for (size_t i = 0; i < nomes.size(); ++i) t += (i == 0 ? "" : i + 1 == nomes.size() ? " and " : ", ") + nomes[i];
    return t;
}

} // namespace

std::vector<std::string> validarEstagio(const Estagio& e, const std::string& name) {
    Falhas f(name);

    std::vector<std::pair<const char*, int>> contagens = {{"qntdChavesChao", e.qntdChavesChao},
                                                          {"qntdChavesInimigos", e.qntdChavesInimigos}};
    for (size_t i = 0; i < kNumTiposMonstro; ++i) contagens.emplace_back(kTiposMonstro[i].campo, e.quantidades[i]);
    contagens.emplace_back("quantidadeEspinho", e.quantidadeEspinho);
    contagens.emplace_back("quantidadeTeia", e.quantidadeTeia);
    bool negativa = false;
    for (const auto& [campo, valor] : contagens) {
        if (valor < 0) {
            f.add("counts", std::string(campo) + " is " + s(valor) + ", must not be negative");
            negativa = true;
        }
    }

    const int W = GeradorLabirinto::ladoGerado(e.largura);
    const int H = GeradorLabirinto::ladoGerado(e.altura);
    const bool tamanhoOk = W >= GeradorLabirinto::kLadoMinimo && H >= GeradorLabirinto::kLadoMinimo &&
                           W <= GeradorLabirinto::kLadoMaximo && H <= GeradorLabirinto::kLadoMaximo;
    if (!tamanhoOk)
        f.add("size", "largura x altura " + s(e.largura) + " x " + s(e.altura) + " gives a " + s(W) + " x " + s(H) +
                          " maze; each side must be " + s(GeradorLabirinto::kLadoMinimo) + " to " +
                          s(GeradorLabirinto::kLadoMaximo));

    // Sums in 64 bits: authored counts may be anything a 32-bit field holds.
    long long comChave = 0;
    std::vector<std::string> carregadores;
    for (size_t i = 0; i < kNumTiposMonstro; ++i)
        if (kTiposMonstro[i].podeTerChave) {
            comChave += e.quantidades[i];
            carregadores.emplace_back(kTiposMonstro[i].slot);
        }
    if (!negativa && e.qntdChavesInimigos > comChave)
        f.add("keys on monsters", "qntdChavesInimigos is " + s(e.qntdChavesInimigos) + " but only " + s(comChave) +
                                      " " + lista(carregadores) + " monsters can carry one");

    if (!e.antesDoBoss && !e.bossSeguinte.empty())
        f.add("boss", "bossSeguinte is '" + e.bossSeguinte + "' but antesDoBoss is false, so it is never used");

    const auto slotVazio = [&](const std::string& nome) { return nome.empty(); };
    if (std::any_of(e.spritesChao.begin(), e.spritesChao.begin() + 6, slotVazio))
        f.add("sprites", "spritesChao slots 0 to 5 must all be filled (floor tiles pick among them)");
    if (std::any_of(e.spritesParede.begin(), e.spritesParede.end(), slotVazio))
        f.add("sprites", "spritesParede needs all 16 slots, one per wall mask");
    if (e.quantidadeEspinho > 0 && e.armadilhas[0].empty())
        f.add("templates", "the stage has spikes but armadilhas slot 0 is empty");
    if (e.quantidadeTeia > 0 && e.armadilhas[1].empty())
        f.add("templates", "the stage has webs but armadilhas slot 1 is empty");
    if (e.temBau && e.bauFase.empty()) f.add("templates", "temBau is true but bauFase is empty");
    if (e.temCofre && e.cofre.empty()) f.add("templates", "temCofre is true but cofre is empty");

    if (!tamanhoOk || negativa) return std::move(f).linhas();

    // Floor keys lie one to a 3 x 3 block. With a key for every block each block takes
    // one anywhere in it; with more keys than blocks none is laid and the door never opens.
    const int blocos3 = (W / 3) * (H / 3);
    if (e.qntdChavesChao > blocos3)
        f.add("floor keys", "qntdChavesChao is " + s(e.qntdChavesChao) + " but the maze has only " + s(blocos3) +
                                " blocks of 3 x 3, one key each");

    // The draws take cells with x, y >= 3. In every maze the corridor columns 3, 5, ..,
    // W-2 are floor from y = 3 to H-2 (give or take a cell that a gap makes up for), and
    // nothing more is sure: that is what the build can count on.
    const int corredores = (W - 3) / 2;
    const long long celulas = 1LL * corredores * (H - 4);

    // Traps take floor first (a kind fills at most one cell per 5 x 5 block), then the
    // monsters in the build's order.
    const int blocos5 = (W / 5) * (H / 5);
    const long long armadilhas = 0LL + std::min(e.quantidadeEspinho, blocos5) + std::min(e.quantidadeTeia, blocos5);

    long long antes = 0; // free-cell monsters placed so far
    std::vector<std::string> colocados;
    for (size_t i : ordemDaConstrucao()) {
        const TipoMonstro& tipo = kTiposMonstro[i];
        if (tipo.colocacao == TipoMonstro::Colocacao::CELULA_LIVRE) {
            antes += e.quantidades[i];
            if (e.quantidades[i] > 0 || tipo.campoExigido) colocados.emplace_back(tipo.slot);
            continue;
        }
        // Rows and columns of their own, none shared with the door, without
        // backtracking. A corridor column reaches every row, so the last one still has
        // (columns left) x (rows left) corridor cells to choose from, unless what was
        // placed before happens to sit on every one of them. A dormant one holds no
        // cell, so what comes after only needs what the others left.
        const std::string nome = std::string(tipo.slot) + "s";
        const long long linhas = H - 5;
        const long long G = e.quantidades[i];
        const long long lugares = std::min<long long>(corredores, linhas);
        if (G > lugares)
            f.add(nome, s(G) + " " + nome + " need as many rows and columns of their own; this size is sure of only " +
                            s(lugares) + " (" + s(corredores) + " corridor columns, " + s(linhas) +
                            " rows 3 .. H-2 less the door's)");
        else if (G > 0 && armadilhas + antes >= (corredores - G + 1) * (linhas - G + 1))
            f.add(nome, "the last of " + s(G) + " " + nome + " has " + s((corredores - G + 1) * (linhas - G + 1)) +
                            " corridor cells on rows and columns of its own, and the " + s(armadilhas) + " traps and " +
                            s(antes) + " " + lista(colocados) + " monsters placed before can take them all");
    }

    if (armadilhas + antes > celulas)
        f.add("free cells", s(armadilhas) + " traps and " + s(antes) +
                                " monsters and eggs need floor cells at x, y >= 3; this size is sure of only " +
                                s(celulas) + " (the corridor cells)");

    return std::move(f).linhas();
}
