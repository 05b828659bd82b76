/*
 * Tests the war's status object as messages, ports and the stage's frame calls drive it: kill
 * counts, punish marks, scores, ranking, countdown, entry notice and clean-up. Messages are built
 * as byte buffers and handed to the handlers or ports; the test then reads the status fields or
 * asks another port for the same value. Much of the behaviour hangs on three globals read
 * together: war state, channel and current map. The fixture starts on channel 5 with the frame
 * counter at 0. Data received during a war lasts until a frame is drawn in state 0.
 */
#include "features/minigame/fatewar/fate_war_status.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/core_state.h"
#include "core/text_buffers.h"
#include "features/feature_windows/relayout_feature_adapter.h"
#include "features/features_wiring.h"
#include "field/event_messages.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/game_object.h"
#include "resources/resource_test_files.h"
#include "skills/event_games_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "support/loopback_server.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor {
namespace {

// N is both the array's size and the length written into the header, so the two cannot disagree.
// The bytes after the header start as zero, and a test fills in just the fields it needs.
template <size_t N>
std::array<uint8_t, N> Message(uint16_t id) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
  return m;
}

// Takes a signed value and stores its 32-bit pattern, lowest byte first. A score of -5 goes out as
// FB FF FF FF and is read back as -5.
template <size_t N>
void Put32(std::array<uint8_t, N>& m, size_t at, int32_t v) {
  PutLe32(m.data() + at, static_cast<uint32_t>(v));
}

class FateWarStatusTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    GetMyCharSelect().SetChannelIndex(5);
    // The seconds tick on certain values of this counter, so a value left by another test would
    // shift them.
    UpdateFrameCounter = 0;
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(-1);
    UpdateFrameCounter = 0;
    SetRealmWarPort(nullptr);
    SetStageFrameEventPort(nullptr);
    SetLeaveStagePort(nullptr);
    FeaturesTest::TearDown();
  }
  static FateWarStatus& War() { return GetFateWarStatus(); }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Delivers the state through message 1005, as the field would. Other tests call SetState, which
  // needs no message.
  static void SendState(int32_t state) {
    auto m = Message<20>(1005);
    Put32(m, 12, state);
    OnFateWarState(m.data(), m.size());
  }
  // Mode 1 adds a mark for the id and mode 0 takes one away.
  static void Member(int32_t id, int8_t mode) {
    auto m = Message<20>(1026);
    Put32(m, 12, id);
    m[16] = static_cast<uint8_t>(mode);
    OnWarMember(m.data(), m.size());
  }
  // The scores message with zone scores (side 0, side 1) per zone and band counts likewise.
  static std::array<uint8_t, 172> Scores(const std::array<std::array<int32_t, 2>, 4>& zones,
                                         const std::array<std::array<int32_t, 2>, 4>& bands) {
    // Pair k puts side 0 at 12 + 8k and side 1 four bytes further on; the bands follow 32 bytes
    // after the zones. Band 2 of side 1 is therefore at 48 + 16 = 64. The bytes from 76 on stay
    // zero.
    auto m = Message<172>(1006);
    for (size_t k = 0; k < 4; ++k) {
      Put32(m, 12 + 8 * k, zones[k][0]);
      Put32(m, 16 + 8 * k, zones[k][1]);
      Put32(m, 44 + 8 * k, bands[k][0]);
      Put32(m, 48 + 8 * k, bands[k][1]);
    }
    return m;
  }
};

// The resolution change moves the score board only in the two states that show it.
TEST_F(FateWarStatusTest, AResolutionChangeMovesTheBoardInStatesTwoAndNineOnly) {
  FateWarStatus& war = GetFateWarStatus();
  RelayoutFeatureAdapter relayout;
  for (int32_t state : {0, 1, 2, 3, 8, 9, 10}) {
    // Zeroed for each state, or the position set in state 2 would still be there in state 3.
    // States 1, 3, 8 and 10 check the direct neighbours of the two that move the board.
    war.boardX = 0;
    war.SetState(state);
    relayout.RelayoutFateWarBoard();
    EXPECT_EQ(war.boardX, state == 2 || state == 9 ? 641u : 0u) << state;
  }
}

