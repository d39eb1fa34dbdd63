#pragma once
// One dictionary's word list in memory, for the dictionary page: is a word in the list and what stands
// around it, which entries are its anagrams, which shorter entries its letters spell.
//
// The list is kept as the loaded text with the start of each entry (one buffer, no string per word), and
// a by-length index of the entries in file order. Each length also gets, the first time a search needs
// it, the letter masks of its entries' first eight characters, so that the searches only visit entries of
// the right length and reject most of them without reading them. (Masks for the whole list would double
// the load time; a search touches few lengths, and each is done once per load.)
// Results are exactly those of a straight pass over the whole list, in the same order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CGlobalVar.h"
#include "words/UninitializedVector.h"

class CDictionary {
public:
    // Loads the word list of a dictionary (both English ones share one list; a value out of range loads
    // the French one), replacing any list held. False when the resource is missing; the list is then empty.
    [[nodiscard]] bool LoadDictionary(CGlobalVar::EDictionary DicLanguage);

    // Fills Output with NbWordsBefore + NbWordsAfter + 1 consecutive entries around the place of Word
    // (a new array when Output has another length). Near either end the window is moved to fit; a list
    // shorter than the window fills what exists and leaves the rest "". True if Word is in the list.
    bool GetWordsAround(std::string_view Word, int NbWordsBefore, int NbWordsAfter,
                        std::vector<std::string>& Output);

    // The other entries made of exactly the letters of Word, in list order, joined by "\n"; "" if none.
    std::string GetAnagrams(std::string_view Word) const;

    // At most Limit entries shorter than Word that its letters spell (each letter used at most as often
    // as Word holds it), longest first and in list order within a length, joined by "\n"; "" if none.
    // Words of 3 letters or fewer get none.
    std::string GetLongerWordsPossible(std::string_view Word, int Limit);

    // The resource path of the word list of a dictionary.
    static std::string_view WordListPath(CGlobalVar::EDictionary DicLanguage);

private:
    friend struct CDictionaryTestPeer;

    // Index of Word, or of the entry just before its place when absent (0 before the first entry, n - 2
    // after entry n - 2: the last entry is only ever tested for equality). 0 for "".
    int FindWordApprox(std::string_view Word);
    int FindWordApprox_recurse(int A, int B) const;
    // The characters of input in ascending order of their codes.
    static std::string SortString(std::string_view input);
    // How many letters of A can be matched one to one with letters of B (any lengths).
    static int CountCommonLetters(std::string_view A, std::string_view B);

    std::size_t EntryCount() const { return m_Starts.empty() ? 0 : m_Starts.size() - 1; }
    std::string_view Entry(std::size_t i) const {
        return std::string_view(m_Text.data() + m_Starts[i], m_Starts[i + 1] - m_Starts[i] - 1);
    }
    void BuildLengthIndex();
    // Fills the masks of one length bucket the first time it is searched.
    void EnsureMasks(std::size_t bucket) const;
    // Calls visit(entry) for the entries of exactly `length` characters, in file order, until it returns
    // false (then returns false itself); skips those whose first eight characters are not all among
    // `letters` (a letter mask).
    template <typename Visit>
    bool ForEachCandidate(std::size_t length, std::uint32_t letters, Visit&& visit) const;

    // Entries of this length or more share one list (a malformed file may hold huge lines).
    static constexpr std::size_t kLongBucket = 64;

    std::string m_Text;  // the whole word list
    UninitializedVector<std::uint32_t>
        m_Starts;                    // entry i is m_Text[m_Starts[i], m_Starts[i + 1] - 1), n + 1 values
    std::string m_WordForRecursion;  // the word the bisection looks for

    // By-length index, file order within each length: bucket L is m_ByLength[m_BucketStart[L]] up to
    // m_BucketStart[L + 1]; it holds the starts of the entries of length L < kLongBucket, and the indexes
    // of the longer entries in bucket kLongBucket. Beside each, once its bucket has been searched, the letter
    // mask of its first eight bytes.
    UninitializedVector<std::uint32_t> m_ByLength;
    mutable UninitializedVector<std::uint32_t> m_MaskByLength;
    mutable std::array<bool, kLongBucket + 1> m_MaskReady{};
    std::array<std::uint32_t, kLongBucket + 2> m_BucketStart{};
};
