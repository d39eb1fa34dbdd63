// The script commands of the app's life cycle: the system sending the app to the background and bringing
// it back. They run no frame, as no frame runs while the app is away.
#include "engine/script/ScriptRunner.h"

namespace engine {

bool ScriptRunner::AppBackground(const Words&) {
    m_Target.SetInBackground(true);
    return true;
}

bool ScriptRunner::AppForeground(const Words&) {
    m_Target.SetInBackground(false);
    return true;
}

}  // namespace engine
