// The bag grid: hit test, wheel, pick-up and the drops within the bag, from the warehouse and
// of equipped items, the warehouse deposit, and the faults mended on the way.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <memory>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/database_gate_items.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "platform/system_info.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/own_display.h"
#include "state/own_party.h"
#include "state/own_trade.h"
#include "state/state_inventory.h"
#include "support/auto_hunt_port_fake.h"
#include "support/cash_shop_port_fake.h"
#include "support/dialog_objects_port_fake.h"
#include "support/event_features_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/gate_stage_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/kb_quiz_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/ox_quiz_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "support/scene_event_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/gate_notice_adapter.h"
#include "ui/inventory/bag_left_click.h"
#include "ui/inventory/inven_list_box_double_click.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Bytes = std::vector<uint8_t>;

class InventoryGridTest : public test::InventoryTest {};

TEST_F(InventoryGridTest, APressOnAScrolledGridNamesTheContentCell) {
  list_->scrollBar.SetPosition(1);
  const int32_t x = list_->itemArea.left + 225, y = list_->itemArea.top + 10;
  list_->HandleMouse(WM_RBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  EXPECT_EQ(list_->pressedCell, 11);  // row 1 of the content, the column clamped to 5

  // On the spacing between cells no cell is named; outside the grid the last one stays.
  list_->cellSpacing = 4;
  list_->HandleMouse(WM_RBUTTONDOWN, list_->itemArea.left + 35, y, 0, 0);
  EXPECT_EQ(list_->pressedCell, -1);
  list_->pressedCell = 7;
  list_->HandleMouse(WM_RBUTTONDOWN, list_->itemArea.left - 5, y, 0, 0);
  EXPECT_EQ(list_->pressedCell, 7);
}

// The new-item marker goes with the first mouse message on the list other than a move, once
// its cell has been seen (second phase); before that it stays.
TEST_F(InventoryGridTest, ASeenNewItemMarkerGoesWithTheNextPressButNotWithAMove) {
  ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  struct Case {
    int16_t mode;
    uint32_t message;
    int16_t after;
  };
  const Case cases[] = {{2, WM_MOUSEMOVE, 2},  {2, WM_LBUTTONDOWN, 0}, {2, WM_RBUTTONDOWN, 0},
                        {2, WM_MOUSEWHEEL, 0}, {1, WM_LBUTTONDOWN, 1}, {2, WM_LBUTTONUP, 0}};
  ShowTab(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " message " << c.message);
    cursor = ItemCursorState{};
    cursor.mode = c.mode;
    cursor.itemId = 8510011;
    cursor.pocketTab = 1;
    cursor.slot = 3;
    const auto [x, y] = PointOf(3);
    list_->HandleMouse(c.message, x, y, 0, MakeLParam(x, y));
    EXPECT_EQ(cursor.mode, c.after);
    EXPECT_EQ(cursor.itemId, c.after == 0 ? -1 : 8510011);
    HeldItemRef.Clear();
  }
}

TEST_F(InventoryGridTest, TheWheelScrollsTowardTheFirstRowAndIsTaken) {
  SetWheelScrollLines(3);
  list_->scrollBar.SetTrackRange(0, 12);
  list_->scrollBar.SetPosition(3);
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEWHEEL, -100, -100, uint64_t{240} << 16, 0));
  EXPECT_EQ(list_->scrollBar.position, 0);
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEWHEEL, 0, 0, uint64_t{0xFF88} << 16, 0));  // -120
  EXPECT_EQ(list_->scrollBar.position, 3);
  for (uint32_t m : {WM_RBUTTONUP, WM_MBUTTONDOWN, WM_RBUTTONDBLCLK})
    EXPECT_FALSE(list_->HandleMouse(m, 0, 0, 0, 0)) << m;
}

TEST_F(InventoryGridTest, APocketTwoItemIsPickedUpThenMovedWithinThePocket) {
  ShowTab(2);
  Put(2, 5, 8510011);
  EXPECT_FALSE(Press(5));
  EXPECT_EQ(+HeldItemRef.itemId, 8510011);
  EXPECT_EQ(HeldItemRef.container, 2);
  EXPECT_EQ(HeldItemRef.cell, 5);
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{403}));
  EXPECT_TRUE(sent_.sent.empty());

  EXPECT_FALSE(Press(9));
  EXPECT_EQ(OnlyBody(108), (Bytes{0x02, 0x05, 0x02, 0x09, 0, 0, 0, 0}));
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{403, 404}));
  EXPECT_LE(HeldItemRef.itemId, 0);
}

TEST_F(InventoryGridTest, AnEmptyCellPicksUpNothingAndADropOnItsOwnCellSendsNothing) {
  ShowTab(4);
  Press(3);
  EXPECT_EQ(+HeldItemRef.itemId, 0);  // holds nothing
  EXPECT_TRUE(SoundIds().empty());
  Put(4, 3, 8950001);
  Press(3);
  Press(3);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_LE(HeldItemRef.itemId, 0);
}

// The summoned pet's cell is not picked up; what is held stays, and the select sound still
// follows for a held item.
TEST_F(InventoryGridTest, TheSummonedPetsCellIsNotPickedUp) {
  ShowTab(5);
  Put(5, 2, 9212000);
  state_->Pockets().SummonedPetCell = 2;
  Press(2);
  EXPECT_LE(HeldItemRef.itemId, 0);
  EXPECT_TRUE(SoundIds().empty());
  HeldItemRef.Set(8510011, 10, 3);  // a container the drops do not know
  Press(2);
  EXPECT_EQ(+HeldItemRef.itemId, 8510011);
  EXPECT_EQ(HeldItemRef.container, 10);
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{403}));
  EXPECT_TRUE(sent_.sent.empty());
  HeldItemRef.Clear();
}

TEST_F(InventoryGridTest, AnEquippedItemGoesBackToItsPocketOnlyOverAnItemOfItsSlot) {
  ShowTab(1);
  Put(1, 4, 8120000);
  HeldItemRef.Set(8150000, 0, 1);  // a slot-1 item taken off equipment slot 1
  Press(4);
  EXPECT_EQ(OnlyBody(108), (Bytes{0x00, 0x01, 0x01, 0x04, 0, 0, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0);

  // From slot 0 the same cell is no swap: it stays held and nothing goes out.
  sent_.sent.clear();
  HeldItemRef.Set(8010005, 0, 0);
  Put(1, 4, 8150000);
  Press(4);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(+HeldItemRef.itemId, 8010005);
}

// A weapon taken off goes back over a pocket-1 weapon only while the player has no action
// under way and the cell's weapon fits the off-hand item of slot 20; over a quiver it stays held.
TEST_F(InventoryGridTest, AnEquippedWeaponGoesBackOnlyOverAWeaponItsOffHandTakes) {
  test::StringTableFixture texts({1090040, 1090090});
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  struct Case {
    const char* what;
    int32_t pendingAction, target, offHand;
    const char16_t* notice;  // empty: no notice
    bool sent, held;
  };
  const Case cases[] = {
      {"an action under way", 7, 8010100, 0, u"T1090040", false, false},
      {"an off-hand the cell's weapon does not take", 0, 8010100, 7410005, u"T1090090", false,
       true},
      {"a quiver in the cell", 0, 7410010, 0, u"", false, true},
      {"no off-hand", 0, 8010100, 0, u"", true, false},
  };
  ShowTab(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player.m_nUseSkillId = c.pendingAction;
    Put(1, 4, c.target);
    state_->Pockets().equipment[0].itemId = 8010005;
    state_->Pockets().equipment[20].itemId = c.offHand;
    HeldItemRef.Set(8010005, 0, 0);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    Press(4);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice);
    if (c.sent)
      EXPECT_EQ(OnlyBody(108), (Bytes{0, 0, 1, 4, 0, 0, 0, 0}));
    else
      EXPECT_TRUE(sent_.sent.empty());
    EXPECT_EQ(HeldItemRef.itemId > 0, c.held);
  }
  g_pMyStage = nullptr;
  HeldItemRef.Clear();
}

// An equipped pocket-2 item does not go back onto a cell that the first open window's cell
// shows; without such a window it goes out.
TEST_F(InventoryGridTest, AnEquippedPocketTwoItemIsNotDroppedOnACellAWindowShows) {
  test::StringTableFixture texts({1074335});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CGUIDialog& repair = Dialog(kEnchantRepairDialogId, 600, 0, 50, 50);
  repair.AddSlot(kEnchantRepairCell, 0, 0, 0, 34, 34, 1, nullptr);
  CGUIDialog& shout = Dialog(kSanginShoutDialogId, 600, 100, 50, 50);
  shout.AddSlot(kSanginShoutItemCell, 0, 0, 0, 34, 34, 1, nullptr);
  CGUIDialog& process = Dialog(kCaptionsDialogId, 600, 600, 100, 100);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  struct Case {
    CGUIDialog* window;
    uint32_t mode, cell;
    bool taken;
  };
  const Case cases[] = {
      {&repair, 0, kEnchantRepairCell, true},
      {&shout, 0, kSanginShoutItemCell, true},
      {&process, 500007, kCaptionsCell2, true},
      {&process, 500061, kCaptionsCell1, true},
      {&process, 500011, kCaptionsCell3, true},
      {&process, 500011, kCaptionsCell1, false},
      {nullptr, 0, 0, false},
  };
  ShowTab(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.cell);
    for (CGUIDialog* d : {&repair, &shout, &process}) d->visible = 0;
    CaptionEntryList = before;
    if (c.mode != 0) {
      CaptionEntryList.push_back(CaptionEntry{c.mode, 1});
      // The window shows a mode that keeps no bag item from it, so the press reaches the drop.
      CaptionEntryList.push_back(CaptionEntry{500016, 1});
    }
    if (c.window != nullptr) {
      c.window->visible = 1;
      c.window->GetSlot(c.cell)->SetContent(8210100, 2, 5);
    }
    Put(2, 5, 0);
    state_->Pockets().equipment[2].itemId = 8210005;
    HeldItemRef.Set(8210005, 0, 2);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    SetItemRequestFlag(0);
    Press(5);
    if (c.taken) {
      ASSERT_GT(MainNoticeLines.count, 0);
      EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1074335");
      EXPECT_TRUE(sent_.sent.empty());
    } else {
      EXPECT_EQ(OnlyBody(108), (Bytes{0, 2, 2, 5, 0, 0, 0, 0}));
    }
    EXPECT_LE(HeldItemRef.itemId, 0);
    if (c.window != nullptr) c.window->GetSlot(c.cell)->SetContent(-1, -1, -1);
  }
  CaptionEntryList = before;
  for (CGUIDialog* d : {&repair, &shout, &process}) d->visible = 0;
}

