/*
 * Tests the event from its server messages to its state, drawing, sounds and camera. A test builds
 * a zeroed message, writes fields at fixed offsets, passes it to the handler, then steps frames or
 * draws and reads the event's public fields. The phase and sub-state from the state message decide
 * nearly everything else: logo, banner, timers, hit rule and input lock. The event, the stage
 * state, the frame counter and the options are global, so tests put back what the fixture does
 * not. Later tests check that the adapters and ports used by other modules lead to this same
 * event.
 */
#include "features/minigame/whisper/whisper_of_monster_event.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/core_state.h"
#include "core/screen_size.h"
#include "core/text_buffers.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/feature_windows/realm_war_adapter.h"
#include "features/features_wiring.h"
#include "features/minigame/event_games_adapter.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "platform/clock.h"
#include "resources/pack_file_writer.h"
#include "resources/resource_id_maps.h"
#include "skills/event_games_port.h"
#include "stage/my_stage_overlays_data.h"
#include "support/pack_file_builder.h"
#include "support/recording_sound_player.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/option_values.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The message id goes into the first four bytes and the rest is zero, so a test writes only the
// fields it cares about. Payload fields start at byte 12.
template <size_t N>
std::array<uint8_t, N> WhisperMessage(uint32_t id) {
  std::array<uint8_t, N> m{};
  PutLe32(m.data(), id);
  return m;
}

// The event with a local player on a battle map (theme 103, stage 12), the option box clear.
class WhisperOfMonsterTest : public test::FeaturesTest {
 protected:
  // The name matters to the result test, which looks for it in the server's list. The option flag
  // is cleared because a set flag keeps banners from starting.
  void SetUp() override {
    FeaturesTest::SetUp();
    ClearRecentSystemMessages();
    own_.serverId = kOwnId;
    own_.inUse = 1;
    own_.name.Assign(u"Ardent");
    stage_->LocalPlayer = &own_;
    GetOptionValues().ScreenEffectFlag = 0;
    OnMap(103, 12);
  }
  // own_ is a member of the test, so the stage must drop its pointer before the object goes away.
  // The other lines put back globals that single tests change.
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    GetOptionValues() = {};
    GuildWarState = 0;
    AccountLevel = 0;
    ClearRecentSystemMessages();
    g_CoreState.textBuffers = TextBuffers{};  // the battle phase starts the recording
    FeaturesTest::TearDown();
  }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // State 6 means taking part. Side 1 is the guardians' side; the camera and the input lock treat
  // it differently from the others.
  void Side(uint8_t state, uint8_t side) {
    own_.m_nModeCode = state;
    own_.m_nModeSub = side;
  }
  static WhisperOfMonsterEvent& Event() { return GetWhisperOfMonsterEvent(); }
  // Goes through the real handler, so whatever a phase change starts (logo, banner, recording,
  // camera) happens here too. The phase is one byte at 12, the sub-state four bytes at 16.
  static void State(uint8_t phase, uint32_t sub) {
    auto m = WhisperMessage<20>(1016);
    m[12] = phase;
    PutLe32(m.data() + 16, sub);
    Event().OnEventState(m.data(), m.size());
  }
  // Runs `frames` stage frames the way the stage drives the event: its own banner step, then
  // the update.
  static void Frames(int32_t frames) {
    // Both steps are needed to get the timing right: in the battle Update advances the banner too,
    // so a banner moves two steps per stage frame there and one elsewhere.
    for (int32_t i = 0; i < frames; ++i) {
      Event().UpdateBanner();
      Event().Update();
    }
  }

  jObject_MyPlayer own_;
};

// Stages 0 to 16 cover both ends of each range: the lobbies are 1 to 3 and the battle maps 11 to
// 15. The last two checks show that the theme must match as well.
TEST_F(WhisperOfMonsterTest, MapPredicatesCoverTheLobbyAndBattleStages) {
  for (int32_t stage = 0; stage <= 16; ++stage) {
    EXPECT_EQ(IsWhisperOfMonsterMap(103, stage), stage >= 1 && stage <= 3) << stage;
    EXPECT_EQ(IsWhisperOfMonsterBattleMap(103, stage), stage >= 11 && stage <= 15) << stage;
  }
  EXPECT_FALSE(IsWhisperOfMonsterMap(102, 2));
  EXPECT_FALSE(IsWhisperOfMonsterBattleMap(104, 12));
}

// The handler wants all 20 bytes, a non-null pointer and a local player. In each case the phase
// staying 0 shows that the message, which asks for phase 3, was dropped.
TEST_F(WhisperOfMonsterTest, HandlersDoNothingWithoutTheLocalPlayerOrWithAShortMessage) {
  auto m = WhisperMessage<20>(1016);
  m[12] = 3;
  Event().OnEventState(m.data(), 19);
  EXPECT_EQ(Event().phase, 0);
  Event().OnEventState(nullptr, 20);
  EXPECT_EQ(Event().phase, 0);
  stage_->LocalPlayer = nullptr;
  Event().OnEventState(m.data(), m.size());
  EXPECT_EQ(Event().phase, 0);
}

// The dialog callback is a plain function pointer and cannot capture anything, so the clicks are
// kept in a static list. It outlives a test and has to be cleared before use.
std::vector<std::pair<uint32_t, uint32_t>>& PanelClicks() {
  static std::vector<std::pair<uint32_t, uint32_t>> clicks;
  return clicks;
}

uint32_t RecordPanelClick(uint32_t code, uint32_t id, CGUIControl*) {
  PanelClicks().emplace_back(code, id);
  return 0;
}

TEST_F(WhisperOfMonsterTest, TheEventsStartCollapsesTheQuestCallPanelAndShowsTheLogo) {
  CGUIDialog panel;
  panel.id = kQuestCallDialogId;
  panel.callback = &RecordPanelClick;
  ASSERT_TRUE(panel.AddButton(kQuestCallCollapseButton, 0, 0, nullptr, 0, 0, nullptr));
  // The panel lives on this test's stack, so it must leave the manager's list before the test
  // returns.
  GUIManager.dialogList.Add(&panel);
  PanelClicks().clear();
  State(1, 1);
  EXPECT_TRUE(PanelClicks().empty()) << "only the start's sub-state";
  State(1, 0);
  // The event collapses the panel by raising a click on its collapse button, so the panel's own
  // callback does the work. One entry means it happened once.
  EXPECT_EQ(PanelClicks(),
            (std::vector<std::pair<uint32_t, uint32_t>>{{0x0101, kQuestCallCollapseButton}}));
  EXPECT_EQ(Event().logoShown, 1);
  GUIManager.dialogList.RemoveAll();
  // Without the panel the logo still shows.
  Event().logoShown = 0;
  State(1, 0);
  EXPECT_EQ(Event().logoShown, 1);
}

