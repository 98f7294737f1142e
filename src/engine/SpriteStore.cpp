/*
 * Collects pixel sprites, lays their sheets out in one atlas and uploads that as a single SDL
 * texture. Layout and texture are both made on demand: add only marks them stale, find runs pack
 * when needed, and atlas builds the texture for the renderer it is given. Entries in index_ point
 * into sprites_, so they hold only until the next add.
 */
#include "engine/SpriteStore.h"
#include "engine/ContentError.h"
#include <SDL.h>
#include <algorithm>
#include <numeric>

namespace engine {

SpriteStore::~SpriteStore() { releaseAtlas(); }

void SpriteStore::releaseAtlas() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = nullptr;
}

void SpriteStore::load(const std::filesystem::path& spritesDir, bool replace, const std::filesystem::path& paletteDir) {
    for (auto& s : PixelArt::loadFolder(spritesDir, paletteDir)) add(std::move(s), replace);
}

void SpriteStore::add(PixelSprite sprite, bool replace) {
    if (find(sprite.name)) {
        // find repacks a stale index first, so a duplicate among sprites added moments ago is
        // caught too.
        if (!replace) throw ContentError(sprite.name, "sprite defined twice");
        for (auto& s : sprites_)
            if (s.name == sprite.name) s = std::move(sprite);
        packed_ = false;
        releaseAtlas();
        return;
    }
    // Growing the vector can move the sprites and leave the pointers in index_ dangling, hence the
    // repack.
    sprites_.push_back(std::move(sprite));
    packed_ = false;
    releaseAtlas();
}

std::string SpriteStore::problem(const SpriteRef& ref) const {
    // With no sprites loaded, or no sprite named, there is nothing to check against, so no problem
    // is reported.
    if (sprites_.empty() || ref.empty()) return "";
    const Entry* e = find(ref.name);
    if (!e) return "sprite '" + ref.name + "' does not exist";
    if (ref.frame >= e->sprite->frames)
        return "sprite '" + ref.name + ":" + std::to_string(ref.frame) + "' has only " +
               std::to_string(e->sprite->frames) + " frames";
    return "";
}

const SpriteStore::Entry* SpriteStore::find(const std::string& name) const {
    if (!packed_) const_cast<SpriteStore*>(this)->pack();
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &it->second;
}

void SpriteStore::pack() {
    // Shelf packing, tallest first, one pixel apart so frames never bleed.
    index_.clear();
    std::vector<size_t> order(sprites_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sprites_[a].frameHeight != sprites_[b].frameHeight)
            return sprites_[a].frameHeight > sprites_[b].frameHeight;
        // std::sort is not stable; the index as tie-break keeps the layout the same for the same
        // sprites.
        return a < b;
    });
    const int width = 1024;
    int x = 1, y = 1, shelf = 0, maxW = 0;
    for (size_t i : order) {
        const PixelSprite& s = sprites_[i];
        int w = s.sheetWidth(), h = s.frameHeight;
        // Two sheets 600 wide and 32 high: the first sits at 1,1 and moves x to 602; 602 + 600 + 1
        // passes 1024, so the second starts a shelf at 1,34. The x > 1 test lets an overwide sheet
        // stay on a fresh shelf, and maxW then widens the atlas.
        if (x + w + 1 > width && x > 1) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        index_[s.name] = {&s, x, y};
        x += w + 1;
        maxW = std::max(maxW, x);
        shelf = std::max(shelf, h);
    }
    atlasW_ = std::max(maxW, std::min(width, 16));
    atlasH_ = y + shelf + 1;
    packed_ = true;
}

SDL_Texture* SpriteStore::atlas(SDL_Renderer* renderer) {
    if (!packed_) pack();
    if (texture_ && textureOwner_ == renderer) return texture_;
    releaseAtlas();
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(atlasW_, 1), std::max(atlasH_, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    SDL_FillRect(surf, nullptr, 0);
    auto* px = static_cast<uint8_t*>(surf->pixels);
    for (auto& [name, e] : index_) {
        const PixelSprite& s = *e.sprite;
        for (int yy = 0; yy < s.frameHeight; ++yy)
            for (int xx = 0; xx < s.sheetWidth(); ++xx) {
                const Rgba& c = s.pixels[static_cast<size_t>(yy * s.sheetWidth() + xx)];
                // Rows are pitch bytes apart, which may be more than the width times 4.
                uint8_t* d = px + (e.atlasY + yy) * surf->pitch + (e.atlasX + xx) * 4;
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = c.a;
            }
    }
    texture_ = SDL_CreateTextureFromSurface(renderer, surf);
    SDL_FreeSurface(surf);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    // If creation failed, texture_ is null and the next call tries again.
    textureOwner_ = renderer;
    return texture_;
}

} // namespace engine
