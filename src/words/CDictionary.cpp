#include "words/CDictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/platform/Services.h"
#include "words/LineStarts.h"

namespace {

// Letter masks: bits 0-25 say which of A to Z occur, bit 26 that some other byte occurs (bytes 0 count as
// nothing: they pad entries shorter than eight). An entry whose mask has a bit the typed word's lacks holds
// a character the word does not, so it can be rejected without reading its text; masks only ever reject.
constexpr unsigned kOtherByteBit = 26;

constexpr std::uint32_t ByteBit(unsigned c) {
    if (c == 0)
        return 0;
    return (c >= 'A' && c <= 'Z') ? (std::uint32_t{1} << (c - 'A')) : (std::uint32_t{1} << kOtherByteBit);
}

// The mask of any two bytes, so that eight bytes take four look-ups. Symmetric, so byte order does not
// matter.
const std::vector<std::uint32_t>& PairBits() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> bits(65536);
        for (unsigned a = 0; a < 256; ++a) {
            for (unsigned b = 0; b < 256; ++b)
                bits[a | (b << 8)] = ByteBit(a) | ByteBit(b);
        }
        return bits;
    }();
    return table;
}

std::uint32_t LetterMask(std::string_view word) {
    std::uint32_t mask = 0;
    for (char c : word)
        mask |= ByteBit(static_cast<unsigned char>(c));
    return mask;
}

// The first eight bytes of the entry at `start` of `length` characters, bytes past its end zeroed, first
// byte lowest.
std::uint64_t FirstEightBytes(const std::string& text, std::size_t start, std::size_t length) {
    std::uint64_t bytes = 0;
    if (start + 8 <= text.size())
        std::memcpy(&bytes, text.data() + start, 8);
    else
        std::memcpy(&bytes, text.data() + start, text.size() - start);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    if (length < 8)
        bytes &= (std::uint64_t{1} << (8 * length)) - 1;
    return bytes;
}

// The letters of a word, each as often as the word holds it, for matching other words against it.
class LetterBudget {
public:
    explicit LetterBudget(std::string_view word) {
        for (char c : word)
            ++m_Left[static_cast<unsigned char>(c)];
    }
    // How many characters of `a` can be matched one to one with the word's.
    int Count(std::string_view a) {
        int count = 0;
        for (char c : a) {
            const auto i = static_cast<unsigned char>(c);
            if (m_Left[i] > 0) {
                --m_Left[i];
                ++m_Taken[i];
                ++count;
            }
        }
        for (char c : a) {
            const auto i = static_cast<unsigned char>(c);
            m_Left[i] += m_Taken[i];
            m_Taken[i] = 0;
        }
        return count;
    }
    // Whether every character of `a` can be matched (Count(a) == length of a), stopping at the first that
    // cannot.
    bool Spells(std::string_view a) {
        std::size_t k = 0;
        for (; k < a.size(); ++k) {
            std::int32_t& left = m_Left[static_cast<unsigned char>(a[k])];
            if (left == 0)
                break;
            --left;
        }
        for (std::size_t j = 0; j < k; ++j)
            ++m_Left[static_cast<unsigned char>(a[j])];
        return k == a.size();
    }

private:
    std::array<std::int32_t, 256> m_Left{};
    std::array<std::int32_t, 256> m_Taken{};
};

void AppendLine(std::string& result, std::string_view word) {
    if (!result.empty())
        result += '\n';
    result += word;
}

}  // namespace

std::string_view CDictionary::WordListPath(CGlobalVar::EDictionary DicLanguage) {
    using EDictionary = CGlobalVar::EDictionary;
    const bool english = DicLanguage == EDictionary::EnglishTWL || DicLanguage == EDictionary::EnglishSOWPODS;
    return english ? "dic-en-full/sowpods" : "dic-fr-full/ods8";
}

