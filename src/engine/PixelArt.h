#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The one palette of the game: named opaque colours, at most 32 of them.
//
//   # comment
//   ink #140c1c
//
class Palette {
public:
    static constexpr size_t kMaxColours = 32;

    static Palette parse(const std::string& text, const std::string& file);

    const Rgba* find(const std::string& name) const;
    size_t size() const { return entries_.size(); }
    // In file order, so a swatch strip shows the ramps as they were written.
    const std::vector<std::pair<std::string, Rgba>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, Rgba>> entries_;
};

// The pivot is the pixel of a frame (x from the left, y from the top) that sits on the
// object's world position; by default (W/2, H-8), so a 16x16 sprite is centred on its cell
// and a 16x20 one overhangs upwards. It may lie off the frame, within one frame size.
struct PixelSprite {
    std::string name;
    int frameWidth = 0, frameHeight = 0, frames = 0, pivotX = 0, pivotY = 0;
    std::vector<Rgba> pixels; // the sheet, row-major, width = frameWidth * frames

    int sheetWidth() const { return frameWidth * frames; }
    // Transparent outside the frame or for a frame that does not exist.
    Rgba at(int frame, int x, int y) const;
};

// Sprite text: frames side by side, one character per pixel.
//
//   # keys before the first sprite are shared by every sprite of the file
//   o ink
//   sprite coin 16x16 frames=4 pivot=8,8
//   y gold
//   ....oooo........  (16 x 4 = 64 characters a row, 16 rows)
//   end
//
// '.' is always transparent. A key line is one character, blanks, a colour name.
class PixelArt {
public:
    static std::vector<PixelSprite> parse(const std::string& text, const Palette& palette, const std::string& file);
    // Reads <dir>/palette.txt and every other *.txt below dir (sorted by path).
    // Sprite names are unique across the folder. A folder laid over the shipped one
    // takes the game's palette from `paletteDir`.
    static std::vector<PixelSprite> loadFolder(const std::filesystem::path& spritesDir,
                                               const std::filesystem::path& paletteDir = {});
    // The palette alone, as loadFolder reads it.
    static Palette loadPalette(const std::filesystem::path& spritesDir);
};

} // namespace engine
