/*
 * Keeps the chain of segments behind the head: it grows at the tail, passes each new destination
 * down the line and shrinks from the tail when a segment is lost. The head drives it through
 * adicionarDestino, and it answers by switching the aura and sending the head into flight.
 */
#include "bosses/CobraCompleta.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CorpoCobra.h"
#include "bosses/TiposBoss.h"
#include "core/Arena.h"
#include "engine/GameObject.h"
#include "stage/TextoPosicionamento.h"
#include <cmath>

void CobraCompleta::addCorpo(CorpoCobra& corpo) {
    corpo.corpoCompleto = shared_from_this();
    corpo.transformarCauda();
    if (CabecaCobra* c = cabeca.get()) c->mostrarAura(true);
    // Done before the push, while back() is still the old tail.
    if (!partesCorpo.empty())
        if (CorpoCobra* ultimo = partesCorpo.back().get()) ultimo->removerStatusCauda();
    partesCorpo.push_back(engine::refOf(&corpo));
}

void CobraCompleta::adicionarDestino(engine::Vec2 novoDestino) {
    // One segment at most per call, laid where the tail is heading. If none can be made, the next
    // push tries again.
    if (segmentos() < quantidadePartes) {
        CorpoCobra* ultimo = partesCorpo.empty() ? nullptr : partesCorpo.back().get();
        CabecaCobra* c = cabeca.get();
        const engine::Vec2 onde = ultimo ? ultimo->destino : c ? c->destino : novoDestino;
        if (Arena* a = arena.get(); a && modeloCorpo)
            if (engine::GameObject* o = a->registrarNoMundo(*modeloCorpo, onde))
                if (auto* corpo = o->getComponent<CorpoCobra>()) {
                    corpo->destino = onde;
                    addCorpo(*corpo);
                }
    }
    // Runs from tail to front so each segment reads its neighbour's old value. With destinations
    // C, B, A from the front, pushing D leaves D, C, B.
    for (size_t i = partesCorpo.size(); i-- > 1;)
        if (partesCorpo[i] && partesCorpo[i - 1]) partesCorpo[i]->destino = partesCorpo[i - 1]->destino;
    if (!partesCorpo.empty() && partesCorpo.front()) partesCorpo.front()->destino = novoDestino;
}

void CobraCompleta::colocarRespawn(ColocacaoArena& colocacao, engine::GameObject*, Celula posicao) {
    if (engine::GameObject* o = colocacao.ultimo[kCabecaCobra].get())
        if (auto* cabeca = o->getComponent<CabecaCobra>(); cabeca && cabeca->corpoCompleto)
            cabeca->corpoCompleto->addRespawn(posicao);
    if (Arena* a = colocacao.arena.get()) a->criarSpawn(posicao);
}

void CobraCompleta::ajustarPosicaoTodos() {
    for (auto& p : partesCorpo)
        if (CorpoCobra* s = p.get()) s->transform().setPosition(centro(s->posicaoAtual));
}

void CobraCompleta::perderParte() {
    // Keeps the chain alive while its last owner may be the segment going now.
    const auto manter = shared_from_this();
    // Compares the value before the decrement: 3 to 2 keeps the aura, 2 to 1 hides it. Lowering
    // the target also stops the lost segment from growing back.
    if (quantidadePartes-- == 2)
        if (CabecaCobra* c = cabeca.get()) c->mostrarAura(false);
    if (partesCorpo.empty()) return;
    engine::Ref<CorpoCobra> cauda = partesCorpo.back();
    partesCorpo.pop_back();
    if (CorpoCobra* s = cauda.get()) s->destruir();
    if (!partesCorpo.empty())
        if (CorpoCobra* nova = partesCorpo.back().get()) nova->transformarCauda();
    // Comes last so the sprint counts the segments that remain.
    if (CabecaCobra* c = cabeca.get()) c->ativarFuga(true);
}

// Unlike perderParte, it leaves quantidadePartes alone and starts no flight, as the head is
// already dead.
void CobraCompleta::destruirCauda() {
    const auto manter = shared_from_this();
    if (partesCorpo.empty()) return;
    engine::Ref<CorpoCobra> cauda = partesCorpo.back();
    partesCorpo.pop_back();
    if (CorpoCobra* s = cauda.get()) s->destruir();
}

void CobraCompleta::definirRespawnProximo(Celula posicaoCabeca) {
    proximoRespawn = respawnMaisLonge(respawn, posicaoCabeca);
}

Celula CobraCompleta::respawnMaisLonge(const std::vector<Celula>& pontos, Celula origem) {
    Celula melhor = origem;
    float maior = 0;
    for (const Celula& p : pontos) {
        const float d = std::hypot(p.x - origem.x, p.y - origem.y);
        // From (1,1), the points (1,5), (4,5) and (6,1) lie 4, 5 and 5 away; the strict test keeps
        // (4,5).
        if (d > maior) {
            maior = d;
            melhor = p;
        }
    }
    return melhor;
}
