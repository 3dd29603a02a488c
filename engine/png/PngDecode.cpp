// Reading PNG files. The art's formats (8-bit RGBA and RGB, and grey, grey + alpha and palette
// images) are decoded here: the image data is inflated in one call by libdeflate into a buffer
// of the size the header promises, and each row is unfiltered straight into its bottom-up
// place in the texture. Rarer formats (16-bit, fewer than 8 bits, interlaced) go to libspng.

#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Portability.h"
#include "engine/png/Png.h"
#include "engine/png/internal/PngUnfilter.h"

namespace pelmora {
namespace {

// Larger images are refused before anything is allocated for them.
constexpr std::uint32_t largestDecodedSide = 16384;
// Deflate spends at least two bits on 258 bytes, so no stream inflates to more than 1032
// times its size: data too short for the image its header claims is refused before the
// image is allocated.
constexpr std::size_t largestInflateRatio = 1032;
// PNG keeps lengths and sizes within 31 bits, so ReadHeader tests width and height against this
// too.
constexpr std::uint32_t largestChunkLength = 0x7FFFFFFF;

// Unscoped, so that raw header bytes can be compared and switched on directly. The numbers are
// PNG's own, and ShapeOf uses them as table indexes.
enum ColourType : std::uint8_t { Grey = 0, Truecolour = 2, Indexed = 3, GreyAlpha = 4, TruecolourAlpha = 6 };

// Thrown by the helpers below for bad data and caught in DecodePngQuietly, which hands the reason
// to its caller. It does not derive from std::exception, so a handler for that type would miss it.
struct DecodeFailure {
    std::string reason;
};

// The compression and filter methods are not kept, because ReadHeader accepts only zero for them.
struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;
    std::uint8_t colourType = 0;
    std::uint8_t interlace = 0;
};

// What decoding needs from the file, as views into its bytes.
struct Layout {
    // The spans below own nothing: the caller's file bytes must outlive the Layout. The palette
    // has three bytes per entry, and imageData has one span per IDAT chunk in file order.
    Header header;
    std::span<const std::uint8_t> palette;
    std::span<const std::uint8_t> transparency;
    std::vector<std::span<const std::uint8_t>> imageData;
};

// Both members are views into the file; the type is four characters with no closing zero.
struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

// Each byte is widened before its shift, since a plain byte would become a signed int and 128 or
// more shifted by 24 would reach the sign bit. Bytes 0, 0, 1, 44 give 300.
std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

std::string Size(const Header& header) { return std::to_string(header.width) + "x" + std::to_string(header.height); }

// Walks the chunks, checking each one's bounds and CRC.
class ChunkReader {
public:
    // The signature must have been checked already: reading starts just after it, and for fewer
    // than 8 bytes the subtraction in Next would wrap round to a huge number.
    explicit ChunkReader(std::span<const std::uint8_t> pngBytes) : bytes(pngBytes) {}

