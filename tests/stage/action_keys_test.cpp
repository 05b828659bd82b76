// The character's action keys against an in-process field server on 127.0.0.1: sitting down,
// the form toggle, picking up items and money, and the buff bars.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "core/app_globals.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "net/wire_bytes.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_war_maps.h"
#include "stage/my_stage_world_map.h"
#include "stage/pending_move_request_state.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "support/event_map_port_fake.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/quick_slots_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/stage_frame_dialog_port_fake.h"
#include "support/stage_frame_event_port_fake.h"
#include "support/trade_port_fake.h"
#include "support/video_capture_port_fake.h"

namespace vaelmoor::test {
namespace {

class ActionKeysTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the default key map
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    input_->SetKeyMapping(66, DIK_F9);  // the buff-bar action has no default key
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    info_->loaded = 1;
    info_->Stats().hp = 100;
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 20;  // not one of the listed map pairs
    player_.SetPos(300, 300);
    MainNoticeLines.count = 0;
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  // One poll with nothing held, then one holding exactly `keys`, then the key pass.
  void Press(std::initializer_list<uint8_t> keys) {
    PressOnly(*input_, keys);
    ProcessStageKeys(*stage_, &player_);
  }
  std::vector<std::vector<uint8_t>> Sent(size_t at_least_bytes) {
    return ClientMessages(server_, at_least_bytes);
  }
  static jObject_Item& Item(int32_t slot, int32_t type, int32_t server_id, double x, double y) {
    jObject_Item& item = *g_pProject->GetItem(slot);
    item.inUse = 1;
    item.active = 1;
    item.typeId = type;
    item.serverId = server_id;
    item.SetPos(x, y);
    return item;
  }
  std::vector<int32_t> Notices() {
    std::vector<int32_t> out;
    for (const NoticeRecord& n : NoticeRecords())
      out.push_back(std::stoi(std::string(n.text.begin() + 1, n.text.end())));
    return out;
  }

  StringTableFixture texts_{{1022089, 1065264, 1120021, 1090065, 1081008, 1010179, 1020061, 1020033,
                             1074234, 1074046, 1016034, 1020091}};
  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
};

TEST_F(ActionKeysTest, SitSendsMessage98AndSeatsAnIdlePlayer) {
  player_.m_targetKind = 3;
  player_.m_targetIds[2] = 17;
  player_.SetSkillStateByte(1);
  SendSerial = 0x0A0B0C0D;
  SendSerialStep = 0;
  Press({DIK_GRAVE});
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 98);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0x0A0B0C0Du) << "the send serial, as the request skills'";
  EXPECT_EQ(sent[0][12], 1) << "the key, not a gamepad button";
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 2);
  EXPECT_EQ(player_.m_targetKind, 0);
  for (int16_t id : player_.m_targetIds) EXPECT_EQ(id, -1);
  EXPECT_EQ(player_.m_hitCount, 0) << "the skill state byte is cleared";

  // Seated (no longer idle), in the air or locked: nothing more is sent.
  Press({DIK_GRAVE});
  stage_->Actions().PlayerActionCode = 0;
  player_.m_airState = 1;
  Press({DIK_GRAVE});
  player_.m_airState = 0;
  player_.SetLockState(1);
  Press({DIK_GRAVE});
  EXPECT_EQ(Sent(0).size(), 1u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ActionKeysTest, SitRefusalsInTheirOrder) {
  struct Case {
    const char* what;
    int32_t notice;
  } cases[] = {{"mode 3", 1022089},
               {"TraGr map", 1065264},
               {"stall item", 1120021},
               {"low stat", 1081008},
               {"riding", 1090065}};
  for (const Case& c : cases) {
    MainNoticeLines.count = 0;
    player_.m_nModeCode = std::string(c.what) == "mode 3" ? 3 : 0;
    GetStageState().CurrentTheme = std::string(c.what) == "TraGr map" ? 106 : 1;
    info_->ItemAt(0, 0)->itemId = std::string(c.what) == "stall item" ? 8090011 : 0;
    info_->Stats().auxMax = std::string(c.what) == "low stat" ? 5 : 0;
    player_.SetRiding(std::string(c.what) == "riding" ? 1 : 0);
    Press({DIK_GRAVE});
    EXPECT_EQ(Notices(), std::vector<int32_t>{c.notice}) << c.what;
  }
  EXPECT_TRUE(Sent(0).empty());
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 0);
}

