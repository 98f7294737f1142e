#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A scene load running "in the background": it completes on a later frame and
// the engine then switches to the loaded scene.
struct AsyncLoad {
    int scene = 0;
    bool isDone = false;
    float progress = 0;
};

// Scenes by build number and by path. Loads take effect between frames.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void add(int number, const std::string& path, Builder build);
    bool has(int number) const { return scenes_.count(number) != 0; }
    int numberOf(const std::string& path) const; // -1 when unknown

    void load(int number);
    void load(const std::string& path);
    std::shared_ptr<AsyncLoad> loadAsync(int number);
    void reload();

    int current() const { return current_; }
    // A number the game does not have goes to the main menu when it exists, else
    // to scene 1, else to the first scene, so a bad setting never strands the player.
    int resolve(int number) const;
    void setFallbacks(std::vector<int> order) { fallbacks_ = std::move(order); }
    // Runs after every scene has been built (notices that must reach the new screen).
    std::function<void()> onLoaded;

    bool pending() const { return pending_.has_value() || async_ != nullptr; }
    // Called by the engine after each step: performs a requested load.
    // Returns true when the scene changed.
    bool apply(Scene& scene);

private:
    struct Entry {
        std::string path;
        Builder build;
    };
    std::map<int, Entry> scenes_;
    std::optional<int> pending_;
    std::shared_ptr<AsyncLoad> async_;
    int asyncFrames_ = 0;
    int current_ = -1;
    std::vector<int> fallbacks_{10, 1};
};

} // namespace engine
