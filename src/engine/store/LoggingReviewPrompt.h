#pragma once
// The desktop has no in-app review prompt: a request is logged and nothing else happens.

#include "engine/platform/Services.h"

namespace engine {

class LoggingReviewPrompt final : public ReviewPrompt {
public:
    void RequestReview() override;
};

}  // namespace engine
