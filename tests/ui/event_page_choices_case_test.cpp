// The event dialog's choice radios of the mark-trade and FT pages and the pages' hint buttons.
#include "ui/events/event_page_choices_case.h"

#include <gtest/gtest.h>

#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the choice radios and hint buttons of the one shared events dialog, which SetUp lists
// under id 24100 and TearDown empties and hides again. The radio test ties a radio's place in its
// group to a list row through the scroll position; the hint test checks that one static takes
// another's place. Controls are added per test, as the dialog keeps them until they are removed.
class EventPageChoicesCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    CGUIDialog& d = EventsDialog();
    d.id = 24100;
    d.visible = 1;
    GUIManager.dialogList.Add(&d);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    EventsDialog().RemoveAllControls();
    EventsDialog().visible = 0;
    UiCaseTest::TearDown();
  }
  static CGUIListControl* AddList(uint32_t id, int32_t rows) {
    CGUIListControl* list = nullptr;
    EventsDialog().AddListControl(id, 0, 0, 100, 100, 1, nullptr, 0, 0, &list);
    for (int32_t i = 0; i < rows; ++i) list->AddRow(u"row", 0xFFFFFFFF, 0, 0);
    return list;
  }
  static CGUIRadioButton* Radio(uint32_t id) { return EventsDialog().GetRadioButton(id); }
};

TEST_F(EventPageChoicesCaseTest, AChoiceRadioMarksTheShownRowBesideItAndUnchecksTheOthers) {
  struct Page {
    uint32_t first;
    uint32_t list;
  };
  for (const Page& page : {Page{49239, 49237}, Page{49226, 49224}}) {
    SCOPED_TRACE(page.first);
    CGUIListControl* list = AddList(page.list, 8);
    // With the list scrolled to row 2, the third radio (k = 2) stands beside row 2 + 2 = 4, which
    // is the row the click must select.
    list->scrollBar.position = 2;
    for (uint32_t k = 0; k < 4; ++k)
      EventsDialog().AddRadioButton(page.first + k, 3, 0, 0, nullptr, 0, 0, k == 0, nullptr);
    // Row 0 is scrolled out of view, so its flag is cleared only if the handler goes over the
    // whole list and not just the shown rows.
    list->GetRow(0)->selectedFlag = 1;
    Radio(page.first + 2)->checked = 1;
    Click(Radio(page.first + 2));
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(list->GetRow(i)->selectedFlag, i == 4 ? 1 : 0) << i;
    EXPECT_EQ(Radio(page.first)->checked, 0);

    // A hidden radio changes nothing.
    Radio(page.first + 3)->visible = 0;
    // Checked like the earlier radio, so visibility is what differs. Had it counted, row 2 + 3 = 5
    // would be selected in place of row 4.
    Radio(page.first + 3)->checked = 1;
    Click(Radio(page.first + 3));
    EXPECT_EQ(list->GetRow(4)->selectedFlag, 1);
    EXPECT_EQ(list->GetRow(5)->selectedFlag, 0);
  }
}

TEST_F(EventPageChoicesCaseTest, TheHintButtonsShowTheHintInPlaceOfTheNoItemLine) {
  for (uint32_t id : {49231u, 49072u, 49075u}) {
    SCOPED_TRACE(id);
    // Drops the hint made by the previous pass; otherwise the lookup of 24198 could succeed
    // without this button having done anything.
    EventsDialog().RemoveAllControls();
    CGUIStatic* no_item = nullptr;
    EventsDialog().AddStatic(24199, 0, 0, nullptr, 0, 0, &no_item);
    EventsDialog().AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(EventsDialog().GetButton(id));
    // The test added just 24199 and the button, so finding 24198 means the click created it.
    const CGUIControl* hint = EventsDialog().GetControlById(24198);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 30);
    EXPECT_EQ(hint->y, 186);
    EXPECT_EQ(hint->visible, 1);
    EXPECT_EQ(no_item->visible, 0);
  }
}

}  // namespace
}  // namespace vaelmoor
