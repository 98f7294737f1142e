/*
 * Checks one boss stage record and gathers a line of text for each problem found, so an empty list
 * means nothing was found. The checks run in a fixed order: art, placements, victory card, vault
 * level, fragment flags. A problem recorded by one does not stop those after it, so a single run
 * can report several. The card read during the victory check is kept, because the flags are judged
 * against the boss number it holds.
 */
#include "bosses/VerificadorArena.h"

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/RecordReader.h"
#include "progress/AtributosNivel.h"
#include "stage/TextoPosicionamento.h"
#include "ui/CartaoHistoria.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace {

std::string listaWarp(const std::array<bool, 3>& w) {
    std::string s = "[";
    for (size_t i = 0; i < w.size(); ++i) s += std::string(i ? ", " : "") + (w[i] ? "true" : "false");
    return s + "]";
}

// The card's own values, or nothing when its template is faulty (told on its own).
std::optional<CartaoHistoria> lerCartao(const std::string& path) {
    try {
        const nlohmann::json& j = engine::Engine::current().assets().json(path);
        engine::RecordReader r(j, path);
        engine::RecordReader valores = r.childOrEmpty("values");
        return CartaoHistoria::ler(valores);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> problemasArena(const EstagioBoss& b, const std::string& arquivo,
                                        const VerificaModelo& modelo) {
    auto& eng = engine::Engine::current();
    auto& assets = eng.assets();
    std::vector<std::string> faltas;
    auto campo = [&](const char* nome, const std::string& what) {
        faltas.push_back(arquivo + ": field '" + nome + "': " + what);
    };
    verificarArteEstagio(b, arquivo, faltas, modelo);

    // Text the parser refuses throws, and the exception's own message becomes the line as it
    // stands, without the prefix `campo` adds.
    try {
        if (!posicionaBoss(lerTextoPosicionamento(b.inimigos, arquivo)))
            campo("inimigos", "places no boss (code 1, 3 or 6): the arena would have no victory and no way out");
    } catch (const std::exception& e) {
        faltas.push_back(e.what());
    }

    std::optional<CartaoHistoria> cartao;
    if (b.victoryCard.empty()) {
        campo("victoryCard", "no victory card: the boss's death would open nothing and the door would never appear");
    } else if (!assets.exists(b.victoryCard)) {
        campo("victoryCard", "'" + b.victoryCard + "' names no template");
    } else {
        const bool sao = modeloSao(modelo, b.victoryCard, arquivo + ": field 'victoryCard'", faltas);
        std::string tipo;
        try {
            const nlohmann::json& j = assets.json(b.victoryCard);
            tipo = j.is_object() ? j.value("kind", std::string()) : std::string();
        } catch (const std::exception&) {
            tipo = "?"; // does not parse: told by the template check
        }
        // The card is read only when the kind matches and `modeloSao` returned true. On every
        // other path `cartao` stays empty, which also skips the flag check at the end.
        if (tipo == "?") {
        } else if (tipo != "VictoryCard")
            campo("victoryCard", "'" + b.victoryCard + "' is a '" + tipo + "' template, not a victory card");
        else if (sao && (cartao = lerCartao(b.victoryCard)) && cartao->cenaInicial)
            campo("victoryCard", "'" + b.victoryCard +
                                     "' is the opening story's card (cenaInicial): it ends in the main menu, not in "
                                     "the arena's door");
    }

    try {
        const AtributosNivel& t = *assets.shared<AtributosNivel>("Atributos/Nivel de Atributos");
        // Levels are indexes into the table, so with 5 entries 0 to 4 pass and 5 is reported. The
        // cast to int comes before the subtraction, so an empty table gives -1 and refuses every
        // level.
        const int ultimo = int(t.maximoMoedaCofre.size()) - 1;
        if (b.atualicaoCofre < 0 || b.atualicaoCofre > ultimo)
            campo("atualicaoCofre", std::to_string(b.atualicaoCofre) + " is outside the vault table's levels 0 to " +
                                        std::to_string(ultimo) + " (maximoMoedaCofre)");
    } catch (const std::exception&) {
        // The attribute tables are told on their own.
    }

    // An opening story card has already been reported above, so its boss number is not held
    // against the flags.
    if (cartao && !cartao->cenaInicial) {
        int primeiro = -1;
        // Stops at the first true flag: [false, true, true] gives 1, which agrees with a card
        // whose `bossAtual` is 1 although entry 2 is also true. With no true flag it stays -1.
        for (size_t i = 0; i < b.warp.size() && primeiro < 0; ++i)
            if (b.warp[i]) primeiro = int(i);
        const std::string regra = ": the save sets only the fragment of the first true flag, and the victory card '" +
                                  b.victoryCard + "' is boss " + std::to_string(cartao->bossAtual) +
                                  "'s, so the first true flag must be entry " + std::to_string(cartao->bossAtual);
        if (primeiro < 0) campo("warp", listaWarp(b.warp) + " unlocks no fragment" + regra);
        else if (primeiro != cartao->bossAtual)
            campo("warp", listaWarp(b.warp) + " unlocks fragment " + std::to_string(primeiro) + regra);
    }
    return faltas;
}