// An equipped item goes back only when the own state lets the move go: a refused move is told
// (the ammunition with its own text) and lets the item go; a pet's move is checked from its slot.
TEST_F(InventoryGridTest, AnEquippedItemThatMayNotMoveIsRefusedAndLetGo) {
  test::StringTableFixture texts({1074238, 1074255});
  struct Case {
    int32_t tab, cell, target, held, from;
    std::u16string notice;
  };
  const Case cases[] = {
      {1, 4, 0, 8150000, 1, u"T1074238"},        // pocket 1, an empty cell
      {2, 5, 8520001, 8520005, 5, u"T1074255"},  // ammunition in the cell
      {2, 5, 8510001, 8510005, 5, u"T1074238"}, {3, 6, 0, 8800011, 0, u"T1074238"},
      {5, 7, 0, 9212000, 10, u"T1074238"},  // a pet, checked from slot 10
  };
  state_->Party().slotFlagB = 1;  // the own state refuses every move
  for (const Case& c : cases) {
    ShowTab(c.tab);
    Put(c.tab, c.cell, c.target);
    state_->Pockets().equipment[static_cast<size_t>(c.from)].itemId = c.held;
    HeldItemRef.Set(c.held, 0, static_cast<uint8_t>(c.from));
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    Press(c.cell);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice) << c.held;
    EXPECT_TRUE(sent_.sent.empty()) << c.held;
    EXPECT_LE(HeldItemRef.itemId, 0) << c.held;
    state_->Pockets().equipment[static_cast<size_t>(c.from)].itemId = 0;
  }
  state_->Party().slotFlagB = 0;
  ShowTab(1);
  Put(1, 4, 0);
  state_->Pockets().equipment[1].itemId = 8150000;
  HeldItemRef.Set(8150000, 0, 1);
  Press(4);
  EXPECT_EQ(OnlyBody(108), (Bytes{0, 1, 1, 4, 0, 0, 0, 0})) << "an allowed move goes out";
}

// A pocket-1 item that a window's cell shows does not take an equipped item back; each window
// says so with its text, and a listed cell that does not exist ends the drop.
TEST_F(InventoryGridTest, AnEquippedItemIsNotSwappedWithAnItemAWindowShows) {
  test::StringTableFixture texts({1074335, 1074406});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CGUIDialog& process = Dialog(kCaptionsDialogId, 600, 600, 100, 100);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  CGUIDialog& repair = Dialog(kEnchantRepairDialogId, 600, 0, 100, 100);
  repair.AddSlot(kEnchantRepairCell, 0, 0, 0, 34, 34, 1, nullptr);
  struct Case {
    CGUIDialog* window;
    uint32_t mode, cell;
    std::u16string notice;  // empty: the swap goes out
  };
  const Case cases[] = {{&process, 500013, kCaptionsCell4, u"T1074406"},
                        {&process, 500013, kCaptionsCell3, u""},
                        {&repair, 0, kEnchantRepairCell, u"T1074335"}};
  ShowTab(1);
  for (const Case& c : cases) {
    CaptionEntryList = before;
    if (c.mode != 0) CaptionEntryList.push_back(CaptionEntry{c.mode, 1});
    process.visible = c.window == &process ? 1 : 0;
    repair.visible = c.window == &repair ? 1 : 0;
    for (CGUIDialog* d : {&process, &repair})
      for (uint32_t id : std::initializer_list<uint32_t>{
               kCaptionsCell1, kCaptionsCell2, kCaptionsCell3, kCaptionsCell4, kCaptionsCell5,
               kCaptionsCell6, kCaptionsCell7, kEnchantRepairCell})
        if (CGUISlot* slot = d->GetSlot(id)) {
          slot->SourceList = id == c.cell ? 1 : -1;
          slot->SourceIndex = id == c.cell ? 4 : -1;
        }
    Put(1, 4, 8120000);
    state_->Pockets().equipment[1].itemId = 8150000;
    HeldItemRef.Set(8150000, 0, 1);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    const bool handled = Press(4);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice) << c.cell;
    EXPECT_LE(HeldItemRef.itemId, 0) << c.cell;
    if (c.notice.empty()) {
      EXPECT_EQ(OnlyBody(108), (Bytes{0, 1, 1, 4, 0, 0, 0, 0})) << c.cell;
    } else {
      EXPECT_TRUE(handled) << c.cell;
      EXPECT_TRUE(sent_.sent.empty()) << c.cell;
    }
  }
  CaptionEntryList = before;
  process.visible = 0;
  repair.GetSlot(kEnchantRepairCell)->id = kEnchantRepairCell + 1000;  // the cell is gone
  HeldItemRef.Set(8150000, 0, 1);
  sent_.sent.clear();
  EXPECT_FALSE(Press(4));
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(+HeldItemRef.itemId, 8150000) << "a missing cell keeps the item held";
}

// A pet goes back onto a registered pet's cell only while that cell's entry is set.
// A pocket-3 move onto a cell the item-process window keeps is taken: cell 1 while both look
// modes run, the look ticket's cell in mode 500040, and any cell in the modes whose cells take
// pocket-3 items; the other modes let the move go out.
TEST_F(InventoryGridTest, APocketThreeMoveIsTakenByTheProcessWindowsLookModes) {
  test::StringTableFixture texts({1074334});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CGUIDialog& process = Dialog(kCaptionsDialogId, 600, 600, 100, 100);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  struct Case {
    std::vector<uint32_t> modes;
    int32_t ticketCell;  // the look ticket's cell
    bool taken;
  };
  const Case cases[] = {
      {{500002, 500069}, -1, true}, {{500002}, -1, false}, {{500069}, -1, false},
      {{500040}, 5, true},          {{500040}, 2, true},   {{500040}, 9, false},
      {{500043}, -1, true},         {{500054}, -1, true},  {{}, -1, false},
  };
  ShowTab(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.modes.empty() ? 0 : c.modes[0]) << " ticket cell " << c.ticketCell);
    CaptionEntryList = before;
    for (uint32_t mode : c.modes) CaptionEntryList.push_back(CaptionEntry{mode, 1});
    // The window shows a mode that keeps no bag item from it, so the press reaches the drop.
    CaptionEntryList.push_back(CaptionEntry{500016, 1});
    process.GetSlot(kCaptionsCell1)->SourceIndex = 5;
    GetStageState().PendingItemSlot = c.ticketCell;
    GetStageState().PendingItemId = 8849019;
    SetItemRequestFlag(0);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    Put(3, 2, 8849019);
    Put(3, 5, 0);  // an empty cell: the item-use refusals of the open window pass it
    HeldItemRef.Set(8849019, 3, 2);
    Press(5);
    EXPECT_LE(HeldItemRef.itemId, 0);
    if (c.taken) {
      EXPECT_EQ(MainNoticeLines.count, 1);
      EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1074334");
      EXPECT_TRUE(sent_.sent.empty());
    } else {
      EXPECT_EQ(OnlyBody(108), (Bytes{3, 2, 3, 5, 0, 0, 0, 0}));
    }
  }
  CaptionEntryList = before;
  ResetStageState();
}

// A pocket-4 move onto a cell the item-process window keeps is taken by its registering modes
// even while the window is hidden; its other modes count only while it shows.
TEST_F(InventoryGridTest, APocketFourMoveIsTakenByTheRegisteringModesEvenWithTheWindowHidden) {
  test::StringTableFixture texts({1074334});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CGUIDialog& process = Dialog(kCaptionsDialogId, 600, 600, 100, 100);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  process.GetSlot(kCaptionsCell2)->SourceIndex = 5;
  struct Case {
    uint32_t mode;
    bool taken;
  };
  const Case cases[] = {{500018, true}, {500030, true}, {500001, false}, {0, false}};
  ShowTab(4);
  process.visible = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CaptionEntryList = before;
    if (c.mode != 0) CaptionEntryList.push_back(CaptionEntry{c.mode, 1});
    Put(4, 2, 8950601);
    Put(4, 5, 0);
    HeldItemRef.Set(8950601, 4, 2);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    Press(5);
    EXPECT_LE(HeldItemRef.itemId, 0);
    if (c.taken) {
      EXPECT_EQ(MainNoticeLines.count, 1);
      EXPECT_TRUE(sent_.sent.empty());
    } else {
      EXPECT_EQ(OnlyBody(108), (Bytes{4, 2, 4, 5, 0, 0, 0, 0}));
    }
  }
  CaptionEntryList = before;
}

