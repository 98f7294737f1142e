/*
 * Turns palette and sprite text into colour sheets, and throws ContentError at the first fault
 * rather than returning a partial result. Text is cut into lines and words that are views into it,
 * while the finished sprites own their data, so the text may go once parsing returns. The palette
 * has to be parsed first: key lines name its colours, and each pixel row is resolved through the
 * keys as it is read. Parsing one text and loading a folder share the same sprite parser, and the
 * folder loader adds the check for names repeated across files.
 */
#include "engine/PixelArt.h"

#include "engine/ContentError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// Together with kMaxFrames this limits a sheet to 256 * 64 = 16384 pixels across and 256 down, so
// its sizes fit easily in an int.
constexpr int kMaxSide = 256;
constexpr int kMaxFrames = 64;
constexpr size_t kMaxNameLength = 64;
// 4 MiB, compared with the size on disk before the file is opened.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

std::string lineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Lines without their end-of-line and trailing blanks, so CRLF files read alike.
std::vector<std::string_view> splitLines(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A final newline adds no empty line, but blank lines in between are kept, so an index
        // plus 1 is the line number.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // With trailing blanks gone, the parser can test for a bare "end" and compare row lengths
        // exactly.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimFront(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Whitespace-separated words; a word starting with '#' begins a trailing comment
// unless keepHashWords says how many leading words may start with '#'.
std::vector<std::string_view> words(std::string_view line, size_t keepHashWords = 0) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        std::string_view word = line.substr(start, i - start);
        // With keepHashWords 2, "ink #140c1c # dark" gives "ink" and "#140c1c"; with 0 it gives
        // just "ink". A '#' inside a word has no effect.
        if (word.front() == '#' && out.size() >= keepHashWords) break;
        out.push_back(word);
    }
    return out;
}

// Blank lines count as comments too. A line that passes this test therefore has at least one word,
// which is what lets callers use words(line).front() unchecked.
bool isComment(std::string_view line) {
    std::string_view t = trimFront(line);
    return t.empty() || t.front() == '#';
}

bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Accepts the whole word or nothing: "16" and "-4" pass, while "+16", "16px", an empty word and a
// number too large for int give nullopt.
std::optional<int> parseInt(std::string_view s) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// Cuts long text to 40 characters, so a message stays readable when the faulty line is huge.
std::string quoted(std::string_view s) {
    constexpr size_t kShown = 40;
    std::string out = "'";
    out += s.size() > kShown ? std::string(s.substr(0, kShown)) + "..." : std::string(s);
    return out + "'";
}

// Blanks, control codes and bytes above 126 would be unreadable in a message, so they are shown in
// hex: a tab becomes "byte 0x9".
std::string describeChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 33 && u <= 126) return std::string("'") + c + "'";
    std::ostringstream out;
    out << "byte 0x" << std::hex << static_cast<int>(u);
    return out.str();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string readFile(const std::filesystem::path& path) {
    std::error_code ec;
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec) throw ContentError(path.string(), "cannot read the file");
    if (bytes > kMaxFileBytes) throw ContentError(path.string(), "file is too large");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "cannot read the file");
    std::ostringstream buf;
    // An empty file inserts nothing and sets the fail bit of buf, which is not tested, so the
    // result is simply an empty string.
    buf << in.rdbuf();
    if (in.bad()) throw ContentError(path.string(), "cannot read the file");
    return buf.str();
}

// A key line: one visible character, blanks, then a colour name.
bool looksLikeKey(std::string_view line) { return line.size() >= 3 && !isBlank(line[0]) && isBlank(line[1]); }

using Keys = std::array<std::optional<Rgba>, 256>;

// Adds one key to the table it is given: the file's shared one or a sprite's own. A sprite's table
// starts with the shared keys in it, so redefining a shared character inside a sprite is refused
// as a repeat.
void addKey(Keys& keys, std::string_view line, int lineNo, const Palette& palette, const std::string& file) {
    char c = line[0];
    auto u = static_cast<unsigned char>(c);
    if (c == '.') throw ContentError(file, lineError(lineNo, "'.' is always transparent and takes no key"));
    // '#' is refused because a row starting with it would be skipped as a comment. The range
    // leaves only visible ASCII.
    if (c == '#' || u < 33 || u > 126)
        throw ContentError(file, lineError(lineNo, describeChar(c) + " cannot be a key"));
    // Starts after the key character, so the one word left must be the colour name; a trailing
    // comment is already dropped.
    auto w = words(line.substr(1));
    if (w.size() != 1) throw ContentError(file, lineError(lineNo, "key line must be a character and one colour name"));
    if (keys[u]) throw ContentError(file, lineError(lineNo, "key " + describeChar(c) + " is used twice"));
    const Rgba* colour = palette.find(std::string(w[0]));
    if (!colour) throw ContentError(file, lineError(lineNo, "unknown colour " + quoted(w[0])));
    keys[u] = *colour;
}