    Chunk Next() {
        // Length, type and CRC take 12 bytes even when the chunk has no data.
        if (bytes.size() - offset < 12) throw DecodeFailure{"file is truncated: no IEND chunk"};
        const std::uint8_t* start = bytes.data() + offset;
        const std::uint32_t length = ReadBigEndian(start);
        const std::string_view type(reinterpret_cast<const char*>(start + 4), 4);
        if (!portable::ranges::all_of(type, [](char letter) { return IsLetter(letter); })) {
            throw DecodeFailure{"damaged chunk type at byte " + std::to_string(offset)};
        }
        if (length > largestChunkLength) throw DecodeFailure{std::string(type) + " chunk length is out of range"};
        // Compares the length with what is left instead of adding it to the offset, so a huge
        // length cannot overflow. With 20 bytes left, a length of 8 passes and 9 fails.
        if (bytes.size() - offset - 12 < length) {
            throw DecodeFailure{"file is truncated inside chunk " + std::string(type)};
        }
        const std::uint32_t storedCrc = ReadBigEndian(start + 8 + length);
        // The CRC covers the type and the data but not the length field.
        if (libdeflate_crc32(0, start + 4, 4 + static_cast<std::size_t>(length)) != storedCrc) {
            throw DecodeFailure{std::string(type) + " chunk fails its CRC check"};
        }
        // Moves on only once the chunk has passed its checks. `start` still points at this chunk,
        // so the span returned below is not affected.
        offset += 12 + static_cast<std::size_t>(length);
        return {type, bytes.subspan(static_cast<std::size_t>(start + 8 - bytes.data()), length)};
    }

private:
    static bool IsLetter(char letter) { return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'); }

    std::span<const std::uint8_t> bytes;
    std::size_t offset = pngSignature.size();
};

// Later code relies on what is checked here: sides from 1 to largestDecodedSide, a known colour
// type, and a bit depth that PNG allows for it.
Header ReadHeader(const Chunk& chunk) {
    if (chunk.type != "IHDR") throw DecodeFailure{"first chunk is " + std::string(chunk.type) + ", not IHDR"};
    if (chunk.data.size() != 13) {
        throw DecodeFailure{"IHDR chunk has " + std::to_string(chunk.data.size()) + " bytes, not 13"};
    }
    const Header header{.width = ReadBigEndian(chunk.data.data()),
                        .height = ReadBigEndian(chunk.data.data() + 4),
                        .bitDepth = chunk.data[8],
                        .colourType = chunk.data[9],
                        .interlace = chunk.data[12]};
    // This is the format's own range, while the next test is this decoder's limit; they are kept
    // apart so the message tells a broken header from a picture that is merely too large.
    if (header.width == 0 || header.height == 0 || header.width > largestChunkLength ||
        header.height > largestChunkLength) {
        throw DecodeFailure{"image size " + Size(header) + " is invalid"};
    }
    if (header.width > largestDecodedSide || header.height > largestDecodedSide) {
        throw DecodeFailure{"image is " + Size(header) + ", more than " + std::to_string(largestDecodedSide) +
                            " per side"};
    }
    const auto depthIs = [&](std::initializer_list<int> allowed) {
        return portable::ranges::count(allowed, header.bitDepth) > 0;
    };
    bool isValidDepth = false;
    switch (header.colourType) {
    case Grey:
        isValidDepth = depthIs({1, 2, 4, 8, 16});
        break;
    case Indexed:
        isValidDepth = depthIs({1, 2, 4, 8});
        break;
    case Truecolour:
    case GreyAlpha:
    case TruecolourAlpha:
        isValidDepth = depthIs({8, 16});
        break;
    default:
        throw DecodeFailure{"colour type " + std::to_string(header.colourType) + " is invalid"};
    }
    if (!isValidDepth) {
        throw DecodeFailure{"bit depth " + std::to_string(header.bitDepth) + " is invalid for colour type " +
                            std::to_string(header.colourType)};
    }
    // Bytes 10 and 11 are the compression and filter methods, for which PNG defines only 0.
    // Interlace 1 is allowed through here and sent to libspng later.
    if (chunk.data[10] != 0 || chunk.data[11] != 0 || header.interlace > 1) {
        throw DecodeFailure{"compression, filter or interlace method is unknown"};
    }
    return header;
}

// A truecolour image may carry a palette as a hint for displays with few colours. It is checked
// like any other, but RgbaWidener uses it only for Indexed images.
void ReadPalette(Layout& layout, const Chunk& chunk) {
    if (!layout.palette.empty()) throw DecodeFailure{"second PLTE chunk"};
    if (!layout.transparency.empty()) throw DecodeFailure{"PLTE chunk after tRNS"};
    const std::uint8_t colourType = layout.header.colourType;
    if (colourType == Grey || colourType == GreyAlpha) throw DecodeFailure{"PLTE chunk in a grey image"};
    const std::size_t entries = chunk.data.size() / 3;
    // Up to 256 entries of three bytes: 768 bytes pass, 769 fail the remainder test and 771 would
    // make 257 entries.
    if (chunk.data.size() % 3 != 0 || entries == 0 || entries > 256) {
        throw DecodeFailure{"PLTE chunk has " + std::to_string(chunk.data.size()) + " bytes"};
    }
    layout.palette = chunk.data;
}

// What the chunk holds depends on the colour type: one 16-bit grey sample, three 16-bit samples
// for one RGB colour, or one alpha byte per palette entry.
void ReadTransparency(Layout& layout, const Chunk& chunk) {
    if (!layout.transparency.empty()) throw DecodeFailure{"second tRNS chunk"};
    std::size_t expected = 0;
    switch (layout.header.colourType) {
    case Grey:
        expected = 2;
        break;
    case Truecolour:
        expected = 6;
        break;
    case Indexed:
        if (layout.palette.empty()) throw DecodeFailure{"tRNS chunk before PLTE"};
        if (chunk.data.size() > layout.palette.size() / 3) throw DecodeFailure{"tRNS chunk has more entries than PLTE"};
        // A palette image may give alpha for only its first entries, so a shorter chunk fits by
        // definition and passes the size test below.
        expected = chunk.data.size();
        break;
    default:
        throw DecodeFailure{"tRNS chunk in an image with an alpha channel"};
    }
    if (chunk.data.size() != expected) {
        throw DecodeFailure{"tRNS chunk has " + std::to_string(chunk.data.size()) + " bytes"};
    }
    // An empty chunk makes nothing transparent; the span stays empty.
    layout.transparency = chunk.data;
}

// Gathers views of the chunks that decoding needs and enforces their order. Skipped ancillary
// chunks still go through the reader, so a bad CRC in one of them refuses the file.
Layout ReadLayout(ChunkReader& reader, const Header& header) {
    Layout layout;
    layout.header = header;
    bool imageDataEnded = false;
    while (true) {
        const Chunk chunk = reader.Next();
        const bool isImageData = chunk.type == "IDAT";
        // Remembers that the run of IDAT chunks was broken. IDAT, tEXt, IDAT sets this at the tEXt
        // chunk and is refused at the second IDAT.
        if (!layout.imageData.empty() && !isImageData) imageDataEnded = true;
        if (isImageData) {
            if (imageDataEnded) throw DecodeFailure{"IDAT chunks are not consecutive"};
            // PLTE may not follow image data, so a palette absent at the first IDAT can no longer
            // arrive.
            if (header.colourType == Indexed && layout.palette.empty()) {
                throw DecodeFailure{"palette image without PLTE"};
            }
            layout.imageData.push_back(chunk.data);
        } else if (chunk.type == "IEND") {
            // Bytes after IEND are not read.
            break;
        } else if ((chunk.type == "PLTE" || chunk.type == "tRNS") && !layout.imageData.empty()) {
            throw DecodeFailure{std::string(chunk.type) + " chunk after the image data"};
        } else if (chunk.type == "PLTE") {
            ReadPalette(layout, chunk);
        } else if (chunk.type == "tRNS") {
            ReadTransparency(layout, chunk);
        } else if (chunk.type == "IHDR") {
            throw DecodeFailure{"second IHDR chunk"};
        } else if (chunk.type[0] >= 'A' && chunk.type[0] <= 'Z') {
            // Ancillary chunks (lower-case first letter) may be skipped; critical ones may not.
            throw DecodeFailure{"unknown critical chunk " + std::string(chunk.type)};
        }
    }
    if (layout.imageData.empty()) throw DecodeFailure{"no IDAT chunk"};
    return layout;
}

struct RowShape {
    int channels = 0;
    std::size_t bytes = 0;
};

// `bytes` is the size of a row of 8-bit samples without its filter byte, so it holds only for
// images of bit depth 8. RequirePlausibleSize, which sees other depths, uses the channel count
// alone.
RowShape ShapeOf(const Header& header) {
    // Indexed by colour type. The zeros at 1 and 5 stand for types that ReadHeader has refused.
    static constexpr std::array<int, 7> channels{1, 0, 3, 1, 2, 0, 4};
    const int count = channels[header.colourType];
    return {count, static_cast<std::size_t>(header.width) * static_cast<std::size_t>(count)};
}

// Refuses data too short to inflate to the image's samples, before anything is allocated for them.
void RequirePlausibleSize(const Layout& layout) {
    const Header& header = layout.header;
    // Worked out in 64 bits, as the largest 16-bit RGBA image has 2^34 sample bits. Filter bytes
    // are left out, which only makes the test more lenient.
    const std::uint64_t sampleBits = static_cast<std::uint64_t>(header.width) * header.height *
                                     static_cast<std::uint64_t>(ShapeOf(header).channels) * header.bitDepth;
    std::uint64_t compressed = 0;
    for (const auto& part : layout.imageData) compressed += part.size();
    // A 1000x1000 image of 8-bit RGBA needs 4,000,000 bytes: 3,875 compressed bytes reach at most
    // 3,999,000 and are refused, while 3,876 pass.
    if (compressed * largestInflateRatio < sampleBits / 8) {
        throw DecodeFailure{"image data of " + std::to_string(compressed) + " bytes cannot hold a " + Size(header) +
                            " image"};
    }
}

// The image data as one stream: a view of the file when it is one chunk, else a copy.
std::span<const std::uint8_t> JoinedImageData(const Layout& layout, std::vector<std::uint8_t>& storage) {
    // The result may point into the file or into `storage`, so both must outlive it.
    if (layout.imageData.size() == 1) return layout.imageData.front();
    // The IDAT chunks carry one zlib stream that may be cut at any byte, so it must be joined
    // before libdeflate can inflate it in a single call.
    std::size_t total = 0;
    for (const auto& part : layout.imageData) total += part.size();
    storage.reserve(total);
    for (const auto& part : layout.imageData) storage.insert(storage.end(), part.begin(), part.end());
    return storage;
}

// inflatedSize must count the filter byte of each row. Too little or too much data is an error, so
// a returned buffer is filled to its end.
std::unique_ptr<std::uint8_t[]> Inflate(std::span<const std::uint8_t> compressed, std::size_t inflatedSize) {
    // Left uninitialised: a successful inflate writes every byte.
    std::unique_ptr<std::uint8_t[]> inflated(new std::uint8_t[inflatedSize]);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    // Ends up in the same handler as a failed buffer allocation, which reports lack of memory.
    if (!decompressor) throw std::bad_alloc();
    // Without a place for the actual size, libdeflate wants exactly inflatedSize bytes.
    switch (libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), inflated.get(),
                                       inflatedSize, nullptr)) {
    case LIBDEFLATE_SUCCESS:
        return inflated;
    case LIBDEFLATE_SHORT_OUTPUT:
        throw DecodeFailure{"image data is shorter than the image size needs"};
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        throw DecodeFailure{"image data is longer than the image size needs"};
    default:
        throw DecodeFailure{"image data is damaged"};
    }
}

