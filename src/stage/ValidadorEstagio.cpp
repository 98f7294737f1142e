#include "stage/ValidadorEstagio.h"

#include <algorithm>
#include <utility>

#include "stage/GeradorLabirinto.h"

namespace {

class Falhas {
public:
    explicit Falhas(std::string name) : name_(std::move(name)) {}
    void add(const std::string& regra, const std::string& what) { linhas_.push_back(name_ + ": " + regra + ": " + what); }
    std::vector<std::string> linhas() && { return std::move(linhas_); }

private:
    std::string name_;
    std::vector<std::string> linhas_;
};

std::string s(long long n) { return std::to_string(n); }

} // namespace

std::vector<std::string> validarEstagio(const Estagio& e, const std::string& name) {
    Falhas f(name);

    const std::pair<const char*, int> contagens[] = {
        {"qntdChavesChao", e.qntdChavesChao},       {"qntdChavesInimigos", e.qntdChavesInimigos},
        {"quantidadeScaly", e.quantidadeScaly},     {"quantidadeBalzur", e.quantidadeBalzur},
        {"quantidadeGolem", e.quantidadeGolem},     {"quantidadeSlime", e.quantidadeSlime},
        {"quantidadeSpherid", e.quantidadeSpherid}, {"quantidadeOvosSpherid", e.quantidadeOvosSpherid},
        {"quantidadeEspinho", e.quantidadeEspinho}, {"quantidadeTeia", e.quantidadeTeia},
    };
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
    const long long comChave = 0LL + e.quantidadeScaly + e.quantidadeBalzur + e.quantidadeSpherid +
                               e.quantidadeGolem + e.quantidadeSlime;
    if (!negativa && e.qntdChavesInimigos > comChave)
        f.add("keys on monsters", "qntdChavesInimigos is " + s(e.qntdChavesInimigos) + " but only " + s(comChave) +
                                      " scaly, balzur, spherid, golem and slime monsters can carry one");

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

    // Traps take floor first (a kind fills at most one cell per 5 x 5 block), then
    // scaly, balzur and spherids.
    const int blocos5 = (W / 5) * (H / 5);
    const long long armadilhas = 0LL + std::min(e.quantidadeEspinho, blocos5) + std::min(e.quantidadeTeia, blocos5);
    const long long primeiros = 0LL + e.quantidadeScaly + e.quantidadeBalzur + e.quantidadeSpherid;

    // Golems go next, on distinct rows and columns, none shared with the door, without
    // backtracking. A corridor column reaches every row, so the last golem still has
    // (columns left) x (rows left) corridor cells to choose from, unless what was
    // placed before happens to sit on every one of them.
    const long long linhas = H - 5;
    const long long G = e.quantidadeGolem;
    const long long lugares = std::min<long long>(corredores, linhas);
    if (G > lugares)
        f.add("golems", s(G) + " golems need as many rows and columns of their own; this size is sure of only " +
                            s(lugares) + " (" + s(corredores) + " corridor columns, " + s(linhas) +
                            " rows 3 .. H-2 less the door's)");
    else if (G > 0 && armadilhas + primeiros >= (corredores - G + 1) * (linhas - G + 1))
        f.add("golems", "the last of " + s(G) + " golems has " + s((corredores - G + 1) * (linhas - G + 1)) +
                            " corridor cells on rows and columns of its own, and the " + s(armadilhas) + " traps and " +
                            s(primeiros) + " scaly, balzur and spherids placed before can take them all");

    // A dormant golem holds no cell, so slimes and eggs only need what is left after
    // the traps and the first monsters.
    const long long depois = 0LL + e.quantidadeSlime + e.quantidadeOvosSpherid;
    if (armadilhas + primeiros + depois > celulas)
        f.add("free cells", s(armadilhas) + " traps and " + s(primeiros + depois) +
                                " monsters and eggs need floor cells at x, y >= 3; this size is sure of only " +
                                s(celulas) + " (the corridor cells)");

    return std::move(f).linhas();
}
