// The parcel window's cells: the send cell's refusals, single items and the count box, and the
// received entries chosen by a left click and taken out by a right click.
#include "ui/inventory/parcel_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "captions_case_fixture.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "net/wire_bytes.h"
#include "platform/window_messages.h"
#include "support/field_request_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_mouse.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

// Runs mouse messages through the send, pet and received cells of a parcel window and checks the
// cells, the drag reference, the message boxes and the requests sent. SetUp builds the window and
// a hidden count box, then clears the cells, the parcel list and the drag reference; the last two
// are shared state, so TearDown clears them again. For the send and pet cells a test puts a record
// in a pocket, points the drag reference at it and presses. For received entries it writes an item
// id into the list, hovers and then presses, because taking one out depends on both the selection
// and the hover.
class ParcelCellsTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    CGUIDialog& parcel = Other(kParcelServiceDialogId, true);
    for (uint32_t id : {kParcelSendCell, kParcelPetCell})
      ASSERT_TRUE(parcel.AddSlot(id, 0, 0, 0, 32, 32, 1, nullptr));
    for (uint32_t id = kParcelFirstReceivedCell; id <= kParcelLastReceivedCell; ++id)
      ASSERT_TRUE(parcel.AddSlot(id, 0, 0, 0, 32, 32, 1, nullptr));
    parcel_ = &parcel;
    CGUIDialog& box = Other(kCountBoxDialogId, false);
    box.AddStatic(kCountBoxPrompt, 0, 0, nullptr, 0, 1, nullptr);
    box.AddIMEEditBox(kCountBoxEntry, nullptr, 4, 32, 0, 0, 50, 20, 1, nullptr);
    box.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, nullptr);
    box_ = &box;
    // The loop runs over the whole id range between the two cells, so the null check passes over
    // ids that have no slot.
    for (uint32_t id = kParcelSendCell; id <= kParcelPetCell; ++id)
      if (CGUISlot* slot = parcel.GetSlot(id)) slot->SetContent(-1, -1, -1);
    ParcelList.fill(0);
    HeldItemRef.Clear();
  }
  // A locked record may be sent without the database's trade flag.
  static void PutLocked(int32_t pocket, int32_t slot, int32_t item, int16_t count = 1) {
    // The flag goes on the record just put in place. Pocket numbers start at 1, so pocket 2, slot
    // 4 is pockets[1][4].
    Put(pocket, slot, item, count);
    g_pMyInfoState->Pockets()
        .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)]
        .Locked = 1;
  }
  void TearDown() override {
    ParcelList.fill(0);
    HeldItemRef.Clear();
    CaptionsCaseTest::TearDown();
  }
  CGUISlot& Cell(uint32_t id) { return *parcel_->GetSlot(id); }
  void Press(uint32_t id, uint32_t message = WM_LBUTTONDOWN) {
    // Messages from earlier presses are dropped first, so a test sees what this press alone
    // produced.
    ClearRecentSystemMessages();
    HandleSlotMouse(Cell(id), message, 0, 0, 0, 0);
  }
  // Moves the mouse without a click; a right click on a received cell counts only while that cell
  // is the hovered one.
  void Hover(uint32_t id) { HandleSlotMouse(Cell(id), WM_MOUSEMOVE, 0, 0, 0, 0); }
  static void Entry(int32_t k, int32_t item) {
    // Entries are 216 bytes apart with the item id, low byte first, at offset 12: entry 3 has its
    // id at 12 + 648 = 660 and entry 5 at 12 + 1080 = 1092.
    PutLe32(ParcelList.data() + 12 + 216 * k, static_cast<uint32_t>(item));
  }
  static int16_t Selected() { return GetParcelPageState().SelectedParcelIndex; }

  CGUIDialog* parcel_ = nullptr;
  CGUIDialog* box_ = nullptr;
  test::FieldRequestPortFake sent_;
  test::StringTableFixture strings_{{1073084, 1016077, 1075006, 1015561, 1074331, 1045018}};
};

