#include "engine/BrowserStorage.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
long g_requests = 0;
}

long BrowserStorage::requests() { return g_requests; }

void BrowserStorage::persist() {
    ++g_requests;
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.labirintoPersist) Module.labirintoPersist();
    });
#endif
}

} // namespace engine