// A display object as the event's loader makes it, over one 30 x 20 frame and a motion of three
// frames of three ticks each, played once.
void GiveDisplay(WhisperOfMonsterEvent::Display& d) {
  // The object points at the sprite and motions without owning them; the Display holds all three,
  // so they must be kept and dropped together. The frame delay is loaded after motion and frame
  // are chosen. With looping off the motion stops on its last frame, which is what the fade waits
  // for.
  d.sprite = test::FramesOfSize({{30, 20}});
  d.motions = test::MakeMotionSet({{u"m", {test::Frame(3), test::Frame(3), test::Frame(3)}}});
  d.object = std::make_unique<jObject>();
  jObject& o = *d.object;
  o.sprite = d.sprite.get();
  o.motionSet = d.motions.get();
  o.inUse = 1;
  o.drawMode = kDrawModeScreen;
  o.SetMotion(0);
  o.SetFrame(0);
  o.LoadFrameDelay();
  o.SetLoop(0);
  o.SetVisible(1);
}

// The start animation stands at the top centre and plays its frames before it fades; the
// lobby's start icon stands at the right edge and plays too.
TEST_F(WhisperOfMonsterTest, TheStartAnimationPlaysItsFramesBeforeItFadesAndTheIconIsPlaced) {
  // An ordinary map, because the start icon is hidden on the event's own maps.
  OnMap(1, 5);
  GiveDisplay(Event().startDirection);
  GiveDisplay(Event().startIcon);
  State(1, 0);
  ASSERT_EQ(Event().startDirectionShown, 1);
  Frames(1);
  const jObject& start = *Event().startDirection.object;
  EXPECT_EQ((std::tuple{start.GetX(), start.GetY()}),
            (std::tuple{static_cast<double>(GetScreenWidth() / 2), 120.0}));
  EXPECT_EQ(Event().directionAlpha, 255) << "no fade before the last frame";
  int32_t frames = 1;
  // Steps until the fade begins; the limit of 40 keeps a stuck animation from hanging the run. The
  // animation must then be on its last frame, which shows that it played out first.
  while (Event().directionAlpha == 255 && frames < 40) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(start.IsLastFrame());
  EXPECT_LT(Event().directionAlpha, 255);
  EXPECT_GT(frames, 1);
  // Sixty more frames are enough for the fade to finish. The alpha must be back at 255 then, or
  // the next start would begin half faded.
  Frames(60);
  EXPECT_EQ(Event().startDirectionShown, 0);
  EXPECT_EQ(Event().directionAlpha, 255);
  const jObject& icon = *Event().startIcon.object;
  EXPECT_EQ((std::tuple{icon.GetX(), icon.GetY()}),
            (std::tuple{static_cast<double>(GetScreenWidth() - 30), 20.0}));
  // The event is global, so the displays made here are taken out again.
  Event().startDirection = {};
  Event().startIcon = {};
}

// Sound 539 plays when the first score is at least as high as the second, 540 when it is lower. So
// 5:5 and 9:2 give 539 and 3:4 gives 540.
TEST_F(WhisperOfMonsterTest, SideScoresPickTheWinningSoundTiesGoToRaroda) {
  test::RecordingSoundPlayer sounds(
      {"sound/ETC/WhisperOfMonster_JqvWin.wav", "sound/ETC/WhisperOfMonster_RarodaWin.wav"});
  struct Case {
    int32_t raroda, skeleton, sound;
  };
  for (const Case& c : {Case{5, 5, 539}, Case{3, 4, 540}, Case{9, 2, 539}}) {
    auto m = WhisperMessage<20>(1017);
    PutLe32(m.data() + 12, static_cast<uint32_t>(c.raroda));
    PutLe32(m.data() + 16, static_cast<uint32_t>(c.skeleton));
    Event().OnSideScores(m.data(), m.size());
    EXPECT_EQ(Event().RarodaScore(), c.raroda);
    EXPECT_EQ(Event().SkeletonScore(), c.skeleton);
    ASSERT_FALSE(sounds.Started().empty());
    EXPECT_EQ(sounds.Started().back().id, c.sound) << c.raroda << ":" << c.skeleton;
  }
}

// The remaining time is the last field of the ranking message, at byte 136. The battle logo's
// sub-state lowers it to at most 400: 999 becomes 400, while 120 is already below and stays.
TEST_F(WhisperOfMonsterTest, RankingSetsTimeAndTheBattleLogoCapsIt) {
  auto m = WhisperMessage<140>(1019);
  PutLe32(m.data() + 136, 999);
  Event().OnRanking(m.data(), m.size());
  EXPECT_EQ(Event().timeLeft, 999);
  State(3, 2);
  EXPECT_EQ(Event().timeLeft, 400);
  EXPECT_EQ(Event().logoTimer, 400);
  EXPECT_EQ(Event().logoShown, 1);
  PutLe32(m.data() + 136, 120);
  Event().OnRanking(m.data(), m.size());
  State(3, 2);
  EXPECT_EQ(Event().timeLeft, 120);
}

TEST_F(WhisperOfMonsterTest, TheBattlePhaseStartsTheTrafficRecordingUnderTheEventsName) {
  // Starts from unallocated buffers, so the check after phase 2 proves that only the battle phase
  // allocates them.
  g_CoreState.textBuffers = TextBuffers{};
  State(2, 1);
  EXPECT_FALSE(GetTextBuffers().Allocated());
  State(3, 0);
  EXPECT_TRUE(GetTextBuffers().Allocated());
  EXPECT_EQ(GetTextBuffers().title, u"WhisperOfMonster");
}

// The 748 bytes are a mode at 12, three summary values at 16, 20 and 24, then 30 rows of 24 bytes
// from 28, each a 20-byte name and a value. Ranks count from 1, so the match in row 4 gives rank
// 5.
TEST_F(WhisperOfMonsterTest, ResultFindsTheOwnNameIgnoringCaseAndKeepsTheRankWhenAbsent) {
  auto m = WhisperMessage<748>(1020);
  PutLe32(m.data() + 12, 0);
  for (uint32_t i = 0; i < 3; ++i) PutLe32(m.data() + 16 + 4 * i, 10 + i);
  const auto name = [&](int index, const char* text, uint32_t value) {
    uint8_t* entry = m.data() + 28 + 24 * index;
    std::memcpy(entry, text, std::strlen(text));
    PutLe32(entry + 20, value);
  };
  name(0, "Other", 1);
  // Written in capitals while the player is called Ardent, so a comparison that minds case would
  // miss it. The name kept is the one from the list, not the player's own spelling.
  name(4, "ARDENT", 77);
  Event().OnResult(m.data(), m.size());
  EXPECT_EQ(Event().resultRank, 5);
  EXPECT_EQ(Event().resultValue, 77u);
  EXPECT_EQ(std::u16string(Event().resultName.data()), u"ARDENT");
  EXPECT_EQ(Event().resultValues[2], 12u);
  // The result windows draw the same row: its value, then the three summary values.
  const WhisperResultRecord& drawn = GetStaticContentState().events.WhisperResult;
  EXPECT_EQ(drawn.rank, 5);
  EXPECT_EQ(std::u16string(drawn.name.data()), u"ARDENT");
  EXPECT_EQ(drawn.valueA, 77);
  EXPECT_EQ(drawn.valueB, 10);
  EXPECT_EQ(drawn.valueC, 11);
  EXPECT_EQ(drawn.valueD, 12);

  // A list without the own name leaves the rank as it was.
  auto other = WhisperMessage<748>(1020);
  std::memcpy(other.data() + 28, "Nobody", 6);
  Event().OnResult(other.data(), other.size());
  EXPECT_EQ(Event().resultRank, 5);

  // A name filling its whole field is read within it (19 characters kept).
  auto host = WhisperMessage<748>(1020);
  // Mode 1 is the host's view: it takes the first row without looking for the own name, hence rank
  // 1 for a name that is not the player's.
  PutLe32(host.data() + 12, 1);
  std::memset(host.data() + 28, 'a', 20);
  // These value bytes follow the name directly and read as the letter A. If the reader ran past
  // the field, capitals would show up behind the 19 small letters.
  PutLe32(host.data() + 48, 0x41414141u);
  Event().OnResult(host.data(), host.size());
  EXPECT_EQ(Event().resultRank, 1);
  EXPECT_EQ(std::u16string(Event().resultName.data()), std::u16string(19, u'a'));
  // drawn refers to the shared record, so it already shows the new row without being fetched
  // again.
  EXPECT_EQ(std::u16string(drawn.name.data()), std::u16string(19, u'a'));
  EXPECT_EQ(drawn.valueA, 0x41414141);
  GetStaticContentState().events.WhisperResult = {};
}

