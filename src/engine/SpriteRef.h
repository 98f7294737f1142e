#pragma once
#include <string>

namespace engine {

// A sprite as content names it: "floor_dungeon:3" is frame 3 of floor_dungeon;
// a bare name is frame 0.
struct SpriteRef {
    std::string name;
    int frame = 0;
    bool empty() const { return name.empty(); }

    static SpriteRef parse(const std::string& text) {
        auto colon = text.rfind(':');
        if (colon == std::string::npos) return {text, 0};
        SpriteRef r{text.substr(0, colon), 0};
        const std::string digits = text.substr(colon + 1);
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
            return {text, 0};
        r.frame = std::stoi(digits);
        return r;
    }
};

} // namespace engine
