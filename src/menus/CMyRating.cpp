/*
 * Compares the stored count of games with a fixed schedule and requests the review only on a
 * match.
 */
#include "menus/CMyRating.h"

#include "core/SettingsKeys.h"
#include "engine/platform/Services.h"
#include "menus/NativeReviewRequest.h"

bool CMyRating::ShouldRequest(int NbGamesPlayed) {
    // This also keeps out 0, which the modulo below would accept.
    if (NbGamesPlayed < m_NbGamesBeforeRequestingRating)
        return false;
    return NbGamesPlayed == m_NbGamesBeforeRequestingRating || NbGamesPlayed % 30 == 0;
}

void CMyRating::RequestRating() {
    if (!ShouldRequest(settings::Read(settings::kTotalGamesPlayed)))
        return;
    engine::LogInfo("Requesting Review");
    NativeReviewRequest::RequestReview();
}
