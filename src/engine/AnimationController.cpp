#include "engine/AnimationController.h"
#include "engine/ContentError.h"
#include <nlohmann/json.hpp>

namespace engine {

float AnimationClip::length() const {
    float t = 0;
    for (float d : durations) t += d;
    return t;
}

namespace {

const nlohmann::json& need(const nlohmann::json& j, const char* key, const std::string& file, const std::string& where) {
    if (!j.is_object() || !j.contains(key))
        throw ContentError(file, where + "field '" + key + "': missing");
    return j.at(key);
}

AnimationClip readClip(const std::string& state, const nlohmann::json& j, const std::string& file,
                       const AnimationController& ctl) {
    const std::string where = "state '" + state + "': ";
    AnimationClip clip;
    const auto& sprite = need(j, "sprite", file, where);
    if (sprite.is_string()) {
        clip.sprites.push_back(sprite.get<std::string>());
    } else if (sprite.is_object() && sprite.contains("by") && sprite.contains("values") &&
               sprite["by"].is_string() && sprite["values"].is_array() && !sprite["values"].empty()) {
        clip.selector = sprite["by"].get<std::string>();
        auto p = ctl.parameters.find(clip.selector);
        if (p == ctl.parameters.end() || p->second != AnimationController::ParamType::Int)
            throw ContentError(file, where + "field 'sprite.by': expected an int parameter");
        for (auto& v : sprite["values"]) {
            if (!v.is_string()) throw ContentError(file, where + "field 'sprite.values': expected names");
            clip.sprites.push_back(v.get<std::string>());
        }
    } else {
        throw ContentError(file, where + "field 'sprite': expected a name or {\"by\", \"values\"}");
    }
    const auto& frames = need(j, "frames", file, where);
    if (!frames.is_array() || frames.empty())
        throw ContentError(file, where + "field 'frames': expected a list of frame numbers");
    for (auto& f : frames) {
        if (!f.is_number_integer() || f.get<int>() < 0)
            throw ContentError(file, where + "field 'frames': expected frame numbers >= 0");
        clip.frames.push_back(f.get<int>());
    }
    // "frameTime" for even clips, "durations" for one time per frame.
    if (j.contains("durations")) {
        const auto& d = j["durations"];
        if (!d.is_array() || d.size() != clip.frames.size())
            throw ContentError(file, where + "field 'durations': expected one time per frame");
        for (auto& v : d) {
            if (!v.is_number() || v.get<float>() <= 0)
                throw ContentError(file, where + "field 'durations': expected times > 0");
            clip.durations.push_back(v.get<float>());
        }
    } else {
        const auto& t = need(j, "frameTime", file, where);
        if (!t.is_number() || t.get<float>() <= 0)
            throw ContentError(file, where + "field 'frameTime': expected a time > 0");
        clip.durations.assign(clip.frames.size(), t.get<float>());
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw ContentError(file, where + "field 'loop': expected true or false");
        clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) throw ContentError(file, where + "field 'events': expected a list");
        for (auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("call") || !e["call"].is_string() || !e.contains("frame"))
                throw ContentError(file, where + "field 'events': expected {\"frame\", \"call\"}");
            int frame;
            if (e["frame"].is_string() && e["frame"] == "end") {
                if (clip.loop) throw ContentError(file, where + "an \"end\" event needs a clip that does not loop");
                frame = -1;
            } else if (e["frame"].is_number_integer() && e["frame"].get<int>() >= 0 &&
                       e["frame"].get<size_t>() < clip.frames.size()) {
                frame = e["frame"].get<int>();
            } else {
                throw ContentError(file, where + "field 'events.frame': expected a clip frame or \"end\"");
            }
            clip.events.push_back({frame, e["call"].get<std::string>()});
        }
    }
    return clip;
}

