#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SpriteRef.h"
#include <cstdint>
#include <vector>

namespace engine {

// A grid of sprites drawn at its object's position, one cell every `cellSize`
// world units: a maze's floor and walls as one object instead of one per cell.
// Each tile draws exactly as a sprite renderer of the same order would on an
// object at the cell's centre (rotation and scale are the layer object's, each
// tile turning about its own pivot), so the renderer only visits the cells the
// camera can see.
class TileLayer : public Component {
public:
    TileLayer() = default;
    TileLayer(int columns, int rows, float cellSize) { resize(columns, rows, cellSize); }

    // Empties every cell.
    void resize(int columns, int rows, float cellSize);
    void set(int x, int y, const SpriteRef& sprite);
    void clear(int x, int y);
    // The cell's sprite; nullptr for an empty cell or one outside the grid.
    const SpriteRef* at(int x, int y) const;
    // The centre of a cell in world units.
    Vec2 cellPosition(int x, int y) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cellSize() const { return cellSize_; }
    // The distinct sprites laid, and each cell's index into them (kEmpty: none).
    static constexpr uint16_t kEmpty = 0xffff;
    const std::vector<SpriteRef>& palette() const { return palette_; }
    uint16_t cellIndex(int x, int y) const { return cells_[size_t(x) * size_t(rows_) + size_t(y)]; }

    Color tint = Color::white();
    int order = 0;
    bool flipX = false;
    bool visible = true;

private:
    int columns_ = 0, rows_ = 0;
    float cellSize_ = 1.0f;
    std::vector<SpriteRef> palette_;
    // Column-major, (x, y) at x * rows + y: the order a maze lays its cells in.
    std::vector<uint16_t> cells_;
};

} // namespace engine