// Codes 1, 13 and 15 have a text; 16 and above have none but still open a box. 128 and 255 would
// turn negative if the byte were read as signed, so they guard the upper end of the lookup.
TEST_F(WhisperOfMonsterTest, JoinRefusalsShowTheirTextAndUnknownCodesAnEmptyBox) {
  struct Case {
    uint8_t code;
    bool empty;
  };
  for (const Case& c : {Case{1, false}, Case{13, false}, Case{15, false}, Case{16, true},
                        Case{128, true}, Case{255, true}}) {
    ClearRecentSystemMessages();
    auto m = WhisperMessage<20>(1023);
    m[12] = c.code;
    Event().OnJoinResult(m.data(), m.size());
    const auto shown = RecentSystemMessages();
    ASSERT_EQ(shown.size(), 1u) << int(c.code);
    EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
    EXPECT_EQ(shown[0].text.empty(), c.empty) << int(c.code);
  }
  ClearRecentSystemMessages();
  // Code 0 is the success case: no box, the waiting time is taken from byte 16, and the item on
  // the cursor is released.
  HeldItemRef.Set(8980118, 4, 2);
  auto ok = WhisperMessage<20>(1023);
  PutLe32(ok.data() + 16, 45);
  Event().OnJoinResult(ok.data(), ok.size());
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(Event().waitSeconds, 45);
  EXPECT_EQ(HeldItemRef.itemId, -1) << "the held item is let go";
}

// State 1 marks the player whose id is at byte 12. State 2 takes the mark down, resets the target
// to -1 and starts banner kind 3 with its number set to 8.
TEST_F(WhisperOfMonsterTest, PunishMarkShowsAndStateTwoBannersNumberEight) {
  auto m = WhisperMessage<20>(1026);
  PutLe32(m.data() + 12, 321);
  PutLe32(m.data() + 16, 1);
  Event().OnPunishMark(m.data(), m.size());
  EXPECT_EQ(Event().punishTarget, 321);
  EXPECT_EQ(Event().punishMarkShown, 1);
  PutLe32(m.data() + 16, 2);
  Event().OnPunishMark(m.data(), m.size());
  EXPECT_EQ(Event().punishTarget, -1);
  EXPECT_EQ(Event().punishMarkShown, 0);
  EXPECT_EQ(Event().bannerActive, 1);
  EXPECT_EQ(Event().banner.kind, 3);
  EXPECT_EQ(Event().bannerNumber, 8);
}

// Going back to the character selection takes the punishment mark down through the installed
// leave port.
TEST_F(WhisperOfMonsterTest, LeavingTheStageStopsThePunishMark) {
  auto m = WhisperMessage<20>(1026);
  PutLe32(m.data() + 12, 321);
  PutLe32(m.data() + 16, 1);
  Event().OnPunishMark(m.data(), m.size());
  ASSERT_EQ(Event().punishMarkShown, 1);
  // Installing the features connects the leave port to the event. It is done after the mark is up,
  // so the change below can only come from the port call.
  InstallFeatures();
  GetLeaveStagePort().StopWhisperOfMonsterEffect();
  EXPECT_EQ(Event().punishMarkShown, 0);
  EXPECT_EQ(Event().punishTarget, -1);
}

// The result at byte 20 is left at 0, which means failure. An ordinary account sees nothing;
// account level 2 gets the notice line. In neither case may the guardian state start.
TEST_F(WhisperOfMonsterTest, GuardianSkillFailureReachesOnlyGameMasters) {
  auto m = WhisperMessage<24>(1025);
  PutLe32(m.data() + 12, static_cast<uint32_t>(kOwnId));
  Event().OnGuardianSkill(m.data(), m.size());
  // A line never written may be either null or an empty string, and both count as no notice.
  EXPECT_EQ(MainNoticeLines.GetLine(0) == nullptr || *MainNoticeLines.GetLine(0) == 0, true);
  AccountLevel = 2;
  Event().OnGuardianSkill(m.data(), m.size());
  ASSERT_NE(MainNoticeLines.GetLine(0), nullptr);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"[GM]ServerAck Fail!");
  EXPECT_EQ(Event().guardianActive, 0);
}

TEST_F(WhisperOfMonsterTest, OwnGuardianSkillStartsAndEnds) {
  // The clock is fixed so that the recorded start time can be compared exactly.
  SetTestClock(5000, LocalTime{});
  auto m = WhisperMessage<24>(1025);
  PutLe32(m.data() + 12, static_cast<uint32_t>(kOwnId));
  PutLe32(m.data() + 20, 1);
  Event().OnGuardianSkill(m.data(), m.size());
  EXPECT_EQ(Event().guardianActive, 1);
  EXPECT_EQ(Event().guardianTicks, 0);
  EXPECT_EQ(Event().guardianStart, 5000u);
  EXPECT_EQ(Event().guardianSkillShown, 0);
  // Result 1 starts the skill and 2 ends it; both name the local player as caster.
  PutLe32(m.data() + 20, 2);
  Event().OnGuardianSkill(m.data(), m.size());
  EXPECT_EQ(Event().guardianActive, 0);
}

