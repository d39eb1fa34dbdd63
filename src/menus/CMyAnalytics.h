#pragma once
// The end-of-game analytics event, "timeIsUp", sent once every time a countdown runs out, whatever the
// score. Game calls it at time over, after the records and before the result dialog.

#include <string>

#include "engine/platform/Services.h"

class CMyAnalytics {
public:
    // The event's six parameters, in order: "points" and "words" (whole numbers), "rot" (v/r), "min" and
    // "len" (one letter each, 'A' + value) and "lng" (fr/ent/ens/un). The three settings are read from the
    // store now. `GridLanguage` is the EDictionary value of the grid played.
    static engine::AnalyticsParameters TimeIsUpParameters(int Score, int NbWordsFound, int GridLanguage);

    static void FireEventTimeIsUp(int Score, int NbWordsFound, int GridLanguage);

    // For the game controller itself: reads its score, its word count and its grid's language.
    template <class TGame>
    static void FireEventTimeIsUp(const TGame& g) {
        FireEventTimeIsUp(g.m_Score, g.m_NbWordsFound, static_cast<int>(g.m_Grid->m_Language));
    }

    static constexpr const char* kEventTimeIsUp = "timeIsUp";
};
