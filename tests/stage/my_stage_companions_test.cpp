#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "../world/scene_test_support.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_spawning.h"
#include "stage/pet_decoration.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/event_map_port_fake.h"
#include "support/pet_mode_button_port_fake.h"
#include "support/sized_sprite.h"

namespace vaelmoor::test {
namespace {

TEST(PetDecorationTest, OnlyTheDecorationBandDressesAPet) {
  struct Case {
    uint32_t deco;
    int32_t type;
    uint8_t level, kind;
    bool dressed;
    int32_t part, variant;
  };
  const Case cases[] = {
      {9220010, 9210101, 5, 1, false, 0, 0}, {9230000, 9210101, 5, 1, false, 0, 0},
      {9220011, 9210101, 5, 1, true, 4, 1},  {9229999, 9210101, 6, 1, true, 4, 2},
      {9220011, 9210101, 6, 2, true, 4, 1},  {9220011, 9210911, 3, 1, true, 9, 2},
      {9220011, 9210912, 8, 2, true, 9, 2}};
  for (const Case& c : cases) {
    PetDecoration d;
    EXPECT_EQ(ChoosePetDecoration(c.deco, c.type, c.level, c.kind, 4, d), c.dressed) << c.deco;
    if (!c.dressed) continue;
    EXPECT_EQ(d.part, c.part) << c.deco << " " << c.type;
    EXPECT_EQ(d.variant, c.variant) << c.deco << " " << int{c.level};
  }
}

TEST(PetPathTest, PetAGrowsUpAtLevelSixUnlessItsKindIsTwo) {
  const std::vector<SpritePathEntry> saved = PetPathList;
  PetPathList = {{9210101, u"\\Data\\OBJ\\PET\\pet_001_1"},
                 {9210101, u"\\Data\\OBJ\\PET\\pet_001_2"}};
  EXPECT_EQ(FindRecord32ByIdKind(9210101, 5, 1)->stem, u"\\Data\\OBJ\\PET\\pet_001_1");
  EXPECT_EQ(FindRecord32ByIdKind(9210101, 6, 1)->stem, u"\\Data\\OBJ\\PET\\pet_001_2");
  EXPECT_EQ(FindRecord32ByIdKind(9210101, 9, 2)->stem, u"\\Data\\OBJ\\PET\\pet_001_1");
  PetPathList = saved;
}

// A pet of pool A made for a character standing on a map: refused on a gt battle map while the
// PvP league or the gt event is active there, made elsewhere or with neither active.
class PetSpawnTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    MyCharacterId = 5;
    PetRecord rec;
    rec.id = 9210101;
    rec.byteD = 1;
    GetItemDatabase().pets.Append(rec);
    saved_paths_ = PetPathList;
    PetPathList = {{9210101, u"/Data/PET/pup"}};
    WriteTestResources("/Data/PET/pup");
    owner_ = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook),
                          1001, 0, 300, 200, 1);
    ASSERT_NE(owner_, nullptr);
    owner_->serverId = 40;
  }
  void TearDown() override {
    PetPathList = saved_paths_;
    ResetGameDataState();
    StageTest::TearDown();
  }
  jObject_PET* Spawn() {
    return SpawnPet(*stage_, 9210101, u"Pup", 1, 10, 20, 0, 0, 0, 0, owner_, false);
  }
  // The own character's look change (92) bringing the pup with this option value; `optionBox` is
  // the option box's state byte.
  static FieldMsg92 OwnPetLookChange(uint32_t option_value, uint8_t optionBox) {
    FieldMsg92 m;
    m.Init();
    m.SetU32(12, 5);
    m.SetU32(68, kTestBodyLook);
    m.SetU32(52, 9210101);
    std::memcpy(m.data() + 72, "Pup", 3);
    m.SetU8(92, 1);
    m.SetU32(96, 10);
    m.SetU32(100, 20);
    m.SetU32(112, option_value);
    m.SetU8(152, optionBox);
    return m;
  }
  std::vector<SpritePathEntry> saved_paths_;
  jObject_Player* owner_ = nullptr;
};

