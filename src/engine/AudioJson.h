/*
 * Checked reading of sound and music records. A caller wraps a JSON object in a reader, fetches
 * its fields through the typed methods, and calls rejectUnknown last. The typed reads pass through
 * value, which notes the key in seen_, and rejectUnknown compares the object's keys with that
 * list. Calling it before the last read would refuse a valid field.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AudioWave.h"
#include "engine/ContentError.h"

namespace engine {

// Reads one JSON object of a sound or music record. Every failure names the file and
// the full field path; keys the record does not know are refused, so a misspelt
// optional field is reported instead of silently falling back to its default.
class AudioJsonReader {
public:
    AudioJsonReader(const nlohmann::json& j, const std::string& file, std::string path)
        : j_(j), file_(file), path_(std::move(path)) {
        if (!j_.is_object()) {
            if (path_.empty()) throw ContentError(file_, "expected a JSON object");
            throw ContentError(file_, "field '" + path_ + "': expected an object");
        }
    }

    const std::string& file() const { return file_; }

    // A reader at path "a" reports its key "b" as "a.b"; at the top level the path is empty and
    // the key stands alone.
    std::string field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw ContentError(file_, "field '" + field(key) + "': " + what);
    }

    // Does not mark the key as seen, so a field that is only tested here still counts as unknown.
    bool has(const std::string& key) const { return j_.contains(key); }

    const nlohmann::json& value(const std::string& key) {
        auto it = j_.find(key);
        if (it == j_.end()) fail(key, "missing");
        seen_.push_back(key);
        return *it;
    }

    double number(const std::string& key, double lo, double hi) { return checkNumber(key, value(key), lo, hi); }

    double number(const std::string& key, double lo, double hi, double fallback) {
        // The fallback applies only when the key is absent and is not range-checked; a present
        // null is refused as not a number.
        return has(key) ? number(key, lo, hi) : fallback;
    }

    int integer(const std::string& key, int lo, int hi) {
        const nlohmann::json& v = value(key);
        // Accepts a float with no fraction: 3.0 reads as 3, while 3.5 and the string "3" are
        // refused.
        if (!v.is_number_integer() && !(v.is_number_float() && std::isfinite(v.get<double>()) &&
                                         v.get<double>() == std::floor(v.get<double>())))
            fail(key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        const double d = v.get<double>();
        // Compared as a double before the cast, so a value too large for int is refused instead of
        // overflowing.
        if (d < lo || d > hi)
            fail(key, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(d);
    }

    int integer(const std::string& key, int lo, int hi, int fallback) {
        return has(key) ? integer(key, lo, hi) : fallback;
    }

    std::string string(const std::string& key) {
        const nlohmann::json& v = value(key);
        if (!v.is_string()) fail(key, "expected a string");
        return v.get<std::string>();
    }

    // Refuses every key that no read asked for.
    void rejectUnknown() const {
        // Stops at the first key that no read asked for, so one error is reported at a time.
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) fail(it.key(), "unknown field");
        }
    }

    static std::string range(double lo, double hi) {
        // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
        std::ostringstream out;
        out << "expected a number from " << lo << " to " << hi;
        return out.str();
    }

private:
    double checkNumber(const std::string& key, const nlohmann::json& v, double lo, double hi) const {
        if (!v.is_number()) fail(key, range(lo, hi));
        const double d = v.get<double>();
        // The finite test is needed because NaN compares false against both bounds and would pass
        // them.
        if (!std::isfinite(d) || d < lo || d > hi) fail(key, range(lo, hi));
        return d;
    }

    // Both are references, so the JSON object and the file name must outlive the reader.
    const nlohmann::json& j_;
    const std::string& file_;
    std::string path_;
    std::vector<std::string> seen_;
};

// The "wave" field of an effect segment or a music voice.
inline AudioWaveform readWaveform(AudioJsonReader& r) {
    // Names must match exactly, including case. A new waveform needs a branch here as well as its
    // entry in audioWaveNames.
    const std::string w = r.string("wave");
    if (w == "square") return AudioWaveform::Square;
    if (w == "triangle") return AudioWaveform::Triangle;
    if (w == "saw") return AudioWaveform::Saw;
    if (w == "noise") return AudioWaveform::Noise;
    r.fail("wave", "expected one of square, triangle, saw, noise (got '" + w + "')");
}

} // namespace engine
