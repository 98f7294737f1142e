/*
 * Works out where a lesson box and its pointing hand fit on the canvas. daCena turns the live
 * scene into rects that must stay in sight: the hero, the cells he walks next and the HUD panels.
 * calcular then picks the box's place and, for a lesson with a direction, searches for a lane for
 * the hand that avoids those rects and the box. Nothing is kept between calls, but canvas size and
 * text scale are read afresh, so a result holds only for the current output.
 */
#include "tutorial/LayoutLicao.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "player/Player.h"
#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {

// Room left between what must be seen and what covers it, and at the canvas edge.
constexpr float kFolga = 12;
constexpr float kMargem = 24;
// How far a corridor is followed: past the canvas edge nothing more is hidden.
constexpr int kAlcance = 12;

Rect inflar(const Rect& r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

Rect aoRedor(Vec2 c, float lado) { return {c.x - lado / 2, c.y - lado / 2, lado, lado}; }

// The origin is the canvas centre, so the limits are symmetric: a canvas 1000 wide allows x from
// -476 to 476.
bool dentroDoCanvas(const Rect& r) {
    const engine::Vec2 canvas = engine::canvasSize();
    const float meiaL = canvas.x / 2 - kMargem, meiaA = canvas.y / 2 - kMargem;
    return r.x >= -meiaL && r.y >= -meiaA && r.x + r.w <= meiaL && r.y + r.h <= meiaA;
}

// Canvas units per world pixel on the current output (6 on the reference).
float unidadesPorPixelMundo() {
    // Without an engine, or when the output gives no positive scale, the reference ratio stands
    // in, so callers get a usable factor.
    if (!engine::Engine::exists()) return engine::kCanvasWidth / float(engine::Renderer::kViewWidth);
    int w, h;
    engine::Engine::current().outputSize(w, h);
    const float k = engine::Renderer::viewportFor(w, h).canvasPerWorldPixel();
    return k > 0 ? k : engine::kCanvasWidth / float(engine::Renderer::kViewWidth);
}

Vec2 passo(Direcoes d) {
    const Celula p = passoDirecao(d);
    return {p.x, p.y};
}

} // namespace

int LayoutLicao::linhasDica() { return engine::textScale() > 1.01f || engine::canvasPortrait() ? 2 : 1; }

Vec2 LayoutLicao::tamanhoCaixa() {
    const Vec2 canvas = engine::canvasSize();
    const float largura = std::min(kCaixa.x, canvas.x - 2 * kMargem);
    const float t = engine::textScale();
    // Title, page and hint lines grow with the text; the page also with the wrap.
    const float pagina = 180 * t * kCaixa.x / largura;
    // 330 is the sum of the three text parts at scale 1 (90 + 180 + 60), so at full width with a
    // one-line hint the height is kCaixa.y, 380. At half the width the page part doubles to 360
    // and the box grows by 180.
    return {largura, kCaixa.y - 330 + 90 * t + pagina + 60 * t * linhasDica()};
}