// The guardian's aura: its flag and effect 2738 on the caster, the start sound only while the
// effect is in view, and the end's action 2 on that effect.
class WhisperGuardianAuraTest : public WhisperOfMonsterTest {
 protected:
  // The aura's sprite and motions are written as pack files first, because the loader reads them
  // from disk. Without them the effect would have nothing to play and its motion could not be
  // checked.
  void SetUp() override {
    WhisperOfMonsterTest::SetUp();
    std::vector<PackRecord> sprites{{0, 0, {kAura}, PlainSpriteRecord("fx", 1)}};
    std::vector<PackRecord> motions{{0, 0, {kAura}, test::OneFrameMotionsRecord("fx", 3)}};
    test::WriteFileBytes("data/obj/effect/normal.csp", SpritePackBytes(sprites));
    test::WriteFileBytes("data/obj/effect/normal.cmo", MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp",
                                 u"./data/obj/effect/normal.cmo", false));
    SetTestClock(5000, LocalTime{});
  }
  // Caster at 12, target at 16, result at 20. Both players matter, since a hit changes the target
  // as well as the caster.
  static std::array<uint8_t, 24> Skill(int32_t caster, int32_t target, uint32_t result) {
    auto m = WhisperMessage<24>(1025);
    PutLe32(m.data() + 12, static_cast<uint32_t>(caster));
    PutLe32(m.data() + 16, static_cast<uint32_t>(target));
    PutLe32(m.data() + 20, result);
    return m;
  }
  // A template because the local player and the pooled players are different types with the same
  // aura list. The list may hold empty places, which are skipped; the result is null when no aura
  // is worn.
  template <typename Character>
  static const jObject_Effect* Aura(const Character& c) {
    for (const auto& e : c.m_auraEffects)
      if (e != nullptr && e->typeId == kAura) return e.get();
    return nullptr;
  }
  static constexpr int32_t kAura = 2738;
};

TEST_F(WhisperGuardianAuraTest, TheOwnGuardianWearsTheAuraUntilTheSkillEnds) {
  test::RecordingSoundPlayer sounds({"sound/ETC/WhisperOfMonsterSuho.wav"});
  const auto start = Skill(kOwnId, 0, 1);
  Event().OnGuardianSkill(start.data(), start.size());
  EXPECT_EQ(own_.m_auraFlags.guardianAura, 1);
  const jObject_Effect* aura = Aura(own_);
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->GetMotion(), 0);
  ASSERT_EQ(sounds.Started().size(), 1u) << "the effect is on the player, in view";
  EXPECT_EQ(sounds.Started()[0].id, 541);
  const auto end = Skill(kOwnId, 0, 2);
  Event().OnGuardianSkill(end.data(), end.size());
  EXPECT_EQ(own_.m_auraFlags.guardianAura, 0);
  // The flag drops at once, but the effect stays and switches to motion 2 to play its ending. That
  // is why the pointer taken earlier can still be read here.
  EXPECT_EQ(aura->GetMotion(), 2) << "the effect ends itself";
}

TEST_F(WhisperGuardianAuraTest, AnotherGuardianWearsTheAuraAndItsHitTimesBothPlayers) {
  jObject_Player* other = g_pProject->GetPlayer(3);
  ASSERT_NE(other, nullptr);
  other->inUse = 1;
  other->serverId = 321;
  const auto start = Skill(321, kOwnId, 1);
  Event().OnGuardianSkill(start.data(), start.size());
  EXPECT_EQ(other->m_auraFlags.guardianAura, 1);
  const jObject_Effect* aura = Aura(*other);
  ASSERT_NE(aura, nullptr);
  // guardianActive tracks the local player's skill alone. The aura belongs to whoever cast it, so
  // it appears without touching that state.
  EXPECT_EQ(Event().guardianActive, 0) << "another player's skill is not the own";
  const auto end = Skill(321, kOwnId, 2);
  Event().OnGuardianSkill(end.data(), end.size());
  EXPECT_EQ(other->m_auraFlags.guardianAura, 0);
  EXPECT_EQ(aura->GetMotion(), 2);
  // The end of the skill sets the same timer of 200 on the caster and on the target, here the
  // local player.
  EXPECT_EQ(other->GetTimer(), 200);
  EXPECT_EQ(own_.GetTimer(), 200);
  // The player comes from the project's pool, so the slot is given back empty.
  other->inUse = 0;
  other->serverId = -1;
}

// Both players need state 6, and side 0 never hits. Without the flag, side 1 hits side 2 but
// spares 1 and 3, while side 2 hits its own side too. The flag turns two answers round: 1 may then
// hit 3, and 3 may no longer hit 4.
TEST_F(WhisperOfMonsterTest, CanHitFollowsSidesInTheBattlePhaseOnly) {
  State(3, 0);
  struct Case {
    int32_t as, aside, ts, tside;
    bool flag, hit;
  };
  for (const Case& c :
       {Case{6, 1, 6, 2, false, true}, Case{6, 1, 6, 1, false, false},
        Case{6, 2, 6, 2, false, true}, Case{6, 2, 6, 1, false, true}, Case{6, 3, 6, 4, false, true},
        Case{6, 3, 6, 4, true, false}, Case{6, 1, 6, 3, true, true}, Case{6, 1, 6, 3, false, false},
        Case{6, 2, 6, 4, true, true}, Case{5, 1, 6, 2, false, false},
        Case{6, 1, 0, 2, false, false}, Case{6, 0, 6, 2, false, false}})
    EXPECT_EQ(Event().CanHit(c.as, c.aside, c.ts, c.tside, c.flag), c.hit)
        << c.as << "," << c.aside << " -> " << c.ts << "," << c.tside << " flag " << c.flag;
  // Outside the battle phase anything hits on a battle map; off them nothing does.
  State(2, 1);
  EXPECT_TRUE(Event().CanHit(6, 1, 6, 1, false));
  OnMap(103, 2);
  State(3, 0);
  // The lobby answers no even in the battle phase, so the map is checked as well as the phase.
  EXPECT_FALSE(Event().CanHit(6, 1, 6, 2, false));
}

// The effects' hit pass asks the battle map's rule of the event: in the battle phase a
// guardian's strike on a fellow guardian is refused, one on the other side passes; before it and
// off the battle map nothing is refused.
TEST_F(WhisperOfMonsterTest, TheStrikeRuleOfTheBattleMapIsTheEventsHitRule) {
  InstallFeatures();
  // The arguments are the attacker's side, then the target's state and side. True means the hit is
  // refused, the opposite sense of CanHit.
  EventGamesPort& rule = GetEventGamesPort();
  State(3, 0);
  EXPECT_TRUE(rule.IsBattleMapFriendlyHit(1, 6, 1)) << "a fellow guardian";
  EXPECT_FALSE(rule.IsBattleMapFriendlyHit(1, 6, 2)) << "the other side";
  EXPECT_TRUE(rule.IsBattleMapFriendlyHit(1, 0, 2)) << "a player not taking part";
  State(2, 1);
  EXPECT_FALSE(rule.IsBattleMapFriendlyHit(1, 6, 1));
  State(3, 0);
  OnMap(103, 2);
  // Not a plain negation of CanHit: in the lobby CanHit says no, yet nothing is reported as
  // friendly, so other rules may decide there.
  EXPECT_FALSE(rule.IsBattleMapFriendlyHit(1, 6, 1)) << "the lobby keeps no team rule";
}

