// The item registration dialog's modes as the bag meets them: what is tinted and blocked, where
// a right click puts an item, and the texts and counts that come with it.
#include "ui/inventory/item_registration_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gui/captions_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_register.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_receiving_windows.h"
#include "ui/inventory/item_registration_grading.h"
#include "ui/inventory/item_registration_multi_slot.h"
#include "ui/inventory/item_registration_placement.h"
#include "ui/inventory/item_use_service.h"

namespace vaelmoor::test {
namespace {

// Runs the registration dialog one mode at a time: Activate switches a mode on, Put fills a bag
// cell, and the tint, the pick-up block and the placement are then asked about that item. Results
// are read from the dialog's three slots and texts, the newest notice, the message boxes and the
// own register. The tint and the placement are separate answers and can differ, so many cases ask
// both. The held item, the pending item and the register counter are globals that steer some
// modes, which is why TearDown clears them.
class ItemRegistrationRulesTest : public CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    // The register keeps the count, value and result code of the last placement, so each case
    // starts from an empty one.
    g_pMyInfoState->registers = OwnRegister{};
    RegisterCounter = 0;
    Captions().visible = 1;
    GUIManager.dialogList.Add(&Captions());
  }
  void TearDown() override {
    // A pending stone left behind would change what modes 500009 and 500012 answer in the next
    // case.
    HeldItemRef.Clear();
    PendingItemRef.Clear();
    GetStageState().PendingItemId = 0;
    RegisterCounter = 0;
    GetItemDatabase() = ItemDatabase{};
    CaptionsCaseTest::TearDown();
  }
  // Switches every other mode off, so a case can move to a new mode without undoing the old one.
  // An id missing from the list leaves no mode active.
  static void Activate(uint32_t mode) {
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
  }
  static CGUISlot& Slot(uint32_t id) { return *Captions().GetSlot(id); }
  static std::u16string Text(uint32_t id) { return Captions().GetStatic(id)->text; }
  // The bag's right click while the dialog is open: the clicked cell's item is the selection
  // while the placement runs, and nothing is selected after it.
  static void BagRightClick(int32_t pocket, int32_t cell) {
    const ItemData& d = g_pMyInfoState->Pockets()
                            .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
    HeldItemRef.Set(d.itemId, static_cast<uint8_t>(pocket), static_cast<uint8_t>(cell));
    // UseInventoryItem takes the cell before the pocket, the reverse of this helper and of Put.
    UseInventoryItem(HeldItemRef.itemId, HeldItemRef.cell, HeldItemRef.container);
    HeldItemRef.Clear();
  }
  // The newest notice line's text, empty when none.
  static std::u16string LastNotice() { return std::get<0>(NewestNotice()); }
  // A record of the item-file section that takes the id, with one field set by role.
  static void AddItem(int32_t id, ItemRole role, uint32_t value) {
    // The first section that accepts the id gets the record. If none does, nothing is added and
    // the case runs without a record.
    for (int s = 0; s < kItemSectionCount; ++s) {
      if (!GetItemDatabase().SectionAccepts(s, id)) continue;
      ItemFileWriter file;
      ItemRecordWriter record(s, id, u"Piece");
      // The field number of a role differs between sections. A 0 means that this section has no
      // such field, and the record is then written without the value.
      const uint8_t field = GetItemSectionLayout(s).roleField[static_cast<size_t>(role)];
      if (field != 0) record.Field(field, value);
      file.Add(record, s);
      const auto bytes = file.Bytes();
      GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
      return;
    }
  }

  // Every text a case looks for answers its own id; the formats show where the value goes.
  StringTableFixture strings_{
      {1042005, 1140380, 1140379, 1140089, 1074115, 1149254, 1146320, 1080091, 1074463,
       1074469, 1080060, 300001,  1130142, 1130139, 1140090, 1074145, 1113009, 1073044,
       1113017, 1113004, 1074332, 1113059, 1113019, 1075011, 1074240, 1074303, 1074336,
       1074254, 1015174, 1074480, 110024,  1131029, 1074091},
      {{1071009, "cost %s"},
       {1071008, "price %s"},
       {1074029, "title A %s"},
       {1074034, "title B %s"}}};
};

TEST_F(ItemRegistrationRulesTest, Mode500003TintsAllButItsTicketAndFillsTheFirstSlot) {
  Activate(500003);
  Put(4, 0, 8990097);
  Put(4, 1, 8990096);
  EXPECT_TRUE(IsItemUseAllowed(8990097, 0, 4));
  EXPECT_FALSE(IsItemUseRefused(8990097, 0, 4));
  EXPECT_FALSE(IsItemUseAllowed(8990096, 1, 4)) << "tinted 0xFF5A5A5A";
  EXPECT_TRUE(IsItemUseRefused(8990096, 1, 4)) << "not picked up";
  UseInventoryItem(8990096, 1, 4);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  UseInventoryItem(8990097, 0, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8990097);
  // A filled slot remembers where its item lies: SourceList is the pocket and SourceIndex the
  // cell.
  EXPECT_EQ(Slot(kCaptionsCell1).SourceList, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).SourceIndex, 0);
}

