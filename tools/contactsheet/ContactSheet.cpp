/*
 * Lays numbered cells out in a grid, paints them into a float canvas and turns the result into a
 * texture or a PNG file. Cells collect in the sheet in the order they are added, and composing
 * walks them row by row, drawing label, mark, checkerboard and art for each. Blending works on
 * premultiplied colours with the top row first. The conversion to a texture goes back to straight
 * alpha and bottom-up rows, and saving turns the rows over again for the image file.
 */
#include "tools/contactsheet/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace pelmora {
namespace {

constexpr int Margin = 8;
constexpr int LabelHeight = 16;
// With a cell side of 150 the pitch is 150 + 16 = 166 across and 150 + 16 + 16 = 182 down, so
// neighbouring cells are two margins apart.
constexpr int CellPitchX = ContactSheet::CellSide + 2 * Margin;
constexpr int CellPitchY = ContactSheet::CellSide + LabelHeight + 2 * Margin;
constexpr int GlyphScale = 2;
constexpr int MarkSide = 12;

// The default value is fully transparent, which makes it a neutral start both for summing samples
// and for stacking layers.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;  // red, green and blue are premultiplied by it
};

// At alpha 1 the premultiplied and the straight colour are the same, so no multiplication is
// needed.
constexpr Colour Opaque(int red, int green, int blue) {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f, 1.0f};
}

constexpr Colour PageColour = Opaque(255, 255, 255);
// Two pale tones, so that white art and transparent areas both show.
constexpr Colour CheckerLight = Opaque(242, 236, 240);
constexpr Colour CheckerDark = Opaque(222, 212, 220);
constexpr Colour InkColour = Opaque(60, 40, 50);
constexpr Colour FreeColour = Opaque(60, 170, 80);
constexpr Colour LockedColour = Opaque(225, 60, 40);
constexpr Colour BrokenColour = Opaque(200, 0, 0);

// Digits 0-9, 3 x 5, one row per entry, top row first, high bit on the left.
constexpr std::array<std::array<std::uint8_t, 5>, 10> Digits = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// Source-over blending for premultiplied colours. Half-transparent red {0.5, 0, 0, 0.5} over
// opaque white gives {1, 0.5, 0.5, 1}. Straight colours passed in here would come out too bright.
Colour Over(const Colour& top, const Colour& bottom) {
    const float rest = 1.0f - top.alpha;
    return {top.red + bottom.red * rest, top.green + bottom.green * rest, top.blue + bottom.blue * rest,
            top.alpha + bottom.alpha * rest};
}

// The canvas while it is composed: top row first, so layout reads like the picture.
class Canvas {
public:
    // The pixel count is taken from the members width and height, so they must stay declared
    // before pixels: members are initialised in declaration order.
    Canvas(int canvasWidth, int canvasHeight)
        : width(canvasWidth), height(canvasHeight), pixels(static_cast<std::size_t>(width * height), PageColour) {}

    // Blends instead of overwriting, and ignores points outside the canvas, so the shapes built on
    // it need no clipping of their own.
    void Put(int x, int y, const Colour& colour) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        Colour& pixel = pixels[static_cast<std::size_t>(y * width + x)];
        pixel = Over(colour, pixel);
    }
    void Fill(int left, int top, int fillWidth, int fillHeight, const Colour& colour) {
        for (int y = top; y < top + fillHeight; ++y) {
            for (int x = left; x < left + fillWidth; ++x) Put(x, y, colour);
        }
    }
    // Each character picks its glyph by its distance from '0', so the number must be zero or more.
    // A digit advances 4 * 2 = 8 pixels, three columns and a blank one, and stands 10 pixels high,
    // which fits the label strip.
    void Number(int left, int top, int number) {
        const std::string digits = std::to_string(number);
        for (std::size_t position = 0; position < digits.size(); ++position) {
            const auto& glyph = Digits[static_cast<std::size_t>(digits[position] - '0')];
            const int glyphLeft = left + static_cast<int>(position) * 4 * GlyphScale;
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Column 0 tests bit 2 and column 2 tests bit 0, so a row value of 6 (binary
                    // 110) inks the left and middle columns.
                    if ((glyph[static_cast<std::size_t>(row)] >> (2 - column)) & 1) {
                        Fill(glyphLeft + column * GlyphScale, top + row * GlyphScale, GlyphScale, GlyphScale, InkColour);
                    }
                }
            }
        }
    }
    // Walks both diagonals at once with 3 x 3 blocks. The blocks reach two pixels beyond side, so
    // the caller passes a side smaller than the area to be crossed.
    void Cross(int left, int top, int side) {
        for (int step = 0; step < side; ++step) {
            Fill(left + step, top + step, 3, 3, BrokenColour);
            Fill(left + side - 1 - step, top + step, 3, 3, BrokenColour);
        }
    }
    Texture ToTexture() const {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width * height) * 4);
        for (int y = 0; y < height; ++y) {
            // Storage row 0 is the bottom row.
            const std::size_t storageRow = static_cast<std::size_t>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const Colour& pixel = pixels[static_cast<std::size_t>(y * width + x)];
                const float alpha = pixel.alpha;
                const auto channel = [alpha](float premultiplied) {
                    // Undoes the premultiplication. The test avoids dividing by zero for a fully
                    // transparent pixel, and the clamp takes up rounding that lands slightly above
                    // 1.
                    const float straight = alpha > 0 ? premultiplied / alpha : 0.0f;
                    return static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
                };
                std::uint8_t* out = &bytes[(storageRow * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
                out[0] = channel(pixel.red);
                out[1] = channel(pixel.green);
                out[2] = channel(pixel.blue);
                out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
            }
        }
        return Texture(width, height, std::move(bytes));
    }