TEST_F(WhisperOfMonsterTest, StartIconHiddenMaps) {
  struct Case {
    int32_t theme, stage;
    bool hidden;
  };
  // The list mixes single maps with whole theme ranges. Themes 198 and 199, and 1999 and 2000, are
  // neighbours with different answers and mark where a range ends. Theme 10 shows that the stage
  // can matter too: 21 and 35 are hidden, 29 is not.
  for (const Case& c :
       {Case{10, 21, true}, Case{15, 28, true}, Case{10, 29, false}, Case{103, 2, true},
        Case{101, 4, true}, Case{1, 96, true}, Case{64, 7, true}, Case{10, 35, true},
        Case{23, 17, true}, Case{35, 3, true}, Case{66, 6, true}, Case{100, 1, true},
        Case{198, 9, true}, Case{199, 1, false}, Case{1999, 1, true}, Case{2000, 1, false},
        Case{1, 5, false}}) {
    OnMap(c.theme, c.stage);
    EXPECT_EQ(IsStartIconHiddenMap(), c.hidden) << c.theme << "/" << c.stage;
  }
  // The two war states: the own guild's war at 2, the guilds' war phase at 2 or more.
  struct War {
    int32_t state, phase;
    bool hidden;
  };
  // Theme 1, stage 5 does not hide the icon by itself, so a hidden result below can come only from
  // the war values.
  OnMap(1, 5);
  for (const War& w :
       {War{2, 0, true}, War{1, 0, false}, War{0, 2, true}, War{0, 20, true}, War{0, 1, false}}) {
    GuildWarState = w.state;
    GetStageState().GuildWarPhase = w.phase;
    EXPECT_EQ(IsStartIconHiddenMap(), w.hidden) << w.state << "/" << w.phase;
  }
  GetStageState().GuildWarPhase = 0;
}

// With the option set the call changes nothing, and the number stays at -1, its value before a
// first banner. Clearing the option lets the same call start kind 4 with number 10.
TEST_F(WhisperOfMonsterTest, BannerStartsOnlyWithTheOptionClear) {
  GetOptionValues().ScreenEffectFlag = 1;
  Event().StartBannerKind4();
  EXPECT_EQ(Event().bannerActive, 0);
  EXPECT_EQ(Event().bannerNumber, -1);
  GetOptionValues().ScreenEffectFlag = 0;
  Event().StartBannerKind4();
  EXPECT_EQ(Event().bannerActive, 1);
  EXPECT_EQ(Event().bannerNumber, 10);
  EXPECT_EQ(Event().banner.stageA, 1);
  EXPECT_EQ(Event().banner.x, 158);
}

// Kind 4 ends at frame 500: 250 stage frames in the battle, where both the stage and the
// update step it, and 500 frames where only the stage does.
TEST_F(WhisperOfMonsterTest, BannerKindFourLastsHalfAsLongInTheBattle) {
  State(3, 3);
  ASSERT_EQ(Event().banner.kind, 4);
  // 249 stage frames of two steps make 498, just short of the end; the number has already gone
  // from 10 to 11. The next frame reaches 500 and stops the banner.
  Frames(249);
  EXPECT_EQ(Event().bannerActive, 1);
  EXPECT_EQ(Event().bannerNumber, 11);
  Frames(1);
  EXPECT_EQ(Event().bannerActive, 0);

  State(4, 1);  // kind 2, stepped by the end phase's update too; lobby maps: stage only
  OnMap(103, 1);
  Event().StartBannerKind4();
  // On the lobby map a stage frame is a single step, so 499 frames leave the banner running and
  // the 500th ends it.
  Frames(499);
  EXPECT_EQ(Event().bannerActive, 1);
  Frames(1);
  EXPECT_EQ(Event().bannerActive, 0);
}

// Steps the banner alone, without Update, so a step is one banner frame. Each kind must still run
// one step before its end frame and be gone on it, with its number raised by the given amount in
// total.
TEST_F(WhisperOfMonsterTest, BannerNumbersRiseByKind) {
  struct Case {
    int32_t kind, endFrame, rises;
  };
  for (const Case& c : {Case{0, 965, 3}, Case{1, 500, 1}, Case{2, 500, 1}, Case{3, 260, 0}}) {
    switch (c.kind) {
      case 0:
        Event().StartBannerKind0();
        break;
      case 1:
        Event().StartBannerKind1();
        break;
      case 2:
        Event().StartBannerKind2();
        break;
      default:
        // Kind 3 is the one that takes its number from the caller, and it keeps that number to the
        // end.
        Event().StartBannerKind3(9);
        break;
    }
    const int32_t start = Event().bannerNumber;
    for (int32_t f = 1; f < c.endFrame; ++f) Event().UpdateBanner();
    EXPECT_EQ(Event().bannerActive, 1) << c.kind;
    Event().UpdateBanner();
    EXPECT_EQ(Event().bannerActive, 0) << c.kind;
    // The number outlives the banner, so the total rise can still be read after it has stopped.
    EXPECT_EQ(Event().bannerNumber - start, c.rises) << c.kind;
  }
}

TEST_F(WhisperOfMonsterTest, TimersDropOnTheThirtyNinthFrameOfFortyAndStopAtZero) {
  State(3, 0);
  Event().timeLeft = 2;
  // A second passes when the counter leaves remainder 39 after division by 40. From 0 to 199 that
  // happens five times, at 39, 79, 119, 159 and 199; the first two use up the 2 seconds and the
  // other three must not go below 0.
  for (int32_t counter = 0; counter < 200; ++counter) {
    UpdateFrameCounter = counter;
    const int32_t before = Event().timeLeft;
    Event().Update();
    const int32_t expected = counter % 40 == 39 && before > 0 ? before - 1 : before;
    ASSERT_EQ(Event().timeLeft, expected) << counter;
  }
  EXPECT_EQ(Event().timeLeft, 0);

  // The lobby's waiting time follows the same rule: 79 leaves remainder 39, so 1 drops to 0, and a
  // repeat at the same counter stays there.
  OnMap(103, 1);
  State(1, 1);
  Event().waitSeconds = 1;
  UpdateFrameCounter = 79;
  Event().Update();
  EXPECT_EQ(Event().waitSeconds, 0);
  Event().Update();
  EXPECT_EQ(Event().waitSeconds, 0);
  // The frame counter is global and drives other animations, so it goes back to 0.
  UpdateFrameCounter = 0;
}

TEST_F(WhisperOfMonsterTest, InputIsHeldDuringTheStartLogo) {
  Side(6, 2);
  State(2, 2);  // not the guardian: the camera holds on the guardian
  EXPECT_TRUE(Event().IsStageInputBlocked());
  // The logo timer starts at 400. After 120 frames it is 280 and input is still held; the release
  // comes with the next frame.
  Frames(120);
  EXPECT_TRUE(Event().IsStageInputBlocked());
  Frames(1);  // a timer below 281 frees the camera on the next frame
  EXPECT_FALSE(Event().IsStageInputBlocked());

  // The guardian has no camera to wait for, yet input stays held for the whole logo, until the
  // timer has run through its 400 frames.
  Side(6, 1);
  State(2, 2);
  EXPECT_TRUE(Event().IsStageInputBlocked());
  Frames(400);
  EXPECT_FALSE(Event().IsStageInputBlocked());
  // The same message in the lobby holds nothing back, so the lock applies to battle maps only.
  OnMap(103, 1);
  State(2, 2);
  EXPECT_FALSE(Event().IsStageInputBlocked());
}

