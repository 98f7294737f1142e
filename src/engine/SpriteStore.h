#pragma once
#include "engine/PixelArt.h"
#include "engine/SpriteRef.h"
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Every sprite of content/sprites, packed into one atlas texture per renderer.
class SpriteStore {
public:
    struct Entry {
        const PixelSprite* sprite;
        int atlasX, atlasY; // top-left of the sheet in the atlas
    };

    SpriteStore() = default;
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    // Throws ContentError (with the file and line) on a bad sprite file. A folder laid
    // over the shipped one (`replace`) may redefine a shipped sprite by its name.
    void load(const std::filesystem::path& spritesDir, bool replace = false,
              const std::filesystem::path& paletteDir = {});
    void add(PixelSprite sprite, bool replace = false);

    // What is wrong with a reference ("" when it names a frame that exists). With no
    // art loaded every reference passes: only its shape can be checked then.
    std::string problem(const SpriteRef& ref) const;

    const Entry* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    size_t size() const { return sprites_.size(); }
    const std::vector<PixelSprite>& sprites() const { return sprites_; }

    // The atlas for a renderer, built on first use.
    SDL_Texture* atlas(SDL_Renderer* renderer);
    void releaseAtlas();

private:
    void pack();
    std::vector<PixelSprite> sprites_;
    std::unordered_map<std::string, Entry> index_;
    int atlasW_ = 0, atlasH_ = 0;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    bool packed_ = false;
};

} // namespace engine
