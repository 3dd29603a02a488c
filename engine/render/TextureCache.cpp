/*
 * Keeps a GPU copy for each Texture id and refreshes it when it is about to be drawn. Prepare
 * creates the copy with a full upload at first use, and afterwards uploads only the dirty area.
 * The cache does not keep the source textures alive; EvictExpired removes the copies whose texture
 * is gone.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

void Upload(SDL_Texture* gpuTexture, const Texture& texture, const PixelRect& area) {
    // Stored rows run from the bottom and SDL's from the top, so the area is flipped: in a texture
    // 100 high, y 10 with height 20 locks from row 70.
    const SDL_Rect target{area.x, texture.Height() - area.y - area.height, area.width, area.height};
    void* locked = nullptr;
    int lockedPitch = 0;
    if (SDL_LockTexture(gpuTexture, &target, &locked, &lockedPitch) != 0) {
        Log::Error("texture upload failed for " + texture.name + ": " + SDL_GetError());
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    const std::size_t areaBytes = static_cast<std::size_t>(area.width) * 4;
    const std::uint8_t* pixels = texture.Pixels().data() + static_cast<std::size_t>(area.x) * 4;
    for (int row = 0; row < area.height; ++row) {
        // The top locked row is the area's last stored one: for y 10 and height 20, row 0 reads
        // stored row 29. Copying row by row also respects the locked pitch, which may be wider
        // than the area.
        const std::size_t storedRow = static_cast<std::size_t>(area.y + area.height - 1 - row);
        std::memcpy(static_cast<std::uint8_t*>(locked) + static_cast<std::ptrdiff_t>(row) * lockedPitch,
                    pixels + storedRow * rowBytes, areaBytes);
    }
    SDL_UnlockTexture(gpuTexture);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* drawingRenderer) : renderer(drawingRenderer) {}

// Has to run while the SDL renderer still exists, because destroying the renderer frees its
// textures too.
TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries) {
        if (entry.gpuTexture != nullptr) SDL_DestroyTexture(entry.gpuTexture);
    }
}

SDL_Texture* TextureCache::Prepare(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
    auto found = entries.find(texture->Id());
    if (found == entries.end()) {
        found = entries.emplace(texture->Id(), Entry{texture, Create(*texture)}).first;
        // A failed creation stays cached as nullptr so it is reported once, not every frame.
        return found->second.gpuTexture;
    }
    SDL_Texture* gpuTexture = found->second.gpuTexture;
    if (gpuTexture == nullptr) return nullptr;
    const PixelRect dirty = texture->TakeDirty();
    if (!dirty.IsEmpty()) Upload(gpuTexture, *texture, dirty);
    return gpuTexture;
}

SDL_Texture* TextureCache::Create(Texture& texture) {
    SDL_Texture* gpuTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                                texture.Width(), texture.Height());
    if (gpuTexture == nullptr) {
        Log::Error("cannot create a " + std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()) +
                   " GPU texture for " + texture.name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpuTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpuTexture, SDL_ScaleModeLinear);
    // The full upload below includes any pending changes, so the dirty area is taken and dropped;
    // otherwise the next Prepare would send it again.
    texture.TakeDirty();
    Upload(gpuTexture, texture, {0, 0, texture.Width(), texture.Height()});
    return gpuTexture;
}

void TextureCache::EvictExpired() {
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (!entry->second.owner.expired()) {
            ++entry;
            continue;
        }
        if (entry->second.gpuTexture != nullptr) SDL_DestroyTexture(entry->second.gpuTexture);
        // Erasing returns the following entry, so the loop steps forward itself only for entries
        // it keeps.
        entry = entries.erase(entry);
    }
}

}  // namespace pelmora
