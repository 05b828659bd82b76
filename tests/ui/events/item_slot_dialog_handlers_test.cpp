// The item slot windows' handlers (the soul reset with its replies, the chestnut exchange, the
// repair request) and the mixture window's clear, close and mode buttons.
#include "ui/events/item_slot_dialog_handlers.h"
#include "gui/item_processing_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/captions_window_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/item_slot_requests.h"
#include "ui/events/mixture_handlers.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the item slot handlers directly and judges them by the messages sent, the notices and
// boxes shown and the state left behind. The fixture connects a field so that sends can be read
// back, registers windows with the GUI manager and fills the own pockets that the slots refer to.
// The request state, stage state and mixture state are shared globals, so a test sets the flags it
// depends on before it calls a handler. Reading the sent messages also consumes them, which lets a
// later check see just what came after the previous one.
class ItemSlotDialogHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    state_->loaded = 1;
    ASSERT_NO_FATAL_FAILURE(ConnectField());
  }
  void TearDown() override {
    // The manager holds plain pointers to the windows in dialogs_, so its list is emptied before
    // they are destroyed.
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    // The captions window is shared and outlives the fixture, so its slots and visibility are put
    // back by hand.
    CaptionsDialog().RemoveAllControls();
    CaptionsDialog().visible = 0;
    test::UiCaseTest::TearDown();
  }
  // The window is registered under its id so that a handler can find it through the manager. The
  // reference stays valid when more windows are added, because the vector moves the owning
  // pointers and not the windows.
  CGUIDialog& Dialog(uint32_t id) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.visible = 1;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  static CGUISlot* AddSlot(CGUIDialog& d, uint32_t id, int32_t kind, int32_t pocket, int32_t cell) {
    CGUISlot* slot = nullptr;
    d.AddSlot(id, 0, 0, 0, 34, 34, 1, &slot);
    slot->SetContent(kind, pocket, cell);
    return slot;
  }
  // Pockets count from 1 and slots from 0: Cell(2, 4) is pockets[1][4].
  ItemData& Cell(int32_t pocket, int32_t slot) {
    return state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
  }
  void FillPocket(int32_t pocket, int32_t item, int16_t count) {
    for (int32_t s = 0; s < GetPocketSlotCount(pocket); ++s) {
      Cell(pocket, s).itemId = item;
      Cell(pocket, s).Count = count;
    }
  }
  // Takes the messages sent since the last read and drops those of other types, so two types sent
  // by one action cannot be read with two calls.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static ItemSlotRequestState& St() { return GetItemSlotRequestState(); }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  test::StringTableFixture strings_{{1073101, 1080143, 110021}};
};

TEST_F(ItemSlotDialogHandlersTest, TheSoulResetAsksOnlyForAPocketOneItemWithAProperty) {
  CGUIDialog& soul = Dialog(kSoulInitDialogId);
  // Content -1 in pocket -1, cell -1 is the empty slot, which is answered with a notice.
  CGUISlot* slot = AddSlot(soul, kSoulInitSlot, -1, -1, -1);
  OnSoulInitButton();
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1073101));
  EXPECT_EQ(std::get<2>(NewestNotice()), 50);
  EXPECT_EQ(std::get<4>(NewestNotice()), 2000);

  // The next two refusals are silent, so the line count is remembered here and must not have grown
  // after them.
  const int32_t lines = MainNoticeLines.count;
  Cell(2, 4).itemId = 8010001;
  Cell(2, 4).OptionBytes[15] = 3;
  slot->SetContent(8010001, 2, 4);
  OnSoulInitButton();
  // The same item moves to pocket 1 but loses option byte 15. The first press failed on the
  // pocket, this one fails on the missing property.
  Cell(1, 4) = Cell(2, 4);
  Cell(1, 4).OptionBytes[15] = 0;
  slot->SetContent(8010001, 1, 4);
  OnSoulInitButton();
  EXPECT_EQ(MainNoticeLines.count, lines);
  EXPECT_TRUE(RecentSystemMessages().empty());

  // Nothing but byte 15 differs from the refused press before, so the question that now appears
  // depends on it.
  Cell(1, 4).OptionBytes[15] = 3;
  OnSoulInitButton();
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1080143));
  EXPECT_EQ(RecentSystemMessages()[0].kind, 70442);
}

