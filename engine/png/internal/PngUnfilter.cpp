#include "engine/png/internal/PngUnfilter.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelmora {
namespace {

std::uint8_t PaethPredictor(int left, int above, int upperLeft) {
    const int toLeft = std::abs(above - upperLeft);
    const int toAbove = std::abs(left - upperLeft);
    const int toUpperLeft = std::abs(left + above - 2 * upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return static_cast<std::uint8_t>(left);
    if (toAbove <= toUpperLeft) return static_cast<std::uint8_t>(above);
    return static_cast<std::uint8_t>(upperLeft);
}

// The pixel size is a template argument so the inner loops have a fixed stride.
template <int bytesPerPixel>
void Unfilter(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out,
              std::size_t rowBytes) {
    constexpr std::size_t step = bytesPerPixel;
    const std::size_t first = rowBytes < step ? rowBytes : step;
    switch (filter) {
    case 0:
        if (out != filtered) std::memcpy(out, filtered, rowBytes);
        return;
    case 1:
        for (std::size_t i = 0; i < first; ++i) out[i] = filtered[i];
        for (std::size_t i = step; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + out[i - step]);
        return;
    case 2:
        for (std::size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i]);
        return;
    case 3:
        for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i] / 2);
        for (std::size_t i = step; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(filtered[i] + (out[i - step] + prior[i]) / 2);
        }
        return;
    case 4:
        for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(filtered[i] + prior[i]);
        for (std::size_t i = step; i < rowBytes; ++i) {
            out[i] = static_cast<std::uint8_t>(filtered[i] + PaethPredictor(out[i - step], prior[i], prior[i - step]));
        }
        return;
    default:
        return;
    }
}

#if defined(__SSE2__)
// RGBA and RGB rows, the art's formats: each pixel depends on the one to its left, so they are
// rebuilt one at a time, with the samples of a pixel in one register (an RGB pixel leaves the
// fourth lane zero, and only its three bytes are read and written). Sub, Average and Paeth rows
// otherwise cost a step per sample, and Paeth's branches mispredict on real images.

template <int bytes>
__m128i LoadPixel(const std::uint8_t* from) {
    std::int32_t pixel = 0;
    std::memcpy(&pixel, from, bytes);
    return _mm_cvtsi32_si128(pixel);
}

template <int bytes>
void StorePixel(std::uint8_t* to, __m128i pixel) {
    const std::int32_t value = _mm_cvtsi128_si32(pixel);
    std::memcpy(to, &value, bytes);
}

template <int bytes>
void UnfilterSubSimd(const std::uint8_t* filtered, std::uint8_t* out, std::size_t rowBytes) {
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i + bytes <= rowBytes; i += bytes) {
        left = _mm_add_epi8(LoadPixel<bytes>(filtered + i), left);
        StorePixel<bytes>(out + i, left);
    }
}

template <int bytes>
void UnfilterAverageSimd(const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out,
                         std::size_t rowBytes) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i + bytes <= rowBytes; i += bytes) {
        const __m128i above = LoadPixel<bytes>(prior + i);
        // The instruction rounds halves up; the filter rounds them down.
        const __m128i average = _mm_sub_epi8(_mm_avg_epu8(left, above), _mm_and_si128(_mm_xor_si128(left, above), one));
        left = _mm_add_epi8(LoadPixel<bytes>(filtered + i), average);
        StorePixel<bytes>(out + i, left);
    }
}

__m128i Absolute(__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value)); }

