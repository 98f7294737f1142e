#include "engine/Input.h"
#include <algorithm>

namespace engine {

void InputState::endFrame() {
    keysPressed = 0;
    mouseDown = mouseUp = false;
    pointerOnUi = focusLost = false;
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
    for (auto& t : touches) t.phase = Touch::Phase::Stationary;
}

} // namespace engine