TEST_F(InventoryGridTest, AnEquippedPetGoesOntoAnUnregisteredPetCellNot) {
  ShowTab(5);
  Put(5, 3, 9211005);
  state_->Pockets().equipment[10].itemId = 9212000;
  HeldItemRef.Set(9212000, 0, 10);
  Press(3);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_LE(HeldItemRef.itemId, 0);
  state_->Pockets().pocket5Extra[3][0] = 1;
  HeldItemRef.Set(9212000, 0, 10);
  Press(3);
  EXPECT_EQ(OnlyBody(108), (Bytes{0, 10, 5, 3, 0, 0, 0, 0}));
}

// The worn pet stays on while the pet mode holds it (before the bag even changes its tab) and
// while it is ridden; both keep it on the pointer and send nothing.
TEST_F(InventoryGridTest, AWornPetStaysOnUnderThePetModeAndWhileRidden) {
  test::StringTableFixture texts({1020054, 1113078});
  jProject project;
  project.mapView = std::make_unique<jMapView>();
  jProject* const before = g_pProject;
  g_pProject = &project;
  MyStage stage;
  MyStage* const stage_before = g_pMyStage;
  g_pMyStage = &stage;
  state_->Pockets().equipment[10].itemId = 9212000;
  ShowTab(1);
  PetMode = 1;
  HeldItemRef.Set(9212000, 0, 10);
  Press(3);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1020054");
  EXPECT_EQ(HeldItemRef.itemId, 9212000) << "the pet stays on the pointer";
  EXPECT_TRUE(test::Events().empty()) << "the tab does not change";
  PetMode = 0;
  ShowTab(5);
  jObject_PET* pet = project.GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->ridden = 1;
  Press(3);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1113078");
  EXPECT_EQ(HeldItemRef.itemId, 9212000);
  pet->ridden = 0;
  Press(3);
  // Onto an empty cell the move names the reserved pet cell, none (-1) here.
  EXPECT_EQ(OnlyBody(108), (Bytes{0, 10, 5, 0xFF, 0, 0, 0, 0}));
  g_pMyStage = stage_before;
  g_pProject = before;
}

