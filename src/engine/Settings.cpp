#include "engine/Settings.h"
#include "engine/AtomicFile.h"
#include <climits>
#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string text;
    std::string problem;
    if (!readWholeFile(file_, text)) {
        problem = "cannot be read";
    } else {
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            problem = "is damaged";
        } else {
            for (auto& [k, v] : j.items()) {
                if (!v.is_number_integer() || v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX) {
                    problem = "has a bad value for '" + k + "'";
                    values_.clear();
                    break;
                }
                values_[k] = v.get<int>();
            }
        }
    }
    if (!problem.empty()) {
        auto aside = moveAside(file_);
        notice_ = "settings file " + file_.string() + " " + problem + "; using defaults" +
                  (aside.empty() ? std::string() : " (kept as " + aside.filename().string() + ")");
    }
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    save();
}

void Settings::deleteAll() {
    values_.clear();
    save();
}

void Settings::save() {
    if (file_.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string error;
    if (!writeFileAtomically(file_, j.dump(2) + "\n", &error)) notice_ = "settings not saved: " + error;
}

std::optional<std::string> Settings::takeNotice() {
    auto n = std::move(notice_);
    notice_.reset();
    return n;
}

} // namespace engine
