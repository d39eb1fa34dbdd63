/*
 * Records a finished game in the settings store: inside one WriteTogether call it raises the
 * totals, reads the table back, picks a slot and writes the record there. The table is not sorted,
 * so a slot number says nothing about rank.
 */
#include "core/CGameRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Totals saturate rather than wrap: a damaged store must not turn them negative.
void AddTo(const settings::IntKey& key, int amount) {
    // Added in 64 bits, since an int sum could overflow before the clamp: 2147483647 + 1 is stored
    // as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(settings::Read(key)) + amount;
    settings::Write(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max())));
}

}  // namespace

void CGameRecords::AddToTotals(int Score, int NbWordsFound) {
    if (Score <= 0)
        return;
    AddTo(settings::kTotalGamesPlayed, 1);
    AddTo(settings::kTotalWordsFound, NbWordsFound);
    AddTo(settings::kTotalPointsScored, Score);
}

CGameRecords::TopTen CGameRecords::ReadTopTen() {
    TopTen slots;
    for (int slot = 0; slot < settings::kTopGameSlots; ++slot)
        slots[slot].Set(settings::ReadTopGame(slot));
    return slots;
}

int CGameRecords::ChooseSlot(const TopTen& slots, int NewScore) {
    int firstFree = -1;
    int lowestSlot = -1;
    for (int slot = 0; slot < settings::kTopGameSlots; ++slot) {
        const int score = slots[slot].m_Score;
        if (score == 0 && firstFree < 0)
            firstFree = slot;
        // Only a strictly lower score moves the choice, so the first of equal scores is replaced.
        if (lowestSlot < 0 || score < slots[lowestSlot].m_Score)
            lowestSlot = slot;
    }
    // With ten slots taken, 50, 20, 20 and the rest higher, a new 30 takes slot 1 and a new 20
    // gets -1.
    if (firstFree >= 0)
        return firstFree;
    return slots[lowestSlot].m_Score < NewScore ? lowestSlot : -1;
}

int CGameRecords::UpdateAtTimeOver(const FinishedGame& game) {
    if (game.m_Score <= 0)
        return -1;
    int slot = -1;
    const bool kept = settings::WriteTogether("the game's result", [&] {
        AddToTotals(game.m_Score, game.m_NbWordsFound);
        slot = ChooseSlot(ReadTopTen(), game.m_Score);
        // This leaves only the lambda: the totals added above stay in the group, so an unranked
        // game still counts.
        if (slot < 0)
            return;
        CHighScore record;
        record.Set(game.m_GridFile, game.m_GridNumInFile, game.m_Language, game.m_Letters, game.m_Score,
                   game.m_NbWordsFound, game.m_GameLength, settings::Read(settings::kLettersOrientation),
                   settings::Read(settings::kWordLengthMin), settings::Read(settings::kConjugatedForms));
        settings::WriteTopGame(slot, record.GetString());
    });
    // The lambda may have chosen a slot before the write failed, so the slot counts only when the
    // group was kept.
    return kept ? slot : -1;
}