// The pet's own container goes back to the summoned pet's cell, whatever cell is clicked, but
// not while the pet is ridden.
TEST_F(InventoryGridTest, ThePetContainersItemWaitsWhileThePetIsRidden) {
  test::StringTableFixture texts({1113078});
  jProject project;
  project.mapView = std::make_unique<jMapView>();
  jProject* const before = g_pProject;
  g_pProject = &project;
  MyStage stage;
  MyStage* const stage_before = g_pMyStage;
  g_pMyStage = &stage;
  jObject_PET* pet = project.GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->ridden = 1;
  state_->Pockets().SummonedPetCell = 4;
  ShowTab(5);
  HeldItemRef.Set(9220041, 11, 0);
  Press(7);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1113078");
  EXPECT_EQ(HeldItemRef.itemId, 9220041) << "the item stays on the pointer";
  pet->ridden = 0;
  Press(7);
  EXPECT_EQ(OnlyBody(108), (Bytes{88, 0, 5, 4, 0, 0, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0);
  g_pMyStage = stage_before;
  g_pProject = before;
}

TEST_F(InventoryGridTest, AWarehouseItemSwitchesToItsTabThenIsWithdrawnFromItsOwnTab) {
  Warehouse(1);  // tab 1 shown; the item was taken from tab 0
  ShowTab(1);
  HeldItemRef.Set(8510011, 6, 3);
  Press(9);
  ASSERT_EQ(test::Events().size(), 1u);
  EXPECT_EQ(test::Events()[0].id, kInventoryPocket2Tab);
  EXPECT_EQ(test::Events()[0].code, 0x0101u);
  EXPECT_EQ(+HeldItemRef.itemId, 8510011);
  EXPECT_TRUE(sent_.sent.empty());

  ShowTab(2);
  Press(9);
  EXPECT_EQ(OnlyBody(173), (Bytes{0x00, 0x00, 0x03, 0x00, 0x09, 0x00, 0x02, 0x00, 1, 0, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0);
}

TEST_F(InventoryGridTest, ARightClickWithTheWarehouseOpenDepositsASingleItem) {
  Warehouse(0);
  ShowTab(1);
  Put(1, 4, 8150000);
  Press(4, WM_RBUTTONDOWN);
  EXPECT_EQ(OnlyBody(172), (Bytes{0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 1, 0, 0, 0}));
  EXPECT_LE(Inventory().WarehouseSelRef.itemId, 0);
}

TEST_F(InventoryGridTest, ACountedItemOpensTheQuantityBoxWithItsCount) {
  Warehouse(0);
  CGUIDialog& box = QuantityBox();
  ShowTab(2);
  Put(2, 6, 8450000, 37);
  Press(6, WM_RBUTTONDOWN);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(box.visible, 1);
  EXPECT_EQ(box.GetIMEEditBox(kCountBoxEntry)->buffer.text, u"37");
  EXPECT_EQ(NumberEntryPurpose(), 6) << "the purpose the OK button answers by";
  EXPECT_EQ(Inventory().QuantityCell, 6);
}

TEST_F(InventoryGridTest, ALockedWarehouseTabRefusesTheDepositAndKeepsTheChoice) {
  test::StringTableFixture texts({1017001});
  Warehouse(2);
  ShowTab(1);
  Put(1, 4, 8150000);
  ClearRecentSystemMessages();
  Press(4, WM_RBUTTONDOWN);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1017001");
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(+Inventory().WarehouseSelRef.itemId, 8150000);
}

// A held item of container 13 outside every band names no destination (the move would carry
// 255s): nothing is sent.
TEST_F(InventoryGridTest, ASwapWithoutADestinationIsNotSent) {
  ShowTab(2);
  HeldItemRef.Set(8999999, 13, 0);
  Press(4);
  EXPECT_TRUE(sent_.sent.empty());
  HeldItemRef.Set(8650000, 13, 0);
  Press(4);
  EXPECT_EQ(OnlyBody(108), (Bytes{13, 0, 2, 4, 0, 0, 0, 0}));
}

// A private-shop item put back with a press between cells passes the slot test and goes out
// with no destination (-1), and the reference is released. (The routing's bounds check stops
// such a press of the grid first; the left-click head is called here alone.)
TEST_F(InventoryGridTest, AShopItemReturnedBetweenCellsGoesOutWithNoDestination) {
  ShowTab(1);
  Inventory().ShopListDragRef.Set(8010001, 1, 2);
  list_->pressedCell = -1;
  EXPECT_FALSE(BagLeftClick(*list_));
  EXPECT_EQ(OnlyBody(422), (Bytes{2, 0, 1, 0, 0xFF, 0xFF, 0, 0}));
  EXPECT_LE(Inventory().ShopListDragRef.itemId, 0);
  sent_.sent.clear();

  Inventory().ShopListDragRef.Set(8010001, 1, 2);
  Press(3);
  EXPECT_EQ(OnlyBody(422), (Bytes{2, 0, 1, 0, 3, 0, 0, 0}));
  EXPECT_LE(Inventory().ShopListDragRef.itemId, 0);
}

TEST_F(InventoryGridTest, TheBagHoverNamesOnlyUnlockedCells) {
  ShowTab(3);
  const auto [x, y] = PointOf(8);
  list_->HandleMouse(WM_MOUSEMOVE, x, y, 0, 0);
  EXPECT_EQ(HoverItemPos.kind, 3);
  EXPECT_EQ(HoverItemPos.index, 8);
  EXPECT_EQ(HoverItemPos.owner, kInventoryDialogId);
  // Out of the grid: the cell is forgotten, the tooltip reference kept.
  list_->HandleMouse(WM_MOUSEMOVE, -50, -50, 0, 0);
  EXPECT_EQ(list_->hoverCell, -1);
  EXPECT_EQ(HoverItemPos.index, 8);
}

// The box-contents list names a cell only below its item count (none are kept yet).
TEST_F(InventoryGridTest, TheBoxContentsListHoversOnlyBelowItsCount) {
  CGUIDialog& box = Dialog(kSelectBoxDialogId, 0, 0, 200, 200);
  CGUIInvenListBox* contents = nullptr;
  ASSERT_TRUE(box.AddInvenListBox(kSelectBoxGrid, 9, 28, 37, 37, 3, 3, &contents));
  box.Refresh();
  HoverItemPos = ItemPos{25, 4, kSelectBoxGrid};
  contents->HandleMouse(WM_MOUSEMOVE, contents->itemArea.left + 5, contents->itemArea.top + 5, 0,
                        0);
  EXPECT_EQ(contents->hoverCell, 0);
  EXPECT_EQ(HoverItemPos.kind, -1);
}

// Records are read through the one checked accessor: anything outside the equipment and the
// five pockets is an empty record.
TEST_F(InventoryGridTest, RecordsOutsideTheirArraysReadEmpty) {
  Put(1, 71, 8010001);
  EXPECT_EQ(+BagRecord(1, 71).itemId, 8010001);
  for (auto [container, cell] : std::vector<std::pair<int32_t, int32_t>>{
           {1, 72}, {0, 25}, {6, 0}, {-1, 0}, {5, -1}, {255, 255}})
    EXPECT_EQ(+BagRecord(container, cell).itemId, 0) << container << " " << cell;
  EXPECT_EQ(+WarehouseRecord(4, 0).itemId, 0);
  EXPECT_EQ(+WarehouseRecord(0, 40).itemId, 0);
}

TEST_F(InventoryGridTest, AProgressOfAZeroMaximumIsNeverComplete) {
  EXPECT_FALSE(ProgressComplete(100, 0));
  EXPECT_FALSE(ProgressComplete(5, -3));
  EXPECT_FALSE(ProgressComplete(99, 100));
  EXPECT_TRUE(ProgressComplete(100, 100));
  EXPECT_EQ(MaxProgressOf(8510011), 0);  // no item file: unknown, not complete
}

TEST_F(InventoryGridTest, TheMaximumProgressIsTheSectionSevenRecordsMaximum) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(7, 8510011, u"Lamp").Field(4, 250), 7);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  EXPECT_EQ(MaxProgressOf(8510011), 250);
  EXPECT_TRUE(ProgressComplete(250, MaxProgressOf(8510011)));
  EXPECT_FALSE(ProgressComplete(249, MaxProgressOf(8510011)));
  EXPECT_EQ(MaxProgressOf(8510012), 0) << "no record of its own";
  EXPECT_EQ(MaxProgressOf(8010001), 0) << "not a section-7 id";
  ResetGameDataState();
}

// Pocket sizes follow the low byte of the stored count; the setter keeps 0..8.
TEST_F(InventoryGridTest, PocketSizesReadTheLowByteAndStoredCountsAreClamped) {
  const int32_t raw[] = {0, 8, 0x1FF, 0x103};
  const int32_t sizes[] = {24, 72, 18, 42};
  for (int i = 0; i < 4; ++i) {
    list_->pocketExtension[0] = raw[i];
    EXPECT_EQ(GetPocketSlotCount(1), sizes[i]) << raw[i];
  }
  list_->SetPocketExtension(1, 100);
  EXPECT_EQ(GetPocketSlotCount(2), 72);
  list_->SetPocketExtension(2, -5);
  EXPECT_EQ(GetPocketSlotCount(3), 24);
  list_->SetPocketExtension(9, 3);  // no such pocket: ignored
  EXPECT_EQ(GetPocketSlotCount(0), 18);
  EXPECT_EQ(GetPocketSlotCount(10), 18);
  EXPECT_EQ(list_->GetPocketExtension(8), -1);
  list_->pocketExtension[8] = 3;  // the ninth pocket reads the getter's -1, not its entry
  EXPECT_EQ(GetPocketSlotCount(9), 18);

  // A count promising more than 72 cells never reads beyond the pocket.
  list_->pocketExtension[3] = 0x7F;
  Put(4, 71, 8950001, 5);
  EXPECT_EQ(CountItemInPockets(8950001), 5);
  EXPECT_EQ(FindFreeSlotInPocket(4), 0);
}

TEST(InventoryMessagesTest, TheInitialisersWriteTheirHeadersAndEmptyValues) {
  SendSerial = 0x1234;
  FieldMsg109 m109;
  m109.Init();
  EXPECT_EQ(
      Bytes(m109.data(), m109.data() + 16),
      (Bytes{0x05, 0x01, 0x6D, 0x00, 0x10, 0x00, 0x82, 0x01, 0x34, 0x12, 0, 0, 0xFF, 0xFF, 0, 0}));
  FieldMsg721 parcel;  // the parcel take-out request
  parcel.Init();
  parcel.SetU8(12, 3);
  EXPECT_EQ(Bytes(parcel.data(), parcel.data() + 16),
            (Bytes{0x05, 0x01, 0xD1, 0x02, 0x10, 0x00, 0xE6, 0x03, 0, 0, 0, 0, 0x03, 0x00, 0, 0}));
  FieldMsg173 m173;
  m173.Init();
  EXPECT_EQ(Bytes(m173.data() + 12, m173.data() + 24),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  FieldMsg422 m422;
  m422.Init();
  EXPECT_EQ(m422.U32(8), 0u);
  EXPECT_EQ(m422.U16(6), 0x0105 + 422 + 20);
  SendSerial = kFirstSendSerial;
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The warehouse grid: pick-up, the move within a tab, the withdrawal and the deposit.
class WarehouseGridTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    warehouse_ = &Warehouse(1);
    ASSERT_TRUE(warehouse_->AddInvenListBox(kStorageGrid, 10, 51, 37, 37, 5, 8, &grid_));
    warehouse_->Refresh();
    state_->Pockets().warehouseUnlock.fill(1);
  }
  ItemData& Stored(int32_t tab, int32_t cell) {
    return state_->Pockets().warehouse[static_cast<size_t>(tab * 40 + cell)];
  }
  bool PressGrid(int32_t cell, uint32_t message = WM_LBUTTONDOWN) {
    const int32_t x = grid_->itemArea.left + (cell % 5) * 37 + 10;
    const int32_t y = grid_->itemArea.top + (cell / 5) * 37 + 10;
    return grid_->HandleMouse(message, x, y, 0, MakeLParam(x, y));
  }
  void CheckTab(int32_t tab) {
    for (uint32_t k = 0; k < 4; ++k)
      warehouse_->GetRadioButton(kStorageFirstTab + k)->checked =
          static_cast<uint8_t>(k == static_cast<uint32_t>(tab));
  }
  CGUIDialog* warehouse_ = nullptr;
  CGUIInvenListBox* grid_ = nullptr;
};

TEST_F(WarehouseGridTest, AnItemPickedUpMovesWithinItsTabWithItsCount) {
  Stored(1, 2).itemId = 8800011;
  Stored(1, 2).Count = 25;
  EXPECT_FALSE(PressGrid(2));
  EXPECT_EQ(+HeldItemRef.itemId, 8800011);
  EXPECT_EQ(HeldItemRef.container, 7);
  EXPECT_EQ(HeldItemRef.cell, 2);
  EXPECT_TRUE(sent_.sent.empty()) << "a pick-up sends nothing";
  PressGrid(5);
  EXPECT_EQ(OnlyBody(176), (Bytes{1, 2, 1, 5, 0x19, 0, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0);

  // Dropped while another tab is checked it is only let go.
  PressGrid(2);
  sent_.sent.clear();
  CheckTab(2);
  PressGrid(5);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_LE(HeldItemRef.itemId, 0);
}

TEST_F(WarehouseGridTest, ALockedTabRefusesTheWithdrawalOfAnItemOnly) {
  test::StringTableFixture texts({1017001});
  CheckTab(2);
  state_->Pockets().warehouseUnlock[2] = 0;
  Stored(2, 0).itemId = 8150000;
  ClearRecentSystemMessages();
  PressGrid(1, WM_RBUTTONDOWN);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "an empty cell shows nothing";
  PressGrid(0, WM_RBUTTONDOWN);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1017001");
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_LE(HeldItemRef.itemId, 0) << "the click ends before the pick-up";
}

TEST_F(WarehouseGridTest, ASingleItemIsWithdrawnIntoTheFirstFreeBagCellThenHeld) {
  Stored(1, 3).itemId = 8150000;
  Put(1, 0, 8010001);
  PressGrid(3, WM_RBUTTONDOWN);
  ASSERT_EQ(sent_.sent.size(), 1u);
  const std::vector<uint8_t>& m = sent_.sent[0];
  EXPECT_EQ(m[2] | (m[3] << 8), 173);
  EXPECT_EQ(Bytes(m.begin() + 12, m.begin() + 24),
            (Bytes{1, 0, 3, 0, 1, 0, 0xFF, 0xFF, 1, 0, 0, 0}));
  EXPECT_EQ(+HeldItemRef.itemId, 8150000) << "then picked up as nothing was held";
  EXPECT_EQ(HeldItemRef.container, 7);
}

TEST_F(WarehouseGridTest, AHeldBagItemIsDepositedIntoTheClickedCell) {
  Put(1, 4, 8150000);
  Stored(1, 6).itemId = 8010002;
  HeldItemRef.Set(8150000, 1, 4);
  PressGrid(6);
  ASSERT_EQ(sent_.sent.size(), 1u);
  const std::vector<uint8_t>& m = sent_.sent[0];
  EXPECT_EQ(m[2] | (m[3] << 8), 172);
  EXPECT_EQ(Bytes(m.begin() + 12, m.begin() + 24), (Bytes{1, 0, 4, 0, 1, 0, 6, 0, 1, 0, 0, 0}));
  EXPECT_LE(HeldItemRef.itemId, 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

class DoubleClickTest : public test::InventoryTest {
 protected:
  bool DoubleClick(int32_t cell) {
    const auto [x, y] = PointOf(cell);
    list_->hoverCell = cell;
    return list_->HandleMouse(WM_LBUTTONDBLCLK, x, y, 0, MakeLParam(x, y));
  }
};

TEST_F(DoubleClickTest, AnItemIsEquippedIntoTheSlotItsIdNames) {
  Put(1, 4, 8150000);
  EXPECT_TRUE(DoubleClick(4));
  EXPECT_EQ(OnlyBody(108), (Bytes{1, 4, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{404}));
}

TEST_F(DoubleClickTest, AnEmblemAsksFirstAndKeepsTheRequest) {
  test::StringTableFixture texts({1072016, 1073074});
  Put(1, 4, 8100003);
  ClearRecentSystemMessages();
  EXPECT_FALSE(DoubleClick(4));
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1072016");
  const PendingEquipMove& pending = GetStaticContentState().PendingEmblemEquip;
  EXPECT_EQ(pending.sourcePocket, 1);
  EXPECT_EQ(pending.sourceSlot, 4);
  EXPECT_EQ(pending.targetPocket, 0);
  EXPECT_EQ(pending.targetSlot, 16);
  state_->Pockets().equipment[16].itemId = 8100001;
  DoubleClick(4);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1073074") << "slot 16 taken";
  EXPECT_TRUE(sent_.sent.empty());
}

// An emblem the own state may not move is refused with its red notice for 1600 and let go.
TEST_F(DoubleClickTest, AnEmblemTheOwnStateRefusesIsToldForItsTimeAndLetGo) {
  test::StringTableFixture texts({1074238});
  Put(1, 4, 8100003);
  state_->Party().slotFlagB = 1;  // the own state refuses every move
  MainNoticeLines.count = 0;
  ClearRecentSystemMessages();
  EXPECT_FALSE(DoubleClick(4));
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1074238");
  EXPECT_EQ(MainNoticeLines.life[0], 1600);
  EXPECT_EQ(MainNoticeLines.green[0], 50);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no question";
  EXPECT_LE(HeldItemRef.itemId, 0);
  state_->Party().slotFlagB = 0;
}

// The group-17009 consumables of pocket 3 ask to be used past their level gates; the gates differ
// from the right click's.
TEST_F(DoubleClickTest, Pocket3ConsumablesAskPastTheirLevelGates) {
  test::StringTableFixture texts({1022097, 1022200, 1140278, 1140372, 1074100});
  test::ItemFileWriter file;
  for (int32_t id = 8846411; id <= 8846418; ++id)
    file.Add(test::ItemRecordWriter(6, id, u"Scroll").Field(8, 17009), 6);
  file.Add(test::ItemRecordWriter(6, 8846500, u"Other").Field(8, 17008), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ShowTab(3);
  Inventory().RightClickPocket = 0;
  struct Case {
    int32_t item, level;
    std::u16string box;
  };
  const Case cases[] = {{8846412, 9, u"T1022097"},  {8846412, 10, u"T1074100"},
                        {8846414, 39, u"T1022200"}, {8846416, 79, u"T1140278"},
                        {8846416, 80, u"T1074100"}, {8846417, 99, u"T1140372"},
                        {8846411, 1, u"T1074100"},  {8846500, 1, u""}};
  for (const Case& c : cases) {
    Put(3, 5, c.item);
    state_->Character().level = static_cast<uint8_t>(c.level);
    ClearRecentSystemMessages();
    HeldItemRef.Set(c.item, 3, 5);
    EXPECT_TRUE(DoubleClick(5)) << c.item;
    const std::u16string shown =
        RecentSystemMessages().empty() ? u"" : RecentSystemMessages().back().text;
    EXPECT_EQ(shown, c.box) << c.item << " at level " << c.level;
    EXPECT_LE(HeldItemRef.itemId, 0) << "the click ends as for the other pockets";
  }
  EXPECT_EQ(SystemMessageCell(), 5);
  Put(3, 5, 8846411);
  Cell(3, 5).Locked = 1;
  ClearRecentSystemMessages();
  DoubleClick(5);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "a locked item asks nothing";
  Inventory().RightClickPocket = -1;
  Cell(3, 5).Locked = 0;
  DoubleClick(5);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no question without a right-click pocket";
  EXPECT_TRUE(sent_.sent.empty());
  Inventory().RightClickPocket = 0;
  GetItemDatabase() = ItemDatabase{};
}

// A gift-pocket buff refuses while the buff bar shows one of its kind at least as strong; the
// kind and grade are the record's use kind and value, as for the right click.
TEST_F(DoubleClickTest, AGiftPocketBuffRefusesWhileAsStrongABuffShows) {
  test::StringTableFixture texts({1074093, 1074100});
  test::ItemFileWriter file;
  const auto add = [&](int32_t id, uint32_t kind, uint32_t grade, uint32_t mark) {
    file.Add(test::ItemRecordWriter(6, id).Field(4, kind).Field(5, grade).Field(8, mark), 6);
  };
  add(8812001, 47, 2, 17009);  // the clicked buff
  add(8812002, 47, 2, 0);      // shown buffs: as strong, weaker, of another kind
  add(8812003, 47, 1, 0);
  add(8812004, 5, 9, 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  StateInventory inventory;
  SetInventoryPort(&inventory);
  DatabaseGateItems items;
  SetGateItemPort(&items);
  GateNoticeAdapter notices;
  SetGateNoticePort(&notices);
  test::GateStagePortFake stage;
  ShowTab(3);
  Inventory().RightClickPocket = 0;
  struct Row {
    std::vector<int32_t> shown;
    std::u16string box;
  };
  const Row rows[] = {
      {{}, u"T1074100"}, {{8812003, 8812004}, u"T1074100"}, {{8812004, 8812002}, u"T1074093"}};
  for (const Row& r : rows) {
    Put(3, 5, 8812001);
    stage.buff_icons = r.shown;
    ClearRecentSystemMessages();
    DoubleClick(5);
    ASSERT_EQ(RecentSystemMessages().size(), 1u) << r.shown.size() << " shown";
    EXPECT_EQ(RecentSystemMessages().back().text, r.box) << r.shown.size() << " shown";
  }
  EXPECT_TRUE(sent_.sent.empty());
  SetGateNoticePort(nullptr);
  SetGateItemPort(nullptr);
  SetInventoryPort(nullptr);
  GetItemDatabase() = ItemDatabase{};
}

// A bag item that a feature window's cell shows is not equipped by a double click; the window's
// mode names the text, and a listed cell that does not exist ends the click. (The general slot
// check before it skips the last window of the manager's list, which each window here is.)
TEST_F(DoubleClickTest, AnItemAFeatureWindowShowsStaysInTheBag) {
  test::StringTableFixture texts({1074335, 1074406, 1080051});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  CGUIDialog& process = Dialog(kCaptionsDialogId, 600, 600, 100, 100);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  const auto clickShown = [&](CGUIDialog& window, uint32_t shownCell, int32_t pocket) {
    for (uint32_t id : std::initializer_list<uint32_t>{
             kCaptionsCell1, kCaptionsCell2, kCaptionsCell3, kCaptionsCell4, kCaptionsCell5,
             kCaptionsCell6, kCaptionsCell7, kSanginShoutItemCell})
      if (CGUISlot* slot = window.GetSlot(id)) {
        slot->SourceList = id == shownCell ? pocket : -1;
        slot->SourceIndex = id == shownCell ? 4 : -1;
      }
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    EXPECT_TRUE(DoubleClick(4));
    const int32_t n = MainNoticeLines.count;
    return n == 0 ? std::u16string() : std::u16string(MainNoticeLines.texts[n - 1]);
  };
  // The item is one the window's mode takes (the bag's own refusal for an open window passes).
  struct Case {
    uint32_t mode, cell;
    int32_t pocket;
    int8_t property;        // the record's property kind, which mode 500012 needs
    std::u16string notice;  // empty: the item is equipped
  };
  const Case cases[] = {
      {500012, kCaptionsCell3, 1, 1, u"T1080051"},
      {500013, kCaptionsCell4, 1, 0, u"T1074406"},
      {500013, kCaptionsCell3, 1, 0, u""},
      {500061, kCaptionsCell2, 1, 0, u"T1074335"},
      {500061, kCaptionsCell5, 1, 0, u""},
      {500061, kCaptionsCell2, 2, 0, u""},  // the cell shows another pocket's record
      {0, kCaptionsCell1, 1, 0, u""},       // no mode on
  };
  ShowTab(1);
  process.visible = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.cell);
    CaptionEntryList = before;
    if (c.mode != 0) CaptionEntryList.push_back(CaptionEntry{c.mode, 1});
    Put(1, 4, 8150000);
    Cell(1, 4).OptionBytes[15] = c.property;
    Cell(1, 4).OptionBytes[17] = c.property;
    EXPECT_EQ(clickShown(process, c.cell, c.pocket), c.notice);
    if (c.notice.empty())
      EXPECT_EQ(OnlyBody(108), (Bytes{1, 4, 0, 1, 0, 0, 0, 0}));
    else
      EXPECT_TRUE(sent_.sent.empty());
  }
  CaptionEntryList = before;
  CaptionEntryList.push_back(CaptionEntry{500013, 1});
  process.GetSlot(kCaptionsCell4)->id = kCaptionsCell4 + 1000;  // the cell is gone
  Put(1, 4, 8150000);
  EXPECT_EQ(clickShown(process, kCaptionsCell3, 1), u"");
  EXPECT_TRUE(sent_.sent.empty()) << "a missing cell ends the click";
  CaptionEntryList = before;
  process.visible = 0;

  CGUIDialog& shout = Dialog(kSanginShoutDialogId, 0, 600, 100, 100);
  shout.AddSlot(kSanginShoutItemCell, 0, 0, 0, 34, 34, 1, nullptr);
  shout.visible = 1;
  Put(1, 4, 8150000);
  EXPECT_EQ(clickShown(shout, kSanginShoutItemCell, 1), u"T1074335");
  EXPECT_TRUE(sent_.sent.empty());
  shout.visible = 0;
}

TEST_F(DoubleClickTest, LockedItemsOfferedItemsAndOtherPocketsSendNothing) {
  Put(1, 0, 8150000);
  Cell(1, 0).Locked = 1;
  EXPECT_TRUE(DoubleClick(0));
  EXPECT_TRUE(sent_.sent.empty()) << "a locked item";
  Cell(1, 0).Locked = 0;
  state_->Pockets().equipment[1].itemId = 8150001;
  state_->Pockets().equipment[1].Locked = 1;
  EXPECT_TRUE(DoubleClick(0));
  EXPECT_TRUE(sent_.sent.empty()) << "onto a locked equipment record";
  ShowTab(4);
  Put(4, 0, 8950601);
  EXPECT_TRUE(DoubleClick(0));
  EXPECT_TRUE(sent_.sent.empty()) << "pocket 4 never equips";
  ShowTab(1);
  list_->cellSpacing = 4;
  const int32_t x = list_->itemArea.left + 35, y = list_->itemArea.top + 10;
  list_->HandleMouse(WM_LBUTTONDBLCLK, x, y, 0, MakeLParam(x, y));
  EXPECT_EQ(list_->pressedCell, -1);
  EXPECT_TRUE(sent_.sent.empty()) << "the spacing names no record";
}

// A timed consumable of group 17009 asks with the days its item has left, keeping its cell.
TEST_F(DoubleClickTest, ATimedConsumableAsksWithItsDaysLeft) {
  test::StringTableFixture texts({1010090, 1140512});
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8890150, u"Timer").Field(8, 17009), 6);
  file.Add(test::ItemRecordWriter(6, 8890653, u"Timer").Field(8, 17009), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  ShowTab(3);
  Inventory().RightClickPocket = 0;
  Put(3, 3, 8890150);
  Cell(3, 3).ExpireTime = -1;
  Put(3, 4, 8890653);
  Cell(3, 4).ExpireTime = static_cast<int32_t>(std::time(nullptr));
  ClearRecentSystemMessages();
  DoubleClick(3);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1010090") << "no expiry: -1 days";
  EXPECT_EQ(stage->Actions().DaysItemSlot, 0) << "a negative time leaves the slot";
  DoubleClick(4);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1140512") << "the second routine";
  EXPECT_EQ(stage->Actions().DaysItemSlot, 4);
  EXPECT_TRUE(sent_.sent.empty());
  g_pMyStage = nullptr;
  GetItemDatabase() = ItemDatabase{};
}

// Items 8849048 and 8849049 ask with their own name and keep the cell for the answer.
TEST_F(DoubleClickTest, TheTwoNamedItemsAskWithTheirName) {
  test::StringTableFixture texts({}, {{1073118, "use %s?"}});
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8849049, u"Lantern"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ShowTab(3);
  Put(3, 7, 8849049);
  ClearRecentSystemMessages();
  EXPECT_TRUE(DoubleClick(7));
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages().back().text, u"use Lantern?");
  EXPECT_EQ(RecentSystemMessages().back().kind, 70899);
  EXPECT_EQ(Inventory().PendingUseSlotAlt, 7);
  Put(3, 7, 8849050);
  ClearRecentSystemMessages();
  DoubleClick(7);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "its neighbour asks nothing";
  EXPECT_TRUE(sent_.sent.empty());
  Inventory().PendingUseSlotAlt = -1;
  GetItemDatabase() = ItemDatabase{};
}

// Pets of pocket 5 stay off their slot on the war maps and, by slot, on the quiz maps.
// Before any send: a pet while the pet mode byte is 1, and any item while either trade byte is
// set, is refused with its notice and let go; the partner's byte alone ends the click silently.
TEST_F(DoubleClickTest, APetModeOrARunningTradeKeepsTheItemInTheBag) {
  test::StringTableFixture texts({1020054, 1010062});
  struct Case {
    const char* what;
    int32_t pocket, item;
    uint8_t petMode, ownTrade, partnerTrade;
    std::u16string notice;  // empty: no notice
    bool sent;
  };
  const Case cases[] = {
      {"a pet in pet mode 1", 5, 9212000, 1, 0, 0, u"T1020054", false},
      {"a slot-15 pet in pet mode 1", 5, 9231011, 1, 0, 0, u"", true},
      {"a pet in pet mode 0", 5, 9212000, 0, 0, 0, u"", true},
      {"an item while the own trade runs", 1, 8150000, 0, 1, 0, u"T1010062", false},
      {"an item while the partner's byte is set", 1, 8150000, 0, 0, 1, u"", false},
      {"a pet while the partner's byte is set", 5, 9212000, 0, 0, 2, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowTab(c.pocket);
    PetMode = c.petMode;
    state_->Trade().tradeMode = c.ownTrade;
    state_->Trade().tradeByte = c.partnerTrade;
    Put(c.pocket, 2, c.item);
    HeldItemRef.Set(c.item, static_cast<uint8_t>(c.pocket), 2);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    DoubleClick(2);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice);
    EXPECT_EQ(!sent_.sent.empty(), c.sent);
    EXPECT_LE(HeldItemRef.itemId, 0);
  }
  PetMode = 0;
  state_->Trade().tradeMode = 0;
  state_->Trade().tradeByte = 0;
}

// A pocket-5 pet that the item-process window's second cell holds for the pet mode 500005 names
// no cell: its green notice, nothing sent; a pet the cell does not hold goes on.
TEST_F(DoubleClickTest, APetTheProcessWindowHoldsIsNotEquipped) {
  test::StringTableFixture texts({1113016, 1113054});
  const std::vector<CaptionEntry> before = CaptionEntryList;
  // The window's own dialog, which its acceptance rules read.
  CGUIDialog& process = CaptionsDialog();
  process.id = kCaptionsDialogId;
  process.SetLocation(600, 600);
  GUIManager.dialogList.Add(&process);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    process.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  process.visible = 1;
  struct Case {
    int32_t item;
    uint32_t mode, cell;
    int32_t shownIndex;
    std::u16string notice;  // empty: the pet goes on
  };
  const Case cases[] = {
      {9212000, 500005, kCaptionsCell2, 2, u"T1113054"},
      {9212000, 500005, kCaptionsCell2, 3, u""},  // the cell holds another pet
  };
  ShowTab(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.mode);
    CaptionEntryList = before;
    CaptionEntryList.push_back(CaptionEntry{c.mode, 1});
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id) {
      process.GetSlot(id)->SourceIndex = id == c.cell ? c.shownIndex : -1;
      process.GetSlot(id)->ContentId = id == c.cell ? c.item : 0;
    }
    Put(5, 2, c.item);
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    const bool handled = DoubleClick(2);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice);
    EXPECT_EQ(sent_.sent.empty(), !c.notice.empty());
    if (!c.notice.empty()) {
      EXPECT_FALSE(handled);
      EXPECT_EQ(list_->pressedCell, -1);
      EXPECT_EQ(MainNoticeLines.green[n - 1], 200);
      EXPECT_EQ(MainNoticeLines.red[n - 1], 0);
    }
  }
  CaptionEntryList = before;
  process.RemoveAllControls();
  process.visible = 0;
}

TEST_F(DoubleClickTest, PetsStayOffTheirSlotsOnWarAndQuizMaps) {
  test::StringTableFixture texts({1065196, 1065206, 1074405, 1032254, 1140207, 1032255, 1030032});
  test::FieldOwnStatePortFake own;
  SetFieldOwnStatePort(&own);
  test::MapLocationPortFake map;
  test::RideMapPortFake ride;
  test::FeatureWindowPortFake windows;
  test::OxQuizPortFake ox_quiz;
  test::KbQuizPortFake kb_quiz;
  test::SceneEventStatePortFake events;
  enum Setting { kNone, kChaosWar, kServerWar, kOxQuiz, kKbQuiz, kKbMapOnly, kMatch };
  struct Case {
    int32_t item;
    Setting setting;
    std::u16string notice;  // empty: the pet goes on
    bool held;              // the refusal keeps the held item
  };
  const Case cases[] = {
      {9212000, kChaosWar, u"T1065196", true},   {9231011, kServerWar, u"T1065206", true},
      {9231011, kOxQuiz, u"T1074405", false},    {9231011, kKbQuiz, u"T1032254", false},
      {9231011, kKbMapOnly, u"", false},         {9212000, kOxQuiz, u"T1140207", false},
      {9212000, kKbMapOnly, u"T1032255", false}, {9212000, kNone, u"", false},
      {9212000, kMatch, u"T1030032", false},     {9231011, kMatch, u"", false},
  };
  ShowTab(5);
  for (const Case& c : cases) {
    ride.chaos_war = c.setting == kChaosWar ? 1 : 0;
    ride.chaos_war_map = c.setting == kChaosWar;
    windows.warState = c.setting == kServerWar ? 1 : 0;
    map.theme = c.setting == kServerWar ? 301 : c.setting == kOxQuiz ? 100 : 1;
    map.stage = c.setting == kServerWar ? 1 : c.setting == kOxQuiz ? 40 : 1;
    ox_quiz.state = c.setting == kOxQuiz ? 1 : 0;
    kb_quiz.state = c.setting == kKbQuiz ? 1 : 0;
    events.kb_quiz_map = c.setting == kKbQuiz || c.setting == kKbMapOnly;
    own.match_state = c.setting == kMatch ? 1 : 0;
    MainNoticeLines.count = 0;
    sent_.sent.clear();
    Put(5, 2, c.item);
    HeldItemRef.Set(c.item, 5, 2);
    DoubleClick(2);
    const int32_t n = MainNoticeLines.count;
    EXPECT_EQ(n == 0 ? u"" : std::u16string(MainNoticeLines.texts[n - 1]), c.notice)
        << c.item << " setting " << c.setting;
    EXPECT_EQ(sent_.sent.empty(), !c.notice.empty()) << c.item << " setting " << c.setting;
    EXPECT_EQ(HeldItemRef.itemId > 0, c.held) << c.item << " setting " << c.setting;
  }
  SetFieldOwnStatePort(nullptr);
}

TEST_F(DoubleClickTest, PetEquipmentGoesOnOnlyToAPetOfItsKind) {
  test::StringTableFixture texts({1113115});
  test::DialogObjectsPortFake world;
  world.worldExists = true;
  world.summonedPetKind = 9210014;
  jProject project;  // pet equipment moves only with a world
  jProject* const before = g_pProject;
  g_pProject = &project;
  ShowTab(5);
  Put(5, 2, 9220041);
  Put(5, 3, 9220041);
  HeldItemRef.Set(9220041, 5, 2);
  EXPECT_FALSE(DoubleClick(2));
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1113115");
  EXPECT_LE(HeldItemRef.itemId, 0) << "the refused item is let go";
  world.summonedPetKind = 9210013;
  EXPECT_TRUE(DoubleClick(3));
  EXPECT_EQ(OnlyBody(108), (Bytes{5, 3, 88, 0, 0, 0, 0, 0}));
  g_pProject = before;
}

// A ridden pet takes no equipment: the notice and nothing sent, the item still held; off the
// pet the same double click sends the move.
TEST_F(DoubleClickTest, PetEquipmentWaitsWhileThePetIsRidden) {
  test::StringTableFixture texts({1113078});
  test::DialogObjectsPortFake world;
  world.worldExists = true;
  world.summonedPetKind = 9210013;
  jProject project;
  project.mapView = std::make_unique<jMapView>();
  jProject* const before = g_pProject;
  g_pProject = &project;
  MyStage stage;
  MyStage* const stage_before = g_pMyStage;
  g_pMyStage = &stage;
  jObject_PET* pet = project.GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->ridden = 1;
  ShowTab(5);
  Put(5, 3, 9220041);
  HeldItemRef.Set(9220041, 5, 3);
  EXPECT_FALSE(DoubleClick(3));
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1113078");
  const int32_t last = MainNoticeLines.count - 1;
  EXPECT_EQ(MainNoticeLines.red[last] + MainNoticeLines.green[last] + MainNoticeLines.blue[last],
            3 * 255);
  EXPECT_EQ(HeldItemRef.itemId, 9220041) << "the item stays held";
  pet->ridden = 0;
  EXPECT_TRUE(DoubleClick(3));
  EXPECT_EQ(OnlyBody(108), (Bytes{5, 3, 88, 0, 0, 0, 0, 0}));
  g_pMyStage = stage_before;
  g_pProject = before;
}

TEST(EquipTargetTest, BandsNameTheirSlots) {
  struct Case {
    int32_t id, pocket, slot;
  } cases[] = {{8150000, 0, 1},  {8010002, 0, 0},  {8100003, 0, 16},
               {7510001, 0, 13}, {9231011, 0, 15}, {9220011, 88, 0},
               {9212000, 0, 10}, {8950601, -1, 0}, {7530001, -1, 0}};
  for (const Case& c : cases) {
    const EquipTarget t = EquipTargetOf(c.id);
    EXPECT_EQ(t.pocket, c.pocket) << c.id;
    if (c.pocket >= 0) {
      EXPECT_EQ(t.slot, c.slot) << c.id;
    }
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The own trade offer grid: single offers with their marks, the closed offer, the equipment.
class TradeOfferGridTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    trade_ = &Dialog(kTradeDialogId, 300, 0, 300, 300);
    ASSERT_TRUE(trade_->AddInvenListBox(kTradeOwnGrid, 33, 87, 37, 37, 3, 4, &grid_));
    trade_->Refresh();
    state_->Trade().tradeMode = 1;
  }
  void Offer(uint8_t pocket, uint8_t cell) {
    HeldItemRef.Set(Cell(pocket, cell).itemId, pocket, cell);
    const int32_t x = grid_->itemArea.left + 10, y = grid_->itemArea.top + 10;
    EXPECT_FALSE(grid_->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y)));
  }
  CGUIDialog* trade_ = nullptr;
  CGUIInvenListBox* grid_ = nullptr;
};

