// The event and crafting windows' buttons: the close buttons that empty their slots, the event
// dialog's statics, the caption input's cancel, the NPC warp and the forwarding rows.
#include "ui/events/event_crafting_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/recording_event_crafting_port.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks buttons by id and reads the effect on the dialogs and controls, in the calls the
// recording port noted, or in the messages sent. Some dialogs are made by the fixture and owned by
// dialogs_, while others are shared ones from the Get...Dialogs accessors, whose controls some
// tests remove themselves. A button is put in whichever dialog the case needs, which shows whether
// a handler acts on the button's owner or on a fixed window.
class EventCraftingCaseTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    // The manager's list holds plain pointers to the dialogs that dialogs_ owns, so it is emptied
    // first; the other order would leave it pointing at destroyed dialogs.
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    test::UiCaseTest::TearDown();
  }
  // Makes a listed dialog and hands back a reference. The unique_ptr keeps that reference valid
  // when dialogs_ grows, so a test can hold several at once. Ids may repeat, which the event
  // dialog test relies on.
  CGUIDialog& Dialog(uint32_t id, bool visible = true) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.visible = visible ? 1 : 0;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Reuses a button the dialog already has, so clicking the same id twice, or clicking one the
  // window built itself, does not add a duplicate.
  static CGUIButton* Button(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    if (b == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    return b;
  }
  // Gives the slot a content id other than -1, the value an emptied slot holds, so that a later -1
  // proves the handler cleared it.
  static CGUISlot* FilledSlot(CGUIDialog& d, uint32_t id) {
    CGUISlot* slot = nullptr;
    d.AddSlot(id, 0, 0, 0, 32, 32, 1, &slot);
    slot->SetContent(8890065, 3, 4);
    return slot;
  }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  test::RecordingEventCraftingPort port_;
  test::StringTableFixture strings_{{1071016, 1140041}};
};

TEST_F(EventCraftingCaseTest, TheItemWindowsCloseButtonsEmptyTheirSlotsAndHideTheWindow) {
  struct Row {
    uint32_t dialog, close;
    std::vector<uint32_t> slots;
  };
  // Each row is a dialog, its close button and the slots that button must empty; the first window
  // has two slots, the others one.
  for (const Row& row : {Row{70300, 70304, {70305, 70306}}, Row{70409, 70414, {70412}},
                         Row{70434, 70438, {70440}}}) {
    SCOPED_TRACE(row.close);
    CGUIDialog& d = Dialog(row.dialog);
    std::vector<CGUISlot*> slots;
    for (uint32_t id : row.slots) slots.push_back(FilledSlot(d, id));
    // Set again for each row, since the first row's close puts it back to 0 and the later rows
    // must show that they leave a 1 alone.
    GetUiState().inventory.ChestnutPending = 1;
    CGUIButton* close = Button(d, row.close);
    // Set by hand so that the later 0 can only come from the click: a hidden window must not keep
    // a button that still counts as hovered.
    close->mouseOver = 1;
    Click(close);
    EXPECT_FALSE(d.visible);
    EXPECT_EQ(close->mouseOver, 0);
    for (CGUISlot* slot : slots) EXPECT_EQ(slot->ContentId, -1);
    // Only the chestnut window waits for its items.
    EXPECT_EQ(GetUiState().inventory.ChestnutPending, row.dialog == 70300 ? 0 : 1);
  }
  // Without a control nothing is emptied.
  CGUIDialog& chestnut = Dialog(70300);
  CGUISlot* kept = FilledSlot(chestnut, 70305);
  // The event is sent directly with a null control, as Click would pass a real one. The handler
  // then has no owner dialog to work on, so both the slot and the window stay as they were.
  OnGUIEvent(kGuiEventClicked, 70304, nullptr);
  EXPECT_EQ(kept->ContentId, 8890065);
  EXPECT_TRUE(chestnut.visible);
  EXPECT_TRUE(port_.calls.empty());
}

TEST_F(EventCraftingCaseTest, TheEventDialogShowsItsOwnInstancesStaticAndNeverHidesIt) {
  // Two instances with the same id: each button shows the static of its own instance.
  CGUIDialog& a = Dialog(24100);
  CGUIDialog& b = Dialog(24100);
  CGUIStatic* a_static = nullptr;
  CGUIStatic* b_static = nullptr;
  a.AddStatic(70354, 0, 0, nullptr, 0, 1, &a_static);
  b.AddStatic(70310, 0, 0, nullptr, 0, 1, &b_static);
  a_static->visible = 0;
  b_static->visible = 0;
  // Looking up 24100 by id could find either instance, so the handler has to go from the button to
  // its owner. The static ids differ too: 70326 shows 70310 in b, and 70362 shows 70354 in a.
  Click(Button(b, 70326));
  EXPECT_TRUE(b_static->visible);
  EXPECT_FALSE(a_static->visible);
  Click(Button(a, 70362));
  EXPECT_TRUE(a_static->visible);
  // The second press finds the static already shown and leaves it so: the button shows, it does
  // not toggle.
  Click(Button(a, 70362));
  EXPECT_TRUE(a_static->visible);

  // Instance C's two closes hide their own instance only.
  CGUIDialog& c = Dialog(24100);
  for (uint32_t close : {70403u, 70519u}) {
    // The previous pass hid the dialog, so it is shown again; otherwise the second close button
    // would pass without doing anything.
    c.visible = 1;
    Click(Button(c, close));
    EXPECT_FALSE(c.visible) << close;
    EXPECT_TRUE(a.visible);
  }
}

