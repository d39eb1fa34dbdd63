/*
 * Reads a JSON text that must be one array of strings and nothing else. A single cursor moves
 * forward through the text: the array loop skips space, hands over to the string reader at each
 * item and then looks for a comma or the closing bracket. Strings are unescaped into UTF-8 as they
 * are read. Any departure from the grammar throws DataError with the cursor's byte position, so no
 * partial list is returned.
 */
#include "JsonStringArray.h"

#include <cstdint>

#include "DataError.h"

namespace datatool {

namespace {

// Holds only a view, so the text must outlive the parser. A parser is good for one pass, as the
// cursor never goes back.
class Parser {
public:
    explicit Parser(std::string_view text) : m_Text(text) {}

    std::vector<std::string> Array() {
        std::vector<std::string> items;
        SkipSpace();
        Expect('[');
        SkipSpace();
        if (Peek() == ']') {
            ++m_Pos;
        } else {
            for (;;) {
                SkipSpace();
                items.push_back(String());
                SkipSpace();
                if (Peek() == ',') {
                    ++m_Pos;
                    // After a comma the loop demands another string, so a trailing comma as in
                    // ["a",] fails at the bracket.
                    continue;
                }
                Expect(']');
                break;
            }
        }
        SkipSpace();
        if (m_Pos != m_Text.size()) {
            Fail("text after the array");
        }
        return items;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        // The position is that of the cursor, which may already have passed the offending
        // character.
        throw DataError("JSON: " + what + " at byte " + std::to_string(m_Pos));
    }
    // Gives NUL at the end of the text, which matches none of the characters looked for, so
    // callers need no bounds check of their own.
    char Peek() const { return m_Pos < m_Text.size() ? m_Text[m_Pos] : '\0'; }
    void Expect(char ch) {
        if (Peek() != ch) {
            Fail(std::string("expected '") + ch + "'");
        }
        ++m_Pos;
    }
    void SkipSpace() {
        while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\n' ||
                                         m_Text[m_Pos] == '\r' || m_Text[m_Pos] == '\t')) {
            ++m_Pos;
        }
    }
    // Reads exactly four hex digits of either case, highest first: "00e9" gives 0xE9. The length
    // is checked up front, so the loop can index freely.
    std::uint32_t Hex4() {
        if (m_Pos + 4 > m_Text.size()) {
            Fail("short \\u escape");
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_Text[m_Pos++];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Fail("bad \\u escape");
            }
        }
        return value;
    }
    // Picks one to four bytes by the size of the code point: 0xE9 becomes C3 A9. Surrogates must
    // be dealt with before the call, since nothing here turns them away.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (m_Pos >= m_Text.size()) {
                Fail("unterminated string");
            }
            const char c = m_Text[m_Pos++];
            if (c == '"') {
                return out;
            }
            // The cast matters where char is signed: bytes of 0x80 and up would be negative and be
            // taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("control character in string");
            }
            if (c != '\\') {
                // Bytes outside escapes are copied as they are, so UTF-8 in the source passes
                // through unchecked.
                out += c;
                continue;
            }
            const char e = Peek();
            // At the end of the text this steps past it, but the NUL from Peek then lands in the
            // default case, which throws.
            ++m_Pos;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = Hex4();
                    // Characters above 0xFFFF are written as two escapes, high half first. The
                    // second must follow at once, or the first is an error.
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (Peek() != '\\' || m_Pos + 1 >= m_Text.size() || m_Text[m_Pos + 1] != 'u') {
                            Fail("lone surrogate");
                        }
                        m_Pos += 2;
                        const std::uint32_t low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) {
                            Fail("bad surrogate pair");
                        }
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        Fail("lone surrogate");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail("bad escape");
            }
        }
    }

    std::string_view m_Text;
    std::size_t m_Pos = 0;
};

}  // namespace

std::vector<std::string> ParseJsonStringArray(std::string_view json) {
    return Parser(json).Array();
}

}  // namespace datatool
