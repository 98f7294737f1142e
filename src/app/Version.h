#pragma once
#include <string>

namespace app {
const char* versionString();
// What --version prints: the version, the commit built from and the build type.
std::string versionLine();
} // namespace app
