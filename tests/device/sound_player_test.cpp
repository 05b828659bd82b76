/*
 * Checks the sound player and its free-function front ends against a recording output, so that
 * each test can read back the gain, pan, loop count and byte size of what was started. Small
 * filler files are written under relative paths, a call goes through the sound object or a front
 * end, and the recorder shows whether anything was played. Many refused calls return 0, which is
 * also the number of the first channel, so the tests pair return values with the play count, the
 * cache or a channel's status. The fixtures hold only borrowed pointers to the recorder, so they
 * are good only until the sound system is released.
 */
#include "device/sound_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "device/device_state.h"
#include "device/sound_front_ends.h"
#include "platform/audio_recording.h"
#include "platform/late_audio_output.h"
#include "support/cut_scene_port_fake.h"
#include "support/effect_volume_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Makes the parent folders and fills the file with a filler byte, so only the size matters: it
// comes back as bytes_loaded() or as the byte count of a play. A size of 0 gives a file that
// exists but is empty.
void WriteFile(const std::string& path, size_t bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << std::string(bytes, 'x');
}

// Each halving of the index costs 1000: entry n is 1000 * log2(n / 64), cut toward zero. Entry 7
// is -3192.6 and becomes -3192; entry 62 is -45.8 and becomes -45. Entry 0 has no logarithm and is
// pinned at -10000.
TEST(SoundVolumeTest, TableEntriesFollowTheLogCurve) {
  const auto& t = SoundVolumeTable();
  const std::pair<int, int> cases[] = {{0, -10000}, {1, -6000}, {2, -5000}, {3, -4415},
                                       {4, -4000},  {5, -3678}, {6, -3415}, {7, -3192},
                                       {32, -1000}, {62, -45},  {63, -22},  {64, 0}};
  for (const auto& [index, value] : cases) EXPECT_EQ(t[index], value) << "index " << index;
}

// The middle rows are (10000 + table entry) / 18000. Volume 50 is half of the 64 steps, entry 32
// is -1000, so the gain is 9000 / 18000 = 0.5; volume 2 falls on entry 1, -6000, giving 4000 /
// 18000. Full volume is 1.0, not 10000 / 18000, and values outside 0 to 100 give the gain of the
// nearer end.
TEST(SoundVolumeTest, VolumeToGain) {
  const std::pair<int, float> cases[] = {{100, 1.0f},
                                         {50, 0.5f},
                                         {25, 8000.0f / 18000.0f},
                                         {2, 4000.0f / 18000.0f},
                                         {1, 0.0f},
                                         {0, 0.0f},
                                         {150, 1.0f},
                                         {-5, 0.0f}};
  for (const auto& [volume, gain] : cases)
    EXPECT_FLOAT_EQ(SoundVolumeToGain(volume), gain) << volume;
  // Pan maps as (pan + 100) / 200.
  EXPECT_FLOAT_EQ(SoundPanToUnit(-100), 0.0f);
  EXPECT_FLOAT_EQ(SoundPanToUnit(0), 0.5f);
  EXPECT_FLOAT_EQ(SoundPanToUnit(140), 1.2f);  // not clamped
}

class SoundPlayerTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetDeviceState();
    CreateSoundSystem([this] {
      auto out = std::make_unique<RecordingAudioOutput>();
      // Taken before ownership passes to the sound system; rec_ never frees the output.
      rec_ = out.get();
      return out;
    });
    sound_ = g_pMSound;
    WriteFile("sound/Ui_Effect/UI_error.wav", 100);
    WriteFile("sound/ETC/drizzle.wav", 50);
  }
  void TearDown() override {
    ReleaseSoundSystem();
    ResetDeviceState();
  }

  // Needs at least one recorded play, since back() on an empty list is undefined.
  const RecordingAudioOutput::Play& LastPlay() { return rec_->plays().back(); }

  RecordingAudioOutput* rec_ = nullptr;
  CMSound* sound_ = nullptr;
};

