#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

// Each side of a shared texture repeats its edge this far.
constexpr int border = 1;

}  // namespace

PagePacker::PagePacker(int width, int height) : pageWidth(width), pageHeight(height), free{{0, 0, width, height}} {}

namespace {

bool Contains(const PagePacker::Area& outer, const PagePacker::Area& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlaps(const PagePacker::Area& a, const PagePacker::Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

PagePacker::Area PagePacker::Allocate(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    Refresh();
    // The free rectangle whose shorter leftover side is the shortest: large shapes keep the
    // long free strips they need.
    const Area* best = nullptr;
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    for (const Area& area : free) {
        if (area.width < width || area.height < height) continue;
        const int leftoverShort = std::min(area.width - width, area.height - height);
        const int leftoverLong = std::max(area.width - width, area.height - height);
        if (leftoverShort < bestShort || (leftoverShort == bestShort && leftoverLong < bestLong)) {
            best = &area;
            bestShort = leftoverShort;
            bestLong = leftoverLong;
        }
    }
    if (best == nullptr) return {};
    const Area placed{best->x, best->y, width, height};
    used.push_back(placed);
    Cut(placed);
    return placed;
}

void PagePacker::Cut(const Area& placed) {
    // Every free rectangle the placed one cuts keeps its parts around it, each as large as it goes.
    std::vector<Area> kept;
    kept.reserve(free.size() + 4);
    for (const Area& area : free) {
        if (!Overlaps(area, placed)) {
            kept.push_back(area);
            continue;
        }
        if (placed.x > area.x) kept.push_back({area.x, area.y, placed.x - area.x, area.height});
        if (placed.x + placed.width < area.x + area.width) {
            kept.push_back({placed.x + placed.width, area.y, area.x + area.width - placed.x - placed.width, area.height});
        }
        if (placed.y > area.y) kept.push_back({area.x, area.y, area.width, placed.y - area.y});
        if (placed.y + placed.height < area.y + area.height) {
            kept.push_back({area.x, placed.y + placed.height, area.width, area.y + area.height - placed.y - placed.height});
        }
    }
    free = std::move(kept);
    for (std::size_t i = 0; i < free.size(); ++i) {
        for (std::size_t j = 0; j < free.size();) {
            if (i != j && Contains(free[i], free[j])) {
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(j));
                if (j < i) --i;
            } else {
                ++j;
            }
        }
    }
}

void PagePacker::Free(const Area& area) {
    const auto found = std::find_if(used.begin(), used.end(), [&](const Area& held) {
        return held.x == area.x && held.y == area.y && held.width == area.width && held.height == area.height;
    });
    if (found == used.end()) return;
    used.erase(found);
    // Freed room joins its free neighbours only when the free rectangles are found anew around
    // what stays: once, at the next allocation, however many went (a scene's worth at a time).
    isStale = true;
}

void PagePacker::Refresh() {
    if (!isStale) return;
    isStale = false;
    free = {{0, 0, pageWidth, pageHeight}};
    for (const Area& held : used) Cut(held);
}

void PagePacker::Grow(int width, int height) {
    pageWidth = std::max(pageWidth, width);
    pageHeight = std::max(pageHeight, height);
    isStale = true;
}

std::int64_t PagePacker::LargestFree() {
    Refresh();
    std::int64_t pixels = 0;
    for (const Area& area : free) pixels = std::max(pixels, static_cast<std::int64_t>(area.width) * area.height);
    return pixels;
}

TextureCache::TextureCache(SDL_Renderer* drawingRenderer, int wantedPageSize) : renderer(drawingRenderer) {
    pageSize = wantedPageSize > 0 ? wantedPageSize : defaultPageSize;
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // 0 means no limit (the software renderer).
        if (info.max_texture_width > 0) pageSize = std::min(pageSize, info.max_texture_width);
        if (info.max_texture_height > 0) pageSize = std::min(pageSize, info.max_texture_height);
    }
}

TextureCache::~TextureCache() {
    for (const std::unique_ptr<Page>& page : pages) {
        if (page->texture != nullptr) SDL_DestroyTexture(page->texture);
    }
    for (auto& [id, entry] : entries) {
        if (entry.own != nullptr) SDL_DestroyTexture(entry.own);
    }
}

namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height,
                         SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (texture == nullptr) {
        Log::Error("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                   " GPU texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

TextureCache::Page* TextureCache::NewPage(int width, int height, bool isShared) {
    auto page = std::make_unique<Page>();
    if (!isSoftware) {
        // A shared page is a target so that growing copies it on the GPU.
        page->texture = MakeTexture(renderer, width, height, isShared ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
        if (page->texture == nullptr) return nullptr;
    }
    page->width = width;
    page->height = height;
    if (isShared) {
        page->packer = std::make_unique<PagePacker>(width, height);
        // A white pixel inside a white border: fills sample its centre, filtering sees only white.
        const PagePacker::Area white = page->packer->Allocate(3, 3);
        page->white = {page->texture, page.get(), white.x + 1, white.y + 1, width, height};
        if (page->texture != nullptr) {
            const std::uint32_t whitePixels[9] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
            const SDL_Rect area{white.x, white.y, 3, 3};
            SDL_UpdateTexture(page->texture, &area, whitePixels, 3 * 4);
        }
    }
    pages.push_back(std::move(page));
    return pages.back().get();
}

bool TextureCache::Grow(Page& page) {
    if (!page.packer) return false;
    int width = page.width;
    int height = page.height;
    if (width < pageSize) {
        width = std::min(pageSize, width * 2);
    } else if (height < pageSize) {
        height = std::min(pageSize, height * 2);
    } else {
        return false;
    }
    if (page.texture != nullptr) {
        SDL_Texture* grown = MakeTexture(renderer, width, height, SDL_TEXTUREACCESS_TARGET);
        if (grown == nullptr) return false;
        // Quads gathered from the page hold its old size in their coordinates.
        if (beforeUpload) beforeUpload(&page);
        SDL_SetRenderTarget(renderer, grown);
        SDL_RenderSetScale(renderer, 1.0f, 1.0f);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect held{0, 0, page.width, page.height};
        SDL_RenderCopy(renderer, page.texture, &held, &held);
        SDL_DestroyTexture(page.texture);
        page.texture = grown;
        if (afterGrowth) {
            afterGrowth();
        } else {
            SDL_SetRenderTarget(renderer, nullptr);
        }
    }
    page.width = width;
    page.height = height;
    page.packer->Grow(width, height);
    page.white.page = page.texture;
    page.white.pageWidth = width;
    page.white.pageHeight = height;
    for (auto& [id, entry] : entries) {
        if (entry.page != &page || entry.own != nullptr) continue;
        entry.placement.page = page.texture;
        entry.placement.pageWidth = width;
        entry.placement.pageHeight = height;
    }
    return true;
}

bool TextureCache::Fits(Page& page, Entry& entry, int width, int height) {
    if (!page.packer) return false;
    entry.slot = page.packer->Allocate(width + 2 * border, height + 2 * border);
    if (entry.slot.width <= 0) return false;
    entry.page = &page;
    return true;
}

TextureCache::Entry* TextureCache::Place(Texture& texture, const void* nearPage) {
    const int width = texture.Width();
    const int height = texture.Height();
    Entry entry;
    if (width + 2 * border <= pageSize && height + 2 * border <= pageSize) {
        for (const std::unique_ptr<Page>& page : pages) {
            if (page.get() == nearPage && Fits(*page, entry, width, height)) break;
        }
        for (const std::unique_ptr<Page>& page : pages) {
            if (entry.page != nullptr || Fits(*page, entry, width, height)) break;
        }
        // No room: the page it was drawn beside grows, else the newest.
        Page* growing = nullptr;
        for (const std::unique_ptr<Page>& page : pages) {
            if (!page->packer) continue;
            growing = page.get();
            if (growing == nearPage) break;
        }
        while (entry.page == nullptr && growing != nullptr && Grow(*growing)) Fits(*growing, entry, width, height);
        if (entry.page == nullptr) {
            const int first = std::min(firstPageSize, pageSize);
            Page* page = NewPage(first, first, true);
            while (page != nullptr && !Fits(*page, entry, width, height) && Grow(*page)) {
            }
        }
        if (entry.page != nullptr) {
            entry.placement = {entry.page->texture, entry.page, entry.slot.x + border, entry.slot.y + border,
                               entry.page->width, entry.page->height};
        }
    } else {
        entry.page = NewPage(width, height, false);
        if (entry.page != nullptr) entry.placement = {entry.page->texture, entry.page, 0, 0, width, height};
    }
    if (entry.page != nullptr && isSoftware) {
        entry.own = MakeTexture(renderer, width, height);
        if (entry.own == nullptr) {
            if (entry.page->packer) entry.page->packer->Free(entry.slot);
            entry.page = nullptr;
        } else {
            entry.placement = {entry.own, entry.page, 0, 0, width, height};
        }
    }
    if (entry.page == nullptr) {
        Log::Error("no GPU texture for " + texture.name + " (" + std::to_string(width) + " x " + std::to_string(height) + ")");
        entry.failed = true;
    } else {
        ++entry.page->textures;
    }
    // Everything is uploaded from here; what was marked dirty before is part of it.
    texture.TakeDirty();
    return &entries.insert_or_assign(texture.Id(), std::move(entry)).first->second;
}

const TexturePlacement* TextureCache::Prepare(const std::shared_ptr<Texture>& texture, const void* nearPage) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
    auto found = entries.find(texture->Id());
    Entry* entry = found != entries.end() ? &found->second : nullptr;
    if (entry == nullptr) {
        entry = Place(*texture, nearPage);
        entry->owner = texture;
    }
    // A failed creation stays cached so it is reported once, not every frame.
    if (entry->failed) return nullptr;
    if (entry->rowsUploaded < texture->Height()) {
        UploadRows(*entry, *texture, entry->rowsUploaded, texture->Height() - entry->rowsUploaded);
    }
    const PixelRect dirty = texture->TakeDirty();
    if (!dirty.IsEmpty()) Upload(*entry, *texture, dirty);
    return &entry->placement;
}

const TexturePlacement* TextureCache::WhitePixel(const void* page) const {
    for (const std::unique_ptr<Page>& candidate : pages) {
        if (candidate.get() == page) return candidate->packer ? &candidate->white : nullptr;
    }
    return nullptr;
}

const TexturePlacement* TextureCache::FirstWhitePixel() const {
    for (const std::unique_ptr<Page>& page : pages) {
        if (page->packer) return &page->white;
    }
    return nullptr;
}

void TextureCache::UploadAhead(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0 || entries.contains(texture->Id())) return;
    queued.push_back(texture);
}

void TextureCache::UploadQueued(std::size_t byteBudget) {
    while (!queued.empty() && byteBudget > 0) {
        const std::shared_ptr<Texture> texture = queued.front().lock();
        if (!texture) {
            queued.pop_front();
            continue;
        }
        auto found = entries.find(texture->Id());
        Entry* entry = found != entries.end() ? &found->second : nullptr;
        if (entry == nullptr) {
            entry = Place(*texture, nullptr);
            entry->owner = texture;
        }
        const int rowsLeft = entry->failed ? 0 : texture->Height() - entry->rowsUploaded;
        const std::size_t rowBytes = static_cast<std::size_t>(texture->Width()) * 4;
        const int rows = std::min<std::size_t>(static_cast<std::size_t>(rowsLeft), std::max<std::size_t>(1, byteBudget / rowBytes));
        if (rows > 0) UploadRows(*entry, *texture, entry->rowsUploaded, rows);
        byteBudget -= std::min(byteBudget, static_cast<std::size_t>(rows) * rowBytes);
        if (entry->failed || entry->rowsUploaded >= texture->Height()) queued.pop_front();
    }
}

void TextureCache::UploadRows(Entry& entry, const Texture& texture, int firstRow, int rowCount) {
    // Rows count from the top here; storage rows from the bottom.
    Upload(entry, texture, {0, texture.Height() - firstRow - rowCount, texture.Width(), rowCount});
    entry.rowsUploaded = std::max(entry.rowsUploaded, firstRow + rowCount);
}

void TextureCache::Upload(Entry& entry, const Texture& texture, const PixelRect& area) {
    // Bands of rows keep the staging copy small whatever the texture's size.
    constexpr std::size_t stagingBytes = 1 << 20;
    const int bandRows = std::max(1, static_cast<int>(stagingBytes / (static_cast<std::size_t>(area.width + 2) * 4)));
    if (area.height > bandRows) {
        for (int y = area.y; y < area.y + area.height; y += bandRows) {
            Upload(entry, texture, {area.x, y, area.width, std::min(bandRows, area.y + area.height - y)});
        }
        return;
    }
    const int width = texture.Width();
    const int height = texture.Height();
    const int edge = entry.page->packer && entry.own == nullptr ? border : 0;
    // The area in page pixels, grown into the border where it reaches the texture's edge.
    const int left = area.x - (area.x == 0 ? edge : 0);
    const int right = area.x + area.width + (area.x + area.width == width ? edge : 0);
    const int topStored = area.y + area.height + (area.y + area.height == height ? edge : 0);
    const int bottomStored = area.y - (area.y == 0 ? edge : 0);
    const int columns = right - left;
    const int rows = topStored - bottomStored;
    staging.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * 4);
    const std::uint8_t* pixels = texture.Pixels().data();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int innerLeft = std::max(left, 0);
    const int innerRight = std::min(right, width);
    for (int row = 0; row < rows; ++row) {
        const int storedRow = std::clamp(topStored - 1 - row, 0, height - 1);
        const std::uint8_t* source = pixels + static_cast<std::size_t>(storedRow) * rowBytes;
        std::uint8_t* target = staging.data() + static_cast<std::size_t>(row) * columns * 4;
        if (left < 0) std::memcpy(target, source, 4);
        std::memcpy(target + (innerLeft - left) * 4, source + static_cast<std::size_t>(innerLeft) * 4,
                    static_cast<std::size_t>(innerRight - innerLeft) * 4);
        if (right > width) std::memcpy(target + (columns - 1) * 4, source + (width - 1) * 4, 4);
    }
    const SDL_Rect target{entry.placement.x + left, entry.placement.y + (height - topStored), columns, rows};
    if (beforeUpload) beforeUpload(entry.page);
    if (SDL_UpdateTexture(entry.placement.page, &target, staging.data(), columns * 4) != 0) {
        Log::Error("texture upload failed for " + texture.name + ": " + SDL_GetError());
        return;
    }
    bytesUploaded += staging.size();
}

void TextureCache::Release(Entry& entry) {
    if (entry.own != nullptr) SDL_DestroyTexture(entry.own);
    entry.own = nullptr;
    if (entry.page == nullptr) return;
    Page* page = entry.page;
    if (page->packer) page->packer->Free(entry.slot);
    if (--page->textures > 0) return;
    if (page->texture != nullptr) SDL_DestroyTexture(page->texture);
    pages.erase(std::find_if(pages.begin(), pages.end(), [page](const auto& held) { return held.get() == page; }));
}

void TextureCache::EvictExpired() {
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (!entry->second.owner.expired()) {
            ++entry;
            continue;
        }
        Release(entry->second);
        entry = entries.erase(entry);
    }
}

}  // namespace pelmora
