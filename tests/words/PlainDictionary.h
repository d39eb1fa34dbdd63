/*
 * Splits a text into one string per line and answers searches over those entries. Load comes
 * first: the position lookup and the window built on it index the list without checking that it
 * has entries. That lookup is a binary search and needs the entries in ascending byte order, while
 * the anagram and shorter-word searches scan in list order.
 */
#pragma once
// The word list searches done the straightforward way: one string per entry, one pass over the whole list
// per search, the letter matching with a flag per letter. The fast CDictionary must give exactly the same
// results; tests and fuzz targets compare the two, and the benchmarks time this one as the baseline.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class PlainDictionary {
public:
    // The entries are copies, so the text may go away afterwards. A final line feed yields one
    // more, empty entry, and an empty text yields a single empty entry, so the list is never empty
    // after a load.
    void Load(std::string_view text) {
        m_Words.clear();
        std::size_t from = 0;
        for (;;) {
            const std::size_t lf = text.find('\n', from);
            m_Words.emplace_back(
                text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from));
            if (lf == std::string_view::npos)
                break;
            from = lf + 1;
        }
    }

    // Gives the index of the word, or else of a nearby entry. In A, C, E the word D gives 1, the
    // entry before it. Z gives 1 as well, since the last entry is tested for equality only; that
    // also keeps a trailing empty entry from misleading the search.
    int FindWordApprox(const std::string& word) const {
        if (word.empty())
            return 0;
        int a = 0, b = static_cast<int>(m_Words.size()) - 1;
        for (;;) {
            if (word == m_Words[b])
                return b;
            const int mid = (a + b) / 2;
            if (mid == a)
                return a;
            if (word == m_Words[mid])
                return mid;
            if (word < m_Words[mid])
                b = mid;
            else
                a = mid;
        }
    }

    bool GetWordsAround(const std::string& word, int before, int after,
                        std::vector<std::string>& output) const {
        const int count = before + after;
        const int n = static_cast<int>(m_Words.size());
        output.assign(count + 1, std::string());
        const int a = FindWordApprox(word);
        int start = std::max(a - before, 0);
        // Near the end the window slides back to stay full: with 10 entries, 2 before, 2 after and
        // position 9, it covers 5 to 9. A list shorter than the window starts at 0 and leaves the
        // remaining outputs empty.
        if (start + count >= n)
            start = std::max(n - count - 1, 0);
        for (int i = 0; i <= count && start + i < n; ++i)
            output[i] = m_Words[start + i];
        return word == m_Words[a];
    }

    static std::string SortString(std::string s) {
        std::sort(s.begin(), s.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
        return s;
    }

    static int Sum(const std::string& s) {
        int sum = 0;
        for (char c : s)
            sum += static_cast<unsigned char>(c);
        return sum;
    }

    std::string GetAnagrams(const std::string& word) const {
        std::string result;
        if (word.size() < 2)
            return result;
        const int sum = Sum(word);
        const std::string key = SortString(word);
        for (const std::string& entry : m_Words) {
            // Cheap tests run first, so few entries get sorted. The sum alone proves nothing: AD
            // and BC both add up to 133.
            if (entry.size() != word.size() || Sum(entry) != sum || SortString(entry) != key || entry == word)
                continue;
            if (!result.empty())
                result += '\n';
            result += entry;
        }
        return result;
    }

    // Each letter of b can be matched once, so AAB against ABC counts 2.
    int CountCommonLetters(const std::string& a, const std::string& b) const {
        m_Flags.assign(b.size(), 0);  // the first (length of b) flags are the ones used
        unsigned char* const used = m_Flags.data();
        const char* const letters = b.data();
        const std::size_t size = b.size();
        int count = 0;
        for (char c : a) {
            for (std::size_t j = 0; j < size; ++j) {
                if (letters[j] == c && !used[j]) {
                    used[j] = 1;
                    ++count;
                    break;
                }
            }
        }
        return count;
    }

    std::string GetLongerWordsPossible(const std::string& word, int limit) const {
        std::string result;
        if (word.size() <= 3 || limit < 1)
            return result;
        int found = 0;
        for (std::size_t length = word.size() - 1; length >= 2; --length) {
            for (const std::string& entry : m_Words) {
                // An entry fits when all its letters are matched by distinct letters of the word.
                // Longer entries come first, in list order within a length.
                if (entry.size() != length || CountCommonLetters(entry, word) != static_cast<int>(length))
                    continue;
                if (!result.empty())
                    result += '\n';
                result += entry;
                if (++found == limit)
                    return result;
            }
        }
        return result;
    }

    const std::vector<std::string>& Words() const { return m_Words; }

private:
    std::vector<std::string> m_Words;
    // Scratch space reused between calls; because const searches write to it, one object must not
    // be searched from two threads at once.
    mutable std::vector<unsigned char> m_Flags;
};
