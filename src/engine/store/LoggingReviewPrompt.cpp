/*
 * Answers a review request with one log line and returns.
 */
#include "engine/store/LoggingReviewPrompt.h"

namespace engine {

void LoggingReviewPrompt::RequestReview() {
    LogInfo("Review prompt requested; the desktop has none to show");
}

}  // namespace engine
