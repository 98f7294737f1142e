#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Reads one authored JSON object field by field. Every getter checks the type
// and the range and throws ContentError naming the file and the full key path
// ("Templates/Golem.json: field 'values.hpBase': missing; expected ..."), so
// each record reads its fields without writing its own checks. Every key read is
// marked; finish() then refuses the keys nobody read, in this object and in
// every child object opened from it, so a misspelt key is never silently ignored.
//
// The JSON must outlive the reader and every child taken from it.
class RecordReader {
public:
    // `path` is the key path of this object inside the file ("" for the whole file).
    RecordReader(const nlohmann::json& object, std::string file, std::string path = {});

    const std::string& file() const;
    // "values.hpBase" for key "hpBase" of the child "values".
    std::string keyPath(const std::string& key) const;
    bool has(const std::string& key) const;

    // Whole numbers, inclusive bounds (without bounds: any that fits in 32 bits).
    int integer(const std::string& key);
    int integerOr(const std::string& key, int fallback);
    int integer(const std::string& key, int min, int max);
    int integerOr(const std::string& key, int fallback, int min, int max);
    std::optional<int> optionalInteger(const std::string& key, int min, int max);
    // Whole numbers that may also be written with a point ("3.0"), as hand-tuned
    // sound records do.
    int wholeNumber(const std::string& key, int min, int max);
    int wholeNumberOr(const std::string& key, int fallback, int min, int max);

    // Finite numbers, inclusive bounds.
    float number(const std::string& key, float min, float max);
    float numberOr(const std::string& key, float fallback, float min, float max);
    std::optional<float> optionalNumber(const std::string& key, float min, float max);
    // The same in double precision, bounds compared as doubles (sound records:
    // their arithmetic is double and 0.05 must not fall below a float 0.05).
    double real(const std::string& key, double min, double max);
    double realOr(const std::string& key, double fallback, double min, double max);
    // The same, a duration: the messages say "seconds from 0 to 10".
    float seconds(const std::string& key, float min, float max);
    float secondsOr(const std::string& key, float fallback, float min, float max);

    bool boolean(const std::string& key);
    bool booleanOr(const std::string& key, bool fallback);

    std::string text(const std::string& key);
    std::string textOr(const std::string& key, const std::string& fallback);
    std::optional<std::string> optionalText(const std::string& key);
    // Absent or null read as the empty text.
    std::string nullableText(const std::string& key);
    // One of `choices`; returns its index.
    int choice(const std::string& key, const std::vector<std::string>& choices);

    // Arrays of `minCount` to `maxCount` entries (kAny: no upper bound).
    static constexpr std::size_t kAny = static_cast<std::size_t>(-1);
    std::vector<int> integers(const std::string& key, std::size_t minCount, std::size_t maxCount, int min, int max);
    std::vector<float> numbers(const std::string& key, std::size_t minCount, std::size_t maxCount, float min,
                               float max);
    std::vector<bool> booleans(const std::string& key, std::size_t minCount, std::size_t maxCount);
    // `entries` names them in the messages ("sprite names").
    std::vector<std::string> texts(const std::string& key, std::size_t minCount, std::size_t maxCount,
                                   const char* entries = "texts");
    // Entries may be null (an empty slot, read as the empty text).
    std::vector<std::string> nullableTexts(const std::string& key, std::size_t minCount, std::size_t maxCount);

    // Nested objects: their messages carry this reader's key path.
    RecordReader child(const std::string& key);
    std::optional<RecordReader> optionalChild(const std::string& key);
    // The child, or an empty object when it is absent (its required fields then
    // report themselves missing under the child's path).
    RecordReader childOrEmpty(const std::string& key);
    // An array of objects ("estados[2]").
    std::vector<RecordReader> children(const std::string& key);
    std::optional<std::vector<RecordReader>> optionalChildren(const std::string& key);
    // A field some other reader interprets as a whole; marked read. Throws when missing.
    const nlohmann::json& raw(const std::string& key);
    const nlohmann::json* optionalRaw(const std::string& key);
    // This reader's own object.
    const nlohmann::json& json() const;

    // Marks a key as read without reading it (a field kept for another reader).
    void skip(const std::string& key);

    // Refuses the keys nobody read here and in every child opened from here.
    void finish() const;

    // Throws ContentError(file, "field '<path.key>': <what>").
    [[noreturn]] void fail(const std::string& key, const std::string& what) const;
    // Throws ContentError(file, "<path>: <what>") for this object as a whole.
    [[noreturn]] void failHere(const std::string& what) const;

private:
    struct Node;
    explicit RecordReader(std::shared_ptr<Node> node);
    const nlohmann::json* find(const std::string& key);
    const nlohmann::json& require(const std::string& key, const std::string& expected);
    float numberNamed(const std::string& key, float min, float max, const char* noun);
    RecordReader childAt(const nlohmann::json& value, const std::string& path);

    std::shared_ptr<Node> node_;
};

} // namespace engine
