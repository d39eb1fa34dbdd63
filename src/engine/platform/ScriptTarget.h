#pragma once
// What the script runner drives: a backend that runs frames on a fixed step and takes scripted input.

#include <string>

#include "engine/AppPresence.h"
#include "engine/Engine.h"
#include "engine/platform/Services.h"

namespace engine {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual Engine& engine() = 0;
    virtual void Frame() = 0;
    virtual int stepMs() const = 0;
    virtual KeyValueStore& store() = 0;
    // The last address handed to the browser service; empty when none was.
    virtual std::string lastOpenedUrl() = 0;
    // How many times the app was sent to the background (the Activity service).
    virtual int timesSentToBackground() = 0;
    // Changes the screen to `width` x `height` pixels (what the Device service reports from then on);
    // false with a reason when the backend cannot.
    virtual bool Resize(int width, int height, std::string& error) = 0;
    // The app is sent to the background (true) or brought back (false), the way the system does it.
    virtual void SetInBackground(bool background) {
        if (background)
            AppPresence::ReportLeft();
        else
            AppPresence::ReportBack();
    }
    // Writes a PNG of the window; false with a reason when the backend cannot (headless).
    virtual bool Screenshot(const std::string& file, std::string& error) {
        (void)file;
        error = "screenshots need the SDL backend";
        return false;
    }
};

}  // namespace engine
