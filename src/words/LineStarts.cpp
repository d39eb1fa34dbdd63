#include "words/LineStarts.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kBlock = 64;
// Room kept free at the end of `starts`: a block writes its positions eight at a time.
constexpr std::size_t kSlack = kBlock + 8;

// Bit k set where byte k of the 64 at p is a line feed.
std::uint64_t LineFeedMaskPortable(const char* p) {
    constexpr std::uint64_t kLineFeeds = 0x0A0A0A0A0A0A0A0AULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < kBlock / 8; ++k) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p + 8 * k, 8);
        if constexpr (std::endian::native == std::endian::big)
            chunk = __builtin_bswap64(chunk);
        chunk ^= kLineFeeds;
        // High bit of each byte set exactly where the byte was a line feed (no borrow between bytes).
        const std::uint64_t found = ~(((chunk & kLow7) + kLow7) | chunk | kLow7);
        // Gather the eight high bits into one byte, byte 0 in bit 0.
        const std::uint64_t bits = ((found >> 7) * 0x0102040810204080ULL) >> 56;
        mask |= bits << (8 * k);
    }
    return mask;
}

#if defined(__SSE2__)
std::uint64_t LineFeedMaskSse2(const char* p) {
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto bits = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds)));
        mask |= static_cast<std::uint64_t>(bits) << (16 * k);
    }
    return mask;
}
#endif

// Without a popcount instruction in the target's baseline, std::popcount becomes a library call.
int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

template <std::uint64_t (*LineFeedMask)(const char*)>
void Append(std::string_view text, UninitializedVector<std::uint32_t>& starts) {
    std::size_t used = starts.size();
    // A guess that fits word lists (about 10 letters a line); grown when a text has shorter lines.
    starts.resize(used + text.size() / 8 + kSlack);
    const char* const data = text.data();
    const std::size_t blocks = text.size() / kBlock;
    for (std::size_t b = 0; b < blocks; ++b) {
        if (used + kSlack > starts.size())
            starts.resize(starts.size() * 2);
        std::uint64_t mask = LineFeedMask(data + b * kBlock);
        const auto base = static_cast<std::uint32_t>(b * kBlock + 1);
        std::uint32_t* out = starts.data() + used;
        used += static_cast<std::size_t>(CountBits(mask));
        // Eight at a time without a branch per line; the writes past the last one are overwritten later.
        while (mask) {
            for (int k = 0; k < 8; ++k) {
                out[k] = base + static_cast<std::uint32_t>(std::countr_zero(mask | (std::uint64_t{1} << 63)));
                mask &= mask - 1;
            }
            out += 8;
        }
    }
    starts.resize(used);
    for (std::size_t p = blocks * kBlock; p < text.size(); ++p) {
        if (data[p] == '\n')
            starts.push_back(static_cast<std::uint32_t>(p + 1));
    }
}

}  // namespace

void AppendLineStarts(std::string_view text, UninitializedVector<std::uint32_t>& starts) {
#if defined(__SSE2__)
    Append<LineFeedMaskSse2>(text, starts);
#else
    Append<LineFeedMaskPortable>(text, starts);
#endif
}

void AppendLineStartsPortable(std::string_view text, UninitializedVector<std::uint32_t>& starts) {
    Append<LineFeedMaskPortable>(text, starts);
}