TEST_F(PetSpawnTest, NoPetOnAGtBattleMapWhileTheLeagueOrTheGtEventRuns) {
  EventMapPortFake events;
  struct Case {
    int32_t theme, stage;
    bool league, gt, made;
  };
  for (const Case& c : {Case{1, 1, true, true, true}, Case{105, 15, false, false, true},
                        Case{105, 15, true, false, false}, Case{105, 11, false, true, false},
                        Case{105, 21, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.theme << "-" << c.stage << " " << c.league << c.gt);
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    events.pvp_league = c.league;
    events.gt_enabled = c.gt;
    EXPECT_EQ(Spawn() != nullptr, c.made);
  }
}

// The own character's appearance brings its pet A in the mode the pet bar's button shows (0
// without a mode, and always 0 on theme 102), and the stage keeps that mode.
TEST_F(PetSpawnTest, TheOwnAppearanceBringsItsPetInTheButtonsMode) {
  struct Case {
    int32_t theme;
    uint8_t shown, mode;
  };
  for (const Case& c : {Case{1, 255, 0}, Case{1, 2, 2}, Case{102, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.theme << " " << int(c.shown));
    GetStageState().CurrentTheme = c.theme;
    GetStageState().StagePetMode = c.shown;
    FieldMsg30 own = Appearance(5, 600, 500);
    own.SetPetId(9210101);
    std::memcpy(own.data() + 136, "Pup", 3);
    own.SetPetLevel(1);
    own.SetPetValue1(10);
    own.SetPetValue2(20);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    const jObject_PET* pet = g_pProject->GetPet(0);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->inUse, 1);
    EXPECT_EQ(pet->typeId, 9210101);
    EXPECT_EQ(pet->mode, c.mode);
    EXPECT_EQ(GetStageState().StagePetMode, c.mode);
  }
}

// The own look change brings pet A back in the mode the stage remembers and sets the pet option
// box from the message; a ridden pet that keeps its second value is not replaced.
TEST_F(PetSpawnTest, TheOwnLookChangeBringsItsPetBackInTheRememberedMode) {
  CGUIDialog window;
  window.id = kPetDialogId;
  CGUICheckBox* option = nullptr;
  ASSERT_TRUE(window.AddCheckBox(kPetModeCheckBox, 0, 0, nullptr, 0, 0, 0, &option));
  GUIManager.dialogList.Add(&window);
  FieldMsg30 arrive = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, arrive);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  const auto change = [](uint32_t option_value) { return OwnPetLookChange(option_value, 1); };
  GetStageState().StagePetMode = 2;
  FieldMsg92 first = change(7);
  OnCharacterLookChange(*stage_, first);
  jObject_PET* pet = g_pProject->GetPet(0);
  ASSERT_NE(pet, nullptr);
  ASSERT_EQ(pet->inUse, 1);
  EXPECT_EQ(pet->mode, 2);
  EXPECT_EQ(pet->appearFlag, 1);
  EXPECT_EQ(option->checked, 1);

  // Ridden, with its second value: another option changes nothing.
  pet->ridden = 1;
  pet->mode = 1;
  option->checked = 0;
  FieldMsg92 ridden = change(8);
  OnCharacterLookChange(*stage_, ridden);
  EXPECT_EQ(pet->mode, 1);
  EXPECT_EQ(option->checked, 0);
  GUIManager.dialogList.RemoveAll();
}