TEST_F(ActionKeysTest, StatusBytesAndMotionsBlockTheActionKeys) {
  for (uint8_t status : {1, 5, 18, 26, 35, 39}) {
    stage_->Actions().OwnStatusByte = status;
    Press({DIK_GRAVE});
  }
  stage_->Actions().OwnStatusByte = 0;
  player_.m_ownMotion = 16;
  Press({DIK_GRAVE});
  EXPECT_TRUE(Sent(0).empty());
  player_.m_ownMotion = 0;
  Press({DIK_GRAVE});
  EXPECT_EQ(Sent(16).size(), 1u);
}

TEST_F(ActionKeysTest, TheFormToggleAsksForTheOtherFormUnlessAStallOrTheMapRefuses) {
  SendSerial = 57;
  Press({DIK_LSHIFT});
  player_.m_soulForm = 1;
  player_.m_soulPartsHidden = 1;  // the soul dress is worn
  Press({DIK_LSHIFT});
  const auto sent = Sent(32);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 608);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 57u) << "the current send serial";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u) << "from the first form, the whole value";
  EXPECT_EQ(sent[1][12], 4) << "from the second form with its byte";
  EXPECT_EQ(stage_->Actions().PlayerStateCode, 6);
  EXPECT_EQ(stage_->Actions().FormRequestSent, 1);

  // Changing (state code 6) is not idle play: nothing more goes out until it ends.
  Press({DIK_LSHIFT});
  stage_->Actions().PlayerStateCode = -1;
  GetStageState().FishingStateA = 1;
  Press({DIK_LSHIFT});
  GetStageState().FishingStateA = 0;
  TradePortFake trading;  // a trade under way refuses the same way
  trading.in_progress = true;
  SetTradePort(&trading);
  Press({DIK_LSHIFT});
  SetTradePort(nullptr);
  GetStageState().CurrentTheme = 100;
  GetStageState().CurrentStage = 12;
  Press({DIK_LSHIFT});
  EXPECT_EQ(Sent(0).size(), 2u);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0].text, u"T1010179");
  EXPECT_EQ(notices[1].text, u"T1010179");
  EXPECT_EQ(notices[2].text, u"T1020061");
  EXPECT_EQ(notices[2].life, 1800);
}

// Past its first refusals the form key drops a pending move request and whatever the mouse
// holds, also when a later refusal ends the pass; a refusal before that leaves them. The personal
// shop refuses while its own shop is being set up, not as a stall.
TEST_F(ActionKeysTest, TheFormKeyDropsThePendingItemMoveButNotBesideTheShopBeingSetUp) {
  auto hold = [] {
    GetPendingMoveRequest().words = {7, 4, 2};
    HoverItemPos.kind = 1;
    HoverItemPos.index = 2;
    HeldItemRef.Set(8800001, 1, 3);
    HeldSlotContent.id = 503;
  };
  TestDialogs dialogs;
  CGUIDialog& shop = dialogs.Add(kPersonalShopDialogId);
  shop.gameValues[0] = 0;
  hold();
  Press({DIK_LSHIFT});
  ASSERT_EQ(Notices(), (std::vector<int32_t>{1010179}));
  EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{7, 4, 2}));
  EXPECT_EQ(HeldItemRef.itemId, 8800001);

  shop.gameValues[0] = 1;  // a stall
  stage_->Actions().PlayerFormDelay = 5;
  Press({DIK_LSHIFT});
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1010179, 1020033}))
      << "a stall does not refuse; the form delay, checked after the cancel, does";
  EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{0, -1, -1}));
  EXPECT_EQ(HoverItemPos.kind, -1);
  EXPECT_EQ(HoverItemPos.index, -1);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(ActionKeysTest, OneCtrlPressPicksUpOnlyTheFirstItemInReach) {
  Item(3, 8010001, 41, 350, 300);  // 50 px away
  Item(7, 8010002, 42, 310, 310);
  Item(9, 8010003, 43, 401, 300);  // 101 px: out of reach
  Press({DIK_LCONTROL});
  const auto sent = Sent(24);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 76);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 41u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8010001u);

  // The far-reaching kind is asked for from 500 px.
  g_pProject->GetItem(3)->inUse = 0;
  g_pProject->GetItem(7)->inUse = 0;
  Item(9, 9900005, 44, 800, 800);
  Press({DIK_LCONTROL});
  const auto again = Sent(48);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(GetLe32(again[1].data() + 12), 44u);

  // On the listed map pairs an ordinary item goes only once its motion is 1.
  g_pProject->GetItem(9)->inUse = 0;
  jObject_Item& listed = Item(5, 8010004, 45, 300, 300);
  GetStageState().CurrentStage = 2;
  listed.motion = 0;
  Press({DIK_LCONTROL});
  EXPECT_EQ(Sent(0).size(), 2u);
  listed.motion = 1;
  Press({DIK_LCONTROL});
  const auto listed_sent = Sent(72);
  ASSERT_EQ(listed_sent.size(), 3u);
  EXPECT_EQ(GetLe32(listed_sent[2].data() + 12), 45u);
}

