// The stage's left-button release and its world-object actions, and the NPC dialogue keys'
// talk step, against an in-process field server on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "../objects/object_fixtures.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/character_hud_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/key_config_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "support/keeper_game_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/object_finder_port_fake.h"
#include "support/sized_sprite.h"
#include "support/stage_click_port_fake.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// Drives the stage's mouse handlers and the NPC dialogue key pass directly, then reads the effects
// from outside: messages that reached the loopback field server, notice lines, system message
// boxes and the calls recorded by the port fakes. A test arranges hover ids, window states or the
// pointer, calls Release or presses a key, and compares these records. Much of the state is global
// (hover control, channel, dialog list, own info pointer, notice count), so SetUp puts it at known
// values and TearDown undoes it before the fixture's members are destroyed. The field link has to
// stand before a release can send anything.
class StageReleaseTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    // The toolkit reset puts the null key configuration back; this test answers with its own.
    SetKeyConfigPort(&keys_);
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    // A failed link ends SetUp here, since the message checks of the tests below depend on it.
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 20;
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
    // Channel 0 is the one on which the event NPC's request goes out; the tests switch to channel
    // 1 to see it withheld.
    GetMyCharSelect().SetChannelIndex(0);
  }
  // The tests hover controls and list dialogues that live on their own stack, so these globals are
  // emptied here. The own info pointer is cleared while info_ still exists, and ResetGuiState
  // takes the key configuration port away from keys_ before that member dies.
  void TearDown() override {
    GUIHoverControl = nullptr;
    GetMyCharSelect().SetChannelIndex(-1);
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    MainNoticeLines.count = 0;
    StageTest::TearDown();
  }
  // Releases at point (0, 0), since the packed position is 0. The world actions are therefore
  // steered by the hover ids, or by MouseX and MouseY, and not by this call. Tests that need a
  // position in the message call OnLButtonUp themselves.
  void Release() { stage_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, 0, 0, 0); }
  // Returns the messages received since the link was made, not just the new ones. Callers pass the
  // total expected so far, 16 bytes for one 16-byte message and 32 for two, or 0 when no further
  // message is expected.
  std::vector<std::vector<uint8_t>> Sent(size_t at_least_bytes) {
    return ClientMessages(server_, at_least_bytes);
  }
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }
  // Gives the slots of pocket 3 an item id so that none is free. A test makes room again by
  // setting one slot's id back to 0.
  void FillPocketThree() {
    for (int32_t i = 0; i < GetPocketSlotCount(3); ++i)
      if (ItemData* item = info_->ItemAt(3, i)) item->itemId = 8810001;
  }

  // Each listed id resolves to the text "T" plus its number, so an expected u"T1041004" names the
  // string entry that was shown. A test that needs another id brings its own fixture.
  StringTableFixture texts_{{1041004, 1016087, 1040023, 1040049, 1040018, 1040044, 1030001}};
  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  StageClickPortFake features_;
  KeyConfigPortFake keys_;
};

TEST_F(StageReleaseTest, BehindItsGatesAReleaseLeavesEvenThePressFlags) {
  struct Case {
    const char* what;
    void (*apply)(MyStage&, StageClickPortFake&);
  } cases[] = {
      {"leave pending", [](MyStage& s, StageClickPortFake&) { s.BusyCounter = 1; }},
      {"quit pending", [](MyStage& s, StageClickPortFake&) { s.BusyCounter = 2; }},
      {"cut-scene", [](MyStage& s, StageClickPortFake&) { s.Map().FlashPlaying = 1; }},
      {"interface mode",
       [](MyStage& s, StageClickPortFake&) { s.WindowsData().InterfaceMode = 2; }},
      {"gamble", [](MyStage&, StageClickPortFake& f) { f.gamble = true; }},
      {"faction zone", [](MyStage&, StageClickPortFake& f) { f.faction_zone = true; }},
  };
  // The gates are opened again at the top of the loop and then one is closed, so a case can't pass
  // on the gate of the case before it. Both flags are set to 1 first; their still being 1
  // afterwards shows that the release stopped before its first step.
  for (const Case& c : cases) {
    stage_->BusyCounter = 0;
    stage_->Map().FlashPlaying = 0;
    stage_->WindowsData().InterfaceMode = -1;
    features_.gamble = features_.faction_zone = false;
    features_.calls.clear();
    c.apply(*stage_, features_);
    ButtonHeldFlag = 1;
    stage_->MouseData().LeftButtonHeld = 1;
    Release();
    EXPECT_EQ(ButtonHeldFlag, 1) << c.what;
    EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 1) << c.what;
    EXPECT_TRUE(features_.calls.empty()) << c.what;
  }
  // The control run: with the gates open, the flags left at 1 by the last case drop to 0. Without
  // it, the loop would also pass if a release did nothing under any condition.
  stage_->BusyCounter = 0;
  stage_->Map().FlashPlaying = 0;
  stage_->WindowsData().InterfaceMode = -1;
  features_.gamble = features_.faction_zone = false;
  Release();
  EXPECT_EQ(ButtonHeldFlag, 0);
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 0);
  EXPECT_FALSE(features_.calls.empty()) << "an open release reaches the feature windows";
}

