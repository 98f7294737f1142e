/*
 * Turns the live board, hero and scene objects into plain values the bot can plan on. Each view
 * wraps one scene, one board pointer and one hero pointer; nearly every query reads the board
 * afresh, while the list of characters is built on first use and then kept. The registry holds a
 * cell and an object under the same index, with the hero and the door in slots of their own and
 * monsters from kPrimeiroMonstro on. Callers check that there is a board, and that it is filled,
 * before they ask about its contents.
 */
#include "bot/VistaTabuleiro.h"
#include "board/Labirinto.h"
#include "bosses/CabecaCobra.h"
#include "bosses/CobraCompleta.h"
#include "bosses/CorpoCobra.h"
#include "bosses/Escudeiro.h"
#include "bosses/LabirintoBoss.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "monsters/Bomba.h"
#include "monsters/Enemy.h"
#include "monsters/Explosao.h"
#include "monsters/RastroAcido.h"
#include "player/Player.h"
#include "stage/Grade.h"
#include "stage/Vagas.h"

namespace bot {

namespace {
// Copies the fields every enemy has. It leaves `parte` at its default, since only personagemEm
// looks at which piece of the snake it is.
VistaTabuleiro::Personagem ler(size_t i, Celula c, const Enemy& e, const Grade* g) {
    VistaTabuleiro::Personagem p;
    p.indice = i;
    p.celula = c;
    p.tipo = e.tipo();
    p.naParede = g && g->ehParede(int(c.x), int(c.y));
    p.retirado = e.retirado();
    p.cacando = e.cacando;
    p.atacando = e.atacando;
    p.temChave = e.temChave;
    p.eBoss = e.eBoss;
    p.vida = e.vida();
    p.direcao = e.direcaoAtual;
    p.campoVisao = e.campoVisao;
    return p;
}

// Looks in the first monster slot alone, so a squire registered anywhere else is not found; a
// retired one counts as none.
const Escudeiro* escudeiroDe(const Labirinto& lab) {
    engine::GameObject* o = lab.personagem(kPrimeiroMonstro);
    auto* e = o ? o->getComponent<Escudeiro>() : nullptr;
    return e && !e->retirado() ? e : nullptr;
}
} // namespace

VistaTabuleiro::VistaTabuleiro(engine::Scene& cena, const Player* heroi)
    : VistaTabuleiro(cena, cena.findObjectOfType<Labirinto>(), heroi) {}

VistaTabuleiro::VistaTabuleiro(engine::Scene& cena, const Labirinto* lab, const Player* heroi)
    : cena_(cena), lab_(lab), heroi_(heroi) {}

VistaTabuleiro::Marca VistaTabuleiro::marca() const { return lab_ ? Marca(engine::refOf(lab_)) : Marca{}; }

// Both sides are compared as the Behaviour base, the type a mark holds. With no board, an empty
// mark matches.
bool VistaTabuleiro::mesmo(const Marca& antes) const {
    return antes.get() == static_cast<const engine::Behaviour*>(lab_);
}

// Reads through the board pointer unchecked, as do most getters below; ehArena and temGrade also
// answer false when there is no board.
bool VistaTabuleiro::construido() const { return lab_->construido; }
bool VistaTabuleiro::ehArena() const { return dynamic_cast<const LabirintoBoss*>(lab_) != nullptr; }
bool VistaTabuleiro::temGrade() const { return lab_ && lab_->labirinto; }
const Grade& VistaTabuleiro::grade() const { return *lab_->labirinto; }
int VistaTabuleiro::largura() const { return lab_->tamanhoX; }
int VistaTabuleiro::altura() const { return lab_->tamanhoY; }
Celula VistaTabuleiro::porta() const { return lab_->posicaoPorta; }
int VistaTabuleiro::moedas() const { return lab_->moedas; }
int VistaTabuleiro::quantidadeChave() const { return lab_->quantidadeChave; }
int VistaTabuleiro::chavesColetadas() const { return lab_->chavesColetadas; }

bool VistaTabuleiro::registroVazio() const { return lab_->quadro().posicaoPersonagens().empty(); }
// Needs a filled registry: ask registroVazio first, as indexing an empty one is undefined.
Celula VistaTabuleiro::celulaHeroi() const { return lab_->quadro().posicaoPersonagens()[kSlotHeroi]; }

std::vector<Celula> VistaTabuleiro::ocupadas() const {
    std::vector<Celula> v;
    v.reserve(lab_->quadro().posicaoPersonagens().size());
    // Retired entries are copied as well, so kCelulaRetirada can appear in the list.
    for (size_t i = kSlotPorta; i < lab_->quadro().posicaoPersonagens().size(); ++i)
        v.push_back(lab_->quadro().posicaoPersonagens()[i]);
    return v;
}

const std::vector<VistaTabuleiro::Personagem>& VistaTabuleiro::personagens() const {
    // Later calls on this view return the same list, even if the board has changed since; a fresh
    // look needs a new view. The reference lives no longer than the view.
    if (personagens_) return *personagens_;
    std::vector<Personagem>& v = personagens_.emplace();
    const Grade* g = lab_->labirinto.get();
    const auto& posicoes = lab_->quadro().posicaoPersonagens();
    const auto& refs = lab_->quadro().personagensLabirinto();
    // Room for every entry still on the board, counted on the cells alone: one
    // allocation instead of one each time the list doubles.
    size_t naTabuleiro = 0;
    for (size_t i = kPrimeiroMonstro; i < posicoes.size() && i < refs.size(); ++i)
        if (posicoes[i] != kCelulaRetirada) ++naTabuleiro;
    v.reserve(naTabuleiro);
    for (size_t i = kPrimeiroMonstro; i < posicoes.size() && i < refs.size(); ++i) {
        const Celula c = posicoes[i];
        // The retired entry is read first: most of a long registry is retired, and
        // its cell is at hand where the object is not.
        if (c == kCelulaRetirada || !refs[i]) continue;
        // Objects without an Enemy are left out, so a place in this list is not a registry index;
        // `indice` carries that. Entries stay in ascending order, which VigiaProgresso needs for
        // its binary search.
        if (const auto* e = refs[i]->getComponent<Enemy>()) v.push_back(ler(i, c, *e, g));
    }
    return v;
}

std::optional<VistaTabuleiro::Personagem> VistaTabuleiro::personagemEm(Celula c) const {
    const int i = lab_->checarQualPersonagem(c);
    // Lower indices are not monsters, so the hero or the door on that cell gives nothing.
    if (i < kPrimeiroMonstro) return std::nullopt;
    const engine::GameObject* o = lab_->personagem(i);
    const auto* e = o ? o->getComponent<Enemy>() : nullptr;
    if (!e) return std::nullopt;
    Personagem p = ler(size_t(i), lab_->posicaoDe(i), *e, lab_->labirinto.get());
    // A character with neither snake component keeps the default part, and RoboCobra then judges
    // it by its type.
    if (const auto* s = o->getComponent<CorpoCobra>())
        p.parte = s->cauda ? Personagem::Parte::kCauda : Personagem::Parte::kCorpo;
    else if (o->getComponent<CabecaCobra>()) p.parte = Personagem::Parte::kCabeca;
    return p;
}

// Needs a hero: the pointer is read unchecked.
VistaTabuleiro::Heroi VistaTabuleiro::heroi() const {
    Heroi h;
    h.hp = heroi_->hpAtual;
    h.adrenalina = heroi_->nivelAdrenalina;
    h.velocidade = heroi_->velocidadeAtual;
    h.direcao = heroi_->direcaoAtual;
    h.vivo = heroi_->vivo;
    h.esperandoAndar = heroi_->esperandoAndar;
    h.esperandoAtacar = heroi_->esperandoAtacar;
    return h;
}

std::vector<VistaTabuleiro::Item> VistaTabuleiro::itens() const {
    std::vector<Item> v;
    v.reserve(lab_->quadro().posicaoItens().size());
    for (size_t i = 0; i < lab_->quadro().posicaoItens().size() && i < lab_->quadro().itensLabirinto().size(); ++i) {
        const auto& item = lab_->quadro().itensLabirinto()[i];
        // A slot whose object is gone is still listed, with an empty tag and `existe` false. The
        // tag is a view of the item's own text, so it must not outlive the item.
        v.push_back(
            {lab_->quadro().posicaoItens()[i], item ? std::string_view(item->tag) : std::string_view(), bool(item)});
    }
    return v;
}

std::vector<VistaTabuleiro::Bomba> VistaTabuleiro::bombas() const {
    std::vector<Bomba> v;
    // The leading :: picks the game's bomb over the nested struct of the same name.
    for (const auto* b : cena_.findObjectsOfType<::Bomba>()) v.push_back({b->posicaoBomba, b->forca});
    return v;
}

std::vector<Celula> VistaTabuleiro::explosoes() const {
    std::vector<Celula> v;
    for (const auto* x : cena_.findObjectsOfType<Explosao>()) v.push_back(x->posicao);
    return v;
}

std::vector<Celula> VistaTabuleiro::acidos() const {
    std::vector<Celula> v;
    for (const auto* a : cena_.findObjectsOfType<RastroAcido>())
        if (a->posicao != kCelulaRetirada) v.push_back(a->posicao);
    return v;
}

std::optional<VistaTabuleiro::Cobra> VistaTabuleiro::cobra() const {
    engine::GameObject* o = lab_->personagem(kPrimeiroMonstro);
    const CabecaCobra* cabeca = o ? o->getComponent<CabecaCobra>() : nullptr;
    // The snake is reported only while its head, in the first monster slot, is unretired and both
    // its body and the grid exist.
    if (!cabeca || cabeca->retirado() || !cabeca->corpoCompleto || !lab_->labirinto) return std::nullopt;
    Cobra c;
    c.cabeca = cabeca->posicaoAtual;
    c.direcao = cabeca->direcaoAtual;
    c.vida = cabeca->vida();
    c.cacando = cabeca->cacando;
    c.acidoPronto = cabeca->acidoPronto;
    c.campoVisao = cabeca->campoVisao;
    c.distanciaCuspe = cabeca->distanciaCuspaAcido;
    const CobraCompleta& corpo = *cabeca->corpoCompleto;
    for (int i = 0; i < corpo.segmentos(); ++i) {
        const CorpoCobra* s = corpo.partesCorpo[size_t(i)].get();
        // A lost segment leaves a blank entry instead of being skipped, so positions keep their
        // meaning: with 5 segments, index 3 is the one before the tail whatever was cut. RoboCobra
        // counts on this, and on the list's size to tell when the head may be struck.
        if (!s || s->retirado()) c.corpo.push_back({});
        else c.corpo.push_back({s->posicaoAtual, true, s->cauda});
    }
    return c;
}

std::optional<VistaTabuleiro::Escudeiro> VistaTabuleiro::escudeiro() const {
    const ::Escudeiro* q = escudeiroDe(*lab_);
    if (!q) return std::nullopt;
    Escudeiro e;
    // The cell comes from the registry under the squire's own id, while the other fields come from
    // the squire itself.
    e.celula = lab_->posicaoDe(q->id);
    e.direcao = q->direcaoAtual;
    e.campoVisao = q->campoVisao;
    e.fugindo = q->fugindo;
    e.invulneravel = q->invulneravel;
    e.atacando = q->atacando;
    return e;
}

// Asks the squire's own rule whether a blow from that cell meets its front; false when no squire
// stands.
bool VistaTabuleiro::escudoCobre(Celula atacante) const {
    const ::Escudeiro* q = escudeiroDe(*lab_);
    return q && q->checarPlayerAtacouFrente(atacante);
}

} // namespace bot