template <int bytes>
inline __attribute__((always_inline)) void UnfilterPaethSimd(const std::uint8_t* filtered, const std::uint8_t* prior,
                                                              std::uint8_t* out, std::size_t rowBytes) {
    // Samples widened to 16 bits. With d = above - upperLeft and e = left - upperLeft, the
    // predictor picks left when e >= max(|d|, -2d) or e <= min(-|d|, -2d), else above when
    // e >= -(d / 2) for d > 0 (e <= |d| / 2 for d < 0), else upperLeft. Every bound comes from
    // the row above, so only e waits on the pixel just rebuilt: a few steps a pixel rather
    // than the predictor's three distances. Zeros on the left make the first pixel predict
    // from above, as it must.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    // Beyond any e, so an unused bound always holds.
    const __m128i far = _mm_set1_epi16(0x4000);
    __m128i left = zero;
    __m128i upperLeft = zero;
    for (std::size_t i = 0; i + bytes <= rowBytes; i += bytes) {
        const __m128i above = _mm_unpacklo_epi8(LoadPixel<bytes>(prior + i), zero);
        const __m128i aboveChange = _mm_sub_epi16(above, upperLeft);
        const __m128i changeSize = Absolute(aboveChange);
        const __m128i minusTwice = _mm_sub_epi16(zero, _mm_add_epi16(aboveChange, aboveChange));
        const __m128i leftFrom = _mm_sub_epi16(_mm_max_epi16(changeSize, minusTwice), one);
        const __m128i leftUpTo = _mm_add_epi16(_mm_min_epi16(_mm_sub_epi16(zero, changeSize), minusTwice), one);
        const __m128i isFalling = _mm_cmpgt_epi16(zero, aboveChange);
        const __m128i half = _mm_srli_epi16(changeSize, 1);
        const __m128i aboveFrom =
            _mm_sub_epi16(_mm_sub_epi16(zero, _mm_add_epi16(half, one)), _mm_and_si128(isFalling, far));
        const __m128i aboveUpTo = _mm_add_epi16(_mm_add_epi16(half, one), _mm_andnot_si128(isFalling, far));
        const __m128i base = _mm_add_epi16(_mm_unpacklo_epi8(LoadPixel<bytes>(filtered + i), zero), upperLeft);

        const __m128i leftChange = _mm_sub_epi16(left, upperLeft);
        const __m128i picksLeft =
            _mm_or_si128(_mm_cmpgt_epi16(leftChange, leftFrom), _mm_cmpgt_epi16(leftUpTo, leftChange));
        const __m128i picksAbove = _mm_andnot_si128(
            picksLeft, _mm_and_si128(_mm_cmpgt_epi16(leftChange, aboveFrom), _mm_cmpgt_epi16(aboveUpTo, leftChange)));
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(base, _mm_and_si128(leftChange, picksLeft)),
                                          _mm_and_si128(aboveChange, picksAbove));
        left = _mm_and_si128(sum, lowByte);
        StorePixel<bytes>(out + i, _mm_packus_epi16(left, left));
        upperLeft = above;
    }
}

// Built twice and picked when the program loads: the AVX2 encoding, where the processor has
// it, saves the register copies of SSE2's two-operand form, a quarter of the time.
__attribute__((target_clones("avx2", "default"))) void UnfilterPaethRgba(
    const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out, std::size_t rowBytes) {
    UnfilterPaethSimd<4>(filtered, prior, out, rowBytes);
}

__attribute__((target_clones("avx2", "default"))) void UnfilterPaethRgb(
    const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out, std::size_t rowBytes) {
    UnfilterPaethSimd<3>(filtered, prior, out, rowBytes);
}

// Whole rows only: a row of RGB or RGBA samples is always a whole number of pixels.
template <int bytes>
bool UnfilterSimd(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* prior, std::uint8_t* out,
                  std::size_t rowBytes) {
    switch (filter) {
    case 1:
        UnfilterSubSimd<bytes>(filtered, out, rowBytes);
        return true;
    case 3:
        UnfilterAverageSimd<bytes>(filtered, prior, out, rowBytes);
        return true;
    case 4:
        if constexpr (bytes == 4) {
            UnfilterPaethRgba(filtered, prior, out, rowBytes);
        } else {
            UnfilterPaethRgb(filtered, prior, out, rowBytes);
        }
        return true;
    default:
        return false;
    }
}
#endif

}  // namespace

void UnfilterRow(std::uint8_t filter, int bytesPerPixel, const std::uint8_t* filtered, const std::uint8_t* prior,
                 std::uint8_t* out, std::size_t rowBytes) {
    switch (bytesPerPixel) {
    case 1:
        return Unfilter<1>(filter, filtered, prior, out, rowBytes);
    case 2:
        return Unfilter<2>(filter, filtered, prior, out, rowBytes);
    case 3:
#if defined(__SSE2__)
        if (UnfilterSimd<3>(filter, filtered, prior, out, rowBytes)) return;
#endif
        return Unfilter<3>(filter, filtered, prior, out, rowBytes);
    default:
#if defined(__SSE2__)
        if (UnfilterSimd<4>(filter, filtered, prior, out, rowBytes)) return;
#endif
        return Unfilter<4>(filter, filtered, prior, out, rowBytes);
    }
}

}  // namespace pelmora