// The pet mode's refusals in their order: a blocking pet before the item, then the item, then
// the count.
TEST_F(ItemRegistrationRulesTest, Mode500037NamesABlockingPetBeforeTheItem) {
  // The common strings_ list has neither 1074260 nor 1140091, so this case brings its own texts.
  StringTableFixture strings({1074260, 1140090, 1140091});
  Activate(500037);
  // 8980113 is the right item but a stack of 49 is too small, while 8980114 is the wrong item.
  // Each cell therefore has its own refusal once no pet blocks.
  Put(4, 0, 8980113, 49);
  Put(4, 1, 8980114);
  struct Case {
    int32_t cell;
    bool blockingPet;
    const char16_t* notice;
  };
  for (const Case& c : {Case{1, true, u"T1074260"}, Case{0, true, u"T1074260"},
                        Case{1, false, u"T1140090"}, Case{0, false, u"T1140091"}}) {
    SCOPED_TRACE(c.cell * 2 + (c.blockingPet ? 1 : 0));
    // The blocking pet 9232112 sits in pocket 5, cell 2. Item id 0 leaves that cell empty for the
    // passes without a pet.
    Put(5, 2, c.blockingPet ? 9232112 : 0);
    // The first two passes expect the same notice, so an old line left in place would hide a click
    // that said nothing.
    MainNoticeLines = CNoticeLines{};
    BagRightClick(4, c.cell);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  }
}

TEST_F(ItemRegistrationRulesTest, Mode500002CapsTheStackAt100AgainstTheNeededCount) {
  Activate(500002);
  Put(4, 0, 8920121, 150);
  Put(4, 1, 8920121, 9);
  EXPECT_TRUE(IsItemUseAllowed(8920121, 0, 4));
  // The stack of 9 is judged by the clicked cell alone; the 150 in cell 0 do not help it. Mode
  // 500035 below adds its cells up instead.
  EXPECT_FALSE(IsItemUseAllowed(8920121, 1, 4)) << "fewer than the ten needed";
  UseInventoryItem(8920121, 0, 4);
  const OwnRegister& r = g_pMyInfoState->registers;
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8920121);
  EXPECT_EQ(r.registerCount, 100) << "150 counts as 100";
  EXPECT_EQ(r.registerValue, 100) << "100 / 10 x 10";
  // The result code tells how the last placement ended: 2 for a fill, 1 for too few of the right
  // item, 3 for another item.
  EXPECT_EQ(r.registerResult, 2);
  UseInventoryItem(8920121, 1, 4);
  EXPECT_EQ(r.registerResult, 1);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << "too few clears the slot";
  UseInventoryItem(8010001, 0, 1);
  EXPECT_EQ(r.registerResult, 3);
  // The slot is already empty here, so a fill by the next call would show. The same stack was
  // taken above, which leaves the running flag as the reason for the refusal.
  ModeWork(500002).running = 1;
  UseInventoryItem(8920121, 0, 4);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << "nothing while a registration waits";
}

TEST_F(ItemRegistrationRulesTest, Mode500011TakesOnlyTensDigitTwoStonesWithoutAnAccessory) {
  Activate(500011);
  Put(4, 0, 8921021);
  Put(4, 1, 8921011);
  // The tens digit decides: 8921021 / 10 % 10 is 2 and is taken, 8921011 gives 1 and is not.
  EXPECT_TRUE(IsItemUseAllowed(8921021, 0, 4));
  EXPECT_FALSE(IsItemUseAllowed(8921011, 1, 4));
  UseInventoryItem(8921021, 0, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8921021);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"cost 1,600,000");
}

TEST_F(ItemRegistrationRulesTest, Mode500035CountsTheTokenOverEveryPocket4Cell) {
  Activate(500035);
  Put(4, 0, 8980105, 5);
  Put(4, 3, 8980105, 4);
  // Cells 0 and 3 hold 5 + 4 = 9 tokens, one short of ten. The single token put into cell 7 below
  // makes ten, and the gaps between the cells do not matter.
  EXPECT_FALSE(IsItemUseAllowed(8980105, 0, 4));
  UseInventoryItem(8980105, 0, 4);
  EXPECT_EQ(LastNotice(), StringText(1042005));
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  Put(4, 7, 8980105, 1);
  EXPECT_TRUE(IsItemUseAllowed(8980105, 3, 4));
  UseInventoryItem(8980105, 3, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8980105);
  // The slot points to the clicked stack in cell 3, although the count was reached with the tokens
  // of three cells.
  EXPECT_EQ(Slot(kCaptionsCell1).SourceIndex, 3);
}

TEST_F(ItemRegistrationRulesTest, Mode500001PlacesNothingWhileARegistrationIsPending) {
  Activate(500001);
  Put(4, 0, 8910005);
  Put(4, 1, 8919001);
  EXPECT_TRUE(IsItemUseAllowed(8910005, 0, 4));
  EXPECT_FALSE(IsItemUseAllowed(8919001, 1, 4));
  ModeWork(500001).running = 1;
  UseInventoryItem(8910005, 0, 4);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  // The same call fills the slot once the flag is down, which shows that the flag alone held it
  // back.
  ModeWork(500001).running = 0;
  UseInventoryItem(8910005, 0, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8910005);
}

TEST_F(ItemRegistrationRulesTest, Mode500069RegistersNoMoreThanTheCounterLeaves) {
  Activate(500069);
  Put(4, 0, 8970013, 7);
  Put(4, 1, 8970013, 12);
  // The grade table needs ten: a stack of 7 is refused.
  EXPECT_FALSE(IsItemUseAllowed(8970013, 0, 4));
  UseInventoryItem(8970013, 0, 4);
  EXPECT_EQ(LastNotice(), StringText(1140380));
  EXPECT_EQ(g_pMyInfoState->registers.registerResult, 1);
  // With 498 registered only two more fit under 500, so the stack of 12 counts as 2.
  RegisterCounter = 498;
  EXPECT_TRUE(IsItemUseAllowed(8970013, 1, 4));
  UseInventoryItem(8970013, 1, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8970013);
  EXPECT_EQ(g_pMyInfoState->registers.registerCount, 2) << "500 - 498";
  // At 500 nothing is left to register: the tint refuses, and the placement gives its own notice,
  // different from the one for a small stack.
  RegisterCounter = 500;
  EXPECT_FALSE(IsItemUseAllowed(8970013, 1, 4));
  UseInventoryItem(8970013, 1, 4);
  EXPECT_EQ(LastNotice(), StringText(1140379));
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  // The counter goes back to 0 so that the level is the only thing left to refuse the stack of 12.
  RegisterCounter = 0;
  g_pMyInfoState->Character().level = 194;
  EXPECT_FALSE(IsItemUseAllowed(8970013, 1, 4));
}

