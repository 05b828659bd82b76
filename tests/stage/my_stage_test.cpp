#include "stage/my_stage.h"
#include "gui/system_message_ids.h"
#include "stage/look_change_state.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "../resources/recording_sprite_image.h"
#include "../world/map_test_support.h"
#include "../world/particle_test_support.h"
#include "charselect/channel_table.h"
#include "charselect/char_select_state.h"
#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "device/jdib16.h"
#include "field/field_state.h"
#include "field/result_messages.h"
#include "field/result_messages_port.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "net/messenger_server.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/audio_recording.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_state.h"
#include "support/combat_messages_port_fake.h"
#include "support/frame_event_draw_port_fake.h"
#include "support/frame_pacing_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/minimap_layout_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/pack_file_builder.h"
#include "support/recording_sound_player.h"
#include "support/server_text_port_fake.h"
#include "support/sized_sprite.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "support/stage_frame_dialog_port_fake.h"
#include "support/storage_courier_port_fake.h"
#include "support/total_world_map_port_fake.h"
#include "support/world_map_port_fake.h"
#include "world/map_environment.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_draw_stage_port.h"

namespace vaelmoor::test {
namespace {

class MyStageTest : public StageTest {
 protected:
  // A sprite of one empty frame and a set of one one-frame motion.
  static void OneFrame(jSprite& sprite, jMotionSet& motions) {
    sprite.frameCount = 1;
    sprite.frames = std::make_unique<jSpriteFrame[]>(1);
    motions.motionCount = 1;
    motions.motions = std::make_unique<jMotion[]>(1);
    motions.motions[0].frameCount = 1;
    motions.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
};

TEST_F(MyStageTest, FadeInStepsDownByTwentyAndFinishesOnTheNextFrame) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 1;
  ChapterPhase = 3;
  ScreenFadeAlpha = 10;
  stage_->FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), -10);
  EXPECT_EQ(ChapterPhase.load(), 3);
  stage_->FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(GetStageState().LoadingScreenState, 3);
}

TEST_F(MyStageTest, TheTutorialMapRunsAtOnceWhileItsFadeGoesOn) {
  LoadMap(0, 0);
  ChapterPhase = 3;
  ScreenFadeAlpha = 200;
  stage_->FadeIn();
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(ScreenFadeAlpha.load(), 180);
}

TEST_F(MyStageTest, TheMessengersPendingNoticeShowsOnceAsAPlainBoxWhileTheStageFadesIn) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;
  ChapterPhase = 3;
  ScreenFadeAlpha = 40;
  PendingStageNotice = u"The guild hall opens at dusk";
  stage_->FadeIn();
  EXPECT_EQ(ScreenFadeAlpha.load(), 20) << "shown while the fade still runs";
  EXPECT_TRUE(PendingStageNotice.empty());
  stage_->FadeIn();
  const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u) << "an empty buffer shows nothing";
  EXPECT_EQ(shown[0].text, u"The guild hall opens at dusk");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  EXPECT_EQ(shown[0].centre, 1);
}

TEST_F(MyStageTest, APressWithTheMessageBoxShownReachesOnlyTheMessageBox) {
  LoadMap(1, 1);
  stage_->StageStarted = 1;
  CGUIDialog under;
  under.id = 12345;
  under.visible = 1;
  under.width = under.height = 200;
  SetRect(under.rect, 0, 0, 200, 200);
  GUIManager.dialogList.Add(&under);
  const auto at = static_cast<uint32_t>(MakeLParam(10, 10));
  SystemMessageDialog.visible = 1;
  ActiveDialog = nullptr;
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 10, 10);
  EXPECT_EQ(ActiveDialog, nullptr);
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 1);
  SystemMessageDialog.visible = 0;
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 10, 10);
  EXPECT_EQ(ActiveDialog, &under) << "without the box the GUI manager gets it";
  ActiveDialog = nullptr;
  stage_->WorldMap().WorldMapStateA = 3;
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 10, 10);
  EXPECT_EQ(ActiveDialog, nullptr) << "an open world map keeps the press from the dialogs";
  stage_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, at, 10, 10);
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 0);
  GetStageState().EventShotChoice = 0;
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, at, 10, 10);
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 0) << "a full-screen mode blocks the stage's mouse";
  ActiveDialog = nullptr;
  GUIManager.dialogList.RemoveAll();
}

TEST_F(MyStageTest, TheFreshParticleManagerIsTakenOverOnlyByTheMainThread) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;
  ScreenFadeAlpha = 0;
  stage_->FadeIn();  // the clear screen restarts the stage thread
  SleepMs(100);
  EXPECT_EQ(stage_->ParticleManagerPtr, nullptr) << "the stage thread never swaps it";
  for (int i = 0; i < 200 && stage_->ParticleManagerPtr == nullptr; ++i) {
    stage_->AdoptPreparedParticles();
    SleepMs(5);
  }
  ASSERT_NE(stage_->ParticleManagerPtr, nullptr);
  ParticleManager* first = stage_->ParticleManagerPtr.get();
  stage_->AdoptPreparedParticles();
  EXPECT_EQ(stage_->ParticleManagerPtr.get(), first) << "nothing new to take";
}

TEST_F(MyStageTest, ThePvpIconsSitBesideTheMapInfoDialog) {
  CGUIDialog info;
  info.id = kMinimapDialogId;
  info.x = 10;
  info.y = 20;
  GUIManager.dialogList.Add(&info);
  stage_->Create();
  const EventIconRect& first = stage_->HudData().HudIcons[5].rect;
  const EventIconRect& second = stage_->HudData().HudIcons[6].rect;
  for (const EventIconRect* r : {&first, &second}) {
    EXPECT_EQ(r->centreX, 1);
    EXPECT_EQ(r->centreY, 119);
    EXPECT_EQ(r->left, 161);
    EXPECT_EQ(r->top, 219);
    EXPECT_EQ(r->right, 191);
    EXPECT_EQ(r->bottom, 259);
  }
  EXPECT_EQ(stage_->HudData().HudIcons[7].rect.centreX, 35);
  EXPECT_EQ(stage_->HudData().HudIcons[7].rect.left, 0) << "without its sprite an icon has no area";
  EXPECT_EQ(stage_->StageStarted, 1);
  GUIManager.dialogList.RemoveAll();
}

// The stage's creation selects the channel entered in the map-info window's channel list.
TEST_F(MyStageTest, CreateSelectsTheEnteredChannelInTheChannelList) {
  CGUIDialog info;
  info.id = kMinimapDialogId;
  CGUIListControl* channels = nullptr;
  ASSERT_TRUE(
      info.AddListControl(kMinimapChannelList, 146, 27, 58, 114, 1, nullptr, 0, 0, &channels));
  GUIManager.dialogList.Add(&info);
  GetMyCharSelect().SetChannelIndex(4);
  stage_->Create();
  EXPECT_EQ(channels->selected, 4);
  GUIManager.dialogList.RemoveAll();
  GetMyCharSelect().SetChannelIndex(-1);
}

// The stage's creation puts the gender change's preview on the default look of the kind.
TEST_F(MyStageTest, CreateSetsTheDefaultLookOfTheCharactersKind) {
  struct Case {
    uint8_t sex;
    int32_t hair, face, body;
  };
  for (const Case& c :
       {Case{1, 9110012, 9010012, 8110012}, Case{2, 9110011, 9010011, 8110011}, Case{0, 7, 8, 9}}) {
    SCOPED_TRACE(int(c.sex));
    MyInfoState info;
    info.Character().sex = c.sex;
    g_pMyInfoState = &info;
    LookChangeState& look = GetLookChangeState();
    look = {};
    look.LookHairItem = 7;
    look.LookFaceItem = 8;
    look.LookBodyItem = 9;
    look.LookHairIndex = 3;
    look.LookFaceIndex = 4;
    look.LookBodyIndex = 2;
    stage_->StageStarted = 0;
    stage_->Create();
    EXPECT_EQ(look.LookHairItem, c.hair);
    EXPECT_EQ(look.LookFaceItem, c.face);
    EXPECT_EQ(look.LookBodyItem, c.body);
    EXPECT_EQ(look.LookHairIndex, 0);
    EXPECT_EQ(look.LookFaceIndex, 0);
    EXPECT_EQ(look.LookBodyIndex, 0);
    g_pMyInfoState = nullptr;
    look = {};
  }
}

