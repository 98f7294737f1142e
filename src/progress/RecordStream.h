#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Value kinds a member can carry inline in a record stream (the format's own codes).
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// How a member is stored; only Primitive members have inline values.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Record type codes of the stream.
enum class RecordType : uint8_t {
    SerializationHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

// Library every game record is filed under.
inline constexpr std::string_view kGameLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Name of a primitive type code for messages ("Int32", "type 42").
std::string primitiveTypeName(uint8_t code);
// Inline size in bytes of a fixed-size primitive; 0 for the variable-size or invalid ones.
size_t primitiveSize(uint8_t code);
// A name from a file, quoted and with unprintable bytes escaped, safe for a message line.
std::string quotedName(std::string_view name);

struct RecordMember {
    std::string name;
    PrimitiveType type = PrimitiveType::Int32;
    uint64_t bits = 0; // the value's little-endian bytes, zero-extended

    static RecordMember int32(std::string name, int32_t value);
    static RecordMember boolean(std::string name, bool value);
    int32_t asInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    bool asBoolean() const { return bits != 0; }
};

// One object of a stream: a class of primitive members.
struct RecordObject {
    std::string className;
    std::string libraryName{kGameLibraryName};
    std::vector<RecordMember> members;
};

// Expected name and type of one member of a game record.
struct MemberLayout {
    const char* name;
    PrimitiveType type;
};

// A stream that is damaged or not what the game wrote; the text says where and what.
class RecordStreamError : public std::runtime_error {
public:
    explicit RecordStreamError(const std::string& what) : std::runtime_error(what) {}
};

// Throws RecordStreamError unless `object` is of `className` from the game's library with
// exactly these members.
void checkLayout(const RecordObject& object, std::string_view className, std::span<const MemberLayout> layout);
