#pragma once

// The dictionary choice the main menu makes each time it opens: the device decides the first-run default
// (French on a French device, English TWL otherwise), the stored setting decides afterwards, and the
// choice is written back so that the first run keeps it.
void ChooseDictionaryAtStart();
