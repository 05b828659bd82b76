// The message-box replies of the 70330-70977 band: the captions questions' money checks and
// work start, leaving the tutorial, the cash-balance button, leaving the chat room, the stage's
// warp replies and the rows that close the box around their handler.
#include "ui/events/band_reply_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captions_case_fixture.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/own_display.h"
#include "support/map_location_port_fake.h"
#include "support/own_state_port_fake.h"
#include "support/recording_band_reply_port.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/band_reply_handlers.h"
#include "ui/events/cash_shop_state.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/npc_warp_state.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Drives the message-box replies through button clicks: Press shows a shared box, makes sure the
// reply button is in it and clicks it. The test then checks whether the box closed and which
// packets, questions or handler calls followed. Packets are read by offset, with the payload
// starting at 12. Cases that need a stage or a player point g_pMyStage at a local object and clear
// it again before that object goes out of scope.
class BandReplyCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
  }
  // The message box, shown, holding the reply button.
  CGUIButton* Reply(uint32_t id) {
    // The box is made on first use and shown again each time, because an earlier reply may have
    // hidden it. A button is added just when the box lacks it, so a reply that keeps its buttons
    // gets the same one back.
    if (box_ == nullptr) box_ = &Other(31000, true);
    box_->visible = 1;
    CGUIButton* b = box_->GetButton(id);
    if (b == nullptr) box_->AddButton(id, 108, 59, nullptr, 0, 1, &b);
    return b;
  }
  void Press(uint32_t id) { Click(Reply(id)); }
  // A reference into the live state: assigning {} to it resets the running service between table
  // rows.
  static ItemServiceState& Work() { return g_pMyInfoState->Display().service; }
  // Takes every packet sent since the last read and keeps those of one type, so a second call does
  // not see the same packets again.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  CGUIDialog* box_ = nullptr;
  test::RecordingBandReplyPort port_;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1071016, 1052018, 1131038}};
};

TEST_F(BandReplyCaseTest, TheCaptionsQuestionsCheckTheirFeeAtTheEdgeAndStartTheirStep) {
  struct Row {
    uint32_t reply;
    int64_t money;
    int32_t pendingKind;
    bool starts;
    int32_t step;
  };
  // Each fee is tried one below and exactly at its amount: 4,999,999 is refused and 5,000,000
  // starts step 8; 2,499,999 is refused and 2,500,000 starts step 12. Reply 70628 starts with no
  // money at all and takes its step from the pending box kind, 503.
  for (const Row& row : {Row{70605, 4'999'999, 0, false, 0}, Row{70605, 5'000'000, 0, true, 8},
                         Row{70626, 2'499'999, 0, false, 0}, Row{70626, 2'500'000, 0, true, 12},
                         Row{70628, 0, 503, true, 503}}) {
    SCOPED_TRACE(testing::Message() << row.reply << " with " << row.money);
    // State left by a started row would make the next refusal look like a start, so service,
    // messages and both buttons are put back first.
    Work() = {};
    ClearRecentSystemMessages();
    for (uint32_t id : {800014u, 800016u}) Captions().GetButton(id)->visible = 1;
    g_pMyInfoState->Pockets().money = row.money;
    St().PendingBoxKind = row.pendingKind;
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_EQ(Work().serviceRequestActive, row.starts ? 1 : 0);
    EXPECT_EQ(Work().serviceBusy, row.starts ? 1 : 0);
    EXPECT_EQ(Captions().GetButton(800014)->visible, row.starts ? 0 : 1);
    EXPECT_EQ(Captions().GetButton(800016)->visible, row.starts ? 0 : 1);
    if (row.starts) {
      EXPECT_EQ(Work().serviceMode, row.step);
      EXPECT_EQ(Work().serviceFrame, 0);
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1071016)});
    }
  }
  // Packets are not read inside the loop, so this covers all five rows: starting a step sends no
  // map move.
  EXPECT_TRUE(OfType(133).empty());
}