TEST_F(MyStageTest, ASecondCreateRebuildsOnlyTheGuildWarInterface) {
  StorageCourierPortFake courier;
  stage_->Create();
  EXPECT_EQ(courier.calls, (std::vector<std::string>{"create 8890121 9232061"}));
  stage_->HudData().HudIcons[7].rect.centreX = 99;
  stage_->Map().MapBgmLock = 4;
  courier.calls.clear();
  stage_->Create();
  EXPECT_EQ(courier.calls, (std::vector<std::string>{"release", "create 8890121 9232061"}));
  EXPECT_EQ(stage_->HudData().HudIcons[7].rect.centreX, 99)
      << "the click areas are not measured again";
  EXPECT_EQ(stage_->Map().MapBgmLock, 4);
  stage_->ReleaseResources();
  EXPECT_FALSE(courier.exists);
  EXPECT_EQ(stage_->StageStarted, 0);
}

// The new map's ambient loops outlast its change: the fishing place's and the weather's loops
// (both on the ambient bank) still play once the change is through, and the last map's go.
TEST_F(MyStageTest, TheNewMapsAmbientLoopsPlayOnceTheChangeIsThrough) {
  RecordingSoundPlayer sound{{std::string_view("sound/ETC/CY_fishingplace.wav"),
                              std::string_view("sound/ETC/drizzle.wav")}};
  {
    const int32_t count = 1;
    ProjectEnvFileRecord rain{};
    std::memcpy(rain.name, "t2_s1.prj", 9);
    rain.values[1] = 1;  // drizzle
    std::filesystem::create_directories("./Data/Project");
    std::ofstream file("./Data/Project/proenv.env", std::ios::binary);
    file.write(reinterpret_cast<const char*>(&count), sizeof count);
    file.write(reinterpret_cast<const char*>(&rain), sizeof rain);
  }
  ASSERT_TRUE(GetProjectEnvTable().Load(kProjectEnvFile));
  const auto playing = [&](const std::string& label) {
    const RecordingAudioOutput& out = *sound.output();
    for (auto it = out.plays().rbegin(); it != out.plays().rend(); ++it)
      if (it->label == label)
        return const_cast<RecordingAudioOutput&>(out).Status(it->sample) == kAudioPlaying;
    return false;
  };
  LoadMap(1, 1);
  CreateSceneParticles();
  WriteTestMap(3, 70);
  stage_->ChangeMap(3, 70, 100, 100);
  ASSERT_EQ(g_pProject->theme, 3);
  EXPECT_TRUE(playing("478 sound/ETC/CY_fishingplace.wav"));
  WriteTestMap(2, 1);
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(2, 1, 100, 100);
  ASSERT_EQ(g_pProject->theme, 2);
  EXPECT_TRUE(playing("462 sound/ETC/drizzle.wav"));
  EXPECT_FALSE(playing("478 sound/ETC/CY_fishingplace.wav")) << "the fishing place's loop goes";
  GetProjectEnvTable().Load(u"./Data/Project/no_such.env");
  ReleaseSceneParticles();
}

TEST_F(MyStageTest, TheHudWindowsFollowTheMapsRules) {
  struct Case {
    int32_t from_theme, from_stage, theme, stage;
    uint8_t quest_alarm_before;
    // Visible afterwards: map info 28000, quest alarm 16053, its companion 16060, 22000.
    std::array<uint8_t, 4> after;
  };
  const Case cases[] = {
      {1, 1, 35, 2, 1, {0, 1, 1, 1}},      // a raid map hides the map info
      {35, 2, 1, 1, 1, {1, 1, 1, 1}},      // and leaving it shows the map info again
      {1, 1, 1941, 1, 1, {0, 0, 0, 1}},    // the war theme hides the map info and the alarm
      {1, 1, 105, 12, 1, {0, 0, 0, 0}},    // the closed area hides its windows
      {105, 12, 105, 3, 0, {1, 1, 0, 1}},  // the open area brings them back
      {1, 1, 106, 1, 1, {1, 0, 0, 1}},     // theme 106 has no quest alarm
      {1, 1, 2, 1, 0, {1, 1, 1, 1}},       // a hidden alarm comes back on an ordinary map
      {1, 1, 61, 1, 0, {1, 0, 0, 1}},      // but not on theme 61
      {1, 1, 3, 1, 1, {1, 1, 1, 1}},
  };
  std::array<CGUIDialog, 4> dialogs;
  const std::array<uint32_t, 4> ids = {kMinimapDialogId, kQuestCallDialogId,
                                       kQuestCallClosedDialogId, kChatTargetMenuDialogId};
  for (size_t i = 0; i < dialogs.size(); ++i) {
    dialogs[i].id = ids[i];
    GUIManager.dialogList.Add(&dialogs[i]);
  }
  for (const Case& c : cases) {
    LoadMap(c.from_theme, c.from_stage);
    WriteTestMap(c.theme, c.stage);
    for (CGUIDialog& d : dialogs) d.visible = 1;
    dialogs[1].visible = c.quest_alarm_before;
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(c.theme, c.stage, 100, 100);
    ASSERT_EQ(g_pProject->theme, c.theme);
    for (size_t i = 0; i < dialogs.size(); ++i)
      EXPECT_EQ(dialogs[i].visible, c.after[i])
          << ids[i] << " after " << c.from_theme << "/" << c.from_stage << " -> " << c.theme << "/"
          << c.stage;
  }
  GUIManager.dialogList.RemoveAll();
}

// The closed area of theme 105 (the gt_ battle's arena) hides the map info, the soul icon, the
// quest alarm and the orb slot; back on an ordinary map they stand again.
TEST_F(MyStageTest, LeavingTheClosedAreaBringsBackTheWindowsItHid) {
  const std::array<uint32_t, 4> ids = {kMinimapDialogId, kSoulIconDialogId, kQuestCallDialogId,
                                       kOrbSlotDialogId};
  std::array<CGUIDialog, 4> dialogs;
  for (size_t i = 0; i < dialogs.size(); ++i) {
    dialogs[i].id = ids[i];
    dialogs[i].visible = 1;
    GUIManager.dialogList.Add(&dialogs[i]);
  }
  for (const auto& [theme, stage] : {std::pair{1, 1}, std::pair{105, 3}}) {
    LoadMap(1, 1);
    WriteTestMap(105, 12);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(105, 12, 100, 100);
    for (size_t i = 0; i < dialogs.size(); ++i) EXPECT_EQ(dialogs[i].visible, 0) << ids[i];
    WriteTestMap(theme, stage);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(theme, stage, 100, 100);
    for (size_t i = 0; i < dialogs.size(); ++i)
      EXPECT_EQ(dialogs[i].visible, 1) << ids[i] << " back on " << theme << "/" << stage;
  }
  GUIManager.dialogList.RemoveAll();
}

// A map change (the rise at the start point is one) puts the party window back under the
// character panel and the status panel, where the HUD's re-layout keeps it: not over the panel.
TEST_F(MyStageTest, AMapChangePutsThePartyWindowUnderTheCharacterPanel) {
  const std::unique_ptr<jSprite> panel_frame = FramesOfSize({{200, 90}});
  std::array<CGUIDialog, 3> dialogs;
  dialogs[0].id = kCharacterInfoDialogId;
  dialogs[0].sprite = panel_frame.get();
  dialogs[1].id = kSoulIconDialogId;
  dialogs[1].height = 45;
  dialogs[2].id = kPartyMemberDialogId;
  for (CGUIDialog& d : dialogs) {
    d.visible = 1;
    d.x = 777;
    d.y = 777;
    GUIManager.dialogList.Add(&d);
  }
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(1, 2, 100, 100);
  EXPECT_EQ(dialogs[2].x, 0);
  EXPECT_EQ(dialogs[2].y, 90 + 45);
  EXPECT_EQ(dialogs[2].rect.top, 90 + 45);
  GUIManager.dialogList.RemoveAll();
}