TEST_F(ItemSlotDialogHandlersTest, TheSoulRepliesSendTheCaptionsSlotOnlyWhenTheirFlagsAllow) {
  CGUIDialog& captions = CaptionsDialog();
  AddSlot(captions, kCaptionsCell1, 8010001, 1, 7);
  St().InventoryTargetC = 99;
  captions.visible = 1;
  // The window is shown but CaptionSlotFlagC is not set; the next call has the flag with the
  // window hidden. Both conditions are needed for a send.
  OnSoulInitReply();
  EXPECT_TRUE(OfType(491).empty());
  St().CaptionSlotFlagC = 1;
  captions.visible = 0;
  OnSoulInitReply();
  EXPECT_TRUE(OfType(491).empty());
  captions.visible = 1;
  OnSoulInitReply();
  const auto reset = OfType(491);
  ASSERT_EQ(reset.size(), 1u);
  ASSERT_EQ(reset[0].size(), 24u);
  EXPECT_EQ(GetLe32(reset[0].data() + 8), 0u);
  // The pocket byte alone at 12, as the message's layout gives (the item service's mode 190
  // sends the same form).
  EXPECT_EQ(std::vector<uint8_t>(reset[0].begin() + 12, reset[0].begin() + 16),
            (std::vector<uint8_t>{1, 0, 0, 0}));
  // The cell follows the pocket as a full 32-bit word, and InventoryTargetC closes the 24 bytes.
  EXPECT_EQ(GetLe32(reset[0].data() + 16), 7u);
  EXPECT_EQ(GetLe32(reset[0].data() + 20), 99u);

  // This reply has a block of its own: a set CaptionSlotBlock holds message 499 back and clearing
  // it lets the same slot go out.
  St().CaptionSlotBlock = 1;
  OnCaptionSlotReplyC();
  EXPECT_TRUE(OfType(499).empty());
  St().CaptionSlotBlock = 0;
  OnCaptionSlotReplyC();
  const auto second = OfType(499);
  ASSERT_EQ(second.size(), 1u);
  ASSERT_EQ(second[0].size(), 20u);
  EXPECT_EQ(GetLe32(second[0].data() + 12), 8010001u);
  // Unlike message 491, this one packs pocket and cell as two 16-bit values behind the item id,
  // which makes 20 bytes.
  EXPECT_EQ(GetLe16(second[0].data() + 16), 1);
  EXPECT_EQ(GetLe16(second[0].data() + 18), 7);
}

TEST_F(ItemSlotDialogHandlersTest, TheChestnutCountsAStackBelowAHundredAsRoom) {
  CGUIDialog& chestnut = Dialog(kChestnutDialogId);
  CGUIButton* button = nullptr;
  chestnut.AddButton(kChestnutStartButton, 0, 0, nullptr, 0, 1, &button);
  button->visible = 1;
  St().PendingItemPocket = 3;
  St().InventoryTargetCell = 12;
  // Pocket 3 is filled with stacks of 100, so it has no room. The stacks of 99 in pocket 4 must
  // not count as room, and the request is refused.
  FillPocket(3, 8890042, 100);
  FillPocket(4, 8980033, 99);
  OnChestnutButton();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  EXPECT_TRUE(OfType(332).empty());
  EXPECT_TRUE(button->visible);

  // One stack of 99 in pocket 3 is enough. The request names the pending pocket 3 and cell 12, not
  // cell 10 where the room is.
  Cell(3, 10).Count = 99;
  OnChestnutButton();
  const auto sent = OfType(332);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 12);
  // The start button disappears once the request is sent; after the refusal it stayed.
  EXPECT_FALSE(button->visible);
}

