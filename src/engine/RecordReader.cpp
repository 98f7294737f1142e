/*
 * Reads authored JSON objects key by key, checks each value, and turns a bad one into a
 * ContentError that names the file and the key path. The typed getters build a text of what they
 * expect, fetch the value through require() or find(), which mark the key as read, and put the
 * same text into the error. Copies of a reader share one Node, so a mark made through one copy
 * counts for the others. Opening a nested object adds a Node to its parent's list, and finish()
 * walks that tree to refuse unread keys. Call finish() after the last getter, since a key read
 * later would still look unknown to it.
 */
#include "engine/RecordReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

namespace engine {

// State shared by the copies of one reader. The parent holds its children here, so their marks
// survive until finish() even when the caller has already dropped the child reader.
struct RecordReader::Node {
    // Borrowed, not owned: it points into the caller's document, or at the static empty object of
    // childOrEmpty().
    const nlohmann::json* object = nullptr;
    std::string file;
    std::string path;
    // Keys asked for, present or not. The set keeps them sorted and free of duplicates, and the
    // unknown-key message lists them in that order.
    std::set<std::string> read;
    std::vector<std::shared_ptr<Node>> children;
};

namespace {

// %g drops trailing zeros and keeps six significant digits, so a bound of 0.5 reads "0.5" and a
// float 0.05 widened to double still reads "0.05".
std::string formatNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// integer(key, min, max) compares its rule with the exact text "a whole number" to recognise the
// unbounded case, so change the wording in both places.
std::string integerRule(int min, int max) {
    if (min == std::numeric_limits<int>::min() && max == std::numeric_limits<int>::max()) return "a whole number";
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string numberRule(double min, double max, const char* noun = "a number") {
    return std::string(noun) + " from " + formatNumber(min) + " to " + formatNumber(max);
}

// The open-ended cases come first, so kAny is never printed as a number. With "numbers" as
// entries, 2 and 2 give "an array of 2 numbers", 0 and 4 "an array of at most 4 numbers", and 1
// and 4 "an array of 1 to 4 numbers".
std::string countRule(std::size_t minCount, std::size_t maxCount, const std::string& entries) {
    if (minCount == 0 && maxCount == RecordReader::kAny) return "an array of " + entries;
    if (maxCount == RecordReader::kAny) return "an array of at least " + std::to_string(minCount) + " " + entries;
    if (minCount == maxCount) return "an array of " + std::to_string(minCount) + " " + entries;
    if (minCount == 0) return "an array of at most " + std::to_string(maxCount) + " " + entries;
    return "an array of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " " + entries;
}

// The value as an int within [min, max], or nothing when it is not one.
std::optional<int> asInteger(const nlohmann::json& v, int min, int max) {
    // Compared in 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int. A negative bound must not be cast to unsigned, where it would become huge: a
    // negative max refuses the value at once, and min is only compared when it is positive.
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (max < 0) return {};
        if (n > static_cast<std::uint64_t>(max) || (min > 0 && n < static_cast<std::uint64_t>(min))) return {};
        return static_cast<int>(n);
    }
    // is_number_integer() is also true for unsigned values, but those have returned above, so only
    // signed ones get here. A value written as 3.0 is a float to the JSON library and ends up as
    // nothing.
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < min || n > max) return {};
        return static_cast<int>(n);
    }
    return {};
}

// The range is tested on the double, before narrowing, so a value just outside a bound cannot
// round onto it and pass.
std::optional<float> asNumber(const nlohmann::json& v, float min, float max) {
    if (!v.is_number()) return {};
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < double(min) || d > double(max)) return {};
    return v.get<float>();
}

} // namespace

// The shape is checked last because failHere() takes the file and path from the node filled in
// just above.
RecordReader::RecordReader(const nlohmann::json& object, std::string file, std::string path)
    : node_(std::make_shared<Node>()) {
    node_->object = &object;
    node_->file = std::move(file);
    node_->path = std::move(path);
    if (!object.is_object()) failHere("expected an object");
}

// Wraps an existing node without checking it again. childAt() and finish() use it to get a reader
// that shares that node's marks.
RecordReader::RecordReader(std::shared_ptr<Node> node) : node_(std::move(node)) {}

const std::string& RecordReader::file() const { return node_->file; }

// At the root the path is empty and the key stands alone, without a leading dot.
std::string RecordReader::keyPath(const std::string& key) const {
    return node_->path.empty() ? key : node_->path + "." + key;
}