// The chat target menu's clicks, by control id.
std::vector<uint32_t> g_target_clicks;
uint32_t RecordTargetClick(uint32_t eventCode, uint32_t controlId, CGUIControl*) {
  if (eventCode == 0x0101) g_target_clicks.push_back(controlId);
  return 0;
}

// Entering the closed area picks the party as the chat's target through a click on its tab, as
// the player's own click would; the league's other stages and ordinary maps leave it alone.
TEST_F(MyStageTest, TheClosedAreaChoosesThePartyChatTargetByAClickOnItsTab) {
  CGUIDialog menu;
  menu.id = kChatTargetMenuDialogId;
  menu.callback = &RecordTargetClick;
  CGUIRadioButton* party = nullptr;
  ASSERT_TRUE(menu.AddRadioButton(kChatTargetTab2, 0, 0, 0, nullptr, 0, 0, 0, &party));
  GUIManager.dialogList.Add(&menu);
  struct Case {
    int32_t theme, stage;
    size_t clicks;
  };
  for (const Case c : {Case{105, 12, 1}, Case{105, 20, 1}, Case{105, 3, 0}, Case{2, 1, 0}}) {
    g_target_clicks.clear();
    LoadMap(1, 1);
    WriteTestMap(c.theme, c.stage);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(c.theme, c.stage, 100, 100);
    ASSERT_EQ(g_target_clicks.size(), c.clicks) << c.theme << "/" << c.stage;
    if (c.clicks != 0) {
      EXPECT_EQ(g_target_clicks[0], static_cast<uint32_t>(kChatTargetTab2));
    }
  }
  GUIManager.dialogList.RemoveAll();
}

// Leaving the closed area gives its party chat back to all by a click on ALL, as the entry chose
// the party by a click: the lines typed after the battle go out as all-chat again. A target the
// player chose since, or a move within the area, keeps the target.
TEST_F(MyStageTest, LeavingTheClosedAreaPutsItsPartyChatTargetBackToAll) {
  CGUIDialog menu;
  menu.id = kChatTargetMenuDialogId;
  menu.callback = &RecordTargetClick;
  CGUIRadioButton* party = nullptr;
  CGUIRadioButton* all = nullptr;
  ASSERT_TRUE(menu.AddRadioButton(kChatTargetTab2, 0, 0, 0, nullptr, 0, 0, 0, &party));
  ASSERT_TRUE(menu.AddRadioButton(kChatTargetAll, 0, 0, 0, nullptr, 0, 0, 0, &all));
  GUIManager.dialogList.Add(&menu);
  struct Case {
    int32_t theme, stage;
    int8_t tab;  // the chat tab when the area is left
    bool back_to_all;
  };
  for (const Case c : {Case{1, 1, 2, true}, Case{105, 3, 2, true}, Case{1, 1, 0, false},
                       Case{1, 1, 3, false}, Case{105, 13, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.theme) + "/" + std::to_string(c.stage) + " tab " +
                 std::to_string(c.tab));
    LoadMap(1, 1);
    WriteTestMap(105, 12);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(105, 12, 100, 100);
    stage_->Chat().ChatTab = c.tab;
    g_target_clicks.clear();
    WriteTestMap(c.theme, c.stage);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(c.theme, c.stage, 100, 100);
    const bool clicked_all =
        std::count(g_target_clicks.begin(), g_target_clicks.end(), kChatTargetAll) > 0;
    EXPECT_EQ(clicked_all, c.back_to_all);
  }
  GUIManager.dialogList.RemoveAll();
}

// The league's area shows the energy panel; leaving it for another theme hides the panel again,
// unless a charge skill of the character keeps it.
TEST_F(MyStageTest, LeavingTheLeaguesAreaTakesItsEnergyPanelAlong) {
  CGUIDialog panel;
  panel.id = kEnergyBlastDialogId;
  GUIManager.dialogList.Add(&panel);
  auto own_state = std::make_unique<MyInfoState>();
  g_pMyInfoState = own_state.get();
  for (const int32_t skill : {0, 9}) {
    own_state->Skills().skillTab0[0].id = skill;
    panel.visible = 0;
    LoadMap(1, 1);
    WriteTestMap(105, 1);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(105, 1, 100, 100);
    EXPECT_EQ(panel.visible, 1) << "the league hall shows the panel";
    WriteTestMap(105, 2);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(105, 2, 100, 100);
    EXPECT_EQ(panel.visible, 1) << "within the league's area it stays";
    WriteTestMap(1, 1);
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(1, 1, 100, 100);
    EXPECT_EQ(panel.visible, skill == 0 ? 0 : 1) << "skill " << skill;
  }
  g_pMyInfoState = nullptr;
  GUIManager.dialogList.RemoveAll();
}

// The new map shows again the timer plates of the area effects whose time still runs, each at
// its stored place; a plate whose time is out is made and let go in the same step.
TEST_F(MyStageTest, TheMapChangeBringsBackTheRunningTimerPlatesAtTheirPlaces) {
  auto own_state = std::make_unique<MyInfoState>();
  g_pMyInfoState = own_state.get();
  ResetStateState();
  AreaEffectState& area = TheAreaEffectState();
  for (size_t i = 0; i < area.positions.size(); ++i)
    area.positions[i] = {100 + static_cast<int32_t>(i), 200 + static_cast<int32_t>(i)};
  own_state->Buffs().areaTimes = {0, 50, 0, 0, 70, 90, 0, 0};  // kinds 2, 4 and the named one
  own_state->factionAreaTime(2) = 30;                          // faction effect A, second entry
  area.namedKind = 9;
  SkillEffectSpawnPortFake spawns;
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  stage_->ChangeMap(1, 2, 100, 100);
  struct Plate {
    int32_t kind;
    int32_t position;
    bool shown;
  };
  const Plate expected[] = {{2605, 0, false}, {2606, 1, true}, {2607, 2, false}, {2608, 3, true},
                            {2609, 4, false}, {2739, 5, true}, {2740, 6, false}, {2801, 8, true}};
  ASSERT_EQ(spawns.requests.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& request = spawns.requests[i];
    EXPECT_EQ(request.kind, expected[i].kind);
    EXPECT_EQ(request.value, -1) << "no owner";
    EXPECT_EQ(request.x, 100 + expected[i].position) << request.kind;
    EXPECT_EQ(request.y, 200 + expected[i].position) << request.kind;
    const jObject_Effect& plate = *spawns.effects[i];
    EXPECT_EQ(plate.inUse, expected[i].shown ? 1 : 0) << request.kind;
    EXPECT_EQ(plate.IsVisible(), expected[i].shown ? 1 : 0) << request.kind;
  }
  ResetStateState();
  g_pMyInfoState = nullptr;
}

// Entering the castle's halls while its area event runs puts up the event's background at once;
// with neither event state nor flag set the map keeps its own.
TEST_F(MyStageTest, TheCastleHallsTakeTheEventBackgroundWhileTheAreaEventRuns) {
  RecordingDevice device;  // the pictures are textures
  ASSERT_TRUE(device.created);
  const std::string bytes = ImageRecordBytes(48, 24, 0x1234);
  std::filesystem::create_directories("Data/back");
  std::ofstream("Data/back/t42_2.bg", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ClearPathCache();
  for (const int8_t state : {0, 1}) {
    LoadMap(1, 1);
    WriteTestMap(42, 3);
    stage_->Map().MapChangePending = 0;
    stage_->Events().EventStateA = state;
    GetStageState().CurrentTheme = 42;
    GetStageState().CurrentStage = 3;
    stage_->ChangeMap(42, 3, 100, 100);
    ASSERT_EQ(g_pProject->theme, 42);
    const jDib16* shown = g_pProject->GetMapView()->backgroundImage;
    if (state == 0) {
      EXPECT_TRUE(shown == nullptr || shown->displayWidth != 48) << "the map's own background";
    } else {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->displayWidth, 48) << "the event's background";
    }
  }
}

