#pragma once

namespace engine {
struct Template;
}

// The message boxes of the shop introduction: the two the shop opens and the one
// the game-over screen shows, each a paged TutorialLoja with one button.
namespace app {

const engine::Template& caixaLoja(int id); // 0 before the Fortitude pop-up, 1 inside it
// Why the guided purchase was refused: 0 too few coins banked, 1 the level is the highest.
const engine::Template& caixaRecusaLoja(int motivo);
const engine::Template& caixaGameOverLoja();

} // namespace app