// Does not mark the key, so the getters with a fallback call skip() themselves when it is absent.
// A key holding null counts as present: integerOr() then fails on the null and does not return its
// fallback.
bool RecordReader::has(const std::string& key) const { return node_->object->contains(key); }

const nlohmann::json& RecordReader::json() const { return *node_->object; }

void RecordReader::skip(const std::string& key) { node_->read.insert(key); }

// The key may carry an index, as in "sizes[2]"; it is only pasted into the path and never looked
// up.
void RecordReader::fail(const std::string& key, const std::string& what) const {
    throw ContentError(node_->file, "field '" + keyPath(key) + "': " + what);
}

void RecordReader::failHere(const std::string& what) const {
    if (node_->path.empty()) throw ContentError(node_->file, what);
    throw ContentError(node_->file, "field '" + node_->path + "': " + what);
}

// Marks before looking, so an optional key that is absent still appears among the keys finish()
// lists as known.
const nlohmann::json* RecordReader::find(const std::string& key) {
    node_->read.insert(key);
    auto it = node_->object->find(key);
    return it == node_->object->end() ? nullptr : &*it;
}

// The reference points into the caller's JSON, so it stays valid as long as that document does.
const nlohmann::json& RecordReader::require(const std::string& key, const std::string& expected) {
    const nlohmann::json* v = find(key);
    if (!v) fail(key, "missing; expected " + expected);
    return *v;
}

// Three failures get three messages: an integer too large for int when no bounds were given, an
// integer outside the bounds (quoted with "got"), and a value of another type. fail() does not
// return, so the function needs no final return.
int RecordReader::integer(const std::string& key, int min, int max) {
    const std::string rule = integerRule(min, max);
    const nlohmann::json& v = require(key, rule);
    if (auto n = asInteger(v, min, max)) return *n;
    if (v.is_number_integer() && rule == "a whole number") fail(key, "expected a whole number that fits in 32 bits");
    if (v.is_number_integer()) fail(key, "expected " + rule + ", got " + v.dump());
    fail(key, "expected " + rule);
}

