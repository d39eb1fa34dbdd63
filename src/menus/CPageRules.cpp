/*
 * Polls the back key at each update and leaves through MainMenu when one is found.
 */
#include "menus/CPageRules.h"

#include "core/SceneNames.h"
#include "engine/Input.h"
#include "menus/MainMenu.h"

void CPageRules::Update() {
    if (!engine::Input::BackWentDown())
        return;
    if (MainMenu* menu = MainMenu::Find())
        menu->LoadLevel(scene_names::kMainMenu);
}
