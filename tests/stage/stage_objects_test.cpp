// The stage's map, weather and local player as the game objects read them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_state.h"
#include "gui/button_drawing.h"
#include "gui/gui_button.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage_test_fixture.h"
#include "support/dialog_objects_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/player_own_state_port_fake.h"

namespace vaelmoor::test {
namespace {

class StageObjectsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetObjectsState();
    LoadMap(1, 1);
  }
  void TearDown() override {
    ResetObjectsState();
    StageTest::TearDown();
  }
  // Brings the own character into the scene through the real appearance handler, so LocalPlayer is
  // set up by the stage itself and not by the test.
  void ArriveAt(int16_t x, int16_t y) {
    LoadBodyLookPack();
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, x, y);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
  }

  ParticleEmitPortFake particles_;
  TestDialogs dialogs_;
};

// A player's gathering debris belongs to themes 20 and 21 only.
TEST_F(StageObjectsTest, PlayersSeeTheStagesCurrentTheme) {
  struct Case {
    int32_t theme;
    size_t emissions;
  };
  for (const Case& c : {Case{20, 6}, Case{21, 6}, Case{1, 0}, Case{0, 0}}) {
    // The fake adds to its list on each emission, so without this the counts of earlier themes
    // would be added in: theme 21 would show 12, not 6.
    particles_.emissions.clear();
    GetStageState().CurrentTheme = c.theme;
    jObject_Player player;
    player.EmitGatherDebris();
    EXPECT_EQ(particles_.emissions.size(), c.emissions) << "theme " << c.theme;
  }
}

// Footsteps kick up the map's weather kinds 3 and 4 only.
TEST_F(StageObjectsTest, PlayersSeeTheMapsWeather) {
  for (int32_t weather : {0, 1, 3, 4, 5}) {
    particles_.emissions.clear();
    // The second environment value is the weather. The player has no link to the map, so it has to
    // ask the stage for it.
    stage_->Map().MapEnvironment.values[1] = weather;
    jObject_Player player;
    player.RunFrameEvent(500);
    EXPECT_EQ(particles_.emissions.size(), weather == 3 || weather == 4 ? 1u : 0u)
        << "weather " << weather;
  }
}

// A hidden own character is kept from outside actions unless the war of two guilds is on.
TEST_F(StageObjectsTest, AHiddenOwnCharacterIsFreeOnlyInTheWarOfTwoGuilds) {
  ArriveAt(200, 300);
  PlayerOwnStatePortFake own;
  // The own character has life left, which leaves the hide state and the war phase as the only
  // things that vary in the checks below.
  own.hit_points = 100;
  jObject_MyPlayer& me = *stage_->LocalPlayer;
  me.m_nHideState = 1;
  for (int32_t phase : {0, 1, 2, 3}) {
    GetStageState().GuildWarPhase = phase;
    // Hidden, the character is refused in phases 0 and 1 and free in 2 and 3.
    EXPECT_EQ(me.IsFreeForAction(0), phase >= 2) << "phase " << phase;
  }
  me.m_nHideState = 0;
  // Phase 0 refused the hidden character above, so being free here comes from the hide state
  // alone.
  GetStageState().GuildWarPhase = 0;
  EXPECT_TRUE(me.IsFreeForAction(0)) << "not hidden";
}

// The own character's follow-up effect is pinned above the local player.
TEST_F(StageObjectsTest, AnOwnFollowUpEffectIsPinnedAboveTheLocalPlayer) {
  ArriveAt(200, 300);
  stage_->LocalPlayer->SetPos(410.0, 520.0);
  auto motions = MakeMotionSet({{u"m", {Frame(4)}}});
  std::vector<DrawCall> calls;
  auto sprite = MakeSprite({{8, 8}}, &calls);
  jObject_Effect effect;
  effect.typeId = 1280;
  effect.sprite = sprite.get();
  effect.motionSet = motions.get();
  effect.SetMotion(0);
  effect.followEffect = std::make_unique<jObject_Effect>();
  // The id equals MyCharacterId, which marks the follow-up as the own character's. Processing the
  // outer effect then moves the inner one to the local player's x and 117 above its y, so 520
  // becomes 403.
  effect.followEffect->serverId = 3;
  effect.followEffect->inUse = 1;
  effect.Process();
  ASSERT_TRUE(effect.followEffect);
  EXPECT_DOUBLE_EQ(effect.followEffect->GetX(), 410.0);
  EXPECT_DOUBLE_EQ(effect.followEffect->GetY(), 520.0 - 117.0);

  stage_->LocalPlayer->m_nCondition = 1;
  EXPECT_EQ(GetObjectStagePort().LocalPlayerStateByte(), 1);
  // Only the global pointer is cleared; the stage object and its player still exist. The port must
  // therefore go through the global on each call and answer false and 0 without it.
  g_pMyStage = nullptr;
  double x = 0.0, y = 0.0;
  EXPECT_FALSE(GetObjectStagePort().LocalPlayerPosition(&x, &y)) << "no stage, no local player";
  EXPECT_EQ(GetObjectStagePort().LocalPlayerStateByte(), 0);
}

// The toolkit's pet mode buttons draw only for the own character's pet.
TEST_F(StageObjectsTest, ThePetModeButtonsKnowTheOwnCharacter) {
  DialogObjectsPortFake objects;
  objects.pet.present = true;
  objects.pet.ownerId = 3;
  objects.pet.mode = 0;
  CGUIDialog& bar = dialogs_.Add(kPetBarDialogId);
  CGUIButton button(&bar);
  button.id = kPetCallButton;  // mode 1, always offered
  MyCharacterId = 3;
  // The result says whether the button has been dealt with. False hands it on to the general
  // drawing and true ends it there, so for another character's pet, true with no drawing hides the
  // button.
  EXPECT_FALSE(RenderSpecialButton(button)) << "offered: the general path draws it";
  MyCharacterId = 4;
  EXPECT_TRUE(RenderSpecialButton(button)) << "another character's pet: nothing drawn";
}

}  // namespace
}  // namespace vaelmoor::test
