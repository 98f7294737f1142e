/*
 * Maps resource paths to files in two layers and keeps the parsed JSON in memory. Path lookups and
 * listings pass safePath() before touching the disk. Cached records are served until clearCache(),
 * so a file edited meanwhile is not noticed, while a failed load is not cached and is tried again
 * next time.
 */
#include "engine/AssetStore.h"

#include "engine/AtomicFile.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

AssetStore::AssetStore(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay)) {}

bool AssetStore::safePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos)
        return false;
    // No step may climb out: reject "..", "." and empty segments.
    size_t start = 0;
    // The <= lets a trailing slash show its empty last segment: "a/" yields "a", then "" at
    // position 2, and is refused.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string seg = p.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path AssetStore::resolve(const std::string& resourcePath, const std::string& extension) const {
    if (!safePath(resourcePath)) return {};
    std::error_code ec;
    if (!overlay_.empty()) {
        auto f = overlay_ / (resourcePath + extension);
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    // Returned without checking that the file exists; callers test that themselves.
    return root_ / (resourcePath + extension);
}

std::string AssetStore::displayName(const std::string& resourcePath) const {
    auto f = resolve(resourcePath);
    return f.empty() ? resourcePath : f.string();
}

bool AssetStore::exists(const std::string& resourcePath) const {
    auto f = resolve(resourcePath);
    std::error_code ec;
    return !f.empty() && std::filesystem::is_regular_file(f, ec);
}

const nlohmann::json& AssetStore::json(const std::string& resourcePath) {
    auto it = cache_.find(resourcePath);
    // The reference lasts until clearCache(), as the map owns the record through a pointer.
    if (it != cache_.end()) return *it->second;
    if (!safePath(resourcePath)) throw ContentError(resourcePath, "not a valid resource path");
    auto f = resolve(resourcePath);
    std::string text;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec) || !readWholeFile(f, text))
        throw ContentError(f.string(), "missing or unreadable");
    // Exceptions are turned off, so bad text comes back as a discarded value and can be reported
    // with its file name.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) throw ContentError(f.string(), "not valid JSON");
    return *cache_.emplace(resourcePath, std::make_shared<const nlohmann::json>(std::move(j))).first->second;
}

std::vector<std::string> AssetStore::list(const std::string& folder) const {
    // The set sorts the paths and merges a record found in both layers into one entry.
    std::set<std::string> out;
    if (!safePath(folder)) return {};
    for (const auto& base : {root_, overlay_}) {
        if (base.empty()) continue;
        std::error_code ec;
        auto dir = base / folder;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            out.insert(folder + "/" + e.path().stem().string());
        }
    }
    return {out.begin(), out.end()};
}

} // namespace engine
