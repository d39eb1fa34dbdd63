#pragma once
// The solver's dictionary: a minimised letter graph (a trie whose equal subtrees are stored once), packed
// into one array of 12-byte entries with 32-bit indices. An entry stands for one edge into a state and
// holds that state's letters (a 26-bit mask of the letters that continue it), a flag for "a word ends
// here", the index of the entry of its lowest continuing letter (the entries of a state are side by side
// in letter order, so the one for a letter is found by counting the mask's bits below it), and the number
// of words that sort before the edge's words among its source state's words. Summing that number along a
// path gives the word's alphabetical index, so a shared subtree still tells its words apart.
// Read-only once built, so threads share one instance.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

class Lexicon {
public:
    struct Node {
        std::uint32_t letters;     // bit L: continues with letter 'A' + L; bit 31: a word ends here
        std::uint32_t firstChild;  // entry of the lowest letter in `letters`
        std::uint32_t wordOffset;  // words before this edge's words, among those of the state it leaves
    };
    static constexpr std::uint32_t kTerminal = 1u << 31;
    static constexpr std::uint32_t kLetterBits = (1u << 26) - 1;
    static constexpr std::uint32_t kRoot = 0;

    // `words`: sorted, distinct, upper-case A to Z. Only the words of minLength to maxLength letters are
    // in the lexicon; they are numbered from 0 in their order.
    Lexicon(const std::vector<std::string>& words, int minLength, int maxLength);

    const Node* Nodes() const { return m_Nodes.data(); }
    // What the solver reads: the entries, and the index and length of each word.
    std::size_t MemoryBytes() const;

    std::size_t WordCount() const { return m_ListIndex.size(); }
    // Word `index` of the lexicon.
    const std::string& Word(std::uint32_t index) const { return (*m_Words)[m_ListIndex[index]]; }
    // Kept apart from the strings so that scoring a board's words stays in cache.
    std::size_t WordLength(std::uint32_t index) const { return m_WordLengths[index]; }

    // Whether `word` is in the lexicon (for tests and checks).
    bool Contains(std::string_view word) const;

    static std::uint32_t Child(const Node& node, int letter) {
        return node.firstChild +
               static_cast<std::uint32_t>(__builtin_popcount(node.letters & ((1u << letter) - 1)));
    }

private:
    const std::vector<std::string>* m_Words;
    std::vector<std::uint32_t> m_ListIndex;
    std::vector<std::uint8_t> m_WordLengths;
    std::vector<Node> m_Nodes;
};

}  // namespace datatool
