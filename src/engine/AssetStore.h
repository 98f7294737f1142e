#pragma once
#include "engine/ContentError.h"
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// Authored records addressed by resource path ("Estagios/Estagio 1" reads
// content/Estagios/Estagio 1.json). An overlay folder, when set, wins over the
// shipped content for the same path. Paths never leave the content folders.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root, std::filesystem::path overlay = {});

    // Throws ContentError when the path is unsafe, the file is missing or the JSON is bad.
    const nlohmann::json& json(const std::string& resourcePath);
    bool exists(const std::string& resourcePath) const;

    template <class T>
    T load(const std::string& resourcePath) {
        return T::fromJson(json(resourcePath), displayName(resourcePath));
    }
    template <class T>
    std::shared_ptr<const T> shared(const std::string& resourcePath) {
        auto key = typeid(T).name() + std::string("|") + resourcePath;
        auto it = typed_.find(key);
        if (it != typed_.end()) return std::static_pointer_cast<const T>(it->second);
        auto p = std::make_shared<const T>(load<T>(resourcePath));
        typed_[key] = p;
        return p;
    }

    // Resource paths (without ".json") of every record under a folder, both layers, sorted.
    std::vector<std::string> list(const std::string& folder) const;
    // The file a resource path resolves to (for messages); empty when unsafe.
    std::filesystem::path resolve(const std::string& resourcePath, const std::string& extension = ".json") const;
    std::string displayName(const std::string& resourcePath) const;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& overlay() const { return overlay_; }
    void clearCache() {
        cache_.clear();
        typed_.clear();
    }

    static bool safePath(const std::string& resourcePath);

private:
    std::filesystem::path root_, overlay_;
    // Held by pointer so this header needs only the json declarations.
    std::map<std::string, std::shared_ptr<const nlohmann::json>> cache_;
    std::map<std::string, std::shared_ptr<const void>> typed_;
};

} // namespace engine