// Widens the unfiltered rows of one image to RGBA.
class RgbaWidener {
public:
    // Copies what it needs from the layout into its own tables, so that Widen does one lookup or
    // comparison per pixel.
    explicit RgbaWidener(const Layout& layout) : colourType(layout.header.colourType) {
        const auto& transparency = layout.transparency;
        if (colourType == Indexed) {
            // Entries past the palette's end are opaque black; past tRNS' end, opaque.
            for (auto& entry : palette) entry = {0, 0, 0, 255};
            // ReadPalette allows at most 256 entries, so the index stays within the table. With 10
            // colours and 3 alpha values, entries 0 to 2 take theirs and 3 to 9 get 255.
            for (std::size_t index = 0; index < layout.palette.size() / 3; ++index) {
                const std::uint8_t* colour = layout.palette.data() + index * 3;
                const std::uint8_t alpha = index < transparency.size() ? transparency[index] : 255;
                palette[index] = {colour[0], colour[1], colour[2], alpha};
            }
        } else if (!transparency.empty()) {
            // One colour, of 16-bit samples, stands for transparent; an 8-bit sample can match
            // only a value below 256.
            hasTransparentColour = true;
            // Two bytes give one sample for grey, six give three for RGB. Bytes 0, 200 make 200,
            // which a pixel can match; 1, 0 make 256, which none can.
            for (std::size_t sample = 0; sample * 2 < transparency.size(); ++sample) {
                transparentColour[sample] =
                    static_cast<std::uint16_t>(transparency[sample * 2] << 8 | transparency[sample * 2 + 1]);
            }
        }
    }

