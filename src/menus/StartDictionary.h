#pragma once

// The dictionary choice the main menu makes each time it opens: the device decides the first-run default
// (French on a French device, English TWL otherwise), the stored setting decides afterwards, and the
// choice is written back so that the first run keeps it. A stored value that names no dictionary (7, -1:
// only a damaged store holds one) is not read as French, as the grid loader would read it, but gives the
// device's choice, which is then written back in its place.
void ChooseDictionaryAtStart();
