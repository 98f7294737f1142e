#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "progress/RecordStream.h"

// Lays out record streams byte for byte; each stream is self-contained and
// restarts its ids (root object 1, its library 2).
class RecordStreamWriter {
public:
    // Appends one stream. Members must be fixed-size primitives.
    void writeStream(const RecordObject& object);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    void byte(uint8_t b) { bytes_.push_back(b); }
    void little(uint64_t v, size_t size);
    void int32(int32_t v) { little(static_cast<uint32_t>(v), 4); }
    void lengthPrefixed(std::string_view s);

    std::vector<uint8_t> bytes_;
};
