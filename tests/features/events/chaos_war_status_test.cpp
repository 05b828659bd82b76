/*
 * Feeds the chaos war status hand-built messages and checks what it stores, what it shows in the
 * result window and what other subsystems read through the event map port. A message is a byte
 * array whose payload starts at byte 12 in little-endian fields. It enters through a free handler
 * such as OnWarMember, through OnFeatureMessage with its id, or straight through a method of the
 * status object. The status, the stage state and the result dialog are shared objects, so a test
 * sets the map before it sends messages whose effect depends on the map.
 */
#include "features/events/chaos_war_status.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/event_features_port.h"
#include "field/event_messages.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/stage_state.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

template <size_t N>
std::array<uint8_t, N> Message(uint16_t id) {
  // The body starts as zeros, so a field that a test leaves out reads as 0 and a name as empty.
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
  return m;
}

// The offset counts from the start of the message, header included. The cast keeps the bit
// pattern, so a negative value travels in two's complement.
template <size_t N>
void Put32(std::array<uint8_t, N>& m, size_t at, int32_t v) {
  PutLe32(m.data() + at, static_cast<uint32_t>(v));
}

class ChaosWarStatusTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  void TearDown() override {
    CGUIDialog& window = GetWarResultPanicDialogs().ChaosWarResultDialog;
    // The dialog outlives the test. Controls or a visible flag left behind would reach the next
    // test, which checks that the window stays hidden.
    window.RemoveAllControls();
    window.visible = 0;
    SetRealmWarPort(nullptr);
    FeaturesTest::TearDown();
  }
  static ChaosWarStatus& War() { return GetChaosWarStatus(); }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Message 1026 has the id at byte 12 and a signed mode in the single byte 16, so -3 is sent as
  // 0xFD.
  static void Member(int32_t id, int8_t mode) {
    auto m = Message<20>(1026);
    Put32(m, 12, id);
    m[16] = static_cast<uint8_t>(mode);
    OnWarMember(m.data(), m.size());
  }
  // Text 1015249 stands in for an empty ranking name; 1015569 follows the rank number in the
  // result window.
  test::StringTableFixture texts_{{1015249, 1015569}};
};

TEST_F(ChaosWarStatusTest, StateMessageSetsTheStateTheOtherSubsystemsAsk) {
  auto m = Message<16>(771);
  Put32(m, 12, 1);
  OnChaosWarState(m.data(), m.size());
  EXPECT_EQ(War().GetState(), 1);
  EXPECT_EQ(GetEventMapPort().ChaosWarState(), 1);
  // The answer needs both the map and the state. With state 1, theme 1 stage 5 says no and theme
  // 15 stage 46 says yes for argument 1 but not for 2; once the state is 2, argument 1 fails on
  // that same map.
  OnMap(1, 5);
  EXPECT_FALSE(GetEventMapPort().ChaosWarRunsHere(1));
  OnMap(15, 46);
  EXPECT_TRUE(GetEventMapPort().ChaosWarRunsHere(1));
  EXPECT_FALSE(GetEventMapPort().ChaosWarRunsHere(2));
  Put32(m, 12, 2);
  OnChaosWarState(m.data(), m.size());
  EXPECT_FALSE(GetEventMapPort().ChaosWarRunsHere(1));
}

// The case of 776: a count above 99999 is capped, byte +28 closes the entry.
TEST_F(ChaosWarStatusTest, EntryCountsAreCappedAndTheEntryFlagStored) {
  auto m = Message<32>(776);
  // The bands get 99998, 99999, 100000 and 100001, which puts values below, at and above the cap.
  for (int32_t band = 0; band < 4; ++band) Put32(m, 12 + 4 * band, 99998 + band);
  m[28] = 0;
  OnChaosWarMember(m.data(), m.size());
  EXPECT_EQ(War().entryCounts, (std::array<int32_t, 4>{99998, 99999, 99999, 99999}));
  EXPECT_EQ(War().entryOpen, 0);
  m[28] = 1;
  OnChaosWarMember(m.data(), m.size());
  EXPECT_EQ(War().entryOpen, 1);
}