TEST_F(ActionKeysTest, AnItemThatMayNotBeTakenYetIsAnnouncedOnceUntilItLeaves) {
  jObject_Item& item = Item(0, 8010001, 41, 300, 300);
  item.SetTimer(50);
  Press({DIK_LCONTROL});
  Press({DIK_LCONTROL});
  EXPECT_EQ(Notices(), std::vector<int32_t>{1074234});
  item.inUse = 0;
  Press({DIK_LCONTROL});
  item.inUse = 1;
  Press({DIK_LCONTROL});
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1074234, 1074234}));
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(ActionKeysTest, MoneyInReachIsAskedForWithThePlayersPosition) {
  jObject_Instantly_Item& money = g_pProject->instantItems[2];
  money.inUse = 1;
  money.active = 1;
  money.typeId = 6000100;
  money.serverId = 7;
  money.SetPos(390, 220);
  Press({DIK_LCONTROL});
  const auto sent = Sent(24);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 24u);
  EXPECT_EQ(GetLe16(m.data() + 2), 724);
  EXPECT_EQ(GetLe32(m.data() + 12), 6000100u);
  EXPECT_EQ(m[16], 7);
  EXPECT_EQ(GetLe16(m.data() + 18), 300);
  EXPECT_EQ(GetLe16(m.data() + 20), 290);
}

// The form change switches off what the three quick-bar rows and skill tab 10 hold switched on:
// the flags, the timers and both buff bars' icons go.
TEST_F(ActionKeysTest, TheFormToggleSwitchesOffTheQuickBarsToggledSkills) {
  QuickSlotsPortFake slots;
  slots.SetSkillReference(4, 0, 2);
  slots.SetSkillReference(17, 0, 5);  // named but switched off: left as it is
  SkillData& bar = info_->Skills().skillTab0[2];
  bar = {};
  bar.id = 501;
  bar.on = 1;
  bar.timerA = 40;
  SkillData& idle = info_->Skills().skillTab0[5];
  idle.id = 502;
  idle.timerA = 7;
  SkillData& tab10 = info_->Skills().skillTab10[3];
  tab10.id = 503;
  tab10.on = 1;
  tab10.timerA = 9;
  CGUIDialog buffs, skills;
  buffs.id = kBuffBarDialogId;
  skills.id = kSkillBuffBarDialogId;
  GUIManager.dialogList.Add(&buffs);
  GUIManager.dialogList.Add(&skills);
  AddSkillBuffIcon(*stage_, 501, 40);
  AddBuffIcon(*stage_, 503, 9);
  ASSERT_EQ(skills.controls.GetSize(), 1);
  ASSERT_EQ(buffs.controls.GetSize(), 1);

  Press({DIK_LSHIFT});
  ASSERT_EQ(Sent(16).size(), 1u);
  EXPECT_EQ(bar.on, 0);
  EXPECT_EQ(bar.timerA, 0);
  EXPECT_EQ(tab10.on, 0);
  EXPECT_EQ(tab10.timerA, 0);
  EXPECT_EQ(idle.timerA, 7);
  EXPECT_EQ(skills.controls.GetSize(), 0);
  EXPECT_EQ(buffs.controls.GetSize(), 0);
  GUIManager.dialogList.RemoveAll();
}