private:
    int width;
    int height;
    std::vector<Colour> pixels;
};

// The average of the sprite's pixels under [left, right) x [top, bottom) (sprite pixels, y
// down), at least the one pixel the area starts in: a box filter going down in size, nearest
// going up.
Colour SampleArea(const Sprite& sprite, double left, double top, double right, double bottom) {
    // Rounds outwards to whole pixels, all of which then count equally: [2.0, 4.5) takes columns
    // 2, 3 and 4. When enlarging, an area such as [2.2, 2.6) takes column 2 alone.
    const int firstX = std::max(0, static_cast<int>(std::floor(left)));
    const int firstY = std::max(0, static_cast<int>(std::floor(top)));
    const int endX = std::min(sprite.rect.width, std::max(firstX + 1, static_cast<int>(std::ceil(right))));
    const int endY = std::min(sprite.rect.height, std::max(firstY + 1, static_cast<int>(std::ceil(bottom))));
    // An area that starts beyond the right or bottom edge holds no pixels. Returning here also
    // keeps the count below from being zero.
    if (firstX >= endX || firstY >= endY) return {};
    const Texture& texture = *sprite.texture;
    const auto source = texture.Pixels();
    Colour sum;
    for (int y = firstY; y < endY; ++y) {
        // The sprite's rectangle is measured from the texture's bottom row. With y = 64 and height
        // = 32, sprite row 0 is storage row 95 and row 31 is storage row 64.
        const auto storageRow = static_cast<std::size_t>(sprite.rect.y + sprite.rect.height - 1 - y);
        for (int x = firstX; x < endX; ++x) {
            const std::uint8_t* pixel =
                &source[(storageRow * static_cast<std::size_t>(texture.Width()) + static_cast<std::size_t>(sprite.rect.x + x)) * 4];
            // Colours are weighted by alpha before averaging, so the hidden colour of transparent
            // pixels does not tint the edges. One opaque red and one transparent pixel average to
            // {0.5, 0, 0, 0.5}.
            const float alpha = static_cast<float>(pixel[3]) / 255.0f;
            sum.red += static_cast<float>(pixel[0]) / 255.0f * alpha;
            sum.green += static_cast<float>(pixel[1]) / 255.0f * alpha;
            sum.blue += static_cast<float>(pixel[2]) / 255.0f * alpha;
            sum.alpha += alpha;
        }
    }
    const float count = static_cast<float>((endX - firstX) * (endY - firstY));
    return {sum.red / count, sum.green / count, sum.blue / count, sum.alpha / count};
}

