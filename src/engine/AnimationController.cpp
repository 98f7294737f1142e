/*
 * Builds an animation controller from a JSON record, checking names and values as it goes. The
 * order of reading matters: parameters come first because clips and conditions look them up, then
 * states, then the default state and the transitions that refer to them by name. Each error is
 * reported through the RecordReader for the part being read, so it can point at the field.
 */
#include "engine/AnimationController.h"
#include "engine/RecordReader.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

// The sum of the frame times, so four frames of 0.1 last 0.4; a clip with no durations gives 0.
float AnimationClip::length() const {
    float t = 0;
    for (float d : durations) t += d;
    return t;
}

namespace {

constexpr float kMaxFrameTime = 3600.0f;

// Needs ctl.parameters already filled, because a sprite chosen by parameter is checked against it.
// Whichever timing form the record uses, the clip ends up with one duration per frame.
AnimationClip readClip(RecordReader& r, const AnimationController& ctl) {
    AnimationClip clip;
    const nlohmann::json& sprite = r.raw("sprite");
    if (sprite.is_string()) {
        clip.sprites.push_back(sprite.get<std::string>());
    } else if (sprite.is_object()) {
        RecordReader by = r.child("sprite");
        clip.selector = by.text("by");
        auto p = ctl.parameters.find(clip.selector);
        // The selector must be an int parameter; a bool or a trigger is refused just like an
        // unknown name.
        if (p == ctl.parameters.end() || p->second != AnimationController::ParamType::Int)
            by.fail("by", "expected an int parameter");
        clip.sprites = by.texts("values", 1, RecordReader::kAny, "sprite names");
    } else {
        r.fail("sprite", "expected a name or {\"by\", \"values\"}");
    }
    clip.frames = r.integers("frames", 1, RecordReader::kAny, 0, std::numeric_limits<int>::max());
    // "frameTime" for even clips, "durations" for one time per frame.
    if (r.has("durations")) {
        // The least and greatest counts are both the number of frames, so three frames need
        // exactly three times.
        clip.durations = r.numbers("durations", clip.frames.size(), clip.frames.size(), 0.0f, kMaxFrameTime);
        // The range above starts at 0 and lets it through, so zero is refused here.
        for (float d : clip.durations)
            if (d <= 0) r.fail("durations", "expected times above 0");
    } else {
        const float t = r.seconds("frameTime", 0.0f, kMaxFrameTime);
        if (t <= 0) r.fail("frameTime", "expected a time above 0");
        clip.durations.assign(clip.frames.size(), t);
    }
    // Read before the events, since whether an "end" event is allowed depends on it.
    clip.loop = r.booleanOr("loop", clip.loop);
    if (auto events = r.optionalChildren("events")) {
        for (RecordReader& e : *events) {
            const std::string call = e.text("call");
            const nlohmann::json& f = e.raw("frame");
            int frame;
            if (f.is_string() && f == "end") {
                if (clip.loop) e.fail("frame", "an \"end\" event needs a clip that does not loop");
                // -1 stands for the end of the clip; it cannot be mistaken for a real frame, whose
                // numbers here run from 0 to the frame count less one.
                frame = -1;
            } else {
                frame = e.integer("frame", 0, int(clip.frames.size()) - 1);
            }
            clip.events.push_back({frame, call});
        }
    }
    return clip;
}

// Turns one JSON condition into a typed one, with the parameter's declared type deciding its
// shape: a trigger takes only its name, while a bool or an int takes an operator and a value. The
// code after each check relies on fail not returning, as it goes on to use p and the elements of
// c.
AnimationCondition readCondition(const nlohmann::json& c, RecordReader& t, const std::string& at,
                                 const AnimationController& ctl) {
    if (!c.is_array() || c.empty() || !c[0].is_string()) t.fail(at, "expected [\"Param\", op, value] or [\"Trigger\"]");
    AnimationCondition cond;
    cond.param = c[0].get<std::string>();
    auto p = ctl.parameters.find(cond.param);
    if (p == ctl.parameters.end()) t.fail(at, "unknown parameter '" + cond.param + "'");
    if (p->second == AnimationController::ParamType::Trigger) {
        if (c.size() != 1) t.fail(at, "a trigger condition is just [\"" + cond.param + "\"]");
        cond.op = AnimationCondition::Op::Trigger;
        // A trigger has nothing to compare, so value keeps its initial state.
        return cond;
    }
    if (c.size() != 3 || !c[1].is_string()) t.fail(at, "condition on '" + cond.param + "': expected [name, op, value]");
    std::string op = c[1].get<std::string>();
    // Equality works for both remaining types, but ordering needs an int: ["X", ">", true] on a
    // bool parameter ends in the unknown operator error.
    if (op == "==") cond.op = AnimationCondition::Op::Eq;
    else if (op == "!=") cond.op = AnimationCondition::Op::Ne;
    else if (op == ">" && p->second == AnimationController::ParamType::Int) cond.op = AnimationCondition::Op::Gt;
    else if (op == "<" && p->second == AnimationController::ParamType::Int) cond.op = AnimationCondition::Op::Lt;
    else t.fail(at, "condition on '" + cond.param + "': unknown operator '" + op + "'");
    if (p->second == AnimationController::ParamType::Bool) {
        if (!c[2].is_boolean()) t.fail(at, "condition on '" + cond.param + "': expected true or false");
        // Bools are kept as 1 or 0 so that they share the int field with whole numbers.
        cond.value = c[2].get<bool>() ? 1 : 0;
    } else {
        if (!c[2].is_number_integer()) t.fail(at, "condition on '" + cond.param + "': expected a whole number");
        cond.value = c[2].get<int>();
    }
    return cond;
}

} // namespace

