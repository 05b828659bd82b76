// The events of the sample world on the client's own stage against the field role: the gt_
// event's join phase and its battle map, and the FateWar's war map with the own kill count,
// each reached by the chat line a player types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/field_war_message_wiring.h"
#include "field_role_fixture.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/shadow_own_state_port.h"
#include "platform/window_messages.h"
#include "stage/stage_state.h"
#include "state/state_shadow_own_state.h"
#include "tables/string_tbl.h"
#include "world/object_hit_tests.h"
#include "world/world_event_maps.h"
#include "world/world_files.h"
#include "world/world_pet.h"

namespace vaelmoor::world {
namespace {

class WorldEventsTest : public FieldRoleStageTest {
 protected:
  void Start(int32_t channel_index) {
    // A link an earlier test closed may have asked the client to quit, which stills the
    // event's frames.
    SetQuitFlag(false);
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage());
    // The field's handlers of the wars' and the event windows' messages, which the fixture
    // leaves out.
    InstallFieldWarMessages();
    GetMyCharSelect().SetChannelIndex(channel_index);
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(0);
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  // The line as the chat box sends it (23, the text at 40).
  void Say(const std::string& text) {
    std::vector<uint8_t> line(240, 0);
    WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
    PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
    std::memcpy(line.data() + 40, text.data(), text.size());
    ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  }
  // Frames through the chapter machine's fade until the stage runs on (theme, stage).
  bool MovedTo(int32_t theme, int32_t stage) {
    for (int i = 0; i < 1500; ++i) {
      if (ChapterPhase.load() != 4) {
        if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
        ChapterPhaseStep();
      } else {
        Frame({});
      }
      if (GetStageState().CurrentTheme == theme && GetStageState().CurrentStage == stage &&
          ChapterPhase.load() == 4)
        return true;
      SleepMs(2);
    }
    return false;
  }
  // "gt event" starts the join phase: the logo plays its frames once and hides, the icon's
  // motion loops from the stage's frames, and a second after the state (clicks before do
  // nothing) the icon takes a click.
  void JoinPhase() {
    Say(settings_.field_gt_event_chat);
    GtEvent& gt = GetGtEvent();
    ASSERT_TRUE(Frames([&] { return gt.Running != 0 && gt.State == 1; }, 300))
        << "no gt_ state 1 came";
    ASSERT_NE(gt.LogoObject, nullptr) << "the logo's sprite or motion did not load";
    ASSERT_NE(gt.IconObject, nullptr) << "the icon's sprites or motion did not load";
    EXPECT_NE(gt.LogoObject->IsVisible(), 0);
    int32_t last_logo_frame = 0;
    const bool logo_played = Frames(
        [&] {
          if (gt.LogoObject->IsVisible() != 0)
            last_logo_frame = std::max(last_logo_frame, gt.LogoObject->GetFrame());
          return gt.LogoObject->IsVisible() == 0;
        },
        1000);
    EXPECT_TRUE(logo_played) << "the logo never finished";
    EXPECT_GT(last_logo_frame, 0) << "the logo stood still";
    const int32_t icon_frame = gt.IconObject->GetFrame();
    EXPECT_TRUE(Frames([&] { return gt.IconObject->GetFrame() != icon_frame; }, 200))
        << "the icon's motion stood still";
    while (gt.Elapsed < 1100) {
      Frame({});
      SleepMs(5);
    }
    SystemMessageDialog.visible = 0;
    ClearRecentSystemMessages();
    ASSERT_TRUE(ClickGtIcon()) << "no point of the icon takes the mouse";
  }
  // A left click where the mouse is on the gt_ icon's boxes, through the window's messages.
  bool ClickGtIcon() {
    const jObject* icon = GetGtEvent().IconObject.get();
    if (icon == nullptr) return false;
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    const auto ox = static_cast<int32_t>(icon->GetX());
    const auto oy = static_cast<int32_t>(icon->GetY());
    for (int32_t y = oy - 64; y <= oy + 64; y += 4) {
      for (int32_t x = ox - 64; x <= ox + 64; x += 4) {
        if (!TestObjectBoxes(screen, icon, static_cast<float>(x), static_cast<float>(y))) continue;
        MainWndProc(WM_MOUSEMOVE, 0, MakeLParam(x, y));
        Frame({});
        MainWndProc(WM_LBUTTONDOWN, 1, MakeLParam(x, y));
        Frame({});
        MainWndProc(WM_LBUTTONUP, 0, MakeLParam(x, y));
        Frame({});
        return true;
      }
    }
    return false;
  }
};

// "gt event" starts the join phase: the logo plays its frames once and hides, the icon's motion
// loops from the stage's frames, and a second after the state a click on the icon answers; the
// last popup asked for is returned.
TEST_F(WorldEventsTest, OffTheEventChannelTheGtIconsClickAsksToMoveToItsChannel) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_NO_FATAL_FAILURE(JoinPhase());
  const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
  ASSERT_FALSE(shown.empty()) << "the click showed nothing";
  EXPECT_EQ(shown.back().kind, kMinimapChannelQuestion);
  EXPECT_EQ(shown.back().text, u"Move to channel 5?");
}

// On the event's channel, without a party, the click says a party is needed.
TEST_F(WorldEventsTest, OnTheEventChannelTheGtIconsClickAsksForAParty) {
  ASSERT_NO_FATAL_FAILURE(Start(4));
  ASSERT_NO_FATAL_FAILURE(JoinPhase());
  const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
  ASSERT_FALSE(shown.empty()) << "the click showed nothing";
  EXPECT_EQ(shown.back().kind, kPlainNoticeKind);
  EXPECT_EQ(shown.back().text, u"Make a party to join the GT battle.");
}

// "gt battle" on the event's channel moves to the battle map, where the battle's states start
// the countdown with the score board's clock and the sent scores; the event is not hidden there.
TEST_F(WorldEventsTest, TheGtBattleLineMovesToTheBattleMapWhereTheCountdownRuns) {
  ASSERT_NO_FATAL_FAILURE(Start(4));
  Say(settings_.field_gt_battle_chat);
  ASSERT_TRUE(MovedTo(kGtBattleTheme, kGtBattleStage)) << "the line did not reach the battle map";
  EXPECT_TRUE(IsGtEventMap());
  GtEvent& gt = GetGtEvent();
  ASSERT_TRUE(Frames([&] { return gt.State == 4 && gt.MatchId == kGtMatchId; }, 300))
      << "the battle's states and scores did not come; state " << gt.State;
  EXPECT_FALSE(gt.IsHidden());
  EXPECT_LT(gt.Elapsed, 15000u) << "the countdown's time";
  EXPECT_EQ(gt.RemainingSeconds, 300);
  EXPECT_EQ(gt.ScoreA, kGtScoreA);
  EXPECT_EQ(gt.ScoreB, kGtScoreB);
  EXPECT_NE(gt.NumberSprite, nullptr) << "the countdown's digits did not load";
  EXPECT_NE(gt.ScoreSprite, nullptr) << "the score board did not load";
}

// "fate war" on the war channel moves to the war map: the war's state 1 comes before the own
// appearance, whose kill count the client keeps; "home" ends the war for the character.
TEST_F(WorldEventsTest, TheFateWarLineMovesToTheWarMapWithTheOwnKillCount) {
  ASSERT_NO_FATAL_FAILURE(Start(5));
  Say(settings_.field_fate_war_chat);
  ASSERT_TRUE(MovedTo(kFateWarTheme, kFateWarStage)) << "the line did not reach the war map";
  FateWarStatus& war = GetFateWarStatus();
  ASSERT_TRUE(Frames([&] { return war.GetOwnKillCount() == kFateWarOwnKills; }, 300))
      << "the own kill count is " << war.GetOwnKillCount() << " in state " << war.GetState();
  EXPECT_EQ(war.GetState(), 1);
  EXPECT_TRUE(war.IsRunningOnWarMap());
  // The new own figure has its faction again, which the war's board and marks ask for.
  ASSERT_NE(g_pMyStage->LocalPlayer, nullptr);
  EXPECT_TRUE(Frames([&] { return g_pMyStage->LocalPlayer->m_nFaction == 0; }, 100))
      << "the own figure's faction is " << int{g_pMyStage->LocalPlayer->m_nFaction};
  Say(settings_.field_home_chat);
  ASSERT_TRUE(MovedTo(settings_.map_theme, settings_.map_stage)) << "home did not lead home";
  EXPECT_EQ(war.GetState(), 0);
}

// With the world's pet record and files, as the data start-up loads them.
class WorldEventsPetTest : public WorldEventsTest {
 protected:
  void SetUp() override {
    WorldEventsTest::SetUp();
    for (const WorldFile& file : PetFiles()) ASSERT_TRUE(WriteBytes(file.path, file.bytes));
    ASSERT_TRUE(WriteBytes("table/Pet.etb", PetTableBytes(settings_)));
    ASSERT_EQ(GetItemDatabase().LoadPetFile(u"table/Pet.etb"), 1);
    LoadPetSprites();
    SetShadowOwnStatePort(&own_jump_);
  }
  void TearDown() override {
    SetShadowOwnStatePort(nullptr);
    WorldEventsTest::TearDown();
    GetItemDatabase().pets.Clear();
    PetPathList.clear();
  }
  StateShadowOwnState own_jump_;
};

// The map change takes the other characters and the pet off the client's map: the pet follows
// onto the war map, and back home the rival stands there again with the pet beside the owner.
TEST_F(WorldEventsPetTest, BackHomeTheRivalStandsAgainAndThePetFollows) {
  ASSERT_NO_FATAL_FAILURE(Start(5));
  const auto rival_id = static_cast<int32_t>(FieldRoleServer::OtherCharacterIndex(settings_));
  auto rival_listed = [&] {
    for (const jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == rival_id) return true;
    return false;
  };
  auto own_pet = [&] {
    const jObject_PET* pet = g_pProject->GetPet(0);
    return pet != nullptr && pet->inUse != 0 && pet->typeId == settings_.field_pet_id &&
           pet->owner == g_pMyStage->LocalPlayer;
  };
  ASSERT_TRUE(Frames([&] { return rival_listed() && own_pet(); }, 300)) << "not there on arrival";
  Say(settings_.field_fate_war_chat);
  ASSERT_TRUE(MovedTo(kFateWarTheme, kFateWarStage)) << "the line did not reach the war map";
  EXPECT_TRUE(Frames(own_pet, 300)) << "no pet on the war map";
  EXPECT_FALSE(rival_listed()) << "the rival stands only on the sample map";
  Say(settings_.field_home_chat);
  ASSERT_TRUE(MovedTo(settings_.map_theme, settings_.map_stage)) << "home did not lead home";
  EXPECT_TRUE(Frames(rival_listed, 300)) << "the rival is not listed again";
  EXPECT_TRUE(Frames(own_pet, 300)) << "the pet is gone after home";
}

// Off the war channel the kill count of the appearance is not kept.
TEST_F(WorldEventsTest, OffTheWarChannelTheKillCountIsNotKept) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  Say(settings_.field_fate_war_chat);
  ASSERT_TRUE(MovedTo(kFateWarTheme, kFateWarStage));
  FateWarStatus& war = GetFateWarStatus();
  ASSERT_TRUE(Frames([&] { return war.GetState() == 1; }, 300));
  Frames([] { return false; }, 20);
  EXPECT_EQ(war.GetOwnKillCount(), 0);
}