// Items of this stage alone (a negative server id) are taken here as a message 77 of the own
// character; on the special stage every ordinary item is, and its guide hears of it.
TEST_F(ActionKeysTest, LocalItemsAreTakenHereAndTheSpecialStagesGuideHearsOfThem) {
  struct Case {
    const char* what;
    int32_t stage;
    int32_t type;
    int32_t server_id;
    bool taken;            // handed over as message 77
    bool sent;             // asked of the server with message 76
    const char* notified;  // what the special stage's guide hears ("" nothing)
    bool sound;
  } cases[] = {
      {"a far local item", 20, 9900005, -4, true, false, "", false},
      {"an ordinary local item", 20, 8010001, -5, true, false, "", true},
      {"a local item of the far band's edge", 20, 9900000, -6, true, false, "", false},
      {"an ordinary item on the special stage", 92, 8010002, 41, true, false,
       "tutorial notify 5,8010002", true},
      {"a far server item on the special stage", 92, 9900007, 42, false, true,
       "tutorial notify 5,8820011", false},
      {"an ordinary server item elsewhere", 20, 8010003, 43, false, true, "", false},
  };
  player_.serverId = 77;
  size_t asked = 0;
  for (const Case& c : cases) {
    RecordingSoundPlayer sounds({"sound/Ui_Effect/UI_itempickup.wav"});
    StageFrameDialogPortFake dialogs;
    StageFrameEventPortFake events;
    GetStageState().CurrentStage = c.stage;
    if (c.sent) ++asked;
    jObject_Item& item = Item(0, c.type, c.server_id, 320, 300);
    Press({DIK_LCONTROL});
    item.inUse = 0;
    ASSERT_EQ(dialogs.taken.size(), c.taken ? 1u : 0u) << c.what;
    if (c.taken) {
      const std::vector<uint8_t>& m = dialogs.taken[0];
      EXPECT_EQ(GetLe16(m.data() + 2), 77) << c.what;
      EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 12)), 77) << c.what;
      EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 16)), c.server_id) << c.what;
      EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 20)), c.type) << c.what;
      EXPECT_EQ(m[24], 0) << c.what << ": not by a pet";
    }
    EXPECT_EQ(Sent(asked * 24).size(), asked) << c.what;
    std::vector<std::string> heard;
    for (const std::string& call : events.calls)
      if (call.rfind("tutorial notify", 0) == 0) heard.push_back(call);
    EXPECT_EQ(heard, std::string(c.notified).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.notified})
        << c.what;
    bool pickup_sound = false;
    for (const RecordingSoundPlayer::Sound& sound : sounds.Started())
      pickup_sound = pickup_sound || sound.id == 405;
    EXPECT_EQ(pickup_sound, c.sound) << c.what;
  }
  EXPECT_TRUE(Notices().empty());
}

// While either war-map effect holds state 13 the seal items stay on the ground; the next item
// in reach is taken instead, and a game master hears why.
TEST_F(ActionKeysTest, TheSealItemsStayOnTheGroundWhileAWarMapEffectHoldsThirteen) {
  Item(2, 8990079, 41, 310, 300);
  Item(6, 8010001, 42, 320, 300);
  stage_->WarMaps().StageEffectB.State = 13;
  AccountLevel = 2;
  Press({DIK_LCONTROL});
  AccountLevel = 0;
  stage_->WarMaps().StageEffectB.State = 0;
  const auto sent = Sent(24);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 42u);
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"[GM]아이템을 먹을 수 없습니다");
  Press({DIK_LCONTROL});
  const auto again = Sent(48);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(GetLe32(again[1].data() + 12), 41u) << "with the effect gone the seal item goes first";
}

