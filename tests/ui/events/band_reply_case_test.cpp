// The message-box replies of the 70330-70977 band: the captions questions' money checks and
// work start, leaving the tutorial, the cash-balance button, leaving the chat room, the stage's
// warp replies and the rows that close the box around their handler.
#include "ui/events/band_reply_case.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/exchange_shop_ids.h"
#include "ui/dialogs/system_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "support/cash_shop_port_fake.h"
#include "support/feature_replies_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/events/band_reply_handlers.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/npc_warp_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Presses the reply buttons of the system message box and checks whether the box closes, which
// field messages go out and which new boxes or notices appear. Each press shows the box again,
// adds the button if it isn't there and sends the click through the event handling. The handlers
// take their input from global state such as the own character's pockets, the current stage, the
// kept cell of a dialog and the port fakes, so a test sets these up before pressing. Tests that
// point g_pMyStage at a local stage set it back to null at their end, since the pointer would
// otherwise outlive the object.
class BandReplyCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
  }
  // The message box, shown, holding the reply button.
  CGUIButton* Reply(uint32_t id) {
    // Makes the box on first use and shows it on every call, so a later check that it is hidden
    // speaks of the press just made and not of an earlier one.
    if (box_ == nullptr) box_ = &Other(kSystemMessageDialogId, true);
    box_->visible = 1;
    CGUIButton* b = box_->GetButton(id);
    if (b == nullptr) box_->AddButton(id, 108, 59, nullptr, 0, 1, &b);
    return b;
  }
  void Press(uint32_t id) { Click(Reply(id)); }
  static ItemServiceState& Work() { return g_pMyInfoState->Display().service; }
  // Reading Sent() empties it, so a loop can expect exactly one message per round, and messages of
  // other types are lost with the same call.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }

  // The box's kept cell as the inventory's question leaves it.
  void PressKept(uint32_t id, int32_t cell) {
    // Called first for the box itself: box_ is null until a reply has been asked for, and the cell
    // has to be stored before the click that reads it.
    Reply(id);
    box_->gameValues[0] = cell;
    Press(id);
  }

  CGUIDialog* box_ = nullptr;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{
      {1071016, 1052018, 1131038, 1041083, 1041065, 1010069, 1065207, 1130240, 1130241, 1130242}};
};

TEST_F(BandReplyCaseTest, TheCaptionsQuestionsCheckTheirFeeAtTheEdgeAndStartTheirStep) {
  // Both fees are met by the exact amount: 4,999,999 is refused and 5,000,000 starts step 8, and
  // likewise 2,500,000 starts step 12. The third reply asks for no money and takes its step from
  // the pending box kind.
  struct Row {
    uint32_t reply;
    int64_t money;
    int32_t pendingKind;
    bool starts;
    int32_t step;
  };
  for (const Row& row : {Row{70605, 4'999'999, 0, false, 0}, Row{70605, 5'000'000, 0, true, 8},
                         Row{70626, 2'499'999, 0, false, 0}, Row{70626, 2'500'000, 0, true, 12},
                         Row{70628, 0, 503, true, 503}}) {
    SCOPED_TRACE(testing::Message() << row.reply << " with " << row.money);
    // The service of a row that started would still be active in the next one, so the state is
    // cleared before each press, and both buttons are shown again for the same reason.
    Work() = {};
    ClearRecentSystemMessages();
    for (uint32_t id : {kCaptionsStartButton, kCaptionsCloseButton})
      Captions().GetButton(id)->visible = 1;
    g_pMyInfoState->Pockets().money = row.money;
    St().PendingBoxKind = row.pendingKind;
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_EQ(Work().serviceRequestActive, row.starts ? 1 : 0);
    EXPECT_EQ(Work().serviceBusy, row.starts ? 1 : 0);
    EXPECT_EQ(Captions().GetButton(kCaptionsStartButton)->visible, row.starts ? 0 : 1);
    EXPECT_EQ(Captions().GetButton(kCaptionsCloseButton)->visible, row.starts ? 0 : 1);
    if (row.starts) {
      EXPECT_EQ(Work().serviceMode, row.step);
      EXPECT_EQ(Work().serviceFrame, 0);
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1071016)});
    }
  }
  // Read after all rows: none of these replies, started or refused, sends a map move.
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
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // The two guide messages differ in byte 12 alone, which counts 0 and then 1, and both come
  // before the move.
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(Type(sent[k]), 1010);
    ASSERT_EQ(sent[k].size(), 16u);
    EXPECT_EQ(GetLe32(sent[k].data() + 8), 0u);
    EXPECT_EQ(sent[k][12], k);
  }
  EXPECT_EQ(Type(sent[2]), 133);
  // The move carries theme, stage, x and y as four 16-bit values from offset 12 on.
  EXPECT_EQ(GetLe16(sent[2].data() + 12), 1);
  EXPECT_EQ(GetLe16(sent[2].data() + 14), 1);
  EXPECT_EQ(GetLe16(sent[2].data() + 16), 2580);
  EXPECT_EQ(GetLe16(sent[2].data() + 18), 1147);
  // The move has gone out directly, so no map move may be left waiting: -1 in all four fields
  // means none is pending.
  EXPECT_EQ(GetNpcWarpState().PendingMapMove, (std::array<int16_t, 4>{-1, -1, -1, -1}));
}