TEST_F(BandReplyCaseTest, LeavingTheTutorialTellsTheGuideTwiceBeforeTheWarpToTown) {
  // Without a guide nothing is sent and the box stays.
  test::TutorialGuidePortFake guide;
  Press(70613);
  EXPECT_TRUE(box_->visible);
  EXPECT_EQ(guide.resets, 0);
  EXPECT_TRUE(Sent().empty());

  guide.runs = true;
  Press(70613);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(guide.resets, 1);
  // Sent() is read whole here since the order across types matters: two 1010 packets with byte 0,
  // then 1, and the move last.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(Type(sent[k]), 1010);
    ASSERT_EQ(sent[k].size(), 16u);
    EXPECT_EQ(GetLe32(sent[k].data() + 8), 0u);
    EXPECT_EQ(sent[k][12], k);
  }
  EXPECT_EQ(Type(sent[2]), 133);
  EXPECT_EQ(GetLe16(sent[2].data() + 12), 1);
  EXPECT_EQ(GetLe16(sent[2].data() + 14), 1);
  EXPECT_EQ(GetLe16(sent[2].data() + 16), 2580);
  EXPECT_EQ(GetLe16(sent[2].data() + 18), 1147);
  EXPECT_EQ(GetNpcWarpState().PendingMapMove, (std::array<int16_t, 4>{-1, -1, -1, -1}));
}

TEST_F(BandReplyCaseTest, TheCashBalanceButtonAsksOnlyAboveElevenHundred) {
  CGUIDialog& shop = Other(70940, true);
  CGUIButton* balance = nullptr;
  shop.AddButton(70828, 0, 0, nullptr, 0, 1, &balance);
  // 1100 itself is still quiet; the question starts at 1101. The button sits in dialog 70940, so
  // it is clicked directly instead of through Press.
  GetCashShopState().CashBalanceC = 1100;
  Click(balance);
  EXPECT_TRUE(RecentSystemMessages().empty());
  GetCashShopState().CashBalanceC = 1101;
  Click(balance);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, StringText(1131038));
  EXPECT_EQ(boxes[0].kind, 70831);
}

TEST_F(BandReplyCaseTest, LeavingTheChatRoomClosesTheBoxAndTheShownRoomWithItsLines) {
  MyStage stage;
  g_pMyStage = &stage;
  CGUIDialog& room = Other(71542, true);
  CGUIListBox* lines = nullptr;
  room.AddListBox(71545, 0, 0, 100, 100, nullptr, 0, 0, &lines);
  ASSERT_NE(lines, nullptr);
  // The list needs a line, or the count of 0 below would prove nothing.
  lines->AddItem(u"hello", 0xFFFFFFFF, 0);
  stage.Chat().ChatRoomFlags = {1, 1};
  Press(70365);
  EXPECT_FALSE(box_->visible);
  EXPECT_FALSE(room.visible);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_EQ(stage.Chat().ChatRoomFlags, (std::array<uint8_t, 2>{0, 0}));

  // With the room already hidden only the box goes.
  stage.Chat().ChatRoomFlags = {1, 0};
  Press(70365);
  EXPECT_FALSE(box_->visible);
  // The flags stay as they were, so the first one alone does not make the reply clear them.
  EXPECT_EQ(stage.Chat().ChatRoomFlags, (std::array<uint8_t, 2>{1, 0}));
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheStageWarpRepliesSendTheirFreeMoves) {
  struct Row {
    uint32_t reply;
    uint16_t theme, stage, x, y;
  };
  // Theme, stage, x and y travel as u16 at offsets 12 to 18: reply 70630 asks for theme 1, stage
  // 98 at (2420, 720). The u32 at 20 is 0 and the one at 24 is 1 in all three.
  for (const Row& row :
       {Row{70630, 1, 98, 2420, 720}, Row{70632, 1, 1, 5650, 1560}, Row{70634, 4, 1, 6180, 850}}) {
    SCOPED_TRACE(row.reply);
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    const auto moves = OfType(133);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(GetLe16(moves[0].data() + 12), row.theme);
    EXPECT_EQ(GetLe16(moves[0].data() + 14), row.stage);
    EXPECT_EQ(GetLe16(moves[0].data() + 16), row.x);
    EXPECT_EQ(GetLe16(moves[0].data() + 18), row.y);
    EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
    EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
  }
}