TEST_F(SoundPlayerTest, InitOpensStereoOutputWithBothBanksAndMusic) {
  EXPECT_TRUE(sound_->HasDriver());
  EXPECT_EQ(rec_->open_rate(), 44100);
  EXPECT_EQ(rec_->open_bits(), 16);
  EXPECT_EQ(rec_->open_channels(), 2);
  // Two banks of 24 channels and two music channels.
  EXPECT_EQ(rec_->live_samples(), 50u);
}

TEST_F(SoundPlayerTest, EffectLoadsOnceAndPlaysOnFirstIdleChannel) {
  // The last argument is the loop flag: 0 is recorded as loop count 1, one pass, and 1 as loop
  // count 0, which goes on until stopped.
  EXPECT_EQ(sound_->PlayEffect(7, "sound/Ui_Effect/UI_error.wav", 50, -100, 0), 0);
  EXPECT_EQ(sound_->bytes_loaded(), 100u);
  EXPECT_TRUE(sound_->IsCached(7));
  EXPECT_FLOAT_EQ(LastPlay().gain, 0.5f);
  EXPECT_FLOAT_EQ(LastPlay().pan, 0.0f);
  EXPECT_EQ(LastPlay().loop_count, 1);
  // Channel 0 still plays, so the next one takes channel 1; the file is not read again.
  std::filesystem::remove("sound/Ui_Effect/UI_error.wav");
  EXPECT_EQ(sound_->PlayEffect(7, "sound/Ui_Effect/UI_error.wav", 100, 0, 1), 1);
  EXPECT_EQ(sound_->bytes_loaded(), 100u);
  EXPECT_EQ(LastPlay().loop_count, 0);
  rec_->FinishAll();  // the one-shot ends, the loop goes on
  EXPECT_EQ(sound_->FindIdleChannel(), 0);
}

// The first id past the limit is refused with 0, the same value that the next call returns for
// channel 0. Only the byte and play counts tell the two apart.
TEST_F(SoundPlayerTest, IdLimitAndMissingFiles) {
  EXPECT_EQ(sound_->PlayEffect(5000, "sound/Ui_Effect/UI_error.wav", 100, 0, 0), 0);
  EXPECT_EQ(sound_->bytes_loaded(), 0u);
  EXPECT_EQ(sound_->PlayEffect(4999, "sound/Ui_Effect/UI_error.wav", 100, 0, 0), 0);
  EXPECT_TRUE(sound_->IsCached(4999));
  EXPECT_EQ(rec_->plays().size(), 1u);

  EXPECT_EQ(sound_->PlayEffect(3, "sound/none.wav", 100, 0, 0), 0);
  EXPECT_FALSE(sound_->IsCached(3));
  WriteFile("sound/empty.wav", 0);
  EXPECT_EQ(sound_->PlayEffect(4, "sound/empty.wav", 100, 0, 0), 0);
  EXPECT_FALSE(sound_->IsCached(4));
  // The disk is tried again on the next play.
  WriteFile("sound/none.wav", 10);
  // Channel 1, because the one-shot of id 4999 still holds channel 0.
  EXPECT_EQ(sound_->PlayEffect(3, "sound/none.wav", 100, 0, 0), 1);
  EXPECT_EQ(sound_->PlayCached(99, 100, 0, 0), 0);
}

TEST_F(SoundPlayerTest, FullBankDropsTheEffect) {
  // Looping plays keep every channel busy, so the next call finds none idle and gets -1.
  for (int i = 0; i < CMSound::kBankChannels; ++i)
    ASSERT_EQ(sound_->PlayEffect(1, "sound/ETC/drizzle.wav", 100, 0, 1), i);
  EXPECT_EQ(sound_->PlayEffect(1, "sound/ETC/drizzle.wav", 100, 0, 0), -1);
  sound_->StopEffects(5);
  EXPECT_EQ(sound_->FindIdleChannel(), 5);
  // -1 stops the whole bank; the last channel, 23, stands for the rest.
  sound_->StopEffects(-1);
  EXPECT_EQ(rec_->Status(sound_->BankA(23)), kAudioStopped);
}

