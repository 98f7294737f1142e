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

    // Knocking before all keys are in releases a monster of one of the stage's kinds.
    if (!negativa && 0LL + e.qntdChavesChao + e.qntdChavesInimigos > 0 && comChave + e.quantidadeOvosSpherid == 0)
        f.add("door", "the stage has keys but no monster kind for the locked door to release");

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

    // Floor keys lie in 3 x 3 blocks, one per block. With a key for every block, block
    // (0, 0) can only take the cell (2, 2), which is usually wall, and the draw never
    // ends; with more keys than blocks none is laid and the door never opens.
    const int blocos3 = (W / 3) * (H / 3);
    if (e.qntdChavesChao >= blocos3)
        f.add("floor keys", "qntdChavesChao is " + s(e.qntdChavesChao) + " but the maze has " + s(blocos3) +
                                " blocks of 3 x 3; it must be fewer than that");
    else if (e.qntdChavesChao > blocos3 / 2)
        f.add("floor keys", "qntdChavesChao is " + s(e.qntdChavesChao) + "; at most " + s(blocos3 / 2) +
                                " (half the " + s(blocos3) + " blocks of 3 x 3) leaves the key draw room");

    // Golems go on distinct rows and columns, none shared with the door, drawn from
    // x in 3 .. W-2 and y in 3 .. H-2 without backtracking. A golem too many for the
    // free lines makes the draw endless; keeping to half the corridor columns and
    // rows leaves every golem a choice of open cells.
    const int linhas = H - 5;
    const int colunas = W - 5;
    const int corredores = (W - 3) / 2; // odd columns 3, 5, ..., W-2
    const int G = e.quantidadeGolem;
    if (G > linhas)
        f.add("golems", s(G) + " golems need " + s(G) + " distinct rows, but only " + s(linhas) +
                            " rows (3 .. H-2, less the door's) are free");
    else if (G > colunas)
        f.add("golems", s(G) + " golems need " + s(G) + " distinct columns, but only " + s(colunas) +
                            " columns (3 .. W-2, less the door's) are free");
    else if (G > std::min(corredores - 1, linhas) / 2)
        f.add("golems", s(G) + " golems; at most " + s(std::min(corredores - 1, linhas) / 2) +
                            " (half the free corridor columns and rows) keep every golem placeable");

    // Monsters take floor cells with x >= 3 and y >= 3 that no other character holds;
    // traps take floor too. The corridor columns are nearly all floor in every maze, so
    // half of their cells is a safe allowance.
    const int blocos5 = (W / 5) * (H / 5);
    const long long armadilhas = 0LL + std::min(e.quantidadeEspinho, blocos5) + std::min(e.quantidadeTeia, blocos5);
    const long long monstros = 0LL + e.quantidadeScaly + e.quantidadeBalzur + e.quantidadeSpherid + e.quantidadeSlime +
                         e.quantidadeOvosSpherid + G;
    const int celulas = corredores * (H - 4);
    if (monstros + armadilhas > celulas / 2)
        f.add("free cells", s(monstros) + " monsters and eggs and " + s(armadilhas) + " traps need floor cells at x, y >= 3; at most " +
                                s(celulas / 2) + " fit this size (half the " + s(celulas) + " corridor cells)");

    return std::move(f).linhas();
}
