/*
 * Runs scene changes as a delayed routine and keeps the id of the one waiting, 0 meaning none.
 * Both LoadLevel forms cancel that routine before starting their own, so two loads never wait
 * together.
 */
#include "menus/MainMenu.h"

#include "core/CGlobalVar.h"
#include "core/CStringManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"

void MainMenu::CancelPendingLoad() {
    if (m_PendingLoad != 0)
        StopRoutine(m_PendingLoad);
    m_PendingLoad = 0;
}

void MainMenu::LoadLevel(std::string_view sceneName) {
    CancelPendingLoad();
    m_PendingLoad = StartRoutine(DelayedLoad(std::string(sceneName)));
}

void MainMenu::LoadLevel(std::string_view sceneName, int FileNum, int GridNum, int LngDictionary) {
    CancelPendingLoad();
    CGlobalVar* global = CGlobalVar::Instance();
    // The forced grid is set at once, ahead of the delay, so it is in place before the new scene
    // loads.
    if (global) {
        global->SetForcedGridFile(FileNum);
        global->SetForcedGridNumInFile(GridNum);
        global->SetForcedLanguageDictionary(LngDictionary);
    }
    m_PendingLoad = StartRoutine(DelayedLoad(std::string(sceneName)));
}

void MainMenu::LoadLevelRules() {
    CStringManager* strings = CStringManager::Instance();
    // Without a string manager the English rules are opened.
    const bool french = strings && strings->GetLanguage() == CStringManager::Lng::French;
    LoadLevel(french ? scene_names::kRulesFR : scene_names::kRulesEN);
}

MainMenu* MainMenu::Find() {
    engine::GameObject* menu = engine::FindObject(kObjectName);
    return menu ? menu->GetComponent<MainMenu>() : nullptr;
}

// The name is taken by value because the routine outlives the caller's string view.
engine::Routine MainMenu::DelayedLoad(std::string sceneName) {
    co_await engine::WaitSeconds(kLoadDelaySeconds);
    engine::LoadScene(sceneName);
    // The load happens at the end of this frame; the routine ends with the old scene.
    co_await engine::NextFrame();
    m_PendingLoad = 0;
}