    // `row` holds unfiltered 8-bit samples without the filter byte, and `out` has room for width *
    // 4 bytes. The two must not overlap, since the output is wider than the input.
    void Widen(const std::uint8_t* row, std::uint32_t width, std::uint8_t* out) const {
        switch (colourType) {
        case Grey:
            for (std::uint32_t x = 0; x < width; ++x, out += 4) {
                const std::uint8_t grey = row[x];
                out[0] = out[1] = out[2] = grey;
                out[3] = hasTransparentColour && grey == transparentColour[0] ? 0 : 255;
            }
            break;
        case GreyAlpha:
            for (std::uint32_t x = 0; x < width; ++x, out += 4, row += 2) {
                out[0] = out[1] = out[2] = row[0];
                out[3] = row[1];
            }
            break;
        case Truecolour:
            for (std::uint32_t x = 0; x < width; ++x, out += 4, row += 3) {
                out[0] = row[0];
                out[1] = row[1];
                out[2] = row[2];
                // All three samples must match: with 10, 20, 30 as the transparent colour, a pixel
                // of 10, 20, 31 stays opaque.
                const bool isTransparent = hasTransparentColour && row[0] == transparentColour[0] &&
                                           row[1] == transparentColour[1] && row[2] == transparentColour[2];
                out[3] = isTransparent ? 0 : 255;
            }
            break;
        case Indexed:
            // The table has an entry for each of the 256 byte values, so an index beyond the
            // file's palette reads opaque black and not memory past the end.
            for (std::uint32_t x = 0; x < width; ++x, out += 4) std::memcpy(out, palette[row[x]].data(), 4);
            break;
        default:
            std::memcpy(out, row, static_cast<std::size_t>(width) * 4);
        }
    }

private:
    std::uint8_t colourType;
    bool hasTransparentColour = false;
    // Kept at 16 bits so that a value such as 0x0105 matches nothing; cut to a byte it would match
    // 5.
    std::array<std::uint16_t, 3> transparentColour{};
    std::array<std::array<std::uint8_t, 4>, 256> palette{};
};