TEST_F(MyStageTest, FadeInWaitsForAMapView) {
  ChapterPhase = 3;
  ScreenFadeAlpha = 0;
  stage_->FadeIn();
  EXPECT_EQ(ChapterPhase.load(), 3);
}

TEST_F(MyStageTest, FadeOutStepsUpByTwentyThenRunsTheWarp) {
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  StageState& state = GetStageState();
  state.WarpTheme = 1;
  state.WarpStage = 2;
  state.WarpX = 100;
  state.WarpY = 100;
  ScreenFadeAlpha = 240;
  stage_->FadeOut();
  EXPECT_EQ(ScreenFadeAlpha.load(), 260);
  EXPECT_EQ(g_pProject->stage, 1);
  stage_->FadeOut();
  EXPECT_EQ(ScreenFadeAlpha.load(), 255);
  EXPECT_EQ(g_pProject->stage, 2) << "the warp's map is loaded";
  EXPECT_EQ(stage_->Map().MapChangePending, 1) << "an online map waits for its appearance message";
}

TEST_F(MyStageTest, TheTitleBannerFollowsTheRegionRules) {
  struct Case {
    int32_t prev_theme, prev_stage, theme, stage, kind;
  };
  const Case cases[] = {{10, 5, 10, 3, 10},  // leaving stage 5 inside theme 10
                        {10, 3, 10, 5, 11}, {9, 1, 10, 2, 10},   {1, 1, 2, 1, 2},
                        {1, 1, 23, 17, 26}, {23, 17, 23, 2, 25}, {26, 3, 26, 13, 30},
                        {3, 1, 103, 1, 62}, {1, 3, 1, 42, 13},   {1, 42, 1, 2, 1},
                        {5, 1, 99, 1, -1},  {27, 21, 27, 0, 27}};
  for (const Case& c : cases) {
    g_pProject->prevTheme = c.prev_theme;
    g_pProject->prevStage = c.prev_stage;
    g_pProject->theme = c.theme;
    g_pProject->stage = c.stage;
    stage_->Map().StageTitleKind = -1;
    ChooseStageTitle(*stage_);
    EXPECT_EQ(stage_->Map().StageTitleKind, c.kind)
        << c.prev_theme << "/" << c.prev_stage << " -> " << c.theme << "/" << c.stage;
  }
}

TEST_F(MyStageTest, EnteringTheme11Stage35ShowsNoTitleBanner) {
  LoadMap(11, 35);
  g_pProject->prevTheme = 1;
  ScreenFadeAlpha = 0;
  stage_->FadeIn();
  EXPECT_EQ(stage_->Map().StageTitleOn, 0);
  LoadMap(10, 3);
  g_pProject->prevTheme = 10;
  g_pProject->prevStage = 5;
  stage_->FadeIn();
  EXPECT_EQ(stage_->Map().StageTitleOn, 1);
  EXPECT_EQ(stage_->Map().StageTitleKind, 10);
  EXPECT_EQ(stage_->Map().StageTitleFrames, 280);
}

TEST_F(MyStageTest, TheWebComponentStartsOnceForItsSiteAndShutsDownOnce) {
  PartnerCode = "1012";
  LoginAccountId = u"averyveryverylongaccount";
  stage_->Create();
  const WebComponentRecord& web = GetWebComponentRecord();
  EXPECT_EQ(web.starts, 1);
  EXPECT_EQ(web.refreshes, 1);
  EXPECT_EQ(web.window_message, 4609u);
  EXPECT_EQ(web.period_ms, 39600000u);
  // Nineteen bytes and the terminator.
  EXPECT_EQ(std::string(web.start_account.data()), "averyveryverylongac");
  EXPECT_EQ(web.refresh_account, web.start_account);
  EXPECT_EQ(stage_->WebComponentStarted, 1);
  stage_->Create();  // the re-entry path starts nothing
  EXPECT_EQ(web.starts, 1);
  stage_->ReleaseResources();
  stage_->ReleaseResources();
  EXPECT_EQ(web.shutdowns, 1);
  PartnerCode.clear();
  LoginAccountId.clear();
}

TEST_F(MyStageTest, AFailedWebStartSkipsTheRestOfCreateAndNeverShutsDown) {
  PartnerCode = "1012";
  GetWebComponentRecord().start_result = 7;
  stage_->Create();
  EXPECT_EQ(stage_->WebComponentStarted, 0);
  EXPECT_EQ(GetWebComponentRecord().refreshes, 0);
  EXPECT_EQ(stage_->WindowsData().GmDisplaySwitch, 0) << "the steps after the start did not run";
  EXPECT_EQ(stage_->Map().MapBgmLock, -1);
  stage_->ReleaseResources();
  EXPECT_EQ(GetWebComponentRecord().shutdowns, 0);
  PartnerCode.clear();
}

TEST_F(MyStageTest, AMissingProjectShowsError1AndLeavesNoChangePending) {
  // The first change makes the name tables, whose missing files have boxes of their own.
  CreateMapChangeTables();
  RecordedMessageBoxes boxes;
  stage_->ChangeMap(5, 5, 100, 100);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, u"Error");
  EXPECT_EQ(boxes.boxes()[0].text, u"Error1");
  const auto popups = RecentSystemMessages();
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups.back().text, u"T1150014");
  EXPECT_EQ(stage_->Map().MapChangePending, 0) << "else the screen stays black";
}

// The map-info window names the map just loaded and the channel the player entered (counted
// from 1); the world map forgets its chosen target and the update pacing starts over.
TEST_F(MyStageTest, TheMapChangeLabelsTheMapInfoWindowClearsTheWorldMapTargetAndResetsThePacing) {
  CGUIDialog info;
  info.id = kMinimapDialogId;
  ASSERT_TRUE(info.AddStatic(kMinimapNameLine, 0, 0, nullptr, 0, 1, nullptr));
  ASSERT_TRUE(info.AddStatic(kMinimapChannelLabel, 150, 12, nullptr, 0, 1, nullptr));
  GUIManager.dialogList.Add(&info);
  const std::u16string saved_server = CurrentServerName;
  CurrentServerName = u"Vael";
  GetMyCharSelect().SetChannelIndex(2);
  WorldMapPortFake world_map;
  FramePacingPortFake pacing;
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  stage_->ChangeMap(1, 2, 100, 100);
  EXPECT_EQ(std::u16string(info.GetStatic(kMinimapChannelLabel)->text), u"Vael 3");
  EXPECT_EQ(std::u16string(info.GetStatic(kMinimapNameLine)->text),
            std::u16string(g_pProject->mapName.c_str()));
  EXPECT_EQ(std::count(world_map.calls.begin(), world_map.calls.end(), "clear target"), 1);
  EXPECT_EQ(pacing.resets, 1) << "the update pacing starts over";
  // A tutorial map, without the server, names the server alone.
  WriteTestMap(0, 1);
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(0, 1, 200, 300);
  ASSERT_EQ(g_pProject->theme, 0);
  EXPECT_EQ(std::u16string(info.GetStatic(kMinimapChannelLabel)->text), u"Vael");
  GUIManager.dialogList.RemoveAll();
  CurrentServerName = saved_server;
  GetMyCharSelect().SetChannelIndex(-1);
}