TEST_F(ParcelCellsTest, ASingleItemGoesInAtOnceAndAStackAsksHowMany) {
  Put(2, 3, 8510011);
  HeldItemRef.Set(8510011, 2, 3);
  Press(kParcelSendCell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074331"}) << "no trade flag";
  // The same item as before, now locked, so the lock alone turns the refusal into an acceptance.
  PutLocked(2, 4, 8510011);
  HeldItemRef.Set(8510011, 2, 4);
  Press(kParcelSendCell);
  EXPECT_EQ(Cell(kParcelSendCell).ContentId, 8510011);
  EXPECT_EQ(Cell(kParcelSendCell).SourceIndex, 4);
  EXPECT_EQ(GetNumberEntryState().ParcelItemCount, 1);
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  PutLocked(3, 6, 1100001, 25);
  HeldItemRef.Set(1100001, 3, 6);
  Press(kParcelSendCell);
  EXPECT_EQ(box_->visible, 1);
  // The entry starts with the whole stack, 25, as the suggested count.
  EXPECT_EQ(box_->GetIMEEditBox(kCountBoxEntry)->buffer.text, u"25");
  EXPECT_EQ(NumberEntryPurpose(), 11);
  EXPECT_EQ(+HeldItemRef.itemId, 1100001) << "held until the count is confirmed";

  // With the count box up the cell ignores clicks.
  PutLocked(2, 5, 8510021);
  // This item is locked and single, so it would go straight in if the box were closed; the cell
  // must keep 8510011.
  HeldItemRef.Set(8510021, 2, 5);
  Press(kParcelSendCell);
  EXPECT_EQ(Cell(kParcelSendCell).ContentId, 8510011);
}

TEST_F(ParcelCellsTest, TheSendCellRefusesWornLockedAndOutsideItems) {
  g_pMyInfoState->Pockets().equipment[2].itemId = 8510011;
  // The lock rules out the missing trade flag as the cause, which leaves the item being worn as
  // the ground for refusal.
  g_pMyInfoState->Pockets().equipment[2].Locked = 1;
  HeldItemRef.Set(8510011, 0, 2);
  Press(kParcelSendCell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1073084"});
  EXPECT_EQ(+HeldItemRef.itemId, 8510011) << "left held";

  Put(2, 1, 8510011);
  g_pMyInfoState->Pockets().pockets[1][1].Locked = 1;
  // A lock alone lets an item be sent, as PutLocked relies on; with a counter of 2 the cell
  // refuses it and, unlike a worn item, lets it go.
  g_pMyInfoState->Pockets().pockets[1][1].LockCounter = 2;
  HeldItemRef.Set(8510011, 2, 1);
  Press(kParcelSendCell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1075006"});
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(Cell(kParcelSendCell).ContentId, -1);
}

TEST_F(ParcelCellsTest, ThePetCellKeepsAFusedPetHeldAndTakesOnlyUsablePets) {
  Put(5, 0, 9220011);
  HeldItemRef.Set(9220011, 5, 0);
  Press(kParcelPetCell);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074331"});
  EXPECT_EQ(+HeldItemRef.itemId, 9220011);
  // Placed in pocket 5 like the pet above, so the two outcomes differ by item and not by pocket.
  Put(5, 1, 8510011);
  HeldItemRef.Set(8510011, 5, 1);
  Press(kParcelPetCell);
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "not a pet: refused and let go";
  EXPECT_EQ(Cell(kParcelPetCell).ContentId, -1);
}

TEST_F(ParcelCellsTest, TheSelectedAndHoveredEntryIsTakenOutMoneyWithoutRoom) {
  Entry(3, 9800006);
  Entry(5, 8510011);
  Hover(kParcelFirstReceivedCell + 3);
  Press(kParcelFirstReceivedCell + 3);
  EXPECT_EQ(Selected(), 3);
  Hover(kParcelFirstReceivedCell + 4);
  // The message goes to cell 3 while the last hover was on cell 4, so nothing may be sent. The
  // selection survives, since the next right click works without choosing the entry again.
  Press(kParcelFirstReceivedCell + 3, WM_RBUTTONDOWN);
  EXPECT_TRUE(sent_.sent.empty()) << "the mouse left the selected entry";
  Hover(kParcelFirstReceivedCell + 3);
  Press(kParcelFirstReceivedCell + 3, WM_RBUTTONDOWN);
  ASSERT_EQ(sent_.sent.size(), 1u);
  // Bytes 4 and 5 hold 0x0010, the full length of 16, and the last four bytes hold the entry index
  // 3, low byte first.
  EXPECT_EQ(sent_.sent[0], (std::vector<uint8_t>{0x05, 0x01, 0xD1, 0x02, 0x10, 0x00, 0xE6, 0x03,
                                                 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Selected(), -1);

  // Another item needs a free cell of its pocket.
  for (int32_t c = 0; c < 72; ++c) Put(2, c, 8510021);
  // All 72 cells of pocket 2 are now filled, so 8510011 has nowhere to go.
  Hover(kParcelFirstReceivedCell + 5);
  Press(kParcelFirstReceivedCell + 5);
  EXPECT_EQ(Selected(), 5);
  Press(kParcelFirstReceivedCell + 5, WM_RBUTTONDOWN);
  EXPECT_EQ(sent_.sent.size(), 1u);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1015561");
  // A failed take-out keeps the entry selected, whereas the successful one above reset it to -1.
  EXPECT_EQ(Selected(), 5);

  // An empty entry clears the choice.
  Hover(kParcelLastReceivedCell);
  Press(kParcelLastReceivedCell);
  EXPECT_EQ(Selected(), -1);
}

}  // namespace
}  // namespace vaelmoor
