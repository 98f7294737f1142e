/*
 * Reads the tutorial record field by field, then parses its maze text purely as a check.
 */
#include "stage/EstagioTutorial.h"

#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"

#include <nlohmann/json.hpp>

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
    // The fallbacks 2 and 1 repeat the member initialisers in EstagioTutorial, so change both
    // together.
    e.qntdChavesChao = r.integerOr("qntdChavesChao", 2);
    e.qntdChavesInimigos = r.integerOr("qntdChavesInimigos", 1);
    e.labirinto = r.text("labirinto");
    e.itens = r.text("itens");
    e.spritesChao = nomes<8>(r, "spritesChao");
    e.spritesParede = nomes<16>(r, "spritesParede");
    e.armadilhas = nomes<4>(r, "armadilhas");
    e.bauFase = r.text("bauFase");
    // The resulting grid is dropped. The call has to follow the reads of largura and altura, which
    // it takes as the maze's size.
    lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    r.finish();
    return e;
}
