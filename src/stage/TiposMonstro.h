#pragma once
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// The monster kinds a normal stage places, one row each. The stage record, the maze
// generator, the stage checker, the stage controller and the scene assembly all read
// this table; none of them names a kind. A new kind is its class, its template and
// art, one row here and its registration line.
struct TipoMonstro {
    // How the build finds a kind's cells.
    enum class Colocacao {
        CELULA_LIVRE,           // any free cell drawn at x, y >= 3
        LINHA_E_COLUNA_PROPRIAS // a row and a column no other of its kind (nor the door) has; dormant, off the board
    };

    const char* campo;     // its count field in a stage record ("quantidadeScaly")
    bool campoExigido;     // every stage record must give that field; otherwise it counts 0 when absent
    const char* slot;      // its template slot in the stage controller and the scene records
    const char* modelo;    // the template the slot holds unless a scene record names another
    bool podeTerChave;     // may carry one of qntdChavesInimigos; those kinds are placed before the keys are handed out
    const char* slotPorta; // the kind the door releases once this one is in the stage (a slot of this table), or none
    bool comLoot;          // placed by the build, it drops loot when destroyed
    Colocacao colocacao;
};

// In the build's order: first the kinds that may carry a key, in this order, then
// the keys, then the others in this order.
inline constexpr TipoMonstro kTiposMonstro[] = {
    // campo                  exigido slot          modelo                   chave  porta       loot   colocação
    {"quantidadeScaly", true, "scaly", "Templates/Scaly", true, "scaly", true, TipoMonstro::Colocacao::CELULA_LIVRE},
    {"quantidadeBalzur", true, "balzur", "Templates/Balzur", true, "balzur", true,
     TipoMonstro::Colocacao::CELULA_LIVRE},
    {"quantidadeSpherid", true, "spherid", "Templates/Spherid", true, "spherid", true,
     TipoMonstro::Colocacao::CELULA_LIVRE},
    {"quantidadeGolem", true, "golem", "Templates/Golem", true, "golem", true,
     TipoMonstro::Colocacao::LINHA_E_COLUNA_PROPRIAS},
    {"quantidadeSlime", true, "slime", "Templates/Slime", true, "slime", true, TipoMonstro::Colocacao::CELULA_LIVRE},
    // An egg is no monster the door lets out: it adds a spherid to the door's list.
    {"quantidadeOvosSpherid", true, "ovoSpherid", "Templates/OvoSpherid", false, "spherid", false,
     TipoMonstro::Colocacao::CELULA_LIVRE},
};

inline constexpr std::size_t kNumTiposMonstro = std::size(kTiposMonstro);

// The row of a slot; kNumTiposMonstro when no kind has it.
constexpr std::size_t indiceTipoMonstro(std::string_view slot) {
    for (std::size_t i = 0; i < kNumTiposMonstro; ++i)
        if (slot == kTiposMonstro[i].slot) return i;
    return kNumTiposMonstro;
}

// The kinds the controller's own operations name (an egg hatches a spherid, a slime
// splits into a slime).
inline constexpr std::size_t kTipoSpherid = indiceTipoMonstro("spherid");
inline constexpr std::size_t kTipoOvoSpherid = indiceTipoMonstro("ovoSpherid");
inline constexpr std::size_t kTipoSlime = indiceTipoMonstro("slime");
static_assert(kTipoSpherid < kNumTiposMonstro && kTipoOvoSpherid < kNumTiposMonstro && kTipoSlime < kNumTiposMonstro);

// Every door rule names a row of the table.
constexpr bool portasValidas() {
    for (const auto& t : kTiposMonstro)
        if (t.slotPorta && indiceTipoMonstro(t.slotPorta) == kNumTiposMonstro) return false;
    return true;
}
static_assert(portasValidas(), "a door rule names a slot that is not in kTiposMonstro");

// The rows in the build's order: the kinds that may carry a key, then the others.
// The keys on monsters are handed out between the two groups.
constexpr std::array<std::size_t, kNumTiposMonstro> ordemDaConstrucao() {
    std::array<std::size_t, kNumTiposMonstro> ordem{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kNumTiposMonstro; ++i)
        if (kTiposMonstro[i].podeTerChave) ordem[n++] = i;
    for (std::size_t i = 0; i < kNumTiposMonstro; ++i)
        if (!kTiposMonstro[i].podeTerChave) ordem[n++] = i;
    return ordem;
}