TEST_F(FateWarStatusTest, KillCountsKeepOneEntryPerCharacterAndFallBackToTheHintedSlot) {
  FateWarStatus& war = War();
  EXPECT_EQ(war.GetKillCount(7), 0);
  war.StoreKillCount(0, 7, 12);
  // The hint differs from the first call's, yet the id must not end up with two entries: 15
  // replaces 12.
  war.StoreKillCount(3, 7, 15);
  EXPECT_EQ(war.GetKillCount(7), 15);
  int held = 0;
  for (const auto& e : war.killTable) held += e.id == 7 ? 1 : 0;
  EXPECT_EQ(held, 1);

  // A full table takes a new id only at a hint inside the table.
  for (size_t i = 0; i < FateWarStatus::kKillSlots; ++i)
    war.killTable[i] = {static_cast<int32_t>(1000 + i), 1};
  // Id 77 is not in the table and no slot is free, so the hint decides. 1000 and -1 lie outside
  // the table and the count is dropped.
  war.StoreKillCount(1000, 77, 9);
  war.StoreKillCount(-1, 77, 9);
  EXPECT_EQ(war.GetKillCount(77), 0);
  // Slot 4 held id 1004 from the loop above. The new id takes it over, so 1004's count is gone and
  // reads 0, as for an id that was never stored.
  war.StoreKillCount(4, 77, 9);
  EXPECT_EQ(war.GetKillCount(77), 9);
  EXPECT_EQ(war.GetKillCount(1004), 0);
}

TEST_F(FateWarStatusTest, KillCountsOfTheCharacterListArriveOnlyWhileTheWarRuns) {
  // 545's records: id at 0, kill count at 52, from offset 16.
  std::vector<uint8_t> m(32016);
  // The buffer holds 16 leading bytes and room for 200 records of 160 bytes, while the count at
  // offset 12 names just two of them.
  WriteFieldMsgHeader(m.data(), 545, static_cast<uint16_t>(m.size() & 0xFFFF), 0);
  PutLe32(m.data() + 12, 2);
  PutLe32(m.data() + 16, 31);
  PutLe32(m.data() + 16 + 52, 6);
  PutLe32(m.data() + 16 + 160, 0xFFFFFFFF);  // a negative id is skipped
  // If the record were stored after all, a lookup of -1 would find this 9 instead of 0.
  PutLe32(m.data() + 16 + 160 + 52, 9);
  OnFieldPlayerList(m.data(), m.size());
  EXPECT_EQ(War().GetKillCount(31), 0);  // no war yet

  GetRealmWarPort().SetFateWarState(1);
  EXPECT_EQ(GetRealmWarPort().FateWarState(), 1);
  // Both channels accept the list's counts, unlike the single character record, which is kept on
  // channel 5 but not on 15. The table is emptied for each channel so that a count found comes
  // from that round's message.
  for (const int32_t channel : {5, 15}) {
    War().killTable.fill({});
    GetMyCharSelect().SetChannelIndex(channel);
    OnFieldPlayerList(m.data(), m.size());
    EXPECT_EQ(War().GetKillCount(31), 6) << channel;
    EXPECT_EQ(War().GetKillCount(-1), 0);
  }
  War().killTable.fill({});
  GetMyCharSelect().SetChannelIndex(3);
  OnFieldPlayerList(m.data(), m.size());
  EXPECT_EQ(War().GetKillCount(31), 0);
}