TEST_F(ItemRegistrationRulesTest, Mode500014AppraisesWithTheGradeTitleAndPrice) {
  AddItem(7991012, ItemRole::kByte5, 7);
  // The assert makes sure the value 7 can be read back from the database, since the price below is
  // built from it.
  ASSERT_EQ(GetItemDatabase().GetItemByteField(7991012), 7);
  Activate(500014);
  Put(1, 2, 7991012);
  EXPECT_TRUE(IsItemUseAllowed(7991012, 2, 1));
  UseInventoryItem(7991012, 2, 1);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 7991012);
  EXPECT_EQ(Text(kCaptionsText1), u"title A T1130142");
  EXPECT_EQ(Text(kCaptionsHelpLine), u"price 9,800") << "2 x 100 x 7 x 7";
  // The item is unchanged and was accepted a moment ago, so this flag of the mode is what turns it
  // away.
  ModeWork(500014).second = 1;
  EXPECT_FALSE(IsItemUseAllowed(7991012, 2, 1));
}

TEST_F(ItemRegistrationRulesTest, TokenModesTakeTheirItemAndExplainTheRest) {
  struct Case {
    uint32_t mode;
    int32_t taken;
    int32_t other;
    int32_t refusal;
  };
  for (const Case& c :
       {Case{500039, 8980113, 8980114, 1140089}, Case{500047, 8841011, 8841012, 1074115},
        Case{500076, 8980294, 8980296, 1149254}, Case{500084, 8980333, 8980113, 1146320}}) {
    // Clears the item of the pass before; otherwise the check after the refusal would find that
    // one in the slot.
    Slot(kCaptionsCell1).SetContent(-1, -1, -1);
    Activate(c.mode);
    Put(4, 0, c.taken);
    Put(4, 1, c.other);
    EXPECT_TRUE(IsItemUseAllowed(c.taken, 0, 4)) << c.mode;
    EXPECT_TRUE(IsItemUseRefused(c.other, 1, 4)) << c.mode;
    // The blocked item is handed straight to the placement, so that the refusal notice of the
    // placement itself is tested.
    PlaceItemInOpenWindow(c.other, 1, 4);
    EXPECT_EQ(LastNotice(), StringText(c.refusal)) << c.mode;
    EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << c.mode;
    UseInventoryItem(c.taken, 0, 4);
    EXPECT_EQ(Slot(kCaptionsCell1).ContentId, c.taken) << c.mode;
  }
}

// The tokens go to the second slot and the first stack stays there: even the larger stack of 15
// from cell 1 does not replace it.
TEST_F(ItemRegistrationRulesTest, Mode500078FillsTheTokenSlotOnce) {
  Activate(500078);
  Put(4, 0, 8980325, 12);
  Put(4, 1, 8980325, 15);
  UseInventoryItem(8980325, 0, 4);
  EXPECT_EQ(Slot(kCaptionsCell2).SourceIndex, 0);
  EXPECT_FALSE(IsItemUseAllowed(8980325, 0, 4)) << "the stack already in slot 800002";
  UseInventoryItem(8980325, 1, 4);
  EXPECT_EQ(Slot(kCaptionsCell2).SourceIndex, 0) << "unchanged";
}

TEST_F(ItemRegistrationRulesTest, Mode500009FollowsTheHeldStone) {
  Activate(500009);
  Put(1, 0, 8010011);  // unmarked armour
  Put(1, 1, 8110011);  // unmarked weapon
  Put(1, 2, 8010016);  // marked armour
  Put(1, 3, 8010021);
  g_pMyInfoState->Pockets().pockets[0][3].Locked = 1;
  EXPECT_TRUE(IsItemUseAllowed(8010011, 0, 1)) << "no held stone: any unmarked piece";
  EXPECT_TRUE(IsItemUseAllowed(8110011, 1, 1));
  EXPECT_FALSE(IsItemUseAllowed(8010016, 2, 1));
  EXPECT_FALSE(IsItemUseAllowed(8010021, 3, 1)) << "byte 38 set";
  UseInventoryItem(8010011, 0, 1);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 8010011);
  // The armour must leave the slot, or the check that the weapon was refused would find the armour
  // there.
  ClearRegisterSlot(kCaptionsCell2);

  // The stone whose use opened the mode is the bag's pending item: it picks its half of the
  // equipment for the tint and for the right click's placement alike.
  ItemDragRef& stone = PendingItemRef;
  // The reference takes the item, the pocket and the cell in that order. Both stones are set at
  // the same place, so the change of answers comes from the stone's id.
  stone.Set(8844011, 3, 5);
  EXPECT_TRUE(IsItemUseAllowed(8010011, 0, 1));
  EXPECT_FALSE(IsItemUseAllowed(8110011, 1, 1)) << "an armour stone refuses weapons";
  UseInventoryItem(8110011, 1, 1);
  EXPECT_LE(Slot(kCaptionsCell2).ContentId, 0) << "the placement refuses the weapon too";
  stone.Set(8844012, 3, 5);
  EXPECT_FALSE(IsItemUseAllowed(8010011, 0, 1)) << "a weapon stone refuses armour";
  EXPECT_TRUE(IsItemUseAllowed(8110011, 1, 1));
  UseInventoryItem(8110011, 1, 1);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 8110011);
  stone.Clear();
}