TEST_F(TradeOfferGridTest, ALockedItemIsOfferedAtOnceAndMarkedUntilTheMarksRunOut) {
  for (uint8_t c = 0; c < 13; ++c) {
    Put(1, c, 8150000 + c);
    Cell(1, c).Locked = 1;  // offered at once, whatever the item table says
  }
  Offer(1, 4);
  EXPECT_EQ(OnlyBody(153), (Bytes{1, 0, 4, 0, 1, 0, 0, 0}));
  EXPECT_EQ(state_->Trade().tradeMarksA[0].a, 1);
  EXPECT_EQ(state_->Trade().tradeMarksA[0].b, 4);
  EXPECT_EQ(state_->Trade().tradeMarkIndex, 0);
  EXPECT_LE(HeldItemRef.itemId, 0);
  EXPECT_TRUE(sound_.Started().empty()) << "no sound plays";
  for (uint8_t c = 0; c < 13; ++c)
    if (c != 4) Offer(1, c);
  EXPECT_EQ(sent_.sent.size(), 13u) << "the thirteenth offer is still sent";
  EXPECT_EQ(state_->Trade().tradeMarkIndex, 11);
  EXPECT_EQ(state_->Trade().tradeMarksA[11].b, 11) << "and no mark is written for it";
}

// A counted item opens the quantity box afresh: the topmost dialog loses its focus and the
// count starts empty, whatever the box held before.
TEST_F(TradeOfferGridTest, ACountedItemOpensAnEmptyQuantityBoxThatTakesTheFocus) {
  CGUIDialog& box = QuantityBox();
  box.GetIMEEditBox(kCountBoxEntry)->buffer.SetText(u"77", 2);
  CGUIDialog& top = Dialog(kStorageDialogId, 0, 0, 50, 50);
  top.focus = 1;
  // A tradeable counted item: its second kind is 1.
  const int kind2 = GetItemSectionLayout(6).roleField[static_cast<size_t>(ItemRole::kKind2)];
  ASSERT_GT(kind2, 0);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8800011, u"Potion").Field(kind2, 1), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  Put(3, 2, 8800011);
  Offer(3, 2);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(top.focus, 0);
  EXPECT_EQ(box.focus, 1);
  EXPECT_EQ(box.GetIMEEditBox(kCountBoxEntry)->buffer.text, u"");
  EXPECT_EQ(+HeldItemRef.itemId, 8800011) << "held until the count is confirmed";
  HeldItemRef.Clear();
  GetItemDatabase() = ItemDatabase{};
}

