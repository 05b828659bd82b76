/*
 * Checks the holder of one screen effect, which message 1852 starts, switches and stops. The
 * effect's sprite and motions have to be loaded before the holder's Create, or it holds no object.
 * Message values reach the holder through the realm war port, which points at an adapter local to
 * the test and is therefore cleared at the test's end; other tests call the holder directly. The
 * last fixture runs the whole stage draw to see where the effect is placed.
 */
#include "features/events/screen_effect_holder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/scratch_dir.h"
#include "../features_test_fixture.h"
#include "features/feature_windows/realm_war_adapter.h"
#include "features/features_wiring.h"
#include "field/war_messages.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/pack_file_writer.h"
#include "resources/resource_services.h"
#include "stage/my_stage_spawning.h"
#include "support/pack_file_builder.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

// Effect 189's sprite and motions in the pack the effect loader reads.
void LoadEffect189() {
  // The paths are relative to the working directory. An existing folder is no error, so the helper
  // can run again.
  std::filesystem::create_directories("data/OBJ/effect");
  ASSERT_TRUE(WriteFileAtomic("data/OBJ/effect/other.csp",
                              SpritePackBytes({{0, 0, {189}, PlainSpriteRecord("fx", 1)}})));
  ASSERT_TRUE(
      WriteFileAtomic("data/OBJ/effect/other.cmo",
                      MotionPackBytes({{0, 0, {189}, test::OneFrameMotionsRecord("fx", 3)}})));
  // Comes after both writes, so that no path lookup remembered from before the files existed is
  // used by the load.
  ClearPathCache();
  ASSERT_TRUE(
      LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo", false));
}

class ScreenEffectHolderTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetResourcesState();
    ReleaseEffectResources();
    CreateEffectResources();
    ReleaseScreenEffectHolder();
  }
  // The holder goes first, while the effect resources its object was made from still exist.
  void TearDown() override {
    ReleaseScreenEffectHolder();
    ReleaseEffectResources();
    ResetResourcesState();
  }
  // Packs the value at +12, lowest byte first: 7 becomes 07 00 00 00. The cast to unsigned keeps
  // the shifts well defined for negative values. The header stays zero because the handler is
  // called directly.
  static void Receive1852(int32_t value) {
    std::array<uint8_t, 16> m{};
    for (int i = 0; i < 4; ++i)
      m[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    OnWarScreenEffect(m.data(), m.size());
  }
};

// The case: 3 while nothing plays stays hidden; 0 shows motion 0, then 2 switches.
TEST_F(ScreenEffectHolderTest, MessagesStartSwitchAndStopTheEffect) {
  ASSERT_NO_FATAL_FAILURE(LoadEffect189());
  RealmWarAdapter adapter;
  SetRealmWarPort(&adapter);
  ScreenEffectHolder& holder = CreateScreenEffectHolder();
  holder.Create();
  ASSERT_NE(holder.Object(), nullptr);
  EXPECT_FALSE(holder.IsPlaying());

  // 3 is the stop value. With nothing playing it must neither show the object nor be taken as a
  // motion number.
  Receive1852(3);
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->IsVisible(), 0);
  EXPECT_EQ(holder.Object()->GetMotion(), 0);

  Receive1852(0);
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  EXPECT_EQ(holder.Object()->inUse, 1);
  // Sent without a stop in between: the effect keeps playing and only its motion changes from 0 to
  // 2.
  Receive1852(2);
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 2);
  Receive1852(7);  // outside the motion table: the motion keeps playing
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 2);

  // Stopping also rewinds: motion 2 goes back to 0, so the object is again as Create left it.
  Receive1852(3);
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->IsVisible(), 0);
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  SetRealmWarPort(nullptr);
}

// No pack is loaded here, so Create finds no effect and the object stays null. The message, Update
// and Draw must each cope with that, and the message also with no holder at all.
TEST_F(ScreenEffectHolderTest, WithoutTheEffectNothingIsHeldOrPlayed) {
  RealmWarAdapter adapter;
  SetRealmWarPort(&adapter);
  Receive1852(0);  // no holder yet
  ScreenEffectHolder& holder = CreateScreenEffectHolder();
  holder.Create();
  EXPECT_EQ(holder.Object(), nullptr);
  Receive1852(0);
  holder.Update();
  holder.Draw();
  EXPECT_FALSE(holder.IsPlaying());
  SetRealmWarPort(nullptr);
}

TEST_F(ScreenEffectHolderTest, CreateAgainGivesAFreshHiddenObject) {
  ASSERT_NO_FATAL_FAILURE(LoadEffect189());
  ScreenEffectHolder& holder = CreateScreenEffectHolder();
  holder.Create();
  // Motion 1 differs from the starting motion, so the 0 read after the second Create shows that
  // the playing object was replaced and not kept.
  holder.OnPlayMessage(1);
  ASSERT_TRUE(holder.IsPlaying());
  holder.Create();
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  holder.Release();
  EXPECT_EQ(holder.Object(), nullptr);
  EXPECT_FALSE(holder.IsPlaying());
}

// The stage's draw puts the shown effect on the own character's screen place each frame.
class ScreenEffectStageTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ReleaseScreenEffectHolder();
  }
  void TearDown() override {
    ReleaseScreenEffectHolder();
    // The test sets this pointer itself, so it is cleared before the base fixture takes the stage
    // down.
    stage_->LocalPlayer = nullptr;
    FeaturesTest::TearDown();
  }
};

TEST_F(ScreenEffectStageTest, TheStageDrawPlacesTheShownEffectOnTheOwnCharacter) {
  ASSERT_NO_FATAL_FAILURE(LoadEffect189());
  ScreenEffectHolder& holder = CreateScreenEffectHolder();
  holder.Create();
  ASSERT_NE(holder.Object(), nullptr);
  // A body of one sprite frame and one motion with one frame is enough for the stage to draw the
  // own character.
  jSprite sprite;
  sprite.frameCount = 1;
  sprite.frames = std::make_unique<jSpriteFrame[]>(1);
  jMotionSet motions;
  motions.motionCount = 1;
  motions.motions = std::make_unique<jMotion[]>(1);
  motions.motions[0].frameCount = 1;
  motions.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 140, 90, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  const Rect* view = g_pProject->mapView->GetViewRect();
  ASSERT_NE(view, nullptr);
  int32_t x = 0, y = 0;
  own->GetScreenPos(*view, &x, &y);
  // A hidden effect rests at x 0. If the character's screen x were 0 too, the check after the
  // second draw could not tell a moved effect from an untouched one.
  ASSERT_NE(x, 0);

  // Hidden, the effect stays where it was; shown, it follows the own character.
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_DOUBLE_EQ(holder.Object()->GetX(), 0.0);
  holder.OnPlayMessage(1);
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_DOUBLE_EQ(holder.Object()->GetX(), static_cast<double>(x));
  EXPECT_DOUBLE_EQ(holder.Object()->GetY(), static_cast<double>(y));
}

}  // namespace
}  // namespace vaelmoor
