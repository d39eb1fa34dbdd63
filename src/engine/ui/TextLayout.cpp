/*
 * Breaks styled runs into lines and gives each line its size and position. Tokenize cuts the runs
 * into words, spaces and line feeds; LineBreaker then fills one line at a time, holding spaces
 * back until the next word shows whether they are needed. Words wider than a line are split
 * between code points. FinishLine turns the pieces collected so far into a laid-out line and
 * resets the state for the next. Widths and heights come from the given measurer or from fixed
 * metrics.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/platform/Services.h"

namespace engine {

// May return null; BreakTextLines then uses the fallback metrics.
TextMeasurer* CurrentTextMeasurer() {
    return GetServices().textMeasurer;
}

namespace {

// The fixed metrics used when no measurer is installed, the same as the headless backend's.
class FallbackMeasurer final : public TextMeasurer {
public:
    float LineWidth(std::string_view text, float fontSize) override {
        // Counts code points, not bytes: ten characters at size 14 measure 70 whatever their
        // encoded length.
        return 0.5f * fontSize * static_cast<float>(utf8::Count(text));
    }
    float LineHeight(float fontSize) override { return 1.2f * fontSize; }
};

struct Piece {
    std::string text;
    std::size_t style;  // index into the runs' styles
};

enum class TokenKind { Word, Spaces, Newline };

// Has one piece per run it touches; a Newline token has exactly one, whose style sets the height
// of an empty line.
struct Token {
    TokenKind kind;
    std::vector<Piece> pieces;
};

// Splits the runs into words, runs of spaces and line feeds; a word may span several runs.
std::vector<Token> Tokenize(const std::vector<StyledRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            TokenKind kind = TokenKind::Word;
            if (text[i] == '\n') {
                kind = TokenKind::Newline;
            } else if (text[i] == ' ') {
                kind = TokenKind::Spaces;
            }
            std::size_t j = i + 1;
            if (kind != TokenKind::Newline) {
                // Continues while the characters are of the same class as the first, space or
                // non-space.
                while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == (kind == TokenKind::Spaces))
                    ++j;
            }
            Piece piece{text.substr(i, j - i), r};
            // Joins across runs, so a word that turns bold halfway is one token and is not broken
            // at the style change. Line feeds are not joined, since each must end a line of its
            // own.
            if (kind != TokenKind::Newline && !tokens.empty() && tokens.back().kind == kind) {
                tokens.back().pieces.push_back(std::move(piece));
            } else {
                tokens.push_back({kind, {std::move(piece)}});
            }
            i = j;
        }
    }
    return tokens;
}

// Meant for a single Run, which moves the layout out. It keeps references to the runs, settings
// and measurer, so these must outlive it.
class LineBreaker {
public:
    LineBreaker(const std::vector<StyledRun>& runs, const TextLayoutSettings& settings,
                TextMeasurer& measurer)
        : m_Runs(runs), m_Settings(settings), m_Measurer(measurer) {}

    TextLayout Run() {
        const std::vector<Token> tokens = Tokenize(m_Runs);
        if (tokens.empty())
            return {};
        std::vector<Piece> pendingSpaces;
        bool paragraphStart = true;
        for (const Token& token : tokens) {
            switch (token.kind) {
                case TokenKind::Newline:
                    // Spaces before a line feed do not count, unless they are the whole paragraph.
                    if (paragraphStart)
                        Append(pendingSpaces);
                    pendingSpaces.clear();
                    FinishLine(token.pieces.front().style);
                    paragraphStart = true;
                    break;
                case TokenKind::Spaces:
                    pendingSpaces.insert(pendingSpaces.end(), token.pieces.begin(), token.pieces.end());
                    break;
                case TokenKind::Word:
                    PlaceWord(token.pieces, pendingSpaces, paragraphStart);
                    pendingSpaces.clear();
                    paragraphStart = false;
                    break;
            }
        }
        // A paragraph of spaces only still shows its spaces; otherwise trailing spaces are dropped.
        if (paragraphStart && !pendingSpaces.empty())
            Append(pendingSpaces);
        // Also runs when the text ends in a line feed, so "a\n" gives two lines, the second empty.
        FinishLine(m_Runs.empty() ? 0 : m_LastStyle);
        return std::move(m_Layout);
    }

private:
    float Width(const std::vector<Piece>& pieces) const {
        float w = 0;
        for (const Piece& p : pieces)
            w += m_Measurer.LineWidth(p.text, m_Runs[p.style].style.fontSize);
        return w;
    }

    bool Wraps() const { return m_Settings.wrapWidth > 0; }
    bool Fits(float width) const {
        // The slack grows with the width, so text in a rectangle of exactly its preferred width
        // does not wrap through rounding.
        return !Wraps() || width <= m_Settings.wrapWidth + 1e-4f * (1 + m_Settings.wrapWidth);
    }

    void Append(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            if (p.text.empty())
                continue;
            if (!m_Line.empty() && m_Line.back().style == p.style) {
                m_Line.back().text += p.text;
            } else {
                m_Line.push_back(p);
            }
            m_LastStyle = p.style;
        }
        // Measures the whole line again, as joined text need not be as wide as the sum of its
        // parts.
        m_LineWidth = Width(m_Line);
    }

    void PlaceWord(const std::vector<Piece>& word, const std::vector<Piece>& spaces, bool paragraphStart) {
        // Can also be true in mid-paragraph, after a word whose last character was itself too wide
        // for a line; the spaces are then dropped.
        if (m_Line.empty()) {
            // Leading spaces belong to a paragraph's first line only.
            if (paragraphStart)
                Append(spaces);
            PlaceAtLineStart(word);
            return;
        }
        std::vector<Piece> withSpaces = spaces;
        withSpaces.insert(withSpaces.end(), word.begin(), word.end());
        // Spaces and word are tested together. With characters 10 wide and a wrap width of 100,
        // "hello world" needs 50 + 60, so "world" moves to the next line and the space disappears.
        if (Fits(m_LineWidth + Width(withSpaces))) {
            Append(withSpaces);
            return;
        }
        FinishLine(m_LastStyle);
        PlaceAtLineStart(word);
    }

    // Places a word on a line holding at most leading spaces, breaking it between characters while it is
    // wider than the room left.
    void PlaceAtLineStart(std::vector<Piece> word) {
        // With characters 10 wide and a wrap width of 40, "abcdefghij" becomes "abcd", "efgh" and
        // "ij"; the last part stays open for the words that follow.
        while (!word.empty() && !Fits(m_LineWidth + Width(word))) {
            std::vector<Piece> head = LongestFittingPrefix(word, m_Settings.wrapWidth - m_LineWidth);
            if (head.empty()) {
                if (!m_Line.empty()) {
                    // Not even one character fits after the leading spaces: start a fresh line.
                    FinishLine(m_LastStyle);
                    continue;
                }
                // Places one character even if it is too wide; without this the loop would make no
                // progress and never end.
                head = TakeCodePoints(word, 1);
            } else {
                // The prefix was cut from a copy, so it still has to be removed from the word.
                word = Remainder(word, head);
            }
            Append(head);
            FinishLine(m_LastStyle);
        }
        Append(word);
    }

    // The first `count` code points of the word (removed from it).
    static std::vector<Piece> TakeCodePoints(std::vector<Piece>& word, std::size_t count) {
        std::vector<Piece> head;
        while (count > 0 && !word.empty()) {
            Piece& first = word.front();
            // A piece shorter than `count` is used up and the rest comes from the next: 3 from
            // "ab" and "cd" gives "ab" and "c", leaving "d".
            const std::size_t bytes = utf8::Cut(first.text, count).size();
            count -= utf8::Count(first.text.substr(0, bytes));
            head.push_back({first.text.substr(0, bytes), first.style});
            first.text.erase(0, bytes);
            if (first.text.empty())
                word.erase(word.begin());
        }
        return head;
    }

    static std::size_t CodePoints(const std::vector<Piece>& pieces) {
        std::size_t n = 0;
        for (const Piece& p : pieces)
            n += utf8::Count(p.text);
        return n;
    }

    std::vector<Piece> LongestFittingPrefix(const std::vector<Piece>& word, float room) const {
        std::vector<Piece> best;
        const std::size_t total = CodePoints(word);
        // Stops short of the full word, which the caller already found too wide. A one-character
        // word therefore returns nothing.
        for (std::size_t n = 1; n < total; ++n) {
            std::vector<Piece> copy = word;
            std::vector<Piece> head = TakeCodePoints(copy, n);
            if (Width(head) > room + 1e-4f * (1 + room))
                break;
            best = std::move(head);
        }
        return best;
    }

    static std::vector<Piece> Remainder(std::vector<Piece> word, const std::vector<Piece>& head) {
        TakeCodePoints(word, CodePoints(head));
        return word;
    }

    // The argument matters only when the line has no pieces; it then picks the run whose font size
    // sets the height.
    void FinishLine(std::size_t styleOfEmptyLine) {
        LaidOutLine line;
        float height = 0;
        float x = 0;
        for (const Piece& p : m_Line) {
            const TextStyle& style = m_Runs[p.style].style;
            const float w = m_Measurer.LineWidth(p.text, style.fontSize);
            line.runs.push_back({p.text, style, x, w});
            x += w;
            // The tallest piece sets the line height: sizes 14 and 20 with the fallback metrics
            // give 24 before spacing.
            height = std::max(height, m_Measurer.LineHeight(style.fontSize));
        }
        if (m_Line.empty()) {
            const float size =
                m_Runs.empty() ? m_Settings.baseFontSize : m_Runs[styleOfEmptyLine].style.fontSize;
            height = m_Measurer.LineHeight(size);
        }
        line.width = x;
        line.height = height * m_Settings.lineSpacing;
        // Read before this line's height is added: y points up, so the first line is at 0 and
        // later ones at minus the heights above them.
        line.y = -m_Layout.height;
        m_Layout.width = std::max(m_Layout.width, line.width);
        m_Layout.height += line.height;
        m_Layout.lines.push_back(std::move(line));
        m_Line.clear();
        m_LineWidth = 0;
    }

    const std::vector<StyledRun>& m_Runs;
    const TextLayoutSettings& m_Settings;
    TextMeasurer& m_Measurer;
    TextLayout m_Layout;
    std::vector<Piece> m_Line;
    float m_LineWidth = 0;
    std::size_t m_LastStyle = 0;
};

}  // namespace

TextLayout BreakTextLines(const std::vector<StyledRun>& runs, const TextLayoutSettings& settings,
                          TextMeasurer* measurer) {
    // Declared before the breaker, which may hold a reference to it until Run returns.
    FallbackMeasurer fallback;
    LineBreaker breaker(runs, settings, measurer ? *measurer : fallback);
    return breaker.Run();
}

}  // namespace engine
