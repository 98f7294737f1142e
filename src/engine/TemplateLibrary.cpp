#include "engine/TemplateLibrary.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"

namespace engine {

namespace {
std::string optionalString(const nlohmann::json& j, const char* key, const std::string& file) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) throw ContentError(file, std::string("field '") + key + "': expected text");
    return j[key].get<std::string>();
}
} // namespace

const Template& TemplateLibrary::get(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;

    const nlohmann::json& j = assets_.json(resourcePath);
    const std::string file = assets_.displayName(resourcePath);
    if (!j.is_object()) throw ContentError(file, "expected an object");
    const std::string kind = optionalString(j, "kind", file);
    if (kind.empty()) throw ContentError(file, "field 'kind': missing");
    auto kb = kinds_.find(kind);
    if (kb == kinds_.end()) throw ContentError(file, "field 'kind': unknown kind '" + kind + "'");

    Template t;
    t.name = optionalString(j, "name", file);
    if (t.name.empty()) t.name = kind;
    const std::string tag = optionalString(j, "tag", file);
    const SpriteRef sprite = SpriteRef::parse(optionalString(j, "sprite", file));
    int order = 0;
    if (j.contains("order")) {
        if (!j["order"].is_number_integer()) throw ContentError(file, "field 'order': expected a whole number");
        order = j["order"].get<int>();
    }
    std::shared_ptr<const AnimationController> animation;
    if (auto anim = optionalString(j, "animation", file); !anim.empty()) animation = assets_.shared<AnimationController>(anim);
    KindBuilder build = kb->second;
    nlohmann::json record = j;
    t.build = [tag, sprite, order, animation, build, record, file](GameObject& o) {
        o.tag = tag;
        if (!sprite.empty()) o.addComponent<SpriteRenderer>(sprite.name, sprite.frame, order);
        if (animation) o.addComponent<Animator>(animation);
        build(o, record, file);
    };
    return cache_.emplace(resourcePath, std::move(t)).first->second;
}

std::string TemplateLibrary::check(const std::string& resourcePath) {
    try {
        const Template& t = get(resourcePath);
        Clock clock;
        Scene scratch(clock);
        t.build(scratch.createInert(t.name));
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace engine
