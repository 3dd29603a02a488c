#pragma once
// Loads art, text and sound files by the paths the game writes ("Items/Hats/hats",
// "Backgrounds/bg3"): no extension, always under the assets root, never outside it.
//
// Decoded images and parsed sheets are cached by path, so a second load hands back the very
// same Texture (a GPU cache keyed by Texture::Id stays valid). Cached textures are shared:
// code that paints must copy the pixels into a Texture of its own
// (Texture(width, height, {pixels.begin(), pixels.end()})) and never write into one from here.
//
// Every failure loads nothing, returns an empty value and logs one line that says what and
// why. Loads are safe from any thread (a prefetch decodes on its own); two loads of one image
// decode it once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace pelmora {

// Each kind tries its extensions in order: images .png then .svg, text .txt then .json,
// audio .ogg then .wav, fonts .ttf then .otf.
enum class ResourceKind { Image, Text, Audio, Font };

class Resources {
public:
    // The folder that holds Items/, Backgrounds/ and the rest; stored canonical. Clears the cache.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();
    // Moves on with every SetRoot, so what was read from the root can tell it went stale without
    // copying the path.
    static std::uint64_t RootRevision();

    // The file a path names, for layers that open files themselves (audio clips).
    static std::optional<std::filesystem::path> ResolveFile(std::string_view path, ResourceKind kind);

    // The name log lines give the file a path names: the path with the extension of the file
    // found ("Catalogue/dressUpItems.txt"), or the path as given when there is none; logs nothing.
    static std::string FileName(std::string_view path, ResourceKind kind);
    // Whether the path names an image file under the root; logs nothing.
    static bool HasImage(std::string_view path);
    // RGBA8, rows bottom-up. nullptr when missing or undecodable.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // The image when the cache holds it decoded already; nullptr otherwise. Never decodes.
    static std::shared_ptr<Texture> CachedTexture(std::string_view path);
    // The image as one sprite, or the first sprite of its sheet.
    static std::optional<Sprite> LoadSprite(std::string_view path);
    // The sheet's sprites in its own order; an image without metadata is one sprite. Empty on
    // any failure, a refused sheet included.
    static std::vector<Sprite> LoadAllSprites(std::string_view path);
    // The sprite of that name in the sheet; nullopt and an error line when the sheet has none.
    static std::optional<Sprite> LoadSprite(std::string_view path, std::string_view spriteName);
    // The exact bytes of a text resource (no newline translation).
    static std::optional<std::string> LoadText(std::string_view path);
    // The exact bytes of a resource of any kind, for decoders that read from memory (fonts).
    static std::optional<std::string> LoadBytes(std::string_view path, ResourceKind kind);

    // Load<Texture>, Load<Sprite> and Load<std::string>, returning what the loaders above do.
    template <class Resource>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<Resource, Texture>) {
            return LoadTexture(path);
        } else if constexpr (std::is_same_v<Resource, Sprite>) {
            return LoadSprite(path);
        } else {
            static_assert(std::is_same_v<Resource, std::string>, "Load<T> knows Texture, Sprite and std::string");
            return LoadText(path);
        }
    }

    static void ClearCache();
    // The images the cache holds now, in path order.
    static std::vector<std::string> CachedImagePaths();
    // Image files the calling thread has decoded, so a test can tell its loads met the cache
    // (a prefetch decodes on a thread of its own).
    static std::uint64_t DecodesOnThisThread();
    // Image files decoded by every thread since the process began, for benchmarks.
    static std::uint64_t DecodesInProcess();
    // Drops the cached images and sheets that nothing outside the cache holds; a later load
    // decodes them again. Run after each scene load, so a run keeps only what its scenes show.
    // Their memory goes back to the system on the background queue: a scene's worth of images is
    // milliseconds of unmapping that would otherwise land in the next scene's start.
    static void ReleaseUnused();
    // Waits until the images released last are freed.
    static void FinishReleasing();
};

}  // namespace pelmora