TEST_F(TradeOfferGridTest, AClosedOfferAnEquippedItemAndNothingHeldSendNothing) {
  Put(1, 0, 8150000);
  Cell(1, 0).Locked = 1;
  state_->Trade().tradeMode = 2;
  Offer(1, 0);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_LE(HeldItemRef.itemId, 0);
  state_->Trade().tradeMode = 1;
  state_->Pockets().equipment[0].itemId = 8010001;
  Offer(0, 0);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{400}));
  HeldItemRef.Clear();
  const int32_t x = grid_->itemArea.left + 10, y = grid_->itemArea.top + 10;
  EXPECT_FALSE(grid_->HandleMouse(WM_RBUTTONDOWN, x, y, 0, MakeLParam(x, y)));
  EXPECT_TRUE(sent_.sent.empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The two lists of window 70563: the second refuses any drop, the first tests the held item.
class RegistrationGridTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    window_ = &Dialog(kCashStorageDialogId, 300, 0, 260, 300);
    ASSERT_TRUE(window_->AddInvenListBox(kCashStorageList, 26, 34, 38, 38, 5, 6, &first_));
    ASSERT_TRUE(window_->AddInvenListBox(kCashStorageGiftList, 26, 34, 40, 40, 5, 6, &second_));
    window_->Refresh();
  }
  static void Press(CGUIInvenListBox* list) {
    const int32_t x = list->itemArea.left + 10, y = list->itemArea.top + 10;
    EXPECT_FALSE(list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y)));
  }
  CGUIDialog* window_ = nullptr;
  CGUIInvenListBox* first_ = nullptr;
  CGUIInvenListBox* second_ = nullptr;
};

