#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamedata/gamedata_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_war.h"
#include "state/state_test_items.h"
#include "support/dialog_state_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "support/ride_player_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class ItemChecksTest : public ::testing::Test {
 protected:
  ItemChecksTest() {
    ResetGameDataState();
    ResetGuiState();
    state_->OnStageEnter();
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetGameDataState();
    ResetSystemMessageState();
    ResetGuiState();
  }

  // A move request: source place (kind, index) at 12, target place at 14.
  static std::array<uint8_t, 16> Move(uint8_t sk, uint8_t si, uint8_t tk, uint8_t ti) {
    std::array<uint8_t, 16> m{};
    m[12] = sk;
    m[13] = si;
    m[14] = tk;
    m[15] = ti;
    return m;
  }
  bool Check(const std::array<uint8_t, 16>& m) {
    return state_->CheckMoveRequirements(m.data(), m.size());
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(ItemChecksTest, RecordWordsAreFoundByTheirItemFileOffsets) {
  test::StateItemFile file;
  file.Add(7, test::ItemRecordWriter(7, 8510005).Field(4, 250))
      .Add(14, test::ItemRecordWriter(14, 7810001).Field(5, 1))
      .PatchLast(14, 16, 77);
  file.Load();
  const auto* lamp = GetItemDatabase().FindSection<7>(8510005);
  const auto* food = GetItemDatabase().FindSection<14>(7810001);
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(ItemRecordWordAt(7, lamp->bytes, 68), 250u);
  EXPECT_EQ(ItemRecordWordAt(14, food->bytes, 72), 1u);
  EXPECT_EQ(ItemRecordWordAt(14, food->bytes, 112), 77u);
  EXPECT_EQ(ItemRecordWordAt(14, food->bytes, 0), 7810001u);
  EXPECT_EQ(ItemRecordWordAt(14, food->bytes, 70), 0u);  // inside a field
  EXPECT_EQ(ItemRecordWordAt(14, nullptr, 72), 0u);
  EXPECT_EQ(ItemRecordWordAt(99, food->bytes, 72), 0u);
}

TEST_F(ItemChecksTest, MovesMeetTheRequirementsOfBothItems) {
  // A section-0 sword needing level 50, a section-3 robe for sex 2, a section-18 charm level 30.
  test::StateItemFile file;
  file.Add(0, test::ItemRecordWriter(0, 8010001).Field(5, 50))
      .Add(3, test::ItemRecordWriter(3, 8210001).Field(3, 2))
      .Add(18, test::ItemRecordWriter(18, 7510001).Field(3, 30))
      .Add(0, test::ItemRecordWriter(0, 8010002).Field(4, 3));
  file.Load();
  MyInfoState& s = *state_;
  s.Character().sex = 1;
  s.Character().job1 = 1;
  s.Character().level = 49;
  s.Pockets().pockets[0][0].itemId = 8010001;
  s.Pockets().pockets[0][1].itemId = 8010002;
  s.Pockets().pockets[1][0].itemId = 8210001;
  s.Pockets().pockets[1][1].itemId = 7510001;
  // The sword is refused as the source and as the target at level 49, allowed at 50.
  EXPECT_FALSE(Check(Move(1, 0, 0, 0)));
  EXPECT_FALSE(Check(Move(0, 0, 1, 0)));
  s.Character().level = 50;
  EXPECT_TRUE(Check(Move(1, 0, 0, 0)));
  EXPECT_TRUE(Check(Move(0, 0, 1, 0)));
  // Sex or job of a target of sections 0-4 and 21 count instead of refusing at once.
  EXPECT_FALSE(Check(Move(0, 0, 2, 0)));
  EXPECT_FALSE(Check(Move(0, 0, 1, 1)));
  s.Character().sex = 2;
  EXPECT_TRUE(Check(Move(0, 0, 2, 0)));
  // A section-18 target below its level refuses.
  s.Character().level = 29;
  EXPECT_FALSE(Check(Move(0, 0, 2, 1)));
  s.Character().level = 30;
  EXPECT_TRUE(Check(Move(0, 0, 2, 1)));
  s.Character().job1 = 3;
  EXPECT_TRUE(Check(Move(1, 1, 0, 0)));
  // Unknown ids count nothing; empty places move.
  EXPECT_TRUE(Check(Move(1, 5, 1, 6)));
}

TEST_F(ItemChecksTest, MovesAreRefusedForLockedIdsBadPlacesAndTheSlotFlag) {
  MyInfoState& s = *state_;
  s.Pockets().pockets[0][3].itemId = 7991011;
  s.Pockets().pockets[1][3].itemId = 8530050;
  EXPECT_FALSE(Check(Move(1, 3, 1, 4)));
  EXPECT_FALSE(Check(Move(1, 4, 1, 3)));
  EXPECT_FALSE(Check(Move(2, 3, 1, 4)));
  struct Place {
    uint8_t kind, index;
    bool ok;
  };
  for (Place p : {Place{0, 24, true}, Place{0, 25, false}, Place{5, 71, true}, Place{5, 72, false},
                  Place{13, 6, true}, Place{13, 7, false}, Place{15, 3, true}, Place{15, 4, false},
                  Place{3, 0, false}, Place{4, 0, false}, Place{14, 0, false}}) {
    EXPECT_EQ(Check(Move(p.kind, p.index, 1, 0)), p.ok) << int(p.kind) << "/" << int(p.index);
    EXPECT_EQ(Check(Move(1, 0, p.kind, p.index)), p.ok) << int(p.kind) << "/" << int(p.index);
  }
  // Pocket-5 sources outside the pet bands count one unmet requirement.
  s.Pockets().pockets[4][0].itemId = 7810001;
  EXPECT_FALSE(Check(Move(5, 0, 1, 0)));
  s.Pockets().pockets[4][0].itemId = 9210011;
  EXPECT_TRUE(Check(Move(5, 0, 1, 0)));
  s.Party().slotFlagB = 1;
  EXPECT_FALSE(Check(Move(1, 0, 1, 1)));
  s.Party().slotFlagB = 0;
  const auto m = Move(1, 0, 1, 1);
  EXPECT_FALSE(s.CheckMoveRequirements(m.data(), 15));
  EXPECT_FALSE(s.CheckMoveRequirements(nullptr, 16));
}

TEST_F(ItemChecksTest, PetFoodDependsOnThePetAndItsFullness) {
  test::StateItemFile file;
  file.Add(14, test::ItemRecordWriter(14, 7810001).Field(5, 1)).PatchLast(14, 16, 1);
  file.Add(14, test::ItemRecordWriter(14, 7810002).Field(5, 1)).PatchLast(14, 16, 2);
  file.Add(14, test::ItemRecordWriter(14, 7841011).Field(5, 1)).PatchLast(14, 16, 1);
  file.Add(14, test::ItemRecordWriter(14, 7849001).Field(5, 0));
  file.Load();
  PetRecord pet;
  pet.id = 9210011;
  pet.levelL[2] = 100;  // maximum fullness at level 3
  GetItemDatabase().pets.Append(pet);
  PetRecord second;
  second.id = 9231013;
  second.levelL[0] = 100;
  GetItemDatabase().pets.Append(second);
  MyInfoState& s = *state_;
  EXPECT_FALSE(s.CanUseItem(7810099));  // no section-14 record
  EXPECT_FALSE(s.CanUseItem(7810001));  // food without a pet
  EXPECT_FALSE(s.CanUseItem(7849001));  // needs a pet
  EXPECT_TRUE(s.CanUseItem(7810002));   // not food: its use flag
  s.Pockets().equipment[10].itemId = 9210011;
  s.Pets().pet1State.level = 3;
  s.Pets().pet1State.fullness = 49;
  EXPECT_TRUE(s.CanUseItem(7810001));
  s.Pets().pet1State.fullness = 50;  // exactly half: refused
  EXPECT_FALSE(s.CanUseItem(7810001));
  EXPECT_FALSE(s.CanUseItem(7849001));  // with a pet: its use flag, 0
  // A pet that cannot eat refuses food and other items alike.
  GetItemDatabase().pets[0].valueW = 2;
  s.Pets().pet1State.fullness = 0;
  EXPECT_FALSE(s.CanUseItem(7810001));
  EXPECT_FALSE(s.CanUseItem(7810002));
  // The slot-15 pet eats its own band's food up to 0.9 of its maximum.
  s.Pockets().equipment[15].itemId = 9231013;
  s.Pets().pet2State.level = 1;
  s.Pets().pet2State.fullness = 90;
  EXPECT_TRUE(s.CanUseItem(7841011));
  s.Pets().pet2State.fullness = 91;
  EXPECT_FALSE(s.CanUseItem(7841011));
  s.Pockets().equipment[15].itemId = 9231021;  // another band: no such pet record either
  s.Pets().pet2State.fullness = 0;
  EXPECT_FALSE(s.CanUseItem(7841011));
}

TEST_F(ItemChecksTest, RideChecksRunInOrderAndTheFirstRefusalEnds) {
  test::StringTableFixture strings({}, {{1113136, "war"}, {1113041, "motion"}, {1090120, "map"}});
  test::RidePlayerPortFake player;
  test::RideMapPortFake rules;
  test::MapLocationPortFake map;
  MyInfoState& s = *state_;
  EXPECT_TRUE(s.CanRidePet());
  player.exists = false;
  EXPECT_FALSE(s.CanRidePet());
  player.exists = true;
  player.pet_value = 5;
  EXPECT_FALSE(s.CanRidePet());
  player.pet_value = 6;
  // Check 14: the faction-zone event map refuses without any text.
  map.theme = 10;
  map.stage = 25;
  rules.faction_zone = true;
  EXPECT_FALSE(s.CanRidePet());
  EXPECT_EQ(MainNoticeLines.count, 0);
  rules.faction_zone = false;
  EXPECT_TRUE(s.CanRidePet());
  // Check 8 comes before check 12: only its notice shows.
  map.theme = 23;
  map.stage = 16;
  s.War().warRideValue = 1;
  EXPECT_FALSE(s.CanRidePet());
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"war");
  s.War().warRideValue = 0;
  EXPECT_FALSE(s.CanRidePet());
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(1)), u"map");
  map.theme = 1;
  // A motion outside the ridable ones refuses unless the pet's flag is set.
  player.motion = 5;
  EXPECT_FALSE(s.CanRidePet());
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(2)), u"motion");
  player.pet_flag = 1;
  EXPECT_TRUE(s.CanRidePet());
  // The guild rule needs the stored record's second word of 2 or more and a clear player byte.
  PutLe16(s.Messenger().msg3502.data() + 2, 2);
  player.guild_byte = 0;
  EXPECT_FALSE(s.CanRidePet());
  player.guild_byte = 1;
  rules.shown_icons.insert(11208);
  EXPECT_FALSE(s.CanRidePet());
  MyInfoState fresh;
  EXPECT_FALSE(fresh.CanRidePet());
}