TEST_F(BandReplyCaseTest, TheCashBalanceButtonAsksOnlyAboveElevenHundred) {
  CGUIDialog& shop = Other(kExchangeShopDialogId, true);
  CGUIButton* balance = nullptr;
  shop.AddButton(70828, 0, 0, nullptr, 0, 1, &balance);
  test::CashShopPortFake cash;
  // The limit itself is not enough: 1100 stays quiet and 1101 brings the question.
  cash.balance_c = 1100;
  Click(balance);
  EXPECT_TRUE(RecentSystemMessages().empty());
  cash.balance_c = 1101;
  Click(balance);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, StringText(1131038));
  EXPECT_EQ(boxes[0].kind, 70831);
}

TEST_F(BandReplyCaseTest, LeavingTheChatRoomClosesTheBoxAndTheShownRoomWithItsLines) {
  MyStage stage;
  g_pMyStage = &stage;
  CGUIDialog& room = Other(kChatRoomDialogId, true);
  CGUIListBox* lines = nullptr;
  room.AddListBox(kChatRoomLines, 0, 0, 100, 100, nullptr, 0, 0, &lines);
  ASSERT_NE(lines, nullptr);
  lines->AddItem(u"hello", 0xFFFFFFFF, 0);
  stage.Chat().ChatRoomFlags = {1, 1};
  Press(70365);
  EXPECT_FALSE(box_->visible);
  EXPECT_FALSE(room.visible);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_EQ(stage.Chat().ChatRoomFlags, (std::array<uint8_t, 2>{0, 0}));

  // With the room already hidden only the box goes.
  stage.Chat().ChatRoomFlags = {1, 0};
  // The flags {1, 0} must come through unchanged, which shows that the clearing of flags and lines
  // hangs on the room being visible and not on the reply alone.
  Press(70365);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(stage.Chat().ChatRoomFlags, (std::array<uint8_t, 2>{1, 0}));
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheStageWarpRepliesSendTheirFreeMoves) {
  struct Row {
    uint32_t reply;
    uint16_t theme, stage, x, y;
  };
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
    // Apart from their target the three moves are alike, with 0 at offset 20 and 1 at offset 24.
    EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
    EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
  }
}

