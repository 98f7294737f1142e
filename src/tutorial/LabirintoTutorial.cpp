/*
 * Runs the tutorial stage from its own record until the hero passes on to the next scene. start
 * fills the HUD at once and schedules comecarGerarEstagio, which sets the fields, reads the item
 * cells, builds the grid and places everything. Lesson boxes show one at a time: caixa_ holds the
 * one on screen and fila_ those waiting, while the hero stays stopped and pause locked.
 * receberChave counts keys up to the total that opens the door.
 */
#include "tutorial/LabirintoTutorial.h"
#include "board/Porta.h"
#include "core/Cenas.h"
#include "core/Idioma.h"
#include "core/Preferencias.h"
#include "core/Transicao.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "monsters/Enemy.h"
#include "player/Player.h"
#include "progress/DadosPartida.h"
#include "stage/Celula.h"
#include "stage/TextoLabirinto.h"
#include "stage/TextoPosicionamento.h"
#include "stage/Vagas.h"
#include "tutorial/CanvasTutorial.h"
#include "ui/Hud.h"
#include "ui/HudFase.h"

using engine::GameObject;
using engine::Template;

namespace {
const Template* templateOuNada(const std::string& path) {
    return path.empty() ? nullptr : &engine::Engine::current().templates().get(path);
}
Celula celulaDe(engine::Vec2 v) { return {v.x, v.y}; }
Player* heroiDoTutorial(const Labirinto& lab) { return lab.player ? lab.player->getComponent<Player>() : nullptr; }
} // namespace

const EstagioTutorial& LabirintoTutorial::lerEstagioTutorial() {
    // Entered from the settings panel the run data may still hold the record of
    // another stage as read: this stage always reads its own.
    auto& dados = DadosPartida::Instance();
    if (!dados.estagioTutorial) dados.leuEstagio = false;
    return dados.lerEstagioTutorial();
}

void LabirintoTutorial::start() {
    if (GameObject* p = scene().findWithTag("Player")) player = p->self();
    Player* heroi = player ? player->getComponent<Player>() : nullptr;
    quadro().registrar(heroi ? heroi->posicaoAtual : Celula{1, 1}, player);
    rotacao = transform().rotation();

    DadosPartida::Instance().leuEstagio = false;
    // labirintoAtual is a copy held by value, so the build three seconds later works from it and
    // not from the run data.
    labirintoAtual = lerEstagioTutorial();
    const std::string& nome = telas::nomePorIdioma(labirintoAtual.nomePt, labirintoAtual.nomeEn, labirintoAtual.nomeEs,
                                                   pref::idiomaNomeEstagio());
    if (hudFase) hudFase->atualizarTextos(labirintoAtual.nivel, nome);
    invoke("comecarGerarEstagio", 3.0f, [this] { comecarGerarEstagio(); });
    if (hud) hud->atualizarNomeFase(labirintoAtual.nivel);
    moedas = DadosPartida::Instance().moedas;
    if (hud) hud->valorMoedas(moedas);
    if (heroi) heroi->receberHud(hud.get());
}

void LabirintoTutorial::comecarGerarEstagio() {
    const EstagioTutorial& e = labirintoAtual;
    tamanhoX = e.largura;
    tamanhoY = e.altura;
    qntdChaveNoChao = e.qntdChavesChao;
    qntdChaveNoInimigo = e.qntdChavesInimigos;
    chavesColetadas = 0;
    // Floor keys and monster keys count alike: 2 on the floor and 1 carried make 3, and the third
    // receberChave opens the door.
    quantidadeChave = e.qntdChavesChao + e.qntdChavesInimigos;
    // The stage's own array sets the count, so the record must hold at least as many entries; the
    // same goes for the two loops below.
    for (size_t i = 0; i < spritesChao.size(); ++i) spritesChao[i] = engine::SpriteRef::parse(e.spritesChao[i]);
    for (size_t i = 0; i < spritesParede.size(); ++i) spritesParede[i] = engine::SpriteRef::parse(e.spritesParede[i]);
    for (size_t i = 0; i < armadilhas.size(); ++i) armadilhas[i] = templateOuNada(e.armadilhas[i]);
    modelos.bau = templateOuNada(e.bauFase);

    // lerPosicoes goes first because the placing steps below read the cells it stores. The hero is
    // released last, once grid and items stand.
    lerPosicoes();
    gerarLabirinto();
    adicionarPorta();
    spawnarMonstro();
    adicionarChavePorPosicao();
    adicionarMoedasPorPosicao();
    construido = true;
    if (Player* heroi = heroiDoTutorial(*this)) heroi->esperandoAndar = false;
}

