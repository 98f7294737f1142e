/*
 * Writes the run data and, when a built maze is in the scene, a snapshot of its grid, door,
 * characters, items and false walls. The registries are parallel lists, a cell and an object
 * reference sharing one index, so each loop reads both sides with the same i. Empty references are
 * still written, which keeps array positions equal to registry indices.
 */
#include "app/DespejoEstagio.h"
#include "board/Labirinto.h"
#include "board/ParedeFalsa.h"
#include "board/Porta.h"
#include "bosses/Bomberman.h"
#include "bosses/Escudeiro.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include <nlohmann/json.hpp>

namespace app {

namespace {
// Cells are whole numbers carried as floats; the dump shows them as the integers they are.
nlohmann::json celula(Celula c) { return nlohmann::json::array({int(c.x), int(c.y)}); }

// The first match wins: player, then door, then the enemy's own kind, and the object's name when
// none of these components is present.
std::string tipoDe(const engine::GameObject& o) {
    if (o.getComponent<Player>()) return "Player";
    if (o.getComponent<Porta>()) return "Porta";
    if (auto* e = o.getComponent<Enemy>()) return e->tipo();
    return o.name;
}
} // namespace

void despejarEstagio(nlohmann::json& out) {
    auto& dados = DadosPartida::Instance();
    out["run"] = {{"estagioAtual", dados.estagioAtual},
                  {"moedas", dados.moedas},
                  {"hpAtual", dados.hpAtual},
                  {"hpPlayer", dados.hpPlayer},
                  {"quantidadeAnima", dados.quantidadeAnima}};
    auto* lab = engine::Engine::current().scene().findObjectOfType<Labirinto>();
    // The run data is already in place here, so a scene without a finished maze still reports it
    // and simply has no "stage" key.
    if (!lab || !lab->construido || !lab->labirinto) return;
    const Grade& g = *lab->labirinto;
    nlohmann::json stage;
    stage["width"] = g.tamanhoX();
    stage["height"] = g.tamanhoY();
    nlohmann::json grid = nlohmann::json::array();
    // The outer array runs over x, so a reader addresses a cell as grid[x][y]; each inner array is
    // a column, not a row.
    for (int x = 0; x < g.tamanhoX(); ++x) {
        nlohmann::json col = nlohmann::json::array();
        for (int y = 0; y < g.tamanhoY(); ++y) col.push_back(g(x, y));
        grid.push_back(std::move(col));
    }
    stage["grid"] = std::move(grid);
    stage["door"] = celula(lab->posicaoPorta);
    // Stays an empty array when there is no door or it has no Porta component. A null template
    // becomes an empty string, so the other entries keep their positions.
    nlohmann::json doorList = nlohmann::json::array();
    if (lab->portaEstagio)
        if (auto* porta = lab->portaEstagio->getComponent<Porta>())
            for (const engine::Template* t : porta->listaInimigos) doorList.push_back(t ? t->name : std::string());
    stage["doorList"] = std::move(doorList);
    stage["moedas"] = lab->moedas;
    stage["chavesColetadas"] = lab->chavesColetadas;
    stage["quantidadeChave"] = lab->quantidadeChave;
    nlohmann::json board = nlohmann::json::array();
    for (size_t i = 0; i < lab->quadro().posicaoPersonagens().size(); ++i) {
        const auto& ref = lab->quadro().personagensLabirinto()[i];
        nlohmann::json e{{"index", i}, {"cell", celula(lab->quadro().posicaoPersonagens()[i])}, {"exists", bool(ref)}};
        // An empty reference gives "exists" false and an empty kind, while its cell is still
        // shown.
        e["kind"] = ref ? tipoDe(*ref) : std::string();
        if (ref)
            if (auto* en = ref->getComponent<Enemy>()) {
                e["temChave"] = en->temChave;
                // These keys appear only for the matching enemy class, so a missing "isBoss" is
                // not the same as false.
                if (auto* b = dynamic_cast<Bomberman*>(en)) e["isBoss"] = b->isBoss;
                if (auto* q = dynamic_cast<Escudeiro*>(en)) {
                    e["fugindo"] = q->fugindo;
                    e["invulneravel"] = q->invulneravel;
                }
            }
        board.push_back(std::move(e));
    }
    stage["board"] = std::move(board);
    nlohmann::json items = nlohmann::json::array();
    for (size_t i = 0; i < lab->quadro().posicaoItens().size(); ++i) {
        const auto& ref = lab->quadro().itensLabirinto()[i];
        // Items are named by their tag, not through tipoDe as the characters are.
        items.push_back({{"cell", celula(lab->quadro().posicaoItens()[i])}, {"kind", ref ? ref->tag : std::string()}});
    }
    stage["items"] = std::move(items);
    nlohmann::json walls = nlohmann::json::array();
    for (size_t i = 0; i < lab->quadro().posicaoParedesFalsas().size(); ++i)
        walls.push_back({{"cell", celula(lab->quadro().posicaoParedesFalsas()[i])},
                         {"exists", bool(lab->quadro().paredesFalsasLabirinto()[i])}});
    stage["falseWalls"] = std::move(walls);
    // Attached last, once the whole stage object is filled.
    out["stage"] = std::move(stage);
}

} // namespace app