// "league lobby" opens the league with a match under way and moves to its lobby: the lobby's
// entry ends the match for the client (state 2) and the league's entry icon stands ready.
TEST_F(WorldEventsTest, TheLeagueLineOpensTheLeagueAndItsLobbyEndsTheMatch) {
  ASSERT_NO_FATAL_FAILURE(Start(5));
  Say(settings_.field_league_chat);
  PvpLeagueMatch& league = GetPvpLeagueMatch();
  ASSERT_TRUE(Frames([&] { return league.created == 1; }, 300)) << "the league did not open";
  EXPECT_EQ(league.state, kLeagueMatchRunning);
  ASSERT_TRUE(MovedTo(kLeagueLobbyTheme, kLeagueLobbyStage)) << "the line did not reach the lobby";
  EXPECT_TRUE(IsPvpLeagueMatchMap());
  EXPECT_TRUE(Frames([&] { return league.state == 2; }, 300))
      << "the lobby's entry left the state " << league.state;
  EXPECT_NE(league.iconObject, nullptr) << "the entry icon's sprites or motion did not load";
}

// The League Hall shows the energy panel; its hover tooltip reads the world's own text, and the
// panel goes with the way home.
TEST_F(WorldEventsTest, TheLeagueHallsEnergyPanelNamesItsTooltip) {
  ASSERT_NO_FATAL_FAILURE(Start(5));
  Say(settings_.field_league_chat);
  ASSERT_TRUE(MovedTo(kLeagueLobbyTheme, kLeagueLobbyStage));
  EXPECT_TRUE(Frames([] { return IsDialogVisible(kEnergyBlastDialogId); }, 120));
  for (int32_t id : {160006, 160007}) EXPECT_NE(std::u16string(StringText(id)), u"NonData") << id;
  // The sample character has no charge skill: home, the panel goes.
  Say(settings_.field_home_chat);
  ASSERT_TRUE(MovedTo(settings_.map_theme, settings_.map_stage)) << "home did not lead home";
  EXPECT_FALSE(IsDialogVisible(kEnergyBlastDialogId)) << "the energy panel stays after home";
}

}  // namespace
}  // namespace vaelmoor::world