// Attenuation is distance * 100 / 700 cut to a whole number, and is taken from the volume: 150
// gives 21, leaving 79. Pan is minus a third of the distance, so 150 gives -50, or 0.25 as a unit.
// Swapping the two points changes nothing here: this call pans to the same side whichever point is
// on the left.
TEST_F(SoundPlayerTest, PositionedEffectVolumeAndPanFollowDistance) {
  struct Case {
    float distance;
    int32_t result;
    float gain;
    float pan;
  };
  const Case cases[] = {
      {700.0f, 0, 0.0f, 0.0f},                     // attenuation 100, still takes a channel
      {150.0f, 0, SoundVolumeToGain(79), 0.25f},   // a = 21, pan -50
      {450.0f, 0, SoundVolumeToGain(36), 0.005f},  // a = 64, pan -150 -> -99
      {600.0f, 0, SoundVolumeToGain(15), 0.0f},    // a = 85, pan -200 -> -100
      {0.0f, 0, 1.0f, (-0.0f + 100.0f) / 200.0f},  // below 1 counts as 1: pan 0
  };
  for (const Case& c : cases) {
    for (const bool leftFirst : {true, false}) {
      // Frees channel 0 so that each pass expects the same channel.
      rec_->FinishAll();
      const float x1 = leftFirst ? 100.0f : 100.0f + c.distance;
      const float x2 = leftFirst ? 100.0f + c.distance : 100.0f;
      ASSERT_EQ(sound_->PlayEffectAt(2, "sound/ETC/drizzle.wav", x1, 40.0f, x2, 40.0f, 0, 100),
                c.result)
          << c.distance;
      EXPECT_FLOAT_EQ(LastPlay().gain, c.gain) << c.distance;
      EXPECT_NEAR(LastPlay().pan, c.pan, 1e-6) << c.distance;
    }
  }
  // Beyond 700 the call returns -1 and takes no channel, unlike exactly 700, which plays at gain
  // 0.
  const size_t before = rec_->plays().size();
  EXPECT_EQ(sound_->PlayEffectAt(2, "sound/ETC/drizzle.wav", 0.0f, 0.0f, 700.5f, 0.0f, 0, 100), -1);
  EXPECT_EQ(rec_->plays().size(), before);
}

// Here the sign of the horizontal difference counts: +150 gives pan 50, or 0.75, and -150 gives
// 0.25. A distance of 600 would give 200 and is held at 100, or 1.0.
TEST_F(SoundPlayerTest, CachedPositionedEffectPansTowardTheSecondPoint) {
  EXPECT_EQ(sound_->PlayCachedAt(2, 0, 0, 150, 0, 0, 100), 0);  // not cached
  EXPECT_TRUE(rec_->plays().empty());
  sound_->PlayEffect(2, "sound/ETC/drizzle.wav", 100, 0, 0);
  rec_->FinishAll();
  sound_->PlayCachedAt(2, 0.0f, 0.0f, 150.0f, 0.0f, 0, 100);
  EXPECT_FLOAT_EQ(LastPlay().pan, 0.75f);
  rec_->FinishAll();
  sound_->PlayCachedAt(2, 150.0f, 0.0f, 0.0f, 0.0f, 0, 100);
  EXPECT_FLOAT_EQ(LastPlay().pan, 0.25f);
  rec_->FinishAll();
  sound_->PlayCachedAt(2, 0.0f, 0.0f, 600.0f, 0.0f, 0, 100);
  EXPECT_FLOAT_EQ(LastPlay().pan, 1.0f);
}

// The new volume replaces the gain and pan worked out from distance: the pan goes from 0.25 to the
// centre. The effect loops so that it is still playing when the volume changes.
TEST_F(SoundPlayerTest, SetEffectVolumeRecentresPlayingEffects) {
  const int32_t ch = sound_->PlayEffectAt(2, "sound/ETC/drizzle.wav", 0, 0, 150, 0, 1, 100);
  ASSERT_EQ(ch, 0);
  sound_->SetEffectVolume(50);
  const auto* settings = rec_->Channel(sound_->BankA(ch));
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->gain, 0.5f);
  EXPECT_FLOAT_EQ(settings->pan, 0.5f);
  // Idle channels are left alone.
  EXPECT_FLOAT_EQ(rec_->Channel(sound_->BankA(1))->gain, 1.0f);
}

