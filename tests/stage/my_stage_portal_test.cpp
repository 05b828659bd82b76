/*
 * Feeds key presses through a headless keyboard into the stage's key pass and checks what portals,
 * stall items and quick-slot items do with them. A test places the character on a map, lays a
 * portal around it if needed, presses a key and then reads the stage's action fields, the notices
 * or boxes, and the messages that reached the server. Much of the state is global (the project's
 * warps, the stage state, the own character's info), so set-up and tear-down reset it around each
 * test. A key counts as pressed only when an input update without it comes before one with it,
 * which the press helpers take care of.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../field/field_test_support.h"
#include "core/chapter_machine.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/text_routines.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/item_drag_state.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_notices.h"
#include "stage/pending_move_request_state.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "state/state_field_own_state.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/auto_hunt_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/quick_slots_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The stage's portals against an in-process field server on 127.0.0.1.
class PortalTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetStateState();
    ResetGuiState();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");  // the key map (Space is action 9) lives there
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server_));
    MyCharacterId = 9;
    info_->loaded = 1;
    info_->Stats().hp = 100;  // alive: at 0 the key pass ends before the movement keys
    // The global only borrows the object; info_ owns it, and TearDown clears the global while the
    // object still exists.
    g_pMyInfoState = info_.get();
    stage_->StageStarted = 1;
    LoadMap(1, 1);
    At(1, 1);
    // This spot lies inside the area that Portal() lays out, so a test has to move the player only
    // to get outside it.
    player_.SetPos(100, 100);
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetGameDataState();
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  static void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // One portal around the player leading to (theme, stage) at (300, 200).
  static void Portal(int32_t theme, int32_t stage) {
    WarpRecord warp;
    warp.area = Rect{80, 60, 100, 120};  // the player stands on its right edge
    warp.targetTheme = theme;
    warp.targetStage = stage;
    warp.targetX = 300;
    warp.targetY = 200;
    // The list and its count are separate fields and must be set together. Each call replaces the
    // portals of the call before.
    g_pProject->warps = {warp};
    g_pProject->warpCount = 1;
  }
  // The update with an empty keyboard releases Down first, so the second update sees a new press
  // even when an earlier call left the key held. Down stays held on return, which some tests use
  // to check a key that is held but not pressed again.
  void PressDown() {
    KeyboardState none{};
    HeadlessInput::SetKeyboardState(none);
    input_->Update();
    HeadlessInput::SetKey(DIK_DOWN, true);
    input_->Update();
    ProcessStageKeys(*stage_, &player_);
  }
  // Releases everything and then presses the one key, for the same reason as PressDown. The key
  // pass runs once per call.
  void PressKey(uint8_t key) {
    KeyboardState none{};
    HeadlessInput::SetKeyboardState(none);
    input_->Update();
    HeadlessInput::SetKey(key, true);
    input_->Update();
    ProcessStageKeys(*stage_, &player_);
  }
  void PressSpace() { PressKey(DIK_SPACE); }
  // What the client sent, wrappers opened (waits for `bytes` first; 0: a short quiet wait).
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }

  LoopbackServer server_;
  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
};

// The redirect shows only in the message: the portal leads to theme 1101, the message asks for
// 1121, and the stage's own record still says 1101.
TEST_F(PortalTest, AHighLevelCharacterGoesToTheOtherTownOfTheTheme) {
  info_->Character().level = 125;
  Portal(1101, 1);
  PressDown();
  const auto sent = Sent(28);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 28u);
  // Message 133 carries the theme at 12, the stage at 14 and the portal's target x at 16, all
  // little-endian 16-bit values.
  EXPECT_EQ(GetLe16(m.data() + 2), 133);
  EXPECT_EQ(GetLe16(m.data() + 12), 1121);
  EXPECT_EQ(GetLe16(m.data() + 14), 1);
  EXPECT_EQ(GetLe16(m.data() + 16), 300);
  EXPECT_EQ(GetLe32(m.data() + 20), 0u);
  EXPECT_EQ(GetLe32(m.data() + 24), 1u);
  EXPECT_EQ(stage_->Actions().PortalTargetTheme, 1101)
      << "the request keeps the portal's own target";
  EXPECT_EQ(stage_->Actions().PortalMoveRequested, 1);
  EXPECT_EQ(GetStageState().PortalMoveSent, 1);
}

// Leaving 101_4 for 1_2 sends message 660 with the value 3 at byte 12. No map move is requested
// beside it, so the request flag stays 0.
TEST_F(PortalTest, TheEventExitSendsOnlyItsOwnMessage) {
  At(101, 4);
  Portal(1, 2);
  PressDown();
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 660);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
}

TEST_F(PortalTest, APortalIntoTheLoadedMapMovesThePlayerWithoutAMessage) {
  // The target equals the map that SetUp loaded, so the key pass sets the position itself and the
  // server hears nothing.
  Portal(1, 1);
  PressDown();
  EXPECT_DOUBLE_EQ(player_.x, 300.0);
  EXPECT_DOUBLE_EQ(player_.y, 200.0);
  EXPECT_TRUE(Sent(0).empty());
}

// Down closes the shop windows before any portal is looked at, also where none is entered: the
// shop 27000 always, the shop chat 27006 with 27000's and its own list emptied, the pending
// purchase and the count dialog 33000.
TEST_F(PortalTest, DownClosesTheShopWindowsFirst) {
  TestDialogs dialogs;
  CGUIDialog& shop = dialogs.Add(kNpcShopDialogId);
  CGUIListBoxMCol* shop_list = nullptr;
  ASSERT_TRUE(shop.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 5, &shop_list));
  shop_list->AddItem(5, 1, 0, 0);
  // No portal is laid out yet, so this press shows that the closing does not depend on one. Only
  // the shop window exists, and its list keeps its row.
  PressDown();
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(shop_list->ItemPairRows.GetSize(), 1) << "without the shop chat the list stays";

  // The shop is shown again and the chat window added. With both present, the same key now empties
  // both lists.
  shop.visible = 1;
  CGUIDialog& chat = dialogs.Add(kShopRepurchaseDialogId);
  CGUIListBoxMCol* chat_list = nullptr;
  ASSERT_TRUE(chat.AddListBoxMCol(kShopRepurchaseList, 0, 0, 100, 20, 5, &chat_list));
  chat_list->AddItem(6, 1, 0, 0);
  CGUIDialog& count = dialogs.Add(kCountBoxDialogId);
  ShopPurchase = {3, 8800001, 500};
  DialogHidePending = 1;
  GuiMouseCaptured = 1;
  // A portal within the loaded map gives a visible effect without a message, which shows that the
  // key pass goes on after closing the windows.
  Portal(1, 1);
  PressDown();
  EXPECT_EQ(GuiMouseCaptured, 0) << "the count box lets the mouse go";
  EXPECT_DOUBLE_EQ(player_.x, 300.0) << "the portal is still used";
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(chat.visible, 0);
  EXPECT_EQ(count.visible, 0);
  EXPECT_EQ(shop_list->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(chat_list->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(ShopPurchase.itemId, 0);
  EXPECT_EQ(DialogHidePending, 0);
}

// A refused portal leaves a pending move request and what the mouse holds; the map move drops
// them (the request's count -1 too).
TEST_F(PortalTest, TheMapMoveDropsThePendingItemMoveAndWhatTheMouseHolds) {
  // Fills four separate globals with values that differ from the empty mark -1, so that both
  // keeping and dropping them can be seen.
  auto hold = [] {
    GetPendingMoveRequest().words = {7, 4, 2};
    HoverItemPos.kind = 1;
    HoverItemPos.index = 2;
    HeldItemRef.Set(8800001, 1, 3);
    HeldSlotContent.id = 503;
  };
  info_->Character().level = 125;
  Portal(1101, 1);
  hold();
  // Status 72 makes the portal refuse. The press must then leave the held things exactly as they
  // were.
  stage_->Actions().OwnStatusByte = 72;
  PressDown();
  EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{7, 4, 2}));
  EXPECT_EQ(HeldItemRef.itemId, 8800001);
  stage_->Actions().OwnStatusByte = 0;
  PressDown();
  // Exactly one message after two presses: the refused one sent nothing.
  ASSERT_EQ(Sent(28).size(), 1u);
  EXPECT_EQ(GetPendingMoveRequest().words, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(HoverItemPos.kind, -1);
  EXPECT_EQ(HoverItemPos.index, -1);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldSlotContent.id, -1);
}

TEST_F(PortalTest, RefusalsSendNothing) {
  // Each case names where the character stands, where the portal leads and the one thing that
  // should hold it back.
  struct Case {
    const char* name;
    int32_t theme, stage, toTheme, toStage;
    uint8_t level, status;
  };
  info_->Quests().m_QuestData[1111].state = 1;  // the level alone holds the first case back
  for (Case c :
       {Case{"level below 10", 1, 97, 1, 98, 9, 0}, Case{"closed crossing", 50, 1, 51, 4, 50, 0},
        Case{"status 72", 1, 1, 2, 1, 50, 72}}) {
    At(c.theme, c.stage);
    info_->Character().level = c.level;
    stage_->Actions().OwnStatusByte = c.status;
    Portal(c.toTheme, c.toStage);
    PressDown();
    EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0) << c.name;
  }
  // One look after the loop covers all three cases, since a message from any of them would still
  // be in the list.
  EXPECT_TRUE(Sent(0).empty());
  stage_->Actions().OwnStatusByte = 0;
  At(1, 97);
  // The same crossing as the first case with one level more: 9 is refused, 10 passes.
  info_->Character().level = 10;
  Portal(1, 98);
  PressDown();
  ASSERT_EQ(Sent(28).size(), 1u) << "at level 10 the move goes out";
}

TEST_F(PortalTest, DuringAPvpMatchEveryPortalUnderThePlayerSaysSoAndNoneIsUsed) {
  StringTableFixture strings({1065008});
  stage_->Actions().PvpMatchActive = 1;
  Portal(2, 1);
  // Both portals cover the player, so the refusal is said once for each, which gives the two
  // notices below.
  g_pProject->warps.push_back(g_pProject->warps[0]);  // a second one over the first
  g_pProject->warpCount = 2;
  PressDown();
  ASSERT_EQ(NoticeRecords().size(), 2u);
  for (const auto& notice : NoticeRecords()) {
    EXPECT_EQ(notice.text, u"T1065008");
    EXPECT_EQ(notice.r, 255);
    EXPECT_EQ(notice.g, 0);
    EXPECT_EQ(notice.life, 1600);
  }
  EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
  EXPECT_TRUE(Sent(0).empty());
  stage_->Actions().PvpMatchActive = 0;
  PressDown();
  // The two portals still overlap here, yet only one request goes out.
  EXPECT_EQ(Sent(28).size(), 1u) << "after the match the portal works";
}

// The same party meets the portal in two war phases: phase 2 refuses with a notice, phase 1 lets
// the move go out.
TEST_F(PortalTest, DuringTheGuildWarAPartyMayNotLeave) {
  StringTableFixture strings({1060027});
  GetStageState().GuildWarPhase = 2;
  GetPartyState().PartyActive() = 1;
  Portal(2, 1);
  PressDown();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1060027");
  EXPECT_TRUE(Sent(0).empty());
  GetStageState().GuildWarPhase = 1;
  PressDown();
  EXPECT_EQ(Sent(28).size(), 1u) << "before the battle the party may go";
}

TEST_F(PortalTest, AutoHuntAndTheArenaGuardKeepThePortalsShut) {
  Portal(2, 1);
  {
    // The fake lives only in this block, so a running hunt cannot be what refuses in the arena
    // part below.
    AutoHuntPortFake hunt;
    hunt.running = true;
    PressDown();
    EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
  }
  At(1961, 1);
  // On 1961_1 the monster in slot 0 decides: while its active flag is set the exit refuses, and
  // clearing the flag is enough to open it.
  jObject_Monster* guard = g_pProject->GetMonster(0);
  ASSERT_NE(guard, nullptr);
  guard->active = 1;
  PressDown();
  EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
  EXPECT_TRUE(Sent(0).empty());
  guard->active = 0;
  PressDown();
  EXPECT_EQ(Sent(28).size(), 1u) << "with the guard gone the exit opens";
}

TEST_F(PortalTest, HoldingDownOnTheTutorialStepCountsTheKey) {
  // Without portals the key has nothing else to do, so the counter is the only effect looked at.
  g_pProject->warps.clear();
  g_pProject->warpCount = 0;
  At(1, 90);
  stage_->Actions().TutorialStep = 26;
  PressDown();
  EXPECT_EQ(stage_->Actions().TutorialKeyCount, 1);
  input_->Update();  // still held, not pressed again: counted all the same
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Actions().TutorialKeyCount, 2);
  // On step 27 a fresh press no longer counts, so the counter keeps the 2 from step 26.
  stage_->Actions().TutorialStep = 27;
  PressDown();
  EXPECT_EQ(stage_->Actions().TutorialKeyCount, 2);
}

// The rules of single crossings: quests, kill quotas, class and skills the target asks for.
class PortalMapRuleTest : public PortalTest {
 protected:
  void SetUp() override {
    PortalTest::SetUp();
    ResetStateState();
    // The kill rules ask script functions for a quest's monster and count, so the fixture opens a
    // script state of its own and defines both there.
    ScriptState = OpenSandboxedState();
    // Quest 2611 asks for 3 kills of monster 701; quest 2617 names no monster.
    const char* quests = R"lua(
function getkillMonsterID(id) if id == 2611 or id == 1511 or id == 2260 then return 701 end return 0 end
function getkillMonsterCount(id) return 3 end
)lua";
    ASSERT_EQ(LoadSourceChunk(ScriptState, quests, "=quests"), 0);
    // Loading only compiles the text; running the chunk is what defines the two functions.
    ASSERT_EQ(ProtectedScriptCall(ScriptState, 0, 0, 0), 0);
    // A crossing into the loaded map would just move the player and make no request, which would
    // leave these rules with nothing to check.
    LoadMap(7, 7);  // a map no crossing leads to
  }
  void TearDown() override {
    ResetScriptingState();
    PortalTest::TearDown();
  }
  // A character ready for every crossing: level 20, body type 1, a class, its first skills,
  // nothing unspent and every quest of the rules taken.
  void Ready() {
    info_->Character().level = 20;
    info_->Character().sex = 1;
    info_->Character().job1 = 1;
    info_->Stats().statPoints = 0;
    info_->Stats().skillPoints = 0;
    for (size_t i = 0; i < 4; ++i) info_->Skills().skillTab1[i].id = 100 + static_cast<int32_t>(i);
    // Clearing drops the states and kill counts that the case before changed; the lines below then
    // fill in the full set again.
    info_->Quests().m_QuestData.clear();
    for (int32_t q : {1111, 1528, 1529, 1912, 1918, 2261, 2266, 2613, 2619})
      info_->Quests().m_QuestData[q].state = 1;
    // Three kills is exactly the quota the script returns, so a case that lowers the number to 2
    // falls one short.
    for (int32_t q : {2611, 1511, 2260}) info_->Quests().m_QuestData[q].killMonster[701] = 3;
    player_.m_nMapRole = 0;
    player_.SetPos(100, 100);
  }
};

// Each case starts from a ready character and spoils one thing, so the expected text can only come
// from the rule named in the case. The crossing must refuse with exactly one box or one notice
// line, never both.
TEST_F(PortalMapRuleTest, EachCrossingRefusesUntilTheCharacterIsReady) {
  struct Case {
    const char* name;
    int32_t theme, stage, toTheme, toStage;
    // The entries are lambdas without captures, which convert to this plain function pointer. They
    // get the character's info and the player object to spoil.
    void (*unready)(MyInfoState&, jObject_MyPlayer&);
    bool box;  // a box, else a notice line
    int32_t kind, text;
  };
  using I = MyInfoState;
  using P = jObject_MyPlayer;
  const Case cases[] = {
      {"closed crossing", 50, 1, 51, 4, [](I&, P&) {}, true, kPlainNoticeKind, 1111023},
      {"event map entered", 1, 1, 101, 3, [](I&, P& p) { p.m_nMapRole = 2; }, true, 49260, 1041017},
      {"event map not entered", 1, 1, 101, 3, [](I&, P&) {}, false, 0, 1041040},
      {"event map left entered", 101, 3, 1, 2, [](I&, P& p) { p.m_nMapRole = 1; }, false, 0,
       1041041},
      {"event map left", 101, 3, 1, 2, [](I&, P&) {}, true, 70614, 1100043},
      {"quest 1111 not taken", 1, 97, 1, 98,
       [](I& i, P&) { i.Quests().m_QuestData[1111].state = 0; }, true, 70629, 1032015},
      {"quest 1528 (body 1)", 64, 94, 64, 96,
       [](I& i, P&) { i.Quests().m_QuestData[1528].state = 0; }, true, kPlainNoticeKind, 1032204},
      {"quest 1529 (body 2)", 64, 94, 64, 96,
       [](I& i, P&) {
         // Quest 1528 stays taken from Ready(), so the refusal shows that body type 2 is asked for
         // 1529.
         i.Character().sex = 2;
         i.Quests().m_QuestData[1529].state = 0;
       },
       true, kPlainNoticeKind, 1032204},
      {"quest 1918 (body 2)", 64, 84, 64, 86,
       [](I& i, P&) {
         // The same split by body type: 1912 stays taken and only 1918 is missing.
         i.Character().sex = 2;
         i.Quests().m_QuestData[1918].state = 0;
       },
       true, kPlainNoticeKind, 1032206},
      {"quest 2261", 64, 74, 64, 76, [](I& i, P&) { i.Quests().m_QuestData[2261].state = 0; }, true,
       kPlainNoticeKind, 1010181},
      {"kills of 2611", 64, 67, 64, 64,
       [](I& i, P&) { i.Quests().m_QuestData[2611].killMonster[701] = 2; }, true, kPlainNoticeKind,
       1015222},
      {"quest 2619 (body 2)", 64, 64, 64, 68,
       [](I& i, P&) {
         // Quest 2613 is still taken here, so the missing 2619 alone has to cause the refusal.
         i.Character().sex = 2;
         i.Quests().m_QuestData[2619].state = 0;
       },
       true, kPlainNoticeKind, 1010181},
      {"kills of 1511", 64, 97, 64, 94,
       [](I& i, P&) { i.Quests().m_QuestData[1511].killMonster.clear(); }, true, kPlainNoticeKind,
       1015222},
      {"kills of 2260", 64, 77, 64, 74,
       [](I& i, P&) { i.Quests().m_QuestData[2260].killMonster[701] = 0; }, true, kPlainNoticeKind,
       1015222},
      {"no class", 1, 98, 1, 1, [](I& i, P&) { i.Character().job1 = 0; }, true, 70631, 1021003},
      {"a first skill missing", 1, 98, 1, 1, [](I& i, P&) { i.Skills().skillTab1[3].id = 0; }, true,
       70631, 1090047},
      {"points unspent", 1, 4, 4, 1,
       [](I& i, P&) { i.Character().level = 14, i.Stats().statPoints = 1; }, true, 70633, 1022024},
      {"skill points unspent", 1, 4, 4, 1,
       [](I& i, P&) { i.Character().level = 3, i.Stats().skillPoints = 2; }, true, 70633, 1022024},
  };
  // The string table needs an entry for every text the cases expect. Several cases share a text,
  // so the list holds repeats.
  std::vector<int32_t> texts;
  for (const Case& c : cases) texts.push_back(c.text);
  StringTableFixture strings(texts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    At(c.theme, c.stage);
    Portal(c.toTheme, c.toStage);
    c.unready(*info_, player_);
    // Boxes and notices pile up across the loop. Without emptying both, the counts of one below
    // would fail from the second case on.
    ClearRecentSystemMessages();
    MainNoticeLines.count = 0;
    PressDown();
    EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
    // The fixture's entries read as T and the number, so 1041040 becomes T1041040. The digits are
    // plain ASCII and can be widened one by one.
    const std::string digits = "T" + std::to_string(c.text);
    const std::u16string text(digits.begin(), digits.end());
    if (c.box) {
      const auto boxes = RecentSystemMessages();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, text);
      EXPECT_EQ(boxes[0].kind, c.kind);
      EXPECT_TRUE(NoticeRecords().empty());
    } else {
      ASSERT_EQ(NoticeRecords().size(), 1u);
      EXPECT_EQ(NoticeRecords()[0].text, text);
      EXPECT_EQ(NoticeRecords()[0].r, 255);
      EXPECT_EQ(NoticeRecords()[0].b, 255);
      EXPECT_EQ(NoticeRecords()[0].life, 1000);
      EXPECT_TRUE(RecentSystemMessages().empty());
    }
  }
  // No refusal in the whole table may have reached the server, the exits from the event map
  // included.
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(PortalMapRuleTest, AReadyCharacterCrossesEveryGuardedPortal) {
  struct Crossing {
    int32_t theme, stage, toTheme, toStage;
  };
  // Body type 2 with the body type 1 quests missing: only its own quests count. Quest 2617
  // names no monster, so it owes no kills.
  const Crossing crossings[] = {
      {1, 97, 1, 98},   {64, 94, 64, 96}, {64, 84, 64, 86}, {64, 74, 64, 76}, {64, 67, 64, 64},
      {64, 64, 64, 68}, {64, 97, 64, 94}, {64, 77, 64, 74}, {1, 98, 1, 1},    {1, 4, 4, 1}};
  // Counts the crossings made, so that the wait at the end asks for the right number of bytes: ten
  // crossings of 28 bytes make 280.
  size_t expected = 0;
  for (const Crossing& c : crossings) {
    Ready();
    info_->Character().sex = 2;
    // These are taken by Ready() and dropped again here, so a check that ignored the body type
    // would refuse.
    for (int32_t q : {1528, 1912, 2261, 2613}) info_->Quests().m_QuestData[q].state = 0;
    // Body type 1 was refused at 64_67 with 2 of 3 kills. With none at all, the crossing passes
    // only if quest 2617 is the one asked.
    info_->Quests().m_QuestData[2611].killMonster.clear();
    At(c.theme, c.stage);
    Portal(c.toTheme, c.toStage);
    // The flag stays at 1 after a request. Without the reset, a crossing that refused would pass
    // on the flag of the one before.
    stage_->Actions().PortalMoveRequested = 0;
    PressDown();
    EXPECT_EQ(stage_->Actions().PortalMoveRequested, 1)
        << c.theme << "_" << c.stage << " to " << c.toTheme << "_" << c.toStage;
    ++expected;
  }
  EXPECT_EQ(Sent(28 * expected).size(), expected);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

// Three characters with 5 unspent points: level 15 passes, level 14 with class 1 is held, and
// level 14 with class byte 200 passes, since 200 read as a signed byte is -56 and does not count
// as a class.
TEST_F(PortalMapRuleTest, UnspentPointsHoldOnlyALowLevelCharacterWithAClass) {
  for (const auto& [level, job, moves] :
       {std::tuple{15, 1, true}, std::tuple{14, 1, false}, std::tuple{14, 200, true}}) {
    Ready();
    info_->Character().level = static_cast<uint8_t>(level);
    info_->Character().job1 = static_cast<uint8_t>(job);  // 200: a negative class byte
    info_->Stats().statPoints = 5;
    At(1, 4);
    Portal(4, 1);
    stage_->Actions().PortalMoveRequested = 0;
    PressDown();
    EXPECT_EQ(stage_->Actions().PortalMoveRequested, moves ? 1 : 0) << level << " " << job;
  }
}

TEST_F(PortalTest, StandingOutsideOrOnlyHoldingDownUsesNoPortal) {
  Portal(2, 1);
  // The area's right edge is at 100 and still counts as inside, so 101 is the first spot outside.
  player_.SetPos(101, 100);
  PressDown();
  // Back inside the portal, but the key is still down from the press outside. Only a new press may
  // use a portal.
  player_.SetPos(100, 100);
  input_->Update();  // Down still held, not pressed again
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Actions().PortalMoveRequested, 0);
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(PortalTest, SpaceWithAStallItemRefusesOffTheStallStagesAndNextToAnotherStall) {
  ASSERT_NE(info_->ItemAt(0, 0), nullptr);
  // The stall item sits in the first slot of the first pocket, which turns Space from an attack
  // into a request for a stall.
  info_->ItemAt(0, 0)->itemId = 8090011;
  StringTableFixture strings({1120029, 1120035});
  // A portal next to the player has a refusal of its own, so none may be left here.
  g_pProject->warps.clear();
  g_pProject->warpCount = 0;
  // Stage 70 is refused for the stage itself; 71, used further down, is one where stalls may
  // stand.
  At(1, 70);
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1120029");
  EXPECT_EQ(NoticeRecords()[0].r, 255);
  EXPECT_EQ(NoticeRecords()[0].g, 0);
  EXPECT_EQ(NoticeRecords()[0].life, 1600);
  EXPECT_EQ(player_.GetSkillStep(), 0) << "no attack either";

  At(1, 71);
  jObject_Player* other = g_pProject->GetFreePlayer();
  ASSERT_NE(other, nullptr);
  other->active = 1;
  other->visible = 1;
  // This flag makes the other player a stall of the same family as the item, and 80 across is
  // still too near.
  other->m_fishingState = 1;
  other->SetPos(180, 110);  // 80 across, 10 down
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 2u);
  EXPECT_EQ(NoticeRecords()[1].text, u"T1120035");
  EXPECT_TRUE(Sent(0).empty());

  // A stall of the other family does not stand in the way.
  other->m_fishingState = 0;
  other->m_gatherState = 1;
  PressSpace();
  // Message 224 is 12 bytes long. It is the first to go out, since both refusals above sent
  // nothing.
  const auto sent = Sent(12);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 224);
  EXPECT_EQ(stage_->Actions().StallCooldownA, 200);
  EXPECT_EQ(NoticeRecords().size(), 2u);

  // A second press within the cooldown sends nothing; the frame work after the world counts it
  // down.
  PressSpace();
  // The list still holds the earlier request, so a size of 1 means that nothing was added.
  EXPECT_EQ(Sent(0).size(), 1u);
  // Each call takes one off the cooldown, so 200 calls bring it from 200 to exactly 0.
  for (int i = 0; i < 200; ++i) UpdateAfterWorldScene(*stage_);
  EXPECT_EQ(stage_->Actions().StallCooldownA, 0);
  PressSpace();
  // Two requests of 12 bytes each, the first one included.
  EXPECT_EQ(Sent(24).size(), 2u);
}

// The own state's match state is the divination's: while it runs the stall waits.
TEST_F(PortalTest, SpaceWithAStallItemWaitsWhileTheDivinationRuns) {
  ASSERT_NE(info_->ItemAt(0, 0), nullptr);
  info_->ItemAt(0, 0)->itemId = 8090011;
  StringTableFixture strings({1061023});
  g_pProject->warps.clear();
  g_pProject->warpCount = 0;
  At(1, 71);
  StateFieldOwnState own;
  // Connects the own state to the stage, so the divination state set on the fake below reaches the
  // stall check.
  SetFieldOwnStatePort(&own);
  GuiBlockPortFake block;
  block.divination_state = 2;
  PressSpace();
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1061023");
  EXPECT_EQ(NoticeRecords()[0].life, 1000);
  EXPECT_TRUE(Sent(0).empty());
  block.divination_state = 0;
  PressSpace();
  EXPECT_EQ(Sent(12).size(), 1u) << "over: the stall is asked for";
  // The port points at a local object, so it has to be cleared before the function returns.
  SetFieldOwnStatePort(nullptr);
}

TEST_F(PortalTest, SpaceNextToAPortalRefusesTheStall) {
  ASSERT_NE(info_->ItemAt(0, 0), nullptr);
  info_->ItemAt(0, 0)->itemId = 8090111;
  StringTableFixture strings({1120030});
  At(1, 72);
  Portal(1, 2);
  PressSpace();
  // The single notice is the one about the portal and not the one about the stage, so 1_72 itself
  // is accepted. Space does not use the portal either, as nothing is sent.
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1120030");
  EXPECT_TRUE(Sent(0).empty());
  EXPECT_EQ(stage_->Actions().StallCooldownB, 0);
}

TEST_F(PortalTest, AQuickUseItemOnTheBarSendsItsCellIndexUnlessAPvpMatchRuns) {
  QuickSlotsPortFake slots;
  slots.banks[0][1] = {7810000, 2, 9};  // cell (0, 1): X
  StateItemFile items;                  // a usable item that is not pet food
  items.Add(14, ItemRecordWriter(14, 7810000).Field(5, 1)).PatchLast(14, 16, 2);
  items.Load();
  info_->Stats().hp = 50;
  // The match is tried first, with the same key and item, so the silence comes from the match and
  // not from a slot that cannot be used.
  stage_->Actions().PvpMatchActive = 1;
  PressKey(DIK_X);
  EXPECT_TRUE(Sent(0).empty());
  stage_->Actions().PvpMatchActive = 0;
  SendSerial = 41;
  PressKey(DIK_X);
  // The serial is a global, so it is put back to 0 as soon as the message has been built.
  SendSerial = 0;
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 281);
  EXPECT_EQ(GetLe32(&sent[0][8]), 41u) << "the quick use carries the send serial, as the bag's";
  // Of the cell's three values the last one, 9, is sent, not the 2 in the middle.
  EXPECT_EQ(sent[0][12], 9);
}

TEST_F(PortalTest, ThePetCombineAsksOnceAndThenWaitsForItsCooldown) {
  StringTableFixture texts{{1020060, 1020032}};
  QuickSlotsPortFake slots;
  slots.banks[0][1] = {7810000, 5, 3};  // cell (0, 1): X
  StateItemFile items;
  items.Add(14, ItemRecordWriter(14, 7810000).Field(5, 1)).PatchLast(14, 16, 2);
  items.Load();
  info_->Stats().hp = 50;
  // The bag slot is what the message will name, so the item has to lie in pocket 5, slot 3, as
  // well as on the bar.
  info_->ItemAt(5, 3)->itemId = 7810000;
  // The pet state bar's combine button is marked: the item goes to the combine.
  CGUIDialog pet_bar;
  pet_bar.id = kPetBarDialogId;
  CGUIButton* combine = nullptr;
  ASSERT_TRUE(pet_bar.AddButton(kPetBarFusionButton, 0, 0, nullptr, 0, 0, &combine));
  // The mark on this button decides the route: the same kind of item and key sent message 281 in
  // the test above and go to the combine here.
  combine->mouseOver = 1;
  GUIManager.dialogList.Add(&pet_bar);
  PressKey(DIK_X);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1020060") << "no pet summoned";
  // The first press was refused for want of a pet, and it started no cooldown, so this one can go
  // out at once.
  stage_->Actions().OwnSummonedPetId = 77;
  PressKey(DIK_X);
  const auto sent = Sent(16);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe16(&sent[0][2]), 644);
  EXPECT_EQ(sent[0][12], 3) << "the pocket-5 slot that holds the item";
  EXPECT_EQ(stage_->Actions().OwnPetCombineCooldown, 400);
  // One timer step takes the cooldown from 400 to 399. It is still running, so the next press gets
  // a notice and sends nothing.
  UpdateTimersBeforeInput(*stage_);
  PressKey(DIK_X);
  ASSERT_EQ(NoticeRecords().size(), 2u);
  EXPECT_EQ(NoticeRecords()[1].text, u"T1020032");
  EXPECT_EQ(Sent(0).size(), 1u);
  EXPECT_EQ(stage_->Actions().OwnPetCombineCooldown, 399);
  // The manager's list holds a pointer to the local pet_bar, which must be out of the list before
  // it goes out of scope.
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