TEST_F(ItemRegistrationRulesTest, Mode500007WithItsQuestOpenTakesOnlyTheQuestStones) {
  Activate(500007);
  Put(2, 0, 8510012);
  Put(2, 1, 8510021);
  Put(2, 2, 8530012);
  EXPECT_TRUE(IsItemUseAllowed(8510021, 1, 2));
  // 8510021 was accepted just before and is refused after this line, so the open quest alone
  // narrows the choice.
  g_pMyInfoState->Quests().m_QuestData[2143].state = 1;
  EXPECT_TRUE(IsItemUseAllowed(8510012, 0, 2));
  EXPECT_TRUE(IsItemUseAllowed(8530012, 2, 2));
  EXPECT_FALSE(IsItemUseAllowed(8510021, 1, 2));
}

// The stone mode empties its result slot with every fill, and only then.
TEST_F(ItemRegistrationRulesTest, Mode500007ClearsItsResultSlotOnlyWhenItFillsOne) {
  Activate(500007);
  // The result slot needs content before each step, or neither keeping nor emptying it could be
  // seen.
  Slot(kCaptionsCell3).SetContent(8510031, 2, 9);
  Put(4, 0, 8590001);
  UseInventoryItem(8590001, 0, 4);
  EXPECT_FALSE(BoxTexts().empty()) << "the stone that is never taken";
  EXPECT_EQ(Slot(kCaptionsCell3).ContentId, 8510031) << "a refusal leaves the result";
  Put(2, 1, 8510021);
  // A stone with Progress 0 counts as spent and is not placed. With 5 the same stone goes in.
  g_pMyInfoState->Pockets().pockets[1][1].Progress = 0;
  UseInventoryItem(8510021, 1, 2);
  EXPECT_EQ(Slot(kCaptionsCell3).ContentId, 8510031) << "a spent stone leaves it too";
  g_pMyInfoState->Pockets().pockets[1][1].Progress = 5;
  UseInventoryItem(8510021, 1, 2);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8510021);
  EXPECT_LE(Slot(kCaptionsCell3).ContentId, 0) << "the fill empties it";
  // The fill above emptied the result slot, so it is filled again to see that a fill of the second
  // slot empties it too.
  Slot(kCaptionsCell3).SetContent(8510031, 2, 9);
  Put(2, 2, 8510041);
  UseInventoryItem(8510041, 2, 2);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 8510041) << "no section record: the second slot";
  EXPECT_LE(Slot(kCaptionsCell3).ContentId, 0);
}

TEST_F(ItemRegistrationRulesTest, Mode500015TakesAFirstPieceWithAClass) {
  Activate(500015);
  Put(1, 0, 8010011);
  Put(1, 1, 8010021);
  // Entry 8 of OptionBytes is byte 23 of the item, just as entry 15 is byte 30: the array starts
  // at byte 15.
  g_pMyInfoState->Pockets().pockets[0][0].OptionBytes[8] = 2;
  EXPECT_TRUE(IsItemUseAllowed(8010011, 0, 1));
  EXPECT_FALSE(IsItemUseAllowed(8010021, 1, 1)) << "byte 23 zero";
  EXPECT_TRUE(IsItemUseAllowed(8921011, 0, 4));
  EXPECT_FALSE(IsItemUseAllowed(8921311, 0, 4));
  EXPECT_TRUE(IsItemUseAllowed(8849005, 0, 3)) << "a transfer stone";
}

TEST_F(ItemRegistrationRulesTest, Mode500057RefusesTheVeryItemInSlot2) {
  Activate(500057);
  Put(1, 0, 7410030);
  Put(1, 1, 7410030);
  Put(1, 2, 7410015);
  EXPECT_FALSE(IsItemUseAllowed(7410015, 2, 1));
  // With both slots free the first copy goes to slot 1 and the next one to slot 2.
  UseInventoryItem(7410030, 0, 1);
  EXPECT_EQ(Slot(kCaptionsCell1).SourceIndex, 0);
  UseInventoryItem(7410030, 1, 1);
  EXPECT_EQ(Slot(kCaptionsCell2).SourceIndex, 1);
  EXPECT_FALSE(IsItemUseAllowed(7410030, 1, 1)) << "the item already in slot 800002";
  // Slot 2 holds the copy from cell 1. The same id in cell 3 is still accepted, so an item is
  // recognised by its place and not by its id alone.
  Put(1, 3, 7410030);
  EXPECT_TRUE(IsItemUseAllowed(7410030, 3, 1)) << "another copy from another index";
}

TEST_F(ItemRegistrationRulesTest, Mode500013ShowsTheScrollCostAndKeepsSocketedPiecesOut) {
  // The record carries nothing but its id. Its other fields stay 0, which the scroll's own
  // progress of 0 has to match.
  AddItem(8530041, ItemRole::kId, 8530041);
  Activate(500013);
  Put(2, 0, 8530041);
  Put(1, 1, 8010011);
  // One set option byte is enough to keep the piece out, both for the tint and for the placement,
  // which adds a notice.
  g_pMyInfoState->Pockets().pockets[0][1].OptionBytes[15] = 1;
  EXPECT_FALSE(IsItemUseAllowed(8010011, 1, 1)) << "byte 30 set";
  UseInventoryItem(8010011, 1, 1);
  EXPECT_EQ(LastNotice(), StringText(1080091));
  EXPECT_TRUE(IsItemUseAllowed(8530041, 0, 2)) << "progress 0 equals the record's 0";
  UseInventoryItem(8530041, 0, 2);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8530041);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"cost 20,000");
}