TEST_F(BandReplyCaseTest, TheItemQuestionsYesNeedsAnActivityWithoutTheFishingByte) {
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  // The message takes its pocket from here and its cell from the box, so both have to be set for a
  // row that sends.
  Inventory().RightClickPocket = 3;
  struct Row {
    bool withPlayer;
    uint8_t activity;
    uint8_t fishing;
    int32_t cell;
    bool sends;
  };
  // Refused are a missing player, activity 0 and the fishing byte at exactly 1; a fishing byte of
  // 2 passes. The last row meets all conditions but has the cell -1, so it neither sends nor
  // complains.
  for (const Row& row :
       {Row{false, 1, 0, 4, false}, Row{true, 0, 0, 4, false}, Row{true, 2, 1, 4, false},
        Row{true, 1, 0, 4, true}, Row{true, 2, 2, 6, true}, Row{true, 1, 0, -1, false}}) {
    SCOPED_TRACE(testing::Message() << row.withPlayer << int{row.activity} << int{row.fishing}
                                    << " cell " << row.cell);
    ClearRecentSystemMessages();
    g_pMyStage = row.withPlayer ? &stage : nullptr;
    player.m_combat.activityState = row.activity;
    player.m_fishingState = row.fishing;
    // This read also clears the log, so whatever an earlier row left behind can't be taken for
    // this row's message.
    const size_t before = OfType(111).size();
    PressKept(70512, row.cell);
    EXPECT_FALSE(box_->visible);
    const auto sent = OfType(111);
    ASSERT_EQ(sent.size(), before + (row.sends ? 1u : 0u));
    if (row.sends) {
      ASSERT_EQ(sent.back().size(), 16u);
      EXPECT_EQ(sent.back()[12], 3);
      EXPECT_EQ(sent.back()[13], row.cell);
    }
    // Only a refusal shows the box; a kept cell of -1 is quiet.
    const bool refused = !row.withPlayer || row.activity == 0 || row.fishing == 1;
    EXPECT_EQ(BoxTexts(), refused ? std::vector<std::u16string>{StringText(1041083)}
                                  : std::vector<std::u16string>{});
  }
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheCoupleItemsYesRefusesOnTheWarMapsOutsideAnActivityAndWithoutCharge) {
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  Inventory().RightClickPocket = 3;
  state_->loaded = 1;
  // Two couple items in neighbouring cells, so the rows pick the item by its cell.
  Put(3, 5, 8892001);
  Put(3, 6, 8892002);
  struct Row {
    int32_t theme;
    uint8_t activity;
    int32_t cell;
    int16_t charge;
    int32_t refusal;  // 0: sent
  };
  // Each refused row breaks one condition alone, so its text names the check that failed: the
  // themes 301 and 305, then an activity below 2, then a charge of 0. The last row has no charge
  // either but uses the second item and still sends.
  for (const Row& row :
       {Row{301, 2, 5, 1, 1065207}, Row{305, 2, 5, 1, 1065207}, Row{1, 0, 5, 1, 1041065},
        Row{1, 1, 5, 1, 1041065}, Row{1, 2, 5, 0, 1010069}, Row{1, 2, 5, 1, 0},
        // Only the first couple item counts its charge.
        Row{1, 3, 6, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << row.theme << " " << int{row.activity} << " " << row.charge);
    ClearRecentSystemMessages();
    GetStageState().CurrentTheme = row.theme;
    GetStageState().CurrentStage = row.theme == 305 ? 0 : 1;
    player.m_combat.activityState = row.activity;
    // The charge is kept in the item's Progress, and index 2 is pocket 3.
    g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(row.cell)].Progress = row.charge;
    const size_t before = OfType(111).size();
    PressKept(70517, row.cell);
    EXPECT_FALSE(box_->visible);
    if (row.refusal != 0) {
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(row.refusal)});
      EXPECT_EQ(OfType(111).size(), before);
    } else {
      EXPECT_TRUE(RecentSystemMessages().empty());
      const auto sent = OfType(111);
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back()[12], 3);
      EXPECT_EQ(sent.back()[13], row.cell);
    }
  }
  g_pMyStage = nullptr;
  // The theme and stage set by the rows are shared state, and a war map left behind would make
  // later tests refuse.
  ResetStageState();
}

