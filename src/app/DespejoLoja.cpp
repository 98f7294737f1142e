/*
 * Adds the state of an open shop to the dump, mixing the shop's own numbers with the text its
 * labels currently hold. Labels and images that are not set come out as empty strings.
 */
#include "app/DespejoLoja.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/AtributoLoja.h"
#include "ui/Loja.h"
#include "ui/Textos.h"
#include <nlohmann/json.hpp>

namespace app {

namespace {
// Joins sheet name and frame number: frame 3 of a sprite "x" gives "x:3".
std::string sprite(const engine::Image* img) { return img ? img->sprite + ":" + std::to_string(img->frame) : ""; }
} // namespace

void despejarLoja(nlohmann::json& j) {
    auto* loja = engine::Engine::current().scene().findObjectOfType<Loja>();
    // Outside the shop the dump has no "shop" key at all.
    if (!loja) return;
    nlohmann::json s;
    s["moedas"] = loja->moedas;
    s["maximoNoCofre"] = loja->teto();
    s["moedasCofre"] = loja->moedasCofre ? loja->moedasCofre->text : "";
    s["indexAtributoAtual"] = loja->indexAtributoAtual;
    s["tutorialAberto"] = loja->tutorialAberto();
    s["nivelAtributo"] = loja->nivelAtributo;
    nlohmann::json entradas = nlohmann::json::array();
    for (size_t i = 0; i < loja->atributos.size(); ++i) {
        const auto* a = loja->atributos[i].get();
        // Empty slots are skipped, so an entry's place in the array can differ from its slot;
        // "index" keeps the real one, which is also what precoDe receives.
        if (!a) continue;
        entradas.push_back({{"index", i},
                            {"nome", telas::textoDaLista(a->nome, pref::idiomaTextos())},
                            {"nivel", a->nivel},
                            {"nivelMaximo", a->nivelMaximo},
                            {"preco", loja->precoDe(int32_t(i))},
                            {"sprite", sprite(a->sRenderer.get())}});
    }
    s["entradas"] = entradas;
    // The "popUp" key exists only while the pop-up is open.
    if (loja->popUpAberto()) {
        s["popUp"] = {{"nome", loja->nomeDoAtributoPopUp ? loja->nomeDoAtributoPopUp->text : ""},
                      {"preco", loja->valorAtributo ? loja->valorAtributo->text : ""},
                      {"moedas", loja->moedasPopUp ? loja->moedasPopUp->text : ""},
                      {"imagem", sprite(loja->costelacaoAtualAtributo.get())},
                      {"botaoComprar", loja->botaoComprar && loja->botaoComprar->activeSelf()}};
    }
    j["shop"] = s;
}

} // namespace app