// The cooldown counts 60 ticks of 250 ms, 15 seconds in all. The loop makes 61 steps so that it
// passes the last tick. Starting the clock at 1000 keeps the recorded start time from being 0 by
// chance, which makes the final reset visible.
TEST_F(WhisperOfMonsterTest, GuardianActionCoolsDownForSixtyQuarterSeconds) {
  SetTestClock(1000, LocalTime{});
  Side(6, 1);
  State(3, 0);
  Event().StartGuardianAction();
  EXPECT_EQ(Event().actionCooling, 1);
  EXPECT_EQ(Event().actionTicks, 0);
  EXPECT_EQ(Event().guardianAction[0], 2602);
  EXPECT_EQ(Event().guardianAction[1], 115);
  // The third value varies, so only its range of 0 to 4 is checked.
  EXPECT_LT(Event().guardianAction[2], 5);
  for (int32_t i = 0; i < 61; ++i) {
    AdvanceTestClock(250);
    Event().Update();
  }
  EXPECT_EQ(Event().actionCooling, 0);
  EXPECT_EQ(Event().actionStart, 0u);
}

TEST_F(WhisperOfMonsterTest, CountdownTimeColourAndNumberLayout) {
  // The number is the timer divided by 40, plus 1: 400 gives 11, 39 gives 1, and 0 still gives 1,
  // so a 0 is not drawn.
  EXPECT_EQ(WhisperOfMonsterEvent::CountdownAt(400, 600).value, 11);
  EXPECT_EQ(WhisperOfMonsterEvent::CountdownAt(39, 600).value, 1);
  EXPECT_EQ(WhisperOfMonsterEvent::CountdownAt(0, 600).value, 1);
  // Half of 255, rounded down: the number is fading out by then.
  EXPECT_EQ(WhisperOfMonsterEvent::CountdownAt(10, 600).alpha, 127);
  // The product is taken before the division: 600 * 25 = 15000, over 40 is 375, plus 170 gives
  // 545. Dividing 25 by 40 first would give 0 in whole numbers.
  EXPECT_EQ(WhisperOfMonsterEvent::CountdownAt(35, 600).y, 170 + 600 * 25 / 40);

  struct Colour {
    int32_t seconds, phase;
    uint32_t colour;
  };
  // Colours are alpha, red, green, blue. In the battle 599 is white, 180 yellow and 30 red, but
  // 600 and 659 are yellow again, so the colour does not simply follow how little time is left. At
  // 0, or outside the battle phase, the digits are grey.
  for (const Colour& c :
       {Colour{599, 3, 0xFFFFFFFFu}, Colour{180, 3, 0xFFFFFF00u}, Colour{30, 3, 0xFFFF0000u},
        Colour{600, 3, 0xFFFFFF00u}, Colour{659, 3, 0xFFFFFF00u}, Colour{0, 3, 0xFF7F7F7Fu},
        Colour{300, 4, 0xFF7F7F7Fu}})
    EXPECT_EQ(WhisperOfMonsterEvent::TimeDigitColour(c.seconds, c.phase), c.colour) << c.seconds;

  std::array<WhisperOfMonsterEvent::Digit, 3> d{};
  // Digits are 40 apart and centred on the middle: two stand at -20 and 20, and the last of three
  // at 40. The return value is the digit count, and 0 still takes one digit.
  ASSERT_EQ(WhisperOfMonsterEvent::NumberDigits(12, d), 2);
  EXPECT_EQ(d[0].frame, 1);
  EXPECT_EQ(d[0].dx, -20);
  EXPECT_EQ(d[1].frame, 2);
  EXPECT_EQ(d[1].dx, 20);
  ASSERT_EQ(WhisperOfMonsterEvent::NumberDigits(305, d), 3);
  EXPECT_EQ(d[1].frame, 0);
  EXPECT_EQ(d[2].dx, 40);
  ASSERT_EQ(WhisperOfMonsterEvent::NumberDigits(0, d), 1);
  EXPECT_EQ(d[0].frame, 0);
}

// Loading again (a second preload) replaces the dialogs; the manager keeps only the new ones.
TEST_F(WhisperOfMonsterTest, ASecondLoadLeavesTheManagerOnlyTheNewDialogs) {
  // The first load gives the expected list size. If the second load left the old dialogs behind,
  // the list would grow and the lookup by id could find a dead one.
  Event().LoadResources();
  const int32_t listed = GUIManager.dialogList.GetSize();
  Event().LoadResources();
  EXPECT_EQ(GUIManager.dialogList.GetSize(), listed);
  CGUIDialog* result = Event().Dialog(kWhisperResultDialog);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(FindDialog(kWhisperResultDialog), result);
  // The event is global, so its dialogs are taken off the manager before the next test.
  Event().Release();
}

TEST_F(WhisperOfMonsterTest, ResultDialogsShowByModeWithTheirBoxesHidden) {
  Event().LoadResources();
  auto m = WhisperMessage<748>(1020);
  // Mode 1 opens the host's result and mode 0 the player's. With no rows filled in, the windows
  // must still open.
  PutLe32(m.data() + 12, 1);
  Event().OnResult(m.data(), m.size());
  CGUIDialog& host = *Event().Dialog(kWhisperHostResultDialog);
  CGUIDialog& result = *Event().Dialog(kWhisperResultDialog);
  EXPECT_EQ(host.visible, 1);
  EXPECT_EQ(host.GetCheckBox(kWhisperHostResultCheckBox)->visible, 0);
  EXPECT_EQ(result.visible, 0);
  PutLe32(m.data() + 12, 0);
  Event().OnResult(m.data(), m.size());
  EXPECT_EQ(result.visible, 1);
  EXPECT_EQ(result.GetCheckBox(kWhisperResultCheckBox)->visible, 0);

  // The end of the event takes both away.
  State(4, 5);
  EXPECT_EQ(host.visible, 0);
  EXPECT_EQ(result.visible, 0);
  // Sub-state 5 of phase 4 also writes its closing notice into the main notice lines.
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), StringText(1065003));
  Event().Release();
}

// Frames drawn by one recorded sprite, in order, with their x and y.
struct Drawn {
  int frame, x, y;
};
// FrameOfCall is negative for a call that belongs to another sprite. Several sprites can therefore
// record into one list and be told apart here, with their drawing order kept.
std::vector<Drawn> DrawsOf(const jSprite& sprite, const std::vector<test::ImageDrawCall>& calls) {
  std::vector<Drawn> out;
  for (const test::ImageDrawCall& c : calls)
    if (int f = test::FrameOfCall(sprite, c); f >= 0) out.push_back({f, c.x, c.y});
  return out;
}