// Draws from back to front: the checkerboard goes down before the cross, and the cross before the
// art. In a broken cell, the layers that did load are therefore painted over the cross.
void DrawCell(Canvas& canvas, const ContactSheet::Cell& cell, int left, int top) {
    canvas.Number(left, top + 1, cell.number);
    if (cell.lockStatus) {
        canvas.Fill(left + ContactSheet::CellSide - MarkSide, top, MarkSide, MarkSide,
                    *cell.lockStatus == 1 ? LockedColour : FreeColour);
    }
    const int imageTop = top + LabelHeight;
    for (int y = 0; y < ContactSheet::CellSide; ++y) {
        for (int x = 0; x < ContactSheet::CellSide; ++x) {
            canvas.Put(left + x, imageTop + y, ((x / 10 + y / 10) % 2) != 0 ? CheckerDark : CheckerLight);
        }
    }
    if (cell.isBroken) canvas.Cross(left, imageTop, ContactSheet::CellSide - 3);
    // A cell without layers has a zero frame. It keeps its number, mark and cross, and leaves
    // before the divisions below.
    if (cell.frameWidth <= 0 || cell.frameHeight <= 0) return;

    // The smaller ratio makes the whole frame fit. A 300 x 100 frame gets 0.5 and shows as 150 x
    // 50, centred 50 pixels down, while a 50 x 50 frame is enlarged three times.
    const double scale = std::min(static_cast<double>(ContactSheet::CellSide) / cell.frameWidth,
                                  static_cast<double>(ContactSheet::CellSide) / cell.frameHeight);
    const int shownWidth = static_cast<int>(std::lround(cell.frameWidth * scale));
    const int shownHeight = static_cast<int>(std::lround(cell.frameHeight * scale));
    const int shownLeft = left + (ContactSheet::CellSide - shownWidth) / 2;
    const int shownTop = imageTop + (ContactSheet::CellSide - shownHeight) / 2;
    for (int y = 0; y < shownHeight; ++y) {
        for (int x = 0; x < shownWidth; ++x) {
            // The layers are stacked on a transparent pixel first and reach the canvas as one
            // colour. Each output pixel is mapped back to the frame and then to the layer: at
            // scale 0.5, x = 10 covers frame columns 20 to 22, less the layer's own offset.
            Colour pixel;
            for (const ContactSheet::Layer& layer : cell.layers) {
                const Colour sampled = SampleArea(layer.sprite, x / scale - layer.x, y / scale - layer.y,
                                                  (x + 1) / scale - layer.x, (y + 1) / scale - layer.y);
                pixel = Over(sampled, pixel);
            }
            canvas.Put(shownLeft + x, shownTop + y, pixel);
        }
    }
}

}  // namespace

// At least one column is kept because Compose divides by this value and uses it as the upper limit
// of a clamp that starts at 1.
ContactSheet::ContactSheet(int columnCount) : columns(std::max(columnCount, 1)) {}

ContactSheet::Cell ContactSheet::FromLayers(std::vector<Layer> layers, int number, std::optional<int> lockStatus) {
    Cell cell{.layers = std::move(layers), .frameWidth = 0, .frameHeight = 0, .number = number, .lockStatus = lockStatus, .isBroken = false};
    if (cell.layers.empty()) return cell;
    // Starts from a real corner and not from (0, 0), so offsets far from the origin add no empty
    // space. Layers of 100 x 50 at (10, 20) and 40 x 60 at (-5, 30) give a 115 x 70 frame and move
    // to (15, 0) and (0, 10).
    int left = cell.layers.front().x;
    int top = cell.layers.front().y;
    int right = left;
    int bottom = top;
    for (const Layer& layer : cell.layers) {
        left = std::min(left, layer.x);
        top = std::min(top, layer.y);
        right = std::max(right, layer.x + layer.sprite.rect.width);
        bottom = std::max(bottom, layer.y + layer.sprite.rect.height);
    }
    for (Layer& layer : cell.layers) {
        layer.x -= left;
        layer.y -= top;
    }
    cell.frameWidth = right - left;
    cell.frameHeight = bottom - top;
    return cell;
}

void ContactSheet::Add(Cell cell) { cells.push_back(std::move(cell)); }

Texture ContactSheet::Compose() const {
    const int count = static_cast<int>(cells.size());
    // A sheet with fewer cells than columns is only as wide as its cells. Twelve cells in five
    // columns need (12 + 4) / 5 = 3 rows, and an empty sheet still gives a blank page of one cell.
    const int usedColumns = std::clamp(count, 1, columns);
    const int rows = std::max(1, (count + columns - 1) / columns);
    Canvas canvas(usedColumns * CellPitchX, rows * CellPitchY);
    for (int position = 0; position < count; ++position) {
        // With five columns, position 7 is column 2 of row 1, so its corner is at (2 * 166 + 8,
        // 182 + 8) = (340, 190).
        DrawCell(canvas, cells[static_cast<std::size_t>(position)], (position % columns) * CellPitchX + Margin,
                 (position / columns) * CellPitchY + Margin);
    }
    return canvas.ToTexture();
}

std::string ContactSheet::SavePng(const Texture& texture, const std::filesystem::path& file) {
    // RGBA32 names the byte order in memory on every platform, which matches the texture's four
    // bytes per pixel and lets whole rows be copied.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return std::string("cannot make a surface: ") + SDL_GetError();
    const auto rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    const auto pixels = texture.Pixels();
    for (int row = 0; row < texture.Height(); ++row) {
        // Image files hold the top row first; the texture holds it last.
        const auto storageRow = static_cast<std::size_t>(texture.Height() - 1 - row);
        // The target row is found through the surface's pitch, since SDL may pad rows beyond width
        // * 4 bytes.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(storageRow * rowBytes), rowBytes,
                    static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch);
    }
    const bool isSaved = IMG_SavePNG(surface, file.c_str()) == 0;
    // The surface belongs to this function and is released whether or not the write succeeded.
    SDL_FreeSurface(surface);
    return isSaved ? std::string() : std::string("cannot write ") + file.string() + ": " + IMG_GetError();
}

}  // namespace pelmora
