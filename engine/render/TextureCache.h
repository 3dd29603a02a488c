#pragma once
// GPU copies of CPU textures, keyed by Texture::Id. A texture is uploaded whole once, then only
// the area it marked dirty. GPU copies hold rows top-down, the way SDL draws them: an upload
// copies each stored row to its mirrored place, one memcpy a row. (Drawing bottom-up copies
// flipped instead costs about a tenth more per sprite frame in software, see bench/render.)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/resources/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pelmora {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GPU copy brought up to date, or nullptr for an empty texture or a failed upload
    // (logged once per texture).
    SDL_Texture* Prepare(const std::shared_ptr<Texture>& texture);
    // Frees the GPU copies of textures nobody holds any more.
    void EvictExpired();
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* gpuTexture = nullptr;
    };

    SDL_Texture* Create(Texture& texture);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace pelmora
