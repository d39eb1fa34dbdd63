#include "words/CDictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/platform/Services.h"

namespace {

// Letter masks: bits 0-25 say which of A to Z occur, bit 26 that some other byte occurs; the same bits
// shifted by 32 say which occur at least twice. Equal letter multisets have equal masks, and a word spelled
// with letters of another has no mask bit the other lacks, so masks only ever reject, never accept.
constexpr unsigned kOtherByteBit = 26;
constexpr unsigned kTwiceShift = 32;

constexpr std::array<std::uint64_t, 256> MakeByteBits() {
    std::array<std::uint64_t, 256> bits{};
    for (unsigned c = 0; c < 256; ++c)
        bits[c] =
            (c >= 'A' && c <= 'Z') ? (std::uint64_t{1} << (c - 'A')) : (std::uint64_t{1} << kOtherByteBit);
    return bits;
}
constexpr std::array<std::uint64_t, 256> kByteBits = MakeByteBits();

std::uint64_t LetterMask(std::string_view word) {
    std::uint64_t once = 0, twice = 0;
    for (char c : word) {
        const std::uint64_t bit = kByteBits[static_cast<unsigned char>(c)];
        twice |= once & bit;
        once |= bit;
    }
    return once | (twice << kTwiceShift);
}

void AppendLine(std::string& result, std::string_view word) {
    if (!result.empty())
        result += '\n';
    result += word;
}

}  // namespace

std::string_view CDictionary::WordListPath(int DicLanguage) {
    return (DicLanguage == 1 || DicLanguage == 2) ? "dic-en-full/sowpods" : "dic-fr-full/ods8";
}

bool CDictionary::LoadDictionary(int DicLanguage) {
    engine::Services& services = engine::GetServices();
    const std::int64_t startMs = services.clock ? services.clock->TickMs() : 0;
    const std::string_view path = WordListPath(DicLanguage);

    m_Words.clear();
    m_ByLength.clear();
    m_MaskByLength.clear();
    m_BucketStart.fill(0);
    m_Text.clear();

    std::optional<std::string> text;
    if (services.resources)
        text = services.resources->LoadText(path);
    if (!text) {
        engine::LogError(fmt::format("Word list missing: {}", path));
        return false;
    }
    // Entry indexes are 32-bit; no real list comes near this.
    if (text->size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
        engine::LogError(fmt::format("Word list too large, ignored: {} ({} bytes)", path, text->size()));
        return false;
    }
    m_Text = std::move(*text);
    engine::LogInfo(fmt::format("Dictionary loaded, size {}", m_Text.size()));

    // One pass over the text: split at every line feed (so a final line feed yields an empty last entry)
    // and note each entry's letter mask and length bucket.
    const std::size_t entryCount =
        static_cast<std::size_t>(std::count(m_Text.begin(), m_Text.end(), '\n')) + 1;
    m_Words.resize(entryCount);
    std::vector<std::uint64_t> masks(entryCount);
    std::array<std::uint32_t, kLongBucket + 2> bucketSize{};
    const char* const data = m_Text.data();
    const char* const end = data + m_Text.size();
    const char* p = data;
    for (std::size_t i = 0; i < entryCount; ++i) {
        const char* const first = p;
        std::uint64_t once = 0, twice = 0;
        while (p != end && *p != '\n') {
            const std::uint64_t bit = kByteBits[static_cast<unsigned char>(*p)];
            twice |= once & bit;
            once |= bit;
            ++p;
        }
        const std::size_t length = static_cast<std::size_t>(p - first);
        m_Words[i] = std::string_view(first, length);
        masks[i] = once | (twice << kTwiceShift);
        ++bucketSize[std::min(length, kLongBucket)];
        ++p;  // past the line feed (or one past the end after the last entry)
    }

    // Counting sort into length buckets; a stable scatter keeps file order within each bucket.
    std::uint32_t position = 0;
    for (std::size_t b = 0; b <= kLongBucket; ++b) {
        m_BucketStart[b] = position;
        position += bucketSize[b];
    }
    m_BucketStart[kLongBucket + 1] = position;
    std::array<std::uint32_t, kLongBucket + 1> next{};
    std::copy_n(m_BucketStart.begin(), kLongBucket + 1, next.begin());
    m_ByLength.resize(entryCount);
    m_MaskByLength.resize(entryCount);
    for (std::size_t i = 0; i < entryCount; ++i) {
        const std::uint32_t at = next[std::min(m_Words[i].size(), kLongBucket)]++;
        m_ByLength[at] = static_cast<std::uint32_t>(i);
        m_MaskByLength[at] = masks[i];
    }

    engine::LogInfo(fmt::format("words:{}", m_Words.size()));
    const std::int64_t endMs = services.clock ? services.clock->TickMs() : startMs;
    engine::LogInfo(fmt::format("{} ms", endMs - startMs));
    return true;
}

