#pragma once
// One finished game as the top-ten table keeps it, and its text form: thirteen fields joined by ";"
//
//   GridFile;GridNum;Language;Letters;Score;NbWordsFound;Date;GameLength;LettersOrientation;WordLengthMin;
//   ConjugatedForms;Transformations;Time
//
// Records written before the time of day was kept have twelve fields and read with a time of 0. A game
// played on the grid of the day has a fourteenth field, its day (days from 1 January 1970); a reader that
// knows thirteen fields ignores it. A text
// that cannot be read (an empty, free slot among them) gives a record with score 0, which counts as free.

#include <string>
#include <string_view>

class CHighScore {
public:
    CHighScore();

    // Every field back to its empty value: score 0, French, a three-minute game, minimum length 3.
    void Reset();
    // A record of a game that ends now: today's short date and the time of day in seconds are taken from
    // the clock. `Language` is an EDictionary value of CGlobalVar (0 French, 1 English TWL, 2 SOWPODS).
    void Set(int GridFile, int GridNum, int Language, std::string_view Letters, int Score, int NbWordsFound,
             int GameLength, int LettersOrientation, int WordLengthMin, int ConjugatedForms);
    // Reads the text form; a text that cannot be read leaves the record reset.
    void Set(std::string_view s);
    // The text form, always with the thirteen fields.
    std::string GetString() const;
    void Copy(const CHighScore& Source);

    int m_Score;
    int m_NbWordsFound;
    std::string m_Letters;
    // The device locale's short numeric date; shown as it is, never parsed.
    std::string m_Date;
    // Seconds since midnight; 0 when no time was recorded.
    int m_Time;
    int m_GridFile;
    int m_GridNum;
    // An EDictionary value; only 0 to 2 are ever read back.
    int m_Language;
    int m_GameLength;
    int m_LettersOrientation;
    int m_WordLengthMin;
    int m_ConjugatedForms;
    // Kept as read, used by nothing; new records write 0.
    int m_Transformations;
    // The day whose grid of the day this game was played on (days from 1 January 1970); -1 for any other
    // game. Written as a fourteenth field only when set.
    int m_GridOfTheDay;
};
