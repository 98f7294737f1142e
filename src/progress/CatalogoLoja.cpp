/*
 * Reads the shop's catalogue from JSON into plain entries and checks it against other content. The
 * reading half enforces the shape of the one record and fails on a fault, while problemasLoja
 * compares a loaded catalogue with the attribute tables and the sprites and collects what it finds
 * as text.
 */
#include "progress/CatalogoLoja.h"

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "engine/SpriteRef.h"
#include "progress/AtributosNivel.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace {

using engine::RecordReader;

constexpr const char* kTresIdiomas = "texts (Portuguese, English, Spanish)";

} // namespace

EntradaLoja EntradaLoja::ler(RecordReader& r, bool anima) {
    EntradaLoja e;
    e.nivelMaximo = r.integer("nivelMaximo", 1, 1000);
    // The highest level is shown too, so every level up to it has a picture and a price.
    const size_t precisa = anima ? 1 : size_t(e.nivelMaximo) + 1;
    // An attribute with nivelMaximo 5 needs at least 6 pictures and 6 prices, for levels 0 to 5;
    // anima needs one of each whatever its ceiling.
    e.niveisSprite = r.texts("niveisSprite", precisa, RecordReader::kAny, "pictures");
    e.precoPorNivel = r.integers("precoPorNivel", precisa, RecordReader::kAny, 1, 1000000);
    e.nome = r.texts("nome", 3, 3, kTresIdiomas);
    e.descricao = r.texts("descricao", 3, 3, kTresIdiomas);
    return e;
}

CatalogoLoja CatalogoLoja::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    auto entradas = r.children("entradas");
    if (entradas.size() != size_t(kEntradas))
        r.fail("entradas", "expected 5 entries (Fortitude, Potência, Celeridade, Fortuna, anima)");
    CatalogoLoja c;
    for (size_t i = 0; i < entradas.size(); ++i)
        c.entradas.push_back(EntradaLoja::ler(entradas[i], int32_t(i) == kAnima));
    r.finish();
    return c;
}

std::vector<std::string> problemasLoja() {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    std::vector<std::string> faltas;
    try {
        const auto loja = assets.load<CatalogoLoja>(CatalogoLoja::kCaminho);
        const std::string arquivo = assets.displayName(CatalogoLoja::kCaminho);
        // Stays empty when the tables fail to load: the level comparison is then skipped, but the
        // pictures are still checked.
        std::optional<AtributosNivel> tabelas;
        try {
            tabelas = assets.load<AtributosNivel>("Atributos/Nivel de Atributos");
        } catch (const std::exception&) {} // reported on its own
        for (size_t i = 0; i < loja.entradas.size(); ++i) {
            const auto& e = loja.entradas[i];
            const std::string onde = arquivo + ": entradas[" + std::to_string(i) + "]";
            // An entry's position doubles as its Atributo index. Anima is left out because
            // nivelMaximo returns -1 for index 4, which would make its ceiling look too high.
            if (tabelas && int32_t(i) < CatalogoLoja::kAnima && e.nivelMaximo > tabelas->nivelMaximo(int32_t(i)))
                faltas.push_back(onde + ": nivelMaximo " + std::to_string(e.nivelMaximo) +
                                 " is beyond the attribute table's last level " +
                                 std::to_string(tabelas->nivelMaximo(int32_t(i))));
            for (size_t k = 0; k < e.niveisSprite.size(); ++k)
                if (auto p = eng.sprites().problem(engine::SpriteRef::parse(e.niveisSprite[k])); !p.empty())
                    faltas.push_back(onde + ": niveisSprite[" + std::to_string(k) + "]: " + p);
        }
    } catch (const std::exception& ex) {
        // A catalogue that cannot be loaded becomes a line in the list, so callers get its message
        // the same way as the other faults.
        faltas.push_back(ex.what());
    }
    return faltas;
}