TEST_F(ItemRegistrationRulesTest, Mode500015TakesOnlyTheStoneOfTheFirstPiecesClass) {
  Activate(500015);
  Put(4, 0, 8921021);
  Put(4, 1, 8921121);
  Slot(kCaptionsCell1).SetContent(8010011, 1, 0);
  Slot(kCaptionsCell3).SetContent(8010021, 1, 1);
  // A slot holds only an id and a place, so the pieces must also lie in the bag, where their
  // option bytes are kept.
  Put(1, 0, 8010011);
  Put(1, 1, 8010021);
  // The class is that of the first piece, in pocket 1, cell 0. For class 3 stone 8921021 is
  // refused with a notice and 8921121 is taken.
  g_pMyInfoState->Pockets().pockets[0][0].OptionBytes[8] = 3;
  UseInventoryItem(8921021, 0, 4);
  EXPECT_EQ(LastNotice(), StringText(1080060));
  EXPECT_LE(Slot(kCaptionsCell2).ContentId, 0);
  UseInventoryItem(8921121, 1, 4);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 8921121);
  EXPECT_EQ(Text(kCaptionsText2), StringText(300001));
}

TEST_F(ItemRegistrationRulesTest, Mode500008NamesTheGradeByTheLevelTens) {
  // The level of 45 picks the text by its tens: 45 / 10 = 4 leads to the name for the forties.
  AddItem(8010016, ItemRole::kByte5, 45);
  Activate(500008);
  Put(1, 0, 8010016);
  EXPECT_TRUE(IsItemUseAllowed(8010016, 0, 1));
  UseInventoryItem(8010016, 0, 1);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 8010016);
  EXPECT_EQ(Text(kCaptionsText1), u"T1074463") << "level 45: the forties";
  Put(4, 0, 8921821);
  // The stone goes to the first slot while the piece stays in the second, and the cost line is
  // written with this fill.
  UseInventoryItem(8921821, 0, 4);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8921821);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"cost 1,500");
}

TEST(ItemRecordOffsetsTest, OffsetsNameTheFieldsOnTheirNaturalBoundaries) {
  struct Case {
    int section;
    size_t offset;
    int field;
  };
  // In section 0 the fields start at 0, 4, 66, 67, 68 and 72. Offsets 69 and 70 lie inside the
  // field that starts at 68 and answer 0, as offset 2000 does in section 7. The same offset can
  // name different fields: 68 is field 5 in sections 0 and 1, but field 4 in section 7.
  for (const Case& c : {Case{0, 0, 1}, Case{0, 4, 2}, Case{0, 66, 3}, Case{0, 67, 4},
                        Case{0, 68, 5}, Case{0, 72, 6}, Case{1, 68, 5}, Case{7, 68, 4},
                        Case{0, 69, 0}, Case{0, 70, 0}, Case{7, 2000, 0}})
    EXPECT_EQ(FieldAtRecordOffset(c.section, c.offset), c.field) << c.section << " at " << c.offset;
}

// A pocket-5 pet with its database record (kind byte, pet values 1 and 2) and an own record
// whose word 84 is set.
static void AddPet(int32_t slot, int32_t id, uint8_t kind, int32_t value1 = 1, int32_t value2 = 1) {
  ItemData& own = g_pMyInfoState->Pockets().pockets[4][static_cast<size_t>(slot)];
  own = {};
  own.itemId = id;
  own.Count = 1;
  own.ValuesA[2] = 1;
  PetRecord pet;
  pet.id = id;
  pet.byteD = kind;
  // valueX is the pet value 1 and valueW the value 2 that mode 500044 asks for its first and
  // second slot.
  pet.valueX = value1;
  pet.valueW = value2;
  // A failed assert leaves only this helper; the calling case is marked as failed but runs on.
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
}

TEST_F(ItemRegistrationRulesTest, Mode500005TakesAPetPerSlotAndRefusesByItsRecords) {
  Activate(500005);
  AddPet(0, 9210011, 0);
  AddPet(1, 9210021, 0);
  AddPet(2, 9210031, 2);
  AddPet(3, 9211001, 0);
  Put(4, 0, 7830031);
  struct Case {
    int32_t id, index, pocket;
    bool accepted;
  };
  // The refused ones are a pet of kind 2, a pet without its side value, an item from pocket 4 and
  // two ids asked for cell 4, which this case leaves unfilled.
  for (const Case& c :
       {Case{9210011, 0, 5, true}, Case{9210031, 2, 5, false}, Case{9211001, 3, 5, false},
        Case{7830031, 0, 4, false}, Case{9231011, 4, 5, false}, Case{9210912, 4, 5, false}})
    EXPECT_EQ(IsItemUseAllowed(c.id, c.index, c.pocket), c.accepted) << c.id;
  // The side values are indexed by the pet's own cell, here 3. The first of them, set to the pet's
  // id, turns the refusal of 9211001 above into an acceptance.
  g_pMyInfoState->Pockets().pocket5Extra[3][0] = 9211001;
  EXPECT_TRUE(IsItemUseAllowed(9211001, 3, 5)) << "a pet side value lets it in";

  UseInventoryItem(9210031, 2, 5);
  EXPECT_EQ(LastNotice(), u"T1113009");
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  // The pet itself is fine and is placed further down, once the word is 1 again. Only the zero
  // word brings this notice.
  g_pMyInfoState->Pockets().pockets[4][1].ValuesA[2] = 0;
  UseInventoryItem(9210021, 1, 5);
  EXPECT_EQ(LastNotice(), u"T1073044") << "a zero word 84";
  g_pMyInfoState->Pockets().pockets[4][1].ValuesA[2] = 1;
  UseInventoryItem(9210011, 0, 5);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 9210011);
  EXPECT_FALSE(IsItemUseAllowed(9210011, 0, 5)) << "the pet already in slot 1";
  // A second click on the same pet must not copy it into the free second slot.
  UseInventoryItem(9210011, 0, 5);
  EXPECT_LE(Slot(kCaptionsCell2).ContentId, 0);
  UseInventoryItem(9210021, 1, 5);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 9210021);
  EXPECT_EQ(Slot(kCaptionsCell2).SourceList, 5);
  // Boxes are compared as a whole list, so the list is emptied right before the click that should
  // raise one.
  ClearRecentSystemMessages();
  UseInventoryItem(9231011, 4, 5);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113017"});
}