TEST_F(ActionKeysTest, TheBuffBarKeyFoldsThePanelAndSwitchesTheStatusBar) {
  CGUIDialog panel, bar;
  panel.id = kSkillIconStripDialogId;
  panel.visible = 1;
  bar.id = kBuffBarDialogId;
  bar.visible = 1;
  CGUIStatic* slot = nullptr;
  for (uint32_t id = kSkillIconStripFirstCell; id <= 18613; ++id)
    ASSERT_TRUE(panel.AddStatic(id, 0, 0, nullptr, 0, 0, &slot));
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(panel.AddCheckBox(kSkillIconStripFoldBox, 0, 0, nullptr, 0, 0, 1, &box));
  CGUIStatic* icon = nullptr;
  ASSERT_TRUE(bar.AddStatic(kBuffBarFirstCell, 0, 0, nullptr, 0, 0, &icon));
  GUIManager.dialogList.Add(&panel);
  GUIManager.dialogList.Add(&bar);
  stage_->WorldMap().BuffPanelExpanded = 1;
  Press({DIK_F9});
  EXPECT_EQ(panel.GetControlById(kSkillIconStripFirstCell)->visible, 0);
  EXPECT_EQ(panel.GetControlById(18613)->visible, 0);
  EXPECT_EQ(panel.height, 32);
  EXPECT_EQ(stage_->WorldMap().BuffPanelExpanded, 0);
  EXPECT_EQ(box->checked, 0);
  EXPECT_EQ(bar.visible, 0);
  EXPECT_EQ(icon->visible, 0);
  Press({DIK_F9});
  EXPECT_EQ(panel.GetControlById(18612)->visible, 1);
  EXPECT_EQ(panel.height, 96);
  EXPECT_EQ(stage_->WorldMap().BuffPanelExpanded, 1);
  EXPECT_EQ(box->checked, 1);
  EXPECT_EQ(bar.visible, 1);
  EXPECT_EQ(icon->visible, 1);
  GUIManager.dialogList.RemoveAll();
}

// On the battle event's maps, while the event runs, its rounds (states 3 and 4) hold every key of
// a player who may not fight in them; other states and a player who may let them through.
TEST_F(ActionKeysTest, TheBattleEventsRoundsHoldTheKeysOfAPlayerWhoMayNotFight) {
  EventMapPortFake events;
  events.gt_event = true;
  events.gt_enabled = true;
  size_t sent = 0;
  struct Case {
    int32_t state;
    bool fights;
    bool sits;
  } cases[] = {{3, false, false}, {4, false, false}, {2, false, true}, {4, true, true}};
  for (const Case& c : cases) {
    events.gt_state = c.state;
    events.event_round = c.fights;
    stage_->Actions().PlayerActionCode = 0;
    Press({DIK_GRAVE});
    if (c.sits) ++sent;
    EXPECT_EQ(Sent(sent * 16).size(), sent) << c.state << " " << c.fights;
  }
  events.gt_enabled = false;
  events.gt_state = 3;
  stage_->Actions().PlayerActionCode = 0;
  Press({DIK_GRAVE});
  EXPECT_EQ(Sent((sent + 1) * 16).size(), sent + 1) << "the event not running";
}

// The PvP league's and the battle event's maps take the form key without a word; theme 105's
// other stages let it through.
TEST_F(ActionKeysTest, TheLeagueAndBattleEventMapsKeepTheFormKey) {
  GetStageState().CurrentTheme = 105;
  for (const int32_t stage : {1, 3, 11, 20}) {
    GetStageState().CurrentStage = stage;
    Press({DIK_LSHIFT});
  }
  EXPECT_TRUE(Sent(0).empty());
  EXPECT_TRUE(NoticeRecords().empty());
  GetStageState().CurrentStage = 5;
  Press({DIK_LSHIFT});
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 608);
}

// Scroll Lock starts the screen recording and stops it on the next press; the same pass still
// takes the form key. A player that is not in play yet gets neither.
TEST_F(ActionKeysTest, ScrollLockTogglesTheScreenRecordingAndThePassGoesOn) {
  VideoCapturePortFake capture;
  Press({DIK_SCROLL, DIK_LSHIFT});
  EXPECT_EQ(capture.toggles, 1);
  EXPECT_TRUE(capture.capturing);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 608);
  stage_->Actions().PlayerStateCode = -1;
  Press({DIK_SCROLL});
  EXPECT_EQ(capture.toggles, 2);
  EXPECT_FALSE(capture.capturing);
  Press({DIK_LSHIFT});
  EXPECT_EQ(capture.toggles, 2) << "a key other than Scroll Lock leaves the recording alone";
  stage_->Actions().PlayerStateCode = 0;
  Press({DIK_SCROLL});
  EXPECT_EQ(capture.toggles, 2) << "not in play yet";
}

}  // namespace
}  // namespace vaelmoor::test
