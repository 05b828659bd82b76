// The quick-slot bar's cells: drag and drop of skills and items with the 168 each change sends,
// the refusals, the drawing of an entry, and the slot cases' table.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

#include "../../field/field_test_support.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_id_rules.h"
#include "gui/auto_hunt_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_manager.h"
#include "gui/item_processing_ids.h"
#include "gui/key_config_port.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/tutorial_window_ids.h"
#include "net/field_msg_header.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/own_skills.h"
#include "state/party_state.h"
#include "state/skill_data.h"
#include "support/auto_hunt_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/ride_player_port_fake.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/inventory_test_support.h"
#include "ui/inventory/quick_bar_adapter.h"
#include "ui/inventory/slot_cases.h"
#include "ui/inventory/slot_control_adapter.h"
#include "ui/quick_slot_banks.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// Cells the key configuration closes.
class ClosedCells final : public test::KeyConfigPortFake {
 public:
  bool QuickSlotCellUsable(int32_t index) override { return index != closed; }
  int32_t closed = -1;
};

class QuickSlotTest : public test::InventoryLinkTest {
 protected:
  void SetUp() override {
    InventoryLinkTest::SetUp();
    SetSlotControlPort(&slots_);
    SetKeyConfigPort(&keys_);
    bar_ = &Dialog(kQuickSlotDialogId, 100, 600, 350, 80);
    for (int32_t i = 0; i < 6; ++i)
      bar_->AddSlot(kQuickSlotFirstCell + i, 6 + 37 * i, 43, 0, 34, 34, 0, nullptr);
    for (int32_t i = 0; i < 9; ++i)
      bar_->AddSlot(kQuickSlotTopRowFirstCell + i, 6 + 37 * i, 6, 0, 34, 34, 0, nullptr);
    for (int32_t i = 0; i < 3; ++i)
      bar_->AddSlot(kQuickSlotBottomRowTailFirstCell + i, 6 + 37 * (i + 6), 43, 0, 34, 34, 0,
                    nullptr);
    pet_ = &Dialog(kPetBarDialogId, 0, 0, 200, 60);
    pet_->AddSlot(kPetBarQuickSlot, 81, 5, 0, 34, 34, 0, nullptr);
  }
  void TearDown() override {
    SetKeyConfigPort(nullptr);
    SetSlotControlPort(nullptr);
    InventoryLinkTest::TearDown();
  }
  void Click(uint32_t cell, uint32_t message = WM_LBUTTONDOWN) {
    CGUISlot* slot = (cell == kPetBarQuickSlot ? pet_ : bar_)->GetSlot(cell);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->HandleMouse(message, 0, 0, 0, 0)) << "a cell takes no message";
  }
  static QuickSlotEntry Entry(int32_t index) {
    return GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, index);
  }
  static void SetEntry(int32_t index, int32_t id, uint16_t list, uint16_t at) {
    GetQuickSlotBanks().SetEntry(QuickSlotsPort::kLive, index, QuickSlotEntry{id, list, at});
  }
  static Bytes Body(const Bytes& m) { return {m.begin() + 12, m.begin() + 25}; }

  SlotControlAdapter slots_;
  ClosedCells keys_;
  CGUIDialog* bar_ = nullptr;
  CGUIDialog* pet_ = nullptr;
};

