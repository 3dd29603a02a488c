#pragma once
// GPU copies of CPU textures, keyed by Texture::Id, packed into a few large pages so that sprites
// drawn one after another mostly come from one GPU texture: a GPU's frame is set by how often it
// switches textures, not by the pixels. Each texture sits in its page with a one-pixel border
// repeating its edge, so filtering at its edge reads what a texture of its own would. A page
// starts at 2048 x 2048 and doubles (wide, then tall) up to 4096 x 4096 when a texture finds no
// room, the GPU copying what it holds: a scene's art mostly shares one page, and a scene of little
// art holds no more than it needs. A texture too large for the largest page gets one of its own.
//
// A texture is uploaded whole once, then only the area it marked dirty. Pages hold rows
// top-down, the way SDL draws them: an upload copies each stored row to its mirrored place.
// Textures can be queued ahead of their first draw (a loading screen's next scene) and are then
// uploaded a slice a frame within a byte budget.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/resources/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pelmora {

// Where a texture lies in its page, in the page's pixels (x right, y down).
struct TexturePlacement {
    // What to draw from. The software renderer keeps each texture apart (it gains nothing from
    // pages and would hold every page's unused pixels): there this is the texture's own.
    SDL_Texture* page = nullptr;
    // The page the texture is packed in, the same on every renderer: quads of one run share it.
    const void* run = nullptr;
    int x = 0;
    int y = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// A packer for one page keeping every maximal free rectangle (they overlap): a shape goes where
// it leaves the least on its shorter side. Freed rectangles join the free ones again.
class PagePacker {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    PagePacker(int width, int height);
    // Width 0 when nothing fits.
    Area Allocate(int width, int height);
    // The page is larger now, what it held where it was.
    void Grow(int width, int height);
    void Free(const Area& area);
    // The largest free rectangle, in pixels.
    std::int64_t LargestFree();

private:
    // Takes the area out of the free rectangles, dropping those inside others.
    void Cut(const Area& placed);
    // Finds the free rectangles anew after frees or growth.
    void Refresh();

    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<Area> free;
    std::vector<Area> used;
    bool isStale = false;
};

class TextureCache {
public:
    // What a page starts at, and what it grows to at most: any phone's GPU holds 4096.
    static constexpr int firstPageSize = 2048;
    static constexpr int defaultPageSize = 4096;
    // What a frame may upload ahead; a texture drawn before it is up is finished at once.
    static constexpr std::size_t uploadBudgetBytes = 4 * 1024 * 1024;

    // `pageSize` (the largest a page grows to) 0 picks the default, cut to what the renderer can hold.
    explicit TextureCache(SDL_Renderer* renderer, int pageSize = 0);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The placement brought up to date, or nullptr for an empty texture or a failed upload
    // (logged once per texture). Valid until EvictExpired.
    // A texture met for the first time goes into `nearPage` when it has room: text drawn over a
    // button then shares its run.
    const TexturePlacement* Prepare(const std::shared_ptr<Texture>& texture, const void* nearPage = nullptr);
    // Runs before any upload into a page, so a drawer can hand over what it queued from it.
    void SetBeforeUpload(std::function<void(const void*)> hook) { beforeUpload = std::move(hook); }
    // Runs after a page grew: the copy used a target of its own, so the drawer sets its own
    // target, viewport and clip again.
    void SetAfterGrowth(std::function<void()> hook) { afterGrowth = std::move(hook); }
    // A white pixel of the page (with a white border), for fills drawn in a run of its sprites;
    // nullptr when the page has none (a page of one large texture).
    const TexturePlacement* WhitePixel(const void* page) const;
    // The first page's white pixel; nullptr when no page has one.
    const TexturePlacement* FirstWhitePixel() const;

    // Queues a texture to be uploaded before it is drawn. Textures already up are skipped.
    void UploadAhead(const std::shared_ptr<Texture>& texture);
    // Uploads what is queued, at most `byteBudget` bytes (whole rows); what is left waits.
    void UploadQueued(std::size_t byteBudget = uploadBudgetBytes);
    bool HasQueuedUploads() const { return !queued.empty(); }

    // Frees the places of textures nobody holds any more, and pages left empty.
    void EvictExpired();
    std::size_t Size() const { return entries.size(); }
    std::size_t PageCount() const { return pages.size(); }
    // Every byte sent to the GPU so far.
    std::uint64_t BytesUploaded() const { return bytesUploaded; }
    int PageSize() const { return pageSize; }

private:
    struct Page {
        // Null on the software renderer, whose pages only place.
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Null for a page holding one texture too large to share.
        std::unique_ptr<PagePacker> packer;
        int textures = 0;
        TexturePlacement white;
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        Page* page = nullptr;
        // The slot, border included.
        PagePacker::Area slot;
        TexturePlacement placement;
        // The software renderer's texture of its own.
        SDL_Texture* own = nullptr;
        // Rows from the top still to upload (a texture queued ahead, partly up).
        int rowsUploaded = 0;
        bool failed = false;
    };

    Entry* Place(Texture& texture, const void* nearPage);
    bool Fits(Page& page, Entry& entry, int width, int height);
    // One step larger (wide first); false when at the largest or the copy failed.
    bool Grow(Page& page);
    Page* NewPage(int width, int height, bool isShared);
    void UploadRows(Entry& entry, const Texture& texture, int firstRow, int rowCount);
    // The area (storage coordinates) with the border around it where it reaches the edge.
    void Upload(Entry& entry, const Texture& texture, const PixelRect& area);
    void Release(Entry& entry);

    SDL_Renderer* renderer = nullptr;
    int pageSize = defaultPageSize;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::deque<std::weak_ptr<Texture>> queued;
    std::vector<std::uint8_t> staging;
    std::function<void(const void*)> beforeUpload;
    std::function<void()> afterGrowth;
    bool isSoftware = false;
    std::uint64_t bytesUploaded = 0;
};

}  // namespace pelmora