TEST_F(BandReplyCaseTest, TheHandlerRowsCloseTheBoxOnlyWhereTheyShould) {
  struct Row {
    uint32_t reply;
    const char* handler;
    bool closes;
  };
  const Row kRows[] = {
      {70512, "OnItemUseConfirm70512", true}, {70517, "OnItemUseConfirm70517", true},
      {70610, "OnPetFusionConfirm", true},    {70618, "OnNpcReply658c", true},
      {70621, "OnNpcReply658e", true},

      {70936, "SearchItemsByName", false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.reply);
    port_.calls.clear();
    Press(row.reply);
    // Comparing with a one-entry list proves that the reply calls its handler once and no other on
    // the port. The item search, 70936, is the row that leaves the box open.
    EXPECT_EQ(port_.calls, std::vector<std::string>{row.handler});
    EXPECT_EQ(box_->visible, row.closes ? 0 : 1);
  }
}

TEST_F(BandReplyCaseTest, TheNpcRepliesCloseBothDialogsAndSendTheirOneValue) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  struct Row {
    uint32_t reply;
    uint16_t type;
    uint32_t value;
  };
  for (const Row& row : {Row{70615, 660, 3}, Row{70617, 658, 2}, Row{70620, 658, 5}}) {
    SCOPED_TRACE(row.reply);
    npc.visible = 1;
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_FALSE(npc.visible);
    const auto sent = OfType(row.type);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    // 660 carries a byte, 658 a u32.
    EXPECT_EQ(row.type == 660 ? sent[0][12] : GetLe32(sent[0].data() + 12), row.value);
    // For 658 this is the second byte of a small u32, for 660 the byte right after the value.
    EXPECT_EQ(sent[0][13], 0);
  }
}

TEST_F(BandReplyCaseTest, TheQuestChoiceAnswersByTheActivityStateAndTheYesHidesTheMessenger) {
  CGUIDialog& messenger = Other(71300, true);
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  struct Row {
    uint32_t reply;
    bool withPlayer;
    uint8_t activity;
    uint16_t type;
    uint8_t answer;
  };
  // 70506 is the yes and answers 1, 70507 the no and answers 0. Activity state 3 sends the answer
  // as 662; state 2, or no player at all, as 528. Yes and no each appear under both types, so
  // answer and type are checked independently.
  for (const Row& row : {Row{70506, false, 0, 528, 1}, Row{70507, true, 3, 662, 0},
                         Row{70506, true, 3, 662, 1}, Row{70507, true, 2, 528, 0}}) {
    SCOPED_TRACE(testing::Message() << row.reply << " " << int{row.activity});
    g_pMyStage = row.withPlayer ? &stage : nullptr;
    player.m_combat.activityState = row.activity;
    messenger.visible = 1;
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_EQ(messenger.visible, row.reply == 70506 ? 0 : 1);
    const auto sent = OfType(row.type);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    EXPECT_EQ(sent[0][12], row.answer);
  }
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheLeagueYesHidesTheWindowsAndWaitsWhileTheWaitingDialogShows) {
  test::StringTableFixture texts{{1065145}};
  CGUIDialog& info = Other(29100, true);
  CGUIDialog& exit = Other(17051, true);
  CGUIDialog& menu = Other(17000, true);
  CGUIDialog& waiting = Other(70802, true);
  // With the waiting dialog up the three windows hide and the notice appears, but 1816 is held
  // back; the second press, with that dialog hidden, sends it.
  Press(70810);
  EXPECT_FALSE(box_->visible);
  EXPECT_FALSE(info.visible || exit.visible || menu.visible);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065145));
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<3>(NewestNotice()), 255);
  EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
  EXPECT_TRUE(OfType(1816).empty());
  waiting.visible = 0;
  Press(70810);
  const auto sent = OfType(1816);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
}

