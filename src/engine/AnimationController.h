#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// The authored state machine behind an Animator: parameters, states with their
// clips, transitions on conditions, and events at frames.
struct AnimationClip {
    // One sprite, or one per value of an int parameter (a facing, say).
    std::vector<std::string> sprites;
    std::string selector;         // int parameter that picks among sprites
    std::vector<int> frames;      // frame indices into the sprite sheet
    std::vector<float> durations; // seconds per frame
    bool loop = true;
    struct Event {
        int frame; // -1: when a non-looping clip ends
        std::string call;
    };
    std::vector<Event> events;
    float length() const;
};

struct AnimationCondition {
    enum class Op { Eq, Ne, Gt, Lt, Trigger };
    std::string param;
    Op op = Op::Eq;
    int value = 0; // bools as 0/1
};

struct AnimationTransition {
    std::string from;                // "*": any state
    std::vector<std::string> except; // with "*": states it never leaves (an attack that must reach its blow)
    std::string to;
    std::vector<AnimationCondition> when;
    bool exitTime = false; // only once the clip has played through
};

class AnimationController {
public:
    enum class ParamType { Bool, Int, Trigger };

    static AnimationController fromJson(const nlohmann::json& j, const std::string& file);

    std::string name;
    std::map<std::string, ParamType> parameters;
    std::map<std::string, AnimationClip> states;
    std::vector<AnimationTransition> transitions;
    std::string defaultState;
};

} // namespace engine