TEST_F(StageReleaseTest, AnUnusableQuickSlotCellTakesTheReleaseAlone) {
  CGUIDialog bar;
  CGUIControl cell(&bar);
  // The key configuration is asked by the cell's distance from the first cell: the first id plus 4
  // gives index 4, which is the index marked unusable below.
  cell.id = kQuickSlotFirstCell + 4;
  GUIHoverControl = &cell;
  keys_.unusable = {4};
  keys_.lock_mode = 1;
  stage_->WorldData().HoverNpcId = 4300129;  // would send 908 if the world actions ran
  Release();
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"T1041004");
  EXPECT_EQ(notices[0].r, 255);
  EXPECT_EQ(notices[0].g, 175);
  EXPECT_EQ(notices[0].b, 0);
  EXPECT_EQ(notices[0].life, 1600);
  EXPECT_TRUE(keys_.calls.empty());
  EXPECT_TRUE(features_.calls.empty()) << "nothing is routed";
  EXPECT_TRUE(Sent(0).empty());

  // Lock mode decides what the unusable cell does: at 1 the notice appears, at 0 the key
  // configuration is opened and no notice is added.
  MainNoticeLines.count = 0;
  keys_.lock_mode = 0;
  Release();
  EXPECT_EQ(keys_.calls, (std::vector<std::string>{"open"}));
  EXPECT_TRUE(NoticeRecords().empty());

  // A usable cell lets the release go on to the world.
  keys_.calls.clear();
  // Index 3 is now the unusable one, so hovered cell 4 is usable. The same NPC hover that sent
  // nothing above now sends 908, which shows that the cell had held the release back.
  keys_.unusable = {3};
  Release();
  EXPECT_TRUE(keys_.calls.empty());
  const auto sent = Sent(20);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 908);
}

TEST_F(StageReleaseTest, TheEventNpcOfTheRoundAsksOnChannelZeroOnly) {
  stage_->WorldData().HoverNpcId = 4318001;
  stage_->NpcTalk().EventNpcRound = 1;
  Release();
  // The message type stands at offset 2 and the payload begins at offset 12, where this request
  // carries the round number.
  auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 1012);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);

  // Another round, another channel: nothing.
  stage_->NpcTalk().EventNpcRound = 2;
  Release();
  GetMyCharSelect().SetChannelIndex(1);
  stage_->NpcTalk().EventNpcRound = 1;
  Release();
  EXPECT_EQ(Sent(0).size(), 1u);
  EXPECT_TRUE(Boxes().empty());

  // A full pocket 3 gets the box instead of the request.
  GetMyCharSelect().SetChannelIndex(0);
  // NPC, round and channel fit again here, so the full pocket is the sole reason for the missing
  // request. The count of 1 is still the first message.
  FillPocketThree();
  Release();
  EXPECT_EQ(Sent(0).size(), 1u);
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1016087"}));
}