TEST_F(ItemRegistrationRulesTest, Mode500006TakesSkinPetsIntoEitherSlotOnce) {
  Activate(500006);
  AddPet(0, 9231021, 0);
  AddPet(1, 9231031, 0);
  AddPet(2, 9231041, 2);
  // Unlike mode 500005, this mode takes pets of the 923 ids and refuses 9210011.
  EXPECT_TRUE(IsItemUseAllowed(9231021, 0, 5));
  EXPECT_FALSE(IsItemUseAllowed(9231041, 2, 5)) << "kind 2";
  EXPECT_FALSE(IsItemUseAllowed(9210011, 3, 5)) << "not a skin pet";
  UseInventoryItem(9231021, 0, 5);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 9231021);
  EXPECT_FALSE(IsItemUseAllowed(9231021, 0, 5));
  EXPECT_TRUE(IsItemUseAllowed(9231031, 1, 5));
  UseInventoryItem(9231031, 1, 5);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 9231031);
  EXPECT_FALSE(IsItemUseAllowed(9231041, 2, 5)) << "slot 2 occupied";
  ClearRecentSystemMessages();
  // Frees the slot, so that a full dialog cannot be the reason for the box that follows.
  Slot(kCaptionsCell2).SetContent(-1, -1, -1);
  UseInventoryItem(8510011, 0, 2);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113019"});
}

TEST_F(ItemRegistrationRulesTest, Mode500044MovesThePetBetweenItsSlots) {
  Activate(500044);
  AddPet(0, 9210011, 0, 1, 1);
  // This pet has value 1 at 0 and value 2 at 1, so it can enter the second slot but not the first.
  AddPet(1, 9210021, 0, 0, 1);
  EXPECT_TRUE(IsItemUseAllowed(9210011, 0, 5));
  EXPECT_FALSE(IsItemUseAllowed(9210021, 1, 5)) << "value 1 (offset 492) not positive";
  // The pet starts in slot 2 with an item in slot 3. Clicking it again must move it to slot 1 and
  // empty the other two, so it is never in two slots.
  Slot(kCaptionsCell2).SetContent(9210011, 5, 0);
  Slot(kCaptionsCell3).SetContent(8980113, 4, 0);
  UseInventoryItem(9210011, 0, 5);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 9210011) << "moved from slot 2";
  EXPECT_LE(Slot(kCaptionsCell2).ContentId, 0);
  EXPECT_LE(Slot(kCaptionsCell3).ContentId, 0);
  // The tint refused this pet because of its value 1. With slot 1 taken the placement goes by
  // value 2, so the two answers differ here.
  UseInventoryItem(9210021, 1, 5);
  EXPECT_EQ(Slot(kCaptionsCell2).ContentId, 9210021) << "value 2 (offset 488) lets it into slot 2";

  Slot(kCaptionsCell1).SetContent(-1, -1, -1);
  ClearRecentSystemMessages();
  UseInventoryItem(9210021, 1, 5);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074332"});
  // A text in TextA makes the placement raise a box, but the fill still takes place. The size 20
  // bounds the write, terminator included.
  std::snprintf(g_pMyInfoState->Pockets().pockets[4][0].TextA, 20, "Rex");
  ClearRecentSystemMessages();
  UseInventoryItem(9210011, 0, 5);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113059"});
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 9210011) << "a named pet still goes in";
  // The lock is different from the name: it makes the tint refuse a pet that was accepted before.
  g_pMyInfoState->Pockets().pockets[4][0].Locked = 1;
  EXPECT_FALSE(IsItemUseAllowed(9210011, 0, 5));
}

TEST_F(ItemRegistrationRulesTest, Mode500025PlacesNoLowPetWithoutItsSideValue) {
  Activate(500025);
  AddPet(0, 9211001, 0);
  UseInventoryItem(9211001, 0, 5);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
  // The row is the pet's cell, 0. The same click that placed nothing before now fills the slot.
  g_pMyInfoState->Pockets().pocket5Extra[0][0] = 9211001;
  UseInventoryItem(9211001, 0, 5);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 9211001);
}

