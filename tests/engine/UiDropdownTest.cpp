/*
 * Tests a dropdown's value rules and its pop-up list, using taps on the fixture's 1080 by 1920
 * canvas. The constructor builds one dropdown with three options and records each notified value
 * in `values`. Tests open the list with a tap and then ask Row where an option landed, which works
 * only while the list is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class DropdownTest : public UiFixture {
protected:
    DropdownTest() {
        GameObject* o = AddRect(canvasObject, "DropdownGameLength", {0, 0}, {400, 80});  // y 920..1000
        o->AddComponent<Image>();
        dropdown = o->AddComponent<Dropdown>();
        dropdown->captionText = GameObject::Create("Label", o)->AddComponent<Text>();
        dropdown->AddOptions({"1 minute", "2 minutes", "3 minutes"});
        // Connected after the options are added, so filling the dropdown leaves nothing in
        // `values`.
        connections.push_back(dropdown->onValueChanged.Connect([this](int v) { values.push_back(v); }));
    }
    // The screen centre of option row i of the open list.
    Vec2 Row(int i) const {
        GameObject* list = dropdown->listObject();
        return CenterOf(list->Find("Panel/Item " + std::to_string(i)));
    }
    Dropdown* dropdown;
    std::vector<int> values;
};

TEST_F(DropdownTest, ValueIsClampedAndNotifiedOnChangeOnly) {
    EXPECT_EQ(dropdown->captionText->text(), "1 minute");
    // 2 is notified and its repeat is not; 7 is clamped to 2, again no change; -3 is clamped to 0
    // and notified. The last call sets 1 silently.
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(7);
    dropdown->SetValue(-3);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "2 minutes");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text(), "");
}

TEST_F(DropdownTest, TapOpensTheListAndARowPicksItsOption) {
    int under = 0;
    AddButton(canvasObject, "Under", {0, -100}, {400, 80}, &under);  // where the list opens
    app.Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows as tall as the dropdown, hanging under it.
    EXPECT_NEAR(Row(0).y, 920 - 40, 1e-3f);
    // Rows are 80 high, so row 2 spans 160 to 240 below the dropdown's bottom edge at 920, with
    // its centre 200 down.
    EXPECT_NEAR(Row(2).y, 920 - 200, 1e-3f);

    app.Tap(Row(2));
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->captionText->text(), "3 minutes");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(under, 0) << "the row took the tap, not the button under it";

    // A tap beside the open list closes it and changes nothing.
    app.Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    app.Tap({100, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values.size(), 1u);
    // This point lies in Under's y range of 820..900, where row 0 was while the list was open.
    app.Tap({540, 880});
    EXPECT_EQ(under, 1) << "closed: the button is reachable again";
}

TEST_F(DropdownTest, ListOpensAboveWhenThereIsNoRoomBelowAndGoesWithTheDropdown) {
    // Three rows need 240 pixels and only 20 are left below. The list then stands on the top edge
    // at 100 with its order kept, so row 2 is the nearest to the dropdown.
    dropdown->rectTransform().anchoredPosition = {0, -900};  // y 20..100
    app.Tap({540, 60});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_NEAR(Row(0).y, 100 + 200, 1e-3f);
    EXPECT_NEAR(Row(2).y, 100 + 40, 1e-3f);

    GameObject* list = dropdown->listObject();
    // Confirms the name, so that the final lookup cannot come back null merely because the list is
    // called something else.
    ASSERT_EQ(list->name(), "Dropdown List");
    dropdown->gameObject().Destroy();
    app.Frame();
    app.Frame();
    EXPECT_EQ(canvasObject->Find("Dropdown List"), nullptr);
}

}  // namespace
