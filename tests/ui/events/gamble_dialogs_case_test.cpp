// The NPC dialog's gamble buttons: the game dialogs close and the gamble opens.
#include "ui/events/gamble_dialogs_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/inventory_port.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_button.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/my_player_object.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/gamble_system_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks gamble buttons in the shared NPC dialog and checks which other dialogs stay shown and
// which calls reach the fake gamble system, in order. The setup lists three more dialogs: the toy
// bar and the energy blast, which one kind of button leaves alone, and 12345, which stands for an
// ordinary dialog. ClickNpc adds the button and clicks it at once; a refusal shows as an empty
// call record and a box text. The NPC dialog, the stage state and the inventory port are shared,
// so the teardown puts them back.
class GambleDialogsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    SetInventoryPort(&inventory_);
    GetStageState() = {};
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    npc.id = kNpcDialogId;
    npc.visible = 1;
    for (uint32_t id :
         std::initializer_list<uint32_t>{kToyBarDialogId, kEnergyBlastDialogId, 12345u})
      Listed(id);
  }
  void TearDown() override {
    // The manager's list holds plain pointers to dialogs that others_ owns, so they are taken out
    // here, before the members are destroyed.
    for (auto& d : others_)
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d.get()) GUIManager.dialogList.Remove(i);
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    GetStageState() = {};
    SetInventoryPort(nullptr);
    test::UiCaseTest::TearDown();
  }
  CGUIDialog& Listed(uint32_t id) {
    // Each dialog is allocated on its own because the manager keeps its address, which must not
    // change when the vector grows.
    others_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *others_.back();
    d.id = id;
    d.visible = 1;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Looks a dialog up by id whether it is visible or not, so a test can read the flag of a hidden
  // one. The result is null for an id that was not listed.
  CGUIDialog* Shown(uint32_t id) {
    for (auto& d : others_)
      if (d->id == id) return d.get();
    return nullptr;
  }
  void ClickNpc(uint32_t id) {
    CGUIButton* b = nullptr;
    GetNpcQuestDialogs().NpcSayDialog.AddButton(id, 20, 80, nullptr, 0, 0, &b);
    Click(b);
  }

  StateInventory inventory_;
  std::vector<std::unique_ptr<CGUIDialog>> others_;
  test::GambleSystemPortFake gamble_;
  test::StringTableFixture strings_{{110021, 1010063}};
};

TEST_F(GambleDialogsCaseTest, TheCloseKeepsItsOwnDialogsAndTheModeButtonsHideThem) {
  ClickNpc(49203);
  EXPECT_EQ(Shown(12345)->visible, 0);
  EXPECT_EQ(Shown(kToyBarDialogId)->visible, 1);
  EXPECT_EQ(Shown(kEnergyBlastDialogId)->visible, 1);
  EXPECT_EQ(GetNpcQuestDialogs().NpcSayDialog.visible, 0) << "hidden after the walk";
  EXPECT_EQ(gamble_.calls, (std::vector<std::string>{"reset", "mode 20", "step 0", "open",
                                                     "source 49203", "ticket"}));

  gamble_.calls.clear();
  // The first click hid the NPC dialog, so it is shown again and the recorded calls are cleared.
  // The toy bar and energy blast are still visible at this point, which lets the second button
  // prove that it hides them.
  GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  ClickNpc(49192);
  EXPECT_EQ(Shown(kToyBarDialogId)->visible, 0);
  EXPECT_EQ(Shown(kEnergyBlastDialogId)->visible, 0);
  EXPECT_EQ(gamble_.calls, (std::vector<std::string>{"reset", "mode 21", "open"}));
}

// The guarded close stops the own player's seat timer; the mode buttons leave it.
TEST_F(GambleDialogsCaseTest, TheGuardedCloseStopsTheSeatTimer) {
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  // A nonzero start tells the two buttons apart: 49191 leaves 3.5 as it is and 49194 sets 0.
  player.moveSpeed = 3.5f;
  GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  ClickNpc(49191);
  EXPECT_EQ(player.moveSpeed, 3.5f);
  ClickNpc(49194);
  EXPECT_EQ(player.moveSpeed, 0.0f);
  // The stage is a local, so the global has to be cleared before the body ends.
  g_pMyStage = nullptr;
}

TEST_F(GambleDialogsCaseTest, AFullBagOrACatchKeepsEverythingAsItWas) {
  // The slot count is asked by pocket number, which starts at 1, while the array starts at 0;
  // pocket 2 is therefore index 1. Every slot is filled so that no free one is left.
  for (int32_t slot = 0; slot < GetPocketSlotCount(2); ++slot)
    g_pMyInfoState->Pockets().pockets[1][static_cast<size_t>(slot)].itemId = 8010001;
  ClickNpc(49190);
  EXPECT_TRUE(gamble_.calls.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T110021"});
  EXPECT_EQ(Shown(12345)->visible, 1);

  // The bag is emptied and the old box dropped, so the second refusal can come from the catch
  // state alone and its text is the only one in the list.
  for (int32_t slot = 0; slot < GetPocketSlotCount(2); ++slot)
    g_pMyInfoState->Pockets().pockets[1][static_cast<size_t>(slot)].itemId = 0;
  ClearRecentSystemMessages();
  GetStageState().FishingStateB = 1;
  ClickNpc(49335);
  EXPECT_TRUE(gamble_.calls.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010063"});
  EXPECT_EQ(GetNpcQuestDialogs().NpcSayDialog.visible, 1);
}

}  // namespace
}  // namespace vaelmoor