// Takes only 8-bit images without interlacing, from a layout that has passed the checks above.
// RGBA rows are unfiltered straight into the texture; the others are unfiltered in the inflated
// buffer and then widened.
Texture DecodeLayout(const Layout& layout) {
    const Header& header = layout.header;
    const RowShape row = ShapeOf(header);
    // Each row is led by its filter type byte. A 2x3 RGB image has 6 sample bytes per row, so 7
    // filtered, and must inflate to exactly 21.
    const std::size_t filteredRowBytes = row.bytes + 1;
    const std::size_t inflatedSize = filteredRowBytes * header.height;
    std::vector<std::uint8_t> joined;
    const std::span<const std::uint8_t> compressed = JoinedImageData(layout, joined);
    const std::unique_ptr<std::uint8_t[]> inflated = Inflate(compressed, inflatedSize);
    // Frees the joined copy before the texture is allocated, to keep the peak memory down; clear()
    // would keep the storage. `compressed` may dangle from here on and must not be used again.
    std::vector<std::uint8_t>().swap(joined);

    // Needs no clearing, because the loop writes each row; if a row is refused midway, the
    // exception discards the texture.
    Texture texture = Texture::Unfilled(static_cast<int>(header.width), static_cast<int>(header.height));
    std::uint8_t* pixels = texture.MutablePixels().data();
    const std::size_t textureRowBytes = static_cast<std::size_t>(header.width) * 4;
    // PNG predicts the first row from a row of zeros.
    const std::vector<std::uint8_t> zeroRow(row.bytes, 0);
    const RgbaWidener widener(layout);
    for (std::uint32_t fileRow = 0; fileRow < header.height; ++fileRow) {
        std::uint8_t* filtered = inflated.get() + fileRow * filteredRowBytes;
        const std::uint8_t filter = filtered[0];
        if (filter > 4) {
            throw DecodeFailure{"row " + std::to_string(fileRow) + " has unknown filter " + std::to_string(filter)};
        }
        // PNG rows run top-down; Texture rows run bottom-up.
        std::uint8_t* out = pixels + (header.height - 1 - fileRow) * textureRowBytes;
        if (row.channels == 4) {
            // The row above in the file is the stored row above this one, already unfiltered.
            const std::uint8_t* prior = fileRow == 0 ? zeroRow.data() : out + textureRowBytes;
            UnfilterRow(filter, row.channels, filtered + 1, prior, out, row.bytes);
        } else {
            // Filters predict from samples in the file's own layout, so the prior row comes from
            // the inflated buffer, not from the widened texture. It was unfiltered in place one
            // turn earlier, which is why rows must be handled from the top down.
            const std::uint8_t* prior = fileRow == 0 ? zeroRow.data() : filtered + 1 - filteredRowBytes;
            UnfilterRow(filter, row.channels, filtered + 1, prior, filtered + 1, row.bytes);
            widener.Widen(filtered + 1, header.width, out);
        }
    }
    return texture;
}

}  // namespace