struct Header {
    std::string name;
    int width = 0, height = 0, frames = 0, pivotX = 0, pivotY = 0;
};

// The caller has already matched the first word. Name and size are read by position, then the
// options in either order; the size must come first because the default pivot and the pivot's
// limits depend on it.
Header parseHeader(std::string_view line, int lineNo, const std::string& file) {
    // Throws every time, so the code after a failed check is not reached and may use the words and
    // optionals freely.
    auto fail = [&](const std::string& what) { throw ContentError(file, lineError(lineNo, what)); };
    auto w = words(line);
    if (w.size() < 4) fail("expected 'sprite NAME WxH frames=N [pivot=X,Y]'");
    Header h;
    if (!validName(w[1])) fail("sprite name " + quoted(w[1]) + " must be lower-case letters, digits and '_'");
    h.name = std::string(w[1]);

    // Splits at the first 'x': "16x20" gives 16 and 20, while "16x20x2" fails because parseInt
    // refuses "20x2".
    size_t x = w[2].find('x');
    auto width = x == std::string_view::npos ? std::nullopt : parseInt(w[2].substr(0, x));
    auto height = x == std::string_view::npos ? std::nullopt : parseInt(w[2].substr(x + 1));
    if (!width || !height) fail("size " + quoted(w[2]) + " must be WxH");
    if (*width < 1 || *width > kMaxSide || *height < 1 || *height > kMaxSide)
        fail("size " + quoted(w[2]) + " must be 1 to " + std::to_string(kMaxSide) + " on each side");
    h.width = *width;
    h.height = *height;
    h.pivotX = h.width / 2;
    // A frame 20 high gets 12; one only 6 high gets 0 instead of -2.
    h.pivotY = std::max(0, h.height - 8);

    bool haveFrames = false, havePivot = false;
    for (size_t i = 3; i < w.size(); ++i) {
        std::string_view opt = w[i];
        if (opt.starts_with("frames=")) {
            if (haveFrames) fail("frames given twice");
            haveFrames = true;
            auto n = parseInt(opt.substr(7));
            if (!n || *n < 1 || *n > kMaxFrames)
                fail("frames must be 1 to " + std::to_string(kMaxFrames) + ", got " + quoted(opt.substr(7)));
            h.frames = *n;
        } else if (opt.starts_with("pivot=")) {
            if (havePivot) fail("pivot given twice");
            havePivot = true;
            std::string_view v = opt.substr(6);
            size_t comma = v.find(',');
            auto px = comma == std::string_view::npos ? std::nullopt : parseInt(v.substr(0, comma));
            auto py = comma == std::string_view::npos ? std::nullopt : parseInt(v.substr(comma + 1));
            if (!px || !py) fail("pivot " + quoted(v) + " must be X,Y");
            // A pivot may sit off the frame (a balloon floats above its owner), but not far.
            if (*px < -h.width || *px > 2 * h.width || *py < -h.height || *py > 2 * h.height)
                fail("pivot " + quoted(v) + " lies too far outside the " + std::string(w[2]) + " frame");
            // For a 16x16 frame, both values are now between -16 and 32.
            h.pivotX = *px;
            h.pivotY = *py;
        } else {
            fail("unknown option " + quoted(opt));
        }
    }
    // The word count above does not prove this, as the fourth word may be a pivot.
    if (!haveFrames) fail("missing frames=N");
    return h;
}

// Keeps the line of the sprite's header, so that loadFolder can point to it when another file has
// already used the name.
struct ParsedSprite {
    PixelSprite sprite;
    int line = 0;
};