TEST_F(StageReleaseTest, TheTalkKeyNearAnEventNpcAsksTooAndStillTalks) {
  jObject_MyPlayer player;
  stage_->WorldData().HoverNpcId = 4300010;
  stage_->NpcTalk().EventNpcRound = 4;
  // The first key pass meets a full pocket: the box appears, and the pass ends without making the
  // dialogue keys active.
  FillPocketThree();
  PressOnly(*input_, {DIK_SPACE});
  ProcessNpcDialogueKeys(*stage_, player);
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1016087"}));
  EXPECT_EQ(stage_->NpcTalk().NpcKeysActive, 0) << "no conversation started";
  // One free slot is enough for the request. The second pass sends it with round 4, the value set
  // above, at offset 12.
  if (ItemData* item = info_->ItemAt(3, 5)) item->itemId = 0;
  PressOnly(*input_, {DIK_SPACE});
  ProcessNpcDialogueKeys(*stage_, player);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4u);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor {
// The field dispatcher's handler of message 68.
void OnPlayerList(const uint8_t* message, size_t available);
}  // namespace vaelmoor

namespace vaelmoor::test {
namespace {

// A seller and a board-game host announced by the area list are picked up by the mouse and
// reached by a click: the seller's shop is asked for (211), the host's room invites (29284). A
// character merely down (its status value above 0) is neither.
TEST_F(StageReleaseTest, TheAreaListsSellerAndRoomHostAreVisitedAndInvitedByAClick) {
  LoadBodyLookPack();
  GetStageState().WarpTheme = 1;
  GetStageState().WarpStage = 20;
  KeeperGamePortFake games;
  games.exists = true;
  StringTableFixture texts{{1030002}};
  ObjectFinderPortFake finder;
  // A 16-byte head with the entry count at offset 12, then three entries of 268 bytes, 820 bytes
  // in total. The length field at offset 4 is taken from the buffer, so it stays right if the
  // number of entries changes.
  std::vector<uint8_t> list(16 + 3 * 268, 0);
  PutLe16(list.data(), 0x0105);
  PutLe16(list.data() + 2, 68);
  PutLe16(list.data() + 4, static_cast<uint16_t>(list.size()));
  PutLe32(list.data() + 12, 3);
  // The second value goes to offset 44 of an entry and tells the three apart: 4 makes the seller,
  // 201 the room host and 0 neither.
  const std::pair<uint32_t, uint8_t> entries[] = {{60, 4}, {61, 201}, {62, 0}};
  for (size_t i = 0; i < 3; ++i) {
    uint8_t* e = list.data() + 16 + i * 268;
    PutLe32(e, entries[i].first);
    std::memcpy(e + 4, "Rook", 4);
    // The characters stand at 200, 300 and 400, while the body box made below is 40 wide. Their
    // boxes can't overlap, so a point inside one picks that character alone.
    PutLe16(e + 32, static_cast<uint16_t>(200 + 100 * i));
    PutLe16(e + 34, 300);
    e[36] = 1;
    e[44] = entries[i].second;
    std::memcpy(e + 178, "Wares", 5);
    std::memcpy(e + 228, "Room", 4);
    PutLe32(e + 260, kTestBodyLook);
  }
  OnPlayerList(list.data(), list.size());

  auto motions = MakeMotionSet({{u"m", {Frame(1)}}});
  std::vector<DrawCall> calls;
  auto body = MakeSprite({{40, 30}}, &calls);
  // The collision box covers the whole 40 by 30 frame. The pointer, placed 20 and 15 into the draw
  // box, therefore hits its middle.
  body->frames[0].boxCount = 1;
  body->frames[0].boxes = std::make_unique<CollisionBox[]>(1);
  body->frames[0].boxes[0] = CollisionBox{0, 40, 0, 30};
  // The handler chooses the pool slot, so a character is looked up by its server id among the
  // slots in use. The result is null when the list did not bring that id in.
  auto player = [&](int32_t id) -> jObject_Player* {
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.serverId == id) return &p;
    return nullptr;
  };
  // Picking by the mouse needs a visible, active character with a sprite and motions, which the
  // message alone doesn't provide here. The finder gets the same pointers, so a click resolves the
  // id to the character that was hovered.
  for (int32_t id : {60, 61, 62}) {
    jObject_Player* p = player(id);
    ASSERT_NE(p, nullptr) << id;
    p->visible = 1;
    p->active = 1;
    p->sprite = body.get();
    p->motionSet = motions.get();
    finder.players[id] = p;
  }
  // Character 62 keeps activity 0 but has a status value above 0. It checks that such a character
  // can be hovered without counting as a shop or a room.
  player(62)->SetStatusValue(1);