bool CDictionary::LoadDictionary(CGlobalVar::EDictionary DicLanguage) {
    engine::Services& services = engine::GetServices();
    const std::int64_t startMs = services.clock ? services.clock->TickMs() : 0;
    const std::string_view path = WordListPath(DicLanguage);

    // Let go of the old text before reading the new one, so that its memory is reused.
    std::string().swap(m_Text);
    m_Starts.clear();
    m_ByLength.clear();
    m_MaskByLength.clear();
    m_BucketStart.fill(0);
    m_MaskReady.fill(false);

    std::optional<std::string> text;
    if (services.resources)
        text = services.resources->LoadText(path);
    if (!text) {
        engine::LogError(fmt::format("Word list missing: {}", path));
        return false;
    }
    // Entry positions are 32-bit; no real list comes near this.
    if (text->size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
        engine::LogError(fmt::format("Word list too large, ignored: {} ({} bytes)", path, text->size()));
        return false;
    }
    m_Text = std::move(*text);
    engine::LogInfo(fmt::format("Dictionary loaded, size {}", m_Text.size()));

    // Every line is an entry, so a final line feed yields an empty last entry. A virtual line feed after
    // the text closes the last entry.
    m_Starts.push_back(0);
    AppendLineStarts(m_Text, m_Starts);
    m_Starts.push_back(static_cast<std::uint32_t>(m_Text.size() + 1));
    BuildLengthIndex();

    engine::LogInfo(fmt::format("words:{}", EntryCount()));
    const std::int64_t endMs = services.clock ? services.clock->TickMs() : startMs;
    engine::LogInfo(fmt::format("{} ms", endMs - startMs));
    return true;
}

void CDictionary::BuildLengthIndex() {
    // A counting sort of the entries by length. The list is cut into four consecutive lanes with counters
    // of their own, walked side by side: the four chains of counter updates overlap, and lane after lane
    // the scatter still keeps file order within each length.
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kBuckets = kLongBucket + 1;
    const std::size_t n = EntryCount();
    const std::uint32_t* const starts = m_Starts.data();
    const std::size_t laneSize = n / kLanes;
    std::array<std::size_t, kLanes> laneBegin{};
    for (std::size_t k = 0; k < kLanes; ++k)
        laneBegin[k] = k * laneSize;
    const std::size_t restBegin = kLanes * laneSize;  // the last few entries, done on their own
    auto lengthOf = [starts](std::size_t i) -> std::size_t { return starts[i + 1] - starts[i] - 1; };
    auto bucketOf = [&](std::size_t i) { return std::min(lengthOf(i), kLongBucket); };

    std::array<std::array<std::uint32_t, kBuckets>, kLanes> counts{};
    for (std::size_t i = 0; i < laneSize; ++i) {
        for (std::size_t k = 0; k < kLanes; ++k)
            ++counts[k][bucketOf(laneBegin[k] + i)];
    }
    for (std::size_t i = restBegin; i < n; ++i)
        ++counts[kLanes - 1][bucketOf(i)];

    // next[k][b]: where lane k puts its next entry of bucket b.
    std::array<std::array<std::uint32_t, kBuckets>, kLanes> next{};
    std::uint32_t position = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        m_BucketStart[b] = position;
        for (std::size_t k = 0; k < kLanes; ++k) {
            next[k][b] = position;
            position += counts[k][b];
        }
    }
    m_BucketStart[kBuckets] = position;

    // Entries of kLongBucket or more characters are kept by index (their length varies), the others by
    // start. Their masks are filled bucket by bucket when first searched.
    m_ByLength.resize(n);
    m_MaskByLength.resize(n);
    std::uint32_t* const byLength = m_ByLength.data();
    auto place = [&](std::size_t k, std::size_t i) {
        const std::size_t length = lengthOf(i);
        const std::size_t b = std::min(length, kLongBucket);
        const std::uint32_t at = next[k][b]++;
        byLength[at] = b < kLongBucket ? starts[i] : static_cast<std::uint32_t>(i);
    };
    for (std::size_t i = 0; i < laneSize; ++i) {
        for (std::size_t k = 0; k < kLanes; ++k)
            place(k, laneBegin[k] + i);
    }
    for (std::size_t i = restBegin; i < n; ++i)
        place(kLanes - 1, i);
}

int CDictionary::FindWordApprox(std::string_view Word) {
    if (Word.empty() || EntryCount() == 0)
        return 0;
    m_WordForRecursion.assign(Word);
    return FindWordApprox_recurse(0, static_cast<int>(EntryCount()) - 1);
}

