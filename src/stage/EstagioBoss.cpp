/*
 * Loads a boss stage and proves its arena while loading. The sides are read first, because they
 * set the length limits of the two texts and the shape of the parsed grid. The maze text then
 * becomes a temporary grid, which is checked for a closed border and used to check the placement
 * text. Both texts are kept as text; the grid and the parsed placements are dropped.
 */
#include "stage/EstagioBoss.h"

#include "engine/ContentError.h"
#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"
#include "stage/TextoPosicionamento.h"
#include <algorithm>

#include <nlohmann/json.hpp>

EstagioBoss EstagioBoss::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    engine::RecordReader r(j, file);
    EstagioBoss e;
    e.nivel = r.text("nivel");
    e.nomePt = r.text("nomePt");
    e.nomeEn = r.text("nomeEn");
    e.nomeEs = r.text("nomeEs");
    e.largura = lado(r, "largura");
    e.altura = lado(r, "altura");
    // The limit is computed from largura and altura, so both must be filled before this line.
    e.labirinto = textoLimitado(r, "labirinto", maximoCaracteresLabirinto(e.largura, e.altura), e.largura, e.altura);
    e.ultimaFase = r.boolean("ultimaFase");
    // Absent, it places nothing (an arena without a boss is refused by the arena check).
    e.inimigos = textoLimitadoOu(r, "inimigos", maximoCaracteresGrupos(e.largura, e.altura), e.largura, e.altura);
    e.spritesChao = nomes<8>(r, "spritesChao");
    e.spritesParede = nomes<16>(r, "spritesParede");
    e.armadilhas = nomes<4>(r, "armadilhas");
    e.bauFase = r.text("bauFase");
    e.victoryCard = r.text("victoryCard");
    // Smallest and largest count are both warp.size(), which is 3, so the copy below fills the
    // array exactly.
    const auto warp = r.booleans("warp", e.warp.size(), e.warp.size());
    std::copy(warp.begin(), warp.end(), e.warp.begin());
    e.atualicaoCofre = r.integer("atualicaoCofre");
    const Grade arena = lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    // Bomb arms stop only at walls, so the arena is closed all round.
    for (int x = 0; x < e.largura; ++x)
        for (int y = 0; y < e.altura; ++y) {
            // In a 5 x 4 arena 14 of the 20 cells are border. Only code 1 passes: a door or a
            // false wall there is refused too.
            const bool borda = x == 0 || y == 0 || x == e.largura - 1 || y == e.altura - 1;
            if (borda && arena(x, y) != PAREDE)
                throw engine::ContentError(file, "maze text: border cell (" + std::to_string(x) + ", " +
                                                     std::to_string(y) + ") is not a wall");
        }
    // Needs the finished arena, since the placements are judged against its cells.
    validarPosicionamento(lerTextoPosicionamento(e.inimigos, file), arena, file);
    r.finish();
    e.arquivo = file;
    return e;
}