  struct Case {
    int32_t id;
    bool visit, invite;
  } cases[] = {{60, true, false}, {61, false, true}, {62, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    jObject_Player& p = *player(c.id);
    Rect box;
    ASSERT_TRUE(p.GetDrawBox(*g_pProject->GetMapView()->GetViewRect(), &box));
    MouseX.store(box.left + 20);
    MouseY.store(box.top + 15);
    // UpdateWorld turns the pointer position into the hover ids that Release then reads, so it has
    // to run between the two.
    stage_->UpdateWorld();
    EXPECT_EQ(stage_->WorldData().HoverPlayerId, c.id);
    EXPECT_EQ(stage_->WorldData().HoverPlayerActivityId, c.visit ? c.id : -1);
    // Sent returns the running total, so a case is judged by the difference: the seller adds one
    // message, the other two add none.
    const size_t sent_before = Sent(16).size();
    ClearRecentSystemMessages();
    Release();
    const auto sent = Sent(16);
    if (c.visit) {
      ASSERT_EQ(sent.size(), sent_before + 1);
      EXPECT_EQ(GetLe16(sent.back().data() + 2), 211);
      EXPECT_EQ(GetLe32(sent.back().data() + 12), 60u);
      EXPECT_EQ(GetStageState().VisitedShopOwnerId, 60);
    } else {
      EXPECT_EQ(sent.size(), sent_before);
    }
    EXPECT_EQ(Boxes(),
              c.invite ? std::vector<std::u16string>{u"T1030002"} : std::vector<std::u16string>{});
    // The opponent is -1 after the seller, becomes 61 with the host, and is still 61 after
    // character 62, because that click leaves it alone. The expectation depends on the order of
    // the cases.
    EXPECT_EQ(games.QWKeeperOpponent(), c.invite || c.id == 62 ? 61 : -1);
  }
  MouseX.store(0);
  MouseY.store(0);
}

TEST_F(StageReleaseTest, ShopsRefuseWhileTheOwnShopIsOpenAndOwnStallsAreNoticed) {
  jObject_Player& owner = g_pProject->players[3];
  owner.inUse = 1;
  owner.serverId = 55;
  owner.m_marks.shopSignKind = 1;
  ObjectFinderPortFake finder;
  finder.players[55] = &owner;
  stage_->WorldData().HoverPlayerId = 55;
  stage_->WorldData().HoverPlayerActivityId = 55;
  // With the own shop open the visit is refused by a box, yet the owner has already been looked up
  // and stored in ShopOwner. Closing the shop below lets the same hover send 211 with id 55.
  PrivateShopState = 2;
  Release();
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1040049"}));
  EXPECT_EQ(stage_->MouseData().ShopOwner, &owner);
  ASSERT_FALSE(finder.asked.empty());
  EXPECT_EQ(finder.asked.back().kind, 1);
  EXPECT_EQ(finder.asked.back().id, 55);
  EXPECT_EQ(finder.asked.back().filter, 0);

  PrivateShopState = 0;
  Release();
  auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 211);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 55u);
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, 55);

  // The player hover is dropped so that the release reaches the stall.
  stage_->WorldData().HoverPlayerId = -1;
  jObject_SHOPNPC& stall = g_pProject->shopNpcs[0];
  stall.inUse = 1;
  stall.serverId = 9;
  stall.shopState = 2;
  stage_->WorldData().HoverShopNpcId = 9;
  // The own character takes the stall's id, 9, which makes the stall its own. StallState 1 would
  // refuse a visit, but the notice for the own stall still comes, so that check goes first.
  MyCharacterId = 9;
  info_->Trade().StallState = 1;
  Release();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1040018") << "the own stall, even while visits are refused";
  MyCharacterId = 0;
  MainNoticeLines.count = 0;
  info_->Trade().StallState = 0;
  Release();
  // Two 16-byte messages by now: the shop request from above and the stall request, which is read
  // at index 1.
  sent = Sent(32);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[1].data() + 2), 431);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 9u);
}

// Counts the click events the NPC dialogue's controls raise.
int32_t g_clicks = 0;
// A dialogue callback is a plain function without a place for test state, so the counter stands
// outside and the test zeroes it before use.
uint32_t CountClicks(uint32_t event, uint32_t, CGUIControl*) {
  if (event == 0x0101) ++g_clicks;
  return 0;
}