TEST_F(EventCraftingCaseTest, TheCaptionInputsCancelEmptiesItsEditAndHidesTheWindow) {
  CGUIDialog& input = GetItemProcessingDialogs().NumberEntryDialog;
  input.id = 70476;
  input.visible = 1;
  CGUIIMEEditBox* edit = nullptr;
  input.AddIMEEditBox(70481, u"", 10, 100, 0, 0, 100, 20, 1, &edit);
  edit->buffer.SetText(u"1234", 4);
  // The cancel button sits in another dialog on purpose. The handler must hide the number entry
  // window and leave the button's owner, dialog 40000, visible.
  CGUIDialog& npc = Dialog(40000);
  Click(Button(npc, 70480));
  EXPECT_EQ(edit->buffer.GetLength(), 0);
  EXPECT_FALSE(input.visible);
  EXPECT_TRUE(npc.visible);
}

TEST_F(EventCraftingCaseTest, TheNpcWarpClosesTheNpcDialogAndSendsTheMoveUnchecked) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = 40000;
  npc.visible = 1;
  Click(Button(npc, 70482));
  EXPECT_FALSE(npc.visible);
  // This dialog is shared and not owned by the fixture, so the button added here is removed before
  // it can reach another test.
  npc.RemoveAllControls();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The body starts at byte 12: four 16-bit values, then two 32-bit ones, which gives 12 + 8 + 8 =
  // 28 bytes.
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(Type(sent[0]), 133);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 42);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 4);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1955);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 1340);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
}

TEST_F(EventCraftingCaseTest, TheForwardingButtonsReachTheirHandlersAndTheRepliesHideTheBox) {
  struct Row {
    uint32_t id;
    const char* handler;
    bool hidesOwner;
  };
  // A row with true is a button that also hides the dialog it sits in; the others forward the
  // click and leave the dialog open.
  const Row kRows[] = {{70388, "OnMixtureStartButton", false},

                       {70453, "OxQuizSendText", false},       {70454, "OxQuizSendText2", false},
                       {70466, "OnOxQuizLeaveReply", true},

                       {70486, "OnGambleStart", false},        {70487, "OnGambleReset", true}};
  CGUIDialog& d = Dialog(31000);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.id);
    // Cleared for each row so that the comparison sees this click alone and would also catch a
    // second call. The dialog is shown again because a row with hidesOwner may have hidden it.
    port_.calls.clear();
    d.visible = 1;
    CGUIButton* b = Button(d, row.id);
    Click(b);
    EXPECT_EQ(port_.calls, std::vector<std::string>{row.handler});
    EXPECT_EQ(d.visible, row.hidesOwner ? 0 : 1);
  }
}

TEST_F(EventCraftingCaseTest, TheAmountWindowReplacesTheNpcDialogAndChecksTheTypedAmount) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = 40000;
  npc.visible = 1;
  CGUIDialog& input = GetItemProcessingDialogs().NumberEntryDialog;
  input.id = 70476;
  input.visible = 0;
  Click(Button(npc, 70483));
  EXPECT_FALSE(npc.visible);
  EXPECT_TRUE(input.visible);
  // The test adds no controls to the input itself; the click on 70483 has to leave it with these
  // buttons and the edit box.
  for (uint32_t id : {1u, 70479u, 70480u}) EXPECT_NE(input.GetButton(id), nullptr) << id;
  CGUIIMEEditBox* edit = input.GetIMEEditBox(70481);
  ASSERT_NE(edit, nullptr);
  // A second press rebuilds rather than adds a second edit box.
  Click(Button(npc, 70483));
  int32_t edits = 0;
  for (int32_t i = 0; i < input.controls.GetSize(); ++i)
    if (const CGUIControl* c = input.controls.GetAt(i); c != nullptr && c->id == 70481) ++edits;
  EXPECT_EQ(edits, 1);

  state_->Pockets().money = 5000;
  // The second press rebuilt the window, so the earlier pointer may refer to a removed edit box
  // and has to be fetched again.
  edit = input.GetIMEEditBox(70481);
  // With 5000 in the pocket, 5001 is one too many: it is refused and the text stays. 999 gets the
  // other box and the text is cleared, as for the empty box after it. Exactly 5000 is accepted, so
  // the whole purse may be used.
  edit->buffer.text = u"5001";
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1071016));
  EXPECT_EQ(edit->buffer.text, u"5001");
  edit->buffer.text = u"999";
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1140041));
  EXPECT_EQ(edit->buffer.text, u"");
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1140041)) << "an empty box reads 0";
  // Taken before the valid amount, this proves that none of the three refusals sent anything.
  EXPECT_TRUE(Sent().empty());
  edit->buffer.text = u"5000";
  Click(input.GetButton(70479));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 517);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 5000u);
  EXPECT_EQ(edit->buffer.text, u"");
  input.RemoveAllControls();
  npc.RemoveAllControls();
}

}  // namespace
}  // namespace vaelmoor