AnimationController AnimationController::fromJson(const nlohmann::json& j, const std::string& file) {
    RecordReader r(j, file);
    AnimationController ctl;
    ctl.name = file;
    // Parameter and state keys are names the record chooses.
    if (auto params = r.optionalChild("parameters")) {
        for (const auto& [k, v] : params->json().items()) {
            (void)v;
            // The cast ties the order of these three names to the order of the values in
            // ParamType; changing one without the other would mislabel parameters.
            ctl.parameters[k] = static_cast<ParamType>(params->choice(k, {"bool", "int", "trigger"}));
        }
    }
    RecordReader states = r.child("states");
    if (states.json().empty()) r.fail("states", "expected an object of states");
    for (const auto& [k, v] : states.json().items()) {
        (void)v;
        RecordReader clip = states.child(k);
        // Passes the controller while it is still being built: its parameters are complete by now,
        // its states are not.
        ctl.states[k] = readClip(clip, ctl);
    }
    ctl.defaultState = r.text("default");
    if (!ctl.states.count(ctl.defaultState)) r.fail("default", "expected the name of a state");
    // Read after all the states, so a transition may name any of them whatever their order in the
    // record.
    if (auto transitions = r.optionalChildren("transitions")) {
        for (RecordReader& t : *transitions) {
            AnimationTransition tr;
            tr.from = t.text("from");
            tr.to = t.text("to");
            // "*" means any state, so it is the one source name that needs no matching entry.
            if (tr.from != "*" && !ctl.states.count(tr.from)) t.fail("from", "unknown state '" + tr.from + "'");
            if (t.optionalRaw("except")) {
                if (tr.from != "*") t.fail("except", "only a transition from any state (\"*\") takes exceptions");
                // The list can hold at most as many names as there are states.
                tr.except = t.texts("except", 1, ctl.states.size(), "state names");
                for (const std::string& s : tr.except)
                    if (!ctl.states.count(s)) t.fail("except", "unknown state '" + s + "'");
            }
            if (!ctl.states.count(tr.to)) t.fail("to", "unknown state '" + tr.to + "'");
            tr.exitTime = t.booleanOr("exitTime", tr.exitTime);
            if (const nlohmann::json* when = t.optionalRaw("when")) {
                if (!when->is_array()) t.fail("when", "expected a list of conditions");
                for (size_t i = 0; i < when->size(); ++i)
                    tr.when.push_back(readCondition((*when)[i], t, "when[" + std::to_string(i) + "]", ctl));
            }
            // An empty list of conditions is accepted only with exitTime set, since otherwise
            // nothing would say when to leave the state.
            if (tr.when.empty() && !tr.exitTime) t.failHere("needs a condition or exitTime");
            ctl.transitions.push_back(std::move(tr));
        }
    }
    r.finish();
    return ctl;
}

} // namespace engine