// Moving over a list names the hovered entry for the tooltip by the list's own table; lists
// whose slot names only some items keep the previous kind and slot for the others.
TEST_F(RegistrationGridTest, TheHoverNamesEachListsEntryForTheTooltip) {
  CGUIDialog& trade = Dialog(kTradeDialogId, 0, 300, 260, 200);
  CGUIInvenListBox* own = nullptr;
  CGUIInvenListBox* other = nullptr;
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOwnGrid, 10, 10, 36, 36, 3, 4, &own));
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOtherGrid, 130, 10, 36, 36, 3, 4, &other));
  CGUIDialog& beauty = Dialog(kBeautyShopDialogId, 600, 300, 260, 200);
  CGUIInvenListBox* looks = nullptr;
  ASSERT_TRUE(beauty.AddInvenListBox(kBeautyShopLooksList, 10, 10, 36, 36, 3, 4, &looks));
  trade.Refresh();
  beauty.Refresh();
  test::CashShopPortFake shop;
  shop.storage[7] = 8890060;
  state_->Trade().tradeItemsA[0].itemId = 8150000;
  state_->Trade().tradeItemsA[1].itemId = 9215000;
  state_->Trade().tradeItemsB[2].itemId = 9215001;
  state_->Pockets().itemAreaB[3].itemId = 9110005;
  const auto moveOver = [](CGUIInvenListBox* list, int32_t cell) {
    const int32_t x = list->itemArea.left + 10 + (cell % list->columns) * list->cellWidth;
    const int32_t y = list->itemArea.top + 10 + (cell / list->columns) * list->cellHeight;
    list->HandleMouse(WM_MOUSEMOVE, x, y, 0, MakeLParam(x, y));
    ASSERT_EQ(list->hoverCell, cell);
  };
  struct Row {
    CGUIInvenListBox* list;
    int32_t cell;
    ItemPos before, after;
  };
  const Row rows[] = {
      {first_, 7, {}, {27, 7, 8890060}},
      {second_, 2, {}, {23, 2, kCashStorageGiftList}},
      {own, 1, {}, {21, 1, kTradeOwnGrid}},
      {own, 0, {3, 8, 11000}, {3, 8, kTradeOwnGrid}},  // not a pet: only the owner changes
      {other, 2, {}, {22, 2, kTradeOtherGrid}},
      {looks, 3, {}, {100, 3, kBeautyShopLooksList}},
      {looks, 4, {3, 8, 11000}, {3, 8, kBeautyShopLooksList}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.list->id << " " << r.cell);
    HoverItemPos = r.before;
    moveOver(r.list, r.cell);
    EXPECT_EQ(HoverItemPos.kind, r.after.kind);
    EXPECT_EQ(HoverItemPos.index, r.after.index);
    EXPECT_EQ(HoverItemPos.owner, r.after.owner);
  }
}

