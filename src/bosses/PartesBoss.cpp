/*
 * Fills PartesBoss from a JSON record, one key per field: the boss and its clone are read with
 * text, the other four paths with nullableText.
 */
#include "bosses/PartesBoss.h"
#include "engine/RecordReader.h"
#include <nlohmann/json.hpp>

PartesBoss PartesBoss::fromJson(const nlohmann::json& j, const std::string& file) {
    engine::RecordReader r(j, file);
    PartesBoss p;
    p.bossBomberman = r.text("bossBomberman");
    p.cloneBomberman = r.text("cloneBomberman");
    p.cobrinhaCabeca = r.nullableText("cobrinhaCabeca");
    p.cobrinhaCorpo = r.nullableText("cobrinhaCorpo");
    p.escudeiro = r.nullableText("escudeiro");
    p.spawn = r.nullableText("spawn");
    r.finish();
    return p;
}
