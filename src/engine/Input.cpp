/*
 * Translates SDL key and button codes into the game's actions and records them in an InputState.
 * Down events go through the lookup and set an action's pressed and held bits, up events clear the
 * held bit, and endFrame() clears the pressed bits once the frame has been read. During a capture,
 * down events are stored for takeCaptured() and press nothing.
 */
#include "engine/Input.h"
#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>
#include <SDL_keycode.h>
#include <algorithm>

namespace engine {

void InputState::endFrame() {
    keysPressed = 0;
    mouseDown = mouseUp = false;
    pointerOnUi = focusLost = false;
    // Finished touches must go before the rest are made Stationary; the other way round they would
    // lose their Ended phase and stay in the list.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
    for (auto& t : touches) t.phase = Touch::Phase::Stationary;
}

std::vector<int32_t> InputMap::defaultKeys(Key a) {
    switch (a) {
    case Key::Up: return {SDLK_UP};
    case Key::Down: return {SDLK_DOWN};
    case Key::Left: return {SDLK_LEFT};
    case Key::Right: return {SDLK_RIGHT};
    case Key::Space: return {SDLK_SPACE};
    case Key::Escape: return {SDLK_ESCAPE};
    case Key::Enter: return {SDLK_RETURN, SDLK_KP_ENTER};
    case Key::Tab: return {SDLK_TAB};
    case Key::Backspace: return {SDLK_BACKSPACE};
    case Key::F11: return {SDLK_F11};
    case Key::Count: break;
    }
    return {};
}

// Space, Tab and F11 have no pad button and get kNone.
int InputMap::defaultButton(Key a) {
    switch (a) {
    case Key::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case Key::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case Key::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case Key::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case Key::Enter: return SDL_CONTROLLER_BUTTON_A;
    case Key::Backspace: return SDL_CONTROLLER_BUTTON_B;
    case Key::Escape: return SDL_CONTROLLER_BUTTON_START;
    default: return kNone;
    }
}

void InputMap::reset() {
    for (size_t i = 0; i < size_t(Key::Count); ++i) {
        keys_[i] = defaultKeys(static_cast<Key>(i));
        buttons_[i] = defaultButton(static_cast<Key>(i));
    }
}

std::string InputMap::keyName(int32_t keycode) {
    const char* n = SDL_GetKeyName(keycode);
    return n ? n : "";
}

// Codes without a label here show their number, so 15 gives "#15".
std::string InputMap::buttonName(int b) {
    switch (b) {
    case kNone: return "";
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Back";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "L3";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "R3";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "D \xE2\x86\x91";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "D \xE2\x86\x93";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "D \xE2\x86\x90";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "D \xE2\x86\x92";
    default: return std::string("#").append(std::to_string(b));
    }
}

int InputMap::buttonCount() { return SDL_CONTROLLER_BUTTON_MAX; }

// Scans in Key order, so if two actions hold the same key the earlier one answers: Up wins over
// Space.
std::optional<Key> InputMap::actionOfKey(int32_t keycode) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (std::find(keys_[i].begin(), keys_[i].end(), keycode) != keys_[i].end()) return static_cast<Key>(i);
    return std::nullopt;
}

std::optional<Key> InputMap::actionOfButton(int button) const {
    // Unbound actions store kNone, so without this check a search for it would find the first
    // unbound one, Space by default.
    if (button == kNone) return std::nullopt;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i] == button) return static_cast<Key>(i);
    return std::nullopt;
}

std::optional<Key> InputMap::keyDown(InputState& in, int32_t keycode) const {
    if (capturing_) {
        // The first key or button down wins; later ones are swallowed until the capture is taken
        // or stopped.
        if (!captured_) captured_ = Captured{false, keycode};
        return std::nullopt;
    }
    auto k = actionOfKey(keycode);
    // F11 is returned to the caller but leaves no bit in the input state, so the game's own key
    // checks do not see it from here.
    if (k && *k != Key::F11) in.press(*k);
    return k;
}

// Works during a capture too, so a key held when the capture began is still released and does not
// stay stuck in keysHeld.
void InputMap::keyUp(InputState& in, int32_t keycode) const {
    if (auto k = actionOfKey(keycode)) in.release(*k);
}

void InputMap::buttonDown(InputState& in, int button) const {
    if (capturing_) {
        if (!captured_) captured_ = Captured{true, button};
        return;
    }
    if (auto k = actionOfButton(button)) in.press(*k);
}

void InputMap::buttonUp(InputState& in, int button) const {
    if (auto k = actionOfButton(button)) in.release(*k);
}

// Can be polled: until something is caught it returns nothing and the capture goes on. Taking the
// result ends the capture, so the next press acts normally.
std::optional<InputMap::Captured> InputMap::takeCaptured() {
    if (!captured_) return std::nullopt;
    auto c = captured_;
    capturing_ = false;
    captured_.reset();
    return c;
}

} // namespace engine