void LabirintoTutorial::lerPosicoes() {
    // The lists are emptied so that a second read does not double the keys and coins. Door,
    // monster and cofre keep one cell each, so the last entry of a code wins.
    posicaoChaves.clear();
    posicaoMoedas.clear();
    // Read (and checked) as the record was at load; the same text reads the same.
    for (const EntradaPosicionamento& e :
         lerTextoPosicionamento(labirintoAtual.itens, EstagioTutorial::kRegistro, "item text")) {
        const Celula c{float(e.x), float(e.y)};
        switch (e.codigo) {
        case kItemPorta: posicaoPorta = c; break;
        case kItemChave: posicaoChaves.push_back(c); break;
        case kItemMonstro: posicaoMobTeste = {c.x, c.y}; break;
        case kItemMoeda: posicaoMoedas.push_back(c); break;
        case kItemCofre: posicaoCofre = {c.x, c.y}; break;
        default: break;
        }
    }
}

void LabirintoTutorial::gerarLabirinto() {
    labirinto = std::make_shared<Grade>(lerTextoLabirinto(labirintoAtual.labirinto, labirintoAtual.largura,
                                                          labirintoAtual.altura, EstagioTutorial::kRegistro));
    // The hero shares this Grade through the pointer. Each call makes a new one, so he must be
    // handed it again or he would keep the old grid.
    if (Player* heroi = heroiDoTutorial(*this)) heroi->labirinto = labirinto;
    Labirinto::gerarLabirinto();
}

void LabirintoTutorial::spawnarMonstro() {
    // Each placed one keeps its world position in the field that held its cell.
    auto colocar = [&](const Template* t, engine::Vec2& onde) {
        // A negative coordinate, the initial -1, means no cell was named. After placing, the field
        // holds a world position, so running this twice without lerPosicoes between would take
        // that position for a cell.
        if (!t || onde.x < 0 || onde.y < 0) return;
        const Celula c = celulaDe(onde);
        registrarPersonagem(*t, c, c, false);
        onde = centro(c);
    };
    colocar(mobTutorial, posicaoMobTeste);
    colocar(modelos.cofre, posicaoCofre);
}

void LabirintoTutorial::adicionarChavePorPosicao() {
    for (Celula c : posicaoChaves) {
        quadro().adicionarItem(c, modelos.chave ? criarNaCelula(*modelos.chave, c).self() : engine::Ref<GameObject>{});
    }
}

void LabirintoTutorial::adicionarMoedasPorPosicao() {
    for (Celula c : posicaoMoedas) {
        quadro().adicionarItem(c, modelos.moeda ? criarNaCelula(*modelos.moeda, c).self() : engine::Ref<GameObject>{});
    }
}

void LabirintoTutorial::abrirCaixaDialogo(const Template* canvasEspecifico) {
    if (!canvasEspecifico) return;
    if (caixa_) {
        fila_.push_back(canvasEspecifico);
        return;
    }
    mostrarCaixa(*canvasEspecifico);
}

void LabirintoTutorial::abrirCaixaDialogo() {
    // Past the last lesson the call does nothing. The index moves on even when the box has to wait
    // in fila_, so the next call asks for the following lesson.
    if (licaoAtual < 0 || size_t(licaoAtual) >= listaTutorial.size()) return;
    const Template* licao = listaTutorial[size_t(licaoAtual)];
    licaoAtual += 1;
    abrirCaixaDialogo(licao);
}

void LabirintoTutorial::mostrarCaixa(const Template& t) {
    if (hud) hud->desativarPausa = true;
    pararPlayer();
    GameObject& caixa = instantiate(t, {0, 0});
    caixa_ = caixa.self();
    if (auto* c = caixa.getComponent<CanvasTutorial>()) c->model = engine::refOf(this);
}

void LabirintoTutorial::fecharMensagem(GameObject& caixa) {
    if (caixa_.raw() == &caixa) caixa_ = {};
    destroy(caixa);
    // With A on screen and B waiting, closing A shows B and returns early, so pause stays locked
    // and the hero stopped until B closes too.
    if (!fila_.empty()) {
        const Template* proxima = fila_.front();
        fila_.pop_front();
        mostrarCaixa(*proxima);
        return;
    }
    if (hud) hud->desativarPausa = false;
    if (Player* heroi = heroiDoTutorial(*this); heroi && heroi->vivo) heroi->esperandoAndar = false;
}

void LabirintoTutorial::receberChave() {
    chavesColetadas += 1;
    // Testing for equality opens the door and the all-keys box once, on the key that completes the
    // total, and not again on later ones.
    if (chavesColetadas == quantidadeChave) {
        if (portaEstagio)
            if (auto* p = portaEstagio->getComponent<Porta>()) p->abrir();
        abrirCaixaDialogo(canvasTodasChaves);
    }
    if (hud) hud->coletarChave(float(chavesColetadas), float(quantidadeChave));
    if (!quadro().posicaoPersonagens().empty())
        mostrarEfeito(modelos.efeitoChave, quadro().posicaoPersonagens()[kSlotHeroi]);
}

void LabirintoTutorial::passarEstagio() {
    auto& eng = engine::Engine::current();
    if (eng.clock().timeScale == 0) eng.clock().timeScale = 1;
    // Marks the tutorial's record as not read, so the stage to come does not take it for its own.
    DadosPartida::Instance().leuEstagio = false;
    pref::definir(pref::kPassouTutorial, 1);
    // The stage number stays: the run goes on at the stage it was at (the first).
    telas::irViaLoading(cenas::kEstagio);
}