TEST_F(ItemSlotDialogHandlersTest, TheRepairIsSpacedByItsCountdownAndNeedsAValidCell) {
  CGUIDialog& repair = Dialog(kEnchantRepairDialogId);
  // The slot count is one past the last valid cell, since cells count from 0. With -1 below, both
  // ends of the range are tried.
  CGUISlot* slot = AddSlot(repair, kEnchantRepairCell, 8010001, 1, GetPocketSlotCount(1));
  GetStageState().RepairCooldown = 0;
  OnRepairEnchantButton();
  slot->SetContent(8010001, 1, -1);
  OnRepairEnchantButton();
  EXPECT_TRUE(OfType(479).empty());

  // The refused presses must leave the countdown at 0, or this first valid press would be held
  // back too.
  slot->SetContent(8010001, 1, 5);
  OnRepairEnchantButton();
  // The second press meets the countdown of 40 set by the first, so a single message goes out.
  OnRepairEnchantButton();
  const auto sent = OfType(479);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 5);
  EXPECT_EQ(GetStageState().RepairCooldown, 40);
  // The last tick still blocks; sending resumes at 0, not at 1.
  GetStageState().RepairCooldown = 1;
  OnRepairEnchantButton();
  EXPECT_TRUE(OfType(479).empty()) << "still spaced";
  GetStageState().RepairCooldown = 0;  // the stage update has counted it out
  OnRepairEnchantButton();
  EXPECT_EQ(OfType(479).size(), 1u);
  GetStageState().RepairCooldown = 0;
}

TEST_F(ItemSlotDialogHandlersTest, TheMixtureButtonsWaitForARunningMixing) {
  CGUIDialog& mixture = Dialog(kTorvaMixtureDialogId);
  std::vector<CGUISlot*> slots;
  // The ids run from the first cell up to and including the result cell, so slots[3] is the result
  // and slots[0] to slots[2] are the ingredients.
  for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureResultCell; ++id)
    slots.push_back(AddSlot(mixture, id, 8010001, 1, 2));
  CGUIButton* close = nullptr;
  mixture.AddButton(kTorvaMixtureOutButton, 0, 0, nullptr, 0, 1, &close);
  for (uint32_t id : {kTorvaMixtureMode0Check, kTorvaMixtureMode1Check})
    mixture.AddCheckBox(id, 0, 0, nullptr, 0, 1, 0, nullptr);
  MixtureState& st = GetMixtureState();
  st.MixtureMarkedCell = 6;
  // While a mixing runs, clear, close and the mode change must all leave the window as it is.
  st.MixtureRunning = 1;
  OnMixtureClearButton();
  OnMixtureCloseButton(close);
  OnMixtureModeB();
  EXPECT_EQ(slots[0]->ContentId, 8010001);
  EXPECT_TRUE(mixture.visible);
  EXPECT_EQ(mixture.GetCheckBox(kTorvaMixtureMode1Check)->checked, 0);

  st.MixtureRunning = 0;
  OnMixtureModeB();
  EXPECT_EQ(mixture.GetCheckBox(kTorvaMixtureMode1Check)->checked, 1);
  EXPECT_EQ(st.MixtureMode, 1);
  // The two boxes act as a pair: choosing one mode checks its box and unchecks the other.
  OnMixtureModeA();
  EXPECT_EQ(mixture.GetCheckBox(kTorvaMixtureMode0Check)->checked, 1);
  EXPECT_EQ(mixture.GetCheckBox(kTorvaMixtureMode1Check)->checked, 0);
  EXPECT_EQ(st.MixtureMode, 0);

  OnMixtureClearButton();
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(slots[k]->ContentId, -1) << k;
  EXPECT_EQ(slots[3]->ContentId, 8010001) << "the result stays";
  // Closing also empties the result cell that clear left alone, drops the button's hover mark and
  // resets the marked cell from 6 to -1.
  close->mouseOver = 1;
  OnMixtureCloseButton(close);
  EXPECT_EQ(slots[3]->ContentId, -1);
  EXPECT_FALSE(mixture.visible);
  EXPECT_EQ(close->mouseOver, 0);
  EXPECT_EQ(st.MixtureMarkedCell, -1);
}

}  // namespace
}  // namespace vaelmoor
