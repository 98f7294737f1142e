#pragma once
#include "engine/Template.h"
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class AssetStore;
class GameObject;
class RecordReader;
class SpriteStore;

// Object templates authored in content ("Templates/Scaly" reads
// content/Templates/Scaly.json). A record names its kind; the game registers one
// builder per kind that adds the kind's components from the record's values. The
// common parts — name, tag, sprite, drawing order, animation — are laid first.
// A builder is one function of its kind's class (`static void construir(GameObject&,
// RecordReader&)`) that reads its record; keys no one read are refused after it.
//
//   { "kind": "Scaly", "name": "Scaly", "tag": "Enemy", "sprite": "scaly_walk_down",
//     "order": 10, "animation": "animations/scaly", "values": { ... } }
class TemplateLibrary {
public:
    using KindBuilder = std::function<void(GameObject&, RecordReader& record)>;

    // `sprites`, when given, is where a template's sprite must exist.
    explicit TemplateLibrary(AssetStore& assets, const SpriteStore* sprites = nullptr)
        : assets_(assets), sprites_(sprites) {}

    void registerKind(const std::string& kind, KindBuilder build) { kinds_[kind] = std::move(build); }
    bool hasKind(const std::string& kind) const { return kinds_.count(kind) != 0; }
    // The builder of kinds that are the common parts alone (tiles, floor items...).
    static void noComponents(GameObject&, RecordReader&) {}

    // Throws ContentError for a missing record, an unknown kind or bad common fields.
    // Kind builders are checked when the template is first built (see check()).
    const Template& get(const std::string& resourcePath);
    // Builds the template once on a scratch object so every field is read and
    // checked; returns the problem, or an empty string.
    std::string check(const std::string& resourcePath);

private:
    AssetStore& assets_;
    const SpriteStore* sprites_;
    std::map<std::string, KindBuilder> kinds_;
    std::map<std::string, Template> cache_;
};

} // namespace engine