// The comparisons are strict, so rects that merely share an edge do not cross.
bool LayoutLicao::cruzam(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect LayoutLicao::retanguloCelula(Celula c, Vec2 camera, float zoom) {
    // World units to canvas units, as the picture on the output now shows them.
    const float escala = engine::Renderer::kPixelsPerUnit * zoom * unidadesPorPixelMundo();
    const Vec2 m = centro(c);
    const float lado = kLadoCelula * escala;
    return aoRedor({(m.x - camera.x) * escala, (m.y - camera.y) * escala}, lado);
}

std::vector<Rect> LayoutLicao::areasMao(Vec2 meio, Direcoes direcao) {
    const Vec2 d = passo(direcao);
    // Along the lane the hand's start covers -184 to 24 and its end -24 to 184. The two overlap,
    // so together they cover the whole stroke; the arrow lies beyond, from 186 to 314.
    const Vec2 inicio = meio - d * (kCurso / 2), fim = meio + d * (kCurso / 2);
    return {aoRedor(inicio, kMao), aoRedor(fim, kMao), aoRedor(meio + d * kDistanciaSetinha, kSetinha)};
}

std::vector<Celula> LayoutLicao::corredorSeguinte(const Grade& grade, Celula heroi, Direcoes atual, Direcoes proxima,
                                                  int licao) {
    std::vector<Celula> cells;
    // Returns the last free cell of the run, or the starting cell when a wall is next to it. The
    // starting cell is not added, and a cell already listed is skipped without ending the run.
    auto seguir = [&](Celula de, Direcoes d) {
        Celula c = de;
        for (int i = 0; i < kAlcance; ++i) {
            const Celula n = c + passoDirecao(d);
            if (grade.ehParede(int(n.x), int(n.y))) break;
            c = n;
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        }
        return c;
    };
    const Celula fim = seguir(heroi, atual);
    seguir(heroi, proxima);
    if (direcaoValida(licao)) {
        seguir(heroi, Direcoes(licao));
        seguir(fim, Direcoes(licao));
    }
    return cells;
}

std::optional<LayoutLicao::Areas> LayoutLicao::daCena(const engine::Scene& cena, int direcaoMao) {
    engine::GameObject* o = cena.findWithTag("Player");
    const Player* heroi = o ? o->getComponent<Player>() : nullptr;
    if (!heroi) return std::nullopt;
    const engine::Camera* camera = nullptr;
    for (const auto& obj : cena.objects())
        if (!obj->destroyed() && obj->activeInHierarchy())
            if (auto* c = obj->getComponent<engine::Camera>()) {
                camera = c;
                break;
            }
    if (!camera) return std::nullopt;
    const Vec2 olho = camera->gameObject().transform.position();
    Areas a;
    const Vec2 p = o->transform.position();
    const Celula celula = celulaDoMundo(p.x, p.y);
    // The rect's y is its lower edge, so adding to the height below raises only the top: 100 tall
    // becomes 125 with the feet in place.
    a.heroi = retanguloCelula(celula, olho, camera->zoom);
    // His sprite may stand a quarter of a cell above his cell.
    a.heroi.h += a.heroi.h / 4;
    if (heroi->labirinto)
        for (Celula c :
             corredorSeguinte(*heroi->labirinto, celula, heroi->direcaoAtual, heroi->proximaDirecao, direcaoMao))
            a.corredor.push_back(retanguloCelula(c, olho, camera->zoom));
    // Only the direct children of the HUD surface count, and those inactive or without width are
    // left out.
    if (engine::GameObject* superficie = cena.findByName("SuperficieHud"))
        for (engine::GameObject* peca : superficie->transform.children())
            if (peca->activeInHierarchy())
                if (auto* r = peca->getComponent<engine::UiRect>(); r && r->canvasSizeNow().x > 0)
                    a.hud.push_back(r->canvasRect());
    return a;
}

LayoutLicao LayoutLicao::calcular(const Areas& areas, int direcaoMao) {
    LayoutLicao l;
    const engine::Vec2 canvas = engine::canvasSize();
    const float meiaA = canvas.y / 2;
    const Vec2 tam = tamanhoCaixa();
    // The box may cover the HUD but the hand may not, hence the flag; hero and corridor are tested
    // for both.
    auto esconde = [&](const Rect& r, bool hud) {
        if (cruzam(inflar(areas.heroi, kFolga), r)) return true;
        for (const Rect& c : areas.corredor)
            if (cruzam(inflar(c, kFolga), r)) return true;
        if (hud)
            for (const Rect& h : areas.hud)
                if (cruzam(inflar(h, kFolga), r)) return true;
        return false;
    };
    // The bottom keeps the HUD in sight (the lessons speak of it); the top only when
    // the hero's way lies below.
    const Rect embaixo{-tam.x / 2, -meiaA + kMargem, tam.x, tam.y};
    const Rect emCima{-tam.x / 2, meiaA - kMargem - tam.y, tam.x, tam.y};
    // The top is taken only when the bottom hides something and the top does not; if both hide
    // something, the box stays at the bottom.
    l.caixa = !esconde(embaixo, false) || esconde(emCima, false) ? embaixo : emCima;
    if (!direcaoValida(direcaoMao)) return l;

    // The nearest lane beside the hero, across his corridor rather than along it.
    const Direcoes d = Direcoes(direcaoMao);
    const Vec2 eixo = passo(d);
    // Swapping x and y turns the axis a quarter: for (1, 0) the side is (0, 1), so desvio moves
    // the lane away from the hero's line.
    const Vec2 lado{eixo.y, eixo.x};
    const Vec2 c = areas.heroi.center();
    float melhor = INFINITY;
    for (float desvio = 120; desvio <= 600; desvio += 24)
        for (float s : {1.0f, -1.0f})
            for (float aoLongo = -480; aoLongo <= 480; aoLongo += 24) {
                const Vec2 meio = c + lado * (desvio * s) + eixo * aoLongo;
                // Moving along the axis costs half as much as moving aside, and the negative side
                // one more, which settles ties between sides. A lane 120 aside and 48 along costs
                // 144, against 120 directly beside the hero.
                const float custo = desvio + std::fabs(aoLongo) * 0.5f + (s < 0 ? 1.0f : 0.0f);
                // The cost is compared before the costly rect tests, and on equal cost the earlier
                // find stays. If no lane serves, meioMao remains empty.
                if (custo >= melhor) continue;
                bool serve = true;
                for (const Rect& r : areasMao(meio, d))
                    if (!dentroDoCanvas(r) || esconde(r, true) || cruzam(inflar(l.caixa, kFolga), r)) {
                        serve = false;
                        break;
                    }
                if (!serve) continue;
                melhor = custo;
                l.meioMao = meio;
            }
    return l;
}