int CDictionary::FindWordApprox_recurse(int A, int B) const {
    const std::string_view word = m_WordForRecursion;
    for (;;) {
        if (word == Entry(static_cast<std::size_t>(B)))
            return B;
        const int mid = A + (B - A) / 2;
        if (mid == A)
            return A;
        const std::string_view entry = Entry(static_cast<std::size_t>(mid));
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

    const int n = static_cast<int>(EntryCount());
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
            Output[static_cast<std::size_t>(i)].assign(Entry(static_cast<std::size_t>(at)));
        else
            Output[static_cast<std::size_t>(i)].clear();
    }
    return Word == Entry(static_cast<std::size_t>(a));
}

std::string CDictionary::SortString(std::string_view input) {
    std::string sorted(input);
    std::sort(sorted.begin(), sorted.end(),
              [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
    return sorted;
}

void CDictionary::EnsureMasks(std::size_t bucket) const {
    if (m_MaskReady[bucket])
        return;
    m_MaskReady[bucket] = true;
    // The mask of the first eight characters: the whole word for the short ones, a first filter for the
    // others.
    const std::uint32_t* const pairs = PairBits().data();
    for (std::uint32_t j = m_BucketStart[bucket]; j < m_BucketStart[bucket + 1]; ++j) {
        const std::size_t start = bucket < kLongBucket ? m_ByLength[j] : m_Starts[m_ByLength[j]];
        const std::size_t length = bucket < kLongBucket ? bucket : Entry(m_ByLength[j]).size();
        const std::uint64_t first = FirstEightBytes(m_Text, start, length);
        m_MaskByLength[j] = pairs[first & 0xFFFF] | pairs[(first >> 16) & 0xFFFF] |
                            pairs[(first >> 32) & 0xFFFF] | pairs[first >> 48];
    }
}

template <typename Visit>
bool CDictionary::ForEachCandidate(std::size_t length, std::uint32_t letters, Visit&& visit) const {
    EnsureMasks(std::min(length, kLongBucket));
    const std::uint32_t absent = ~letters;
    const std::uint32_t* const masks = m_MaskByLength.data();
    const std::uint32_t* const byLength = m_ByLength.data();
    if (length < kLongBucket) {
        const char* const text = m_Text.data();
        const std::uint32_t last = m_BucketStart[length + 1];
        for (std::uint32_t j = m_BucketStart[length]; j < last; ++j) {
            if ((masks[j] & absent) == 0 && !visit(std::string_view(text + byLength[j], length)))
                return false;
        }
        return true;
    }
    for (std::uint32_t j = m_BucketStart[kLongBucket]; j < m_BucketStart[kLongBucket + 1]; ++j) {
        if (masks[j] & absent)
            continue;
        const std::string_view entry = Entry(byLength[j]);
        if (entry.size() == length && !visit(entry))
            return false;
    }
    return true;
}

std::string CDictionary::GetAnagrams(std::string_view Word) const {
    std::string result;
    if (Word.size() < 2 || EntryCount() == 0)
        return result;
    const std::string key = SortString(Word);
    ForEachCandidate(Word.size(), LetterMask(Word), [&](std::string_view entry) {
        if (entry != Word && SortString(entry) == key)
            AppendLine(result, entry);
        return true;
    });
    return result;
}

int CDictionary::CountCommonLetters(std::string_view A, std::string_view B) {
    return LetterBudget(B).Count(A);
}

std::string CDictionary::GetLongerWordsPossible(std::string_view Word, int Limit) {
    std::string result;
    if (Word.size() <= 3 || Limit < 1 || EntryCount() == 0)
        return result;
    const std::uint32_t letters = LetterMask(Word);
    // An entry qualifies when CountCommonLetters(entry, Word) is its length: every letter matched.
    LetterBudget budget(Word);
    int found = 0;
    for (std::size_t length = Word.size() - 1; length >= 2; --length) {
        const bool goOn = ForEachCandidate(length, letters, [&](std::string_view entry) {
            if (!budget.Spells(entry))
                return true;
            AppendLine(result, entry);
            return ++found < Limit;
        });
        if (!goOn)
            break;
    }
    return result;
}