// A skill picked from entry (0, 1) and dropped on entry (1, 3), which holds an item: the pick-up
// empties (0, 1), the drop gives (0, 1) the item first and (1, 3) the skill after it.
TEST_F(QuickSlotTest, ASkillDroppedOnAnItemEntrySwapsTheTwoWithThreeMessages) {
  SetEntry(1, 1001, 2, 4);
  SetEntry(9, 8800050, 3, 7);
  Click(kQuickSlotFirstCell + 1);
  EXPECT_EQ(HeldSlotContent.id, 1001);
  EXPECT_EQ(HeldSlotPos.first, 0);
  EXPECT_EQ(HeldSlotPos.second, 1);
  Click(kQuickSlotFirstCell + 9);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (const Bytes& m : sent) {
    ASSERT_EQ(m.size(), 28u);
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 6), (Bytes{0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00}));
  }
  EXPECT_EQ(Body(sent[0]), (Bytes{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
  EXPECT_EQ(Body(sent[1]), (Bytes{0, 0, 1, 0, 0x32, 0x47, 0x86, 0x00, 3, 0, 7, 0, 0}));
  EXPECT_EQ(Body(sent[2]), (Bytes{1, 0, 3, 0, 0xE9, 0x03, 0, 0, 2, 0, 4, 0, 0}));
  EXPECT_EQ(+Entry(1).itemId, 8800050);
  EXPECT_EQ(+Entry(9).itemId, 1001);
  EXPECT_EQ(Entry(9).pocket, 2);
  EXPECT_EQ(Entry(9).slot, 4);
  EXPECT_LE(HeldSlotContent.id, 0);
  EXPECT_LT(static_cast<int16_t>(HeldSlotPos.first), 0);
}

TEST_F(QuickSlotTest, ABagPotionDroppedOnTheBarFillsTheEntry) {
  Put(3, 0, 8800011, 5);
  HeldItemRef.Set(8800011, 3, 0);
  Click(kQuickSlotFirstCell + 1);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent[0]), (Bytes{0, 0, 1, 0, 0x0B, 0x47, 0x86, 0x00, 3, 0, 0, 0, 0}));
  EXPECT_EQ(+Entry(1).itemId, 8800011);
  EXPECT_EQ(Entry(1).pocket, 3);
  EXPECT_EQ(Entry(1).slot, 0);
  EXPECT_LE(HeldItemRef.itemId, 0);
}

TEST_F(QuickSlotTest, RefusedDropsSendNothing) {
  struct Case {
    uint32_t cell;
    int32_t held;
    uint8_t container;
    bool stillHeld;
    const char* why;
  } cases[] = {
      {kQuickSlotFirstCell + 1, 1150000, 3, false, "a card is never placed: let go"},
      {kQuickSlotFirstCell + 1, 8800011, 6, false, "an item of the warehouse tab 0: let go"},
      {kQuickSlotFirstCell + 1, 7810001, 5, true, "a pocket-5 item stays off the bar"},
      {kPetBarQuickSlot, 8800011, 3, true, "the pet bar's cell takes no consumable"},
      {kQuickSlotFirstCell + 1, 8150000, 1, false, "an item outside the drop set: let go"},
      {kQuickSlotFirstCell + 4, 8800011, 3, true, "a closed cell ignores the click"},
  };
  keys_.closed = 4;
  for (const Case& c : cases) {
    HeldItemRef.Set(c.held, c.container, 2);
    Click(c.cell);
    EXPECT_TRUE(Sent().empty()) << c.why;
    EXPECT_EQ(HeldItemRef.itemId > 0, c.stillHeld) << c.why;
    EXPECT_EQ(+Entry(1).itemId, -1) << c.why;
    EXPECT_EQ(+Entry(4).itemId, -1) << c.why;
  }
  HeldItemRef.Clear();
  Click(kQuickSlotFirstCell + 2);
  EXPECT_TRUE(Sent().empty()) << "an empty entry with nothing held";
}

// While the own character changes form the bar takes no click: nothing is placed or picked up.
TEST_F(QuickSlotTest, TheBarTakesNoClickWhileTheOwnCharacterChangesForm) {
  jSprite body;
  jMotionSet motions;
  jProject project;
  ASSERT_NE(project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f), nullptr);
  jProject* const project_before = g_pProject;
  g_pProject = &project;
  MyStage stage;
  MyStage* const stage_before = g_pMyStage;
  g_pMyStage = &stage;
  Put(3, 0, 8800011, 5);
  SetEntry(2, 1001, 2, 4);
  stage.Actions().PlayerStateCode = 3;
  HeldItemRef.Set(8800011, 3, 0);
  Click(kQuickSlotFirstCell + 1);
  HeldItemRef.Clear();
  Click(kQuickSlotFirstCell + 2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(+Entry(1).itemId, -1);
  EXPECT_LE(HeldSlotContent.id, 0) << "the entry is not picked up";
  // Back in normal play the same click picks the entry up.
  stage.Actions().PlayerStateCode = -1;
  Click(kQuickSlotFirstCell + 2);
  EXPECT_EQ(HeldSlotContent.id, 1001);
  HeldSlotContent = {};
  HeldSlotPos = {};
  Sent();
  g_pMyStage = stage_before;
  g_pProject = project_before;
}