// The map-info window is compact on its special maps and back to full only after the maps that
// ask it back; theme 101 leaves it compact.
TEST_F(MyStageTest, TheMapChangeTakesTheMapInfoLayoutOfItsMap) {
  struct Case {
    int32_t last_theme, last_stage, theme, stage;
    std::vector<int32_t> layouts;
  } cases[] = {
      {1, 1, 1352, 1, {0}}, {1, 1, 33, 1, {0}},  {1, 1, 100, 3, {0}},  {1, 1, 101, 1, {0}},
      {33, 1, 2, 1, {1}},   {100, 4, 2, 1, {1}}, {1355, 2, 2, 1, {1}}, {101, 1, 2, 1, {}},
      {100, 5, 2, 1, {}},   {1, 1, 2, 1, {}},
  };
  MinimapLayoutPortFake layout;
  for (const Case& c : cases) {
    layout.layouts.clear();
    MainNoticeLines.count = 0;
    WriteTestMap(c.theme, c.stage);
    GetStageState().LastMapTheme = c.last_theme;
    GetStageState().LastMapStage = c.last_stage;
    stage_->Map().MapChangePending = 0;
    stage_->ChangeMap(c.theme, c.stage, 100, 100);
    EXPECT_EQ(layout.layouts, c.layouts)
        << c.last_theme << "/" << c.last_stage << " -> " << c.theme << "/" << c.stage;
    EXPECT_EQ(GetStageState().LastMapTheme, c.theme);
    const auto notices = NoticeRecords();
    const bool noticed = std::any_of(notices.begin(), notices.end(), [](const NoticeRecord& n) {
      return n.text == StringText(1100055) && n.r == 255 && n.g == 50 && n.life == 1600;
    });
    EXPECT_EQ(noticed, c.theme == 33) << c.theme;
  }
}

TEST_F(MyStageTest, AChangeWhileOneIsPendingIsDropped) {
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  stage_->Map().MapChangePending = 1;
  stage_->ChangeMap(1, 2, 100, 100);
  EXPECT_EQ(g_pProject->stage, 1);
}

TEST_F(MyStageTest, TheFirstTutorialMapBuildsTheOwnCharacterWithoutTheServer) {
  LoadBodyLookPack();
  WriteTestMap(0, 0);
  MyCharacterId = 12;
  GetStageState().OwnTutorialValueA = 7;
  GetStageState().OwnTutorialValueB = 8;
  stage_->ChangeMap(0, 0, 200, 644);
  EXPECT_EQ(stage_->Map().TutorialSavedValueA, 7);
  EXPECT_EQ(stage_->Map().TutorialSavedValueB, 8);
  EXPECT_EQ(GetStageState().OwnTutorialValueA, 100);
  EXPECT_EQ(GetStageState().OwnTutorialValueB, 1000);
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_EQ(stage_->Map().MapChangePending, 0);
  // The built message wears no body look: no own character can be made from it.
  EXPECT_EQ(stage_->LocalPlayer, nullptr);
}

TEST_F(MyStageTest, TheSecondTutorialMapLightsSixSunShaftsAndTheOthersNone) {
  // Group 81 with six entries, each its own sprite.
  std::vector<PackRecord> sprites, motions;
  for (uint32_t i = 0; i < 6; ++i) {
    sprites.push_back({0, 0, {i}, PlainSpriteRecord("shaft" + std::to_string(i), 1)});
    motions.push_back({0, 0, {i}, PlainMotionRecord("shaft" + std::to_string(i), 1)});
  }
  WriteFileBytes("data/OBJ/effect/sunshine.csp", SpritePackBytes(sprites));
  WriteFileBytes("data/OBJ/effect/sunshine.cmo", MotionPackBytes(motions));
  ASSERT_TRUE(LoadSpriteIntoEx(81, u"./data/OBJ/effect/sunshine.csp",
                               u"./data/OBJ/effect/sunshine.cmo", false));
  CreateSceneParticles();
  const int32_t saved_fps = RenderFps;
  RenderFps = 60;
  auto groups = [] {
    int32_t n = 0;
    for (int32_t layer = 0; layer < kParticleLayers; ++layer)
      n += SceneParticles->GroupCount(layer);
    return n;
  };
  WriteTestMap(0, 1);
  stage_->ChangeMap(0, 1, 200, 300);
  EXPECT_EQ(groups(), 0);

  WriteTestMap(0, 2);
  stage_->ChangeMap(0, 2, 200, 300);  // far from the shafts: they are placed all the same
  ASSERT_EQ(SceneParticles->GroupCount(0), 6);
  CList<tagPARTICLELIST*>& list = SceneParticles->Layer(0);
  list.ResetCursor();
  const float xs[6] = {1700.0f, 1750.0f, 1650.0f, 1700.0f, 1670.0f, 1640.0f};
  for (int32_t i = 0; i < 6; ++i) {
    const tagPARTICLELIST* group = list.GetNext();
    ASSERT_EQ(group->count, 1);
    const Particle& p = group->particles[0];
    EXPECT_EQ(p.kind, 1004);
    EXPECT_EQ(p.sprite, GetSunshineSprite(i)) << i;
    EXPECT_FLOAT_EQ(p.x, xs[i]);
    EXPECT_FLOAT_EQ(p.y, 350.0f);
    EXPECT_FLOAT_EQ(p.angleBase, 40.0f);
    EXPECT_FLOAT_EQ(p.scale, 2.5f);
    EXPECT_EQ(p.life, -1) << "they stay while the map does";
  }
  RenderFps = saved_fps;
  ReleaseSceneParticles();
}

TEST_F(MyStageTest, TheTutorialAppearanceWearsTheStartingEquipmentOfTheBodyKind) {
  MyCharacterId = 12;
  auto own_state = std::make_unique<MyInfoState>();
  g_pMyInfoState = own_state.get();
  struct Piece {
    size_t at;
    uint32_t first, second;
  };
  const Piece pieces[] = {{100, 8192001, 8192002}, {96, 9192001, 9192002},
                          {84, 8792001, 8792002},  {80, 9092001, 9092002},
                          {112, 8492001, 8492002}, {108, 8092001, 8092002}};
  for (uint8_t kind : {1, 2}) {
    own_state->Character().sex = kind;
    const FieldMsg30 m = BuildTutorialAppearance(0, 200, 644);
    EXPECT_EQ(m.U32(12), 12u);
    EXPECT_EQ(m.U16(56), 0u);
    EXPECT_EQ(m.U16(58), 0u);
    EXPECT_EQ(m.U16(60), 200u);
    EXPECT_EQ(m.U16(62), 644u);
    EXPECT_EQ(m.U8(64), kind);
    EXPECT_EQ(m.U8(304), 0);
    for (const Piece& p : pieces)
      EXPECT_EQ(m.U32(p.at), kind == 1 ? p.first : p.second) << "offset " << p.at;
    EXPECT_EQ(m.U8(217), 1) << "the initialiser's show flags stay";
  }
  g_pMyInfoState = nullptr;
}

// The map change stops the last map's ambient loops and gives bank B new handles; bank A keeps
// its own.
TEST_F(MyStageTest, TheMapChangeStopsAndRenewsTheAmbientBank) {
  RecordingSoundPlayer sounds({"sound/ETC/ambient_loop.wav"});
  ASSERT_NE(g_pMSound, nullptr);
  ASSERT_EQ(g_pMSound->PlayEffectB(470, "sound/ETC/ambient_loop.wav", 3, 100, 0, 1), 3);
  const AudioSample ambient = g_pMSound->BankB(3);
  const AudioSample effect = g_pMSound->BankA(0);
  ASSERT_EQ(sounds.output()->Status(ambient), kAudioPlaying);
  LoadMap(1, 1);
  WriteTestMap(1, 2);
  stage_->ChangeMap(1, 2, 100, 100);
  ASSERT_EQ(g_pProject->stage, 2);
  EXPECT_NE(g_pMSound->BankB(3), ambient) << "bank B is reallocated";
  EXPECT_NE(sounds.output()->Status(g_pMSound->BankB(3)), kAudioPlaying);
  EXPECT_EQ(g_pMSound->BankA(0), effect) << "bank A stays";
}

TEST_F(MyStageTest, TheDarkMapSetsItsMaskAlphaAndOtherMapsDropTheMask) {
  LoadMap(1, 1);
  stage_->Map().DarkMaskIndex = 2;
  WriteTestMap(1, 3);
  stage_->ChangeMap(1, 3, 100, 100);
  EXPECT_EQ(stage_->Map().DarkMaskIndex, -1);
  stage_->Map().MapChangePending = 0;
  stage_->Map().DarkMaskAlpha = 1.0f;
  // Without mask.spr the dark map stops, but its alpha is set first.
  stage_->ChangeMap(9, 1, 100, 100);
  EXPECT_EQ(stage_->Map().DarkMaskAlpha, 225.0f);
  EXPECT_EQ(stage_->Map().MapChangePending, 0);
}

