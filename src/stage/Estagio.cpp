/*
 * Builds a normal stage from its JSON record, field by field, through one RecordReader. The
 * monster counts follow the rows of kTiposMonstro, so each row decides which field is read and
 * whether it may be missing. When an engine exists, floor and wall sprite names are also checked
 * against its sprite store; without one, that check is skipped.
 */
#include "stage/Estagio.h"

#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteStore.h"
#include "stage/CamposJson.h"

#include <nlohmann/json.hpp>

Estagio Estagio::fromJson(const nlohmann::json& j, const std::string& file) {
    using namespace camposJson;
    engine::RecordReader r(j, file);
    Estagio e;
    e.nivel = r.text("nivel");
    e.nomePt = r.text("nomePt");
    e.nomeEn = r.text("nomeEn");
    e.nomeEs = r.text("nomeEs");
    e.antesDoBoss = r.boolean("antesDoBoss");
    e.bossSeguinte = r.nullableText("bossSeguinte");
    e.largura = lado(r, "largura");
    e.altura = lado(r, "altura");
    e.qntdChavesChao = r.integer("qntdChavesChao");
    e.qntdChavesInimigos = r.integer("qntdChavesInimigos");
    for (size_t i = 0; i < kNumTiposMonstro; ++i) {
        const TipoMonstro& tipo = kTiposMonstro[i];
        // A row whose field is not required counts 0 when the record leaves it out. Index i ties
        // the count to its table row, so both must keep the same order.
        e.quantidades[i] = tipo.campoExigido ? r.integer(tipo.campo) : r.integerOr(tipo.campo, 0);
    }
    e.quantidadeEspinho = r.integer("quantidadeEspinho");
    e.quantidadeTeia = r.integer("quantidadeTeia");
    e.temBau = r.boolean("temBau");
    e.temCofre = r.boolean("temCofre");
    e.spritesChao = nomes<8>(r, "spritesChao");
    e.spritesParede = nomes<16>(r, "spritesParede");
    // With art loaded, every tile named must exist.
    if (engine::Engine::exists()) {
        const auto& sprites = engine::Engine::current().sprites();
        auto conferir = [&](const char* campo, const auto& lista) {
            // The whole array is walked, unused slots included. A refusal names the slot counting
            // from 0, as in spritesChao[3].
            for (size_t i = 0; i < lista.size(); ++i)
                if (auto p = sprites.problem(engine::SpriteRef::parse(lista[i])); !p.empty())
                    r.fail(std::string(campo) + "[" + std::to_string(i) + "]", p);
        };
        conferir("spritesChao", e.spritesChao);
        conferir("spritesParede", e.spritesParede);
    }
    e.armadilhas = nomes<4>(r, "armadilhas");
    e.bauFase = r.text("bauFase");
    e.cofre = r.text("cofre");
    r.finish();
    return e;
}