TEST_F(ItemRegistrationRulesTest, Mode500052StoresThePlaceOfThePlacedPieceEachTime) {
  Activate(500052);
  for (int32_t cell : {2, 5}) {
    Put(1, cell, 8010001);
    g_pMyInfoState->Pockets().pockets[0][static_cast<size_t>(cell)].OptionBytes[8] = 1;
  }
  Put(1, 6, 8010001);
  // The same id as in cells 2 and 5 but with a 2 in byte 23, so the refusal below comes from the
  // option byte and not from the item.
  g_pMyInfoState->Pockets().pockets[0][6].OptionBytes[8] = 2;
  UseInventoryItem(8010001, 2, 1);
  EXPECT_EQ(Slot(kCaptionsCell1).SourceIndex, 2);
  // The place is kept in the inventory state besides the slot, and both must name the same piece
  // after each click.
  EXPECT_EQ(Inventory().GradeApplyPocket, 1);
  EXPECT_EQ(Inventory().GradeApplyCell, 2);
  UseInventoryItem(8010001, 5, 1);
  EXPECT_EQ(Inventory().GradeApplyCell, 5) << "another piece replaces the place";
  UseInventoryItem(8010001, 6, 1);
  EXPECT_EQ(Inventory().GradeApplyCell, 5) << "a refused piece leaves it";
  EXPECT_EQ(Slot(kCaptionsCell1).SourceIndex, 5);
}

TEST_F(ItemRegistrationRulesTest, Mode500023KeepsThePlacedItemsPocketInTheDialog) {
  Activate(500023);
  Put(1, 3, 8844107);
  // The mode finds its ticket through this stored place: 8844107 in pocket 1, cell 3.
  Inventory().Question70571Pocket = 1;
  Inventory().Question70571Cell = 3;
  // Another ticket's question since then does not change the one this mode reads.
  Put(1, 5, 8849014);
  Inventory().UsedItemSlotPocket = 1;
  Inventory().UsedItemSlotIndex = 5;
  Put(2, 4, 8100002);
  // Starts from 0 so that the 2 read afterwards must come from this placement. It is the pocket of
  // the placed item.
  Captions().userValue = 0;
  UseInventoryItem(8100002, 4, 2);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8100002);
  EXPECT_EQ(Captions().userValue, 2);
  Slot(kCaptionsCell1).SetContent(-1, -1, -1);
  // Pocket 0 holds the worn equipment. The refusal leaves the slot empty and does not touch the
  // pocket stored by the fill before.
  UseInventoryItem(8100002, 0, 0);
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << "the first equipment places stay out";
  EXPECT_EQ(Captions().userValue, 2);
}

TEST_F(ItemRegistrationRulesTest, EveryModeIdHasAtMostOneRowOfEachKind) {
  // The check returns the first repeated mode id, or -1 when no mode has two rows. A second row
  // for a mode would leave it open which rule applies.
  EXPECT_EQ(RepeatedAcceptMode(RegisterAcceptRows()), -1);
  EXPECT_EQ(RepeatedPlaceMode({SingleSlotPlaceRows(), MultiSlotPlaceRows(), GradingPlaceRows()}),
            -1);
  // The check finds a repeat across the tables.
  EXPECT_EQ(RepeatedPlaceMode({SingleSlotPlaceRows(), SingleSlotPlaceRows().subspan(2, 1)}),
            SingleSlotPlaceRows()[2].mode);
  // The repeated row stands apart from its twin with another row between them, so comparing
  // neighbours would not be enough to find it.
  const ModeAcceptRow twice[] = {RegisterAcceptRows()[0], RegisterAcceptRows()[1],
                                 RegisterAcceptRows()[0]};
  EXPECT_EQ(RepeatedAcceptMode(twice), RegisterAcceptRows()[0].mode);
}