TEST_F(WhisperOfMonsterTest, BonusPopupPlacesThePlusAndDigitsByTheValuesWidth) {
  std::vector<test::ImageDrawCall> calls;
  // Eleven frames: 0 to 9 are the digits and 10 is the plus sign.
  Event().bonusDigits = test::FramesOfSize(std::vector<std::pair<int, int>>(11, {10, 10}), &calls);
  struct Case {
    int32_t value;
    std::vector<int> frames;
    std::vector<int> dx;  // from the plus sign
  };
  // The values have one to four digits. Each digit moves 15 to the right, so 307 draws the plus
  // and then 3, 0, 7 at 15, 30 and 45; the inner 0 must not be skipped.
  for (const Case& c : {Case{5, {10, 5}, {0, 15}}, Case{42, {10, 4, 2}, {0, 15, 30}},
                        Case{307, {10, 3, 0, 7}, {0, 15, 30, 45}},
                        Case{1234, {10, 1, 2, 3, 4}, {0, 15, 30, 45, 60}}}) {
    calls.clear();
    auto m = WhisperMessage<20>(1018);
    PutLe32(m.data() + 12, static_cast<uint32_t>(c.value));
    Event().OnBonusScore(m.data(), m.size());
    Event().DrawBonusScore();
    const auto drawn = DrawsOf(*Event().bonusDigits, calls);
    ASSERT_EQ(drawn.size(), c.frames.size()) << c.value;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].frame, c.frames[i]) << c.value;
      // Measured from the plus sign, so the check holds wherever the popup stands on the screen.
      EXPECT_EQ(drawn[i].x - drawn[0].x, c.dx[i]) << c.value << " digit " << i;
    }
  }
  // The popup rises as its timer runs down, and goes at 0.
  calls.clear();
  Event().bonusTimer = 40;
  Event().DrawBonusScore();
  const int32_t high = DrawsOf(*Event().bonusDigits, calls)[0].y;
  calls.clear();
  Event().bonusTimer = 80;
  Event().DrawBonusScore();
  // Screen y grows downwards. Forty ticks between the two timers move the popup by 20, half a
  // pixel per tick.
  EXPECT_EQ(DrawsOf(*Event().bonusDigits, calls)[0].y - high, 20);
  calls.clear();
  Event().bonusTimer = 0;
  Event().DrawBonusScore();
  EXPECT_TRUE(calls.empty());
}

// In the battle the bonus popup is drawn with the event, but not while the stage's big-hit
// overlay runs.
TEST_F(WhisperOfMonsterTest, TheBattlesBonusPopupGivesWayToTheStagesBigHitOverlay) {
  std::vector<test::ImageDrawCall> calls;
  Event().bonusDigits = test::FramesOfSize(std::vector<std::pair<int, int>>(11, {10, 10}), &calls);
  State(3, 0);
  auto m = WhisperMessage<20>(1018);
  PutLe32(m.data() + 12, 7);
  Event().OnBonusScore(m.data(), m.size());
  // The popup must be running, or the empty result under the overlay would prove nothing.
  ASSERT_GE(Event().bonusTimer, 1);
  for (const uint8_t overlay : {0, 1}) {
    SCOPED_TRACE(+overlay);
    calls.clear();
    stage_->OverlaysData().BigHitActive = overlay;
    Event().Draw();
    // The value 7 takes two draws, the plus and one digit; with the overlay active there are none.
    EXPECT_EQ(DrawsOf(*Event().bonusDigits, calls).size(), overlay != 0 ? 0u : 2u);
  }
  stage_->OverlaysData().BigHitActive = 0;
}

TEST_F(WhisperOfMonsterTest, EqualScoresAnimateTheRarodaEmblemAndTheCountdownShowsElevenFirst) {
  std::vector<test::ImageDrawCall> calls;
  const std::vector<std::pair<int, int>> frames(12, {20, 20});
  Event().scoreSprite = test::FramesOfSize(frames, &calls);
  Event().rarodaWinSprite = test::FramesOfSize(frames, &calls);
  Event().skeletonWinSprite = test::FramesOfSize(frames, &calls);
  Event().numberSprite = test::FramesOfSize(frames, &calls);
  // No scores have been sent, so they stand at 0:0. The tie goes to the same side as in the sound
  // test: its emblem animates while the other rests on frame 0.
  State(3, 0);
  UpdateFrameCounter = 5;  // frame 2 of the emblem's cycle
  Event().Draw();
  ASSERT_EQ(DrawsOf(*Event().rarodaWinSprite, calls).size(), 1u);
  EXPECT_EQ(DrawsOf(*Event().rarodaWinSprite, calls)[0].frame, 2);
  EXPECT_EQ(DrawsOf(*Event().skeletonWinSprite, calls)[0].frame, 0);
  // The emblem's ground first, under the animated sides, then its face.
  const auto emblem = DrawsOf(*Event().scoreSprite, calls);
  ASSERT_EQ(emblem.size(), 2u);
  EXPECT_EQ((std::tuple{emblem[0].frame, emblem[1].frame}), (std::tuple{0, 1}));

  // The battle's own logo counts down over the emblem.
  calls.clear();
  // Sets the logo fields directly instead of sending sub-state 2, so the drawing is tested apart
  // from the handler.
  Event().logoShown = 1;
  Event().logoTimer = 400;
  Event().subState = 2;
  Event().Draw();
  EXPECT_FALSE(DrawsOf(*Event().numberSprite, calls).empty());
  Event().logoShown = 0;

  calls.clear();
  // This message starts the logo timer at 400, which counts as 11: two digits of frame 1, placed
  // 20 to either side of the screen's middle.
  State(2, 2);
  Event().Draw();
  const auto digits = DrawsOf(*Event().numberSprite, calls);
  ASSERT_EQ(digits.size(), 2u);
  const int32_t half = GetScreenWidth() / 2;
  EXPECT_EQ(digits[0].frame, 1);
  EXPECT_EQ(digits[0].x, half - 20);
  EXPECT_EQ(digits[1].frame, 1);
  EXPECT_EQ(digits[1].x, half + 20);
  UpdateFrameCounter = 0;
}

// The scene's pass asks for the own score marker; it stands under the character while the
// battle runs (phase 3) only.
TEST_F(WhisperOfMonsterTest, TheOwnScoreMarkerShowsWhileTheBattleRuns) {
  std::vector<test::ImageDrawCall> calls;
  Event().scoreSprite = test::FramesOfSize(std::vector<std::pair<int, int>>(3, {20, 20}), &calls);
  SceneEventStateAdapter scene;
  // Runs through the phases on one event, so phase 4 also shows that the marker goes away again
  // after the battle. Frame 2 of the score sprite is the marker.
  for (uint8_t phase : {1, 2, 3, 4}) {
    calls.clear();
    State(phase, 0);
    scene.DrawWhisperOwnScoreMarker();
    const auto drawn = DrawsOf(*Event().scoreSprite, calls);
    ASSERT_EQ(drawn.size(), phase == 3 ? 1u : 0u) << int{phase};
    if (phase == 3) {
      EXPECT_EQ(drawn[0].frame, 2);
    }
  }
}