TEST_F(FateWarStatusTest, PunishMarksNeedTheEffectAndAllowTwins) {
  Member(5, 1);  // no punish effect yet: ignored
  EXPECT_EQ(War().markedIds[0], -1);
  // A bare object is enough: a mark is taken once the effect exists, and ClearMembers later turns
  // its active flag off.
  War().punishEffect = std::make_unique<jObject>();
  War().punishEffect->active = 1;
  OnMap(10, 21);
  Member(5, 1);
  Member(5, 1);
  EXPECT_EQ(War().markedIds[0], 5);
  EXPECT_EQ(War().markedIds[1], 5);
  // One removal frees only the first entry with the id. The twin in entry 1 stays, so the
  // character still counts as marked.
  Member(5, 0);
  EXPECT_EQ(War().markedIds[0], -1);
  EXPECT_EQ(War().markedIds[1], 5);
  EXPECT_TRUE(War().IsMarked(5));

  for (int32_t i = 0; i < 100; ++i) War().markedIds[static_cast<size_t>(i)] = 100 + i;
  Member(999, 1);  // full list drops the id
  EXPECT_FALSE(War().IsMarked(999));

  // Clearing empties the list and switches the effect off but keeps the object, which the last
  // check still reads.
  War().ClearMembers();
  EXPECT_FALSE(War().IsMarked(100));
  EXPECT_EQ(War().punishEffect->active, 0);
}

TEST_F(FateWarStatusTest, TheSpriteLoadAlsoHoldsTheFactionHelpPicture) {
  test::ScratchDir scratch;
  const std::vector<std::string> files = {"fatewar_message.spr", "static_fb_faction_help.spr"};
  // The path table and the files on disk must both be in place before the load, which finds the
  // sprites through them.
  test::ScopedResourcePathTable paths(files, "Main");
  for (const std::string& name : files) test::WriteTestSprite("zKorea/Ui/Main/" + name, name);
  War().LoadSprites();
  ASSERT_NE(War().directionMessages, nullptr) << "the test's sprite files did not load";
  EXPECT_NE(War().factionHelp, nullptr);
  ResetFateWarStatus();
  EXPECT_EQ(War().factionHelp, nullptr);
}

TEST_F(FateWarStatusTest, ActiveHereNeedsTheWarChannelRunningOnWarMapDoesNot) {
  struct Case {
    int32_t state, channel, theme, stage;
    bool here, running;
  };
  // Maps 10/21, 10/24 and 15/28 count as war maps; 10/20, 15/29 and 11/25 are near misses. Channel
  // 15 is the one row where the answers part: the war runs on the map but is not active here.
  const Case cases[] = {
      {1, 5, 10, 21, true, true},   {1, 5, 15, 28, true, true},   {1, 15, 10, 24, false, true},
      {1, 5, 10, 20, false, false}, {1, 5, 15, 29, false, false}, {1, 5, 11, 25, false, false},
      {3, 5, 10, 25, false, false}, {0, 5, 10, 25, false, false},
  };
  for (const Case& c : cases) {
    War().SetState(c.state);
    GetMyCharSelect().SetChannelIndex(c.channel);
    OnMap(c.theme, c.stage);
    SCOPED_TRACE(testing::Message()
                 << c.state << " ch " << c.channel << " map " << c.theme << "/" << c.stage);
    EXPECT_EQ(IsFateWarActiveHere(), c.here);
    // The port is asked beside the free function so that the two answers cannot drift apart
    // unnoticed.
    EXPECT_EQ(GetEventGamesPort().IsFateWarActiveHere(), c.here);
    EXPECT_EQ(War().IsRunningOnWarMap(), c.running);
  }
}

