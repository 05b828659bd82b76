/*
 * Checks that registering the effect sounds handles queued window messages only when a sound
 * player exists, and that the list's entries are well formed. The fixture queues messages and
 * counts those its window procedure receives, so handled and pending together show how often the
 * queue was pumped.
 */
#include "gamedata/char_effect_sounds.h"

#include <gtest/gtest.h>

#include <string_view>

#include "device/sound_player.h"
#include "platform/message_queue.h"

namespace vaelmoor {
namespace {

class CharEffectSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindowProcedure([this](uint32_t, uint64_t, int64_t) -> int64_t {
      ++handled_;
      return 0;
    });
    // Five are more than the two pumps take, so three left over prove that each pump handles one
    // message rather than draining the queue.
    for (int i = 0; i < 5; ++i) PostWindowMessage(0x0400 + 70 + static_cast<uint32_t>(i));
  }
  void TearDown() override {
    ReleaseSoundSystem();
    ResetMessageQueue();
  }
  int handled_ = 0;
};

TEST_F(CharEffectSoundsTest, WithoutASoundPlayerNothingHappens) {
  ReleaseSoundSystem();
  LoadCharEffectSounds();
  EXPECT_EQ(handled_, 0);
  EXPECT_EQ(PendingWindowMessages(), 5u);
}

TEST_F(CharEffectSoundsTest, RegistrationPumpsBeforeAndAfterTheList) {
  CreateSoundSystem();
  ASSERT_NE(g_pMSound, nullptr);
  LoadCharEffectSounds();
  EXPECT_EQ(handled_, 2);
  EXPECT_EQ(PendingWindowMessages(), 3u);
}

TEST(CharEffectSoundListTest, PairsNameCacheIdsAndWaveFilesBelowSound) {
  // Without this check an empty list would pass the loop untested.
  ASSERT_FALSE(CharEffectSoundList().empty());
  for (const CharEffectSound& sound : CharEffectSoundList()) {
    const std::string_view path = sound.path;
    EXPECT_GE(sound.id, 0);
    EXPECT_LT(sound.id, CMSound::kSoundIdCount);
    EXPECT_EQ(path.substr(0, 6), "sound/") << path;
    // The search starts just past "sound/", so a further folder is required: "sound/a/b.wav"
    // passes, "sound/b.wav" does not.
    EXPECT_NE(path.find('/', 6), std::string_view::npos) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".wav") << path;
  }
}

}  // namespace
}  // namespace vaelmoor