// The war messages reach the event through the realm-war adapter, and the stage's two frame
// steps are the banner step and the update.
TEST_F(WhisperOfMonsterTest, AdaptersRouteMessagesAndFrameSteps) {
  // Sends a ranking, a punishment mark and a state message through the adapter; the changed field
  // proves that each id reached its own handler.
  RealmWarAdapter war;
  auto ranking = WhisperMessage<140>(1019);
  PutLe32(ranking.data() + 136, 77);
  war.OnWarMessage(1019, ranking.data(), ranking.size());
  EXPECT_EQ(Event().timeLeft, 77);
  auto punish = WhisperMessage<20>(1026);
  PutLe32(punish.data() + 12, 9);
  PutLe32(punish.data() + 16, 1);
  war.OnWarMessage(1026, punish.data(), punish.size());
  EXPECT_EQ(Event().punishTarget, 9);
  auto state = WhisperMessage<20>(1016);
  state[12] = 3;
  war.OnWarMessage(1016, state.data(), state.size());
  EXPECT_EQ(Event().phase, 3);

  EventGamesAdapter games;
  EXPECT_EQ(games.BattleMapState(), 3);
  EXPECT_TRUE(games.IsWhisperOfMonsterMap(103, 3));
  EXPECT_FALSE(games.IsWhisperOfMonsterMap(103, 11));

  StageFrameEventAdapter frames;
  Event().StartBannerKind3(1);
  // The timers call is the banner step and moves it to frame 1. The state call is the update: in
  // the battle it steps the banner once more, to 2, and at counter 39 it also takes a second off
  // the time.
  frames.UpdateWhisperOfMonsterTimers();
  EXPECT_EQ(Event().banner.frame, 1);
  Event().timeLeft = 5;
  UpdateFrameCounter = 39;
  frames.UpdateWhisperOfMonsterState();
  EXPECT_EQ(Event().banner.frame, 2);
  EXPECT_EQ(Event().timeLeft, 4);
  UpdateFrameCounter = 0;
}

// The string fixture returns T and the id as text, so the expected strings name the table entry
// used: 1064050 on channel 5, 1064051 on another.
TEST_F(WhisperOfMonsterTest, HoveredStartIconHintsByChannelBelowTheMouse) {
  const test::StringTableFixture strings({1064050, 1064051});
  ResetUiState();
  OnMap(1, 5);
  Event().phase = 1;
  MouseX.store(120);
  MouseY.store(80);
  // Clears the recorded boxes before it draws, so each call reports one frame. The box keeps the
  // mouse's x of 120 and stands 30 below its y of 80.
  const auto hint = [] {
    GetItemTooltip().drawnBoxes.clear();
    Event().Draw();
    std::vector<std::u16string> texts;
    for (const CItemTooltip::DrawnBox& box : GetItemTooltip().drawnBoxes) {
      EXPECT_EQ(box.x, 120);
      EXPECT_EQ(box.y, 110);
      for (const TooltipText& t : box.texts)
        if (!t.text.empty()) texts.push_back(t.text);
    }
    return texts;
  };
  EXPECT_TRUE(hint().empty());  // not hovered
  Event().startIconHovered = 1;
  EXPECT_EQ(hint(), std::vector<std::u16string>{u"T1064051"});
  GetMyCharSelect().SetChannelIndex(5);
  EXPECT_EQ(hint(), std::vector<std::u16string>{u"T1064050"});
  // The channel and the UI state are global, so they are put back before the test ends.
  GetMyCharSelect().SetChannelIndex(0);
  // Where the icon is hidden there is no hint either.
  OnMap(10, 21);
  EXPECT_TRUE(hint().empty());
  Event().startIconHovered = 0;
  Event().phase = 0;
  ResetUiState();
}

// At the battle's start a player of the other sides sees the guardian: the camera moves onto the
// first pooled player taking part on the guardian's side, centred on the screen.
TEST_F(WhisperGuardianAuraTest, TheBattleStartMovesTheOtherSidesCameraOntoTheGuardian) {
  ASSERT_NO_FATAL_FAILURE(LoadMap(103, 12, 96, 72));  // wider and taller than the screen
  jMapView* view = g_pProject->GetMapView();
  ASSERT_NE(view, nullptr);
  view->SetCameraPos(0.0f, 0.0f);
  jObject_Player* bystander = g_pProject->GetPlayer(2);
  jObject_Player* guardian = g_pProject->GetPlayer(5);
  ASSERT_NE(guardian, nullptr);
  // Both pooled players take part (6) and have a sprite with a frame; only the side differs. The
  // bystander is on side 2 in the lower slot, so a search that took the first participant would
  // stop at the wrong one.
  for (jObject_Player* p : {bystander, guardian}) {
    p->inUse = 1;
    p->sprite = LoadEffectSprite(kAura);
    p->motionSet = GetEffectSprite(kAura);
    p->SetMotion(0);
    p->m_rideMode = 6;
  }
  bystander->m_transformKind = 2;
  bystander->x = 300.0;
  bystander->y = 400.0;
  guardian->m_transformKind = 1;
  guardian->x = 2000.0;
  guardian->y = 900.0;
  // Screen mode is used just to measure the guardian's point as it is, then world mode is put
  // back. The camera stands at 0, 0 meanwhile.
  guardian->drawMode = kDrawModeScreen;
  const int32_t gx = guardian->GetFramePointScreenX(*view->GetViewRect());
  const int32_t gy = guardian->GetFramePointScreenY(*view->GetViewRect());
  guardian->drawMode = kDrawModeWorld;
  ASSERT_GE(gx, 0) << "the guardian has no frame";
  Side(6, 2);
  State(2, 2);
  EXPECT_EQ(Event().cameraOnGuardian, 1);
  // Saved before the camera is moved again: the test then sets the expected position through the
  // same SetCameraPos, so both values pass through the same clamping at the map's edge.
  const float moved_x = view->cameraX, moved_y = view->cameraY;
  EXPECT_GT(moved_x, 0.0f) << "the camera did not move";
  // Where the guardian's point centred on the screen puts the camera (clamped to the map).
  view->SetCameraPos(static_cast<float>(gx - GetScreenWidth() / 2),
                     static_cast<float>(gy - GetScreenHeight() / 2));
  EXPECT_FLOAT_EQ(moved_x, view->cameraX);
  EXPECT_FLOAT_EQ(moved_y, view->cameraY);
  // The event may not leave the guardian in another draw mode after finding the position.
  EXPECT_EQ(guardian->drawMode, kDrawModeWorld);
  // The guardian's own camera stays.
  view->SetCameraPos(0.0f, 0.0f);
  // The local player is now on side 1, so the same message must leave the camera at 0.
  Side(6, 1);
  State(2, 2);
  EXPECT_FLOAT_EQ(view->cameraX, 0.0f);
}

}  // namespace
}  // namespace vaelmoor
