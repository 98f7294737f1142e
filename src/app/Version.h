/*
 * Declares the accessor main uses to print the version.
 */
#pragma once

namespace app {
const char* versionString();
}