// The caller names the channel, and a busy or out-of-range one is refused with -1. CheckChannelB
// answers differently: -1 for busy, the channel's own number for idle and 0 for out of range, so 0
// alone does not prove that channel 0 is free.
TEST_F(SoundPlayerTest, BankBPlaysOnlyOnAnIdleNamedChannel) {
  EXPECT_EQ(PlaySoundB(0, 11, "sound/ETC/drizzle.wav", 0, 1), 0);
  EXPECT_EQ(rec_->plays().size(), 1u);
  EXPECT_EQ(PlaySoundB(0, 11, "sound/ETC/drizzle.wav", 0, 1), -1);
  EXPECT_EQ(rec_->plays().size(), 1u);  // not restarted
  EXPECT_EQ(PlaySoundB(24, 11, "sound/ETC/drizzle.wav", 0, 1), -1);
  EXPECT_EQ(PlaySoundB(-1, 11, "sound/ETC/drizzle.wav", 0, 1), -1);
  EXPECT_EQ(sound_->CheckChannelB(0), -1);
  EXPECT_EQ(sound_->CheckChannelB(3), 3);
  EXPECT_EQ(sound_->CheckChannelB(24), 0);
  sound_->StopEffectsB(0);
  EXPECT_EQ(sound_->CheckChannelB(0), 0);
}

TEST_F(SoundPlayerTest, ResetAllEffectsEmptiesTheCacheAndRenewsHandles) {
  sound_->PlayEffect(1, "sound/ETC/drizzle.wav", 100, 0, 1);
  const AudioSample old = sound_->BankA(0);
  sound_->ResetAllEffects();
  EXPECT_EQ(sound_->bytes_loaded(), 0u);
  EXPECT_FALSE(sound_->IsCached(1));
  EXPECT_NE(sound_->BankA(0), old);
  // The old handle must be gone from the output; with the count still at 50, as many samples were
  // released as allocated.
  EXPECT_EQ(rec_->Channel(old), nullptr);
  EXPECT_EQ(rec_->live_samples(), 50u);
  EXPECT_EQ(sound_->FindIdleChannel(), 0);
}

TEST_F(SoundPlayerTest, ChangeMusicKeepsThePlayingFileAndReloadsAStoppedOne) {
  WriteFile("sound/bgm/BGM_login_2.mp3", 300);
  // With 1 as the first argument nothing starts; the play count below stays at 1 after the next
  // call has started the music.
  EXPECT_EQ(sound_->ChangeMusic(1, "sound/bgm/BGM_login_2.mp3", 100, 1), 0);
  EXPECT_EQ(sound_->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 50, 1), 1);
  EXPECT_EQ(sound_->GetMusicStatus(), kAudioPlaying);
  EXPECT_EQ(LastPlay().format, AudioFormat::kMp3);
  EXPECT_EQ(LastPlay().bytes, 300u);
  EXPECT_EQ(LastPlay().loop_count, 0);
  EXPECT_FLOAT_EQ(LastPlay().gain, 0.5f);
  // The playing file is matched without regard to case, so it is neither restarted nor given the
  // new volume in a fresh play.
  EXPECT_EQ(sound_->ChangeMusic(0, "SOUND/BGM/bgm_login_2.MP3", 100, 1), 0);
  EXPECT_EQ(rec_->plays().size(), 1u);
  sound_->StopMusic();
  EXPECT_EQ(sound_->GetMusicStatus(), kAudioStopped);
  EXPECT_EQ(sound_->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 100, 1), 1);
  EXPECT_EQ(rec_->plays().size(), 2u);

  // A missing file stops the old music and leaves the channel silent.
  EXPECT_EQ(sound_->ChangeMusic(0, "sound/bgm/none.mp3", 100, 1), 0);
  EXPECT_EQ(sound_->GetMusicStatus(), kAudioStopped);
  EXPECT_FALSE(sound_->HasMusicImage(0));
}