TEST_F(ItemRegistrationRulesTest, ModesWithoutRulesTakeAndPlaceNothing) {
  // These modes have neither an acceptance rule nor a block: the item is tinted, can still be
  // picked up, and a right click places nothing.
  for (uint32_t mode : {500016u, 500062u}) {
    Activate(mode);
    Put(4, 0, 8980113);
    EXPECT_FALSE(IsItemUseAllowed(8980113, 0, 4)) << mode;
    EXPECT_FALSE(IsItemUseRefused(8980113, 0, 4)) << mode;
    UseInventoryItem(8980113, 0, 4);
    EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << mode;
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(ItemRegistrationRulesTest, OneSlotRefusalsShowTheirNoticeInTheirColour) {
  struct Case {
    uint32_t mode;
    int32_t pocket;
    int32_t id;
    int32_t text;
    int32_t r, g, b, life;
  };
  const Case cases[] = {
      {500019, 1, 8010011, 1074303, 250, 50, 50, 1000},  // armour where a weapon is asked for
      {500051, 1, 8010011, 1074336, 255, 50, 50, 1600},  // worn to 100
      {500013, 1, 8010016, 1074254, 255, 50, 50, 1600},  // a marked piece
  };
  for (const Case& c : cases) {
    Activate(c.mode);
    Put(c.pocket, 0, c.id);
    // Only the worn piece of mode 500051 needs the 100, but it is set in each pass. It reaches the
    // right item because all cases use pocket 1, cell 0.
    g_pMyInfoState->Pockets().pockets[0][0].OptionWords[2] = 100;
    // Drops the notices of the pass before, so the line compared below must come from this click.
    MainNoticeLines.count = 0;
    BagRightClick(c.pocket, 0);
    // The whole notice is compared: text, red, green, blue and lifetime. Mode 500019 differs from
    // the other two in its red of 250 and its 1000 instead of 1600.
    EXPECT_EQ(NewestNotice(), std::make_tuple(StringText(c.text), c.r, c.g, c.b, c.life)) << c.mode;
    EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0) << c.mode;
    EXPECT_LE(Slot(kCaptionsCell3).ContentId, 0) << c.mode;
  }
}

// The socket mode's pieces of the 7930000 and 7940000 bands start at their eleventh id.
TEST_F(ItemRegistrationRulesTest, Mode500012TakesTheLowBandsFromTheirEleventhId) {
  Activate(500012);
  for (const int32_t id : {7930005, 7930015, 7940010, 7940011, 8010011}) {
    Put(1, 0, id);
    ItemData& d = g_pMyInfoState->Pockets().pockets[0][0];
    // Both option bytes are set for every piece, which leaves the id as the only difference
    // between the passes.
    d.OptionBytes[15] = 1;
    d.OptionBytes[17] = 1;
    // 7940010 lies one below the first accepted id 7940011, and 7930005 lies below 7930011. The
    // armour 8010011 is outside both bands and is taken.
    const bool taken = id != 7930005 && id != 7940010;
    EXPECT_EQ(IsItemUseAllowed(id, 0, 1), taken) << id;
    // Each click must meet an empty slot, or the piece of the pass before could decide the
    // outcome.
    ClearRegisterSlot(kCaptionsCell2);
    BagRightClick(1, 0);
    EXPECT_EQ(Slot(kCaptionsCell2).ContentId == id, taken) << id;
  }
}

// The stone the mode was opened with is the held stone of these rules: a stone placed while
// one is pending goes in without a cost or a hint, one placed without it shows them.
TEST_F(ItemRegistrationRulesTest, ThePendingStoneDecidesWhetherThePlacedStoneShowsItsCost) {
  AddItem(8510011, ItemRole::kId, 8510011);
  Activate(500009);
  Put(2, 0, 8510011);
  BagRightClick(2, 0);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8510011);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"cost 800");
  ClearRegisterSlot(kCaptionsCell1);
  // The line still reads the cost of the first fill. It is blanked so that an empty text after the
  // next click proves that no cost was written.
  Captions().GetStatic(kCaptionsHelpLine)->SetTextNoResize(u"");
  PendingItemRef.Set(8844011, 3, 4);
  BagRightClick(2, 0);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8510011);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"") << "no cost with a pending stone";

  // The socket stone's hint follows the same pending stone, whatever slot 800002 holds.
  Activate(500012);
  Put(1, 1, 8010011);
  g_pMyInfoState->Pockets().pockets[0][1].OptionBytes[15] = 1;
  // The slot holds the same piece in both clicks below, so the hint's appearance can depend only
  // on the pending stone.
  Slot(kCaptionsCell2).SetContent(8010011, 1, 1);
  Put(4, 0, 8929011);
  BagRightClick(4, 0);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8929011);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"") << "a pending stone: no hint";
  // With the pending stone gone, and the slot and the bag as before, the same right click now
  // writes the hint.
  PendingItemRef.Clear();
  ClearRegisterSlot(kCaptionsCell1);
  BagRightClick(4, 0);
  EXPECT_EQ(Text(kCaptionsHelpLine), StringText(1015174));
}

// The transfer's second piece: a stone takes its kind from the first piece and goes in; a
// piece of another grade than the first is refused in magenta.
TEST_F(ItemRegistrationRulesTest, Mode500015SecondPieceTakesAStoneAndRefusesAnotherGrade) {
  AddItem(8010011, ItemRole::kByte5, 50);
  Activate(500015);
  Put(1, 0, 8010011);
  g_pMyInfoState->Pockets().pockets[0][0].OptionBytes[8] = 2;
  // The slot names pocket 1, cell 0, where the byte set above gives the first piece grade 2. The
  // second piece gets 3 and does not match.
  Slot(kCaptionsCell1).SetContent(8010011, 1, 0);
  Put(1, 1, 8010021);
  g_pMyInfoState->Pockets().pockets[0][1].OptionBytes[8] = 3;
  BagRightClick(1, 1);
  EXPECT_EQ(NewestNotice(), std::make_tuple(StringText(1074480), 255, 0, 255, 1000));
  EXPECT_LE(Slot(kCaptionsCell3).ContentId, 0);

  // Stone 8849045 carries grade 2 over.
  Put(3, 2, 8849045);
  // Drops the magenta refusal, so that an empty newest notice shows the stone went in without a
  // complaint.
  MainNoticeLines.count = 0;
  BagRightClick(3, 2);
  EXPECT_EQ(Slot(kCaptionsCell3).ContentId, 8849045);
  EXPECT_EQ(LastNotice(), u"");
}

// Mode 500040's right click starts the look change's pick again: the previewed cell and item
// and the confirm flag go back to 0, under the ticket the stage keeps.
TEST_F(ItemRegistrationRulesTest, Mode500040PlacementStartsThePreviewAgain) {
  Activate(500040);
  GetStageState().PendingItemId = 8849020;
  LookPreviewState& preview = GetLookPreviewState();
  // Values other than 0 are set beforehand, because on a fresh state the checks for 0 would pass
  // even if the fill reset nothing.
  preview.count = 3;
  preview.picked = 8610007;
  Inventory().processFirstCell.lookConfirm = 1;
  Put(2, 0, 8610001);
  BagRightClick(2, 0);
  EXPECT_EQ(Slot(kCaptionsCell1).ContentId, 8610001);
  EXPECT_EQ(preview.count, 0);
  EXPECT_EQ(preview.picked, 0u);
  EXPECT_EQ(Inventory().processFirstCell.lookConfirm, 0);
  // The same item was accepted under ticket 8849020, so only the changed ticket can cause the
  // refusal.
  GetStageState().PendingItemId = 8849021;
  // Emptied first, or the item of the earlier fill would look like one that the second ticket had
  // let in.
  ClearRegisterSlot(kCaptionsCell1);
  BagRightClick(2, 0);
  EXPECT_EQ(LastNotice(), StringText(1074091)) << "another ticket's section";
  EXPECT_LE(Slot(kCaptionsCell1).ContentId, 0);
}

}  // namespace
}  // namespace vaelmoor::test
