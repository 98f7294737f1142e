/*
 * Parses the arguments, answers help and version requests at once, and leaves the rest to Game,
 * whose result becomes the exit code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Version.h"
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseCommandLine(args, error);
    if (!options) {
        std::cerr << "labirinto: " << error << "\n" << app::usage();
        return app::Game::tellPage(true, error, 2);
    }
    // Help comes first, so it wins when both are asked for.
    if (options->help) {
        std::cout << app::helpText();
        return 0;
    }
    if (options->version) {
        std::cout << app::versionLine();
        return 0;
    }
    return app::Game(*options).run();
}
