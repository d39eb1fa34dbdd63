#include "core/CHighScore.h"

#include <charconv>
#include <vector>

#include "engine/platform/Services.h"

namespace {

constexpr char kSeparator = ';';
constexpr int kMinFields = 12;
constexpr int kLanguageCount = 3;

std::vector<std::string_view> SplitFields(std::string_view s) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = s.find(kSeparator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(s.substr(start));
            return pieces;
        }
        pieces.push_back(s.substr(start, end - start));
        start = end + 1;
    }
}

// Plain decimal with an optional minus sign, nothing else around it.
bool ParseInt(std::string_view piece, int& value) {
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && !piece.empty();
}

// A ";" inside a field would shift every field after it when the record is read back.
std::string WithoutSeparator(std::string_view text, char replacement) {
    std::string clean(text);
    for (char& c : clean) {
        if (c == kSeparator)
            c = replacement;
    }
    return clean;
}

}  // namespace

CHighScore::CHighScore() {
    Reset();
}

void CHighScore::Reset() {
    m_Score = 0;
    m_NbWordsFound = 0;
    m_Letters.clear();
    m_Date.clear();
    m_Time = 0;
    m_GridFile = 0;
    m_GridNum = 0;
    m_Language = 0;
    m_GameLength = 180;
    m_LettersOrientation = 0;
    m_WordLengthMin = 3;
    m_ConjugatedForms = 0;
    m_Transformations = 0;
    m_GridOfTheDay = -1;
}

void CHighScore::Set(int GridFile, int GridNum, int Language, std::string_view Letters, int Score,
                     int NbWordsFound, int GameLength, int LettersOrientation, int WordLengthMin,
                     int ConjugatedForms) {
    Reset();
    m_GridFile = GridFile;
    m_GridNum = GridNum;
    m_Language = Language;
    if (Letters.find(kSeparator) != std::string_view::npos)
        engine::LogWarning("Game record: letters with a ';' stored with '?' in its place");
    m_Letters = WithoutSeparator(Letters, '?');
    m_Score = Score;
    m_NbWordsFound = NbWordsFound;
    m_GameLength = GameLength;
    m_LettersOrientation = LettersOrientation;
    m_WordLengthMin = WordLengthMin;
    m_ConjugatedForms = ConjugatedForms;
    m_Transformations = 0;
    if (engine::Clock* clock = engine::GetServices().clock) {
        const engine::LocalDateTime now = clock->Now();
        m_Date = WithoutSeparator(clock->ShortDate(now), '/');
        m_Time = now.hour * 3600 + now.minute * 60 + now.second;
    }
}

void CHighScore::Set(std::string_view s) {
    Reset();
    const std::vector<std::string_view> pieces = SplitFields(s);
    if (pieces.size() < static_cast<std::size_t>(kMinFields)) {
        // An empty text is a free slot; anything else this short was damaged.
        if (!s.empty())
            engine::LogWarning("Game record unreadable (fewer than 12 fields): " + std::string(s));
        return;
    }

    CHighScore read;
    int language = 0;
    // The language field is empty when the record was written with a language out of range: it reads as
    // French like any other unknown language.
    if (ParseInt(pieces[2], language) && language >= 0 && language < kLanguageCount)
        read.m_Language = language;
    read.m_Letters = std::string(pieces[3]);
    read.m_Date = std::string(pieces[6]);
    const bool numbersRead =
        ParseInt(pieces[0], read.m_GridFile) && ParseInt(pieces[1], read.m_GridNum) &&
        ParseInt(pieces[4], read.m_Score) && ParseInt(pieces[5], read.m_NbWordsFound) &&
        ParseInt(pieces[7], read.m_GameLength) && ParseInt(pieces[8], read.m_LettersOrientation) &&
        ParseInt(pieces[9], read.m_WordLengthMin) && ParseInt(pieces[10], read.m_ConjugatedForms) &&
        ParseInt(pieces[11], read.m_Transformations) &&
        (pieces.size() == static_cast<std::size_t>(kMinFields) || ParseInt(pieces[12], read.m_Time));
    if (!numbersRead) {
        engine::LogWarning("Game record unreadable (a number is not a decimal integer): " + std::string(s));
        return;
    }
    // The day of a grid of the day; anything else there leaves the game unmarked, the record readable.
    int day = -1;
    if (pieces.size() > static_cast<std::size_t>(kMinFields + 1) && ParseInt(pieces[13], day) && day >= 0)
        read.m_GridOfTheDay = day;
    Copy(read);
}

std::string CHighScore::GetString() const {
    const auto field = [](int value) { return std::to_string(value) + kSeparator; };
    std::string text;
    text += field(m_GridFile);
    text += field(m_GridNum);
    if (m_Language >= 0 && m_Language < kLanguageCount)
        text += std::to_string(m_Language);
    text += kSeparator;
    text += m_Letters + kSeparator;
    text += field(m_Score);
    text += field(m_NbWordsFound);
    text += m_Date + kSeparator;
    text += field(m_GameLength);
    text += field(m_LettersOrientation);
    text += field(m_WordLengthMin);
    text += field(m_ConjugatedForms);
    text += field(m_Transformations);
    text += std::to_string(m_Time);
    if (m_GridOfTheDay >= 0)
        text += kSeparator + std::to_string(m_GridOfTheDay);
    return text;
}

void CHighScore::Copy(const CHighScore& Source) {
    // Every field is a plain value, so the copy is the class's own.
    *this = Source;
}
