#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "progress/RecordStream.h"

// Reads record streams one after another from a byte buffer. Every length, count,
// record type and member type is checked against the bytes left before it is used;
// anything else throws RecordStreamError naming the byte offset and the fault.
class RecordStreamReader {
public:
    explicit RecordStreamReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    // Goes on reading at `at` (at most the end), e.g. past a damaged stream.
    void seek(size_t at) { pos_ = at < bytes_.size() ? at : bytes_.size(); }

    // One whole stream: header, libraries, the root class with its values, message end.
    RecordObject readStream();

private:
    [[noreturn]] void fail(size_t at, const std::string& what) const;
    void need(size_t count, const char* what) const;
    size_t left() const { return bytes_.size() - pos_; }
    uint8_t byte(const char* what);
    int32_t int32(const char* what);
    uint64_t little(size_t size, const char* what);
    std::string lengthPrefixed(const char* what);
    std::string recordName(uint8_t type) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};
