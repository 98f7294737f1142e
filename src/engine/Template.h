#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

// A recipe for an object: the name it gets and what it is made of. Game templates
// read their tunables from content and add their components here.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

} // namespace engine
