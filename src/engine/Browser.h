#pragma once
#include <functional>
#include <string>

namespace engine {

// What differs when the game runs in a web page. Natively the loop is a plain
// loop and the rest does nothing, so callers need no conditions of their own.
class Browser {
public:
    static bool active();
    // Calls frame() once per display frame until it returns false, then finish(),
    // and returns what finish() returned. In a page the browser's frame callback
    // drives it and this call does not return: finish() runs from the last frame
    // and its code goes to the page (Module.labirintoStopped), so neither may
    // refer to the caller's stack.
    static int runLoop(std::function<bool()> frame, std::function<int()> finish);
    // Copies the data folder to the browser's lasting storage; called after every
    // atomic write so a reload or a closed tab keeps it.
    static void persist();
    // How many copies were asked for so far (natively too, where they do nothing).
    static long persistRequests();
    // What the page's state hook returns: the same JSON as --dump-state.
    static void setStateDump(std::function<std::string()> dump);
    // Tells the page the game will not start, with the line to show in its place.
    static void refuse(const std::string& line);
    // Tells the page the game could not start or stopped on a failure, with the
    // player's line for it (what happened and what to do).
    static void fail(const std::string& line);
    // The page's own notes in the player's language, as a JSON object of texts.
    static void setPageTexts(std::function<std::string()> texts);
    // Time one frame spent in fixed steps and in drawing, for the page's frame hook.
    static void noteFrame(int steps, double stepMs, double drawMs);
};

} // namespace engine
