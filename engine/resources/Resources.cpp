#include "engine/resources/Resources.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/WorkQueue.h"
#include "engine/png/Png.h"
#include "engine/resources/FileReader.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/SpriteSheet.h"

namespace pelmora {
namespace {

// Catalogue texts are a few kilobytes; a huge file is a mistake, not content.
constexpr std::uintmax_t MaximumTextBytes = 16 * 1024 * 1024;
// A whole CJK face is some twenty megabytes; the game ships a subset of a few dozen kilobytes.
constexpr std::uintmax_t MaximumFontBytes = 32 * 1024 * 1024;
// Larger than any sheet we make, small enough that width * height * 4 cannot overflow.
constexpr int MaximumImageSide = 16384;
// The largest sheet's file is a few megabytes; a file this size is a mistake, not art.
constexpr std::uintmax_t MaximumImageBytes = 256 * 1024 * 1024;

struct Cache {
    std::mutex mutex;
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, std::vector<Sprite>, std::less<>> sheets;
    // Images being decoded outside the lock (by a prefetch or another thread): a second load of
    // one waits for it instead of decoding the file twice.
    std::set<std::string, std::less<>> decoding;
    std::condition_variable decoded;
    // Bumped when the cache is emptied, so a decode begun before does not refill it.
    std::uint64_t generation = 0;
    std::atomic<std::uint64_t> rootRevision{0};
};

thread_local std::uint64_t decodesOnThisThread = 0;
std::atomic<std::uint64_t> decodesInProcess{0};

Cache& State() {
    static Cache cache;
    return cache;
}

std::span<const std::string_view> Extensions(ResourceKind kind) {
    static constexpr std::array<std::string_view, 2> image = {".png", ".svg"};
    static constexpr std::array<std::string_view, 2> text = {".txt", ".json"};
    static constexpr std::array<std::string_view, 2> audio = {".ogg", ".wav"};
    static constexpr std::array<std::string_view, 2> font = {".ttf", ".otf"};
    switch (kind) {
        case ResourceKind::Image: return image;
        case ResourceKind::Text: return text;
        case ResourceKind::Audio: return audio;
        case ResourceKind::Font: return font;
    }
    return {};
}

std::uintmax_t MaximumBytes(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Image: return MaximumImageBytes;
        case ResourceKind::Text: return MaximumTextBytes;
        case ResourceKind::Audio: return AudioClip::MaximumFileBytes;
        case ResourceKind::Font: return MaximumFontBytes;
    }
    return MaximumTextBytes;
}

// A hostile path may hold control bytes or be very long; the log gets a readable, short form.
std::string Printable(std::string_view path) {
    constexpr std::size_t shown = 160;
    std::string text;
    for (const char character : path.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7f) {
            static constexpr char digits[] = "0123456789abcdef";
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 0xf];
        } else {
            text += character;
        }
    }
    if (path.size() > shown) text += "...";
    return text;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t limit,
                                         std::string_view path) {
    FileRead read = FileReader::ReadAll(file, limit);
    // Named as the file is, extension and all: "Catalogue/dressUpItems.txt".
    const std::string name = Printable(path) + file.extension().string();
    if (read.isTooLarge) {
        Log::Error("resource " + name + " is " + read.failure);
    } else if (!read.bytes) {
        Log::Error("cannot read resource " + name + ": " + read.failure);
    }
    return std::move(read.bytes);
}

// Checks the text and finds its file; logs why when there is none. Caller holds the lock.
std::string RefusalText(std::string_view path, std::string_view reason) {
    return "resource path escapes assets/: " + Printable(path) + " (refused: " + std::string(reason) + ")";
}

std::string ForbiddenText(std::string_view path) {
    return "cannot read resource " + Printable(path) + ": permission denied on a folder on its way";
}

// The file a path names, or the line that says why there is none. Caller holds the lock.
struct Resolution {
    std::optional<std::filesystem::path> file;
    std::string failure;
};