TEST_F(ChaosWarStatusTest, ScoresRankingAndNamesAreReadWithinTheirFields) {
  auto m = Message<152>(772);
  // Time is at 12, the side scores at 16 and 20, the own rank at 24 and the own score at 28. Five
  // names of 20 bytes follow from 32 and five scores from 132, ending exactly at 152.
  Put32(m, 12, 300);
  Put32(m, 16, 11);
  Put32(m, 20, 22);
  Put32(m, 24, 4);
  Put32(m, 28, 77);
  std::memcpy(m.data() + 32, "Alder", 5);
  // This fills the second name field, bytes 52 to 71. The reader keeps 19 characters and must not
  // run on into "Next" at 72.
  std::memset(m.data() + 52, 'x', 20);  // no zero in its 20 bytes
  std::memcpy(m.data() + 72, "Next", 4);
  for (int32_t i = 0; i < 5; ++i) Put32(m, 132 + 4 * i, 500 - i);
  GetEventFeaturesPort().OnFeatureMessage(772, m.data(), m.size());
  EXPECT_EQ(War().remainingTime, 300);
  EXPECT_EQ(War().sideScores, (std::array<int32_t, 2>{11, 22}));
  EXPECT_EQ(War().ownScore, 77);
  EXPECT_EQ(War().ownRank, 4);
  EXPECT_EQ(War().resultRank, 4);
  EXPECT_EQ(War().topScores, (std::array<int32_t, 5>{500, 499, 498, 497, 496}));
  EXPECT_EQ(War().topNames[0], u"Alder");
  EXPECT_EQ(War().topNames[1], std::u16string(19, u'x'));
  EXPECT_EQ(War().topNames[2], u"Next");
  EXPECT_EQ(War().topNames[3], StringText(1015249));

  auto gained = Message<16>(778);
  Put32(gained, 12, 35);
  GetEventFeaturesPort().OnFeatureMessage(778, gained.data(), gained.size());
  EXPECT_EQ(War().gainedScore, 35);
  EXPECT_EQ(War().gainedScoreCountdown, 80);
}

TEST_F(ChaosWarStatusTest, PunishListAddsAndRemovesSlotBySlot) {
  OnMap(10, 41);
  Member(5, 1);  // no punish icon: ignored
  EXPECT_EQ(War().punishList[0], -1);
  // An add is dropped while there is no punish icon, so the icon has to exist before the list can
  // fill.
  War().punishIcon = std::make_unique<jObject>();
  Member(5, 1);
  // Duplicates are kept: an add takes the first slot holding -1 without looking for the id
  // elsewhere.
  Member(5, 1);
  EXPECT_EQ(War().punishList[0], 5);
  EXPECT_EQ(War().punishList[1], 5);
  // A removal frees the first match and shifts nothing, so the second 5 stays in slot 1 until the
  // next removal.
  Member(5, 0);
  EXPECT_EQ(War().punishList[0], -1);
  EXPECT_EQ(War().punishList[1], 5);
  Member(5, -3);
  EXPECT_EQ(War().punishList[1], -1);
  Member(9, 0);  // absent: nothing
  // Ids 100 to 199 fill slots 0 to 99, the whole list, so 999 finds no free slot and is dropped.
  for (int32_t i = 0; i < 100; ++i) Member(100 + i, 1);
  Member(999, 1);
  EXPECT_EQ(War().punishList[99], 199);
  EXPECT_EQ(std::count(War().punishList.begin(), War().punishList.end(), 999), 0);
  OnMap(1, 5);  // off the war maps the fate war takes the message
  Member(100, 0);
  EXPECT_EQ(War().punishList[0], 100);
}

