/*
 * Turns a stage number into a track name and places the "Music" object that plays it.
 * colocarMusicaDoEstagio reads estagioAtual when called, so the stage must be set before.
 */
#include "ui/TrilhasMusica.h"
#include "engine/Scene.h"
#include "progress/DadosPartida.h"
#include "stage/OrdemBosses.h"
#include "ui/FonteMusica.h"
#include "ui/ListaMusicPlayer.h"

namespace trilhas {

std::string doEstagio(int estagio) {
    // Order 0 leaves this switch, and the track then depends on how many bosses come before the
    // stage: with one behind, it is "stage_ruins". Orders 1 and above 3 take the default arena.
    switch (ordemBosses::ordemDoBoss(estagio)) {
    case 0: break;
    case 2: return kArenaCobra;
    case 3: return kArenaEscudeiro;
    default: return kArena;
    }
    switch (ordemBosses::bossesAntes(estagio)) {
    case 0: return "stage_dungeon";
    case 1: return "stage_ruins";
    default: return "stage_cavern";
    }
}

namespace {
engine::GameObject& objetoMusica(engine::Scene& cena) {
    engine::GameObject& o = cena.createObject("Music");
    o.tag = "Music";
    o.addComponent<FonteMusica>();
    return o;
}
} // namespace

void colocarMusica(engine::Scene& cena, const std::string& trilha) {
    objetoMusica(cena).addComponent<MusicPlayer>().musica = trilha;
}

void colocarMusicaDupla(engine::Scene& cena, const std::string& abertura, const std::string& repeticao) {
    auto& k = objetoMusica(cena).addComponent<ListaMusicPlayer>();
    k.musicas[0] = abertura;
    k.musicas[1] = repeticao;
}

void colocarMusicaDoEstagio(engine::Scene& cena) {
    colocarMusica(cena, doEstagio(DadosPartida::Instance().estagioAtual));
}

} // namespace trilhas