Resolution TryResolveLocked(const Cache& cache, std::string_view path, ResourceKind kind) {
    if (cache.root.empty()) return {std::nullopt, "no assets root set: cannot load " + Printable(path)};
    if (const auto problem = ResourcePath::Problem(path)) return {std::nullopt, RefusalText(path, *problem)};
    std::string tried;
    for (const std::string_view extension : Extensions(kind)) {
        const auto lookup = ResourcePath::Find(cache.root, std::string(path) + std::string(extension));
        if (lookup.outcome == ResourcePath::Lookup::Outcome::Escapes) {
            return {std::nullopt, RefusalText(path, "resolves outside the assets root")};
        }
        if (lookup.outcome == ResourcePath::Lookup::Outcome::Found) return {lookup.file, {}};
        if (lookup.outcome == ResourcePath::Lookup::Outcome::Forbidden) {
            return {std::nullopt, ForbiddenText(std::string(path) + std::string(extension))};
        }
        tried += tried.empty() ? "" : ", ";
        tried += extension;
    }
    return {std::nullopt, "resource not found: " + Printable(path) + " (tried " + tried + ")"};
}

// TryResolveLocked that logs why there is no file.
std::optional<std::filesystem::path> ResolveLocked(const Cache& cache, std::string_view path, ResourceKind kind) {
    Resolution resolution = TryResolveLocked(cache, path, kind);
    if (!resolution.file) Log::Error(resolution.failure);
    return std::move(resolution.file);
}

std::shared_ptr<Texture> DecodeWithSdlImage(const std::filesystem::path& file, std::string_view path) {
    const auto bytes = ReadWholeFile(file, MaximumImageBytes, path);
    if (!bytes) return nullptr;
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                           file.extension() == ".svg" ? "SVG" : nullptr);
    if (loaded == nullptr) {
        Log::Error("cannot decode image " + Printable(path) + ": " + IMG_GetError());
        return nullptr;
    }
    // Most art already decodes as RGBA; converting it would only copy every pixel once more.
    SDL_Surface* surface = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (surface == nullptr) {
        Log::Error("cannot convert image " + Printable(path) + " to RGBA: " + SDL_GetError());
        return nullptr;
    }
    const int width = surface->w;
    const int height = surface->h;
    if (width <= 0 || height <= 0 || width > MaximumImageSide || height > MaximumImageSide) {
        Log::Error("image " + Printable(path) + " is " + std::to_string(width) + "x" + std::to_string(height) +
                   ", outside 1.." + std::to_string(MaximumImageSide) + " per side");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Filled row by row rather than zeroed first: a large sheet is tens of megabytes.
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(height));
    SDL_LockSurface(surface);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    // Image files store the top row first; textures keep the bottom row first.
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* sourceRow =
            source + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch);
        pixels.insert(pixels.end(), sourceRow, sourceRow + rowBytes);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    auto texture = std::make_shared<Texture>(width, height, std::move(pixels));
    texture->name = std::string(path);
    return texture;
}