// Two nested loops share the index i: the outer one takes shared keys and headers, the inner one
// consumes a sprite's own keys and rows up to its "end". Both advance i as soon as they have read
// a line, so every `continue` moves on.
std::vector<ParsedSprite> parseWithLines(const std::string& text, const Palette& palette, const std::string& file) {
    std::vector<ParsedSprite> out;
    // Sprite name to the line of its header, for the message about a repeat.
    std::map<std::string, int, std::less<>> seen;
    Keys fileKeys{};
    auto lines = splitLines(text);

    size_t i = 0;
    while (i < lines.size()) {
        std::string_view line = lines[i];
        int lineNo = static_cast<int>(i) + 1;
        ++i;
        if (isComment(line)) continue;
        if (words(line).front() != "sprite") {
            if (looksLikeKey(line)) {
                // Each sprite copies the shared keys when it starts, so a key arriving later would
                // be missing from those already built.
                if (!out.empty())
                    throw ContentError(file, lineError(lineNo, "shared keys must come before the first sprite"));
                addKey(fileKeys, line, lineNo, palette, file);
                continue;
            }
            throw ContentError(file, lineError(lineNo, "expected 'sprite NAME WxH frames=N', got " + quoted(line)));
        }

        Header h = parseHeader(line, lineNo, file);
        if (auto it = seen.find(h.name); it != seen.end())
            throw ContentError(file, lineError(lineNo, "sprite '" + h.name + "' is already defined on line " +
                                                           std::to_string(it->second)));
        seen.emplace(h.name, lineNo);
        const std::string who = "sprite '" + h.name + "': ";

        // A copy, so keys added by this sprite do not reach the next one.
        Keys keys = fileKeys;
        PixelSprite s;
        s.name = h.name;
        s.frameWidth = h.width;
        s.frameHeight = h.height;
        s.frames = h.frames;
        s.pivotX = h.pivotX;
        s.pivotY = h.pivotY;
        const size_t rowWidth = static_cast<size_t>(h.width) * static_cast<size_t>(h.frames);
        // The row checks below keep the pixels within this reservation, so the vector does not
        // grow while it is filled.
        s.pixels.reserve(rowWidth * static_cast<size_t>(h.height));

        int rows = 0;
        bool ended = false;
        while (i < lines.size()) {
            std::string_view row = lines[i];
            int rowNo = static_cast<int>(i) + 1;
            ++i;
            // Comments and blank lines may stand between the rows without being counted.
            if (isComment(row)) continue;
            if (row == "end") {
                if (rows != h.height)
                    throw ContentError(file, lineError(rowNo, who + "expected " + std::to_string(h.height) +
                                                                  " rows, got " + std::to_string(rows)));
                ended = true;
                break;
            }
            // A new header means the previous sprite was left open, so the error names the line
            // where that one began.
            if (words(row).front() == "sprite") throw ContentError(file, lineError(lineNo, who + "has no 'end'"));
            // Keys are visible characters, so no valid row contains a blank; a blank in second
            // place is enough to tell a key line from a row.
            if (looksLikeKey(row)) {
                if (rows > 0) throw ContentError(file, lineError(rowNo, who + "key line among the rows"));
                addKey(keys, row, rowNo, palette, file);
                continue;
            }
            if (rows == h.height)
                throw ContentError(
                    file, lineError(rowNo, who + "more than " + std::to_string(h.height) + " rows before 'end'"));
            // With 16x16 and frames=4 a row must have exactly 64 characters. Rows go straight into
            // the sheet, so one of another length would shift every pixel after it.
            if (row.size() != rowWidth)
                throw ContentError(file, lineError(rowNo, who + "row has " + std::to_string(row.size()) +
                                                              " characters, expected " + std::to_string(rowWidth) +
                                                              " (" + std::to_string(h.width) + " x " +
                                                              std::to_string(h.frames) + " frames)"));
            for (size_t col = 0; col < row.size(); ++col) {
                char c = row[col];
                if (c == '.') {
                    // Rgba's defaults are all zero, alpha included.
                    s.pixels.push_back(Rgba{});
                    continue;
                }
                // Without the cast a byte above 127 could become a negative index where char is
                // signed.
                const auto& key = keys[static_cast<unsigned char>(c)];
                if (!key)
                    throw ContentError(file, lineError(rowNo, who + "character " + describeChar(c) + " in column " +
                                                                  std::to_string(col + 1) + " has no key"));
                s.pixels.push_back(*key);
            }
            ++rows;
        }
        if (!ended) throw ContentError(file, lineError(lineNo, who + "has no 'end'"));
        out.push_back({std::move(s), lineNo});
    }
    return out;
}

} // namespace

Palette Palette::parse(const std::string& text, const std::string& file) {
    Palette p;
    auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        if (isComment(lines[i])) continue;
        auto fail = [&](const std::string& what) { throw ContentError(file, lineError(lineNo, what)); };
        auto w = words(lines[i], 2);
        if (w.size() != 2) fail("expected 'name #RRGGBB'");
        if (!validName(w[0])) fail("colour name " + quoted(w[0]) + " must be lower-case letters, digits and '_'");
        std::string_view hex = w[1];
        // The length is tested first, so '#' and the six digits read below are known to exist.
        if (hex.size() != 7 || hex[0] != '#' ||
            !std::all_of(hex.begin() + 1, hex.end(), [](char c) { return hexDigit(c) >= 0; }))
            fail("colour " + quoted(hex) + " must be #RRGGBB");
        std::string name(w[0]);
        if (p.find(name)) fail("colour '" + name + "' is defined twice");
        // Tested before adding, so 32 colours are accepted and the 33th is refused.
        if (p.entries_.size() == kMaxColours) fail("more than " + std::to_string(kMaxColours) + " colours");
        // Joins two digits: "1c" gives 1 * 16 + 12 = 28. The check above has ruled out hexDigit's
        // -1.
        auto byte = [&](size_t at) { return static_cast<uint8_t>(hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1])); };
        // Alpha is fixed at 255, which leaves '.' as the one source of transparent pixels in
        // parsed sprites.
        p.entries_.emplace_back(std::move(name), Rgba{byte(1), byte(3), byte(5), 255});
    }
    if (p.entries_.empty()) throw ContentError(file, "the palette has no colours");
    return p;
}

