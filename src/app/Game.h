#pragma once
#include "app/CommandLine.h"
#include <filesystem>
#include <string>

namespace app {

class Reprodutor;

// The program around the engine: finds the content, opens the data folder,
// registers the scenes, runs the loop and writes what was asked for at exit.
class Game {
public:
    explicit Game(Options options) : options_(std::move(options)) {}
    // Returns the process exit code: 0, or 1 after one line on stderr.
    int run();

    static std::filesystem::path findContent();
    static void registerScenes();
    // Runs after every scene load: shows what the save system has to say and, in a
    // normal stage, refuses a record whose build cannot succeed, taking the player
    // back to the menu with a notice.
    static void onSceneLoaded();
    // In a web page a start that ends at once has only the page to say why: shows
    // there, in the player's language, what was refused (`detail`, the line the
    // program wrote on stderr) and what to do, and returns `code`. `byAddress`: the
    // address asked for it (options, a stage, a recording), else the game failed.
    // Natively the stderr line is all, and this only returns `code`.
    static int tellPage(bool byAddress, const std::string& detail, int code, const std::string& dataDir = {});

private:
    int loop(Reprodutor* reprodutor);
    Options options_;
};

} // namespace app
