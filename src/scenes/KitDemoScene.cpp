/*
 * Stacks one sample of each control in the page's content column, in call order from top to
 * bottom, and attaches no listeners to them, so pressing Play or Default settings starts no action
 * from here.
 */
#include "scenes/KitDemoScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Theme.h"

namespace scenes {

void BuildKitDemoScene(engine::GameObject& sceneRoot) {
    using namespace kit;
    const Page page = MakePage(sceneRoot, "STR_PAGE_SETTINGS_TITLE");
    MakeLocalizedText("UITextDurationTitle", page.content, "STR_PAGE_SETTINGS_DURATION");
    // Options count from 0, so 2 selects "3 minutes"; shortening the list means lowering this
    // index too.
    MakeDropdown("DropdownGameLength", page.content, {"1 minute", "2 minutes", "3 minutes"})->SetValue(2);
    MakeText("UITextWordTitle", page.content, "Word");
    // The last argument caps the entry at 15 characters.
    MakeInputField("InputFieldWord", page.content, "Type a word", 15);
    const LabelledRow sounds = MakeLabelledRow("RowSounds", page.content, "UITextSoundsTitle", "Sounds");
    // The toggle is parented to the row's slot, not the column, so it can sit at the right end
    // beside its caption.
    PlaceAtEnd(MakeToggle("ToggleSounds", sounds.slot, true)->gameObject());
    MakeSpacer(page.content, theme::kSpaceL);
    MakePrimaryButton("ButtonPlay", page.content, "UITextPlay", "Play");
    MakeSecondaryButton("ButtonDefaultSettings", page.content, "UITextDefaultSettings", "Default settings");
}

}  // namespace scenes