// A linear search, short because parse caps the entries. The pointer leads into entries_, so it is
// good only while the palette lives unchanged; addKey copies the colour at once. An unknown name
// gives nullptr.
const Rgba* Palette::find(const std::string& name) const {
    for (const auto& [n, c] : entries_)
        if (n == name) return &c;
    return nullptr;
}

Rgba PixelSprite::at(int frame, int x, int y) const {
    if (frame < 0 || frame >= frames || x < 0 || x >= frameWidth || y < 0 || y >= frameHeight) return Rgba{};
    // A row spans all frames: with 16x16 and 4 frames, frame 2, x 3, y 1 is at 1 * 64 + 2 * 16 + 3
    // = 99.
    size_t index = static_cast<size_t>(y) * static_cast<size_t>(sheetWidth()) +
                   static_cast<size_t>(frame) * static_cast<size_t>(frameWidth) + static_cast<size_t>(x);
    // The fields are public and can be set apart from each other, so pixels may hold fewer entries
    // than the sizes imply.
    return index < pixels.size() ? pixels[index] : Rgba{};
}

// Drops the line numbers; names are already unique, since the parser refuses repeats within one
// text.
std::vector<PixelSprite> PixelArt::parse(const std::string& text, const Palette& palette, const std::string& file) {
    std::vector<PixelSprite> out;
    for (auto& p : parseWithLines(text, palette, file)) out.push_back(std::move(p.sprite));
    return out;
}

Palette PixelArt::loadPalette(const std::filesystem::path& spritesDir) {
    auto path = spritesDir / "palette.txt";
    return Palette::parse(readFile(path), path.string());
}

std::vector<PixelSprite> PixelArt::loadFolder(const std::filesystem::path& spritesDir,
                                              const std::filesystem::path& paletteDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(spritesDir, ec))
        throw ContentError(spritesDir.string(), "not a folder of sprites");
    Palette palette = loadPalette(paletteDir.empty() ? spritesDir : paletteDir);
    // This is the palette.txt of spritesDir even when paletteDir supplies the colours, so a
    // folder's own palette is skipped below instead of being parsed as sprites. The canonical form
    // lets differently written paths to one file compare equal.
    const auto palettePath = std::filesystem::weakly_canonical(spritesDir / "palette.txt", ec);

    std::vector<std::filesystem::path> files;
    // Failures to list come back in ec instead of as filesystem_error, so they can be rethrown as
    // ContentError with the folder's name.
    std::filesystem::recursive_directory_iterator it(spritesDir, ec), end;
    if (ec) throw ContentError(spritesDir.string(), "cannot list the folder: " + ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec) throw ContentError(spritesDir.string(), "cannot list the folder: " + ec.message());
        // An entry whose type cannot be read counts as not regular and is skipped. The extension
        // must match exactly, so ".TXT" is left out.
        if (!it->is_regular_file(ec) || it->path().extension() != ".txt") continue;
        std::error_code same;
        if (std::filesystem::weakly_canonical(it->path(), same) == palettePath) continue;
        files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end one, which leaves the loop before the
    // test inside it can run.
    if (ec) throw ContentError(spritesDir.string(), "cannot list the folder: " + ec.message());
    // Directory order is unspecified; sorting fixes the order of the sprites returned and which of
    // two files is reported for a repeated name.
    std::sort(files.begin(), files.end());

    std::vector<PixelSprite> out;
    std::map<std::string, std::string, std::less<>> owner; // sprite name -> file that defined it
    for (const auto& path : files) {
        const std::string file = path.string();
        for (auto& p : parseWithLines(readFile(path), palette, file)) {
            // When the name is taken, emplace leaves the first entry alone, so `where` leads to
            // the earlier file. The map holds its own copy of the name, which the move below does
            // not touch.
            auto [where, fresh] = owner.emplace(p.sprite.name, file);
            if (!fresh)
                throw ContentError(
                    file, lineError(p.line, "sprite '" + p.sprite.name + "' is already defined in " + where->second));
            out.push_back(std::move(p.sprite));
        }
    }
    return out;
}

} // namespace engine
