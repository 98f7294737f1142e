#include "ui/Configuracoes.h"
#include "core/Cenas.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "online/GooglePlayServices.h"
#include "progress/DadosPartida.h"
#include "ui/Textos.h"
#include "ui/Typewriter.h"

void Configuracoes::start() {
    ajustarBotaoLogin();
    ajustarBotaoSom();
    resetarBotoes();
    selecionarIdioma(pref::idiomaPainel());
}

void Configuracoes::ajustarBotaoLogin() {
    const bool logado = GooglePlayServices::isLogado();
    if (botaoGpgs) botaoGpgs->aplicar(statusBotoes[logado ? 1 : 0]);
    if (textoBotaoLogin) textoBotaoLogin->text = telas::texto("configuracoes", logado ? "logout" : "login");
}

void Configuracoes::ajustarBotaoSom() {
    // Only 0 and 1 are stored; anything else counts as sound on.
    const int v = pref::volumePainel() != 0 ? 1 : 0;
    engine::Engine::current().audio().setVolume(float(v));
    if (botaoSom) {
        botaoSom->sprite = statusBotaoSom[size_t(v)].name;
        botaoSom->frame = statusBotaoSom[size_t(v)].frame;
    }
}

void Configuracoes::resetarBotoes() {
    for (auto& b : botoesIdiomas)
        if (b) b->aplicar(statusBotoes[0]);
}

void Configuracoes::selecionarIdioma(int32_t idioma) {
    if (idioma >= 0 && idioma < int32_t(botoesIdiomas.size()) && botoesIdiomas[size_t(idioma)])
        botoesIdiomas[size_t(idioma)]->aplicar(statusBotoes[1]);
}

void Configuracoes::mudarIdioma(int32_t idioma) {
    resetarBotoes();
    selecionarIdioma(idioma);
    pref::definir(pref::kIdioma, idioma);
    Typewriter::mudarIdiomaDeTodos(scene());
    ajustarBotaoLogin();
}

void Configuracoes::botaoLogar() {
    if (GooglePlayServices::isLogado()) GooglePlayServices::deslogar();
    else GooglePlayServices::logar();
    ajustarBotaoLogin();
}

void Configuracoes::botaoLigarSom() {
    pref::definir(pref::kVolume, pref::volumePainel() == 0 ? 1 : 0);
    ajustarBotaoSom();
}

void Configuracoes::botaoResetar() {
    resetarBotoes();
    const int idioma = pref::idiomaPainel();
    selecionarIdioma(idioma);
    mudarIdioma(idioma);
    ajustarBotaoSom();
}

// Closing (the button or Escape) while the accessibility page is up goes back one page.
void Configuracoes::botaoFecharConfig() {
    if (acessibilidade && acessibilidade->aberta()) return acessibilidade->voltar();
    gameObject().setActive(false);
}

void Configuracoes::botaoAcessibilidade() {
    if (acessibilidade) acessibilidade->abrir();
}

void Configuracoes::botaoProfecia() { telas::irViaLoading(cenas::kHistoria); }
void Configuracoes::botaoAbrirTutorial() {
    // A fresh run, as "play" starts one: passing the tutorial goes on at the first
    // stage, whatever run the menu was left with.
    DadosPartida::zerarDados();
    telas::irViaLoading(cenas::kTutorial);
}
void Configuracoes::botaoCreditos() { telas::irViaLoading(cenas::kCreditos); }

// The first show runs the start step, which reads the stored settings; later shows
// keep what the panel's buttons left.
void Configuracoes::mostrar() {
    if (acessibilidade && acessibilidade->aberta()) acessibilidade->fechar();
    gameObject().setActive(true);
}