TEST_F(SoundPlayerTest, StopAllSoundsSilencesEffectsButNotTheFirstMusic) {
  WriteFile("sound/bgm/a.mp3", 30);
  sound_->ChangeMusic(0, "sound/bgm/a.mp3", 100, 1);
  ASSERT_TRUE(sound_->LoadMusic2Image(0, "sound/bgm/a.mp3"));
  sound_->PlayMusic2(0, 100, 1);
  PlaySound2D(1, "sound/ETC/drizzle.wav", 0, 1);
  PlaySoundB(2, 1, "sound/ETC/drizzle.wav", 0, 1);
  StopAllSounds();
  EXPECT_EQ(sound_->GetMusicStatus(), kAudioPlaying);
  EXPECT_EQ(sound_->GetMusic2Status(), kAudioStopped);
  EXPECT_EQ(rec_->Status(sound_->BankA(0)), kAudioStopped);
  EXPECT_EQ(rec_->Status(sound_->BankB(2)), kAudioStopped);
  // A refused call returns 0 too. Had either of these two taken channel 0, a play started after
  // EnableSound would land on channel 1.
  EXPECT_EQ(PlaySound2D(1, "sound/ETC/drizzle.wav", 0, 0), 0);
  EXPECT_EQ(sound_->PlayEffect(1, "sound/ETC/drizzle.wav", 100, 0, 0), 0);
  EnableSound();
  EXPECT_EQ(PlaySound2D(1, "sound/ETC/drizzle.wav", 0, 0), 0);
  EXPECT_EQ(rec_->Status(sound_->BankA(0)), kAudioPlaying);
}

