/*
 * Checks which background track PlayMapBgm picks for a map and how UpdateAmbience moves the
 * world's tint, weather particles and weather sounds. The tests write straight into the shared
 * stage state, the global GuildWarState, or fakes of the event ports, then call one of the two
 * functions and read back the recorded plays or AmbientTint. The second argument of UpdateAmbience
 * matters throughout: 0 is the entry to a map, which jumps to a level, and 1 is a later step,
 * which moves towards it. Since much of this state is global, the fixtures and several tests put
 * it back when they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "objects/map_object.h"
#include "platform/crt_random.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/pvp.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "support/event_map_port_fake.h"
#include "support/event_windows_port_fake.h"
#include "support/frame_event_draw_port_fake.h"
#include "support/recording_sound_player.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

// These paths are both handed to the recording player and compared with the labels it records, so
// the two uses must match character for character.
constexpr std::string_view kChungumgwan = "sound/bgm/BGM_chungumgwan.mp3";
constexpr std::string_view kWarZone1 = "sound/bgm/BGM_WarZone1.mp3";
constexpr std::string_view kWarZone2 = "sound/bgm/BGM_WarZone2.mp3";
constexpr std::string_view kTower = "sound/bgm/BGM_tower1.mp3";
constexpr std::string_view kCastle1 = "sound/bgm/BGM_newhanyacastle1.mp3";
constexpr std::string_view kCastle2 = "sound/bgm/BGM_newhanyacastle2.mp3";
constexpr std::string_view kCastle3 = "sound/bgm/BGM_newhanyacastle3.mp3";
constexpr std::string_view kRaid1 = "sound/bgm/BGM_raid1_1.mp3";
constexpr std::string_view kRaid2 = "sound/bgm/BGM_raid1_2.mp3";
constexpr std::string_view kRaid3 = "sound/bgm/BGM_raid1_3.mp3";

// Runs the music code against a recording output, so a test can tell a track that was started
// again from one that simply went on. Without AddOptions there is no options dialog in the list,
// and music then counts as switched on.
class MusicTest : public StageTest {
 protected:
  void TearDown() override {
    // The dialog list holds the address of options_, a member of this fixture, so it must be
    // emptied before the fixture goes away.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    StageTest::TearDown();
  }
  // The music files started so far, oldest first.
  std::vector<std::string> MusicStarts() const {
    std::vector<std::string> names;
    // Filtering by format keeps sound effects out of the count, so the size of the result is the
    // number of music starts.
    for (const RecordingAudioOutput::Play& play : sound_.output()->plays())
      if (play.format == AudioFormat::kMp3) names.push_back(play.label);
    return names;
  }
  bool MusicPlaying() const { return g_pMSound->GetMusicStatus() == kAudioPlaying; }
  // The options dialog with its music check box.
  void AddOptions(uint8_t music_on) {
    options_.id = kOptionsDialogId;
    // The pointer is kept in box_ so that a test can flip the check mark later, while the music
    // code finds the box through the dialog and control ids set here.
    box_ = new CGUICheckBox(&options_);
    options_.AddControl(box_);
    box_->id = kOptionsMusicCheck;
    box_->checked = music_on;
    GUIManager.dialogList.Add(&options_);
  }
  RecordingSoundPlayer sound_{{kChungumgwan, kWarZone1, kWarZone2, kTower, kCastle1, kCastle2,
                               kCastle3, kRaid1, kRaid2, kRaid3}};
  CGUIDialog options_;
  CGUICheckBox* box_ = nullptr;
};

TEST_F(MusicTest, TheSameMapMusicTwiceKeepsPlayingWithoutARestart) {
  PlayMapBgm(*stage_, 1, 3);
  PlayMapBgm(*stage_, 1, 3);
  // A restart would have added a second entry with the same name, so one entry proves the second
  // call left the track alone.
  EXPECT_EQ(MusicStarts(), (std::vector<std::string>{std::string(kChungumgwan)}));
  EXPECT_TRUE(MusicPlaying());
  // Theme 30 has no music of its own: the music goes on.
  PlayMapBgm(*stage_, 30, 1);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(MusicStarts().size(), 1u);
  // Theme 11 stops it.
  PlayMapBgm(*stage_, 11, 1);
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(MusicTest, WithTheMusicBoxOffEveryCallStops) {
  AddOptions(1);
  PlayMapBgm(*stage_, 1, 3);
  ASSERT_TRUE(MusicPlaying());
  // Clearing the mark is picked up by the next PlayMapBgm call, which stops even the track that is
  // already right for the map.
  box_->checked = 0;
  PlayMapBgm(*stage_, 1, 3);
  EXPECT_FALSE(MusicPlaying());
  PlayMapBgm(*stage_, 22, 1);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(MusicStarts().size(), 1u);
}

// Theme 10 needs both numbers: stage 5 with warp stage 60 gives kWarZone1, stage 60 with warp
// stage 25 gives kWarZone2.
TEST_F(MusicTest, TheThemeTableChoosesByStageAndWarpStage) {
  struct Case {
    int32_t theme, stage, warp_stage;
    std::string_view file;
  };
  const Case cases[] = {{10, 5, 60, kWarZone1},  {10, 60, 25, kWarZone2}, {2005, 1, 0, kWarZone2},
                        {1820, 1, 0, kWarZone2}, {22, 1, 0, kTower},      {23, 15, 0, kTower}};
  for (const Case& c : cases) {
    // Rows two to four expect the same file, and a track that is already playing is not started
    // again, so each row begins from silence.
    g_pMSound->StopMusic();
    GetStageState().WarpStage = c.warp_stage;
    PlayMapBgm(*stage_, c.theme, c.stage);
    ASSERT_FALSE(MusicStarts().empty());
    EXPECT_EQ(MusicStarts().back(), c.file) << c.theme << " " << c.stage;
  }
  // A fishing place and a running cut-scene: no new music.
  const size_t before = MusicStarts().size();
  stage_->Map().FlashPlaying = 1;
  PlayMapBgm(*stage_, 2, 1);
  // Cleared before the next call so that theme 3, stage 75 is judged by its place and not by the
  // cut-scene flag.
  stage_->Map().FlashPlaying = 0;
  PlayMapBgm(*stage_, 3, 75);
  EXPECT_EQ(MusicStarts().size(), before);
  EXPECT_FALSE(MusicPlaying());
}

// Theme 42's music follows the two area events of message 687: an event in its third state, then
// the two phases.
TEST_F(MusicTest, TheAreaEventsMessageChoosesTheCastleMusic) {
  struct Case {
    int8_t a, p, b, q;
    std::string_view file;
  };
  const Case cases[] = {{3, 0, 0, 0, kCastle2}, {0, 0, 3, 0, kCastle2}, {0, 0, 0, 0, kCastle1},
                        {4, 2, 4, 2, kCastle1}, {4, 1, 4, 2, kCastle3}, {4, 0, 4, 1, kCastle3},
                        {1, 1, 0, 0, kCastle1}};
  for (const Case& c : cases) {
    // The values are widened to int because an int8_t would be streamed as a character, not as a
    // number.
    SCOPED_TRACE(testing::Message() << int{c.a} << int{c.p} << int{c.b} << int{c.q});
    // The message carries its id as a little-endian 16-bit value at offset 2 and the four event
    // bytes at offsets 12 to 15, each state followed by its phase.
    std::array<uint8_t, 16> m{};
    PutLe16(m.data() + 2, 687);
    m[12] = static_cast<uint8_t>(c.a);
    m[13] = static_cast<uint8_t>(c.p);
    m[14] = static_cast<uint8_t>(c.b);
    m[15] = static_cast<uint8_t>(c.q);
    GetStageMessagesPort().OnStageMessage(687, m.data(), m.size());
    g_pMSound->StopMusic();
    PlayMapBgm(*stage_, 42, 1);
    ASSERT_FALSE(MusicStarts().empty());
    EXPECT_EQ(MusicStarts().back(), c.file);
  }
}

TEST_F(MusicTest, MapMusicPlaysOnceOrLoopsAsItsThemeSays) {
  struct Case {
    int32_t theme, stage;
    std::string_view file;
    bool loops;
  };
  const Case cases[] = {{1, 3, kChungumgwan, false},
                        {22, 1, kTower, true},
                        {10, 60, kWarZone2, false},
                        {2005, 1, kWarZone2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    g_pMSound->StopMusic();
    // Theme 10 chooses between two tracks by warp stage; 25 selects the kWarZone2 this row
    // expects.
    GetStageState().WarpStage = c.theme == 10 ? 25 : 0;
    PlayMapBgm(*stage_, c.theme, c.stage);
    ASSERT_FALSE(MusicStarts().empty());
    EXPECT_EQ(MusicStarts().back(), c.file);
    // A loop count of 0 means repeat without end, and 1 means play a single time.
    EXPECT_EQ(sound_.output()->plays().back().loop_count, c.loops ? 0 : 1);
    // The file's end: a file played once is done, a looping one goes on.
    sound_.output()->FinishAll();
    EXPECT_EQ(MusicPlaying(), c.loops);
  }
  GetStageState().WarpStage = 0;
  // The last row's kWarZone2 has finished, so this is a new start of the same file. It loops here
  // although theme 2005 played it once, so looping depends on who asks for the track and not on
  // the file.
  PlayGuildWarBgm(*stage_);
  EXPECT_EQ(MusicStarts().back(), kWarZone2);
  EXPECT_EQ(sound_.output()->plays().back().loop_count, 0);
}

// While the own guild's war battle runs every map plays the war music, looping.
// The tree-boss raid's halls play the music of the fight's state; before the fight and after
// its end they are quiet.
TEST_F(MusicTest, TheTreeBossHallsPlayTheMusicOfTheRaidsState) {
  // Nothing passes this fake to PlayMapBgm; the music code reaches it through the port, so
  // changing raid_state below is enough to change the next call's choice.
  FrameEventDrawPortFake raids;
  const std::pair<int32_t, std::string_view> cases[] = {
      {1, kRaid1}, {2, kRaid2}, {3, kRaid3}, {4, ""}, {0, ""}};
  for (const auto& [state, file] : cases) {
    raids.raid_state = state;
    g_pMSound->StopMusic();
    // The quiet states need a count, because the last recorded name would still be that of an
    // earlier state's track.
    const size_t before = MusicStarts().size();
    PlayMapBgm(*stage_, 23, 17);
    if (file.empty()) {
      EXPECT_EQ(MusicStarts().size(), before) << state;
      EXPECT_FALSE(MusicPlaying()) << state;
    } else {
      ASSERT_EQ(MusicStarts().size(), before + 1) << state;
      EXPECT_EQ(MusicStarts().back(), file);
    }
  }
}

TEST_F(MusicTest, TheGuildWarBattlePlaysTheWarMusicOnAnyMap) {
  // State 2 is the running battle and overrides the map's own track; state 1 is a war that is only
  // declared.
  GuildWarState = 2;
  PlayMapBgm(*stage_, 22, 1);
  EXPECT_EQ(MusicStarts().back(), kWarZone2);
  EXPECT_EQ(sound_.output()->plays().back().loop_count, 0);
  GuildWarState = 1;
  PlayMapBgm(*stage_, 22, 1);
  EXPECT_EQ(MusicStarts().back(), kTower) << "a declared war keeps the map's music";
  // The variable is global, so a value left here would carry the war music into later tests.
  GuildWarState = 0;
}

// Gives each test a loaded map, particles and a repeatable random sequence. Tests then overwrite
// the map's environment or tint directly, without loading another map for each variant.
class AmbienceTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    LoadPartPack(40, "data/obj/effect/normal", {2231, 2255, 2901, 2902});
    CreateSceneParticles();
    // A fixed seed makes the random weather and lightning come out the same on each run, which the
    // counts in these tests rely on.
    CrtSrand(7);
    saved_fps_ = RenderFps;
    RenderFps = 60;  // below 30 the scene sheds weather particles
  }
  void TearDown() override {
    // The frame rate is a global, so the value saved in SetUp goes back before the next test runs.
    RenderFps = saved_fps_;
    ReleaseSceneParticles();
    StageTest::TearDown();
  }
  static int32_t ParticleGroups() {
    int32_t groups = 0;
    for (int32_t layer = 0; layer < kParticleLayers; ++layer)
      groups += SceneParticles->GroupCount(layer);
    return groups;
  }
  static int32_t MapObjects(int32_t kind) {
    int32_t n = 0;
    ObjectPool<jObject_Object>* pool = g_pProject->MapObjectPool(kind);
    // The pool walk also visits free slots, so the inUse flag decides what counts.
    for (jObject_Object& object : *pool) n += object.inUse != 0 ? 1 : 0;
    return n;
  }
  void SetEnvironment(int32_t tint_mode, int32_t weather, int32_t lightning) {
    // The whole record is replaced first, so nothing from the loaded map or an earlier call
    // remains beside the three values set here.
    stage_->Map().MapEnvironment = ProjectEnvRecord{};
    stage_->Map().MapEnvironment.values[0] = tint_mode;
    stage_->Map().MapEnvironment.values[1] = weather;
    stage_->Map().MapEnvironment.values[2] = lightning;
  }
  int32_t saved_fps_ = 0;
  RecordingSoundPlayer sound_{
      {"sound/ETC/drizzle.wav", "sound/ETC/thunder1.wav", "sound/ETC/thunder2.wav"}};
};

TEST_F(AmbienceTest, AMapWithoutAnEnvironmentStaysWhiteAndQuiet) {
  // The loaded map may already hold objects, so the test compares with these counts instead of
  // with zero.
  const int32_t kind1 = MapObjects(1), kind2 = MapObjects(2);
  stage_->Map().AmbientTint = {40, 40, 40};
  UpdateAmbience(*stage_, 0);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255}));
  // Weather appears at random, so a long run is needed before its absence says anything.
  for (int32_t i = 0; i < 2000; ++i) UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255}));
  EXPECT_EQ(ParticleGroups(), 0);
  EXPECT_TRUE(sound_.Started().empty());
  EXPECT_EQ(MapObjects(1), kind1);
  EXPECT_EQ(MapObjects(2), kind2);
}

TEST_F(AmbienceTest, TheTintModesSetTheirLevelOnEntryAndMoveTowardsItAfter) {
  struct Case {
    int32_t mode, entry, after_one_step_from_white;
  };
  // From white, mode 1 reaches its level of 190 in a single step, while mode 2 loses 12 and stands
  // at 243 on its way to 120. Mode 3 lands on 159, one under its entry level of 160.
  const Case cases[] = {{0, 255, 255}, {1, 190, 190}, {2, 120, 243}, {3, 160, 159}};
  for (const Case& c : cases) {
    ResetStageState();
    SetEnvironment(c.mode, 0, 0);
    UpdateAmbience(*stage_, 0);
    EXPECT_EQ(stage_->Map().AmbientTint[0], c.entry) << "mode " << c.mode;
    EXPECT_EQ(stage_->Map().AmbientTint[2], c.entry) << "mode " << c.mode;
    // The environment set above outlasts this reset, as the expected step still depends on the
    // mode.
    ResetStageState();
    stage_->Map().AmbientTint = {255, 255, 255};
    UpdateAmbience(*stage_, 1);
    EXPECT_EQ(stage_->Map().AmbientTint[1], c.after_one_step_from_white) << "mode " << c.mode;
  }
  // From a mode-2 map to a mode-0 map: the map change resets to white and entry sets 255.
  SetEnvironment(2, 0, 0);
  UpdateAmbience(*stage_, 0);
  SetEnvironment(0, 0, 0);
  stage_->Map().AmbientTint = {255, 255, 255};
  UpdateAmbience(*stage_, 0);
  EXPECT_EQ(stage_->Map().AmbientTint[0], 255);
}

TEST_F(AmbienceTest, TheEventDimmingEndsBothFlagsOnceALightValueReachesOneTwenty) {
  stage_->Events().EventMapArmed = 1;
  stage_->Map().EventDimPending = 1;
  // Each value loses 12 per call. The middle one goes 144, 132, 120 and ends the dimming on the
  // second call, although the other two started higher and are still above 120.
  stage_->Map().AmbientTint = {200, 144, 255};
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{188, 132, 243}));
  EXPECT_EQ(stage_->Map().EventDimPending, 1);
  EXPECT_EQ(stage_->Events().EventMapArmed, 1);
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint[1], 120);
  EXPECT_EQ(stage_->Map().EventDimPending, 0);
  EXPECT_EQ(stage_->Events().EventMapArmed, 0) << "the armed map is done with once reloaded";
}

TEST_F(AmbienceTest, TheDarkConditionDimsToTwentyWithinThirtySteps) {
  auto info = std::make_unique<MyInfoState>();
  // The code under test reads the player's state through this global, which borrows the object;
  // info keeps ownership.
  g_pMyInfoState = info.get();
  info->Stats().mapState = 3;
  stage_->Map().DarkMaskAlpha = 0.0f;
  // From full white the way down to 20 is 235, so 30 calls suffice only with steps of about 8 or
  // more; the tint must then stop at 20 and not run past it.
  for (int32_t i = 0; i < 30; ++i) UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{20, 20, 20}));
  EXPECT_FLOAT_EQ(stage_->Map().DarkMaskAlpha, 225.0f);
  info->Stats().mapState = 0;
  // The way back is gradual: one step adds 8 to 20, where an entry call would have jumped to 255.
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint[0], 28) << "the plain map's rule takes over";
  // info is destroyed when the test returns, so the global must not keep pointing at it during
  // teardown.
  g_pMyInfoState = nullptr;
}

// The battle match's countdown dims the world until the match has its result, off theme 102.
TEST_F(AmbienceTest, TheBattleMatchDimsTheWorldUntilItsResult) {
  struct Case {
    const char* what;
    uint8_t on;
    int32_t mode;
    int32_t theme;
    int32_t entry;
  };
  // Each row after the first changes one condition of the running match, so each condition is
  // shown to be needed for the dimming.
  const Case cases[] = {{"running", 1, PVP::kNoResult, 1, 120},
                        {"with its result", 1, 7, 1, 255},
                        {"not running", 0, PVP::kNoResult, 1, 255},
                        {"on theme 102", 1, PVP::kNoResult, 102, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GetStageState().CurrentTheme = c.theme;
    stage_->Notices().PvpActive = c.on;
    stage_->Pvp().Mode = c.mode;
    stage_->Map().AmbientTint = {255, 255, 255};
    UpdateAmbience(*stage_, 0);
    EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{c.entry, c.entry, c.entry}));
  }
  // The last row leaves the match switched on, so it is turned off again here.
  stage_->Notices().PvpActive = 0;
  stage_->Pvp().Mode = PVP::kNoResult;
}

// On the gt battle maps the gt event's fight past its first five seconds and the league match's
// states 3 and 5 dim the world; elsewhere, or in the other states, the map keeps its light.
TEST_F(AmbienceTest, TheGtEventAndTheLeagueMatchDimTheirBattleMaps) {
  EventMapPortFake events;
  EventWindowsPortFake windows;
  struct Case {
    const char* what;
    int32_t stage, gt_state;
    uint32_t gt_elapsed;
    int32_t league;
    int32_t entry;
  };
  // The fight must be past 5000, not at it: 5001 dims and 5000 does not. The last row has both the
  // gt fight and league state 3 active, so stage 21 alone keeps the light.
  const Case cases[] = {
      {"gt fight", 11, 4, 5001, 0, 120},       {"gt fight starting", 11, 4, 5000, 0, 255},
      {"gt other state", 20, 3, 9000, 0, 255}, {"league 3", 20, 0, 0, 3, 120},
      {"league 5", 15, 0, 0, 5, 120},          {"league 4", 15, 0, 0, 4, 255},
      {"off the maps", 21, 4, 9000, 3, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GetStageState().CurrentTheme = 105;
    GetStageState().CurrentStage = c.stage;
    events.gt_state = c.gt_state;
    events.gt_elapsed = c.gt_elapsed;
    windows.league_state = c.league;
    stage_->Map().AmbientTint = {255, 255, 255};
    UpdateAmbience(*stage_, 0);
    EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{c.entry, c.entry, c.entry}));
  }
}

// The big-hit overlay a monster's death arms pulses the world's tint while above 120 frames.
// On the raids' maps the world darkens while the tree-boss raid is in its first state or the
// stone-boss raid has one small gauge broken, brightens at the second, and pulses at the tree
// raid's end or the stone raid's third; each raid's value counts only on its own maps.
TEST_F(AmbienceTest, TheBossRaidsStatesTintTheirMaps) {
  FrameEventDrawPortFake raids;
  struct Case {
    int32_t theme, stage, tree, stone, before, after;
  };
  // Darkening and brightening move by 5 and the pulse by 3. The row starting at 252 shows that
  // brightening stops at 255. In the last three rows the tint must stay at 200: two give a raid's
  // value on the other raid's map, and one gives tree state 3, which has no tint rule.
  const Case cases[] = {
      {23, 16, 1, 0, 200, 195}, {23, 17, 2, 0, 200, 205}, {23, 16, 4, 0, 230, 233},
      {35, 2, 0, 1, 130, 125},  {35, 3, 0, 2, 252, 255},  {35, 3, 0, 3, 230, 233},
      {35, 2, 1, 0, 200, 200},  {23, 16, 0, 1, 200, 200}, {23, 16, 3, 0, 200, 200}};
  for (const Case& c : cases) {
    // A pulse depends on the calls before it, as the two calls in the big-hit test show, so each
    // row starts from a reset state.
    ResetStageState();
    LoadMap(c.theme, c.stage);
    raids.raid_state = c.tree;
    raids.raid_phase = c.stone;
    stage_->Map().AmbientTint = {c.before, c.before, c.before};
    UpdateAmbience(*stage_, 1);
    EXPECT_EQ(stage_->Map().AmbientTint[0], c.after)
        << c.theme << "/" << c.stage << " tree " << c.tree << " stone " << c.stone;
  }
}

// White is also the level a plain map holds, so any departure from 255 here comes from the pulse.
// It needs both the active flag and a timer above 120: 121 pulses, while 120, or 240 with the flag
// off, leaves the tint alone.
TEST_F(AmbienceTest, TheBigHitOverlayPulsesTheTintWhileAbove120Frames) {
  stage_->Map().AmbientTint = {255, 255, 255};
  stage_->OverlaysData().BigHitActive = 1;
  stage_->OverlaysData().BigHitTimer = 121;
  UpdateAmbience(*stage_, 1);  // from white the pulse turns down first
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{252, 252, 252}));
  stage_->Map().AmbientTint = {255, 255, 255};
  stage_->OverlaysData().BigHitTimer = 120;
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255}));
  stage_->OverlaysData().BigHitActive = 0;
  stage_->OverlaysData().BigHitTimer = 240;
  UpdateAmbience(*stage_, 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255})) << "not shown";
}

TEST_F(AmbienceTest, RainStartsItsSoundAndABurstOnEntry) {
  SetEnvironment(0, 1, 0);
  UpdateAmbience(*stage_, 0);
  // Stops the test here if nothing was played, since the next lines index the first entry.
  ASSERT_FALSE(sound_.Started().empty());
  EXPECT_EQ(sound_.Started()[0].id, 462);
  EXPECT_EQ(sound_.Started()[0].path, "sound/ETC/drizzle.wav");
  EXPECT_GT(ParticleGroups(), 0);
}

TEST_F(AmbienceTest, KindsNineAndTenMakeNothingButLightningFollowsItsSwitchAlone) {
  SetEnvironment(0, 9, 0);
  UpdateAmbience(*stage_, 0);
  for (int32_t i = 0; i < 1000; ++i) UpdateAmbience(*stage_, 1);
  EXPECT_EQ(ParticleGroups(), 0);
  EXPECT_TRUE(sound_.Started().empty());
  // No entry call follows this change, so the later steps must read the lightning switch from the
  // environment themselves.
  SetEnvironment(0, 10, 1);
  for (int32_t i = 0; i < 1000; ++i) UpdateAmbience(*stage_, 1);
  EXPECT_EQ(ParticleGroups(), 0);
  int32_t thunder = 0;
  for (const RecordingSoundPlayer::Sound& s : sound_.Started())
    thunder += s.id == 476 || s.id == 477 ? 1 : 0;
  // About one bolt in 200 calls.
  EXPECT_GE(thunder, 1);
  // At one in 200, 1000 calls give about 5 bolts; the wide range leaves room for the random
  // sequence.
  EXPECT_LE(thunder, 15);
}

// This place overrides its environment record: tint mode 2, weather 3 and lightning are all set,
// yet none takes effect. At one bolt in 200 calls, 500 calls would normally bring some thunder, so
// the silence shows that the lightning switch is ignored too.
TEST_F(AmbienceTest, TheChristmasInstanceIsWhiteWithoutWeather) {
  GetStageState().CurrentTheme = 1961;
  GetStageState().CurrentStage = 2;
  SetEnvironment(2, 3, 1);
  stage_->Map().AmbientTint = {90, 90, 90};
  for (int32_t i = 0; i < 500; ++i) UpdateAmbience(*stage_, i == 0 ? 0 : 1);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255}));
  EXPECT_EQ(ParticleGroups(), 0);
  EXPECT_TRUE(sound_.Started().empty());
}

}  // namespace
}  // namespace vaelmoor::test