TEST_F(FateWarStatusTest, SecondsLeftFallOnceEveryFortyFramesAndTheRiseRunsDown) {
  War().secondsLeft = 3;
  War().gainedScoreRise = 2;
  int32_t ticks = 0;
  // Of the frames 0 to 119, those with remainder 39 are 39, 79 and 119, so three ticks bring 3
  // seconds to 0. The rise starts at 2 and must stay at 0 through the many updates after it has
  // run out.
  for (int32_t frame = 0; frame < 120; ++frame) {
    UpdateFrameCounter = frame;
    const int32_t before = War().secondsLeft;
    GetStageFrameEventPort().UpdateFateWarStatus();
    if (War().secondsLeft != before) {
      ++ticks;
      EXPECT_EQ(frame % 40, 39) << frame;
    }
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(War().secondsLeft, 0);
  EXPECT_EQ(War().gainedScoreRise, 0);
  // No lower bound: the time goes negative without a new ranking message.
  UpdateFrameCounter = 79;
  // 79 again has remainder 39, so this single update ticks and takes the time from 0 to -1.
  War().Update();
  EXPECT_EQ(War().secondsLeft, -1);
}

TEST_F(FateWarStatusTest, ScoresAreCappedAtTheTopOnlyAndShortMessagesRefused) {
  // The message holds one pair per zone, while the status keeps one row per side: the first values
  // 150000, -5, 3 and 5 become row 0. 150000 and 100000 are cut to 99999, but -5 passes unchanged.
  const auto m = Scores({{{150000, 1}, {-5, 2}, {3, 4}, {5, 105}}},
                        {{{24, 25}, {0, 99999}, {100000, 7}, {8, 9}}});
  GetRealmWarPort().OnWarMessage(1006, m.data(), m.size());
  EXPECT_EQ(War().zoneScores[0], (std::array<int32_t, 4>{99999, -5, 3, 5}));
  EXPECT_EQ(War().zoneScores[1], (std::array<int32_t, 4>{1, 2, 4, 105}));
  EXPECT_EQ(War().bandCounts[0], (std::array<int32_t, 4>{24, 0, 99999, 8}));
  EXPECT_EQ(War().bandCounts[1], (std::array<int32_t, 4>{25, 99999, 7, 9}));

  const auto other = Scores({{{1, 1}, {1, 1}, {1, 1}, {1, 1}}}, {});
  // One byte short, the message is refused as a whole; otherwise its 1 would replace the 99999
  // kept from before.
  War().OnScoresMessage(other.data(), other.size() - 1);
  EXPECT_EQ(War().zoneScores[0][0], 99999);
}

TEST_F(FateWarStatusTest, RankingNamesReadWithinTheirFieldAndEmptyOnesShowThePlaceholder) {
  test::StringTableFixture texts({1063084});
  // Five names of 20 bytes start at offset 12, five scores at 112 and the seconds left at 132,
  // which makes 136 bytes.
  auto m = Message<136>(1014);
  std::memcpy(m.data() + 12, "Arin", 4);
  // The third name fills its 20 bytes with no zero; it must not run into the fourth.
  std::memset(m.data() + 12 + 40, 'x', 20);
  std::memcpy(m.data() + 12 + 60, "Bo", 2);
  for (size_t i = 0; i < 5; ++i) Put32(m, 112 + 4 * i, static_cast<int32_t>(50 - i));
  Put32(m, 132, 125);
  GetRealmWarPort().OnWarMessage(1014, m.data(), m.size());
  EXPECT_EQ(War().rankNames[0], u"Arin");
  // Names 1 and 4 were left all zero, so they show the string-table text, which the fixture makes
  // T plus the id.
  EXPECT_EQ(War().rankNames[1], u"T1063084");
  // A field filled to its last byte yields 19 characters, not 20.
  EXPECT_EQ(War().rankNames[2], std::u16string(19, u'x'));
  EXPECT_EQ(War().rankNames[3], u"Bo");
  EXPECT_EQ(War().rankNames[4], u"T1063084");
  EXPECT_EQ(War().rankScores, (std::array<int32_t, 5>{50, 49, 48, 47, 46}));
  EXPECT_EQ(War().secondsLeft, 125);

  War().OnRankingMessage(m.data(), 135);
  // The seconds are changed before the short message goes out again. A handler that accepted it
  // would leave 1 in place of 125.
  Put32(m, 132, 1);
  War().OnRankingMessage(m.data(), 135);
  EXPECT_EQ(War().secondsLeft, 125);
}

TEST_F(FateWarStatusTest, OwnScoreStartsTheRisingNumber) {
  auto m = Message<20>(1015);
  Put32(m, 12, 30);
  Put32(m, 16, 470);
  GetRealmWarPort().OnWarMessage(1015, m.data(), m.size());
  EXPECT_EQ(War().gainedScore, 30);
  EXPECT_EQ(War().totalScore, 470);
  // Each such message starts the rise at 80, and the updates then run it down to 0.
  EXPECT_EQ(War().gainedScoreRise, 80);
}

TEST_F(FateWarStatusTest, StateZeroWipesTheWarAtTheNextDrawnFrame) {
  // The effect must exist before the member message below, which would otherwise be ignored and
  // leave no mark to wipe.
  War().punishEffect = std::make_unique<jObject>();
  OnMap(10, 21);
  SendState(1);
  Member(8, 1);
  War().StoreKillCount(0, 8, 3);
  War().SetOwnKillCount(4);
  War().ShowAnnouncement(3);
  const auto m = Scores({{{5, 105}, {1, 1}, {1, 1}, {1, 1}}}, {});
  GetRealmWarPort().OnWarMessage(1006, m.data(), m.size());
  War().rankNames[0] = u"Arin";
  War().bannerKind = 2;
  // This draw in state 1 is the counter-check: the call that wipes in state 0 must leave a running
  // war's data alone.
  War().DrawStageHook();
  EXPECT_EQ(War().zoneScores[1][0], 105);  // the running war keeps its data

  SendState(0);
  War().DrawStageHook();
  EXPECT_EQ(War().zoneScores[0], (std::array<int32_t, 4>{}));
  EXPECT_EQ(War().zoneScores[1], (std::array<int32_t, 4>{}));
  EXPECT_TRUE(War().rankNames[0].empty());
  EXPECT_EQ(War().GetKillCount(8), 0);
  EXPECT_EQ(War().GetOwnKillCount(), 0);
  EXPECT_FALSE(War().IsMarked(8));
  EXPECT_EQ(War().bannerKind, -1);
  // The waiting side goes back to 255 and not to 0, because 0 is a real side.
  EXPECT_EQ(War().delayedEntrySide, 255);
  EXPECT_EQ(War().GetAnnouncementNumber(), 3);  // kept for the next entry dialog
}

// The event map port hands out the state itself, 12, while the announcement number is the state
// less 10, here 2.
TEST_F(FateWarStatusTest, TheStateMessageReachesEveryReaderOfTheState) {
  SendState(12);
  EXPECT_EQ(War().GetState(), 12);
  EXPECT_EQ(War().GetAnnouncementNumber(), 2);
  EXPECT_EQ(GetEventMapPort().FateWarState(), 12);
  SendState(15);
  EXPECT_EQ(War().GetAnnouncementNumber(), 5);
}

TEST_F(FateWarStatusTest, LeavingTheStageEndsTheWarAndTheJoinRefusalShowsTheAnnouncement) {
  SendState(13);
  EXPECT_EQ(GetRealmWarPort().FateWarDisplayValue(), 3);
  LeaveStagePort& leave = GetLeaveStagePort();
  EXPECT_EQ(leave.FateWarState(), 13);
  // The exit ends the state only; the return to the character selection also disarms the
  // entry notice and takes the banner down.
  War().entryNoticeArmed = 1;
  War().bannerKind = 2;
  leave.ResetFateWar(false);
  EXPECT_EQ(leave.FateWarState(), 0);
  EXPECT_EQ((std::tuple{War().entryNoticeArmed, War().bannerKind}), (std::tuple{uint8_t{1}, 2}));
  // The war is started again so that the second reset has a state to clear. State 1 brings no new
  // announcement, which leaves the 3 from state 13 for the last check.
  SendState(1);
  leave.ResetFateWar(true);
  EXPECT_EQ(War().GetState(), 0);
  EXPECT_EQ((std::tuple{War().entryNoticeArmed, War().bannerKind}), (std::tuple{uint8_t{0}, -1}));
  EXPECT_EQ(GetRealmWarPort().FateWarDisplayValue(), 3) << "the number outlives the war";
}

TEST_F(FateWarStatusTest, NoticeModeOtherThanOneReplaysTheNoticeExceptOnTheQuietMaps) {
  struct Case {
    int32_t theme, stage, mode, phase;
  };
  // Mode 0 rewinds the phase from 3 to 0 on an ordinary map and on a war map alike. Maps 64/1 and
  // 1/96 leave it at 3, and so does mode 1 in the last row.
  const Case cases[] = {{1, 5, 0, 0}, {10, 21, 0, 0}, {64, 1, 0, 3}, {1, 96, 0, 3}, {1, 5, 1, 3}};
  for (const Case& c : cases) {
    OnMap(c.theme, c.stage);
    // Set again for each row, since a row that rewinds leaves 0 behind.
    War().noticePhase = 3;
    War().SetNoticeMode(c.mode);
    EXPECT_EQ(War().noticePhase, c.phase) << c.theme << "/" << c.stage << " mode " << c.mode;
  }
}

TEST_F(FateWarStatusTest, TheEntryNoticeFadesInHoldsFadesOutAndEndsWithOneFrameAtZero) {
  // The texts differ in width, so the left edge of the centred text tells which of the two was
  // drawn.
  test::StringTableFixture texts({}, {{1063031, "war"}, {1063030, "elsewhere"}});
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  OnMap(10, 21);
  GetMyCharSelect().SetChannelIndex(15);
  War().SetState(3);
  War().DrawStageHook();
  EXPECT_TRUE(device.quads.empty());  // not armed

  War().entryNoticeArmed = 1;
  std::vector<uint32_t> textColours;
  int32_t frames = 0;
  // The bound of 1000 turns a notice that never ends into a failed check instead of an endless
  // loop.
  while (War().noticePhase != 3 && frames < 1000) {
    // The recorder is emptied before each draw, or quads from an earlier frame would satisfy the
    // check for drawn text.
    device.quads.clear();
    War().DrawStageHook();
    ++frames;
    ASSERT_FALSE(device.quads.empty()) << frames;
    textColours.push_back(device.quads.back().colour);
  }
  // The alpha rises by 4 a frame: 63 draws reach 252 and the 64th stops at 255. Then come 31 draws
  // at full strength and 128 down to 0, 223 in all.
  EXPECT_EQ(frames, 64 + 31 + 128);
  EXPECT_EQ(textColours.front(), 0x04FF0000u);
  EXPECT_EQ(textColours[63], 0xFFFF0000u);
  EXPECT_EQ(textColours.back(), 0x00FF0000u);  // the last frame at alpha 0
  // The text is centred: the wider one starts further left.
  const float warLeft = device.quads.back().v[0].x;
  // The left edge had to be read before this clear. The empty list after the next draw shows that
  // a finished notice draws nothing.
  device.quads.clear();
  War().DrawStageHook();
  EXPECT_TRUE(device.quads.empty());

  // Off the war channels the other text shows; a replay starts from the fade-in.
  War().SetNoticeMode(0);
  // Channel 15 above gave the war text; channel 3 gives the other one. Alpha 4 in the colour shows
  // that the replay begins at the first step.
  GetMyCharSelect().SetChannelIndex(3);
  War().DrawStageHook();
  ASSERT_FALSE(device.quads.empty());
  EXPECT_LT(device.quads.back().v[0].x, warLeft - 20.0f);
  EXPECT_EQ(device.quads.back().colour, 0x04FF0000u);
  // The renderer is a local of this test, so the global that points to it is cleared before the
  // renderer is destroyed.
  GetGuiServices().textRenderer = nullptr;
}

// A character's record (message 30) with its kill count at 316.
std::vector<uint8_t> CharacterRecord(int32_t character, int32_t kills) {
  // 416 is both the buffer's size and the length in the header. The character's id sits at offset
  // 12, and what the test does not set stays zero.
  std::vector<uint8_t> m(416, 0);
  WriteFieldMsgHeader(m.data(), 30, 416, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(character));
  PutLe32(m.data() + 316, static_cast<uint32_t>(kills));
  return m;
}

// Feeds character records to the field server's packet handler, so the kill counts travel the same
// way as a received message. The server is linked to a loopback server for the test.
class FateWarKillCountTest : public FateWarStatusTest {
 protected:
  void SetUp() override {
    FateWarStatusTest::SetUp();
    // A fatal failure inside the helper ends only the helper. This wrapper stops SetUp too, so the
    // test body does not run on a server that failed to link.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
  }
  void TearDown() override {
    MyCharacterId = saved_;
    FateWarStatusTest::TearDown();
  }
  void Receive(int32_t character, int32_t kills) {
    const std::vector<uint8_t> m = CharacterRecord(character, kills);
    GetFieldServer().OnPacket(30, m.data(), m.size());
  }
  // Read when the fixture is built, before a test overwrites the id, so TearDown can put the old
  // value back.
  int32_t saved_ = MyCharacterId;
  test::LoopbackServer server_;
};

// While the war runs on its channel, the own record's kill count is the own rank's and another
// character's goes to its name tag; off the channel or before the war nothing is kept.
TEST_F(FateWarKillCountTest, TheCharacterRecordsKillCountsAreKeptWhileTheWarRunsOnItsChannel) {
  MyCharacterId = 7;
  struct Case {
    int32_t state, channel;
    bool kept;
  };
  // Of these rows only state 1 on channel 5 keeps the counts; each of the others changes either
  // the state or the channel.
  for (const Case& c :
       {Case{1, 5, true}, Case{0, 5, false}, Case{1, 15, false}, Case{3, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " ch " << c.channel);
    // Both stores are emptied each round, because the first row fills them and the later rows
    // expect 0.
    War().SetOwnKillCount(0);
    War().killTable.fill({});
    War().SetState(c.state);
    GetMyCharSelect().SetChannelIndex(c.channel);
    Receive(7, 12);
    Receive(40, 3);
    EXPECT_EQ(War().GetOwnKillCount(), c.kept ? 12 : 0);
    EXPECT_EQ(War().GetKillCount(40), c.kept ? 3 : 0);
    EXPECT_EQ(War().GetKillCount(7), 0) << "the own count is no name tag's";
  }
  // A later record of the same character replaces its count.
  War().SetState(1);
  // The last row left state 3, in which nothing would be kept, so the running state and its
  // channel are set again first.
  GetMyCharSelect().SetChannelIndex(5);
  Receive(40, 3);
  Receive(40, 5);
  EXPECT_EQ(War().GetKillCount(40), 5);
}

// The stage's update starts the war's traffic recording under its name while the war runs on a
// war map, and only then.
TEST_F(FateWarStatusTest, TheStageUpdateNamesTheTrafficRecordingOnTheWarMap) {
  // Fresh buffers make Allocated() start out false. They are global, so the test puts fresh ones
  // back at its end as well.
  g_CoreState.textBuffers = TextBuffers{};
  War().SetState(1);
  OnMap(10, 20);  // no war map
  GetStageFrameEventPort().UpdateFateWarStatus();
  EXPECT_FALSE(GetTextBuffers().Allocated());
  // State and channel stay as they were; only the stage goes from 20 to 21, so the map alone
  // starts the recording.
  OnMap(10, 21);
  GetStageFrameEventPort().UpdateFateWarStatus();
  EXPECT_TRUE(GetTextBuffers().Allocated());
  EXPECT_EQ(GetTextBuffers().title, u"FateWar");
  g_CoreState.textBuffers = TextBuffers{};
}

}  // namespace
}  // namespace vaelmoor
