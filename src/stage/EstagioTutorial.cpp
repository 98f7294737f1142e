#include "stage/EstagioTutorial.h"

#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"

EstagioTutorial EstagioTutorial::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    exigirObjeto(j, file);
    EstagioTutorial e;
    e.nivel = texto(j, "nivel", file);
    e.nomePt = texto(j, "nomePt", file);
    e.nomeEn = texto(j, "nomeEn", file);
    e.nomeEs = texto(j, "nomeEs", file);
    e.largura = lado(j, "largura", file);
    e.altura = lado(j, "altura", file);
    e.qntdChavesChao = inteiroOpcional(j, "qntdChavesChao", 2, file);
    e.qntdChavesInimigos = inteiroOpcional(j, "qntdChavesInimigos", 1, file);
    e.labirinto = texto(j, "labirinto", file);
    e.itens = texto(j, "itens", file);
    e.spritesChao = nomes<8>(j, "spritesChao", file);
    e.spritesParede = nomes<16>(j, "spritesParede", file);
    e.armadilhas = nomes<4>(j, "armadilhas", file);
    e.bauFase = texto(j, "bauFase", file);
    lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    return e;
}