TEST_F(BandReplyCaseTest, TheChaosWarEntriesSendTheirHeaderExceptOnTheCashShopMap) {
  for (const auto& [reply, type] :
       {std::pair{70908u, uint16_t{774}}, std::pair{70977u, uint16_t{786}}}) {
    SCOPED_TRACE(reply);
    // On theme 77 the reply closes the box and sends nothing; on theme 1 the same press sends 12
    // bytes, the header with no payload.
    GetStageState().CurrentTheme = 77;
    Press(reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_TRUE(OfType(type).empty());
    GetStageState().CurrentTheme = 1;
    Press(reply);
    const auto sent = OfType(type);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  }
  // The stage state is shared, so the theme is put back for the tests that follow.
  GetStageState().CurrentTheme = 0;
}

TEST_F(BandReplyCaseTest, TheWhisperEventYesSendsItsWindowsCheckBoxAndClosesTheWindow) {
  Press(70671);
  EXPECT_FALSE(box_->visible);
  EXPECT_TRUE(OfType(1021).empty()) << "no event window, nothing sent";
  CGUIDialog& host = Other(70667, true);
  CGUIDialog& result = Other(70673, true);
  CGUICheckBox* hostKeep = nullptr;
  CGUICheckBox* resultKeep = nullptr;
  host.AddCheckBox(70672, 225, 88, nullptr, 0, 1, 1, &hostKeep);
  result.AddCheckBox(70674, 225, 88, nullptr, 0, 1, 0, &resultKeep);
  // Opposite states tell the windows apart: 70679 must read 70674 and send 0, 70671 must read
  // 70672 and send 1. Equal states would hide a mix-up.
  hostKeep->checked = 1;
  resultKeep->checked = 0;
  Press(70679);
  auto sent = OfType(1021);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_FALSE(result.visible);
  EXPECT_TRUE(host.visible);
  Press(70671);
  sent = OfType(1021);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_FALSE(host.visible);
}

TEST_F(BandReplyCaseTest, TheSkillGroupResetUsesTheLastResetItemOfPocketThree) {
  GetUiState().SkillResetGroup = 3;
  GetUiState().PendingSkillResetRecord = 7;
  Press(70927);
  EXPECT_TRUE(OfType(780).empty()) << "without the item nothing is sent";
  EXPECT_FALSE(box_->visible);
  // The item lies in cells 2 and 9 of pocket 3, which is index 2 of the array. The packet names 9,
  // so the last match wins rather than the first.
  for (int32_t cell : {2, 9}) {
    ItemData& item = g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(cell)];
    item.itemId = 8841019;
    item.Count = 1;
  }
  Press(70927);
  const auto sent = OfType(780);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(sent[0][12], 3);
  EXPECT_EQ(sent[0][13], 7);
  EXPECT_EQ(sent[0][14], 9);
}

TEST_F(BandReplyCaseTest, TheItemUseSecondQuestionNamesTheOwnCharacterInItsSidesText) {
  // Side 0 uses 1074343 and side 1 uses 1074342, so the ids run against the side numbers. The own
  // name replaces %s.
  test::StringTableFixture texts{{},
                                 {{1074343, "%s of the first side?"}, {1074342, "%s, second?"}}};
  test::OwnStatePortFake own;
  own.ownName = u"Walker";
  Press(70332);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "no player, no question";
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  struct Row {
    int8_t side;
    const char16_t* text;
  };
  // Sides other than 0 and 1 still get the question, with an empty text.
  for (const Row& row : {Row{0, u"Walker of the first side?"}, Row{1, u"Walker, second?"},
                         Row{2, u""}, Row{-1, u""}}) {
    SCOPED_TRACE(row.side);
    ClearRecentSystemMessages();
    player.m_sideByte = row.side;
    Press(70332);
    ASSERT_EQ(RecentSystemMessages().size(), 1u);
    EXPECT_EQ(RecentSystemMessages()[0].kind, 70331);
    EXPECT_EQ(RecentSystemMessages()[0].text, row.text);
    EXPECT_TRUE(box_->visible);
  }
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheSecondNoClosesTheBoxAndTellsWhyAndTheItemOfferKeepsItsControl) {
  Press(70334);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1052018)});

  // 70341 hides the box but leaves its buttons; the offer goes out once item and button are
  // both known.
  CGUIButton* offer = Reply(70341);
  // Item known, button not: the click hides the box and sends nothing.
  GetNpcServiceState().ExchangeOfferItemId = 8000555;
  Click(offer);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(box_->GetButton(70341), offer);
  EXPECT_TRUE(OfType(908).empty()) << "no button kept";
  GetNpcServiceState().ExchangeOfferButtonId = 49329;
  Click(Reply(70341));
  const auto sent = OfType(908);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  // The packet carries 99 for button id 49329, not the id itself, followed by the item.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 99u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8000555u);
}

