/*
 * Passes a review request on, or drops it without a service.
 */
#include "menus/NativeReviewRequest.h"

#include "engine/platform/Services.h"

void NativeReviewRequest::RequestReview() {
    if (engine::ReviewPrompt* review = engine::GetServices().review)
        review->RequestReview();
}
