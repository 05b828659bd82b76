// The castle war's record (3502) and status (3503) messages.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/text_buffers.h"
#include "messenger_link_fixture.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Msg;

constexpr std::string_view kWinSound = "sound/ETC/do_win.wav";

// Builds the three messages these tests send and collects what they change: the notice lines, the
// win sounds, and the calls recorded by the stage double.
class MessengerCastleWarTest : public test::MessengerLinkFixture {
 protected:
  // The sides are signed 16-bit values at 8 and 10, so -1 travels as 0xFFFF and has to come back
  // as -1, meaning no side.
  static std::vector<uint8_t> Record(uint8_t phase, uint32_t channel_state, int16_t side_a,
                                     int16_t side_b) {
    auto m = Msg(3502, 12);
    m[2] = phase;
    PutLe32(m.data() + 4, channel_state);
    PutLe16(m.data() + 8, static_cast<uint16_t>(side_a));
    PutLe16(m.data() + 10, static_cast<uint16_t>(side_b));
    return m;
  }
  // On the wire guild B comes first, at byte 10, and guild A follows at 12, the reverse of the
  // parameter order. Swapping the two offsets would exchange the castle names.
  static std::vector<uint8_t> Status(int8_t state, int32_t result, uint8_t minutes, uint8_t seconds,
                                     int16_t guild_a = -1, int16_t guild_b = -1) {
    auto m = Msg(3503, 20);
    m[2] = static_cast<uint8_t>(state);
    PutLe32(m.data() + 4, static_cast<uint32_t>(result));
    m[8] = minutes;
    m[9] = seconds;
    PutLe16(m.data() + 10, static_cast<uint16_t>(guild_b));
    PutLe16(m.data() + 12, static_cast<uint16_t>(guild_a));
    return m;
  }
  // Lays out 52-byte records from byte 8 with the id first and up to 20 name bytes at 4. An empty
  // name leaves the field zero, and one of 20 characters has no terminator within it.
  static std::vector<uint8_t> Directory(
      const std::vector<std::pair<int32_t, std::string>>& guilds) {
    auto m = Msg(3107, 8 + guilds.size() * 52);
    PutLe32(m.data() + 4, static_cast<uint32_t>(guilds.size()));
    for (size_t i = 0; i < guilds.size(); ++i) {
      uint8_t* r = m.data() + 8 + i * 52;
      PutLe32(r, static_cast<uint32_t>(guilds[i].first));
      std::memcpy(r + 4, guilds[i].second.data(), std::min<size_t>(20, guilds[i].second.size()));
    }
    return m;
  }
  // Skips empty slots and sorts the rest, so a test does not depend on which slot a notice took.
  // The expected lists must therefore be written in sorted order.
  static std::vector<std::u16string> AllLines() {
    std::vector<std::u16string> lines;
    for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
      if (const char16_t* t = MainNoticeLines.GetLine(slot); t != nullptr && t[0] != 0)
        lines.emplace_back(t);
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // Counts from the start of the test, since the player's record is not cleared between cases. A
  // caller that loops has to compare against a running total.
  int WinSounds() const {
    const auto started = sound_.Started();
    return static_cast<int>(std::count_if(started.begin(), started.end(), [](const auto& s) {
      return s.id == 505 && s.path == kWinSound;
    }));
  }

  // The prefix C replaces the default, so these texts read as C and the id.
  test::StringTableFixture names_{
      {1060017, 1060019, 1060018, 1060049, 1060050, 1060009, 1065070}, {}, "C"};
  test::ScratchDir scratch_;
  test::RecordingSoundPlayer sound_{{kWinSound}};
};

TEST_F(MessengerCastleWarTest, TheCastleRecordIsKeptOnlyOnTheCastleChannel) {
  own_.channelIndex = 4;
  // Channel 4 is not the castle channel, so the record stays at its defaults and the stage hears
  // nothing.
  On(Record(3, 2, 7, 8));
  EXPECT_EQ(MessengerWarState.state, 0);
  EXPECT_EQ(MessengerWarState.sideA, -1);
  EXPECT_TRUE(stage_.castleStageValues.empty());

  own_.channelIndex = 5;
  On(Record(3, 2, 7, -1));
  EXPECT_EQ(MessengerWarState.state, 3);
  EXPECT_EQ(MessengerWarState.stage, 2);
  EXPECT_EQ(MessengerWarState.sideA, 7);
  EXPECT_EQ(MessengerWarState.sideB, -1);
  // Word 1 is the 32-bit value at byte 4, the same 2 that became the stage.
  EXPECT_EQ(link_.castleRecordWords[1], 2u);
  EXPECT_EQ(stage_.castleStageValues, std::vector<int32_t>{2});

  // A short record reads as zeros.
  On(Msg(3502, 4));
  // The missing sides read as 0 here, not as the default -1. A short status message behaves
  // differently and keeps -1 for its guilds.
  EXPECT_EQ(MessengerWarState.state, 0);
  EXPECT_EQ(MessengerWarState.sideA, 0);
}

// States 1 to 3 give a notice and no display. States 4 and 6 drive the display with state,
// minutes, seconds and result, and the remaining states here do neither.
TEST_F(MessengerCastleWarTest, ThePhaseNoticesAndTheDisplayFollowTheState) {
  const struct {
    int8_t state;
    uint8_t minutes, seconds;
    std::vector<std::u16string> lines;
    std::vector<std::array<int32_t, 4>> display;
  } cases[] = {
      {1, 0, 0, {u"C1060017"}, {}},
      {2, 0, 0, {u"C1060019"}, {}},
      {3, 0, 0, {u"C1060018"}, {}},
      {4, 60, 0, {u"C1060049"}, {{4, 60, 0, 9}}},  // the full hour has the extra line
      {4, 59, 59, {}, {{4, 59, 59, 9}}},
      {6, 1, 2, {}, {{6, 1, 2, 9}}},
      {0, 0, 0, {}, {}},
      {7, 0, 0, {}, {}},
      {-1, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    // Both recorders add up, so they are emptied for each case to show what a single status did.
    stage_.castleStates.clear();
    MainNoticeLines = CNoticeLines{};
    On(Status(c.state, 9, c.minutes, c.seconds));
    EXPECT_EQ(AllLines(), c.lines) << int{c.state};
    EXPECT_EQ(stage_.castleStates, c.display) << int{c.state};
    EXPECT_EQ(CastleStatus.state, c.state);
    EXPECT_EQ(stage_.musicRestarts, 0);
  }
  EXPECT_EQ(WinSounds(), 0);
}

// Only the full hour's status starts the traffic recording, under the castle war's title.
TEST_F(MessengerCastleWarTest, TheFullHourStartsTheTrafficRecording) {
  // The text buffers are global, so the test starts with none allocated and drops them again at
  // its end.
  g_CoreState.textBuffers = {};
  // One second short of the hour, at 59:59, must not start the recording.
  On(Status(4, 9, 59, 59));
  EXPECT_FALSE(GetTextBuffers().Allocated());
  On(Status(4, 9, 60, 0));
  EXPECT_TRUE(GetTextBuffers().Allocated());
  EXPECT_EQ(GetTextBuffers().title, u"CWState");
  g_CoreState.textBuffers = {};
}

// Result 0 names side A the winner, 1 names side B and 2 names neither. The win sound plays when
// the own alliance code equals the winning side, so code 7 hears it for result 0 and code 8 for
// result 1.
TEST_F(MessengerCastleWarTest, TheEndShowsTheWinnerResetsTheRecordAndRestartsTheMusic) {
  const struct {
    int32_t result;
    int32_t own_alliance;
    std::vector<std::u16string> lines;
    std::vector<std::array<int32_t, 4>> display;
    int sounds;
  } cases[] = {
      {0, 7, {u"C1060009", u"C1060050"}, {{5, 0, 0, 0}}, 1},  // side A won: the own side
      {0, 8, {u"C1060009", u"C1060050"}, {{5, 0, 0, 0}}, 0},
      {1, 8, {u"C1060050", u"C1065070"}, {{5, 0, 0, 1}}, 1},  // side B won: the own side
      {1, 7, {u"C1060050", u"C1065070"}, {{5, 0, 0, 1}}, 0},
      {2, 7, {u"C1060050"}, {}, 0},
  };
  own_.channelIndex = 5;
  int sounds = 0;
  int restarts = 0;
  for (const auto& c : cases) {
    // Each end wipes the sides, so they are set to 7 and 8 again before the next case. Without
    // this the winner could not be matched to the own alliance.
    On(Record(4, 3, 7, 8));
    MyGuildInfo.allianceCode = c.own_alliance;
    stage_.castleStates.clear();
    // The record just sent reported stage 3. Clearing it leaves the 0 from the reset as the sole
    // entry expected below.
    stage_.castleStageValues.clear();
    MainNoticeLines = CNoticeLines{};
    On(Status(5, c.result, 0, 0));
    EXPECT_EQ(AllLines(), c.lines) << c.result << " " << c.own_alliance;
    EXPECT_EQ(stage_.castleStates, c.display) << c.result;
    sounds += c.sounds;
    EXPECT_EQ(WinSounds(), sounds) << c.result << " " << c.own_alliance;
    EXPECT_EQ(stage_.musicRestarts, ++restarts);
    // The record is back to no phase and no sides.
    EXPECT_EQ(MessengerWarState.state, 255);
    // The reset also reaches the stage, which receives this 0 as its new value.
    EXPECT_EQ(MessengerWarState.stage, 0);
    EXPECT_EQ(MessengerWarState.sideA, -1);
    EXPECT_EQ(MessengerWarState.sideB, -1);
    EXPECT_EQ(stage_.castleStageValues, std::vector<int32_t>{0});
  }
}

TEST_F(MessengerCastleWarTest, TheCastleGuildsAreNamedFromTheDirectory) {
  // Guild 9 has a name that fills its field and guild 11 has an empty one, the two edges of the
  // name copy.
  On(Directory({{7, "Ravens"}, {9, std::string(20, 'o')}, {11, ""}}));
  // State 0 causes no notice and no display, so this status matters here for its guild ids alone.
  On(Status(0, 0, 0, 0, 7, 9));
  EXPECT_EQ(link_.castleNameA, u"Ravens");
  EXPECT_EQ(link_.castleNameB, std::u16string(20, u'o'));
  EXPECT_EQ(CastleStatus.guildA, 7);
  EXPECT_EQ(CastleStatus.guildB, 9);

  // An empty name of guild B keeps the last one; guild A takes what its record holds.
  On(Status(0, 0, 0, 0, 11, 11));
  EXPECT_EQ(link_.castleNameA, u"");
  EXPECT_EQ(link_.castleNameB, std::u16string(20, u'o'));

  // Guilds the directory does not hold change no name.
  On(Status(0, 0, 0, 0, 40, -1));
  // Neither 40 nor -1 is in the directory, so a failed lookup leaves both names as the previous
  // status left them.
  EXPECT_EQ(link_.castleNameA, u"");
  EXPECT_EQ(link_.castleNameB, std::u16string(20, u'o'));

  // A short message keeps the defaults for what it does not hold.
  On(Msg(3503, 4));
  // Four bytes hold the id and the state but no guilds, result or time.
  EXPECT_EQ(CastleStatus.guildA, -1);
  EXPECT_EQ(CastleStatus.guildB, -1);
  EXPECT_EQ(CastleStatus.result, -1);
  EXPECT_EQ(CastleStatus.minutes, 0);
}

}  // namespace
}  // namespace vaelmoor
