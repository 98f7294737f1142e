/*
 * Stores a tile grid as small indices into a palette of distinct sprites. set() adds to the
 * palette on demand, clear() only empties the cell, and resize() drops both, so unused palette
 * entries stay until then.
 */
#include "engine/TileLayer.h"
#include <algorithm>
#include <stdexcept>

namespace engine {

void TileLayer::resize(int columns, int rows, float cellSize) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    cellSize_ = cellSize;
    palette_.clear();
    cells_.assign(size_t(columns_) * size_t(rows_), kEmpty);
}

void TileLayer::set(int x, int y, const SpriteRef& sprite) {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return;
    size_t k = 0;
    while (k < palette_.size() && !(palette_[k].name == sprite.name && palette_[k].frame == sprite.frame)) ++k;
    if (k == palette_.size()) {
        // Index 65535 is kEmpty, so the usable indices are 0 to 65534.
        if (k >= kEmpty) throw std::length_error("a tile layer holds at most 65535 distinct sprites");
        palette_.push_back(sprite);
    }
    cells_[size_t(x) * size_t(rows_) + size_t(y)] = uint16_t(k);
}

void TileLayer::clear(int x, int y) {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return;
    cells_[size_t(x) * size_t(rows_) + size_t(y)] = kEmpty;
}

const SpriteRef* TileLayer::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return nullptr;
    const uint16_t k = cellIndex(x, y);
    // The pointer goes into palette_, so a set() that adds a sprite, or a resize(), can invalidate
    // it.
    return k == kEmpty ? nullptr : &palette_[k];
}

Vec2 TileLayer::cellPosition(int x, int y) const { return {float(x) * cellSize_, float(y) * cellSize_}; }

} // namespace engine