int RecordReader::integer(const std::string& key) {
    return integer(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int RecordReader::integerOr(const std::string& key, int fallback) {
    return integerOr(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int RecordReader::integerOr(const std::string& key, int fallback, int min, int max) {
    // The comma expression marks the key as read and then yields the fallback. The fallback itself
    // is not checked against min and max; the other getters ending in Or work the same way.
    return has(key) ? integer(key, min, max) : (skip(key), fallback);
}

std::optional<int> RecordReader::optionalInteger(const std::string& key, int min, int max) {
    if (!has(key)) return skip(key), std::nullopt;
    return integer(key, min, max);
}

// Accepts 3 and 3.0 but refuses 3.5. The finite test stands before floor() because infinity equals
// its own floor.
int RecordReader::wholeNumber(const std::string& key, int min, int max) {
    const std::string rule = integerRule(min, max);
    const nlohmann::json& v = require(key, rule);
    const bool whole = v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()) &&
                                                 v.get<double>() == std::floor(v.get<double>()));
    if (!whole) fail(key, "expected " + rule);
    // A double holds every 32-bit int exactly, so this comparison is exact at the bounds. It must
    // come before the cast, as converting an out-of-range double to int is undefined.
    const double d = v.get<double>();
    if (d < min || d > max) fail(key, "expected " + rule + ", got " + v.dump());
    return static_cast<int>(d);
}

int RecordReader::wholeNumberOr(const std::string& key, int fallback, int min, int max) {
    return has(key) ? wholeNumber(key, min, max) : (skip(key), fallback);
}

// The bounds stay double throughout, so a minimum of 0.05 admits an authored 0.05.
double RecordReader::real(const std::string& key, double min, double max) {
    const std::string rule = numberRule(min, max);
    const nlohmann::json& v = require(key, rule);
    if (!v.is_number()) fail(key, "expected " + rule);
    const double d = v.get<double>();
    // NaN compares false with both bounds and would pass them, so the finite test is needed as
    // well.
    if (!std::isfinite(d) || d < min || d > max) fail(key, "expected " + rule + ", got " + v.dump());
    return d;
}

double RecordReader::realOr(const std::string& key, double fallback, double min, double max) {
    return has(key) ? real(key, min, max) : (skip(key), fallback);
}

// Shared by number() and seconds(), which differ only in the noun of the message. "got" is added
// only for a number out of range; a text or null is reported without its value.
float RecordReader::numberNamed(const std::string& key, float min, float max, const char* noun) {
    const std::string rule = numberRule(min, max, noun);
    const nlohmann::json& v = require(key, rule);
    if (auto n = asNumber(v, min, max)) return *n;
    if (v.is_number()) fail(key, "expected " + rule + ", got " + v.dump());
    fail(key, "expected " + rule);
}

float RecordReader::number(const std::string& key, float min, float max) {
    return numberNamed(key, min, max, "a number");
}

float RecordReader::seconds(const std::string& key, float min, float max) {
    return numberNamed(key, min, max, "seconds");
}

float RecordReader::secondsOr(const std::string& key, float fallback, float min, float max) {
    return has(key) ? seconds(key, min, max) : (skip(key), fallback);
}

float RecordReader::numberOr(const std::string& key, float fallback, float min, float max) {
    return has(key) ? number(key, min, max) : (skip(key), fallback);
}

std::optional<float> RecordReader::optionalNumber(const std::string& key, float min, float max) {
    if (!has(key)) return skip(key), std::nullopt;
    return number(key, min, max);
}

// Strict about the type: 0, 1 and "true" are refused.
bool RecordReader::boolean(const std::string& key) {
    const nlohmann::json& v = require(key, "true or false");
    if (!v.is_boolean()) fail(key, "expected true or false");
    return v.get<bool>();
}

bool RecordReader::booleanOr(const std::string& key, bool fallback) {
    return has(key) ? boolean(key) : (skip(key), fallback);
}

std::string RecordReader::text(const std::string& key) {
    const nlohmann::json& v = require(key, "a text");
    if (!v.is_string()) fail(key, "expected a text");
    return v.get<std::string>();
}

std::string RecordReader::textOr(const std::string& key, const std::string& fallback) {
    return has(key) ? text(key) : (skip(key), fallback);
}

std::optional<std::string> RecordReader::optionalText(const std::string& key) {
    if (!has(key)) return skip(key), std::nullopt;
    return text(key);
}

// Uses find() and not require(), as absence is no error here. The caller cannot tell absent, null
// and "" apart, but a number or an object still fails.
std::string RecordReader::nullableText(const std::string& key) {
    const nlohmann::json* v = find(key);
    if (!v || v->is_null()) return {};
    if (!v->is_string()) fail(key, "expected a text or null");
    return v->get<std::string>();
}

// The rule text joins the choices as a sentence would: {"a", "b", "c"} becomes "a, b or c", and a
// single choice stands alone because the first-entry test wins over the last-entry one.
int RecordReader::choice(const std::string& key, const std::vector<std::string>& choices) {
    std::string rule;
    for (std::size_t i = 0; i < choices.size(); ++i)
        rule += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    const nlohmann::json& v = require(key, rule);
    // The match is exact, including case. If a choice is listed twice, the lower index is
    // returned.
    if (v.is_string())
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (v.get<std::string>() == choices[i]) return int(i);
    fail(key, "expected " + rule);
}

namespace {

// Checks the array's shape and reads each entry with `read`, which returns false for a bad entry.
template <class T, class Read>
std::vector<T> readArray(RecordReader& r, const nlohmann::json& v, const std::string& key, std::size_t minCount,
                         std::size_t maxCount, const std::string& rule, Read read) {
    // is_array() has to be tested first, because size() on an object counts its members and could
    // pass for a length.
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) r.fail(key, "expected " + rule);
    std::vector<T> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A new value for each entry, so a callback that accepts an entry without writing to it
        // leaves the default and not the previous entry.
        T value{};
        // The index is zero-based: a bad third entry of "sizes" is reported as "sizes[2]", with
        // the rule for the whole array.
        if (!read(v[i], value)) r.fail(key + "[" + std::to_string(i) + "]", "expected " + rule);
        out.push_back(std::move(value));
    }
    return out;
}

} // namespace

// One rule text serves a missing key, a wrong shape and a bad entry, for example "an array of 3
// whole numbers, each a whole number from 0 to 9".
std::vector<int> RecordReader::integers(const std::string& key, std::size_t minCount, std::size_t maxCount, int min,
                                        int max) {
    const std::string rule = countRule(minCount, maxCount, "whole numbers") + ", each " + integerRule(min, max);
    return readArray<int>(*this, require(key, rule), key, minCount, maxCount, rule,
                          [&](const nlohmann::json& e, int& out) {
                              auto n = asInteger(e, min, max);
                              if (n) out = *n;
                              return n.has_value();
                          });
}