TEST_F(RegistrationGridTest, TheRefusalsSayWhyAndLetGoOnlyWhereTheySaySo) {
  test::StringTableFixture texts({1130055, 1130011, 1113067});
  Put(1, 2, 8150000);
  HeldItemRef.Set(8150000, 1, 2);
  Press(second_);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1130055");
  EXPECT_LE(HeldItemRef.itemId, 0);
  EXPECT_EQ(second_->pressedCell, -1);

  HeldItemRef.Set(8150000, 1, 2);
  state_->Trade().tradeMode = 1;
  Press(first_);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1130011");
  EXPECT_EQ(+HeldItemRef.itemId, 8150000) << "a trade keeps the item held";
  state_->Trade().tradeMode = 0;

  Put(5, 3, 9215000);
  state_->Pockets().pocket5Extra[3][0] = 1;
  HeldItemRef.Set(9215000, 5, 3);
  Press(first_);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1113067");
  EXPECT_LE(HeldItemRef.itemId, 0) << "a registered pet is let go";
  EXPECT_TRUE(sent_.sent.empty());
}

// The states that bar the registration, each alone, in their order: the own guild's war (1 or
// 2), the war phase under way, a battle match and the cash shop holding the player refuse and keep
// the item held; with none of them the item's own test comes next (an unusable item here).
TEST_F(RegistrationGridTest, TheWarMatchAndShopStatesRefuseTheRegistrationInTheirOrder) {
  test::StringTableFixture texts({1061050, 1060033, 1065033, 1040007, 1016096});
  test::GuiBlockPortFake block;
  test::EventFeaturesPortFake events;
  test::CashShopPortFake shop;
  Put(1, 2, 8150000);
  struct Case {
    const char* what;
    int32_t ownGuildWar, guildWar;
    bool match;
    uint8_t shopState;
    const char16_t* text;
  };
  const Case cases[] = {
      {"own guild war 1", 1, 0, false, 0, u"T1061050"},
      {"own guild war 2 before the phase", 2, 2, true, 2, u"T1061050"},
      {"war phase", 0, 2, true, 2, u"T1060033"},
      {"battle match", 0, 1, true, 2, u"T1065033"},
      {"cash shop", 0, 0, false, 2, u"T1040007"},
      {"none", 3, 1, false, 1, u"T1016096"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuildWarState = c.ownGuildWar;
    GetStageState().GuildWarPhase = c.guildWar;
    events.battle_match_active = c.match;
    shop.shop_state_byte = c.shopState;
    ClearRecentSystemMessages();
    HeldItemRef.Set(8150000, 1, 2);
    Press(first_);
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().text, c.text);
    EXPECT_EQ(+HeldItemRef.itemId, 8150000);
  }
  GetStageState().GuildWarPhase = 0;
  GuildWarState = 0;
  EXPECT_TRUE(sent_.sent.empty());
}

// A double click on the storage window's lists asks about taking the entry into the inventory.
class StorageListDoubleClickTest : public RegistrationGridTest {
 protected:
  void SetUp() override {
    RegistrationGridTest::SetUp();
    ClearPreparedTakes();
  }
  void TearDown() override {
    ClearPreparedTakes();
    RegistrationGridTest::TearDown();
  }
  static void ClearPreparedTakes() {
    GetMessageBoxReplyState().PreparedMessage16A = {};
    GetMessageBoxReplyState().PreparedMessage16B = {};
  }
  static bool DoubleClick(CGUIInvenListBox* list, int32_t cell) {
    const int32_t x = list->itemArea.left + 10 + (cell % 5) * list->cellWidth;
    const int32_t y = list->itemArea.top + 10 + (cell / 5) * list->cellHeight;
    ClearRecentSystemMessages();
    return list->HandleMouse(WM_LBUTTONDBLCLK, x, y, 0, MakeLParam(x, y));
  }
  static std::vector<int32_t> Kinds() {
    std::vector<int32_t> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.kind);
    return out;
  }
  test::StringTableFixture texts_{{1016082}};
};

TEST_F(StorageListDoubleClickTest, AStoredEntryAsksAboutItsOwnSlot) {
  test::CashShopPortFake shop;
  shop.storage[7] = 8890060;
  EXPECT_TRUE(DoubleClick(first_, 7));
  EXPECT_EQ(Kinds(), std::vector<int32_t>{37570});
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1016082");
  const MessageBoxReplyState& asked = GetMessageBoxReplyState();
  EXPECT_EQ(GetLe16(asked.PreparedMessage16A.data() + 2), 239u) << "the answer's request";
  EXPECT_EQ(GetLe32(asked.PreparedMessage16A.data() + 12), 7u);
  EXPECT_EQ(asked.ConfirmItemListA, std::vector<int32_t>{8890060});

  EXPECT_FALSE(DoubleClick(first_, 8)) << "an empty entry is not handled";
  EXPECT_TRUE(Kinds().empty());
  EXPECT_EQ(GetLe16(asked.PreparedMessage16A.data() + 2), 239u);
  EXPECT_EQ(GetLe32(asked.PreparedMessage16A.data() + 12), 7u) << "the asked slot stays";
  EXPECT_TRUE(sent_.sent.empty()) << "only the answer sends";
}

TEST_F(StorageListDoubleClickTest, AGiftAsksWhileTheShopKeepsTheBoxAndTheBotRests) {
  test::CashShopPortFake box;
  const int32_t x = second_->itemArea.left + 10, y = second_->itemArea.top + 10;
  EXPECT_FALSE(second_->HandleMouse(WM_LBUTTONDBLCLK, x, y, 0, MakeLParam(x, y)))
      << "no gift box kept";
  box.gifts = std::vector<int32_t>{0, 0, 9110021};
  EXPECT_TRUE(DoubleClick(second_, 1)) << "an empty gift is handled";
  EXPECT_TRUE(Kinds().empty());
  EXPECT_TRUE(DoubleClick(second_, 2));
  EXPECT_EQ(Kinds(), std::vector<int32_t>{37703});
  EXPECT_EQ(GetLe16(GetMessageBoxReplyState().PreparedMessage16B.data() + 2), 461u);
  EXPECT_EQ(GetLe32(GetMessageBoxReplyState().PreparedMessage16B.data() + 12), 2u);

  GetMessageBoxReplyState().PreparedMessage16B = {};
  test::AutoHuntPortFake hunt;
  hunt.running = true;
  EXPECT_TRUE(DoubleClick(second_, 2));
  EXPECT_TRUE(Kinds().empty()) << "nothing asked while the auto-hunt runs";
  EXPECT_EQ(GetMessageBoxReplyState().PreparedMessage16B, (std::array<uint8_t, 16>{}))
      << "nothing prepared";
}

}  // namespace
}  // namespace vaelmoor
