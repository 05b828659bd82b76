// The answers to other players' requests: what each yes and no sends, and the refusals that keep
// a yes from going out.
#include "features/field_handlers/player_request_replies.h"
#include "field/field_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/party_port.h"
#include "field/trade_port.h"
#include "gui/gui_button.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor::test {
namespace {

// Shows a request question, clicks one of its buttons through the GUI event table and compares
// what is sent, which boxes open and which notices appear. The handlers read the pending peer, the
// player mode, the guild war state and the current map from globals, so each test sets these
// before it answers. A yes first passes the refusal conditions, and a refused yes sends nothing.
// The box needs an event callback, but clicks go straight to the table's handler, so the callback
// does nothing.
uint32_t IgnoreBoxEvent(uint32_t, uint32_t, CGUIControl*) {
  return 0;
}

class PlayerRequestRepliesTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    ClearRecentSystemMessages();
    BuildSystemMessageDialog(&IgnoreBoxEvent);
    GetGuiEventTable().Clear();
    InstallFeatures();
    // A listed map that is no event map.
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 20;
  }
  void TearDown() override {
    CloseSystemMessage();
    GetGuiEventTable().Clear();
    HeldItemRef.Clear();
    SetStageFrameDialogPort(nullptr);
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  // The question of `kind` is shown and its button `id` is clicked.
  static void Answer(int32_t kind, uint32_t id) {
    ShowSystemMessage(u"?", kind, 0, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    GuiEvent event;
    event.code = kGuiEventClicked;
    event.id = id;
    event.control = SystemMessageDialog.GetButton(id);
    ASSERT_NE(event.control, nullptr) << id;
    // The handler is looked up by the button's id, as the event table does it, so the test also
    // fails when a button was never registered.
    GuiEventHandler* handler = GetGuiEventTable().CaseOf(id);
    ASSERT_NE(handler, nullptr) << id;
    // The question itself was recorded as a system message. Clearing it before the click leaves
    // only a box that the answer opens.
    ClearRecentSystemMessages();
    handler->OnGuiEvent(event);
    // The question closes with its answer; only a refusal's own box shows again.
    if (RecentSystemMessages().empty()) {
      EXPECT_EQ(SystemMessageDialog.visible, 0) << id;
    }
  }
  static std::vector<uint8_t> Message(uint16_t type, std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> m(12 + 4 * words.size());
    // The header stays zero except for the type at offset 2, the same form that SentBodies gives
    // to the sent messages.
    PutLe16(m.data() + 2, type);
    size_t at = 12;
    for (uint32_t w : words) {
      PutLe32(m.data() + at, w);
      at += 4;
    }
    return m;
  }
  // The sent messages with their headers' serial and checksum bytes left out.
  std::vector<std::vector<uint8_t>> SentBodies() {
    std::vector<std::vector<uint8_t>> out;
    for (auto m : Sent()) {
      // A message shorter than its header has no body to compare and would make the copy from
      // offset 12 run past the end.
      if (m.size() < 12) continue;
      std::vector<uint8_t> bare(12, 0);
      PutLe16(bare.data() + 2, GetLe16(m.data() + 2));
      bare.insert(bare.end(), m.begin() + 12, m.end());
      out.push_back(bare);
    }
    return out;
  }
  std::vector<int32_t> BoxTexts() {
    std::vector<int32_t> out;
    for (const auto& r : RecentSystemMessages())
      out.push_back(std::stoi(std::string(r.text.begin() + 1, r.text.end())));
    return out;
  }
  StringTableFixture texts_{
      {1061054, 1063036, 1065197, 1065207, 1060052, 1061053, 1065024, 1065072}, {}};
};

TEST_F(PlayerRequestRepliesTest, TheTradeAnswersSendTheirValueAndDropTheHeldItem) {
  // An item is held before the answer so that the change to -1 and 0xFF shows that the yes let go
  // of it.
  HeldItemRef.Set(8010000, 0, 4);
  GetStageState().PendingTradePeer = 17;
  Answer(37501, 37002);
  EXPECT_EQ(SentBodies(), (std::vector<std::vector<uint8_t>>{Message(147, {1, 0xFFFFFFFFu})}));
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
  EXPECT_EQ(GetStageState().PendingTradePeer, 17) << "only the no forgets the partner";
  // The answer word is now 0, and in contrast to the yes the pending partner is reset to -1.
  Answer(37501, 37003);
  EXPECT_EQ(SentBodies(), (std::vector<std::vector<uint8_t>>{Message(147, {0, 0xFFFFFFFFu})}));
  EXPECT_EQ(GetStageState().PendingTradePeer, -1);
}

TEST_F(PlayerRequestRepliesTest, ThePartyYesSendsOneAndTheNoZero) {
  Answer(37502, 37004);
  EXPECT_EQ(SentBodies(), (std::vector<std::vector<uint8_t>>{Message(156, {1})}));
  Answer(37502, 37005);
  EXPECT_EQ(SentBodies(), (std::vector<std::vector<uint8_t>>{Message(156, {0})}));
}

TEST_F(PlayerRequestRepliesTest, ThePartyYesIsRefusedByTheFirstConditionThatHolds) {
  // Several conditions hold at once in the first rows, and the box tells which was tested first.
  // Row one has mode 2, the faction zone and war 2 together and must give 1061054; with mode 0 the
  // same map gives 1063036. The guild war answers only when nothing before it does.
  struct Case {
    const char* what;
    int32_t mode, war, theme, stage;
    int32_t box;     // 0: a notice instead
    int32_t notice;  // 0: none
  } cases[] = {{"special mode", 2, 2, 15, 21, 1061054, 0},
               {"faction zone", 0, 2, 15, 21, 1063036, 0},
               {"chaos war", 0, 2, 10, 41, 1065197, 0},
               {"chaos server war", 0, 2, 301, 1, 0, 1065207},
               {"guild war", 0, 2, 1, 20, 1060052, 0},
               {"mode 3 and war 1 refuse nothing", 3, 1, 1, 20, 0, 0}};
  for (const Case& c : cases) {
    // Notices add up over the rows, so the count starts from zero for each case.
    MainNoticeLines.count = 0;
    GetStageState().PlayerMode = c.mode;
    GuildWarState = c.war;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    Answer(37502, 37004);
    const bool refused = c.box != 0 || c.notice != 0;
    EXPECT_EQ(BoxTexts(), c.box != 0 ? std::vector<int32_t>{c.box} : std::vector<int32_t>{})
        << c.what;
    EXPECT_EQ(Notices(), c.notice != 0 ? std::vector<int32_t>{c.notice} : std::vector<int32_t>{})
        << c.what;
    // A refusal must leave the wire empty; otherwise exactly one message 156 goes out.
    EXPECT_EQ(Types(Sent()), refused ? std::vector<uint32_t>{} : std::vector<uint32_t>{156})
        << c.what;
  }
}

TEST_F(PlayerRequestRepliesTest, TheDuelYesNamesTheRequesterUnlessRefused) {
  // The yes carries the requester's id before the answer word: 42, then 1.
  GetStageState().PendingDuelPeer = 42;
  Answer(37503, 37006);
  EXPECT_EQ(SentBodies(), (std::vector<std::vector<uint8_t>>{Message(165, {42, 1})}));

  GetStageState().PlayerMode = 1;
  Answer(37503, 37006);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1061053});
  EXPECT_TRUE(Sent().empty());

  MainNoticeLines.count = 0;
  // The mode goes back to 0 first, so that the map 2/5 is the only reason left for the refusal.
  GetStageState().PlayerMode = 0;
  GetStageState().CurrentStage = 5;
  GetStageState().CurrentTheme = 2;  // not a listed map
  Answer(37503, 37006);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1065024});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor::test
