#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include <functional>
#include <string>

namespace engine {

// Base of game components: the three steps plus delayed calls and timed routines,
// all of which die with the object.
class Behaviour : public Component {
public:
    void invoke(const std::string& name, float seconds, std::function<void()> fn);
    void invokeRealtime(const std::string& name, float seconds, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;

    GameObject& instantiate(const Template& t, Vec2 position, float rotation = 0, GameObject* parent = nullptr);
    void destroy(GameObject& obj);
    void destroy(GameObject& obj, float seconds);

    const Clock& time() const;
    Transform& transform() const { return gameObject().transform; }
};

} // namespace engine
