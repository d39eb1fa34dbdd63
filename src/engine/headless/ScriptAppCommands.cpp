// The script commands of the app's life cycle: the system sending the app to the background and bringing
// it back. They run no frame, as no frame runs while the app is away.
#include "engine/headless/ScriptRunner.h"

namespace engine {

std::optional<bool> ScriptRunner::RunAppCommand(const std::vector<std::string>& words) {
    if (words.size() != 1 || (words[0] != "background" && words[0] != "foreground"))
        return std::nullopt;
    m_Target.SetInBackground(words[0] == "background");
    return true;
}

}  // namespace engine
