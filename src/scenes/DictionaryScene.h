#pragma once
// The dictionary page, "Dictionary": the field in its border with the clear button, the dictionary switch
// and Wiktionary buttons, the results and anagrams lists with their headings and the scrolling
// definition, all wired to CPageDictionary, and the "Menu" navigator.

#include "engine/GameObject.h"

namespace scenes {

void BuildDictionaryScene(engine::GameObject& sceneRoot);

}  // namespace scenes