TEST_F(BandReplyCaseTest, TheSpecialSlotReplySendsTheAskingSlotsCodeAndShowsTheEffectThere) {
  StaticContentState& asked = GetStaticContentState();
  asked.SocketTargetSlot = 19;
  // The third value goes into the packet at offset 16; the first two place the effect, 18 further
  // on each axis: 300 becomes 318 and 412 becomes 430.
  asked.SocketEffectPosition = {300, 412, 27};
  Press(70623);
  EXPECT_FALSE(box_->visible);
  const auto sent = OfType(684);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 19u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 27u);
  const jObject_Effect* effect = SpecialSlotEquipEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetX(), 318.0);
  EXPECT_EQ(effect->GetY(), 430.0);
  EXPECT_TRUE(effect->visible);
  // A slot no code belongs to sends -1.
  asked.SocketTargetSlot = -1;
  Press(70623);
  // The slot code goes out as a u32, so -1 arrives as 0xFFFFFFFF. The first reply's packet was
  // already taken, which makes index 0 the new one.
  EXPECT_EQ(GetLe32(OfType(684)[0].data() + 12), 0xFFFFFFFFu);
  asked.SocketEffectPosition = {};
}

TEST_F(BandReplyCaseTest, TheTicketRepliesExchangeTheFirstStackOfTheirTicketInPocketFour) {
  state_->loaded = 1;
  struct Row {
    uint32_t reply;
    int32_t ticket;
  };
  for (const Row& row : {Row{70338, 8999021}, Row{70339, 8999020}}) {
    SCOPED_TRACE(row.reply);
    // Pocket 4 is index 3. It is emptied so that the first press of each row finds no ticket.
    g_pMyInfoState->Pockets().pockets[3] = {};
    // Without the ticket nothing goes out.
    Press(row.reply);
    EXPECT_TRUE(OfType(216).empty());
    // Cell 2 has the ticket with count 0 and is passed over, so cell 5 is the first real stack and
    // is chosen ahead of cell 9.
    Put(4, 2, row.ticket, 0);
    Put(4, 5, row.ticket, 3);
    Put(4, 9, row.ticket, 1);
    Press(row.reply);
    const auto sent = OfType(216);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 44u);
    EXPECT_EQ(GetLe16(sent[0].data() + 12), 30);
    EXPECT_EQ(sent[0][14], 4);
    EXPECT_EQ(sent[0][19], 5);
    EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  }
}

TEST_F(BandReplyCaseTest, TheInventorysSecondQuestionNeedsThePlayerAndItsYesSendsTheCell) {
  // Without a stage there is no player, and the question is not asked.
  Press(70686);
  EXPECT_TRUE(RecentSystemMessages().empty());
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  Press(70686);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 70685);
  g_pMyStage = nullptr;

  GetInventoryDialogs().InventoryDialog.gameValues[0] = 17;
  // Both replies send the same packet with the cell from gameValues[0]. The stage is already
  // cleared, so unlike the question they need no player.
  for (uint32_t reply : {70333u, 70687u}) {
    Press(reply);
    const auto sent = OfType(361);
    ASSERT_EQ(sent.size(), 1u) << reply;
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), 17u);
    EXPECT_TRUE(box_->visible) << "the box stays for its asker";
  }
}

TEST_F(BandReplyCaseTest, TheEventsNoClosesTheBoxAndSendsZero) {
  Press(70808);
  EXPECT_FALSE(box_->visible);
  const auto sent = OfType(1815);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u);
}

}  // namespace
}  // namespace vaelmoor