TEST_F(MyStageTest, TheDarkMapsMaskIsTheMinimapsEdgeUntilTheNextMap) {
  LoadMap(1, 1);
  WriteFileBytes(Utf16ToUtf8(ResourceUiPath(u"mask.spr")), PlainSpriteRecord("mask", 2));
  WriteTestMap(9, 1);
  stage_->ChangeMap(9, 1, 100, 100);
  ASSERT_NE(stage_->Map().DarkMaskSprite, nullptr);
  EXPECT_EQ(stage_->Map().DarkMaskIndex, 0);
  EXPECT_EQ(g_pProject->minimapMaskSprite, stage_->Map().DarkMaskSprite.get());
  stage_->Map().MapChangePending = 0;
  WriteTestMap(1, 3);
  stage_->ChangeMap(1, 3, 100, 100);
  EXPECT_EQ(stage_->Map().DarkMaskSprite, nullptr);
  EXPECT_EQ(g_pProject->minimapMaskSprite, nullptr) << "the minimap keeps no freed sprite";
  // Leaving the stage takes it back as well.
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(9, 1, 100, 100);
  ASSERT_NE(g_pProject->minimapMaskSprite, nullptr);
  stage_->ReleaseResources();
  EXPECT_EQ(g_pProject->minimapMaskSprite, nullptr);
}

TEST_F(MyStageTest, APendingExitDrawsOnlyTheBlackout) {
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  jSprite box;
  box.frameCount = 1;
  box.frames = std::make_unique<jSpriteFrame[]>(1);
  box.frames[0].image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
  box.imagesLoaded = 1;
  jDib16 background;
  g_pProject->nameBoxSprite = &box;
  g_pProject->mapView->backgroundImage = &background;
  const auto blackouts = [&] {
    return std::count_if(calls.begin(), calls.end(),
                         [](const ImageDrawCall& c) { return c.colour == 0xFF000000u; });
  };
  stage_->WindowsData().StageExitPending = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(blackouts(), 1);
  EXPECT_EQ(calls.size(), 1u) << "nothing of the world is drawn";
  calls.clear();
  stage_->WindowsData().StageExitPending = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(blackouts(), 0) << "an ordinary frame draws the world, not the blackout";
  g_pProject->mapView->backgroundImage = nullptr;
  g_pProject->nameBoxSprite = nullptr;
  stage_->LocalPlayer = nullptr;
}

// The key window is drawn by the stage each frame while it is open, and not while it is closed.
TEST_F(MyStageTest, TheKeyWindowIsDrawnOnlyWhileItIsOpen) {
  test::KeyConfigPortFake keys;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  const auto draws = [&keys] { return std::count(keys.calls.begin(), keys.calls.end(), "draw"); };
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(draws(), 0) << "closed";
  stage_->WindowsData().KeyConfigOpen = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(draws(), 1);
  stage_->WindowsData().KeyConfigOpen = 0;
  stage_->LocalPlayer = nullptr;
}

TEST_F(MyStageTest, TheWholeWorldMapDrawsInTheTailUnlessTheWeddingShoutEndsTheFrame) {
  TotalWorldMapPortFake total_map;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(total_map.draws, 0) << "closed";
  stage_->WorldMap().WorldMapStateB = 2;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(total_map.draws, 1);
  stage_->OverlaysData().WeddingShoutOn = 1;
  GetStageState().CurrentTheme = 101;
  EXPECT_EQ(stage_->Draw(), 0) << "the shout ends the frame on theme 101";
  EXPECT_EQ(total_map.draws, 1);
  GetStageState().CurrentTheme = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(total_map.draws, 2) << "elsewhere the shout leaves the frame going";
  stage_->LocalPlayer = nullptr;
}

// The wedding draws between the couple celebration and the OX quiz, the monster-whisper event
// between the QWKeeper game and the yut game, each once a drawn frame.
TEST_F(MyStageTest, EachDrawnFrameDrawsTheWeddingAndTheMonsterWhisperEventInTheirPlaces) {
  FrameEventDrawPortFake events;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  const auto at = [&](const char* name) {
    EXPECT_EQ(std::count(events.calls.begin(), events.calls.end(), name), 1) << name;
    return std::find(events.calls.begin(), events.calls.end(), name) - events.calls.begin();
  };
  EXPECT_EQ(at("wedding"), at("couple") + 1);
  EXPECT_EQ(at("ox quiz"), at("wedding") + 1);
  EXPECT_EQ(at("whisper"), at("qwkeeper") + 1);
  EXPECT_EQ(at("yut"), at("whisper") + 1);
  stage_->LocalPlayer = nullptr;
}

// The faction war's board and marks are drawn with the HUD, before the battle-match overlays and
// the tail's boards and windows, which cover them; its entry-notice hook runs with the tail.
TEST_F(MyStageTest, EachDrawnFrameDrawsTheFateWarBoardUnderTheTailWindows) {
  FrameEventDrawPortFake events;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  const auto at = [&](const char* name) {
    EXPECT_EQ(std::count(events.calls.begin(), events.calls.end(), name), 1) << name;
    return std::find(events.calls.begin(), events.calls.end(), name) - events.calls.begin();
  };
  EXPECT_LT(at("fate war"), at("battle match countdown"));
  EXPECT_LT(at("fate war"), at("seance album"));
  EXPECT_LT(at("fate war"), at("qwkeeper"));
  EXPECT_GT(at("fate war stage hook"), at("couple"));
  EXPECT_LT(at("fate war stage hook"), at("fate war direction"));
  stage_->LocalPlayer = nullptr;
}

// The guild war board is asked for once a drawn frame, after the hover tooltip; nothing on
// the stage forces it on.
TEST_F(MyStageTest, EachDrawnFrameAsksForTheGuildWarBoardUnforced) {
  StageFrameDialogPortFake dialogs;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(std::count(dialogs.calls.begin(), dialogs.calls.end(), "guild war board"), 1);
  EXPECT_EQ(std::count(dialogs.calls.begin(), dialogs.calls.end(), "guild war board forced"), 0);
  stage_->LocalPlayer = nullptr;
}

// A map that drains HP: one drain step per drawn frame while HP is above 1, the frames counted
// down and started again at 2400.
TEST_F(MyStageTest, ADrainingMapTicksTheFieldDamageOncePerDrawnFrame) {
  CombatMessagesPortFake combat;
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  auto own_state = std::make_unique<MyInfoState>();
  g_pMyInfoState = own_state.get();
  own_state->Stats().hp = 50;

  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(combat.ticks, 0) << "the map does not drain";
  Flag590 = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(combat.ticks, 1);
  EXPECT_EQ(GetStageState().FieldDamageCounter, 2399);
  GetStageState().FieldDamageCounter = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(GetStageState().FieldDamageCounter, 2400);
  own_state->Stats().hp = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(combat.ticks, 2) << "HP 1 is not drained";
  EXPECT_EQ(GetStageState().FieldDamageCounter, 2400);

  g_pMyInfoState = nullptr;
  stage_->LocalPlayer = nullptr;
  Flag590 = 0;
}