std::shared_ptr<Texture> DecodePngFile(const std::filesystem::path& file, std::string_view path) {
    const auto bytes = ReadWholeFile(file, MaximumImageBytes, path);
    if (!bytes) return nullptr;
    PngDecoding decoding = DecodePngQuietly({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (!decoding.texture) {
        Log::Error("cannot decode image " + Printable(path) + ": " + decoding.failure);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*decoding.texture));
    texture->name = std::string(path);
    return texture;
}

std::shared_ptr<Texture> Decode(const std::filesystem::path& file, std::string_view path) {
    if (file.extension() == ".png") return DecodePngFile(file, path);
    return DecodeWithSdlImage(file, path);
}

// Ends a decode begun outside the lock, even when decoding throws.
class DecodingMark {
public:
    DecodingMark(Cache& cache, std::unique_lock<std::mutex>& lock, std::string_view path)
        : state(cache), held(lock), key(path) {
        state.decoding.insert(key);
        held.unlock();
    }
    ~DecodingMark() {
        held.lock();
        state.decoding.erase(key);
        state.decoded.notify_all();
    }
    DecodingMark(const DecodingMark&) = delete;
    DecodingMark& operator=(const DecodingMark&) = delete;

private:
    Cache& state;
    std::unique_lock<std::mutex>& held;
    std::string key;
};

// Decoding, the slow part, runs with the lock released, so a prefetch on another thread never
// holds up the main thread's loads of other images.
std::shared_ptr<Texture> LoadTextureLocked(Cache& cache, std::unique_lock<std::mutex>& lock, std::string_view path) {
    for (;;) {
        if (const auto cached = cache.textures.find(path); cached != cache.textures.end()) return cached->second;
        if (!cache.decoding.contains(path)) break;
        cache.decoded.wait(lock);
    }
    const auto file = ResolveLocked(cache, path, ResourceKind::Image);
    if (!file) return nullptr;
    const std::uint64_t generation = cache.generation;
    std::shared_ptr<Texture> texture;
    {
        const DecodingMark mark(cache, lock, path);
        texture = Decode(*file, path);
    }
    ++decodesOnThisThread;
    ++decodesInProcess;
    if (texture) Log::Debug("decoded image " + Printable(path) + ", " + std::to_string(texture->Width()) + " x " + std::to_string(texture->Height()));
    if (texture && generation == cache.generation) cache.textures.emplace(std::string(path), texture);
    return texture;
}

std::string LastComponent(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    std::error_code error;
    // An empty root detaches the assets (tests, shutdown); every load then says so.
    auto canonical = root.empty() ? root : std::filesystem::canonical(root, error);
    if (error) {
        Log::Error("assets root " + root.string() + " is not usable: " + error.message());
        canonical = std::filesystem::weakly_canonical(root, error);
    }
    cache.root = canonical;
    ++cache.rootRevision;
    // Paths are relative to the root, so entries from another root would be wrong.
    cache.textures.clear();
    cache.sheets.clear();
    ++cache.generation;
}

std::filesystem::path Resources::Root() {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    return cache.root;
}

std::uint64_t Resources::RootRevision() { return State().rootRevision.load(); }

std::optional<std::filesystem::path> Resources::ResolveFile(std::string_view path, ResourceKind kind) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    return ResolveLocked(cache, path, kind);
}

std::string Resources::FileName(std::string_view path, ResourceKind kind) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    if (cache.root.empty() || ResourcePath::Problem(path)) return Printable(path);
    for (const std::string_view extension : Extensions(kind)) {
        const std::string name = std::string(path) + std::string(extension);
        if (ResourcePath::Find(cache.root, name).outcome == ResourcePath::Lookup::Outcome::Found) return name;
    }
    return Printable(path);
}

bool Resources::HasImage(std::string_view path) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    return cache.textures.contains(path) || TryResolveLocked(cache, path, ResourceKind::Image).file.has_value();
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    Cache& cache = State();
    std::unique_lock lock(cache.mutex);
    return LoadTextureLocked(cache, lock, path);
}

std::shared_ptr<Texture> Resources::CachedTexture(std::string_view path) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    const auto cached = cache.textures.find(path);
    return cached == cache.textures.end() ? nullptr : cached->second;
}

std::optional<Sprite> Resources::LoadSprite(std::string_view path) {
    auto sprites = LoadAllSprites(path);
    if (sprites.empty()) return std::nullopt;
    return std::move(sprites.front());
}

std::optional<Sprite> Resources::LoadSprite(std::string_view path, std::string_view spriteName) {
    for (Sprite& sprite : LoadAllSprites(path)) {
        if (sprite.name == spriteName) return std::move(sprite);
    }
    Log::Error("no sprite \"" + std::string(spriteName) + "\" in " + std::string(path));
    return std::nullopt;
}

