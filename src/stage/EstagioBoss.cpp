#include "stage/EstagioBoss.h"

#include "stage/CamposJson.h"
#include "stage/TextoLabirinto.h"

EstagioBoss EstagioBoss::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    exigirObjeto(j, file);
    EstagioBoss e;
    e.nivel = texto(j, "nivel", file);
    e.nomePt = texto(j, "nomePt", file);
    e.nomeEn = texto(j, "nomeEn", file);
    e.nomeEs = texto(j, "nomeEs", file);
    e.largura = lado(j, "largura", file);
    e.altura = lado(j, "altura", file);
    e.labirinto = texto(j, "labirinto", file);
    e.ultimaFase = logico(j, "ultimaFase", file);
    e.inimigos = texto(j, "inimigos", file);
    e.spritesChao = nomes<8>(j, "spritesChao", file);
    e.spritesParede = nomes<16>(j, "spritesParede", file);
    e.armadilhas = nomes<4>(j, "armadilhas", file);
    e.bauFase = texto(j, "bauFase", file);
    e.victoryCard = texto(j, "victoryCard", file);
    logicos(j, "warp", e.warp.data(), e.warp.size(), file);
    e.atualicaoCofre = inteiro(j, "atualicaoCofre", file);
    lerTextoLabirinto(e.labirinto, e.largura, e.altura, file);
    return e;
}
