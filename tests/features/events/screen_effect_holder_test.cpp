#include "features/events/screen_effect_holder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/scratch_dir.h"
#include "features/feature_windows/realm_war_adapter.h"
#include "field/war_messages.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/pack_file_writer.h"
#include "resources/resource_services.h"
#include "support/pack_file_builder.h"

namespace vaelmoor {
namespace {

class ScreenEffectHolderTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetResourcesState();
    ReleaseEffectResources();
    CreateEffectResources();
    ReleaseScreenEffectHolder();
  }
  void TearDown() override {
    ReleaseScreenEffectHolder();
    ReleaseEffectResources();
    ResetResourcesState();
  }
  static void LoadEffect189() {
    std::filesystem::create_directories("data/OBJ/effect");
    ASSERT_TRUE(WriteFileAtomic("data/OBJ/effect/other.csp",
                                SpritePackBytes({{0, 0, {189}, PlainSpriteRecord("fx", 1)}})));
    ASSERT_TRUE(
        WriteFileAtomic("data/OBJ/effect/other.cmo",
                        MotionPackBytes({{0, 0, {189}, test::OneFrameMotionsRecord("fx", 3)}})));
    ClearPathCache();
    ASSERT_TRUE(LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo",
                                 false));
  }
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

  Receive1852(3);
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->IsVisible(), 0);
  EXPECT_EQ(holder.Object()->GetMotion(), 0);

  Receive1852(0);
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  EXPECT_EQ(holder.Object()->inUse, 1);
  Receive1852(2);
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 2);
  Receive1852(7);  // outside the motion table: the motion keeps playing
  EXPECT_TRUE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 2);

  Receive1852(3);
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->IsVisible(), 0);
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  SetRealmWarPort(nullptr);
}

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
  holder.OnPlayMessage(1);
  ASSERT_TRUE(holder.IsPlaying());
  holder.Create();
  EXPECT_FALSE(holder.IsPlaying());
  EXPECT_EQ(holder.Object()->GetMotion(), 0);
  holder.Release();
  EXPECT_EQ(holder.Object(), nullptr);
  EXPECT_FALSE(holder.IsPlaying());
}

}  // namespace
}  // namespace vaelmoor
