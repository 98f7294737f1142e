// sprite_sheet: draws every sprite of the sprite folder, all frames and its name, into
// one PNG at an integer scale, so a batch of art can be reviewed in one picture.
//
//   sprite_sheet [--dir DIR] [--out FILE] [--only REGEX] [--scale N] [--width PX]
//                [--wrap N] [--over SPRITE] [--pivot] [--maze] [--group G]
//
// --over draws every frame on top of frame 0 of another sprite (a floor, say), tiled;
// --maze adds a small laid-out maze per tile group (floor_G / wall_G) with a few
// characters standing in it, which is how walls are really seen.
#include "engine/ContentError.h"
#include "engine/PixelArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// An absolute path, so the tool runs only where this font is installed; Text exits with a message
// if it cannot be opened.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The defaults hold for options that are not given. An empty only, over or group means no filter,
// no backdrop sprite and no group limit.
struct Options {
    std::string dir = std::string(LABIRINTO_SOURCE_CONTENT) + "/sprites";
    std::string out = "sprite_sheet.png";
    std::string only;
    std::string over;
    int scale = 4;
    int width = 1800;
    int wrap = 0; // frames per line inside one sprite's block; 0 keeps them on one line
    bool pivot = false;
    bool maze = false;
    std::string group; // --maze GROUP: only that group's preview
};

// Lets a unique_ptr free the surface on each way out of a function. unique_ptr does not call the
// deleter for a null pointer.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Sizes are raised to at least 1, and a failure ends the program, so callers use the result
// without a null check.
Surface newSurface(int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        std::fprintf(stderr, "sprite_sheet: cannot make a %dx%d surface: %s\n", w, h, SDL_GetError());
        std::exit(1);
    }
    return s;
}

// Writes opaque pixels over what is there, without blending, and respects the clip rectangle of
// dst.
void fill(SDL_Surface* dst, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(dst, &rect, SDL_MapRGBA(dst->format, r, g, b, 255));
}

// One frame as its own surface, alpha kept, so it can be blitted scaled with blending.
Surface frameSurface(const engine::PixelSprite& s, int frame) {
    Surface f = newSurface(s.frameWidth, s.frameHeight);
    SDL_LockSurface(f.get());
    for (int y = 0; y < s.frameHeight; ++y) {
        // pitch is the row length in bytes and may be larger than width * 4, so the offset is
        // added to a byte pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(f->pixels) + y * f->pitch);
        for (int x = 0; x < s.frameWidth; ++x) {
            engine::Rgba c = s.at(frame, x, y);
            row[x] = SDL_MapRGBA(f->format, c.r, c.g, c.b, c.a);
        }
    }
    SDL_UnlockSurface(f.get());
    // With blending on, transparent pixels of the frame leave the backdrop or the maze tile below
    // them visible.
    SDL_SetSurfaceBlendMode(f.get(), SDL_BLENDMODE_BLEND);
    return f;
}

// SDL_BlitScaled on surfaces samples the nearest source pixel, which is what pixel art wants.
void drawFrame(SDL_Surface* dst, const engine::PixelSprite& s, int frame, int x, int y, int scale) {
    // A new surface is built and freed on each call, which is fine for a tool that draws each
    // sheet once.
    Surface f = frameSurface(s, frame);
    SDL_Rect to{x, y, s.frameWidth * scale, s.frameHeight * scale};
    SDL_BlitScaled(f.get(), nullptr, dst, &to);
}

// Fills the area with two greys in turn so that transparent parts of a sprite stand out. Squares
// at the right and bottom edges are cut to fit: a width of 20 with cells of 8 gives 8, 8 and 4.
void checker(SDL_Surface* dst, int x, int y, int w, int h, int cell) {
    for (int cy = 0; cy < h; cy += cell)
        for (int cx = 0; cx < w; cx += cell) {
            bool odd = ((cx / cell) + (cy / cell)) % 2;
            Uint8 v = odd ? 70 : 84;
            fill(dst, x + cx, y + cy, std::min(cell, w - cx), std::min(cell, h - cy), v, v, v + 6);
        }
}