TEST_F(BandReplyCaseTest, ThePetFusionStartsOnlyInStateOneAndKeepsTheHoverWhileClosing) {
  MyStage stage;
  g_pMyStage = &stage;
  // Any state but 1 closes the box all the same and stops there, without a message and without
  // starting the cooldown.
  for (uint8_t state : {0, 2, 255}) {
    stage.Actions().AutoLootA = state;
    Press(70610);
    EXPECT_FALSE(box_->visible);
  }
  EXPECT_TRUE(OfType(646).empty());
  EXPECT_EQ(stage.Actions().OwnPetCombineCooldown, 0);

  stage.Actions().AutoLootA = 1;
  CGUIButton* reply = Reply(70610);
  // Puts the hover on the button being pressed. Closing the box must not clear it, so the pointer
  // is compared after the click and then reset by hand, as the box goes away with the test.
  GUIHoverControl = reply;
  Click(reply);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(GUIHoverControl, reply);
  const auto sent = OfType(646);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(sent[0][12], 1);
  // The cooldown starts with the send and not with the server's answer.
  EXPECT_EQ(stage.Actions().OwnPetCombineCooldown, 400);
  GUIHoverControl = nullptr;
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheCeremonysSecondButtonsAnswerByHowOftenThePartnerAnswered) {
  test::FeatureRepliesPortFake ceremony;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  struct Row {
    uint32_t reply;
    int32_t answers;
    uint32_t value;
    const char* calls;
  };
  for (const Row& row : {Row{70618, 0, 3, "s12"}, Row{70618, 1, 3, "s12"}, Row{70618, 2, 2, "s12"},
                         Row{70621, 0, 4, ""}, Row{70621, 1, 4, ""}, Row{70621, 2, 5, ""}}) {
    SCOPED_TRACE(testing::Message() << row.reply << " after " << row.answers);
    // The counter that doesn't belong to the reply is set to 9, so a handler that read the wrong
    // one would act as if the partner had answered often and send the wrong value in the rows with
    // 0 and 1. The value changes at two answers: 3 becomes 2 for the first button and 4 becomes 5
    // for the second.
    ceremony.firstAnswers = row.reply == 70618 ? row.answers : 9;
    ceremony.secondAnswers = row.reply == 70621 ? row.answers : 9;
    ceremony.calls.clear();
    npc.visible = 1;
    const size_t before = OfType(658).size();
    Press(row.reply);
    EXPECT_FALSE(box_->visible);
    EXPECT_FALSE(npc.visible);
    const auto sent = OfType(658);
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_EQ(sent.back().size(), 16u);
    EXPECT_EQ(GetLe32(sent.back().data() + 12), row.value);
    // Of the two buttons 70618 alone makes a further call to the ceremony, whatever the count of
    // answers.
    EXPECT_EQ(ceremony.calls, row.calls);
  }
}

// The shop's item search belongs to the shop: its button asks the shop to run it.
TEST_F(BandReplyCaseTest, TheSearchButtonAsksTheShopToSearch) {
  test::CashShopPortFake shop;
  Press(kCashShopSearchButton);
  EXPECT_EQ(shop.calls, std::vector<std::string>{"SearchItemsByName"});
  EXPECT_TRUE(box_->visible) << "the search keeps its control";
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
    // Holds for both types: in 658 this is the second byte of a small u32, and in 660 it is the
    // byte after the answer, which must be left at zero.
    EXPECT_EQ(sent[0][13], 0);
  }
}

TEST_F(BandReplyCaseTest, TheQuestChoiceAnswersByTheActivityStateAndTheYesHidesTheMessenger) {
  CGUIDialog& messenger = Other(kMessengerDialogId, true);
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
  // Activity 3 answers with type 662; activity 2 and a missing player both fall back to 528. The
  // reply sets the answer byte, 1 for 70506 and 0 for 70507, and the messenger hides with 70506
  // alone.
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
  CGUIDialog& info = Other(kInformationWindowDialogId, true);
  CGUIDialog& exit = Other(kSystemMenuSecondDialogId, true);
  CGUIDialog& menu = Other(kSystemMenuDialogId, true);
  // While this dialog is shown the three windows and the box still close, but a notice comes in
  // place of the message. Hiding it is all that changes before the second press, which then sends.
  CGUIDialog& waiting = Other(70802, true);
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
    // On theme 77 the reply closes the box and sends nothing. The same reply on theme 1 sends a
    // bare header of 12 bytes, so the type is all it tells.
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
  // The theme is shared with other tests, so it is set back to the zero it has without a stage.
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
  // The two check boxes are set to opposite values, so a reply that read the other window's box
  // would send the wrong byte: 70679 must send 0 from the result window and 70671 must send 1 from
  // the host window.
  hostKeep->checked = 1;
  resultKeep->checked = 0;
  Press(70679);
  auto sent = OfType(1021);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_FALSE(result.visible);
  // A reply closes the window it belongs to and leaves the other one standing, with its check box
  // still to be read.
  EXPECT_TRUE(host.visible);
  Press(70671);
  sent = OfType(1021);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_FALSE(host.visible);
}