TEST_F(ItemChecksTest, BusyWhileAnyModalFlagOrDialogByteIsSet) {
  MyInfoState& s = *state_;
  test::DialogStatePortFake dialogs;
  EXPECT_FALSE(s.IsBusy());
  for (size_t i = 0; i < s.Display().displayState.modeFlags.size(); ++i) {
    s.Display().displayState.modeFlags[i] = 1;
    EXPECT_TRUE(s.IsBusy()) << i;
    s.Display().displayState.modeFlags[i] = 0;
  }
  dialogs.bytes[1] = 1;
  EXPECT_TRUE(s.IsBusy());
  dialogs.bytes = {1, 0};
  EXPECT_TRUE(s.IsBusy());
  dialogs.bytes = {0, 0};
  EXPECT_FALSE(s.IsBusy());
}

TEST_F(ItemChecksTest, PocketDialogTogglesAndRebuildsItsTabsWhenShown) {
  CGUIDialog other;
  other.id = 5000;
  other.visible = 1;
  other.focus = 1;
  CGUIDialog pocket;
  pocket.id = kStorageDialogId;
  pocket.width = 213;
  pocket.height = 440;
  CGUIStatic* kept = nullptr;
  pocket.AddStatic(24010, 0, 0, nullptr, 0, 1, &kept);
  GUIManager.dialogList.Add(&pocket);
  GUIManager.dialogList.Add(&other);
  state_->TogglePocketDialog();
  EXPECT_EQ(pocket.visible, 1);
  // Moved to (300, 150) whole: the money buttons near its bottom stay inside its rectangle.
  EXPECT_EQ(pocket.x, 300);
  EXPECT_EQ(pocket.y, 150);
  EXPECT_EQ(pocket.width, 213);
  EXPECT_EQ(pocket.height, 440);
  EXPECT_TRUE(PtInRect(pocket.rect, 300 + 40, 150 + 387));
  for (uint32_t id = kStorageFirstTab; id <= 24004; ++id)
    ASSERT_NE(pocket.GetRadioButton(id), nullptr) << id;
  EXPECT_EQ(pocket.GetRadioButton(24003)->x, 74);
  CGUIControl* wide = pocket.GetControlById(kStorageMoney);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->width, 93);
  EXPECT_EQ(wide->height, 13);
  EXPECT_EQ(pocket.GetStatic(24010), kept);  // fixed controls stay
  state_->TogglePocketDialog();
  EXPECT_EQ(pocket.visible, 0);
  // Shown again: the tabs are rebuilt once, not added twice.
  state_->TogglePocketDialog();
  int32_t tabs = 0;
  for (int32_t i = 0; i < pocket.controls.GetSize(); ++i) {
    const CGUIControl* c = pocket.controls.GetAt(i);
    if (c != nullptr && c->id >= kStorageFirstTab && c->id <= 24004) ++tabs;
  }
  EXPECT_EQ(tabs, 4);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ItemChecksTest, LastItemMarkerDrawsTheTabAndTheVisibleCell) {
  ItemCursorState cursor;
  cursor.mode = 1;
  cursor.pocketTab = 2;
  cursor.slot = 8;
  ItemMarkerDraw d[2];
  // Another tab selected: the tab marker alone.
  ASSERT_EQ(ItemMarkerDraws(cursor, 100, 50, 1, 0, 0, d), 1);
  EXPECT_EQ(d[0].frame, 2);
  EXPECT_EQ(d[0].x, 2 * 37 + 100 - 24);
  EXPECT_EQ(d[0].y, 50 + 232);
  // Its tab selected: slot 8 is row 1, column 2; the cell blinks between frames 0 and 1.
  ASSERT_EQ(ItemMarkerDraws(cursor, 100, 50, 2, 0, 9, d), 2);
  EXPECT_EQ(d[1].frame, 0);
  EXPECT_EQ(d[1].x, 100 + 2 * 37 + 13);
  EXPECT_EQ(d[1].y, 50 + 37 + 254);
  ASSERT_EQ(ItemMarkerDraws(cursor, 100, 50, 2, 0, 10, d), 2);
  EXPECT_EQ(d[1].frame, 1);
  EXPECT_EQ(d[1].x, 100 + 2 * 37 + 11);
  // Slot 30 with the list at 0, or a slot above the first shown, is not a visible cell.
  cursor.slot = 30;
  EXPECT_EQ(ItemMarkerDraws(cursor, 100, 50, 2, 0, 0, d), 1);
  cursor.slot = 5;
  EXPECT_EQ(ItemMarkerDraws(cursor, 100, 50, 2, 6, 0, d), 1);
  cursor.mode = 0;
  EXPECT_EQ(ItemMarkerDraws(cursor, 100, 50, 2, 0, 0, d), 0);
  // Without an inventory dialog nothing is drawn (and nothing breaks).
  state_->Display().displayState.itemCursorState.mode = 1;
  state_->DrawLastItemCursor();
}

}  // namespace
}  // namespace vaelmoor
