// What a bad bomb, blast, spherid or spawner record says, and that the shipped ones are sound.
#include "support/TabuleiroTeste.h"

using testsupport::TabuleiroTeste;

namespace {

// Takes the whole set of values as given and adds nothing, so a row that leaves a field out really
// lacks it.
nlohmann::json bomba(nlohmann::json valores) { return {{"kind", "Bomba"}, {"values", std::move(valores)}}; }

// Starts from a complete set of values and then overwrites one field, so the named field is the
// single thing wrong. The sterile spell is filled in first because the common test values lack it;
// when campo is tempoEsteril itself, the later write wins and 5 becomes 0.
nlohmann::json spherid(const char* campo, nlohmann::json valor) {
    nlohmann::json v = testsupport::valoresTeste();
    v["tempoEsteril"] = 5;
    v[campo] = std::move(valor);
    return {{"kind", "Spherid"}, {"values", v}};
}

} // namespace

TEST(RegistrosBomba, ABadRecordNamesItsFileAndField) {
    struct Caso {
        const char* nome;
        nlohmann::json registro;
        const char* mensagem;
    };
    // A row keeps its other needed fields good, so the message can be pinned to one cause: the
    // bomb without a ring delay has a proper blast, for instance. References fail in two ways:
    // Templates/Fumaca exists but is of the wrong kind, while Templates/NaoExiste is not there at
    // all.
    const Caso casos[] = {
        {"a bomb without values", {{"kind", "Bomba"}}, "field 'values': missing"},
        {"a bomb without its blast", bomba({{"tempoDelayExplosoesLaterais", 0.1}}), "field 'values.explosao': missing"},
        {"a bomb whose blast is no blast",
         bomba({{"explosao", "Templates/Fumaca"}, {"tempoDelayExplosoesLaterais", 0.1}}), "must be of kind 'Explosao'"},
        {"a bomb without its ring delay", bomba({{"explosao", "Templates/Explosao"}}),
         "field 'values.tempoDelayExplosoesLaterais': missing"},
        {"a negative ring delay", bomba({{"explosao", "Templates/Explosao"}, {"tempoDelayExplosoesLaterais", -1}}),
         "field 'values.tempoDelayExplosoesLaterais': expected seconds"},
        {"a blast sound that is no name",
         bomba({{"explosao", "Templates/Explosao"}, {"tempoDelayExplosoesLaterais", 0.1}, {"somExplosao", 3}}),
         "field 'values.somExplosao'"},
        {"a blast that never goes out",
         {{"kind", "Explosao"}, {"values", {{"tempoSumir", 0}}}},
         "field 'values.tempoSumir'"},
        {"a spherid without a sterile spell",
         {{"kind", "Spherid"}, {"values", testsupport::valoresTeste()}},
         "field 'values.tempoEsteril': missing"},
        {"a sterile spell too short to stop a flood of eggs", spherid("tempoEsteril", 0),
         "field 'values.tempoEsteril'"},
        {"a spherid whose bomb is no bomb", spherid("bomba", "Templates/Explosao"), "must be of kind 'Bomba'"},
        {"a fuse of text", spherid("tempoExplosao", "2"), "field 'values.tempoExplosao'"},
        {"a spawner without a monster",
         {{"kind", "SpawnMob"}, {"values", {{"tempoReproducao", 3}}}},
         "field 'values.inimigo': missing"},
        {"a spawner of a monster that is not there",
         {{"kind", "SpawnMob"}, {"values", {{"inimigo", "Templates/NaoExiste"}, {"tempoReproducao", 3}}}},
         "field 'values.inimigo'"},
        {"a spawner without its wait",
         {{"kind", "SpawnMob"}, {"values", {{"inimigo", "Templates/Scaly"}}}},
         "field 'values.tempoReproducao': missing"},
    };
    // Row i becomes Templates/Ruim followed by i, and the loop below rebuilds the same name to
    // look it up.
    std::map<std::string, nlohmann::json> extras;
    for (size_t i = 0; i < std::size(casos); ++i) extras["Templates/Ruim" + std::to_string(i)] = casos[i].registro;
    // The board is a lone wall cell because no bomb or monster is placed; it is there for its
    // template store, which must hold the bad records before check() is called.
    TabuleiroTeste t({"#"}, testsupport::valoresTeste(), 0.2f, extras);
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        const std::string problema = t.eng->templates().check("Templates/Ruim" + std::to_string(i));
        // The number is followed by .json in the search, so Ruim1 cannot be satisfied by a message
        // about Ruim12.
        EXPECT_NE(problema.find("Ruim" + std::to_string(i) + ".json"), std::string::npos) << problema;
        // The expected text is a fragment, so a message may say more around it, but it must name
        // the field or the kind at fault.
        EXPECT_NE(problema.find(casos[i].mensagem), std::string::npos) << problema;
    }
    // An empty answer means no problem was found, and printing the name shows which template
    // failed.
    for (const char* p :
         {"Templates/Bomba", "Templates/Explosao", "Templates/Spherid", "Templates/OvoSpherid", "Templates/SpawnMob"})
        EXPECT_EQ(t.eng->templates().check(p), "") << p;
}
