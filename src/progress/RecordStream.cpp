/*
 * Supplies the shared pieces of record handling: message text for type codes and names, the inline
 * width of a value, ready-made members, and the check of an object against an expected member
 * table. The stream reader takes its value widths from here, and checkLayout then vets the
 * finished object before a record type such as SaveDeath picks its members out by position. None
 * of these functions keeps state.
 */
#include "progress/RecordStream.h"

#include <cstdio>

// Takes the raw byte instead of the enum, so a code without a name still yields text: 4 gives
// "type 4".
std::string primitiveTypeName(uint8_t code) {
    switch (code) {
    case 1: return "Boolean";
    case 2: return "Byte";
    case 3: return "Char";
    case 5: return "Decimal";
    case 6: return "Double";
    case 7: return "Int16";
    case 8: return "Int32";
    case 9: return "Int64";
    case 10: return "SByte";
    case 11: return "Single";
    case 12: return "TimeSpan";
    case 13: return "DateTime";
    case 14: return "UInt16";
    case 15: return "UInt32";
    case 16: return "UInt64";
    case 17: return "Null";
    case 18: return "String";
    default: return "type " + std::to_string(code);
    }
}

// A result of 0 also acts as a refusal: readStream rejects a Char, Decimal or String member on it.
size_t primitiveSize(uint8_t code) {
    switch (code) {
    case 1:
    case 2:
    case 10: return 1;
    case 7:
    case 14: return 2;
    case 8:
    case 11:
    case 15: return 4;
    case 6:
    case 9:
    case 12:
    case 13:
    case 16: return 8;
    default: return 0;
    }
}

// The quote and the backslash are escaped as well, so a name cannot appear to end early. The limit
// counts input bytes, so 64 unprintable ones still produce 256 characters.
std::string quotedName(std::string_view name) {
    constexpr size_t kShown = 64; // garbage names can be megabytes long
    std::string out = "'";
    for (size_t i = 0; i < name.size() && i < kShown; ++i) {
        // Without the unsigned cast, a byte from 0x80 up could be negative and print with extra F
        // digits.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x20 && c < 0x7F && c != '\'' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (name.size() > kShown) out += "...";
    out += "'";
    return out;
}

// Passing through uint32_t keeps the upper half of bits zero: -1 is stored as 0xFFFFFFFF, which
// asInt32 turns back into -1.
RecordMember RecordMember::int32(std::string name, int32_t value) {
    return {std::move(name), PrimitiveType::Int32, static_cast<uint32_t>(value)};
}

RecordMember RecordMember::boolean(std::string name, bool value) {
    return {std::move(name), PrimitiveType::Boolean, value ? 1u : 0u};
}

void checkLayout(const RecordObject& object, std::string_view className, std::span<const MemberLayout> layout) {
    if (object.className != className) {
        throw RecordStreamError("the object is of class " + quotedName(object.className) + ", not " +
                                quotedName(className));
    }
    // A class of the same name from another library is another program's record.
    if (object.libraryName != kGameLibraryName) {
        throw RecordStreamError("class " + quotedName(className) + " is from library " +
                                quotedName(object.libraryName) + ", not the game's");
    }
    // Must come before the loop, which indexes object.members by the layout's size.
    if (object.members.size() != layout.size()) {
        throw RecordStreamError("class " + quotedName(className) + " has " + std::to_string(object.members.size()) +
                                " members, expected " + std::to_string(layout.size()));
    }
    // Position counts: the right names in another order fail, because callers read members by
    // index afterwards.
    for (size_t i = 0; i < layout.size(); ++i) {
        const RecordMember& m = object.members[i];
        if (m.name != layout[i].name) {
            throw RecordStreamError("member " + std::to_string(i) + " of " + quotedName(className) + " is " +
                                    quotedName(m.name) + ", expected " + quotedName(layout[i].name));
        }
        if (m.type != layout[i].type) {
            throw RecordStreamError("member " + quotedName(m.name) + " is " +
                                    primitiveTypeName(static_cast<uint8_t>(m.type)) + ", expected " +
                                    primitiveTypeName(static_cast<uint8_t>(layout[i].type)));
        }
    }
}
