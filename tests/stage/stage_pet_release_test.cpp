// Releasing a character's pet frees its slot and, for the own character, puts the pet windows
// and the party window back where the HUD stands with one pet or none.
#include "stage/stage_pet_release.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "field/field_state.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/objects_state.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/sprite.h"
#include "stage_test_fixture.h"
#include "support/sized_sprite.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Used both as MyCharacterId and as the own player's server id; the two must agree for a release
// to count as the own character's.
constexpr int32_t kOwn = 500;

// Fixture with eight dialogs registered in the GUI manager, laid out as for a character with two
// pets. Tests put players and pets straight into the project's pools, release a pet by its owner's
// id and then read the dialogs' positions and visibility.
class StagePetReleaseTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetObjectsState();
    LoadMap(1, 1);
    MyCharacterId = kOwn;
    PetMode = 0;
    // Character panel 200 x 90, status panel 160 x 40 (dialog height 45), charge dialog 30 wide.
    backgrounds_.push_back(FramesOfSize({{200, 90}}));
    backgrounds_.push_back(FramesOfSize({{160, 40}}));
    backgrounds_.push_back(FramesOfSize({{30, 12}}));
    // The layout is computed from these three dialogs, so they alone get a background of known
    // size; the five below are moved or hidden without one.
    Add(kCharacterInfoDialogId, backgrounds_[0].get(), 1);
    Add(kSoulIconDialogId, backgrounds_[1].get(), 1).height = 45;
    Add(kEnergyBlastDialogId, backgrounds_[2].get(), 0);
    for (uint32_t id : {18400u, 18500u, 19200u, 19300u, 38000u}) Add(id, nullptr, 1);
    for (CGUIDialog& d : dialogs_) {
      // A marker that no computed position gives (the tests expect 0, 90, 135 and 190), so a
      // window still at 777 was not moved.
      d.x = 777;
      d.y = 777;
    }
  }
  void TearDown() override {
    // The manager holds plain pointers into dialogs_, so its list is emptied while the dialogs
    // still exist.
    GUIManager.dialogList.RemoveAll();
    PetMode = 0;
    ResetObjectsState();
    StageTest::TearDown();
  }
  // Returns a reference the caller may go on using, and hands the manager a pointer. Both stay
  // good as more dialogs are added, because a deque does not move its elements when it grows at
  // the end; a vector would.
  CGUIDialog& Add(uint32_t id, jSprite* background, uint8_t visible) {
    CGUIDialog& d = dialogs_.emplace_back();
    d.id = id;
    d.sprite = background;
    d.visible = visible;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Dereferences the lookup unchecked, so it may be used only for ids that SetUp has added.
  static CGUIDialog& D(uint32_t id) { return *FindDialog(id); }
  static jObject_PET& PetOf(ObjectPool<jObject_PET>& pool, int32_t slot, jObject& owner) {
    jObject_PET& pet = pool[slot];
    pet.inUse = 1;
    pet.owner = &owner;
    return pet;
  }
  // Fills a player entry in place, with only the id that the release searches for. The tests call
  // Reset on it at the end to empty the entry again.
  jObject_Player& Owner(int32_t slot, int32_t id) {
    jObject_Player& p = g_pProject->players[slot];
    p.inUse = 1;
    p.serverId = id;
    return p;
  }

  // Declared before the dialogs and so destroyed after them, which keeps the sprites alive as long
  // as a dialog points at one.
  std::vector<std::unique_ptr<jSprite>> backgrounds_;
  std::deque<CGUIDialog> dialogs_;
};

TEST_F(StagePetReleaseTest, OwnPoolAPetClosesItsWindowAndMovesTheSecondIntoTheFirstPlace) {
  jObject_Player& own = Owner(0, kOwn);
  jObject_PET& pet = PetOf(g_pProject->pets, 0, own);
  // Zero means that no item slot holds the pet dialog open, so the release may close it.
  D(kPetDialogId).gameValues[0] = 0;
  ReleaseOwnerPet(kOwn);
  EXPECT_EQ(pet.inUse, 0);
  // The party window: left edge, below the character panel and the status panel.
  EXPECT_EQ(D(kPartyMemberDialogId).x, 0);
  // The status panel counts with its dialog height of 45, not with its 40-pixel background: 90 +
  // 45 = 135.
  EXPECT_EQ(D(kPartyMemberDialogId).y, 90 + 45);
  EXPECT_EQ(D(kPetBarDialogId).visible, 0);
  // The second pet's window: right of the status panel and the charge dialog's width.
  EXPECT_EQ(D(kToyBarDialogId).x, 160 + 30);
  EXPECT_EQ(D(kToyBarDialogId).y, 90);
  EXPECT_EQ(D(kPetDialogId).visible, 0);
  own.Reset();
}

