// The pet state bar's and the pet window's action buttons with their guards and level gate, the
// pet window's mode check box and the buff bars' fold.
#include "ui/events/pet_action_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "charselect/my_char_select.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_check_box.h"
#include "gui/hud_bar_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_world_map.h"
#include "stage/pet_mode_button_port.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Clicks the pet controls and reads the outcome back from four places: the pet's requested mode,
// the picture on the state bar's action button, the notice lines and the message boxes. SetUp puts
// one own pet, its data record and two bare dialogs into the globals the handlers work on, in a
// state where an action goes through. A test then spoils one condition, clicks and checks what
// changed and what stayed. Since notices, boxes and the pet's mode outlast a click, loops reset
// them before the next round, and TearDown has to undo the globals.
constexpr int32_t kPetItem = 9210011;

class PetActionCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    project_ = std::make_unique<jProject>();
    g_pProject = project_.get();
    // The pet counts as the player's own because this id equals its owner's serverId; with 78
    // against 77 the buttons leave it alone.
    MyCharacterId = 77;
    owner_.serverId = 77;
    // With loaded at 0 a click on the window's call button changes nothing, so every other check
    // needs this first.
    state_->loaded = 1;
    state_->Pets().pet1State.summonedItemId = kPetItem;
    PetRecord record;
    record.id = kPetItem;
    // A minimum of 1 opens the level gate at any level, so the buttons work until a test changes a
    // byte. byteF gates the guard button and byteE the get-item button.
    record.byteE = 1;
    record.byteF = 1;
    record.byteG = 1;
    GetItemDatabase().pets.Append(record);
    pet_ = project_->GetPet(0);
    // A fatal failure ends SetUp before the null pointer is used; GoogleTest then skips the test
    // body but still runs TearDown.
    ASSERT_NE(pet_, nullptr);
    pet_->inUse = 1;
    pet_->owner = &owner_;
    pet_->typeId = kPetItem;
    pet_->level = 5;
    pet_->requestedMode = 1;
    bar_.id = kPetBarDialogId;
    bar_.visible = 1;
    // Relies on the button ids running without gaps from get-item to both, the last one included.
    for (uint32_t id = kPetBarGetItemButton; id <= kPetBarBothButton; ++id)
      bar_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    // Starts without a sprite, so a null ActionSprite() later means that no action has set a
    // picture yet.
    bar_.AddButton(kPetBarActionButton, 0, 0, nullptr, 0, 1, nullptr);
    window_.id = kPetDialogId;
    window_.visible = 1;
    for (uint32_t id = kPetGetItemButton; id <= kPetBothButton; ++id)
      window_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    window_.AddCheckBox(kPetModeCheckBox, 0, 0, nullptr, 0, 1, 0, nullptr);
    // The list keeps plain pointers to members of this fixture, so TearDown must take them out
    // before the fixture is destroyed.
    GUIManager.dialogList.Add(&bar_);
    GUIManager.dialogList.Add(&window_);
  }
  void TearDown() override {
    // Walks from the end so that a removal does not shift the entries still to be visited. The
    // last three dialogs are added by the fold test only; for the other tests the search simply
    // finds nothing.
    for (CGUIDialog* d : {&bar_, &window_, &panel_, &buffs_, &skill_bar_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    // Cleared before the project is destroyed, so the global never points at a dead object.
    g_pProject = nullptr;
    project_.reset();
    MyCharacterId = 0;
    GuildWarState = 0;
    GetMyCharSelect().SetChannelIndex(0);
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  // The live table entry, not a copy: a changed minimum counts from the next click. Index 0 is
  // right only while SetUp's record is the first in the table.
  PetRecord& Record() { return GetItemDatabase().pets[0]; }
  CGUIControl* Bar(uint32_t id) { return bar_.GetControlById(id); }
  CGUIControl* Window(uint32_t id) { return window_.GetControlById(id); }
  jSprite* ActionSprite() { return bar_.GetButton(kPetBarActionButton)->sprite; }

  std::unique_ptr<jProject> project_;
  jObject owner_;
  jObject_PET* pet_ = nullptr;
  CGUIDialog bar_;
  CGUIDialog window_;
  CGUIDialog panel_;
  CGUIDialog buffs_;
  CGUIDialog skill_bar_;
  test::MapLocationPortFake map_;
  test::EventMapPortFake events_;
  // Each listed id resolves to "T" plus its number, so 1100091 reads as T1100091 in the checks.
  test::StringTableFixture strings_{{1100091, 1020054, 1113101}};
};

TEST_F(PetActionCaseTest, TheLevelGateAllowsAMinimumOfOneAlwaysAndZeroNever) {
  struct Row {
    uint8_t minimum;
    uint8_t level;
    bool allowed;
  };
  // From 1 upwards the pet's level must reach the minimum: 4 refuses level 3 and takes level 4.
  // Minimum 1 passes even level 0, and minimum 0 refuses even level 10. The 0xFF row holds the
  // byte to an unsigned reading, since as -1 it would let level 10 through.
  const Row rows[] = {{0, 10, false}, {1, 0, true}, {4, 3, false}, {4, 4, true}, {0xFF, 10, false}};
  for (const Row& r : rows) {
    Record().byteF = r.minimum;
    pet_->level = r.level;
    // An allowed row leaves 2 behind, so the mode goes back to 1 or the next refusal could not be
    // told from a success.
    pet_->requestedMode = 1;
    ClearRecentSystemMessages();
    Click(Bar(kPetBarGuardButton));
    EXPECT_EQ(pet_->GetShortValue(), r.allowed ? 2 : 1)
        << "minimum " << int{r.minimum} << " at level " << int{r.level};
    EXPECT_EQ(MainNoticeLines.count, 0);
    // The pet itself may still refuse an allowed action with its own box; a refused gate shows
    // nothing.
    if (!r.allowed) {
      EXPECT_TRUE(BoxTexts().empty());
    }
  }
}

TEST_F(PetActionCaseTest, TheStateBarRefusesTheWarMapsWithTheirLifetimes) {
  struct Row {
    int32_t theme, stage, guild_war, fate_war, channel;
    int32_t lifetime;  // 0: passes
  };
  // Theme 10 stage 31 or 38 refuses at guild war state 2 or 3 but not at 1. Theme 15 stage 21 and
  // theme 10 stage 28 refuse during the fate war on channel 5, while channel 4 passes. Theme 100
  // stages 41 and 42 refuse with no war at all and use the shorter lifetime of 1000. The
  // neighbouring stages 39, 20 and 43 pass.
  const Row rows[] = {{10, 31, 2, 0, 0, 1600},  {10, 38, 3, 0, 0, 1600}, {10, 39, 2, 0, 0, 0},
                      {10, 31, 1, 0, 0, 0},     {15, 20, 0, 1, 5, 0},    {15, 21, 0, 1, 5, 1600},
                      {10, 28, 0, 1, 5, 1600},  {15, 21, 0, 1, 4, 0},    {100, 41, 0, 0, 0, 1000},
                      {100, 42, 0, 0, 0, 1000}, {100, 43, 0, 0, 0, 0}};
  for (const Row& r : rows) {
    map_.theme = r.theme;
    map_.stage = r.stage;
    GuildWarState = r.guild_war;
    events_.fate_war = r.fate_war;
    GetMyCharSelect().SetChannelIndex(r.channel);
    // Without this a passing row would still find the notice of the refused row before it.
    MainNoticeLines = CNoticeLines{};
    pet_->requestedMode = 1;
    Click(Bar(kPetBarBothButton));
    const auto [text, red, green, blue, life] = NewestNotice();
    if (r.lifetime == 0) {
      EXPECT_EQ(pet_->GetShortValue(), 3) << r.theme << "/" << r.stage;
      EXPECT_EQ(text, u"");
    } else {
      EXPECT_EQ(pet_->GetShortValue(), 1) << r.theme << "/" << r.stage;
      EXPECT_EQ(text, u"T1100091");
      EXPECT_EQ(std::make_tuple(red, green, blue, life), std::make_tuple(255, 0, 0, r.lifetime));
    }
  }
}

TEST_F(PetActionCaseTest, OnTheArenaTheWindowsCallButtonStillWorks) {
  map_.theme = 100;
  map_.stage = 41;
  // Starts away from 1, so the call's effect is visible; the refusals below must then leave that 1
  // in place.
  pet_->requestedMode = 3;
  Click(Window(kPetCallButton));
  EXPECT_EQ(pet_->GetShortValue(), 1);
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Call.spr"));
  EXPECT_EQ(MainNoticeLines.count, 0);
  for (uint32_t id : {kPetGetItemButton, kPetGuardButton, kPetBothButton}) {
    MainNoticeLines = CNoticeLines{};
    Click(Window(id));
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1100091"), 255, 0, 0, 1000));
    EXPECT_EQ(pet_->GetShortValue(), 1) << id;
  }
}

// Message 645 with mode 1 locks the pet window's buttons; another mode frees them.
TEST_F(PetActionCaseTest, TheLockRefusesEveryWindowButtonAndAnUnloadedStateDoesNothing) {
  // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test too.
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  auto lock = NewUnnumberedFieldMessage<FieldMsg645>();
  lock.SetMode(1);
  GetFieldServer().OnPacket(645, lock.data(), FieldMsg645::kSize);
  for (uint32_t id : {kPetGetItemButton, kPetCallButton, kPetGuardButton, kPetBothButton}) {
    MainNoticeLines = CNoticeLines{};
    pet_->requestedMode = 2;
    Click(Window(id));
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1020054"), 255, 0, 0, 1000));
    EXPECT_EQ(pet_->GetShortValue(), 2);
  }
  lock.SetMode(0);
  GetFieldServer().OnPacket(645, lock.data(), FieldMsg645::kSize);
  // The lock is already off here, so only the unloaded state can stop the click. The mode stays at
  // the 2 set in the loop.
  state_->loaded = 0;
  Click(Window(kPetCallButton));
  EXPECT_EQ(pet_->GetShortValue(), 2);
  EXPECT_EQ(ActionSprite(), nullptr);
  state_->loaded = 1;
  MainNoticeLines = CNoticeLines{};
  Click(Window(kPetCallButton));
  EXPECT_EQ(pet_->GetShortValue(), 1) << "unlocked, the call goes through";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"");
}

TEST_F(PetActionCaseTest, TheWindowSetsTheActionSpriteOnlyWhenTheActionTook) {
  Click(Window(kPetGuardButton));
  EXPECT_EQ(pet_->GetShortValue(), 2);
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Guard.spr"));
  // Closes the gate for the get-item button only: the both button below still goes through with
  // byteE at 0.
  Record().byteE = 0;
  Click(Window(kPetGetItemButton));
  EXPECT_EQ(pet_->GetShortValue(), 2) << "the gate refused";
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Guard.spr"));
  Click(Window(kPetBothButton));
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Both.spr"));
}

// A mode change of the pet itself (not a click) shows the mode's picture through the installed
// port; a mode outside 0..3 leaves the picture.
TEST_F(PetActionCaseTest, APetModeChangeShowsItsPictureOnTheStateBar) {
  GetPetModeButtonPort().ShowPetModeButton(2);
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Guard.spr"));
  // The first values past either end of the range. The guard picture set above must survive both.
  for (int32_t outside : {4, -1}) {
    GetPetModeButtonPort().ShowPetModeButton(outside);
    EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Guard.spr")) << outside;
  }
  GetPetModeButtonPort().ShowPetModeButton(1);
  EXPECT_EQ(ActionSprite(), GuiSprite(u"Btn_pet_Action_Call.spr"));
}

TEST_F(PetActionCaseTest, APetThatIsNotTheOwnOneIsLeftAlone) {
  owner_.serverId = 78;
  // Naming the element type avoids deduction, which would need all constants in the braces to
  // share one type.
  for (uint32_t id : std::initializer_list<uint32_t>{
           kPetBarGetItemButton, kPetBarCallButton, kPetBarGuardButton, kPetBarBothButton,
           kPetGetItemButton, kPetCallButton, kPetGuardButton, kPetBothButton}) {
    pet_->requestedMode = 0;
    // The bar's button ids lie below the window's dialog id, so one comparison picks the dialog
    // that owns the button.
    Click(id < kPetDialogId ? Bar(id) : Window(id));
    EXPECT_EQ(pet_->GetShortValue(), 0) << id;
  }
  EXPECT_EQ(ActionSprite(), nullptr);
}

TEST_F(PetActionCaseTest, OnlyTheWindowsCallButtonKeepsItsHoverLook) {
  for (uint32_t id : std::initializer_list<uint32_t>{
           kPetBarGetItemButton, kPetBarCallButton, kPetBarGuardButton, kPetBarBothButton,
           kPetGetItemButton, kPetCallButton, kPetGuardButton, kPetBothButton}) {
    CGUIControl* c = id < kPetDialogId ? Bar(id) : Window(id);
    // Set by hand before the click, so a 0 afterwards can only come from the handler.
    c->mouseOver = 1;
    Click(c);
    EXPECT_EQ(c->mouseOver, id == kPetCallButton ? 1 : 0) << id;
  }
}

TEST_F(PetActionCaseTest, TheModeCheckBoxRefusesInModeTwoAndAppliesTheStoredAction) {
  CGUICheckBox* box = window_.GetCheckBox(kPetModeCheckBox);
  // The box is put by hand into its ticked state; the second half, where it stays 1, shows that
  // the click does not toggle it.
  box->checked = 1;
  pet_->modeFlag = 2;
  pet_->mode = 3;
  Click(box);
  EXPECT_EQ(box->checked, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113101"});
  // The refusal unticks the box and shows a message, yet the stored mode 3 still replaces the
  // requested mode 1 from SetUp.
  EXPECT_EQ(pet_->GetShortValue(), 3);
  ClearRecentSystemMessages();
  box->checked = 1;
  pet_->modeFlag = 0;
  pet_->mode = 0;
  Click(box);
  EXPECT_EQ(box->checked, 1);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(pet_->GetShortValue(), 0);
}

TEST_F(PetActionCaseTest, TheFoldHidesTheIconsAndTheBuffBarAndShowsTheSkillBarThenUndoes) {
  panel_.id = kSkillIconStripDialogId;
  panel_.visible = 1;
  panel_.AddCheckBox(kSkillIconStripFoldBox, 0, 0, nullptr, 0, 1, 1, nullptr);
  for (uint32_t id = kSkillIconStripFirstCell; id <= 18613; ++id)
    panel_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
  buffs_.id = kBuffBarDialogId;
  buffs_.visible = 1;
  for (uint32_t id = kBuffBarFirstCell; id <= 18623; ++id)
    buffs_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
  skill_bar_.id = kSkillBuffBarDialogId;
  for (CGUIDialog* d : {&panel_, &buffs_, &skill_bar_}) GUIManager.dialogList.Add(d);
  MyStage stage;
  g_pMyStage = &stage;
  // Begins unfolded, so the first click folds (flag 0, width 32) and the second unfolds (flag 1,
  // width 96).
  stage.WorldMap().BuffPanelExpanded = 1;
  Click(panel_.GetControlById(kSkillIconStripFoldBox));
  for (uint32_t id = kSkillIconStripFirstCell; id <= 18613; ++id)
    EXPECT_EQ(panel_.GetControlById(id)->visible, 0);
  EXPECT_EQ(panel_.width, 32);
  EXPECT_EQ(stage.WorldMap().BuffPanelExpanded, 0) << "the rows are folded";
  EXPECT_EQ(buffs_.visible, 0);
  EXPECT_EQ(buffs_.GetControlById(18623)->visible, 0);
  EXPECT_EQ(skill_bar_.visible, 1);
  Click(panel_.GetControlById(kSkillIconStripFoldBox));
  for (uint32_t id = kSkillIconStripFirstCell; id <= 18613; ++id)
    EXPECT_EQ(panel_.GetControlById(id)->visible, 1);
  EXPECT_EQ(panel_.width, 96);
  EXPECT_EQ(stage.WorldMap().BuffPanelExpanded, 1);
  EXPECT_EQ(buffs_.visible, 1);
  EXPECT_EQ(buffs_.GetControlById(kBuffBarFirstCell)->visible, 1);
  EXPECT_EQ(skill_bar_.visible, 0);
  // The panel is unfolded at this point, so a click that still worked would fold it and hide the
  // buff bar.
  panel_.visible = 0;
  Click(panel_.GetControlById(kSkillIconStripFoldBox));
  EXPECT_EQ(buffs_.visible, 1) << "nothing while the panel is hidden";
}

}  // namespace
}  // namespace vaelmoor
