#pragma once
// The system clipboard through SDL (the desktop's, and the browser's in the web build). Scripted runs
// keep the text to themselves, so that a test never overwrites what the person at the machine copied.

#include <string>

#include "engine/platform/Services.h"

namespace engine {

class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() override;
    // False in scripted runs: the text is only kept here.
    bool useSystem = true;

private:
    std::string m_Text;
};

}  // namespace engine