// The helper guide at the screen's right edge belongs under the windows: a window opened over
// it covers it, while its hover tooltip still comes after the windows.
TEST_F(MyStageTest, TheHelperGuideIsDrawnBeforeTheWindowsOverIt) {
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  // The guide: one 20 x 20 frame at a screen position.
  jSprite guide_sprite;
  jMotionSet guide_motions;
  OneFrame(guide_sprite, guide_motions);
  auto guide_image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
  guide_image->width = guide_image->height = 20;
  const SpriteImage* guide_drawn = guide_image.get();
  guide_sprite.frames[0].image = std::move(guide_image);
  guide_sprite.imagesLoaded = 1;
  stage_->WorldMap().QuestMarker = std::make_unique<jObject>();
  jObject& guide = *stage_->WorldMap().QuestMarker;
  guide.sprite = &guide_sprite;
  guide.motionSet = &guide_motions;
  guide.inUse = 1;
  guide.drawMode = kDrawModeScreen;
  guide.SetPos(GetScreenWidth() - 30, 300);
  // A window opened over it.
  jSprite window_sprite;
  window_sprite.frameCount = 1;
  window_sprite.frames = std::make_unique<jSpriteFrame[]>(1);
  auto window_image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
  const SpriteImage* window_drawn = window_image.get();
  window_sprite.frames[0].image = std::move(window_image);
  window_sprite.imagesLoaded = 1;
  CGUIDialog window;
  window.id = 50123;
  window.visible = 1;
  window.sprite = &window_sprite;
  window.x = GetScreenWidth() - 250;
  window.y = 200;
  GUIManager.dialogList.Add(&window);
  const auto first = [&](const SpriteImage* image) {
    return std::find_if(calls.begin(), calls.end(),
                        [image](const ImageDrawCall& c) { return c.image == image; }) -
           calls.begin();
  };
  const auto drawn = [&](const SpriteImage* image) {
    return first(image) < static_cast<std::ptrdiff_t>(calls.size());
  };

  EXPECT_EQ(stage_->Draw(), 1);
  ASSERT_TRUE(drawn(guide_drawn));
  ASSERT_TRUE(drawn(window_drawn));
  EXPECT_LT(first(guide_drawn), first(window_drawn)) << "the window covers the guide";
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [&](const ImageDrawCall& c) { return c.image == guide_drawn; }),
            1)
      << "drawn once a frame";
  // No guide while the cash shop covers the stage or a full-screen mode owns it.
  calls.clear();
  stage_->WindowsData().CashShopOpen = 1;
  stage_->Draw();
  EXPECT_FALSE(drawn(guide_drawn)) << "cash shop";
  stage_->WindowsData().CashShopOpen = 0;
  calls.clear();
  GetStageState().EventShotChoice = 0;
  stage_->Draw();
  EXPECT_FALSE(drawn(guide_drawn)) << "full-screen mode";
  GetStageState().EventShotChoice = -1;

  GUIManager.dialogList.RemoveAll();
  stage_->WorldMap().QuestMarker.reset();
  stage_->LocalPlayer = nullptr;
}

TEST_F(MyStageTest, DungeonGuidesUseOnlyTheirTwentyFlags) {
  // Every searching theme lies below 1100, where no flag exists: the guide shows on each entry
  // and no flag outside the twenty is written.
  LoadMap(1, 1);
  WriteTestMap(42, 2);
  stage_->Map().DungeonRecords = {{1, 9, 3}, {42, 2, 5}};
  stage_->ChangeMap(42, 2, 100, 100);
  EXPECT_EQ(stage_->Map().DungeonGuideIndex, 1);
  EXPECT_EQ(stage_->Map().DungeonGuideValue, 200);
  for (uint8_t flag : GetStageState().DungeonGuideShown) EXPECT_EQ(flag, 0);
}

TEST_F(MyStageTest, CreatesRefuseWithoutAMapAndMarkTheirObjectsLive) {
  EXPECT_EQ(CreateEffectObject(*stage_, nullptr, nullptr, 1, 0, 0, 0, 0, 1), nullptr);
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  jObject_Effect* effect = CreateEffectObject(*stage_, &sprite, &motions, 401, 0, 10, 20, 0, 1);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->inUse, 1);
  EXPECT_EQ(effect->active, 1);
  EXPECT_EQ(effect->visible, 0) << "an effect shows from its first update on";
  jObject_Player* player = CreatePlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->active, 1);
  int32_t made = 1;
  while (CreateEffectObject(*stage_, &sprite, &motions, 401, 0, 0, 0, 0, 1) != nullptr) ++made;
  EXPECT_EQ(made, 400) << "the 401st effect is refused";
}

// A looping effect rewinds on its last frame and never reads as played out, so the kinds that
// end with their motion would stay on screen.
TEST_F(MyStageTest, AnEffectObjectPlaysItsMotionOnceAndRestsOnItsLastFrame) {
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  motions.motions[0].frames[0].delay = 4;
  jObject_Effect* effect = CreateEffectObject(*stage_, &sprite, &motions, 2001, 0, 10, 20, 0, 1);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->IsLoop(), 0);
  for (int32_t tick = 0; tick < 4; ++tick) effect->Process();
  EXPECT_TRUE(effect->IsLastFrame());
  EXPECT_EQ(effect->GetDelay(), 0) << "the motion was started again";
  effect->Process();
  EXPECT_EQ(effect->GetDelay(), 0);
  EXPECT_EQ(effect->IsFrameDone(), 1);
}

TEST_F(MyStageTest, BothAppearTimersStartTheOwnCountdownAndAreCleared) {
  LoadMap(1, 1);
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  StageState& state = GetStageState();
  state.AppearTimerPendingA = 1;
  state.AppearTimerPendingB = 1;
  state.StatusCountdownFlag = 1;
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetTimer(), 200);
  EXPECT_EQ(state.AppearTimerPendingA, 0);
  EXPECT_EQ(state.AppearTimerPendingB, 0);
  EXPECT_EQ(state.StatusCountdownFlag, 0);
}

// Message 638's success marks the next own appearance; its refusals do not.
TEST_F(MyStageTest, TheSuccessOf638StartsTheNextOwnAppearancesCountdown) {
  LoadMap(1, 1);
  InstallStage();
  jSprite sprite;
  jMotionSet motions;
  OneFrame(sprite, motions);
  const auto result = [](int32_t code) {
    std::vector<uint8_t> m(20, 0);
    m[4] = static_cast<uint8_t>(m.size());
    std::memcpy(m.data() + 12, &code, sizeof code);
    OnResult638(m.data(), m.size());
  };
  result(1);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetTimer(), 0) << "a refusal marks nothing";
  result(0);
  own = CreateMyPlayer(*stage_, &sprite, &motions, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetTimer(), 200);
  EXPECT_EQ(GetStageState().AppearTimerPendingB, 0) << "used up";
  SetResultMessagesPort(nullptr);
}

TEST_F(MyStageTest, PetEffectsOnlyForTheirKinds) {
  LoadMap(1, 1);
  for (int32_t kind : {0, 5000, 5201}) SpawnPetEffect(*stage_, kind);
  for (const jObject_Effect& e : g_pProject->effects) EXPECT_EQ(e.inUse, 0);
}

TEST_F(MyStageTest, TheSceneDrawPassReadsTheStagesMapOwnCharacterAndNameTagRule) {
  MyCharacterId = 9;
  for (auto [theme, stage, tags] :
       {std::tuple{1, 1, true}, std::tuple{101, 1, false}, std::tuple{23, 17, false}}) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
    EXPECT_EQ(GetSceneDrawStagePort().CurrentTheme(), theme);
    EXPECT_EQ(GetSceneDrawStagePort().CurrentStage(), stage);
    EXPECT_EQ(GetSceneDrawStagePort().ShowsMonsterNameTags(), tags) << theme << "," << stage;
  }
  EXPECT_EQ(GetSceneDrawStagePort().MyCharacterId(), 9);
  MyCharacterId = -1;
}

// The scene draw's channel, guild-war state and names-hidden toggle are the stage's own.
TEST_F(MyStageTest, TheSceneDrawPassReadsTheChannelTheWarStateAndTheNameToggle) {
  SceneDrawStagePort& scene = GetSceneDrawStagePort();
  for (int32_t channel : {0, 5, 17}) {
    GetMyCharSelect().SetChannelIndex(channel);
    EXPECT_EQ(scene.SelectedChannelIndex(), channel);
  }
  ResetCharSelectState();
  for (int32_t war : {0, 2}) {
    GuildWarState = war;
    EXPECT_EQ(scene.GuildWarState(), war);
  }
  GuildWarState = 0;
  // The duel start's second id is the fighter the match's maps show besides the own character.
  Duel.BattleMatchPlayerA = 4321;
  Duel.BattleMatchPlayerB = 77;
  EXPECT_EQ(scene.BattleMatchFighterId(), 77);
  Duel = DuelState{};
  EXPECT_FALSE(scene.NamesHidden());
  stage_->WorldData().NamesHidden = 1;
  EXPECT_TRUE(scene.NamesHidden());
  stage_->WorldData().NamesHidden = 0;
}