std::vector<float> RecordReader::numbers(const std::string& key, std::size_t minCount, std::size_t maxCount, float min,
                                         float max) {
    const std::string rule = countRule(minCount, maxCount, "numbers") + ", each " + numberRule(min, max);
    return readArray<float>(*this, require(key, rule), key, minCount, maxCount, rule,
                            [&](const nlohmann::json& e, float& out) {
                                auto n = asNumber(e, min, max);
                                if (n) out = *n;
                                return n.has_value();
                            });
}

// Follows the same steps as readArray without going through it, so a change to the array checks
// has to be made here too.
std::vector<bool> RecordReader::booleans(const std::string& key, std::size_t minCount, std::size_t maxCount) {
    const std::string rule = countRule(minCount, maxCount, "booleans");
    const nlohmann::json& v = require(key, rule);
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) fail(key, "expected " + rule);
    std::vector<bool> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_boolean()) fail(key + "[" + std::to_string(i) + "]", "expected " + rule);
        out.push_back(v[i].get<bool>());
    }
    return out;
}

std::vector<std::string> RecordReader::texts(const std::string& key, std::size_t minCount, std::size_t maxCount,
                                             const char* entries) {
    const std::string rule = countRule(minCount, maxCount, entries);
    return readArray<std::string>(*this, require(key, rule), key, minCount, maxCount, rule,
                                  [](const nlohmann::json& e, std::string& out) {
                                      if (!e.is_string()) return false;
                                      out = e.get<std::string>();
                                      return true;
                                  });
}

// A null keeps its slot as "", so the indexes in the result match those in the file and null
// entries count towards minCount and maxCount.
std::vector<std::string> RecordReader::nullableTexts(const std::string& key, std::size_t minCount,
                                                     std::size_t maxCount) {
    const std::string rule = countRule(minCount, maxCount, "names (text or null)");
    return readArray<std::string>(*this, require(key, rule), key, minCount, maxCount, rule,
                                  [](const nlohmann::json& e, std::string& out) {
                                      if (e.is_null()) return true;
                                      if (!e.is_string()) return false;
                                      out = e.get<std::string>();
                                      return true;
                                  });
}

// `path` must already be the full path, so callers pass it through keyPath(). Opening the same key
// twice makes two nodes with separate marks, and finish() then demands that each of them has read
// every key of the object.
RecordReader RecordReader::childAt(const nlohmann::json& value, const std::string& path) {
    auto node = std::make_shared<Node>();
    node->object = &value;
    node->file = node_->file;
    node->path = path;
    node_->children.push_back(node);
    RecordReader r(node);
    if (!value.is_object()) r.failHere("expected an object");
    return r;
}

RecordReader RecordReader::child(const std::string& key) { return childAt(require(key, "an object"), keyPath(key)); }

// Only an absent key gives nullopt. A key holding null reaches childAt() and fails as not being an
// object.
std::optional<RecordReader> RecordReader::optionalChild(const std::string& key) {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    return childAt(*v, keyPath(key));
}

RecordReader RecordReader::childOrEmpty(const std::string& key) {
    // Static because the node keeps a plain pointer to it, which must stay valid after this call
    // returns.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* v = find(key);
    return childAt(v ? *v : empty, keyPath(key));
}

// An empty array is accepted and gives no readers. Each entry becomes a node of its own, so
// finish() checks the keys of every entry separately.
std::vector<RecordReader> RecordReader::children(const std::string& key) {
    const nlohmann::json& v = require(key, "an array of objects");
    if (!v.is_array()) fail(key, "expected an array of objects");
    std::vector<RecordReader> out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(childAt(v[i], keyPath(key) + "[" + std::to_string(i) + "]"));
    return out;
}

std::optional<std::vector<RecordReader>> RecordReader::optionalChildren(const std::string& key) {
    if (!has(key)) return skip(key), std::nullopt;
    return children(key);
}

// Marks only the key itself and opens no child, so finish() does not look at the keys inside the
// value.
const nlohmann::json& RecordReader::raw(const std::string& key) { return require(key, "a value"); }

const nlohmann::json* RecordReader::optionalRaw(const std::string& key) { return find(key); }

// Checks this object before its children and throws at the first unknown key, so one call reports
// one mistake.
void RecordReader::finish() const {
    for (const auto& [key, value] : node_->object->items()) {
        (void)value;
        if (node_->read.count(key)) continue;
        std::string known;
        for (const auto& k : node_->read) known += (known.empty() ? "" : ", ") + k;
        fail(key, "unknown key; this record reads " + (known.empty() ? std::string("no keys") : known));
    }
    // Recurses to any depth, wrapping each stored node in a temporary reader.
    for (const auto& c : node_->children) RecordReader(c).finish();
}

} // namespace engine
