/*
 * Reads a picture's fields from a record, then builds a child object under the parent from them,
 * with a SpriteRenderer and an Animator added just where a sprite or an animation is named.
 */
#include "engine/ChildPicture.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RecordReader.h"
#include "engine/Scene.h"
#include "engine/SpriteRef.h"
#include "engine/SpriteRenderer.h"

namespace engine {

GameObject& addChildPicture(GameObject& parent, const std::string& name, RecordReader& record, int defaultOrder,
                            bool spriteRequired, bool active) {
    const std::string sprite = spriteRequired ? record.text("sprite") : record.nullableText("sprite");
    const int order = record.integerOr("order", defaultOrder);
    const std::string animation = record.textOr("animation", "");
    // Finished before the child is created, so a refused record leaves no half-made object in the
    // scene.
    record.finish();
    GameObject& child = parent.scene().createObject(name, &parent);
    if (!sprite.empty()) {
        // One text carries both the sprite's name and its frame.
        const SpriteRef ref = SpriteRef::parse(sprite);
        child.addComponent<SpriteRenderer>(ref.name, ref.frame, order);
    }
    if (!animation.empty())
        child.addComponent<Animator>(Engine::current().assets().shared<AnimationController>(animation));
    child.setActive(active);
    return child;
}

} // namespace engine
