#include "stage/EstagioBoss.h"

#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"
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
    e.labirinto = r.text("labirinto");
    e.ultimaFase = r.boolean("ultimaFase");
    e.inimigos = r.text("inimigos");
    e.spritesChao = nomes<8>(r, "spritesChao");
    e.spritesParede = nomes<16>(r, "spritesParede");
    e.armadilhas = nomes<4>(r, "armadilhas");
    e.bauFase = r.text("bauFase");
    e.victoryCard = r.text("victoryCard");
    const auto warp = r.booleans("warp", e.warp.size(), e.warp.size());
    std::copy(warp.begin(), warp.end(), e.warp.begin());
    e.atualicaoCofre = r.integer("atualicaoCofre");
    lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    r.finish();
    return e;
}
