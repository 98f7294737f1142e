/*
 * Puts the build's constants into text: the version alone, or three lines ended by newlines.
 */
#include "app/Version.h"
#include "Commit.h"

namespace app {
const char* versionString() { return LABIRINTO_VERSION; }

std::string versionLine() {
    return std::string("labirinto ") + LABIRINTO_VERSION + "\ncommit " + LABIRINTO_COMMIT + "\nbuild " +
           LABIRINTO_BUILD_TYPE + "\n";
}
} // namespace app
