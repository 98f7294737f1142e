#pragma once
#include "engine/Math.h"
#include "stage/Celula.h"
#include "stage/Direcoes.h"
#include "stage/Grade.h"
#include <optional>
#include <vector>

namespace engine {
class Scene;
}

// Where a lesson box and its pointing hand go on the canvas: the box clear of the
// hero, the hand clear of the hero, of the corridor he walks next, of the box and
// of the HUD. Everything in canvas units (centre origin, y up).
class LayoutLicao {
public:
    // What must stay in sight while a lesson is read.
    struct Areas {
        engine::Rect heroi;                 // the hero's cell, with room for his head
        std::vector<engine::Rect> corredor; // the cells he walks next
        std::vector<engine::Rect> hud;      // the HUD's panels
    };

    // The hand's parts, relative to the centre of its lane: it slides kCurso along
    // its direction, starting kCurso / 2 behind the centre; the arrow sits ahead.
    static constexpr float kMao = 208;
    static constexpr float kCurso = 160;
    static constexpr float kSetinha = 128;
    static constexpr float kDistanciaSetinha = 250;
    static constexpr engine::Vec2 kCaixa{1560, 380}; // on the reference canvas at text size 100 %
    // The box on the canvas now: as wide as it allows (less margins), and tall
    // enough for its text at the player's text size, wrapped to that width.
    static engine::Vec2 tamanhoCaixa();
    // Lines the hint at the box's foot may take: two where the text is larger or
    // the box narrower than on the reference canvas.
    static int linhasDica();

    engine::Rect caixa;
    // The centre of the hand's lane; none for a lesson without a hand, or when no
    // spot on the canvas keeps everything in sight.
    std::optional<engine::Vec2> meioMao;

    // The box goes at the bottom unless that hides the hero or his corridor; the hand
    // at the nearest spot beside the hero that hides nothing.
    static LayoutLicao calcular(const Areas& areas, int direcaoMao);

    // Every rect the hand and its arrow cover during a stroke, for a lane centred on `meio`.
    static std::vector<engine::Rect> areasMao(engine::Vec2 meio, Direcoes direcao);

    // The cells the hero walks next from `heroi`: straight on in `atual`, in the
    // queued way `proxima`, and in the lesson's way `licao` (when one) both from
    // his cell and from where the straight run ends. Walls stop each run.
    static std::vector<Celula> corredorSeguinte(const Grade& grade, Celula heroi, Direcoes atual, Direcoes proxima,
                                                int licao);

    // The areas of the stage scene as they are now: the hero (tag "Player") seen
    // through the scene's camera, his next corridor, and the HUD's panels.
    static std::optional<Areas> daCena(const engine::Scene& cena, int direcaoMao);

    // A cell's rect on the canvas seen from a camera at `camera` (world units).
    static engine::Rect retanguloCelula(Celula c, engine::Vec2 camera, float zoom = 1);

    static bool cruzam(const engine::Rect& a, const engine::Rect& b);
};