// The chunks are walked and checked before a decoder is chosen, so files bound for libspng meet
// the same limits and give the same failure reasons as the rest.
PngDecoding DecodePngQuietly(std::span<const std::uint8_t> bytes) {
    // Declared outside the try block so that the out-of-memory message can name the image size
    // once it is known.
    std::optional<Header> header;
    try {
        // The length is tested first, since std::equal would otherwise read past the end of a
        // short file.
        if (bytes.size() < pngSignature.size() ||
            !std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin())) {
            throw DecodeFailure{"not a PNG file"};
        }
        ChunkReader reader(bytes);
        header = ReadHeader(reader.Next());
        const Layout layout = ReadLayout(reader, *header);
        RequirePlausibleSize(layout);
        // Called inside the try block, so running out of memory in libspng's path is also reported
        // as a failure.
        if (header->bitDepth != 8 || header->interlace != 0) return DecodePngWithLibspng(bytes);
        return {DecodeLayout(layout), {}};
    } catch (const DecodeFailure& failure) {
        return {std::nullopt, failure.reason};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "not enough memory" + (header ? " for a " + Size(*header) + " image" : std::string())};
    }
}

// Works without the checks above when called directly. It returns libspng's errors as a reason,
// but lets std::bad_alloc through to the caller.
PngDecoding DecodePngWithLibspng(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), &spng_ctx_free);
    if (!context) throw std::bad_alloc();
    spng_set_image_limits(context.get(), largestDecodedSide, largestDecodedSide);
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    std::size_t decodedSize = 0;
    int error = spng_get_ihdr(context.get(), &header);
    // Each step runs only if the one before succeeded, so the first error is the one reported.
    if (error == 0) error = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &decodedSize);
    std::vector<std::uint8_t> topDown;
    if (error == 0) {
        topDown.resize(decodedSize);
        // SPNG_DECODE_TRNS applies the tRNS chunk to alpha, as RgbaWidener does; without it,
        // transparent colours would come out opaque.
        error = spng_decode_image(context.get(), topDown.data(), topDown.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    if (error != 0) return {std::nullopt, spng_strerror(error)};
    // Interlaced rows arrive out of order, so these rarer files are turned over afterwards.
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    // Widened to size_t because byte offsets in the largest image reach 2^30, and this keeps the
    // row arithmetic below out of int.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    Texture texture = Texture::Unfilled(width, height);
    std::uint8_t* pixels = texture.MutablePixels().data();
    for (int row = 0; row < height; ++row) {
        // Row 0 of the file goes to the last stored row: with height 3, rows 0, 1, 2 land at 2, 1,
        // 0.
        std::memcpy(pixels + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                    topDown.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return {std::move(texture), {}};
}

std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes) {
    PngDecoding decoding = DecodePngQuietly(bytes);
    if (!decoding.texture) Log::Error("PNG decoding failed: " + decoding.failure);
    // A member of a local is not moved on return by itself, so without std::move the texture would
    // be copied.
    return std::move(decoding.texture);
}

}  // namespace pelmora
