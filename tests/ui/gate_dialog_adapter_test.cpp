// The item gates' count dialog, held item and buy-back list as the installed dialog layer
// answers them.
#include "ui/gate_dialog_adapter.h"
#include "gui/shop_window_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_build_fixture.h"
#include "gamedata/gate_dialog_port.h"
#include "gamedata/item_gates.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Runs the gate dialog port against dialogs that are really built and reads the results back from
// the edit box, the number entry state, HeldItemRef and the buy-back list. SetUp builds the
// dialogs and then installs the ui layer, so GetGateDialogPort() is answered by the adapter under
// test. TearDown takes the port away before the base fixture ends.
class GateDialogAdapterTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
  }
  void TearDown() override {
    SetGateDialogPort(nullptr);
    GameDialogBuildTest::TearDown();
  }
};

TEST_F(GateDialogAdapterTest, TheCountBoxTakesTheCountWithItsLimitsAndKeepsNoFocus) {
  CGUIDialog* count = FindDialog(kCountBoxDialogId);
  ASSERT_NE(count, nullptr);
  CGUIIMEEditBox* edit = count->GetIMEEditBox(kCountBoxEntry);
  ASSERT_NE(edit, nullptr);
  // The old text makes replacing and appending differ: a fill that only inserted would leave both
  // strings in the buffer.
  edit->buffer.InsertRange(u"old", u"old" + 3);
  GetGateDialogPort().FillCountEditBox(u"12");
  EXPECT_EQ(edit->buffer.text, u"12");
  EXPECT_EQ(edit->maxBytes, 4);
  EXPECT_EQ(edit->maxWidth, 32);
  EXPECT_EQ(GUIFocusControl, nullptr) << "the focus is given and taken back at once";
}

TEST_F(GateDialogAdapterTest, TheDiscardsCountIsAnsweredByTheQuantityUse) {
  GetGateDialogPort().AnswerUseQuantity();
  EXPECT_EQ(NumberEntryPurpose(), 10);
  NumberEntryAnswer* answer = GetNumberEntryState().answer.get();
  // The entry state owns the answer. This plain pointer to it is valid until the reset at the end
  // of the test.
  ASSERT_NE(answer, nullptr);
  // A count of 0 lets the held item go and ends the entry.
  HeldItemRef.Set(8800100, 3, 4);
  EXPECT_EQ(answer->OnNumberEntered(u"0"), NumberEntryEnd::kClose);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  // The number entry state outlives the test, so the pending answer is dropped here.
  GetNumberEntryState().answer.reset();
}

TEST_F(GateDialogAdapterTest, TheHeldItemIsLetGo) {
  HeldItemRef.Set(8810001, 1, 4);
  GetGateDialogPort().ClearDragSelection();
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  // An empty reference is marked twice, by item id -1 and by container 0xFF.
  EXPECT_EQ(HeldItemRef.container, 0xFF);
}

TEST_F(GateDialogAdapterTest, EscEmptiesTheBuyBackListAndClosesIt) {
  CGUIDialog* back = FindDialog(kShopRepurchaseDialogId);
  ASSERT_NE(back, nullptr);
  CGUIListBoxMCol* list = back->GetListBoxMCol(kShopRepurchaseList);
  ASSERT_NE(list, nullptr);
  list->AddItemValue(8810001, 3);
  // A row and a selection are both set, so the close has to undo each. A selection still at 0
  // would point at a row that is gone.
  list->selected = 0;
  back->SetVisible(1);
  CloseTopDialogs();
  EXPECT_EQ(back->visible, 0);
  EXPECT_EQ(list->GetItem(0), nullptr);
  EXPECT_EQ(list->selected, -1);
}

}  // namespace
}  // namespace vaelmoor