TEST_F(StagePetReleaseTest, HeldWindowsStayOpenAndAHiddenSecondWindowStaysPut) {
  jObject_Player& own = Owner(0, kOwn);
  PetOf(g_pProject->pets, 0, own);
  PetMode = 1;                        // the pet mode message holds the first pet window
  D(kPetDialogId).gameValues[0] = 3;  // an item slot holds the pet dialog open
  D(kToyBarDialogId).visible = 0;
  ReleaseOwnerPet(kOwn);
  EXPECT_EQ(D(kPetBarDialogId).visible, 1);
  EXPECT_EQ(D(kPetDialogId).visible, 1);
  EXPECT_EQ(D(kPetDialogId).gameValues[0], 0) << "the hold is used up";
  // A hidden second window is not laid out, so it keeps the marker position.
  EXPECT_EQ(D(kToyBarDialogId).x, 777);
  own.Reset();
}

TEST_F(StagePetReleaseTest, OwnPoolBPetHidesTheSecondWindowsAndMovesTheFirstBack) {
  jObject_Player& own = Owner(0, kOwn);
  jObject_PET& a = PetOf(g_pProject->pets, 0, own);
  jObject_PET& b = PetOf(g_pProject->petsB, 0, own);
  ReleaseOwnerPetB(kOwn);
  EXPECT_EQ(b.inUse, 0);
  EXPECT_EQ(a.inUse, 1) << "pool A keeps its pet";
  // The mirror of the pool A case: now the first pet's window takes the place at 190, 90, and the
  // second pet's windows are hidden.
  EXPECT_EQ(D(kPetBarDialogId).x, 160 + 30);
  EXPECT_EQ(D(kPetBarDialogId).y, 90);
  EXPECT_EQ(D(kPartyMemberDialogId).x, 0);
  EXPECT_EQ(D(kPartyMemberDialogId).y, 135);
  EXPECT_EQ(D(kToyBarDialogId).visible, 0);
  EXPECT_EQ(D(kToyDialogId).visible, 0);
  EXPECT_EQ(D(kPetBarDialogId).visible, 1);
  own.Reset();
}

TEST_F(StagePetReleaseTest, AnotherCharactersPetOrNoPetTouchesNoWindow) {
  jObject_Player& other = Owner(4, 41);
  // Player entry 4 and pet entry 7 differ on purpose: the pet is found through its owner's id, not
  // by an equal index.
  jObject_PET& pet = PetOf(g_pProject->pets, 7, other);
  jObject_PET& petB = PetOf(g_pProject->petsB, 7, other);
  ReleaseOwnerPet(41);
  ReleaseOwnerPetB(41);
  EXPECT_EQ(pet.inUse, 0);
  EXPECT_EQ(petB.inUse, 0);
  ReleaseOwnerPet(kOwn);  // the own character has no pet
  ReleaseOwnerPetB(kOwn);
  for (const CGUIDialog& d : dialogs_) {
    EXPECT_EQ(d.x, 777) << d.id;
    // The visibility SetUp gave each dialog: only the charge dialog starts hidden.
    EXPECT_EQ(d.visible, d.id == kEnergyBlastDialogId ? 0 : 1) << d.id;
  }
  other.Reset();
}

TEST_F(StagePetReleaseTest, ThePetUpdatesReleaseGoesThroughThePetModeRules) {
  jObject_Player& own = Owner(0, kOwn);
  jObject_PET& b = PetOf(g_pProject->petsB, 0, own);
  // The flag true picks pool B. The hidden second window shows that the call through the port does
  // the window work too, not just the freeing of the slot.
  GetPetModeRulesPort().ReleasePetOfOwner(kOwn, true);
  EXPECT_EQ(b.inUse, 0);
  EXPECT_EQ(D(kToyBarDialogId).visible, 0);
  own.Reset();
}

}  // namespace
}  // namespace vaelmoor::test
