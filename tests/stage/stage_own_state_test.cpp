// What the stage does for the own state's field messages.
#include "stage/stage_own_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "field/own_state_messages.h"
#include "field/own_state_stage_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_dialog.h"
#include "gui/war_result_panic_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "scripting/item_quest_window.h"
#include "stage/stage_wiring.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "support/feature_window_port_fake.h"
#include "support/options_port_fake.h"
#include "support/quest_tree_port_fake.h"
#include "support/realm_war_port_fake.h"
#include "support/relayout_hud_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using StageOwnStateTest = StageTest;

TEST_F(StageOwnStateTest, TheItemQuestWindowOpensWithTheFocusTakenFromTheTopDialog) {
  TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(kItemQuestDialogId, false, 200, 100);
  CGUIDialog& top = dialogs.Add(700, true, 50, 50);
  top.focus = 1;
  StageOwnState stage_side;
  stage_side.ShowQuestRewardDialog();
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(top.focus, 0);
}

// The option values (814) read the option file into the options dialog again, and the interface
// settings file after it.
TEST_F(StageOwnStateTest, TheOptionValuesReadTheOptionFileAndTheInterfaceSettingsAgain) {
  InstallStage();
  OptionsPortFake options;
  RelayoutHudPortFake hud;
  uint8_t message[116] = {0x2E, 0x03, 0, 0, sizeof(message)};  // 814 and the size in the header
  OnOwnStateMessage(814, message, sizeof(message));
  EXPECT_EQ(options.calls, std::vector<std::string>{"LoadOptionData"});
  EXPECT_EQ(hud.settings_reads, std::vector<int32_t>{GetScreenHeight()});
  SetOwnStateStagePort(nullptr);
}

// The revive rules' last case: the top dialogs close, the revive window shows with screen
// effect 3, the special maps add their window, and the TraGr map takes the revive window away.
TEST_F(StageOwnStateTest, TheReviveWindowShowsAfterTheTopDialogsClose) {
  InstallStage();
  struct Case {
    const char* name;
    int32_t theme;
    bool tragr;
    bool revive_shown, special_shown;
  };
  const Case cases[] = {{"an ordinary map", 1, false, true, false},
                        {"a special map range", 1101, false, true, true},
                        {"the TraGr map with its event", 106, true, false, false}};
  for (const Case& c : cases) {
    TestDialogs dialogs;
    CGUIDialog& revive = dialogs.Add(kPanicDialogId, false);
    CGUIDialog& special = dialogs.Add(kYangyakResurrectionDialogId, false);
    CGUIDialog& top = dialogs.Add(700, true);
    RealmWarPortFake war;
    FeatureWindowPortFake windows;
    windows.traGrMap = c.tragr;
    GetStageState().CurrentTheme = c.theme;
    GetOwnStateStagePort().ShowReviveWindow();
    EXPECT_EQ(top.visible, 0) << c.name;
    EXPECT_EQ(revive.visible, c.revive_shown ? 1 : 0) << c.name;
    EXPECT_EQ(special.visible, c.special_shown ? 1 : 0) << c.name;
    EXPECT_EQ(war.calls, std::vector<std::string>{"PlayScreenEffect(3)"}) << c.name;
  }
  SetOwnStateStagePort(nullptr);
}

// Message 911: the own player's display value, or every shown player's with that server id.
TEST_F(StageOwnStateTest, ThePlayerDisplayValueGoesToEveryShownPlayerOfTheId) {
  InstallStage();
  LoadMap(1, 1);
  MyCharacterId = 5;
  jObject_MyPlayer own;
  stage_->LocalPlayer = &own;
  jObject_Player* a = g_pProject->players.At(2);
  jObject_Player* b = g_pProject->players.At(7);
  jObject_Player* hidden = g_pProject->players.At(9);
  for (jObject_Player* p : {a, b, hidden}) {
    p->inUse = 1;
    p->visible = 1;
    p->serverId = 40;
  }
  hidden->visible = 0;
  GetOwnStateStagePort().SetPlayerDisplayValue(40, 3);
  EXPECT_EQ(a->m_displayValue, 3);
  EXPECT_EQ(b->m_displayValue, 3);
  EXPECT_EQ(hidden->m_displayValue, 0);
  EXPECT_EQ(own.m_displayValue, 0);
  GetOwnStateStagePort().SetPlayerDisplayValue(5, -1);
  EXPECT_EQ(own.m_displayValue, -1);
  EXPECT_EQ(a->m_displayValue, 3);
  stage_->LocalPlayer = nullptr;
  for (jObject_Player* p : {a, b, hidden}) p->Reset();
  SetOwnStateStagePort(nullptr);
}

// Message 91's pet values: a shown own pet's growth value is the amount within its level's step.
TEST_F(StageOwnStateTest, AShownOwnPetsGrowthFollowsItsNewTotal) {
  InstallStage();
  LoadMap(1, 1);
  MyInfoState info;
  g_pMyInfoState = &info;
  PetRecord record;
  record.id = 9210101;
  for (int32_t i = 0; i < kPetLevels; ++i) record.levelJ[i] = 100;
  GetItemDatabase().pets.Append(record);
  info.Pets().ownPetA.id = 9210101;
  jObject_PET* first = g_pProject->GetPet(0);
  jObject_PET* second = g_pProject->petsB.At(0);
  for (jObject_PET* pet : {first, second}) {
    pet->inUse = 1;
    pet->visible = 1;
  }
  second->typeId = 9210101;
  GetOwnStateStagePort().UpdatePetGrowth(0, 250);
  EXPECT_EQ(first->amountInStep, 50);
  GetOwnStateStagePort().UpdatePetGrowth(1, 130);
  EXPECT_EQ(second->amountInStep, 30);
  // An unknown pet id and a hidden pet keep their values.
  second->typeId = 1;
  GetOwnStateStagePort().UpdatePetGrowth(1, 170);
  EXPECT_EQ(second->amountInStep, 30);
  first->visible = 0;
  GetOwnStateStagePort().UpdatePetGrowth(0, 180);
  EXPECT_EQ(first->amountInStep, 50);
  for (jObject_PET* pet : {first, second}) pet->Reset();
  g_pMyInfoState = nullptr;
  ResetGameDataState();
  SetOwnStateStagePort(nullptr);
}

// The own level-up sets the stage's level-up byte; the experience change is kept; the quest list
// rebuilds the quest windows' trees.
TEST_F(StageOwnStateTest, TheStageKeepsTheLevelUpTheExperienceChangeAndRebuildsTheTrees) {
  InstallStage();
  QuestTreePortFake trees;
  OwnStateStagePort& port = GetOwnStateStagePort();
  port.OnOwnLevelUp();
  EXPECT_EQ(GetStageState().LevelUpByte, 1);
  port.KeepExperienceChange(-70);
  EXPECT_EQ(GetStageState().KeptExperienceChange, -70);
  port.RebuildQuestTrees();
  EXPECT_EQ(trees.rebuilds, 1);
  SetOwnStateStagePort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