TEST_F(QuickSlotTest, AnEntryThatCannotBeHeldIsClearedByAClick) {
  SetEntry(0, 1150000, 3, 2);
  Click(kQuickSlotFirstCell);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent[0]), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
  EXPECT_EQ(+Entry(0).itemId, -1);
  EXPECT_LE(HeldItemRef.itemId, 0);
  EXPECT_LE(HeldSlotContent.id, 0);

  // A potion entry is picked up as the held item, with the place it came from.
  SetEntry(2, 8800011, 3, 0);
  Click(kQuickSlotFirstCell + 2);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(+HeldItemRef.itemId, 8800011);
  EXPECT_EQ(HeldItemRef.container, 3);
  EXPECT_EQ(HeldSlotPos.second, 2);
}

TEST_F(QuickSlotTest, RightClicksButtonUpsAndAuctionsLeaveTheBarAlone) {
  SetEntry(0, 1150000, 3, 2);
  Click(kQuickSlotFirstCell, WM_RBUTTONDOWN);
  Click(kQuickSlotFirstCell, WM_LBUTTONUP);
  Click(kQuickSlotFirstCell, WM_LBUTTONDBLCLK);
  Dialog(kAuctionSellDialogId, 0, 0, 10, 10);
  Click(kQuickSlotFirstCell);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(+Entry(0).itemId, 1150000);
}

TEST_F(QuickSlotTest, DrawingFollowsTheSkillRecordAndTheStack) {
  // A skill whose record went away empties its entry when drawn.
  SetEntry(0, 1001, 0, 3);
  Inventory().ActiveBuffItemId = 8890214;
  Inventory().ActiveBuffValue = 5;
  bar_->GetSlot(kQuickSlotFirstCell)->Render();
  EXPECT_EQ(+Entry(0).itemId, 0);
  QuickBarAdapter bar;
  EXPECT_EQ(bar.ActiveBuffItemId(), 0) << "the last cell drawn was no buff cell";
  EXPECT_EQ(bar.ActiveBuffValue(), 0);

  // A potion with a stack draws its icon; with none left nothing; a closed cell its mark.
  ResetResourcesState();
  jSprite icon, closed;
  test::MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  test::MakeSprite(closed, {{34, 34}}, &calls_, &releases_);
  GetResourcesState().item_icons[8800011].sprite = &icon;
  SetEntry(1, 8800011, 3, 0);
  Put(3, 0, 8800011, 4);
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  ASSERT_EQ(calls_.size(), 1u);
  Put(3, 0, 8800011, 0);
  calls_.clear();
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_TRUE(calls_.empty());
  ResetResourcesState();
}

TEST_F(QuickSlotTest, EscapeLetsTheHeldContentGo) {
  HeldSlotContent = SlotDragRef{1001, 2, 4};
  QuickBarAdapter bar;
  bar.ClearDragReference();
  EXPECT_EQ(HeldSlotContent.id, -1);
}

TEST(SlotCasesTest, NoIdIsInTwoCases) {
  EXPECT_EQ(SharedSlotCaseId(SlotCases()), -1);
  EXPECT_TRUE(
      std::is_sorted(SlotCases().begin(), SlotCases().end(),
                     [](const SlotCase& a, const SlotCase& b) { return a.first < b.first; }));
  const SlotCase twice[] = {{10, 20}, {30, 40}, {20, 25}};
  EXPECT_EQ(SharedSlotCaseId(twice), 20);
  ASSERT_NE(FindSlotCase(kQuickSlotFirstCell), nullptr);
  EXPECT_EQ(FindSlotCase(kQuickSlotFirstCell), FindSlotCase(kQuickSlotLastCell));
  EXPECT_EQ(FindSlotCase(kHighMixResultDialogId), nullptr);
}