TEST_F(SoundPlayerTest, FrontEndsUseTheSliderAndRespectCutScenes) {
  test::EffectVolumePortFake volume;
  test::CutScenePortFake cutScene;
  volume.slider = 25;
  PlaySound2D(1, "sound/ETC/drizzle.wav", 0, 0);
  EXPECT_FLOAT_EQ(LastPlay().gain, 8000.0f / 18000.0f);
  // Both points coincide, so nothing is taken off the slider's volume.
  PlaySound3D(1, "sound/ETC/drizzle.wav", 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(LastPlay().gain, 8000.0f / 18000.0f);
  cutScene.mode = 2;
  const size_t before = rec_->plays().size();
  EXPECT_EQ(PlaySound2D(1, "sound/ETC/drizzle.wav", 0, 0), 0);
  EXPECT_EQ(PlaySound3D(1, "sound/ETC/drizzle.wav", 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(PlaySoundB(1, 1, "sound/ETC/drizzle.wav", 0, 0), 0);
  EXPECT_EQ(rec_->plays().size(), before);
  volume.slider.reset();
  EXPECT_EQ(CurrentEffectVolume(), 100);
}

// The recorder is told to fail on opening. The failure values differ by call: 0 for plays, -1 for
// the idle channel and the music status.
TEST(SoundWithoutOutputTest, EveryOperationFailsQuietly) {
  CMSound sound([] { return std::make_unique<RecordingAudioOutput>(false); });
  EXPECT_EQ(sound.Init(), 0);
  EXPECT_EQ(sound.PlayEffect(1, "sound/x.wav", 100, 0, 0), 0);
  EXPECT_EQ(sound.PlayEffectAt(1, "sound/x.wav", 0, 0, 0, 0, 0, 100), 0);
  EXPECT_EQ(sound.FindIdleChannel(), -1);
  EXPECT_EQ(sound.CheckChannelB(0), 0);
  EXPECT_EQ(sound.GetMusicStatus(), -1);
  EXPECT_EQ(sound.ChangeMusic(0, "sound/x.mp3", 100, 0), 0);
  sound.StopEffects(-1);
  sound.ResetAllEffects();
  EXPECT_EQ(sound.bytes_loaded(), 0u);
}

// The output's library still loading when the sound starts, as at the login screen.
class LateSoundTest : public test::ScratchDirTest {
 protected:
  // Called by each test instead of SetUp, because the test chooses whether the real output will
  // open. The output asks loaded_ through the captured fixture, so a test decides when loading
  // ends.
  void Start(bool real_opens) {
    ResetDeviceState();
    CreateSoundSystem([this, real_opens] {
      auto real = std::make_unique<RecordingAudioOutput>(real_opens);
      rec_ = real.get();
      return std::make_unique<LateAudioOutput>(std::move(real), [this] { return loaded_; });
    });
    WriteFile("sound/bgm/BGM_login_2.mp3", 300);
    WriteFile("sound/Ui_Effect/UI_error.wav", 100);
  }
  void TearDown() override {
    ReleaseSoundSystem();
    ResetDeviceState();
  }

  bool loaded_ = false;
  RecordingAudioOutput* rec_ = nullptr;
};

TEST_F(LateSoundTest, MusicAndEffectsAskedForBeforeTheOutputOpensAreNotLost) {
  Start(true);
  ASSERT_TRUE(g_pMSound->HasDriver());
  EXPECT_EQ(g_pMSound->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 50, 1), 1);
  EXPECT_EQ(g_pMSound->PlayEffect(7, "sound/Ui_Effect/UI_error.wav", 100, 0, 0), 0);
  EXPECT_EQ(g_pMSound->GetMusicStatus(), kAudioPlaying);
  // A playing file is kept, as it would be on an open output.
  EXPECT_EQ(g_pMSound->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 50, 1), 0);
  EXPECT_EQ(g_pMSound->FindIdleChannel(), 1);
  // loaded_ is still false, so this must leave the waiting plays alone.
  g_pMSound->FinishOpening();
  EXPECT_TRUE(rec_->plays().empty());

  loaded_ = true;
  g_pMSound->FinishOpening();
  EXPECT_EQ(rec_->live_samples(), 50u);
  ASSERT_EQ(rec_->plays().size(), 2u);
  // The effect reaches the real output before the music although the music was asked for first, so
  // the order of requests is not kept. Volume and loop settings made while waiting must arrive
  // with each play.
  EXPECT_EQ(rec_->plays()[0].format, AudioFormat::kWave);
  EXPECT_EQ(rec_->plays()[0].bytes, 100u);
  EXPECT_EQ(rec_->plays()[1].format, AudioFormat::kMp3);
  EXPECT_EQ(rec_->plays()[1].bytes, 300u);
  EXPECT_FLOAT_EQ(rec_->plays()[1].gain, 0.5f);
  EXPECT_EQ(rec_->plays()[1].loop_count, 0);
  EXPECT_EQ(g_pMSound->GetMusicStatus(), kAudioPlaying);
  g_pMSound->StopMusic();
  EXPECT_EQ(g_pMSound->GetMusicStatus(), kAudioStopped);
}

// While the output is pending the music call reports success; only FinishOpening brings out the
// failure, and from then on calls answer as they do without a driver. rec_ is read afterwards, so
// the failed output has to outlive that step.
TEST_F(LateSoundTest, AnOutputThatFailsLateLeavesTheGameSilent) {
  Start(false);
  EXPECT_EQ(g_pMSound->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 100, 1), 1);
  loaded_ = true;
  g_pMSound->FinishOpening();
  EXPECT_FALSE(g_pMSound->HasDriver());
  EXPECT_EQ(g_pMSound->GetMusicStatus(), -1);
  EXPECT_EQ(g_pMSound->PlayEffect(7, "sound/Ui_Effect/UI_error.wav", 100, 0, 0), 0);
  EXPECT_EQ(g_pMSound->ChangeMusic(0, "sound/bgm/BGM_login_2.mp3", 100, 1), 0);
  EXPECT_TRUE(rec_->plays().empty());
}

class SoundFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDeviceState(); }
  void TearDown() override { ResetDeviceState(); }
};

// Front ends must cope with having no sound object: plays return 0 and EnableSound leaves the flag
// as it was. SoundAlwaysTrue still returns 1.
TEST_F(SoundFrontEndTest, NothingPlaysWithoutTheSoundObject) {
  ReleaseSoundSystem();
  SoundOnFlag = false;
  EnableSound();  // only with the object
  EXPECT_FALSE(SoundOnFlag);
  EXPECT_EQ(PlaySound2D(1, "sound/x.wav", 0, 0), 0);
  StopAllSounds();
  EXPECT_EQ(SoundAlwaysTrue(0, "sound/voice/x.mp3", 3, 0), 1);
}

}  // namespace
}  // namespace vaelmoor
