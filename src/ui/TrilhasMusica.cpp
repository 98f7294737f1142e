#include "ui/TrilhasMusica.h"
#include "engine/Scene.h"
#include "progress/DadosPartida.h"
#include "ui/FonteMusica.h"
#include "ui/ListaMusicPlayer.h"

namespace trilhas {

std::string doEstagio(int estagio) {
    if (estagio == 27) return kArenaEscudeiro;
    if (estagio == 18) return kArenaCobra;
    if (estagio > 0 && estagio % 9 == 0) return kArena;
    if (estagio <= 8) return "stage_dungeon";
    if (estagio <= 17) return "stage_ruins";
    return "stage_cavern";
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

void colocarMusicaDoEstagio(engine::Scene& cena) { colocarMusica(cena, doEstagio(DadosPartida::Instance().estagioAtual)); }

} // namespace trilhas