std::vector<Sprite> Resources::LoadAllSprites(std::string_view path) {
    Cache& cache = State();
    std::unique_lock lock(cache.mutex);
    if (const auto cached = cache.sheets.find(path); cached != cache.sheets.end()) return cached->second;
    auto texture = LoadTextureLocked(cache, lock, path);
    if (!texture) return {};
    // Another thread may have read the sheet while the image decoded.
    if (const auto cached = cache.sheets.find(path); cached != cache.sheets.end()) return cached->second;

    const std::string metadataPath = std::string(path) + ".json";
    const auto lookup = ResourcePath::Find(cache.root, metadataPath);
    std::vector<Sprite> sprites;
    switch (lookup.outcome) {
        case ResourcePath::Lookup::Outcome::Escapes:
            Log::Error(RefusalText(metadataPath, "resolves outside the assets root"));
            return {};
        case ResourcePath::Lookup::Outcome::Forbidden:
            Log::Error(ForbiddenText(metadataPath));
            return {};
        case ResourcePath::Lookup::Outcome::Missing:
            sprites.emplace_back();
            sprites.back().rect = {0, 0, texture->Width(), texture->Height()};
            sprites.back().name = LastComponent(path);
            break;
        case ResourcePath::Lookup::Outcome::Found: {
            const auto metadata = ReadWholeFile(lookup.file, SpriteSheet::MaximumMetadataBytes, metadataPath);
            if (!metadata) return {};
            auto parsed = SpriteSheet::Parse(*metadata, texture->Width(), texture->Height(), LastComponent(path));
            if (!parsed.IsValid()) {
                Log::Error("sprite sheet " + Printable(metadataPath) + " refused: " + parsed.error);
                return {};
            }
            sprites = std::move(parsed.sprites);
            break;
        }
    }
    for (Sprite& sprite : sprites) sprite.texture = texture;
    cache.sheets.emplace(std::string(path), sprites);
    return sprites;
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return LoadBytes(path, ResourceKind::Text); }

std::optional<std::string> Resources::LoadBytes(std::string_view path, ResourceKind kind) {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    const auto file = ResolveLocked(cache, path, kind);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file, MaximumBytes(kind), path);
}

void Resources::ClearCache() {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    cache.textures.clear();
    cache.sheets.clear();
    ++cache.generation;
}

std::uint64_t Resources::DecodesOnThisThread() { return decodesOnThisThread; }

std::uint64_t Resources::DecodesInProcess() { return decodesInProcess.load(); }

std::vector<std::string> Resources::CachedImagePaths() {
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    std::vector<std::string> paths;
    for (const auto& entry : cache.textures) paths.push_back(entry.first);
    return paths;
}

// The images released are freed on the background queue, in the order released.
void Resources::FinishReleasing() { WorkQueue::Background().WaitUntilIdle(); }

void Resources::ReleaseUnused() {
    std::vector<std::shared_ptr<Texture>> released;
    Cache& cache = State();
    const std::lock_guard lock(cache.mutex);
    for (auto texture = cache.textures.begin(); texture != cache.textures.end();) {
        // The cache itself holds an image once, plus once for every sprite of its sheet.
        const auto sheet = cache.sheets.find(texture->first);
        const auto cacheHolders = 1 + static_cast<long>(sheet == cache.sheets.end() ? 0 : sheet->second.size());
        if (texture->second.use_count() > cacheHolders) {
            ++texture;
            continue;
        }
        if (sheet != cache.sheets.end()) cache.sheets.erase(sheet);
        released.push_back(std::move(texture->second));
        texture = cache.textures.erase(texture);
    }
    if (released.empty()) return;
    WorkQueue::Background().Post([images = std::move(released)]() mutable { images.clear(); });
}

}  // namespace pelmora
