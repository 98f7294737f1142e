#include "stage/Estagio.h"

#include "stage/CamposJson.h"

Estagio Estagio::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    exigirObjeto(j, file);
    Estagio e;
    e.nivel = texto(j, "nivel", file);
    e.nomePt = texto(j, "nomePt", file);
    e.nomeEn = texto(j, "nomeEn", file);
    e.nomeEs = texto(j, "nomeEs", file);
    e.antesDoBoss = logico(j, "antesDoBoss", file);
    e.bossSeguinte = textoOpcional(j, "bossSeguinte", file);
    e.largura = lado(j, "largura", file);
    e.altura = lado(j, "altura", file);
    e.qntdChavesChao = inteiro(j, "qntdChavesChao", file);
    e.qntdChavesInimigos = inteiro(j, "qntdChavesInimigos", file);
    e.quantidadeScaly = inteiro(j, "quantidadeScaly", file);
    e.quantidadeBalzur = inteiro(j, "quantidadeBalzur", file);
    e.quantidadeGolem = inteiro(j, "quantidadeGolem", file);
    e.quantidadeSlime = inteiro(j, "quantidadeSlime", file);
    e.quantidadeSpherid = inteiro(j, "quantidadeSpherid", file);
    e.quantidadeOvosSpherid = inteiro(j, "quantidadeOvosSpherid", file);
    e.quantidadeEspinho = inteiro(j, "quantidadeEspinho", file);
    e.quantidadeTeia = inteiro(j, "quantidadeTeia", file);
    e.temBau = logico(j, "temBau", file);
    e.temCofre = logico(j, "temCofre", file);
    e.spritesChao = nomes<8>(j, "spritesChao", file);
    e.spritesParede = nomes<16>(j, "spritesParede", file);
    e.armadilhas = nomes<4>(j, "armadilhas", file);
    e.bauFase = texto(j, "bauFase", file);
    e.cofre = texto(j, "cofre", file);
    return e;
}
