#include "Lexicon.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace datatool {

namespace {

// A plain trie, built level by level from the sorted words, before equal subtrees are merged.
struct Trie {
    std::vector<std::uint32_t> letters;     // mask of continuing letters, kTerminal when a word ends
    std::vector<std::uint32_t> firstChild;  // children are consecutive, in letter order

    explicit Trie(const std::vector<std::string_view>& words) {
        struct Pending {
            std::uint32_t node;
            std::size_t begin, end, depth;
        };
        letters.push_back(0);
        firstChild.push_back(0);
        std::deque<Pending> queue{{0, 0, words.size(), 0}};
        while (!queue.empty()) {
            auto [node, first, last, depth] = queue.front();
            queue.pop_front();
            // Sorted order puts the word that equals the prefix first.
            if (first < last && words[first].size() == depth) {
                letters[node] |= Lexicon::kTerminal;
                ++first;
            }
            if (first == last) {
                continue;
            }
            firstChild[node] = static_cast<std::uint32_t>(letters.size());
            for (std::size_t i = first; i < last;) {
                const char letter = words[i][depth];
                std::size_t j = i + 1;
                while (j < last && words[j][depth] == letter) {
                    ++j;
                }
                letters[node] |= 1u << (letter - 'A');
                queue.push_back({static_cast<std::uint32_t>(letters.size()), i, j, depth + 1});
                letters.push_back(0);
                firstChild.push_back(0);
                i = j;
            }
        }
    }

    int ChildCount(std::uint32_t node) const {
        return __builtin_popcount(letters[node] & Lexicon::kLetterBits);
    }
};

struct SignatureHash {
    std::size_t operator()(const std::vector<std::uint32_t>& key) const {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (const auto value : key) {
            h = (h ^ value) * 0x100000001B3ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

}  // namespace

Lexicon::Lexicon(const std::vector<std::string>& words, int minLength, int maxLength) : m_Words(&words) {
    std::vector<std::string_view> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto length = static_cast<int>(words[i].size());
        if (length >= minLength && length <= maxLength) {
            kept.emplace_back(words[i]);
            m_ListIndex.push_back(static_cast<std::uint32_t>(i));
            m_WordLengths.push_back(static_cast<std::uint8_t>(length));
        }
    }
    const Trie trie(kept);
    const auto trieSize = static_cast<std::uint32_t>(trie.letters.size());

    // Merge equal subtrees, bottom up: children come after their parent in the level-by-level order, so
    // going backwards classifies every child before its parent. Two nodes are equal when they end a word
    // alike and their children, letter by letter, are equal.
    std::vector<std::uint32_t> stateOf(trieSize);
    std::vector<std::uint32_t> stateNode;   // one trie node standing for each state
    std::vector<std::uint32_t> stateWords;  // number of words below each state
    std::unordered_map<std::vector<std::uint32_t>, std::uint32_t, SignatureHash> states;
    std::vector<std::uint32_t> signature;
    for (std::uint32_t node = trieSize; node-- > 0;) {
        signature.assign(1, trie.letters[node]);
        std::uint32_t count = (trie.letters[node] & kTerminal) ? 1 : 0;
        for (int c = 0; c < trie.ChildCount(node); ++c) {
            const std::uint32_t childState = stateOf[trie.firstChild[node] + static_cast<std::uint32_t>(c)];
            signature.push_back(childState);
            count += stateWords[childState];
        }
        const auto [it, added] = states.try_emplace(signature, static_cast<std::uint32_t>(stateNode.size()));
        if (added) {
            stateNode.push_back(node);
            stateWords.push_back(count);
        }
        stateOf[node] = it->second;
    }

    // Lay the states out level by level from the root, each state's edges in one block, so the short
    // prefixes every board walks through share a few cache-resident kilobytes.
    const std::uint32_t stateCount = static_cast<std::uint32_t>(stateNode.size());
    std::vector<std::uint32_t> blockOf(stateCount, 0);
    std::vector<bool> placed(stateCount, false);
    std::vector<std::uint32_t> order;
    const std::uint32_t rootState = stateOf[0];
    std::uint32_t nextEntry = 1;  // entry 0 is the root's own
    order.push_back(rootState);
    placed[rootState] = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t node = stateNode[order[i]];
        const int children = trie.ChildCount(node);
        blockOf[order[i]] = nextEntry;
        nextEntry += static_cast<std::uint32_t>(children);
        for (int c = 0; c < children; ++c) {
            const std::uint32_t child = stateOf[trie.firstChild[node] + static_cast<std::uint32_t>(c)];
            if (!placed[child]) {
                placed[child] = true;
                order.push_back(child);
            }
        }
    }
    m_Nodes.assign(nextEntry, Node{0, 0, 0});
    m_Nodes[kRoot] = {trie.letters[stateNode[rootState]], blockOf[rootState], 0};
    for (const std::uint32_t state : order) {
        const std::uint32_t node = stateNode[state];
        std::uint32_t before = (trie.letters[node] & kTerminal) ? 1 : 0;
        for (int c = 0; c < trie.ChildCount(node); ++c) {
            const std::uint32_t child = stateOf[trie.firstChild[node] + static_cast<std::uint32_t>(c)];
            m_Nodes[blockOf[state] + static_cast<std::uint32_t>(c)] = {trie.letters[stateNode[child]],
                                                                       blockOf[child], before};
            before += stateWords[child];
        }
    }
}

std::size_t Lexicon::MemoryBytes() const {
    return m_Nodes.size() * sizeof(Node) + m_ListIndex.size() * sizeof(std::uint32_t) + m_WordLengths.size();
}

bool Lexicon::Contains(std::string_view word) const {
    std::uint32_t node = kRoot;
    for (char ch : word) {
        const int letter = ch - 'A';
        if (letter < 0 || letter >= 26 || !(m_Nodes[node].letters & (1u << letter))) {
            return false;
        }
        node = Child(m_Nodes[node], letter);
    }
    return (m_Nodes[node].letters & kTerminal) != 0;
}

}  // namespace datatool
