#include "engine/PlatformServices.h"
#include <SDL.h>
#include <cctype>
#include <cstdlib>

namespace engine {

std::string PlatformServices::languageFromEnvironment() {
    // LANGUAGE may list several ("pt_BR:en"); the first wins. LC_ALL overrides
    // LC_MESSAGES, which overrides LANG, as the C library reads them.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
        std::string code;
        for (char c : s) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (code.size() >= 2) return code.substr(0, 2);
    }
    return "en";
}

std::string PlatformServices::deviceLanguage() const { return languageFromEnvironment(); }

bool HeadlessServices::openUrl(const std::string& url) {
    opened_.push_back(url);
    return true;
}

bool SdlServices::openUrl(const std::string& url) {
    opened_.push_back(url);
    // Only web addresses: content supplies them, and nothing else should launch.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlServices::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

} // namespace engine