TEST_F(StageReleaseTest, HoldingTheTalkKeyAdvancesTheDialogueOncePer700Ms) {
  SetTestClock(10000, LocalTime{});
  CGUIDialog dialogue;
  dialogue.id = kNpcDialogId;
  dialogue.callback = CountClicks;
  dialogue.AddButton(kNpcSayCompleteButton, 0, 0, nullptr, 0, 1, nullptr);
  dialogue.GetControlById(kNpcSayCompleteButton)->visible = 1;
  dialogue.visible = 1;
  GUIManager.dialogList.Add(&dialogue);
  jObject_MyPlayer player;
  player.moveSpeed = 3.0f;
  stage_->NpcTalk().NpcKeysActive = 1;
  g_clicks = 0;
  auto press = [&] {
    PressOnly(*input_, {DIK_SPACE});
    return ProcessNpcDialogueKeys(*stage_, player);
  };
  EXPECT_TRUE(press()) << "the open dialogue ends the pass";
  EXPECT_EQ(g_clicks, 1);
  EXPECT_EQ(player.moveSpeed, 0.0f);
  // The clock runs 10000, 10600, 10750. The press at 10600 comes 600 ms after the advance and does
  // nothing. The one at 10750 is 750 ms after it and advances again, so an ignored press does not
  // restart the 700 ms; otherwise just 150 ms would have passed.
  AdvanceTestClock(600);
  press();
  EXPECT_EQ(g_clicks, 1) << "within 700 ms of the last advance";
  AdvanceTestClock(150);
  press();
  EXPECT_EQ(g_clicks, 2);
  EXPECT_EQ(GetStageState().NpcAdvanced, 1);
  // The dialogue is a local, so it leaves the manager's list before its scope ends. The test clock
  // is put back as well, since it is shared.
  GUIManager.dialogList.RemoveAll();
  ClearTestClock();
}

TEST_F(StageReleaseTest, KeyConfigLayoutFollowsItsTabOnEveryRelease) {
  // Frame 4, 50 by 20, gives the tabs their size. With the window at (100, 200), the first tab
  // starts at x 113 and the second at 113 + 50 = 163, both in the 20 rows above the window, 180 to
  // 199.
  auto background = FramesOfSize({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {50, 20}});
  CGUIDialog window;
  window.id = kKeyConfigDialogId;
  window.x = 100;
  window.y = 200;
  window.sprite = background.get();
  // The slot lambda below dereferences the control it finds, so the cells whose visibility is read
  // have to be added first.
  for (uint32_t id : {60006u, 60075u, 60083u, 60154u})
    window.AddSlot(id, 0, 0, 1, 8, 8, 1, nullptr);
  window.AddButton(kKeyConfigSaveButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&window);
  stage_->WindowsData().KeyConfigOpen = 1;
  keys_.tab_mode = 2;
  auto slot = [&window](uint32_t id) { return window.GetControl(id, kGuiSlot)->visible; };
  // Outside both tabs: the current tab's layout is applied again.
  stage_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, (500u << 16) | 500u, 0, 0);
  EXPECT_EQ(slot(kKeyConfigGroup0FirstCell), 0);
  EXPECT_EQ(slot(kKeyConfigListBFirstCell), 1);
  EXPECT_EQ(window.GetControlById(kKeyConfigSaveButton)->y, 136);
  // Tab 2 lies right of tab 1 (x 113..162, then 163..212; y 180..199); the held action is
  // sorted first and put down.
  keys_.held = 3;
  stage_->OnLButtonUp(nullptr, WM_LBUTTONUP, 0, (190u << 16) | 170u, 0, 0);
  // Point (170, 190) falls into the right tab. The single recorded call also shows that the
  // earlier release outside the tabs sorted nothing. After the sort, held is back at -1 and mark
  // at 0xFFFF.
  EXPECT_EQ(keys_.calls, (std::vector<std::string>{"sort 3"}));
  EXPECT_EQ(keys_.held, -1);
  EXPECT_EQ(keys_.mark, 0xFFFF);
  EXPECT_EQ(keys_.tab_mode, 1);
  EXPECT_EQ(slot(kKeyConfigFirstKeyCell), 0);
  EXPECT_EQ(slot(kKeyConfigFirstKeypadCell), 1);
  EXPECT_EQ(slot(kKeyConfigGroup0FirstCell), 1);
  EXPECT_EQ(window.GetControlById(kKeyConfigSaveButton)->y, 260);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StageReleaseTest, TheWorldMapCloseButtonActsOnlyAfterItsPress) {
  WorldMapPortFake view;
  stage_->WorldMap().WorldMapSprite = FramesOfSize({{1, 1}, {1, 1}, {600, 400}});
  stage_->WorldMap().WorldMapStateA = 2;
  // Frame 2 is 600 by 400 and the map is centred, so its corner is the middle of the screen less
  // 300 and 200. Pointer positions are built from this corner and don't depend on the screen size.
  const int32_t left = GetScreenWidth() / 2 - 300, top = GetScreenHeight() / 2 - 200;
  MouseX = left + 530;
  MouseY = top + 10;
  // Value 1 does not count as a press: the map stays in state 2. With value 2 the same release
  // moves the state to 3, clears the target and sets the button back to 0. The hovered NPC would
  // send a message if the release got past the panel.
  stage_->WorldMap().WorldMapCloseButton = 1;
  stage_->WorldData().HoverNpcId = 4300129;
  Release();
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 2);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(Sent(0).empty()) << "no world action while a panel is open";
  stage_->WorldMap().WorldMapCloseButton = 2;
  Release();
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 3);
  EXPECT_EQ(stage_->WorldMap().WorldMapCloseButton, 0);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"clear target"}));
  // Elsewhere on the open map the click goes to the view, relative to the panel.
  stage_->WorldMap().WorldMapStateA = 2;
  MouseX = left + 40;
  MouseY = top + 50;
  Release();
  EXPECT_EQ(view.calls.back(), "click 40,50");
  MouseX = 0;
  MouseY = 0;
}