AnimationCondition readCondition(const nlohmann::json& c, const std::string& file, const AnimationController& ctl,
                                 const std::string& where) {
    if (!c.is_array() || c.empty() || !c[0].is_string())
        throw ContentError(file, where + "condition: expected [\"Param\", op, value] or [\"Trigger\"]");
    AnimationCondition cond;
    cond.param = c[0].get<std::string>();
    auto p = ctl.parameters.find(cond.param);
    if (p == ctl.parameters.end()) throw ContentError(file, where + "unknown parameter '" + cond.param + "'");
    if (p->second == AnimationController::ParamType::Trigger) {
        if (c.size() != 1) throw ContentError(file, where + "a trigger condition is just [\"" + cond.param + "\"]");
        cond.op = AnimationCondition::Op::Trigger;
        return cond;
    }
    if (c.size() != 3 || !c[1].is_string())
        throw ContentError(file, where + "condition on '" + cond.param + "': expected [name, op, value]");
    std::string op = c[1].get<std::string>();
    if (op == "==") cond.op = AnimationCondition::Op::Eq;
    else if (op == "!=") cond.op = AnimationCondition::Op::Ne;
    else if (op == ">" && p->second == AnimationController::ParamType::Int) cond.op = AnimationCondition::Op::Gt;
    else if (op == "<" && p->second == AnimationController::ParamType::Int) cond.op = AnimationCondition::Op::Lt;
    else throw ContentError(file, where + "condition on '" + cond.param + "': unknown operator '" + op + "'");
    if (p->second == AnimationController::ParamType::Bool) {
        if (!c[2].is_boolean()) throw ContentError(file, where + "condition on '" + cond.param + "': expected true or false");
        cond.value = c[2].get<bool>() ? 1 : 0;
    } else {
        if (!c[2].is_number_integer()) throw ContentError(file, where + "condition on '" + cond.param + "': expected a whole number");
        cond.value = c[2].get<int>();
    }
    return cond;
}

} // namespace

AnimationController AnimationController::fromJson(const nlohmann::json& j, const std::string& file) {
    AnimationController ctl;
    if (!j.is_object()) throw ContentError(file, "expected an object");
    ctl.name = file;
    if (j.contains("parameters")) {
        if (!j["parameters"].is_object()) throw ContentError(file, "field 'parameters': expected an object");
        for (auto& [k, v] : j["parameters"].items()) {
            if (v == "bool") ctl.parameters[k] = ParamType::Bool;
            else if (v == "int") ctl.parameters[k] = ParamType::Int;
            else if (v == "trigger") ctl.parameters[k] = ParamType::Trigger;
            else throw ContentError(file, "parameter '" + k + "': expected \"bool\", \"int\" or \"trigger\"");
        }
    }
    const auto& states = need(j, "states", file, "");
    if (!states.is_object() || states.empty()) throw ContentError(file, "field 'states': expected an object of states");
    for (auto& [k, v] : states.items()) ctl.states[k] = readClip(k, v, file, ctl);
    const auto& def = need(j, "default", file, "");
    if (!def.is_string() || !ctl.states.count(def.get<std::string>()))
        throw ContentError(file, "field 'default': expected the name of a state");
    ctl.defaultState = def.get<std::string>();
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) throw ContentError(file, "field 'transitions': expected a list");
        int n = 0;
        for (auto& t : j["transitions"]) {
            std::string where = "transition " + std::to_string(n++) + ": ";
            if (!t.is_object() || !t.contains("from") || !t.contains("to") || !t["from"].is_string() || !t["to"].is_string())
                throw ContentError(file, where + "expected \"from\" and \"to\"");
            AnimationTransition tr;
            tr.from = t["from"].get<std::string>();
            tr.to = t["to"].get<std::string>();
            if (tr.from != "*" && !ctl.states.count(tr.from)) throw ContentError(file, where + "unknown state '" + tr.from + "'");
            if (!ctl.states.count(tr.to)) throw ContentError(file, where + "unknown state '" + tr.to + "'");
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_boolean()) throw ContentError(file, where + "field 'exitTime': expected true or false");
                tr.exitTime = t["exitTime"].get<bool>();
            }
            if (t.contains("when")) {
                if (!t["when"].is_array()) throw ContentError(file, where + "field 'when': expected a list of conditions");
                for (auto& c : t["when"]) tr.when.push_back(readCondition(c, file, ctl, where));
            }
            if (tr.when.empty() && !tr.exitTime)
                throw ContentError(file, where + "needs a condition or exitTime");
            ctl.transitions.push_back(std::move(tr));
        }
    }
    return ctl;
}

} // namespace engine
