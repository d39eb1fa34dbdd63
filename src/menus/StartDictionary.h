#pragma once

#include "core/CGlobalVar.h"

// The dictionary a first run plays: French on a French device, English TWL on any other.
CGlobalVar::EDictionary DeviceDictionary();

// The dictionary a stored "SettingDictionary" names, or `fallback` when it names none (a damaged store):
// whoever reads the setting then shows and plays the same dictionary.
CGlobalVar::EDictionary StoredDictionaryOr(int stored, CGlobalVar::EDictionary fallback);

// The dictionary choice the main menu makes each time it opens, and the app once at start-up whatever
// scene it opens on: the device decides the first-run default, the stored setting decides afterwards, and
// the choice is written back so that the first run keeps it. A stored value that names no dictionary (7, -1:
// only a damaged store holds one) is not read as French, as the grid loader would read it, but gives the
// device's choice, which is then written back in its place.
void ChooseDictionaryAtStart();
