/*
 * Loads the tutorial stage and refuses one whose lessons could not be played. The record's fields
 * are read first, then the maze text becomes a temporary grid, and last the item text is checked
 * against that grid and the key counts. The item check goes from single entries to the set as a
 * whole: codes and cells, then required items, key total and shared cells. The stage keeps the
 * texts, not the parsed results.
 */
#include "stage/EstagioTutorial.h"

#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"
#include "stage/TextoPosicionamento.h"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

// Checks only: it changes neither the stage nor the grid. It needs the key counts and the item
// text already read into e.
void validarItens(engine::RecordReader& r, const EstagioTutorial& e, const Grade& grade) {
    const auto itens = lerTextoPosicionamento(e.itens, r.file(), "item text");
    auto falhar = [&](const std::string& what) { r.fail("itens", what); };
    bool temPortaNaGrade = false;
    for (int x = 0; x < grade.tamanhoX(); ++x)
        for (int y = 0; y < grade.tamanhoY(); ++y) temPortaNaGrade = temPortaNaGrade || grade(x, y) == PORTA;
    // Reported against the maze field, not the item text, because no item entry could put this
    // right.
    if (!temPortaNaGrade) r.fail("labirinto", "the maze has no door cell (code 2)");
    // The last door, monster and vault entry wins; every key and coin counts.
    std::map<int, EntradaPosicionamento> unicos;
    std::vector<EntradaPosicionamento> soltos;
    int chaves = 0;
    for (size_t k = 0; k < itens.size(); ++k) {
        const auto& i = itens[k];
        // Entries are numbered from 1 in messages: the first one, a key at (3, 4), reads "entry 1
        // {3,4,9}: ".
        const std::string qual = "entry " + std::to_string(k + 1) + " {" + std::to_string(i.x) + "," +
                                 std::to_string(i.y) + "," + std::to_string(i.codigo) + "}: ";
        if (i.codigo < EstagioTutorial::kItemPorta || i.codigo > EstagioTutorial::kItemCofre)
            falhar(qual + "code must be 8 (door), 9 (key), 10 (training monster), 11 (coin) or 12 (vault)");
        // This must come before the grid is read below, because Grade's call operator does not
        // check its indices.
        if (i.x >= grade.tamanhoX() || i.y >= grade.tamanhoY())
            falhar(qual + "cell outside the " + std::to_string(grade.tamanhoX()) + " x " +
                   std::to_string(grade.tamanhoY()) + " maze");
        const int codigo = grade(i.x, i.y);
        if (i.codigo == EstagioTutorial::kItemPorta) {
            // The door entry must sit on a door cell and every other item must stay off walls and
            // doors. That is why the door needs no part in the shared-cell check further down.
            if (codigo != PORTA) falhar(qual + "the door's cell is not the maze's door cell (code 2)");
        } else if (codigo == PAREDE || codigo == PORTA) {
            falhar(qual + (codigo == PAREDE ? "cell is a wall" : "cell is the door"));
        }
        if (i.codigo == EstagioTutorial::kItemChave) ++chaves;
        // A repeated door, monster or vault overwrites the earlier one in the map, yet the earlier
        // entry has still had its code and cell checked.
        if (i.codigo == EstagioTutorial::kItemChave || i.codigo == EstagioTutorial::kItemMoeda) soltos.push_back(i);
        else unicos[i.codigo] = i;
    }
    for (int codigo : {EstagioTutorial::kItemPorta, EstagioTutorial::kItemMonstro, EstagioTutorial::kItemCofre})
        if (!unicos.count(codigo))
            falhar(std::string("no ") + (codigo == EstagioTutorial::kItemPorta     ? "door entry (code 8)"
                                         : codigo == EstagioTutorial::kItemMonstro ? "training monster entry (code 10)"
                                                                                   : "vault entry (code 12)"));
    if (chaves == 0) falhar("no key entry (code 9): the door would never open");
    // With the default counts 2 and 1, the text must hold exactly 3 key entries; a fourth is
    // refused just like a missing one.
    if (e.qntdChavesChao + e.qntdChavesInimigos != chaves)
        falhar(std::to_string(chaves) + " key entries, but qntdChavesChao + qntdChavesInimigos is " +
               std::to_string(e.qntdChavesChao + e.qntdChavesInimigos) + ": the door opens on the last of them");
    // Two things on one cell: the second would stand on the first.
    std::map<std::pair<int, int>, int> ocupadas;
    // Operator[] would insert a blank entry for a missing code, so these lines depend on the check
    // above that monster and vault are present. Only the winning entry of each joins the keys and
    // coins.
    soltos.push_back(unicos[EstagioTutorial::kItemMonstro]);
    soltos.push_back(unicos[EstagioTutorial::kItemCofre]);
    for (const auto& i : soltos) {
        // emplace leaves an existing entry alone, so on a clash the iterator gives the code that
        // took the cell first and the message can name both.
        auto [it, novo] = ocupadas.emplace(std::pair{i.x, i.y}, i.codigo);
        if (!novo)
            falhar("cell (" + std::to_string(i.x) + ", " + std::to_string(i.y) + ") holds codes " +
                   std::to_string(it->second) + " and " + std::to_string(i.codigo) + ": one thing per cell");
    }
}

} // namespace

EstagioTutorial EstagioTutorial::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    engine::RecordReader r(j, file);
    EstagioTutorial e;
    e.nivel = r.text("nivel");
    e.nomePt = r.text("nomePt");
    e.nomeEn = r.text("nomeEn");
    e.nomeEs = r.text("nomeEs");
    e.largura = lado(r, "largura");
    e.altura = lado(r, "altura");
    // At most 1024 x 1024 = 1048576, so the product and the later sum of the two key counts fit in
    // int.
    const int celulas = e.largura * e.altura;
    e.qntdChavesChao = r.integerOr("qntdChavesChao", 2, 0, celulas);
    e.qntdChavesInimigos = r.integerOr("qntdChavesInimigos", 1, 0, celulas);
    e.labirinto = textoLimitado(r, "labirinto", maximoCaracteresLabirinto(e.largura, e.altura), e.largura, e.altura);
    e.itens = textoLimitado(r, "itens", maximoCaracteresGrupos(e.largura, e.altura), e.largura, e.altura);
    e.spritesChao = nomes<8>(r, "spritesChao");
    e.spritesParede = nomes<16>(r, "spritesParede");
    e.armadilhas = nomes<4>(r, "armadilhas");
    e.bauFase = r.text("bauFase");
    const Grade grade = lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    // Runs after the maze is parsed, since it looks up the cell under each item.
    validarItens(r, e, grade);
    r.finish();
    return e;
}
