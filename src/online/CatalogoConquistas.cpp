/*
 * Reads the catalogue of achievements and events from JSON and answers lookups by id. Reading is
 * strict: an empty name, an empty id or a repeated one is reported as an error of the field that
 * holds it.
 */
#include "online/CatalogoConquistas.h"

#include <algorithm>
#include <set>

#include "engine/ContentError.h"
#include "engine/RecordReader.h"

#include <nlohmann/json.hpp>

namespace {

using engine::RecordReader;
using nlohmann::json;

std::string textoNaoVazio(RecordReader& r, const char* campo) {
    const std::string t = r.text(campo);
    if (t.empty()) r.fail(campo, "expected a non-empty text");
    return t;
}

} // namespace

CatalogoConquistas CatalogoConquistas::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object with 'conquistas' and 'eventos'");
    RecordReader r(j, file);
    CatalogoConquistas c;
    // Shared by both lists below, so an event can't carry the id of an achievement either.
    std::set<std::string> ids;

    for (RecordReader& e : r.children("conquistas")) {
        Conquista q;
        q.id = textoNaoVazio(e, "id");
        const auto nome = e.texts("nome", 3, 3, "non-empty texts (Portuguese, English, Spanish)");
        for (size_t k = 0; k < 3; ++k) {
            if (nome[k].empty()) e.fail("nome[" + std::to_string(k) + "]", "expected a non-empty text");
            q.nome[k] = nome[k];
        }
        // The default 0 lies outside the range for written values: leaving the field out is what
        // marks an achievement unlocked at once.
        q.passos = e.integerOr("passos", q.passos, 1, 1000000000);
        if (!ids.insert(q.id).second) e.fail("id", "identifier \"" + q.id + "\" is listed twice");
        c.conquistas.push_back(std::move(q));
    }

    const auto eventos = r.texts("eventos", 0, RecordReader::kAny, "non-empty texts");
    for (size_t i = 0; i < eventos.size(); ++i) {
        const std::string onde = "eventos[" + std::to_string(i) + "]";
        if (eventos[i].empty()) r.fail(onde, "expected a non-empty text");
        if (!ids.insert(eventos[i]).second) r.fail(onde, "identifier \"" + eventos[i] + "\" is listed twice");
        c.eventos.push_back(eventos[i]);
    }
    r.finish();
    return c;
}

// Returns null for an unknown id. The pointer leads into the vector, so it holds only while this
// catalogue lives and its list isn't changed.
const CatalogoConquistas::Conquista* CatalogoConquistas::conquista(const std::string& id) const {
    auto it = std::find_if(conquistas.begin(), conquistas.end(), [&](const Conquista& q) { return q.id == id; });
    return it == conquistas.end() ? nullptr : &*it;
}

bool CatalogoConquistas::temEvento(const std::string& id) const {
    return std::find(eventos.begin(), eventos.end(), id) != eventos.end();
}