// The own pet comes with its state bar: shown at the first pet-window place (right of the status
// panel and the charge dialog, at the character panel's height) with the mode-0 picture, right of
// a shown second pet's bar, and the party window below the HUD bars. A pet that replaces it is
// released as the pet release does: the pet window, not held open by an item slot, closes.
TEST_F(PetSpawnTest, TheOwnPetBringsItsBarBesideTheHudBarsAndItsRenewalReleasesTheOld) {
  PetModeButtonPortFake button;
  std::vector<std::unique_ptr<jSprite>> backgrounds;
  backgrounds.push_back(FramesOfSize({{200, 90}}));
  backgrounds.push_back(FramesOfSize({{160, 40}}));
  backgrounds.push_back(FramesOfSize({{30, 12}}));
  std::deque<CGUIDialog> hud;
  const auto add = [&hud](uint32_t id, jSprite* background, uint8_t visible) -> CGUIDialog& {
    CGUIDialog& d = hud.emplace_back();
    d.id = id;
    d.sprite = background;
    d.visible = visible;
    d.x = d.y = 777;
    GUIManager.dialogList.Add(&d);
    return d;
  };
  add(kCharacterInfoDialogId, backgrounds[0].get(), 1);
  add(kSoulIconDialogId, backgrounds[1].get(), 1).height = 45;
  add(kEnergyBlastDialogId, backgrounds[2].get(), 0);
  CGUIDialog& bar = add(kPetBarDialogId, nullptr, 0);
  CGUIDialog& second = add(kToyBarDialogId, nullptr, 1);
  second.width = 50;
  CGUIDialog& window = add(kPetDialogId, nullptr, 1);
  CGUIDialog& party = add(kPartyMemberDialogId, nullptr, 1);
  FieldMsg30 arrive = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, arrive);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  const auto change = [](uint32_t option_value) { return OwnPetLookChange(option_value, 0); };
  FieldMsg92 first = change(7);
  OnCharacterLookChange(*stage_, first);
  ASSERT_NE(g_pProject->GetPet(0), nullptr);
  ASSERT_EQ(g_pProject->GetPet(0)->inUse, 1);
  EXPECT_EQ(bar.visible, 1);
  EXPECT_EQ(second.x, 190);
  EXPECT_EQ(second.y, 90);
  EXPECT_EQ(bar.x, 240) << "right of the second pet's bar";
  EXPECT_EQ(bar.y, 90);
  EXPECT_EQ(party.x, 0);
  EXPECT_EQ(party.y, 135);
  ASSERT_FALSE(button.modes.empty());
  EXPECT_EQ(button.modes.front(), 0);
  EXPECT_EQ(window.visible, 1) << "no pet was there to release";

  // Without the second pet's bar the pet's bar takes the first place itself; the renewal (another
  // option) releases the old pet with its windows first. (The test's sprite files stop the pet's
  // set-up before it takes its owner; the owner is what the release looks the pet up by.)
  g_pProject->GetPet(0)->owner = stage_->LocalPlayer;
  second.visible = 0;
  FieldMsg92 renewal = change(8);
  OnCharacterLookChange(*stage_, renewal);
  EXPECT_EQ(g_pProject->GetPet(0)->inUse, 1);
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(bar.visible, 1);
  EXPECT_EQ(bar.x, 190);
  EXPECT_EQ(bar.y, 90);
  GUIManager.dialogList.RemoveAll();
}

// A spirit the own look change brings takes the own character's fifth look byte, whatever the
// message's equipment holds.
TEST_F(PetSpawnTest, TheOwnLookChangesNewSpiritTakesTheOwnLookByte) {
  const std::vector<SpritePathEntry> saved = SeancePathList;
  constexpr uint32_t kSpirit = 6810003;
  SeancePathList = {{kSpirit, u"/Data/SEANCE/ghost"}};
  WriteTestResources("/Data/SEANCE/ghost");
  ItemRecord<19> record{};
  for (int i = 0; i < 4; ++i) record.bytes[i] = static_cast<uint8_t>(kSpirit >> (8 * i));
  ASSERT_TRUE(GetItemDatabase().Section<19>().Append(record));
  FieldMsg30 arrive = Appearance(5, 600, 500);
  OnCharacterAppear(*stage_, arrive);
  ASSERT_NE(stage_->LocalPlayer, nullptr);
  stage_->LocalPlayer->m_look5 = 7;
  FieldMsg92 m;
  m.Init();
  m.SetU32(12, 5);
  m.SetU32(68, kTestBodyLook);
  m.SetU32(40, 0x12345);  // E2
  m.SetU8(154, 1);        // shown
  m.SetU32(168, kSpirit);
  m.SetU8(172, 1);
  OnCharacterLookChange(*stage_, m);
  const jObject_Seance* spirit = g_pProject->GetSeance(0);
  ASSERT_NE(spirit, nullptr);
  ASSERT_EQ(spirit->inUse, 1) << "the spirit was made";
  EXPECT_EQ(spirit->typeId, static_cast<int32_t>(kSpirit));
  EXPECT_EQ(spirit->spawnByteA, 7);
  EXPECT_EQ(stage_->LocalPlayer->m_hasSeance, 1);
  // On the special maps a new spirit takes the same byte.
  g_pProject->GetSeance(0)->Reset();
  stage_->Map().SpecialMapFlag = 1;
  stage_->LocalPlayer->m_look5 = 9;
  OnCharacterLookChange(*stage_, m);
  ASSERT_EQ(g_pProject->GetSeance(0)->inUse, 1);
  EXPECT_EQ(g_pProject->GetSeance(0)->spawnByteA, 9);
  stage_->Map().SpecialMapFlag = 0;
  SeancePathList = saved;
}

class PetValueTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    MyCharacterId = 5;
    owner_ = CreatePlayer(*stage_, LoadAvatarPart(kTestBodyLook), GetAvatarPart(kTestBodyLook),
                          1001, 0, 300, 200, 1);
    ASSERT_NE(owner_, nullptr);
    owner_->serverId = 40;
    owner_->visible = 1;
    owner_->m_stageRecord.petB = {9232001, u"Doll", 3, 10, 20, 0};
    owner_->m_stageRecord.petA = {9210101, u"Pup", 3, 10, 20, 0};
    pet_b_ = g_pProject->petsB.At(3);
    pet_b_->inUse = 1;
    pet_b_->owner = owner_;
    pet_b_->value2 = 20;
    pet_a_ = g_pProject->pets.At(3);
    pet_a_->inUse = 1;
    pet_a_->owner = owner_;
    pet_a_->value2 = 20;
  }
  template <typename Msg>
  static Msg Value(uint32_t id, uint32_t value) {
    Msg m;
    m.Init();
    m.SetU32(12, id);
    m.SetU32(16, value);
    return m;
  }
  jObject_Player* owner_ = nullptr;
  jObject_PET* pet_a_ = nullptr;
  jObject_PET* pet_b_ = nullptr;
};

TEST_F(PetValueTest, AShownPetTakesTheNewValueButNotOnTheGtBattleMaps) {
  GetStageState().CurrentTheme = 105;
  GetStageState().CurrentStage = 15;
  OnPetBValueUpdate(*stage_, Value<FieldMsg445>(40, 77));
  EXPECT_EQ(pet_b_->value2, 20) << "ignored on theme 105 stage 15";
  GetStageState().CurrentStage = 21;
  OnPetBValueUpdate(*stage_, Value<FieldMsg445>(40, 77));
  EXPECT_EQ(pet_b_->value2, 77);
  // Pet A's message has no such map rule.
  GetStageState().CurrentStage = 15;
  OnPetValueUpdate(*stage_, Value<FieldMsg263>(40, 66));
  EXPECT_EQ(pet_a_->value2, 66);
}

TEST_F(PetValueTest, AFadingPetIsReleasedAndItsRecordTakesTheValue) {
  pet_a_->fadeState = 2;
  OnPetValueUpdate(*stage_, Value<FieldMsg263>(40, 55));
  EXPECT_EQ(pet_a_->inUse, 0) << "a pet fading out counts as gone";
  EXPECT_EQ(owner_->m_stageRecord.petA.value2, 55);
  // Without the owner's player object nothing happens.
  owner_->visible = 0;
  pet_b_->fadeState = 2;
  OnPetBValueUpdate(*stage_, Value<FieldMsg445>(40, 99));
  EXPECT_EQ(pet_b_->inUse, 1);
  EXPECT_EQ(owner_->m_stageRecord.petB.value2, 20);
}

TEST_F(PetValueTest, NothingIsSpawnedWithoutAMap) {
  ReleaseWorldScene();
  CreateWorldScene();
  EXPECT_EQ(SpawnPet(*stage_, 9210101, u"Pup", 3, 1, 1, 0, 0, 0, 0, owner_, false), nullptr);
  EXPECT_EQ(SpawnSeance(*stage_, 6830002, 1, owner_, false), nullptr);
  OnPetValueUpdate(*stage_, Value<FieldMsg263>(40, 55));
}

}  // namespace
}  // namespace vaelmoor::test
