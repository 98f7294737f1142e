/*
 * Turns template records from content into cached recipes that build game objects. get() checks
 * the common fields, then stores a closure holding them and a copy of the record; the kind's own
 * builder runs only when that closure is called on an object. check() forces that second stage on
 * a scratch scene. A kind has to be registered before the first get() of a record that names it.
 */
#include "engine/TemplateLibrary.h"
#include "engine/SpriteStore.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"

namespace engine {

namespace {
// The fields every template has; the kind's builder reads the rest.
struct CommonFields {
    std::string kind, name, tag, sprite, animation;
    int order = 0;
};

// Runs twice per record: get() uses the values, while the build closure calls it again on a fresh
// reader just so the common keys count as read.
CommonFields readCommon(RecordReader& r) {
    CommonFields c;
    c.kind = r.textOr("kind", "");
    c.name = r.textOr("name", "");
    c.tag = r.textOr("tag", "");
    c.sprite = r.textOr("sprite", "");
    c.order = r.integerOr("order", 0);
    c.animation = r.textOr("animation", "");
    return c;
}
} // namespace

const Template& TemplateLibrary::get(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;

    const nlohmann::json& j = assets_.json(resourcePath);
    const std::string file = assets_.displayName(resourcePath);
    RecordReader reader(j, file);
    const CommonFields common = readCommon(reader);
    if (common.kind.empty()) throw ContentError(file, "field 'kind': missing");
    auto kb = kinds_.find(common.kind);
    if (kb == kinds_.end()) throw ContentError(file, "field 'kind': unknown kind '" + common.kind + "'");

    Template t;
    t.name = common.name.empty() ? common.kind : common.name;
    const std::string tag = common.tag;
    const SpriteRef sprite = SpriteRef::parse(common.sprite);
    if (sprites_)
        if (auto problema = sprites_->problem(sprite); !problema.empty())
            throw ContentError(file, "field 'sprite': " + problema);
    const int order = common.order;
    std::shared_ptr<const AnimationController> animation;
    if (!common.animation.empty()) animation = assets_.shared<AnimationController>(common.animation);
    // A clip drawing a sprite or frame the art lacks would show nothing: refused
    // here, naming the template and its animation, as the content check does.
    if (animation && sprites_)
        for (const auto& [estado, clip] : animation->states)
            for (const auto& nome : clip.sprites)
                for (int f : clip.frames.empty() ? std::vector<int>{0} : clip.frames)
                    if (auto problema = sprites_->problem(SpriteRef{nome, f}); !problema.empty())
                        throw ContentError(file, "field 'animation': '" + common.animation + "', state '" + estado +
                                                     "': " + problema);
    // A copy, so registering the kind again later does not change templates already cached.
    KindBuilder build = kb->second;
    // The closure outlives this call, so it owns the record; copies of the closure share the one
    // document through the pointer.
    auto record = std::make_shared<const nlohmann::json>(j);
    t.build = [tag, sprite, order, animation, build, record, file](GameObject& o) {
        o.tag = tag;
        if (!sprite.empty()) o.addComponent<SpriteRenderer>(sprite.name, sprite.frame, order);
        if (animation) o.addComponent<Animator>(animation);
        RecordReader r(*record, file);
        readCommon(r);
        build(o, r);
        // Runs last: before the builder has read its keys, they would be refused as unread.
        r.finish();
    };
    // Reached only when the checks above passed, so a failed record is tried again on the next
    // call. Map nodes do not move, so the returned reference survives later insertions.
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