int CDictionary::FindWordApprox(std::string_view Word) {
    if (Word.empty() || m_Words.empty())
        return 0;
    m_WordForRecursion.assign(Word);
    return FindWordApprox_recurse(0, static_cast<int>(m_Words.size()) - 1);
}

int CDictionary::FindWordApprox_recurse(int A, int B) const {
    const std::string_view word = m_WordForRecursion;
    for (;;) {
        if (word == m_Words[static_cast<std::size_t>(B)])
            return B;
        const int mid = A + (B - A) / 2;
        if (mid == A)
            return A;
        const std::string_view entry = m_Words[static_cast<std::size_t>(mid)];
        if (word == entry)
            return mid;
        if (word < entry)
            B = mid;
        else
            A = mid;
    }
}

bool CDictionary::GetWordsAround(std::string_view Word, int NbWordsBefore, int NbWordsAfter,
                                 std::vector<std::string>& Output) {
    NbWordsBefore = std::max(NbWordsBefore, 0);
    NbWordsAfter = std::max(NbWordsAfter, 0);
    const int count = NbWordsBefore + NbWordsAfter;
    if (Output.size() != static_cast<std::size_t>(count) + 1)
        Output = std::vector<std::string>(static_cast<std::size_t>(count) + 1);

    const int n = static_cast<int>(m_Words.size());
    if (n == 0) {
        for (std::string& entry : Output)
            entry.clear();
        return false;
    }
    const int a = FindWordApprox(Word);
    int start = std::max(a - NbWordsBefore, 0);
    if (start + count >= n)
        start = std::max(n - count - 1, 0);  // ends at the last entry, never starts before the first
    for (int i = 0; i <= count; ++i) {
        const int at = start + i;
        if (at < n)
            Output[static_cast<std::size_t>(i)].assign(m_Words[static_cast<std::size_t>(at)]);
        else
            Output[static_cast<std::size_t>(i)].clear();
    }
    return Word == m_Words[static_cast<std::size_t>(a)];
}

std::string CDictionary::SortString(std::string_view input) {
    std::string sorted(input);
    std::sort(sorted.begin(), sorted.end(),
              [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    return sorted;
}

std::string CDictionary::GetAnagrams(std::string_view Word) const {
    std::string result;
    if (Word.size() < 2 || m_Words.empty())
        return result;
    const std::uint64_t mask = LetterMask(Word);
    const std::string key = SortString(Word);
    const std::size_t bucket = std::min(Word.size(), kLongBucket);
    for (std::uint32_t j = m_BucketStart[bucket]; j < m_BucketStart[bucket + 1]; ++j) {
        if (m_MaskByLength[j] != mask)
            continue;
        const std::string_view entry = m_Words[m_ByLength[j]];
        if (entry.size() != Word.size() || entry == Word || SortString(entry) != key)
            continue;
        AppendLine(result, entry);
    }
    return result;
}

int CDictionary::CountCommonLetters(std::string_view A, std::string_view B) {
    for (char c : B)
        ++m_LetterCountTemp[static_cast<unsigned char>(c)];
    int count = 0;
    for (char c : A) {
        std::int32_t& free = m_LetterCountTemp[static_cast<unsigned char>(c)];
        if (free > 0) {
            --free;
            ++count;
        }
    }
    for (char c : B)
        m_LetterCountTemp[static_cast<unsigned char>(c)] = 0;
    return count;
}

std::string CDictionary::GetLongerWordsPossible(std::string_view Word, int Limit) {
    std::string result;
    if (Word.size() <= 3 || Limit < 1 || m_Words.empty())
        return result;
    const std::uint64_t absent = ~LetterMask(Word);
    int found = 0;
    for (std::size_t length = Word.size() - 1; length >= 2; --length) {
        const std::size_t bucket = std::min(length, kLongBucket);
        const std::uint32_t last = m_BucketStart[bucket + 1];
        for (std::uint32_t j = m_BucketStart[bucket]; j < last; ++j) {
            if (m_MaskByLength[j] & absent)
                continue;
            const std::string_view entry = m_Words[m_ByLength[j]];
            if (entry.size() != length || CountCommonLetters(entry, Word) != static_cast<int>(length))
                continue;
            AppendLine(result, entry);
            if (++found == Limit)
                return result;
        }
    }
    return result;
}
