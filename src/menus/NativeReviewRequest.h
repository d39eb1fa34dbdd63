#pragma once
// The hook to the platform's in-app review prompt. Which prompt appears, if any, is the platform's choice:
// the desktop only logs the request.

class NativeReviewRequest {
public:
    static void RequestReview();
};