TEST_F(ChaosWarStatusTest, ResultShowsTheMarkAndPictureOfTheOwnSide) {
  jSprite body;
  jMotionSet motions;
  jObject_MyPlayer* own = g_pProject->CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  CGUIDialog& window = GetWarResultPanicDialogs().ChaosWarResultDialog;
  for (uint32_t id : {kChaosWarResultMark, kChaosWarResultFirstLeft, kChaosWarResultFirstRight,
                      kChaosWarResultSecondLeft, kChaosWarResultSecondRight, kChaosWarResultShare,
                      kChaosWarResultRank})
    ASSERT_TRUE(window.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr));
  War().punishIcon = std::make_unique<jObject>();
  War().punishIcon->active = 1;
  War().punishList[3] = 42;
  // The rank in the result window comes from this stored value; message 773 brings none.
  War().resultRank = 2;
  struct Case {
    int8_t side;
    int32_t winner;
    uint8_t win, lose;
    uint32_t mark;
  };
  // The own side is compared with the winner: side 0 against winner 1 loses and gets mark 1, side
  // 1 against winner 1 wins and gets mark 0. Side -1 plays neither animation and leaves the mark
  // alone.
  const Case cases[] = {{0, 1, 0, 1, 1}, {1, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {-1, 1, 0, 0, 7}};
  for (const Case& c : cases) {
    War().winPlaying = War().losePlaying = 0;
    // 7 is neither of the marks a result sets, so an untouched mark can be told from a written
    // one.
    window.GetStatic(kChaosWarResultMark)->value = 7;
    own->m_sideByte = c.side;
    auto m = Message<44>(773);
    Put32(m, 12, c.winner);
    for (int32_t i = 0; i < 4; ++i) Put32(m, 16 + 4 * i, 10 + i);
    Put32(m, 32, 64);
    Put32(m, 36, 900);
    Put32(m, 40, 12);
    GetEventFeaturesPort().OnFeatureMessage(773, m.data(), m.size());
    EXPECT_EQ(War().winPlaying, c.win) << int(c.side) << c.winner;
    EXPECT_EQ(War().losePlaying, c.lose) << int(c.side) << c.winner;
    EXPECT_EQ(window.GetStatic(kChaosWarResultMark)->value, c.mark) << int(c.side) << c.winner;
  }
  EXPECT_EQ(War().ownScore, 900);
  EXPECT_EQ(War().resultValue, 12);
  EXPECT_EQ(GetStaticContentState().events.ChaosWarResultNumbers, (std::array<int32_t, 2>{900, 12}))
      << "the result window's figures";
  // These figures live in shared state, so they are emptied again for the tests that follow.
  GetStaticContentState().events.ChaosWarResultNumbers = {};
  EXPECT_EQ(std::u16string(window.GetStatic(kChaosWarResultFirstLeft)->text), u"10");
  EXPECT_EQ(std::u16string(window.GetStatic(kChaosWarResultShare)->text), u"64%");
  EXPECT_EQ(std::u16string(window.GetStatic(kChaosWarResultRank)->text),
            u"2" + std::u16string(StringText(1015569)));
  EXPECT_EQ(window.GetStatic(kChaosWarResultRank)->visible, 1);
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(War().punishList[3], -1);
  EXPECT_EQ(War().punishIcon->active, 0);
}

TEST_F(ChaosWarStatusTest, ShortCopiesChangeNothing) {
  auto m = Message<152>(772);
  Put32(m, 12, 300);
  // Apart from the 100, each length is one byte below the full message, for example 151 of 152.
  // The 300 at byte 12 would show up in remainingTime if the length were not checked first.
  War().OnRanking(m.data(), 151);
  War().OnTeamScores(m.data(), 100);
  EXPECT_EQ(War().remainingTime, 0);
  War().OnEntryCounts(m.data(), 31);
  War().OnResult(m.data(), 43);
  War().OnScoreGained(m.data(), 15);
  EXPECT_EQ(War().gainedScoreCountdown, 0);
  EXPECT_EQ(GetWarResultPanicDialogs().ChaosWarResultDialog.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