TEST_F(BandReplyCaseTest, TheSkillGroupResetUsesTheLastResetItemOfPocketThree) {
  // Registers what the yes should do, with 3 and 7 as the values that come back in bytes 12 and
  // 13. The answer runs once, so it has to be registered again before another press can send.
  const auto ask = [] { AnswerMessageBox(70927, [] { OnSkillGroupResetConfirm(3, 7); }); };
  ask();
  Press(70927);
  EXPECT_TRUE(OfType(780).empty()) << "without the item nothing is sent";
  EXPECT_FALSE(box_->visible);
  // The item lies in two cells of pocket 3 (index 2), and the search takes the last: byte 14 must
  // be 9, not 2.
  for (int32_t cell : {2, 9}) {
    ItemData& item = g_pMyInfoState->Pockets().pockets[2][static_cast<size_t>(cell)];
    item.itemId = 8841019;
    item.Count = 1;
  }
  // The item is held by now, so an empty log can't come from its absence; the first press used up
  // the answer although it found no item.
  Press(70927);
  EXPECT_TRUE(OfType(780).empty()) << "the question's answer ran with the first reply";
  ask();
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
  // Side 0 takes the first text and side 1 the second, with the own name filled in. Any other side
  // still brings the question, with an empty text.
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
  GetNpcServiceState().ExchangeOfferItemId = 8000555;
  Click(offer);
  EXPECT_FALSE(box_->visible);
  EXPECT_EQ(box_->GetButton(70341), offer);
  EXPECT_TRUE(OfType(908).empty()) << "no button kept";
  // The button id is not sent as it is: 49329 goes out as 99 at offset 12, followed by the item
  // id.
  GetNpcServiceState().ExchangeOfferButtonId = 49329;
  Click(Reply(70341));
  const auto sent = OfType(908);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 99u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8000555u);
}

TEST_F(BandReplyCaseTest, TheSpecialSlotReplySendsTheAskingSlotsCodeAndShowsTheEffectThere) {
  MyStage stage;
  g_pMyStage = &stage;
  StaticContentState& asked = GetStaticContentState();
  asked.SocketTargetSlot = 19;
  // The first two values place the effect and the third goes into the message. The effect appears
  // 18 to the right and 18 below, so 300, 412 becomes 318, 430, while 27 is sent at offset 16.
  asked.SocketEffectPosition = {300, 412, 27};
  Press(70623);
  EXPECT_FALSE(box_->visible);
  const auto sent = OfType(684);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 19u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 27u);
  // The stage holds it, so its frame steps and removes it.
  const jObject_Effect* effect = stage.Frame().HeldEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetX(), 318.0);
  EXPECT_EQ(effect->GetY(), 430.0);
  EXPECT_TRUE(effect->visible);
  // A slot no code belongs to sends -1.
  asked.SocketTargetSlot = -1;
  // The reply doesn't stop at a missing slot: a message still goes out, with -1 as 0xFFFFFFFF in
  // the slot's field.
  Press(70623);
  EXPECT_EQ(GetLe32(OfType(684)[0].data() + 12), 0xFFFFFFFFu);
  asked.SocketEffectPosition = {};
  g_pMyStage = nullptr;
}

TEST_F(BandReplyCaseTest, TheTicketRepliesExchangeTheFirstStackOfTheirTicketInPocketFour) {
  state_->loaded = 1;
  struct Row {
    uint32_t reply;
    int32_t ticket;
  };
  for (const Row& row : {Row{70338, 8999021}, Row{70339, 8999020}}) {
    SCOPED_TRACE(row.reply);
    // Empties pocket 4 so that the row starts without tickets, whatever the row before it left
    // there.
    g_pMyInfoState->Pockets().pockets[3] = {};
    // Without the ticket nothing goes out.
    Press(row.reply);
    EXPECT_TRUE(OfType(216).empty());
    // The stack in cell 2 has a count of 0 and is passed over, so cell 5 is the first that counts
    // and cell 9 is not reached.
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
    // One ticket is exchanged per press, even though the stack found holds three.
    EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  }
}

TEST_F(BandReplyCaseTest, TheInventorysSecondQuestionNeedsThePlayerAndItsYesSendsTheCell) {
  // Without a stage there is no player, and the reply asks nothing.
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

  // The cell comes from the inventory dialog's own kept value and not from the message box, which
  // other replies read theirs from. Both replies send the same message with it.
  GetInventoryDialogs().InventoryDialog.gameValues[0] = 17;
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
  // Needs no stage, player or kept value: the refusal is a u32 of zero after the header.
  Press(70808);
  EXPECT_FALSE(box_->visible);
  const auto sent = OfType(1815);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u);
}

}  // namespace
}  // namespace vaelmoor