// Each case's two ends find it, and the ids just outside them find the neighbouring case or none.
TEST(SlotCasesTest, EveryCaseIsFoundAtBothEndsAndNotOutsideThem) {
  const std::span<const SlotCase> cases = SlotCases();
  auto holder = [&](int32_t id) -> const SlotCase* {
    for (const SlotCase& c : cases)
      if (id >= c.first && id <= c.last) return &c;
    return nullptr;
  };
  EXPECT_EQ(FindSlotCase(cases.front().first - 1), nullptr);
  EXPECT_EQ(FindSlotCase(cases.back().last + 1), nullptr);
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(FindSlotCase(c.first), &c);
    EXPECT_EQ(FindSlotCase(c.last), &c);
    EXPECT_EQ(FindSlotCase(c.first - 1), holder(c.first - 1));
    EXPECT_EQ(FindSlotCase(c.last + 1), holder(c.last + 1));
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A pocket-3 stack dropped on another stack of the same item: the quick-slot entry on the
// clicked cell stays there while that stack has room and follows to the held cell once it is
// full; then the move itself goes out.
class Pocket3DropTest : public QuickSlotTest {
 protected:
  void Drop(int16_t targetCount) {
    ShowTab(3);
    Put(3, 2, 8810011, 40);
    Put(3, 5, 8810011, targetCount);
    SetEntry(6, 8810011, 3, 5);
    HeldItemRef.Set(8810011, 3, 2);
    sent_.sent.clear();
    Press(5);
  }
};

TEST_F(Pocket3DropTest, TheEntryOnTheClickedStackFollowsOnlyWhenThatStackIsFull) {
  for (const auto& [count, cell] : {std::pair<int16_t, uint16_t>{30, 5}, {100, 2}}) {
    Drop(count);
    const std::vector<Bytes> quick = Sent();
    ASSERT_EQ(quick.size(), 1u) << count;
    EXPECT_EQ(Body(quick[0]),
              (Bytes{1, 0, 0, 0, 0x1B, 0x6E, 0x86, 0, 3, 0, static_cast<uint8_t>(cell), 0, 0}))
        << count;
    EXPECT_EQ(Entry(6).slot, cell) << count;
    EXPECT_EQ(OnlyBody(108), (Bytes{3, 2, 3, 5, 0, 0, 0, 0})) << count;
    EXPECT_LE(HeldItemRef.itemId, 0);
    EXPECT_EQ(Inventory().MoveSourceRef.cell, 2);
    EXPECT_EQ(Inventory().MoveTargetRef.cell, 5);
  }
}

// In a party the other members' assigned items follow the moved stack; the own record does not.
// A held member item refused by the clicked cell's container ends the click without a move.
TEST_F(Pocket3DropTest, ThePartyMembersAssignedItemsFollowTheMove) {
  test::StringTableFixture texts({1050015});
  PartyState& party = GetPartyState();
  const int32_t own = MyCharacterId;
  MyCharacterId = 77;
  party.SetInParty(1);
  auto member = [&](size_t k, int32_t id, int32_t pocket, int32_t slot) {
    party.PartyMemberList[k].characterId = id;
    party.PartyMemberList[k].itemPocket = pocket;
    party.PartyMemberList[k].itemSlot = slot;
  };
  member(0, 77, 3, 2);   // the own record stays
  member(1, 100, 1, 2);  // another pocket stays
  member(2, 101, 3, 2);  // the held stack's record goes to the clicked cell
  member(3, 102, 3, 5);  // after the first match the scan stops
  Drop(30);
  EXPECT_EQ(party.PartyMemberList[0].itemSlot, 2);
  EXPECT_EQ(party.PartyMemberList[1].itemSlot, 2);
  EXPECT_EQ(party.PartyMemberList[2].itemSlot, 5);
  EXPECT_EQ(party.PartyMemberList[3].itemSlot, 5);
  EXPECT_EQ(OnlyBody(108), (Bytes{3, 2, 3, 5, 0, 0, 0, 0}));

  member(2, 101, 3, 5);  // the clicked cell's record takes the held cell
  Drop(30);
  EXPECT_EQ(party.PartyMemberList[2].itemSlot, 2);
  EXPECT_EQ(party.PartyMemberList[3].itemSlot, 5);

  member(2, 101, 3, 2);
  ShowTab(3);
  Put(3, 2, 8810011, 40);
  Put(3, 5, 8843013, 1);
  HeldItemRef.Set(8810011, 3, 2);
  sent_.sent.clear();
  EXPECT_TRUE(Press(5));
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(party.PartyMemberList[2].itemSlot, 2);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1050015");
  EXPECT_LE(HeldItemRef.itemId, 0);

  // Out of a party nothing follows.
  party.SetInParty(0);
  member(2, 101, 3, 2);
  Drop(30);
  EXPECT_EQ(party.PartyMemberList[2].itemSlot, 2);
  party = PartyState();
  MyCharacterId = own;
}

TEST_F(Pocket3DropTest, TheStatResetWindowRefusesTheMoveBeforeAnyQuickSlotMessage) {
  test::StringTableFixture texts({1131010});
  Dialog(kAllStateDownDialogId, 0, 0, 10, 10);
  Drop(30);
  EXPECT_TRUE(Sent().empty()) << "no 168";
  EXPECT_TRUE(sent_.sent.empty()) << "no 108";
  EXPECT_EQ(Entry(6).slot, 5);
  ASSERT_GT(MainNoticeLines.count, 0);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), u"T1131010");
  EXPECT_LE(HeldItemRef.itemId, 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The shout window's item cell draws the linked item and shows its gem only under the mouse.
TEST_F(QuickSlotTest, TheShoutCellDrawsItsItemAndItsGemOnlyUnderTheMouse) {
  ResetResourcesState();
  jSprite icon;
  test::MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[8150000].sprite = &icon;
  GetInventorySprites().socket = std::make_unique<jSprite>();
  test::MakeSprite(*GetInventorySprites().socket, {{8, 8}, {8, 8}, {8, 8}, {8, 8}}, &calls_,
                   &releases_);
  CGUIDialog& shout = Dialog(kSanginShoutDialogId, 0, 0, 300, 120);
  shout.AddSlot(kSanginShoutItemCell, 227, 30, 0, 34, 34, 1, nullptr);
  CGUISlot* cell = shout.GetSlot(kSanginShoutItemCell);
  Put(1, 4, 8150000);
  Cell(1, 4).OptionWords[0] = 1220001;  // a gem of the second group
  cell->SetContent(8150000, 1, 4);
  cell->Render();
  EXPECT_EQ(calls_.size(), 1u) << "the icon alone";
  calls_.clear();
  cell->HandleMouse(WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_EQ(HoverItemPos.owner, kSanginShoutDialogId);
  cell->Render();
  EXPECT_EQ(calls_.size(), 2u) << "the icon and its gem";
  cell->SetContent(-1, -1, -1);
  calls_.clear();
  cell->Render();
  EXPECT_TRUE(calls_.empty());
  GetInventorySprites().socket.reset();
  ResetResourcesState();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A warehouse item is let go over the bar; the click then picks up what the entry holds.
TEST_F(QuickSlotTest, AWarehouseItemIsLetGoAndTheEntryPickedUp) {
  SetEntry(3, 8800011, 3, 2);
  HeldItemRef.Set(8150000, 6, 1);
  Click(kQuickSlotFirstCell + 3);
  EXPECT_EQ(Sent().size(), 1u) << "the pick-up's 168";
  EXPECT_EQ(+HeldItemRef.itemId, 8800011);
  EXPECT_EQ(HeldItemRef.container, 3);
  EXPECT_EQ(+Entry(3).itemId, -1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// On the OX quiz map a bar consumable is drawn shaded; elsewhere it is not.
// Each cell shows the caption of the key that fires it, right-aligned on the cell's right edge and
// 22 pixels down: empty and closed cells too, and the pet bar's cell with caption 18.
TEST_F(QuickSlotTest, TheCellsDrawTheirKeysCaptionAtTheirRightEdge) {
  test::KeyConfigPortFake& keys = keys_;
  jSprite captions;
  test::MakeSprite(captions, {{10, 9}, {12, 9}, {14, 9}}, &calls_, &releases_);
  keys.keyPicture = &captions;
  keys.captionFrames = {{0, 1}, {1, 2}, {18, 0}};
  keys_.closed = 0;
  struct Case {
    CGUIDialog* dialog;
    uint32_t cell;
    int frame;  // -1: no caption drawn
    int32_t x, y;
  };
  for (const Case& c : {Case{bar_, kQuickSlotFirstCell + 1, 2, 100 + 43 + 34 - 14, 600 + 43 + 22},
                        Case{bar_, kQuickSlotFirstCell, 1, 100 + 6 + 34 - 12, 600 + 43 + 22},
                        Case{pet_, kPetBarQuickSlot, 0, 81 + 34 - 10, 5 + 22},
                        Case{bar_, kQuickSlotFirstCell + 2, -1, 0, 0}}) {
    SCOPED_TRACE(c.cell);
    calls_.clear();
    c.dialog->GetSlot(c.cell)->Render();
    std::vector<std::tuple<int, int32_t, int32_t>> drawn;
    for (const test::ImageDrawCall& call : calls_)
      if (test::FrameIn(captions, call) >= 0)
        drawn.emplace_back(test::FrameIn(captions, call), call.x, call.y);
    if (c.frame < 0) {
      EXPECT_TRUE(drawn.empty());
    } else {
      EXPECT_EQ(drawn, (std::vector<std::tuple<int, int32_t, int32_t>>{{c.frame, c.x, c.y}}));
    }
  }
  // Without its sprite nothing is drawn.
  keys.keyPicture = nullptr;
  calls_.clear();
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_TRUE(calls_.empty());
  keys_.closed = -1;
}

// On a special stage with its window open the cells show the tutorial's practice slots, icons
// only, and leave the live entries alone.
TEST_F(QuickSlotTest, TheSpecialStageWindowShowsThePracticeSlotsInstead) {
  ResetResourcesState();
  jSprite icon;
  test::MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[8800011].sprite = &icon;
  SetEntry(0, 1001, 0, 3);  // a skill without its record
  SetEntry(1, 8800011, 3, 0);
  Put(3, 0, 8800011, 0);  // no stack: the live bar draws nothing here
  test::TutorialGuidePortFake guide;
  guide.runs = true;
  guide.slots[1] = 8800011;
  guide.slots[2] = 8800011;
  CGUIDialog window;
  window.id = kTutorialInventoryDialogId;
  window.visible = 1;
  GUIManager.dialogList.Add(&window);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 96;

  bar_->GetSlot(kQuickSlotFirstCell)->Render();
  EXPECT_EQ(+Entry(0).itemId, 1001) << "the live entry is not touched";
  EXPECT_TRUE(calls_.empty());
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_EQ(calls_.size(), 1u);
  calls_.clear();

  // Without the window the live bar is back.
  window.visible = 0;
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_TRUE(calls_.empty());
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&window));
  GetStageState().CurrentTheme = 0;
  GetStageState().CurrentStage = 0;
  ResetResourcesState();
}

// In soul form a soul skill (2010-3037) is drawn available while the equipped soul's level
// allows it, and shaded off the monster-whisper battle map when it does not.
TEST_F(QuickSlotTest, ASoulSkillIsShadedOnlyWhenTheSoulsLevelRefusesIt) {
  jSprite icons;
  test::MakeSprite(icons, {{32, 32}}, &calls_, &releases_);
  GetBuiltinIdTable().iconSprite = &icons;
  GetBuiltinIdTable().entries[0].skillId = 2012;
  GetBuiltinIdTable().entries[0].iconFrame = 0;
  GetInventorySprites().coolTime =
      test::FramesOfSize(std::vector<std::pair<int, int>>(60, {34, 34}), &calls_);
  jProject project;
  jSprite body;
  test::MakeSprite(body, {{10, 10}}, &calls_, &releases_);
  jMotionSet motions;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(project.GetMyPlayer(), nullptr);
  project.GetMyPlayer()->m_soulForm = 1;
  g_pProject = &project;
  state_->Skills().skillTab1[0].id = 2012;
  SetEntry(0, 2012, 1, 0);
  g_MusaWindow.m_nEquippedSlot = 0;
  g_MusaWindow.SlotAt(0)->id = 1;
  const auto shaded = [&] {
    calls_.clear();
    bar_->GetSlot(kQuickSlotFirstCell)->Render();
    return !calls_.empty() && calls_.back().colour == 0xC81E1E1Eu;
  };
  g_MusaWindow.SlotAt(0)->level = 5;  // step 2 needs level 3
  EXPECT_FALSE(shaded()) << "the soul's level allows the skill";
  g_MusaWindow.SlotAt(0)->level = 2;
  EXPECT_TRUE(shaded()) << "too low a level";
  g_MusaWindow.m_nEquippedSlot = -1;
  g_MusaWindow.SlotAt(0)->level = 5;
  EXPECT_TRUE(shaded()) << "no soul equipped";
  g_pProject = nullptr;
  g_MusaWindow.SlotAt(0)->id = 0;
  g_MusaWindow.SlotAt(0)->level = 0;
  calls_.clear();
  GetInventorySprites().coolTime.reset();
  GetBuiltinIdTable() = BuiltinIdTable{};
}

// A pocket-5 item on the bar is drawn with its count, and not at all while the own pet's state
// byte is 1.
TEST_F(QuickSlotTest, APocketFiveItemIsNotDrawnWhileThePetsStateByteIsOne) {
  ResetResourcesState();
  jSprite icon;
  test::MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[7810001].sprite = &icon;
  test::RidePlayerPortFake pet;
  SetEntry(1, 7810001, 5, 0);
  Put(5, 0, 7810001, 2);
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_EQ(calls_.size(), 1u) << "the icon";
  pet.pet_state = 1;
  calls_.clear();
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_TRUE(calls_.empty());
  pet.pet_state = 2;
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_EQ(calls_.size(), 1u) << "another state draws it";
  ResetResourcesState();
}

TEST_F(QuickSlotTest, TheOxQuizShadesTheBarsConsumables) {
  ResetResourcesState();
  jSprite icon;
  test::MakeSprite(icon, {{32, 32}}, &calls_, &releases_);
  GetResourcesState().item_icons[8800011].sprite = &icon;
  GetInventorySprites().coolTime =
      test::FramesOfSize(std::vector<std::pair<int, int>>(60, {34, 34}), &calls_);
  SetEntry(1, 8800011, 3, 0);
  Put(3, 0, 8800011, 4);
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  EXPECT_EQ(calls_.size(), 1u) << "the icon alone";
  test::EventMapPortFake events;
  events.ox_quiz = true;
  calls_.clear();
  bar_->GetSlot(kQuickSlotFirstCell + 1)->Render();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[1].colour, 0xC81E1E1Eu) << "the shade over it";
  GetInventorySprites().coolTime.reset();
  ResetResourcesState();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The hover of the cells that name their item by their own words, and of the reward choices.
TEST_F(QuickSlotTest, CellsThatNameTheirItemSetTheHoveredItem) {
  CGUIDialog& orb = Dialog(kOrbSlotDialogId, 0, 0, 60, 60);
  orb.AddSlot(kOrbSlotCell, 0, 0, 0, 34, 34, 1, nullptr);
  orb.GetSlot(kOrbSlotCell)->SetContent(8150000, 1, 9);
  orb.GetSlot(kOrbSlotCell)->HandleMouse(WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_EQ(HoverItemPos.kind, 1);
  EXPECT_EQ(HoverItemPos.index, 9);
  EXPECT_EQ(HoverItemPos.owner, 8150000);
  EXPECT_EQ(orb.GetSlot(kOrbSlotCell)->mouseOver, 1);

  CGUIDialog& growth = Dialog(kUpgradeItemDialogId, 0, 0, 60, 60);
  growth.AddSlot(kUpgradeItemCell, 0, 0, 0, 34, 34, 1, nullptr);
  growth.GetSlot(kUpgradeItemCell)->HandleMouse(WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_EQ(HoverItemPos.index, 9) << "an empty growth cell names nothing";

  CGUIDialog& reward = Dialog(kQuestRewardDialogId, 0, 0, 200, 60);
  reward.AddSlot(434, 0, 0, 0, 34, 34, 1, nullptr);
  reward.GetSlot(434)->HandleMouse(WM_MOUSEMOVE, 0, 0, 0, 0);
  EXPECT_EQ(HoverItemPos.kind, 27);
  EXPECT_EQ(HoverItemPos.index, 2);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The auto-hunt window's skill cells draw the assistant's skill of their position, faded with
// the window, with the own record's cool-down; their buttons go to the assistant.
TEST_F(QuickSlotTest, AutoHuntCellsDrawThePositionsSkillFadedWithItsCooldown) {
  test::AutoHuntPortFake hunt;
  jSprite icons, cool;
  test::MakeSprite(icons, {{32, 32}}, &calls_, &releases_);
  GetBuiltinIdTable().iconSprite = &icons;
  GetBuiltinIdTable().entries[0].skillId = 30012;
  GetBuiltinIdTable().entries[0].iconFrame = 0;
  GetInventorySprites().coolTime = std::make_unique<jSprite>();
  jSprite& cooling = *GetInventorySprites().coolTime;
  test::MakeSprite(cooling, {{32, 32}}, &calls_, &releases_);
  CGUIDialog& window = Dialog(kAutoHuntMainDialog, 100, 50, 400, 400);
  window.AddSlot(30099, 119, 201, 0, 32, 32, 1, nullptr);
  CGUISlot* cell = window.GetSlot(30099);
  ASSERT_NE(cell, nullptr);

  // An empty position and a skill without an icon frame draw nothing.
  cell->Render();
  EXPECT_TRUE(calls_.empty());
  hunt.skills[2] = 30999;
  cell->Render();
  EXPECT_TRUE(calls_.empty());

  // Without an own record only the icon, in the window's opacity.
  hunt.skills[2] = 30012;
  window.opacity = 0x80;
  cell->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].image, icons.frames[0].image.get());
  EXPECT_EQ(calls_[0].x, 219);
  EXPECT_EQ(calls_[0].y, 251);
  EXPECT_EQ(calls_[0].mirror, 1);
  EXPECT_EQ(calls_[0].colour, 0x80FFFFFFu);

  // With a cooling record the overlay follows on (left + 18, top + 16); a transparent window
  // draws its icon invisible.
  state_->Skills().skillTab3[4].id = 30012;
  state_->Skills().skillTab3[4].timerA = 60;  // its whole length left: frame 0
  state_->Skills().skillTab3[4].timerA2 = 60;
  window.opacity = 0;
  calls_.clear();
  cell->Render();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].colour, 0x00FFFFFFu);
  EXPECT_EQ(calls_[1].image, cooling.frames[0].image.get());
  // The 32 x 32 overlay frame is centred on that point.
  EXPECT_EQ(calls_[1].x, 219 + 18 - 16);
  EXPECT_EQ(calls_[1].y, 251 + 16 - 16);

  EXPECT_FALSE(cell->HandleMouse(WM_RBUTTONDOWN, 0, 0, 0, 0));
  EXPECT_EQ(hunt.clickedSlot, 2);
  EXPECT_TRUE(hunt.clickedRight);
  hunt.clickedSlot = -1;
  EXPECT_FALSE(cell->HandleMouse(WM_LBUTTONDOWN, 0, 0, 0, 0));
  EXPECT_EQ(hunt.clickedSlot, 2);
  EXPECT_FALSE(hunt.clickedRight);

  calls_.clear();
  GetInventorySprites().coolTime.reset();
  GetBuiltinIdTable() = BuiltinIdTable{};
}

}  // namespace
}  // namespace vaelmoor
