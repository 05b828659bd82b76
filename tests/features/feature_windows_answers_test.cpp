// The installed feature-window adapters' answers that read other folders' state: the lists'
// companion buttons, the own player's server id, the own name and the fate war's active flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/event_windows_port.h"
#include "field/realm_war_port.h"
#include "gui/cash_buy_ids.h"
#include "gui/list_feature_port.h"
#include "gui/messenger_window_ids.h"
#include "net/chat_room_state.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

// InstallFeatures puts the real adapters behind the ports, and the tests ask through the port
// getters, as a caller outside the features folder would.
class FeatureWindowsAnswersTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  // These three ports are not among those the base fixture clears, so they are removed here,
  // together with the chat room state and the own state pointer.
  void TearDown() override {
    g_ChatRoomState = ChatRoomState{};
    g_pMyInfoState = nullptr;
    SetListFeaturePort(nullptr);
    SetEventWindowsPort(nullptr);
    SetRealmWarPort(nullptr);
    FeaturesTest::TearDown();
  }
};

// A room row's lock button shows while the room list marked it locked; a letter row's parcel
// button while that box's parcel slot is used. Rows outside the tables, and other lists, show
// none.
TEST_F(FeatureWindowsAnswersTest, CompanionButtonsFollowTheRoomLocksAndTheParcelSlots) {
  ListFeaturePort& lists = GetListFeaturePort();
  // 0 and 499 are the first and last rows of the lock table, so the rows 500 and -1 below probe
  // just outside both ends.
  g_ChatRoomState.lockTable[0] = 1;
  g_ChatRoomState.lockTable[499] = 1;
  MyStageWindowsData& data = stage_->WindowsData();
  // Each parcel table gets a different used slot. Received letters must answer for 3 and not 39,
  // sent letters for 39 and not 3, which shows that the two tables are not mixed up.
  data.ParcelSlotsA[3].used = 1;
  data.ParcelSlotsB[39].used = 1;
  const struct {
    uint32_t list;
    int32_t row;
    bool shown;
  } cases[] = {{kMessengerRoomList, 0, true},
               {kMessengerRoomList, 1, false},
               {kMessengerRoomList, 499, true},
               {kMessengerRoomList, 500, false},
               {kMessengerRoomList, -1, false},
               {kMessengerReceivedLetterList, 3, true},
               {kMessengerReceivedLetterList, 39, false},
               {kMessengerSentLetterList, 3, false},
               {kMessengerSentLetterList, 39, true},
               {kMessengerSentLetterList, 40, false},
               {kMessengerReceivedLetterList, -1, false},
               {kCashBuyChoiceList, 0, false}};
  // The last case asks another list for row 0, which is locked in the room table: the list id has
  // to be checked, not just the row.
  for (const auto& c : cases)
    EXPECT_EQ(lists.ListRowFlag(c.list, c.row), c.shown) << c.list << " row " << c.row;
}

TEST_F(FeatureWindowsAnswersTest, TheCharacterValueIsTheOwnPlayersOnlyForItsServerId) {
  EventWindowsPort& events = GetEventWindowsPort();
  // The fixture's own player is put back at the end, because the replacement is a local object.
  auto* saved = stage_->LocalPlayer;
  stage_->LocalPlayer = nullptr;
  // The id asked for is 0, so a missing player must not pass for one whose id is zero.
  EXPECT_FALSE(events.OwnPlayerHasServerId(0)) << "no own player";
  jObject_MyPlayer own;
  own.serverId = 4711;
  stage_->LocalPlayer = &own;
  EXPECT_TRUE(events.OwnPlayerHasServerId(4711));
  EXPECT_FALSE(events.OwnPlayerHasServerId(4712));
  stage_->LocalPlayer = saved;
}

TEST_F(FeatureWindowsAnswersTest, TheWarApplicationNamesTheOwnCharacter) {
  RealmWarPort& war = GetRealmWarPort();
  EXPECT_EQ(war.OwnCharacterName(), u"") << "no own state";
  auto info = std::make_unique<MyInfoState>();
  const std::u16string name = u"Walker";
  // Copies six characters and no terminator, so the end of the name comes from what the new state
  // already holds after them.
  std::copy(name.begin(), name.end(), info->Character().characterName);
  g_pMyInfoState = info.get();
  EXPECT_EQ(war.OwnCharacterName(), u"Walker");
  // Cleared before the unique_ptr frees the state it points to.
  g_pMyInfoState = nullptr;
}

// The war's start and end play the stage's music of the map they name.
TEST_F(FeatureWindowsAnswersTest, TheWarsMapMusicIsTheStages) {
  constexpr std::string_view kMapMusic = "sound/bgm/BGM_chungumgwan.mp3";
  RecordingSoundPlayer sound{kMapMusic};
  GetRealmWarPort().PlayMapBgm(1, 3);
  std::vector<std::string> started;
  // Plays in other formats are left out. The comparison with a one-element list then demands that
  // the track starts exactly once.
  for (const RecordingAudioOutput::Play& play : sound.output()->plays())
    if (play.format == AudioFormat::kMp3) started.push_back(play.label);
  EXPECT_EQ(started, std::vector<std::string>{std::string(kMapMusic)});
}

TEST_F(FeatureWindowsAnswersTest, TheFateWarsActiveFlagIsStoredAndReset) {
  RealmWarPort& war = GetRealmWarPort();
  // Written through the port and read from the status object, so the test fails if the adapter
  // keeps a copy of its own.
  war.SetFateWarActiveFlag(1);
  EXPECT_EQ(GetFateWarStatus().GetActiveFlag(), 1);
  war.SetFateWarActiveFlag(0);
  EXPECT_EQ(GetFateWarStatus().GetActiveFlag(), 0);
  // Set to 1 again first, so that the 0 after Reset can only come from Reset.
  war.SetFateWarActiveFlag(1);
  GetFateWarStatus().Reset();
  EXPECT_EQ(GetFateWarStatus().GetActiveFlag(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