// The monster name mode is the view mode action 39 steps; the hide mode the game master's view
// mode; the radar level follows the buff bars' radar flags.
TEST_F(MyStageTest, TheSceneDrawPassReadsTheViewModesAndTheRadarFlags) {
  SceneDrawStagePort& scene = GetSceneDrawStagePort();
  for (int32_t mode : {0, 1, 2}) {
    stage_->WindowsData().ViewMode = mode;
    EXPECT_EQ(scene.MonsterNameMode(), mode);
  }
  stage_->WindowsData().ViewMode = 0;
  for (int32_t mode : {0, 2, 3}) {
    GetStageState().GmViewMode = mode;
    EXPECT_EQ(scene.SceneHideMode(), mode);
  }
  GetStageState().GmViewMode = 0;
  MyStageBuffBarsData& bars = stage_->BuffBarsData();
  EXPECT_EQ(scene.MonsterRadarLevel(), 0);
  bars.MonsterOverlayFlag = 1;
  EXPECT_EQ(scene.MonsterRadarLevel(), 1);
  bars.MonsterOverlayExtraFlag = 1;
  EXPECT_EQ(scene.MonsterRadarLevel(), 2);
  bars.MonsterOverlayFlag = 0;
  bars.MonsterOverlayExtraFlag = 0;
}

// The field's pet-mode byte (645) hides the own pet in the scene draw.
TEST_F(MyStageTest, TheSceneDrawPassReadsTheFieldsPetModeByte) {
  for (uint8_t mode : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
    PetMode = mode;
    EXPECT_EQ(GetSceneDrawStagePort().OwnPetModeByte(), mode);
  }
  PetMode = 0;
}

// The messenger's caption text fills the buffer the field's server texts fill, and its names are
// the server texts' names.
TEST_F(MyStageTest, TheMessengersCaptionAndNamesAreTheServerTexts) {
  test::ServerTextPortFake texts;
  MessengerStagePort& port = GetMessengerStagePort();
  port.ShowFadeInCaption(u"The gates open");
  EXPECT_EQ(ServerTexts.serverTextBuffer, u"The gates open");
  EXPECT_EQ(port.MonsterDictionaryName(7), u"Beetle");
  EXPECT_EQ(port.NamedEntryText(3), u"Moor");
  ServerTexts.serverTextBuffer.clear();
}

TEST_F(MyStageTest, SpecialStagesAreTheTutorialRooms) {
  struct Case {
    int32_t theme, stage;
    bool special;
  };
  for (const Case& c : {Case{1, 90, false}, Case{1, 91, true}, Case{1, 96, true},
                        Case{1, 97, false}, Case{64, 91, true}, Case{64, 92, false}}) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    EXPECT_EQ(IsSpecialStage(), c.special) << c.theme << "/" << c.stage;
    EXPECT_FALSE(IsSpecialStageDialogOpen());
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

class StageFrameOrderTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    events_ = std::make_unique<FrameEventDrawPortFake>();
    LoadMap(1, 1);
    sprite_.frameCount = 1;
    sprite_.frames = std::make_unique<jSpriteFrame[]>(1);
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
    stage_->LocalPlayer = CreateMyPlayer(*stage_, &sprite_, &motions_, 1001, 0, 10, 20, 1);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    stage_->StageStarted = 1;
    ScreenFadeAlpha = 0;
  }
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    dialogs_.Clear();
    events_.reset();
    StageTest::TearDown();
  }
  // Where `name` was drawn in the frame (it must be drawn once), or -1 when it was not.
  long At(const char* name) const {
    const auto& calls = events_->calls;
    const auto found = std::find(calls.begin(), calls.end(), name);
    if (found == calls.end()) return -1;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), name), 1) << name;
    return found - calls.begin();
  }
  std::unique_ptr<FrameEventDrawPortFake> events_;
  TestDialogs dialogs_;
  jSprite sprite_;
  jMotionSet motions_;
};

// The gamble wheel draws with the HUD, before the faction war's icons; the special stages' head
// marker goes over the windows, so after the world's raid overlays.
TEST_F(StageFrameOrderTest, TheGambleWheelAndTheTutorialGuideDrawInTheirPlaces) {
  g_pProject->theme = 23;
  g_pProject->stage = 16;
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 91;
  EXPECT_EQ(stage_->Draw(), 1);
  ASSERT_GE(At("gamble"), 0) << "the wheel is drawn every frame";
  ASSERT_GE(At("tutorial guide"), 0);
  EXPECT_LT(At("raid notice"), At("tutorial guide"));
  EXPECT_LT(At("tutorial guide"), At("gamble"));
  EXPECT_LT(At("gamble"), At("fate war"));
}

// A personal shop of the own character owns the screen: the HUD's windows (the wheel, the
// divination, the seance album) are left out, the tail's boards are not.
TEST_F(StageFrameOrderTest, APersonalShopLeavesTheHudsWindowsOutButDrawsTheTail) {
  EXPECT_EQ(stage_->Draw(), 1);
  for (const char* name : {"gamble", "divination", "seance album", "qwkeeper"})
    EXPECT_GE(At(name), 0) << name;
  events_->calls.clear();
  GetStageState().PersonalShopMode = 1;
  EXPECT_EQ(stage_->Draw(), 1);
  for (const char* name : {"gamble", "divination", "seance album"}) EXPECT_EQ(At(name), -1) << name;
  EXPECT_GE(At("qwkeeper"), 0);
  EXPECT_GE(At("yut"), 0);
}

// The stage's own particles (the shower a feature window starts) are drawn every frame, over the
// screen from its origin.
TEST_F(StageFrameOrderTest, TheStagesOwnParticlesAreDrawnOverTheScreen) {
  std::vector<ParticleDraw> draws;
  jSprite flake;
  MakeParticleSprite(flake, {{8, 8}}, &draws);
  jMotionSet flake_motions;
  MakeParticleMotions(flake_motions, {{ParticleFrame(4)}});
  const int32_t saved_fps = RenderFps;
  RenderFps = 60;  // a slow frame rate sheds particles
  stage_->ParticleManagerPtr = std::make_unique<ParticleManager>();
  stage_->ParticleManagerPtr->Enable();
  stage_->ParticleManagerPtr->Emit(1045, &flake, &flake_motions, 0, 300.0f, 200.0f, 1, 0.0f, 0, 0,
                                   0, 0.0f, 0.0f, 0.0f, 1.0f, 1, 1);
  EXPECT_EQ(stage_->Draw(), 1);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].x, 300 - 4);
  stage_->ParticleManagerPtr.reset();
  RenderFps = saved_fps;
}

// The run timer keeps to the right edge under the mini-map every frame, at the top while the
// map is hidden; a hidden timer stays where it is.
TEST_F(StageFrameOrderTest, TheRunTimerFollowsTheMiniMapsRightEdge) {
  CGUIDialog& map = dialogs_.Add(kMinimapDialogId, true, 200, 150);
  CGUIDialog& timer = dialogs_.Add(kRunTimeDialogId, true, 80, 30);
  map.x = 700;
  map.y = 40;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(timer.x, 700 + 200 - 80);
  EXPECT_EQ(timer.y, 40 + 150);
  map.x = 600;
  map.visible = 0;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(timer.x, 600 + 200 - 80);
  EXPECT_EQ(timer.y, 0);
  timer.visible = 0;
  map.x = 100;
  EXPECT_EQ(stage_->Draw(), 1);
  EXPECT_EQ(timer.x, 720);
}

}  // namespace
}  // namespace vaelmoor::test
