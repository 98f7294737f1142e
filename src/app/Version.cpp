/*
 * Returns the build's LABIRINTO_VERSION text as a C string.
 */
#include "app/Version.h"

namespace app {
const char* versionString() { return LABIRINTO_VERSION; }
} // namespace app
