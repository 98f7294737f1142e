#include "online/CatalogoConquistas.h"

#include <algorithm>
#include <set>

#include "engine/ContentError.h"

namespace {

using nlohmann::json;

std::string textoNaoVazio(const json& j, const char* campo, const std::string& onde, const std::string& file) {
    auto it = j.find(campo);
    if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        throw engine::ContentError(file, onde + "field '" + campo + "': expected a non-empty text");
    return it->get<std::string>();
}

} // namespace

CatalogoConquistas CatalogoConquistas::fromJson(const json& j, const std::string& file) {
    if (!j.is_object()) throw engine::ContentError(file, "expected an object with 'conquistas' and 'eventos'");
    CatalogoConquistas c;
    std::set<std::string> ids;

    auto lista = j.find("conquistas");
    if (lista == j.end() || !lista->is_array())
        throw engine::ContentError(file, "field 'conquistas': expected an array");
    for (size_t i = 0; i < lista->size(); ++i) {
        const json& e = (*lista)[i];
        const std::string onde = "conquistas[" + std::to_string(i) + "]: ";
        if (!e.is_object()) throw engine::ContentError(file, onde + "expected an object");
        Conquista q;
        q.id = textoNaoVazio(e, "id", onde, file);
        auto nome = e.find("nome");
        if (nome == e.end() || !nome->is_array() || nome->size() != 3)
            throw engine::ContentError(file, onde + "field 'nome': expected three texts (Portuguese, English, Spanish)");
        for (size_t k = 0; k < 3; ++k) {
            if (!(*nome)[k].is_string() || (*nome)[k].get_ref<const std::string&>().empty())
                throw engine::ContentError(file, onde + "field 'nome' [" + std::to_string(k) + "]: expected a non-empty text");
            q.nome[k] = (*nome)[k].get<std::string>();
        }
        if (auto p = e.find("passos"); p != e.end()) {
            if (!p->is_number_integer() || p->get<int64_t>() < 1 || p->get<int64_t>() > 1000000000)
                throw engine::ContentError(file, onde + "field 'passos': expected a whole number from 1 to 1000000000");
            q.passos = p->get<int>();
        }
        if (!ids.insert(q.id).second) throw engine::ContentError(file, onde + "identifier \"" + q.id + "\" is listed twice");
        c.conquistas.push_back(std::move(q));
    }

    auto eventos = j.find("eventos");
    if (eventos == j.end() || !eventos->is_array()) throw engine::ContentError(file, "field 'eventos': expected an array");
    for (size_t i = 0; i < eventos->size(); ++i) {
        const json& e = (*eventos)[i];
        if (!e.is_string() || e.get_ref<const std::string&>().empty())
            throw engine::ContentError(file, "eventos[" + std::to_string(i) + "]: expected a non-empty text");
        if (!ids.insert(e.get<std::string>()).second)
            throw engine::ContentError(file, "eventos[" + std::to_string(i) + "]: identifier \"" + e.get<std::string>() +
                                                 "\" is listed twice");
        c.eventos.push_back(e.get<std::string>());
    }
    return c;
}

const CatalogoConquistas::Conquista* CatalogoConquistas::conquista(const std::string& id) const {
    auto it = std::find_if(conquistas.begin(), conquistas.end(), [&](const Conquista& q) { return q.id == id; });
    return it == conquistas.end() ? nullptr : &*it;
}

bool CatalogoConquistas::temEvento(const std::string& id) const {
    return std::find(eventos.begin(), eventos.end(), id) != eventos.end();
}