TEST_F(StageReleaseTest, TheOpenFactionRankingHoldsPressAndReleaseAndTheLotteryGridSeesReleases) {
  // The state questions (ending in '?') aside, what the feature windows were handed.
  auto handed = [this] {
    std::vector<std::string> out;
    for (const std::string& c : features_.calls)
      if (c.empty() || c.back() != '?') out.push_back(c);
    return out;
  };
  features_.faction_ranking = true;
  stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 0, 0, 0, 0);
  Release();
  EXPECT_EQ(handed(), (std::vector<std::string>{"faction down", "faction up"}))
      << "nothing behind the ranking screen gets the mouse";

  features_.faction_ranking = false;
  features_.lottery = true;
  features_.calls.clear();
  // An open lottery gets the release first and exactly once, though other windows may be handed it
  // afterwards. With the lottery closed, the same release doesn't reach it.
  Release();
  ASSERT_FALSE(handed().empty());
  EXPECT_EQ(handed().front(), "lottery");
  EXPECT_EQ(std::count(features_.calls.begin(), features_.calls.end(), "lottery"), 1);

  features_.lottery = false;
  features_.calls.clear();
  Release();
  EXPECT_EQ(std::count(features_.calls.begin(), features_.calls.end(), "lottery"), 0);
}

// Talking to the own spirit starts a fresh dialogue: the answers of the last conversation are
// forgotten as an NPC's conversation forgets them.
TEST_F(StageReleaseTest, TalkingToTheOwnSpiritForgetsTheLastAnswers) {
  TestDialogs dialogs;
  dialogs.Add(kNpcDialogId, false);
  ASSERT_GT(g_pProject->seances.Size(), 0);
  stage_->WorldData().HoverSeanceId = 7;
  ScriptingState& scripts = GetScriptingState();
  // The answers are seeded with values other than -1, so the -1 read after the release can come
  // just from the reset.
  scripts.RewardQuestId = 3;  // the quest the last talk rewarded
  scripts.RewardQuestWords = {0, 0};
  scripts.QuestRewardSlots[0] = {8000001, 0, 1};
  Release();
  EXPECT_EQ(scripts.RewardQuestId, -1);
  EXPECT_EQ(scripts.RewardQuestWords[0], -1);
  EXPECT_EQ(scripts.QuestRewardSlots[0].rewardId, -1);
}

}  // namespace
}  // namespace vaelmoor::test
