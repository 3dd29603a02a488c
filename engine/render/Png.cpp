/*
 * Turns a Texture into PNG bytes, turns PNG bytes back into a Texture, and puts bytes on disk.
 * Encoding filters every row into one buffer, compresses that buffer as a single zlib stream and
 * wraps it in chunks; decoding leaves the format itself to spng. Both directions reverse the row
 * order, since a PNG starts at the top row and a Texture at the bottom one. WritePngFile joins the
 * encoder to the file writer.
 */
#include "engine/render/Png.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <spng.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger images are refused on reading rather than allocated.
constexpr std::uint32_t largestDecodedSide = 16384;

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length field counts the data alone, while the checksum covers the type and the data. So an
// empty IEND takes 12 bytes: a length of 0, four letters and their checksum. The fifth char of
// `type` is the terminator and isn't written.
void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An offset, not a pointer: the inserts below may move the vector's storage.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t crc = libdeflate_crc32(0, out.data() + typeStart, 4 + data.size());
    AppendBigEndian(out, crc);
}

// PNG rows run top-down, each led by its filter type; Texture rows run bottom-up.
std::vector<std::uint8_t> FilteredRows(const Texture& texture, const PngSettings& settings) {
    const int width = texture.Width();
    const int height = texture.Height();
    const std::size_t pixelBytes = settings.channels == PngChannels::Rgba ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
    std::vector<std::uint8_t> rows((rowBytes + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> current(rowBytes);
    // The row above the first counts as zeros, so Up leaves that row's bytes unchanged.
    std::vector<std::uint8_t> previous(rowBytes, 0);
    const std::uint8_t* pixels = texture.Pixels().data();
    for (int outputRow = 0; outputRow < height; ++outputRow) {
        const std::uint8_t* source = pixels + static_cast<std::size_t>(height - 1 - outputRow) * width * 4;
        if (pixelBytes == 4) {
            std::memcpy(current.data(), source, rowBytes);
        } else {
            for (int x = 0; x < width; ++x) std::memcpy(&current[static_cast<std::size_t>(x) * 3], source + x * 4, 3);
        }
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(outputRow) * (rowBytes + 1);
        switch (settings.filter) {
        case PngFilter::None:
            out[0] = 0;
            std::memcpy(out + 1, current.data(), rowBytes);
            break;
        case PngFilter::Sub:
            out[0] = 1;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // The first pixel has nothing to its left and is stored as it is. Differences wrap
                // modulo 256, which a reader undoes by adding: 5 after 10 is stored as 251, and 10
                // + 251 gives 5 again.
                const std::uint8_t left = i >= pixelBytes ? current[i - pixelBytes] : 0;
                out[1 + i] = static_cast<std::uint8_t>(current[i] - left);
            }
            break;
        case PngFilter::Up:
            out[0] = 2;
            for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = static_cast<std::uint8_t>(current[i] - previous[i]);
            break;
        }
        // The next row's Up filter needs this row's unfiltered bytes. Swapping hands them over
        // without a copy, and `current` is overwritten in full on the next pass.
        std::swap(current, previous);
    }
    return rows;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture, const PngSettings& settings) {
    const std::vector<std::uint8_t> rows = FilteredRows(texture, settings);
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(std::clamp(settings.compressionLevel, 0, 12)), &libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    // Sized for the worst case, because libdeflate returns 0 when the output doesn't fit. The
    // resize then cuts the buffer to the bytes really written.
    std::vector<std::uint8_t> compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    compressed.resize(
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(), compressed.size()));

    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(texture.Width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(texture.Height()));
    // Colour type 6 is RGB with alpha and 2 is RGB. Around it stand 8 bits per channel and zeros
    // for compression, filter method and no interlacing, 13 header bytes in all.
    const std::uint8_t colourType = settings.channels == PngChannels::Rgba ? 6 : 2;
    header.insert(header.end(), {8, colourType, 0, 0, 0});

    std::vector<std::uint8_t> png(signature.begin(), signature.end());
    png.reserve(compressed.size() + 64);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), &spng_ctx_free);
    if (!context) return std::nullopt;
    // Set before the header is read, so a huge size is refused before `topDown` is allocated. At
    // the limit a picture takes 16384 * 16384 * 4 bytes, 1 GiB, and both sides fit an int.
    spng_set_image_limits(context.get(), largestDecodedSide, largestDecodedSide);
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    spng_ihdr header{};
    std::size_t decodedSize = 0;
    int error = spng_get_ihdr(context.get(), &header);
    if (error == 0) error = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &decodedSize);
    std::vector<std::uint8_t> topDown;
    if (error == 0) {
        topDown.resize(decodedSize);
        error = spng_decode_image(context.get(), topDown.data(), topDown.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    if (error != 0) {
        Log::Error(std::string("PNG decoding failed: ") + spng_strerror(error));
        return std::nullopt;
    }
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(topDown.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(bottomUp.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                    topDown.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return Texture(width, height, std::move(bottomUp));
}

FileWriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    static std::atomic<unsigned> nextTemporary{0};
    // The process id and the counter keep writers in different processes and threads apart, and
    // O_EXCL fails rather than share a name that already exists.
    const std::string temporary =
        path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(nextTemporary.fetch_add(1));
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return {false, "cannot create " + temporary + ": " + ErrnoText()};

    std::string failure;
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from `written`; a call
    // interrupted by a signal is repeated.
    while (written < bytes.size() && failure.empty()) {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            failure = "cannot write " + temporary + ": " + ErrnoText();
        } else {
            written += static_cast<std::size_t>(count);
        }
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (failure.empty() && fsync(file) != 0) failure = "cannot flush " + temporary + ": " + ErrnoText();
    if (close(file) != 0 && failure.empty()) failure = "cannot close " + temporary + ": " + ErrnoText();
    if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "cannot rename " + temporary + " to " + path + ": " + ErrnoText();
    }
    // Failures from the writing on end here: the temporary file is removed, and an existing file
    // at `path` keeps its old content.
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return {false, failure};
    }
    return {true, {}};
}

FileWriteResult WritePngFile(const Texture& texture, const std::string& path, const PngSettings& settings) {
    // PNG allows no zero width or height, so nothing is encoded and no file is touched.
    if (texture.Width() == 0 || texture.Height() == 0) return {false, "an empty picture has no PNG form: " + path};
    return WriteFileAtomically(path, EncodePng(texture, settings));
}

}  // namespace pelmora
