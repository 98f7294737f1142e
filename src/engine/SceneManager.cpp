/*
 * Keeps a table of scene builders and turns load requests into a scene change at one point,
 * apply(). The load calls only record a target, so a running frame never loses its objects;
 * apply() then clears the old scene, builds the new one and reports it.
 */
#include "engine/SceneManager.h"
#include "engine/Scene.h"

namespace engine {

void SceneManager::add(int number, const std::string& path, Builder build) {
    scenes_[number] = {path, std::move(build)};
}

int SceneManager::numberOf(const std::string& path) const {
    for (auto& [n, e] : scenes_)
        if (e.path == path) return n;
    return -1;
}

// With scenes 1 and 4 and fallbacks {10, 1}, resolve(7) gives 1. With no scenes at all the number
// comes back unchanged and apply() rejects it.
int SceneManager::resolve(int number) const {
    if (has(number)) return number;
    for (int f : fallbacks_)
        if (has(f)) return f;
    return scenes_.empty() ? number : scenes_.begin()->first;
}

void SceneManager::load(int number) { pending_ = resolve(number); }

void SceneManager::load(const std::string& path) {
    int n = numberOf(path);
    pending_ = n >= 0 ? n : resolve(-1);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int number) {
    async_ = std::make_shared<AsyncLoad>();
    async_->scene = resolve(number);
    asyncFrames_ = 0;
    return async_;
}

void SceneManager::reload() { pending_ = current_ >= 0 ? current_ : resolve(-1); }

bool SceneManager::apply(Scene& scene) {
    std::optional<int> target = pending_;
    if (!target && async_) {
        // Ready one frame after it was asked for, then switched to.
        if (++asyncFrames_ >= 2) {
            async_->isDone = true;
            async_->progress = 1;
            target = async_->scene;
        } else {
            async_->progress = 0.9f;
        }
    }
    if (!target) return false;
    // Both requests are cleared before building, so a load requested by the builder or onLoaded
    // survives for the next apply().
    pending_.reset();
    async_.reset();
    auto it = scenes_.find(*target);
    if (it == scenes_.end()) return false;
    scene.clear();
    current_ = *target;
    it->second.build(scene);
    if (onLoaded) onLoaded();
    return true;
}

} // namespace engine
