/*
 * Sends single hand-built messages to the skill, stance and buff handlers of MyInfoState and
 * checks what each changes: skill records, charge icons, buttons, quick slots or buff icons.
 * StateMessage takes the message id and size, and its chained calls write values at byte offsets.
 * The handlers also reach global objects such as the dialog list, the scene pointer and the own
 * character id, so a test sets these before sending, and they are cleared again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_message_builder.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/buff_bar_port_fake.h"
#include "support/quick_slots_port_fake.h"
#include "support/skill_window_port_fake.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using test::StateMessage;

class SkillMessagesTest : public ::testing::Test {
 protected:
  SkillMessagesTest() {
    state_->OnStageEnter();
    ResetStateState();
  }
  void TearDown() override {
    // The list holds the address of a dialog that lived in the test body, so it is emptied before
    // a later test can walk it.
    GUIManager.dialogList.RemoveAll();
    MyCharacterId = 0;
    ResetStateState();
    ResetGameDataState();
    ResetGuiState();
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

// The message carries the skill id at 12, the charge count at 16 and a further value at 20. A
// pulse starts only when the count rises: 2 to 3 sets the pulse of the third icon to 255, and a
// second 3 leaves it at 0.
TEST_F(SkillMessagesTest, ChargesShowTheirIconsAndMarkAGain) {
  CGUIDialog charges;
  charges.id = kEnergyBlastDialogId;
  CGUIStatic* icons[3] = {};
  for (uint32_t i = 0; i < 3; ++i)
    charges.AddStatic(kEnergyBlastFirstChargeMark + i, 0, 0, nullptr, 0, 1, &icons[i]);
  // The handler gets no dialog argument; it finds this one through the global list, so the id must
  // be set and the dialog added before the first send.
  GUIManager.dialogList.Add(&charges);
  // All icons start visible, so the count of 0 has to hide them actively.
  for (CGUIStatic* icon : icons) icon->visible = 1;
  const auto send = [&](int32_t count) {
    state_->OnSkillCharges(StateMessage(910, 24).I32(12, 4001).I32(16, count).I32(20, 9).data(),
                           24);
  };
  send(0);
  for (CGUIStatic* icon : icons) EXPECT_EQ(icon->visible, 0);
  send(2);
  EXPECT_EQ(icons[1]->visible, 1);
  EXPECT_EQ(icons[2]->visible, 0);
  // The rise from 0 to 2 was a gain too. Both marks are cleared so that only the step to 3 can set
  // them.
  state_->Skills().chargeGainedFlag = 0;
  state_->Skills().gaugePulses[2][0] = 0;
  send(3);
  EXPECT_EQ(state_->Skills().chargeGainedFlag, 1);
  EXPECT_EQ(state_->Skills().gaugePulses[2][0], 255);
  EXPECT_EQ(state_->skillChargeCount(), 3);
  EXPECT_EQ(state_->selectedSkillId(), 4001);
  EXPECT_EQ(state_->Skills().selectionValues[3], 9);
  state_->Skills().chargeGainedFlag = 0;
  state_->Skills().gaugePulses[2][0] = 0;
  send(3);
  EXPECT_EQ(state_->Skills().chargeGainedFlag, 0);
  EXPECT_EQ(state_->Skills().gaugePulses[2][0], 0);
  // An oversized count shows only the icons that exist.
  send(1000);
  for (CGUIStatic* icon : icons) EXPECT_EQ(icon->visible, 1);
  // The reset needs no message: it drops the count and the selected skill and hides the icons by
  // itself.
  state_->ResetSkillCharges();
  EXPECT_EQ(state_->skillChargeCount(), 0);
  EXPECT_EQ(state_->selectedSkillId(), 0);
  EXPECT_EQ(icons[0]->visible, 0);
}

// The first message is all zero and gives no buttons, but the default entry 105 is put in quick
// slot 1. The second fills both tabs and meets a skill already in the bank.
TEST_F(SkillMessagesTest, TabsFiveAndSixRebuildTheirButtonsAndTheQuickSlotDefault) {
  test::SkillWindowPortFake windows;
  test::QuickSlotsPortFake slots;
  for (auto& e : slots.banks[0]) e = {-1, 0xFFFF, 0xFFFF};
  slots.banks[0][0] = {8843001, 3, 2};
  state_->OnSkillTabs56(StateMessage(610, 116).data(), 116);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"clear", "rects"}));
  // The unary plus passes a copy, since EXPECT_EQ binds references and a packed member cannot be
  // bound to one.
  EXPECT_EQ(+slots.banks[0][1].itemId, 105);
  EXPECT_EQ(slots.banks[0][1].pocket, 6);
  EXPECT_EQ(slots.banks[0][1].slot, 0);

  windows.calls.clear();
  // Slot 1 is emptied again, so it can stay empty only because of the skill in slot 5 and not
  // because it was taken.
  slots.banks[0][1] = {-1, 0xFFFF, 0xFFFF};
  slots.banks[0][5] = {8998, 6, 0};  // a skill between 101 and 8998 keeps the default out
  state_->OnSkillTabs56(StateMessage(610, 116).I32(12, 501).U8(52, 3).I32(64, 601).data(), 116);
  EXPECT_EQ(state_->Skills().skillTab5[0].id, 501);
  EXPECT_EQ(state_->Skills().skillTab5[0].level, 3);
  EXPECT_EQ(state_->Skills().skillTab6[0].id, 601);
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"clear", "button 2 12015 590,49 on", "button 2 12016 590,86",
                                      "radio 12015", "rects"}));
  EXPECT_EQ(+slots.banks[0][1].itemId, -1);
}

// The message names the character at 12, the skill at 16 and the level at 20. Skills 13305 and
// 10313 share record 1 of tab 10, so the second replaces the first.
TEST_F(SkillMessagesTest, StanceSkillsChangeTheOwnRecordOnlyForTheOwnCharacter) {
  jProject scene;
  scene.mapView = std::make_unique<jMapView>();
  g_pProject = &scene;
  MyCharacterId = 7;
  state_->OnStanceSkill(StateMessage(696, 24).I32(12, 7).I32(16, 13305).U8(20, 4).data(), 24);
  EXPECT_EQ(state_->Skills().skillTab10[1].id, 13305);
  EXPECT_EQ(state_->Skills().skillTab10[1].level, 4);
  state_->OnStanceSkill(StateMessage(696, 24).I32(12, 7).I32(16, 10313).U8(20, 2).data(), 24);
  EXPECT_EQ(state_->Skills().skillTab10[1].id, 10313);
  // Another character's stance leaves the own record alone.
  state_->OnStanceSkill(StateMessage(696, 24).I32(12, 8).I32(16, 13105).U8(20, 5).data(), 24);
  EXPECT_EQ(state_->Skills().skillTab10[0].id, 0);
  // An unlisted skill changes nothing.
  state_->OnStanceSkill(StateMessage(696, 24).I32(12, 7).I32(16, 13306).U8(20, 5).data(), 24);
  // Record 1 rightly holds 10313 from above, so the search for stray writes starts at 2.
  for (size_t i = 2; i < state_->Skills().skillTab10.size(); ++i)
    EXPECT_EQ(state_->Skills().skillTab10[i].id, 0);
  // The scene dies with this body and TearDown does not clear the pointer. The checks above are
  // EXPECT, which carries on after a failure, so this line is still reached.
  g_pProject = nullptr;
}

TEST_F(SkillMessagesTest, SoulWarriorValuesGiveTheSlotCount) {
  // The 16-bit status values start at 12, so index 4 is at 12 + 2 * 4 = 20; the 32-bit values
  // start at 24, so index 2 is at 32. No field written here holds 8: the handler works the slot
  // count out.
  StateMessage m(611, 40);
  m.U16(12, 1).U16(20, 5).U16(22, 90).U32(24, 11).U32(32, 13);
  state_->OnSoulWarriorValues(m.data(), m.size());
  EXPECT_EQ(state_->Stats().statusValues[0], 1);
  EXPECT_EQ(state_->Stats().statusValues[4], 5);
  EXPECT_EQ(state_->Character().jqvLevel, 90);
  EXPECT_EQ(state_->Character().jqvValues[2], 13);
  EXPECT_EQ(state_->Skills().soulSlotCount, 8);
}

TEST_F(SkillMessagesTest, ItemBuffValueWithoutARecordStoresTheValueAlone) {
  test::BuffBarPortFake bar;
  test::StateItemFile file;
  // Only 8890800 gets an item record. The unknown 8890999 still stores its value but adds no icon.
  file.Add(6, test::ItemRecordWriter(6, 8890800));
  file.Load();
  state_->OnItemBuffValue(StateMessage(975, 20).I32(12, 5).I32(16, 8890999).data(), 20);
  EXPECT_EQ(state_->Buffs().slot975.value, 5);
  EXPECT_TRUE(bar.adds.empty());
  state_->OnItemBuffValue(StateMessage(975, 20).I32(12, 5).I32(16, 8890800).data(), 20);
  state_->OnItemBuffValue(StateMessage(975, 20).I32(12, 6).I32(16, 8890800).data(), 20);
  // The change from 5 to 6 keeps the one icon instead of adding a second; the value 0 then removes
  // it.
  EXPECT_EQ(bar.icons, (std::vector<uint32_t>{8890800}));
  state_->OnItemBuffValue(StateMessage(975, 20).I32(12, 0).I32(16, 8890800).data(), 20);
  EXPECT_TRUE(bar.icons.empty());
}

TEST_F(SkillMessagesTest, ActiveSkillValueGoesToTheMarkedTabOneRecord) {
  state_->OnActiveSkillValue(StateMessage(695, 16).I32(12, 77).data(), 16);
  for (const SkillData& s : state_->Skills().skillTab1) EXPECT_EQ(s.tabOneValue, 0);
  // The marker is a pair of tab and record index. Without a mark no record of tab 1 changes, {1,
  // 19} picks its last record, and a mark in tab 3 writes nothing there.
  g_StateState.skillMarker = {1, 19};
  state_->OnActiveSkillValue(StateMessage(695, 16).I32(12, 77).data(), 16);
  EXPECT_EQ(state_->Skills().skillTab1[19].tabOneValue, 77);
  g_StateState.skillMarker = {3, 2};
  state_->OnActiveSkillValue(StateMessage(695, 16).I32(12, 78).data(), 16);
  EXPECT_EQ(state_->Skills().skillTab3[2].tabOneValue, 0);
}

}  // namespace
}  // namespace vaelmoor