// Owns one open font and measures and draws labels with it. Copying is disabled because two copies
// would close the same font twice. It must be created after TTF_Init and destroyed before
// TTF_Quit.
class Text {
public:
    explicit Text(int size) : font_(TTF_OpenFont(kFont, size)) {
        if (!font_) {
            std::fprintf(stderr, "sprite_sheet: cannot open %s: %s\n", kFont, TTF_GetError());
            std::exit(1);
        }
    }
    ~Text() { TTF_CloseFont(font_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    int width(const std::string& s) const {
        // The sizes start at 0, so a string that cannot be measured counts as having no width.
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, s.c_str(), &w, &h);
        return w;
    }
    int height() const { return TTF_FontHeight(font_); }
    void draw(SDL_Surface* dst, const std::string& s, int x, int y, SDL_Color colour) const {
        if (s.empty()) return;
        Surface t(TTF_RenderUTF8_Blended(font_, s.c_str(), colour));
        // A label that cannot be rendered is left out and the rest of the sheet is still drawn.
        if (!t) return;
        SDL_Rect to{x, y, t->w, t->h};
        SDL_BlitSurface(t.get(), nullptr, dst, &to);
    }

private:
    TTF_Font* font_;
};

// The place of one sprite on the sheet, worked out in the layout pass and used in the drawing
// pass. x, y, w and h are sheet pixels, already scaled, and h includes the label line. The sprite
// pointer goes into main's sprites vector.
struct Block {
    const engine::PixelSprite* sprite;
    std::string label;
    int x = 0, y = 0, w = 0, h = 0;
};

// kMargin separates blocks and keeps them off the sheet's edge; kGap separates the frames inside
// one block.
constexpr int kMargin = 12;
constexpr int kGap = 4;

// A small maze in screen order (top row first). '#' wall, 'D' door, '^' spike,
// 'w' web, 'f' cracked floor; letters stand for characters and pickups.
const char* kMaze[] = {
    "###############", "#H..#.....#..c#", "#.#.#.###.#.#.#", "#.#...#k#...#.#", "#.#####.#####.#",
    "#..^..S.....L.#", "###.###D###.###", "#B..#.....#..G#", "#.#.#.#w#.#.#.#", "#.#.....f.....#",
    "#.###.#####.#P#", "#..C..h...V...#", "###############",
};

// Letters that stand on a floor tile. '^', 'w' and 'f' are missing here because drawMaze draws
// them as tiles in place of the floor.
const std::map<char, std::string>& mazeObjects() {
    static const std::map<char, std::string> m{
        {'H', "hero_idle_down"},
        {'c', "coin"},
        {'k', "key"},
        {'S', "scaly_walk_left"},
        {'L', "slime_walk_down"},
        {'B', "balzur_walk_down"},
        {'G', "golem_walk_down"},
        {'P', "spherid_walk_down"},
        {'C', "chest"},
        {'h', "herb"},
        {'V', "vault"},
        {'D', "door"},
    };
    return m;
}

// The picture of a laid-out stage of one tile group; width and height in pixels at scale 1.
void drawMaze(SDL_Surface* dst, const std::map<std::string, const engine::PixelSprite*>& byName,
              const std::string& group, int ox, int oy, int scale) {
    const int rows = static_cast<int>(std::size(kMaze));
    // The width comes from the first row and is used to index the others, so the rows of kMaze
    // must have equal length.
    const int cols = static_cast<int>(std::char_traits<char>::length(kMaze[0]));
    // A sprite that is not in the folder gives null, which put() skips, so a partial set of art
    // still produces a preview.
    auto find = [&](const std::string& n) -> const engine::PixelSprite* {
        auto it = byName.find(n);
        return it == byName.end() ? nullptr : it->second;
    };
    const auto* floor = find("floor_" + group);
    const auto* wall = find("wall_" + group);
    // Cells outside the maze count as open, so the border walls get their outer edge.
    auto isWall = [&](int c, int r) { return r >= 0 && r < rows && c >= 0 && c < cols && kMaze[r][c] == '#'; };
    auto put = [&](const engine::PixelSprite* s, int frame, int c, int r) {
        if (!s) return;
        // Puts the sprite's pivot on the centre of its 16-pixel cell. In row 1, a pivotY of 24
        // gives 16 + 8 - 24 = 0, so a tall sprite reaches up into the row above.
        int px = c * 16 + 8 - s->pivotX, py = r * 16 + 8 - s->pivotY;
        // The frame is limited to the last one the sprite has, so a floor or wall with few frames
        // is never read out of range.
        drawFrame(dst, *s, std::min(frame, s->frames - 1), ox + px * scale, oy + py * scale, scale);
    };
    // Tiles first, row by row from the top, so a lower cell's picture covers what overhangs into it.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            char ch = kMaze[r][c];
            if (ch == '#') {
                // Adds 1, 2, 4 and 8 for a wall above, left, right and below; the sum is the frame
                // of the wall sprite. The top left corner has walls to the right and below: 4 + 8
                // = 12.
                int mask = (isWall(c, r - 1) ? 1 : 0) | (isWall(c - 1, r) ? 2 : 0) | (isWall(c + 1, r) ? 4 : 0) |
                           (isWall(c, r + 1) ? 8 : 0);
                put(wall, mask, c, r);
            } else if (ch == '^') {
                put(find("trap_spike"), (c + r) % 2, c, r);
            } else if (ch == 'w') {
                put(find("trap_web"), 0, c, r);
            } else if (ch == 'f') {
                put(find("trap_falsewall"), 0, c, r);
            } else if (floor) {
                // Picks one of six frames from the cell's position, so the floor looks varied yet
                // is the same on each run: cell 1,1 gives 7 + 13 + 1 = 21, frame 3, and its right
                // neighbour 29, frame 5. Cells with a letter get a floor here too.
                put(floor, static_cast<int>((c * 7 + r * 13 + c * r) % 6), c, r);
            }
        }
    // A second pass, because a character taller than its cell would otherwise be painted over by
    // tiles drawn after it.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto it = mazeObjects().find(kMaze[r][c]);
            if (it != mazeObjects().end()) put(find(it->second), 0, c, r);
        }
}

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Reads the argument after the option and moves i past it; a missing value ends the
        // program with code 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "sprite_sheet: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // Numbers go through atoi, which gives 0 for text, and are then clamped: --scale abc
        // becomes 1, --width abc becomes 200 and --wrap abc becomes 0, one line per sprite.
        if (a == "--dir") o.dir = value();
        else if (a == "--out") o.out = value();
        else if (a == "--only") o.only = value();
        else if (a == "--over") o.over = value();
        else if (a == "--scale") o.scale = std::clamp(std::atoi(value().c_str()), 1, 16);
        else if (a == "--width") o.width = std::clamp(std::atoi(value().c_str()), 200, 8000);
        else if (a == "--wrap") o.wrap = std::clamp(std::atoi(value().c_str()), 0, 64);
        else if (a == "--pivot") o.pivot = true;
        else if (a == "--maze") o.maze = true;
        else if (a == "--group") o.group = value();
        else {
            std::fprintf(stderr,
                         "usage: sprite_sheet [--dir DIR] [--out FILE] [--only REGEX] [--scale N] [--width PX]\n"
                         "                    [--wrap N] [--over SPRITE] [--pivot] [--maze] [--group G]\n");
            std::exit(2);
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    Options opt = parseArgs(argc, argv);

    std::vector<engine::PixelSprite> sprites;
    engine::Palette palette;
    try {
        palette = engine::PixelArt::loadPalette(opt.dir);
        sprites = engine::PixelArt::loadFolder(opt.dir);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // These pointers, like under and those in the blocks, go into sprites, so the vector must not
    // grow or be reordered from here on. If two sprites share a name, the later one is found.
    std::map<std::string, const engine::PixelSprite*> byName;
    for (const auto& s : sprites) byName[s.name] = &s;

    // Null means that frames are drawn on the checkerboard.
    const engine::PixelSprite* under = nullptr;
    if (!opt.over.empty()) {
        auto it = byName.find(opt.over);
        if (it == byName.end()) {
            std::fprintf(stderr, "sprite_sheet: no sprite '%s' for --over\n", opt.over.c_str());
            return 1;
        }
        under = it->second;
    }

    std::regex only;
    try {
        // Compiled inside the try because the constructor throws on a bad pattern. An empty option
        // becomes a pattern that matches any name.
        only = std::regex(opt.only.empty() ? std::string(".*") : opt.only);
    } catch (const std::regex_error&) {
        std::fprintf(stderr, "sprite_sheet: bad --only pattern\n");
        return 2;
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "sprite_sheet: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int result = 0;
    {
        // Declared in an inner block so that the font and the sheet are released before IMG_Quit
        // and TTF_Quit run at the end.
        Text label(13);
        const int s = opt.scale;

        // Palette strip.
        const int swatch = 28;
        // Each colour takes 120 pixels including its name: a width of 1800 gives (1800 - 24) / 120
        // = 14 columns.
        int swatchCols = std::max(1, (opt.width - 2 * kMargin) / 120);
        // Rounds up, so 30 colours in 14 columns take 3 rows; y then starts at 12 + 3 * 34 + 12 =
        // 126.
        int paletteRows = (static_cast<int>(palette.size()) + swatchCols - 1) / swatchCols;
        int y = kMargin + paletteRows * (swatch + 6) + kMargin;

        // Maze previews for every group that has both a floor and a wall.
        std::vector<std::string> groups;
        if (opt.maze)
            for (const auto& sp : sprites)
                if (sp.name.starts_with("floor_") && byName.count("wall_" + sp.name.substr(6)) &&
                    (opt.group.empty() || opt.group == sp.name.substr(6)))
                    groups.push_back(sp.name.substr(6));
        // Fifteen cells of 16 pixels: 960 wide at scale 4, so the default width of 1800 fits one
        // preview per row.
        const int mazeW = static_cast<int>(std::char_traits<char>::length(kMaze[0])) * 16 * s;
        const int mazeH = static_cast<int>(std::size(kMaze)) * 16 * s;
        int mazeTop = y;
        int mazeCols = std::max(1, (opt.width - kMargin) / (mazeW + kMargin));
        if (!groups.empty()) {
            int mazeRows = (static_cast<int>(groups.size()) + mazeCols - 1) / mazeCols;
            // Moves the sprite blocks below the previews; mazeTop keeps the old value for the
            // drawing pass.
            y += mazeRows * (mazeH + label.height() + kMargin);
        }

        // Flow layout of the sprite blocks.
        std::vector<Block> blocks;
        // Places the blocks left to right, starting a new row when one does not fit. Nothing is
        // drawn yet, because the height of the sheet is known only once the last block is placed.
        int x = kMargin, rowH = 0;
        for (const auto& sp : sprites) {
            // regex_search accepts a match anywhere in the name, so --only hero also finds
            // hero_idle_down; anchor the pattern with ^ and $ for an exact name.
            if (!std::regex_search(sp.name, only)) continue;
            Block b{&sp, sp.name + "  " + std::to_string(sp.frameWidth) + "x" + std::to_string(sp.frameHeight) +
                             (sp.frames > 1 ? " x" + std::to_string(sp.frames) : "")};
            int cols = opt.wrap > 0 ? std::min(opt.wrap, sp.frames) : sp.frames;
            // Rounds up: 10 frames with --wrap 4 take 3 lines.
            int lines = (sp.frames + cols - 1) / cols;
            int framesW = cols * sp.frameWidth * s + (cols - 1) * kGap;
            // A long label can be wider than the frames, and without the max it would run into the
            // next block.
            b.w = std::max(framesW, label.width(b.label));
            b.h = label.height() + 2 + lines * sp.frameHeight * s + (lines - 1) * kGap;
            // The second test keeps a block that is wider than the sheet on the row it starts;
            // without it the block would close a row that is still empty.
            if (x + b.w > opt.width - kMargin && x > kMargin) {
                x = kMargin;
                y += rowH + kMargin;
                rowH = 0;
            }
            b.x = x;
            b.y = y;
            x += b.w + 2 * kMargin;
            rowH = std::max(rowH, b.h);
            blocks.push_back(b);
        }
        // y is the top of the last row, so that row's height still has to be added.
        int height = y + rowH + kMargin;

        Surface sheet = newSurface(opt.width, height);
        fill(sheet.get(), 0, 0, opt.width, height, 40, 40, 46);
        const SDL_Color ink{230, 230, 230, 255};

        int i = 0;
        for (const auto& [name, c] : palette.entries()) {
            // Must use the same 120-pixel columns and row height as the size computed above, or
            // the strip would run into what follows it.
            int px = kMargin + (i % swatchCols) * 120, py = kMargin + (i / swatchCols) * (swatch + 6);
            fill(sheet.get(), px, py, swatch, swatch, c.r, c.g, c.b);
            label.draw(sheet.get(), name, px + swatch + 4, py + 6, ink);
            ++i;
        }

        for (size_t g = 0; g < groups.size(); ++g) {
            int px = kMargin + static_cast<int>(g % mazeCols) * (mazeW + kMargin);
            // Repeats the step used when y was moved past the previews: maze, label line and
            // margin.
            int py = mazeTop + static_cast<int>(g / mazeCols) * (mazeH + label.height() + kMargin);
            label.draw(sheet.get(), groups[g], px, py, ink);
            fill(sheet.get(), px, py + label.height(), mazeW, mazeH, 0, 0, 0);
            drawMaze(sheet.get(), byName, groups[g], px, py + label.height(), s);
        }

        for (const auto& b : blocks) {
            const auto& sp = *b.sprite;
            label.draw(sheet.get(), b.label, b.x, b.y, ink);
            // cols and the frame offsets below must match the layout pass, where the size of the
            // block was reserved with the same formulas.
            int cols = opt.wrap > 0 ? std::min(opt.wrap, sp.frames) : sp.frames;
            for (int f = 0; f < sp.frames; ++f) {
                int fx = b.x + (f % cols) * (sp.frameWidth * s + kGap);
                int fy = b.y + label.height() + 2 + (f / cols) * (sp.frameHeight * s + kGap);
                if (under) {
                    // tx and ty count unscaled sprite pixels and are multiplied by s when drawn. A
                    // 16-pixel floor under a 24-pixel frame is drawn at 0 and 16, and the clip
                    // cuts off the part past 24.
                    for (int ty = 0; ty < sp.frameHeight; ty += under->frameHeight)
                        for (int tx = 0; tx < sp.frameWidth; tx += under->frameWidth) {
                            // Clip the tiled backdrop to the frame.
                            SDL_Rect clip{fx, fy, sp.frameWidth * s, sp.frameHeight * s};
                            SDL_SetClipRect(sheet.get(), &clip);
                            drawFrame(sheet.get(), *under, 0, fx + tx * s, fy + ty * s, s);
                            // Taken off at once, since a clip left on the sheet would also cut the
                            // labels and frames drawn later.
                            SDL_SetClipRect(sheet.get(), nullptr);
                        }
                } else {
                    // Squares of 2 * s cover two sprite pixels each way, which also gives a
                    // measure of size at any scale.
                    checker(sheet.get(), fx, fy, sp.frameWidth * s, sp.frameHeight * s, 2 * s);
                }
                drawFrame(sheet.get(), sp, f, fx, fy, s);
                if (opt.pivot) {
                    // The top left corner of the scaled pivot pixel. The two lines are 3 * s long
                    // and start s before it, so at scale 4 each runs 12 pixels, 4 on either side
                    // of the pivot pixel.
                    int px = fx + sp.pivotX * s, py = fy + sp.pivotY * s;
                    fill(sheet.get(), px - s, py, 3 * s, 1, 255, 0, 255);
                    fill(sheet.get(), px, py - s, 1, 3 * s, 255, 0, 255);
                }
            }
        }

        if (IMG_SavePNG(sheet.get(), opt.out.c_str()) != 0) {
            std::fprintf(stderr, "sprite_sheet: cannot write %s: %s\n", opt.out.c_str(), IMG_GetError());
            // Kept in result instead of returning here, so the libraries are still shut down
            // below.
            result = 1;
        } else {
            std::printf("%s: %zu sprites, %dx%d\n", opt.out.c_str(), blocks.size(), opt.width, height);
        }
    }
    IMG_Quit();
    TTF_Quit();
    return result;
}
