// The board games' cases: the game keeper's buttons with their states, delay and lines, the omok
// window's buttons and replies with message 396, the appendix game's entry and room buttons and
// the world map's route answer.
#include "ui/events/board_game_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/mini_game_ids.h"
#include "gui/qwkeeper_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "support/keeper_game_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/omok_game_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks controls in dialogs the fixture owns and checks what each click sends, which line or
// message box it raises and which window it hides. The game, map and route ports are fakes: a test
// sets their fields, clicks, then reads what they recorded. SetUp registers the dialogs and a
// local player through globals, and TearDown takes them out again before the members die. Sent()
// hands out what was sent since it was last read, so the order of clicks and reads matters, and a
// count after a second click covers that click alone.
class BoardGameCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    // ClientCodePage is global, so the old value is kept before 949, the Korean code page,
    // replaces it; TearDown puts it back for the tests that follow.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    player_->name.Assign(u"Rowan");
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
    MyCharacterId = 41;
    keeper_window_.id = kKeeperOnePlayerExit;
    keeper_window_.visible = 1;
    omok_.id = kOmokDialogId;
    omok_.visible = 1;
    // OmokLines casts this control to CGUIListBox without a check, so the id must be a list box
    // before any test reads the lines.
    omok_.AddListBox(kOmokChatLines, 0, 0, 212, 190, nullptr, 0, 0, nullptr);
    entry_.id = kMiniGameChoiceDialogId;
    entry_.visible = 1;
    room_.id = kMiniGameRoomDialogId;
    room_.AddStatic(kMiniGameRoomCaption, 0, 0, nullptr, 0, 1, nullptr);
    room_.AddIMEEditBox(kMiniGameRoomTitleEdit, u"", 100, 0, 0, 0, 80, 16, 1, nullptr);
    box_.id = kSystemMessageDialogId;
    // The list holds plain pointers to members of this fixture, so each one added here has to be
    // taken out in TearDown.
    for (CGUIDialog* d : {&keeper_window_, &omok_, &entry_, &room_, &box_})
      GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // Matches by pointer, which leaves dialogs registered by others alone. Walking from the back
    // keeps the indexes still to be visited valid after a Remove.
    for (CGUIDialog* d : {&keeper_window_, &omok_, &entry_, &room_, &box_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    // The global goes first so that it does not point at a freed stage, and the stage goes before
    // the player because LocalPlayer is a raw pointer into player_.
    g_pMyStage = nullptr;
    GetStageState().OmokOpponentId = -1;
    stage_.reset();
    player_.reset();
    MyCharacterId = 0;
    AccountLevel = 0;
    ClientCodePage = saved_code_page_;
    test::UiCaseTest::TearDown();
  }
  CGUIControl* In(CGUIDialog& d, uint32_t id) {
    // The button is made on first use, so a test can click a bare id such as 29285 without
    // building the window's real layout. Later clicks on the same id reuse that control.
    if (d.GetControlById(id) == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return d.GetControlById(id);
  }
  // A reply button of the message box, made again for each answer as the box does.
  CGUIControl* Answer(uint32_t id) {
    // Replies hide the box, so it is shown again for each answer. Removing the old button first
    // keeps the id unique, and a pointer from an earlier Answer with the same id must not be used
    // afterwards.
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return box_.GetControlById(id);
  }
  void Keeper(uint32_t id) { Click(In(keeper_window_, id)); }
  // Reading drains the sent messages, so those of another type are dropped here and a later call
  // cannot find them. A test that needs two types or their order reads Sent() once instead.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  // Message 396 as (own id, game id, command, rest...).
  static std::vector<int32_t> Omok(const std::vector<uint8_t>& m) {
    std::vector<int32_t> out;
    // Offsets 12, 16, 20, 24, 28 and 32 give six values. The signed cast makes 0xFFFFFFFF read as
    // -1, which is how the expected lists write it.
    for (size_t at = 12; at <= 32; at += 4)
      out.push_back(static_cast<int32_t>(GetLe32(m.data() + at)));
    return out;
  }
  std::vector<std::u16string> OmokLines() const {
    std::vector<std::u16string> out;
    const auto* list = static_cast<const CGUIListBox*>(omok_.GetControlById(kOmokChatLines));
    for (int32_t i = 0; i < list->GetItemCount(); ++i) out.emplace_back(list->GetItem(i)->text);
    return out;
  }

  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  CGUIDialog keeper_window_;
  CGUIDialog omok_;
  CGUIDialog entry_;
  CGUIDialog room_;
  CGUIDialog box_;
  uint32_t saved_code_page_ = 0;
  test::KeeperGamePortFake keeper_;
  test::OmokGamePortFake omok_game_;
  test::MapLocationPortFake map_;
  test::WorldMapPortFake route_;
  // An id in the first list reads as T and its number, such as T1010039; the pairs after it give
  // texts with a format to fill in.
  test::StringTableFixture strings_{
      {1010039, 1010120, 1030071, 1030072, 1030073, 1074285, 1020031,
       810000,  810001,  1030023, 1030056, 810002,  810003,  1030054,
       1016094, 1030074, 1043030, 1030022, 1020007, 1030021, 1065032},
      {{1010008, "wait %d s"},
       {1030007, "%s gives the game up and leaves the board to the other"}}};
};

TEST_F(BoardGameCaseTest, TheTimedCommandTwiceWithinTheDelaySendsOnceThenShowsTheSeconds) {
  keeper_.state = 9;
  keeper_.side = true;
  keeper_.ticks = 130;
  Keeper(kKeeperRankingRequest);
  auto sent = SentOf(557);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1) << "the side flag is set";
  // Offset 8 is where message 564 carries its serial in a later test; 557 has to leave it zero.
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(keeper_.delay, 400);
  // The first click left the delay at 400, so this one is refused with a line. In state 9 the line
  // goes to list2, whereas states 2 and 6 write to list1 in the next test.
  Keeper(kKeeperRankingRequest);
  EXPECT_TRUE(SentOf(557).empty());
  ASSERT_EQ(keeper_.list2.size(), 1u);
  EXPECT_EQ(keeper_.list2[0], std::make_pair(std::u16string(u"wait 3 s"), 0xFFFA3232u));
  EXPECT_TRUE(keeper_.list1.empty());
}

TEST_F(BoardGameCaseTest, TheTimedCommandRefusalLineFollowsTheState) {
  keeper_.delay = 12;
  keeper_.ticks = 81;
  for (int32_t state : {2, 6}) {
    keeper_.state = state;
    // list1 is emptied for each state so that the count of one belongs to this click and not to
    // the round before.
    keeper_.list1.clear();
    Keeper(kKeeperRankingRequest);
    ASSERT_EQ(keeper_.list1.size(), 1u) << state;
    EXPECT_EQ(keeper_.list1[0].first, u"wait 2 s");
    EXPECT_TRUE(keeper_.list2.empty());
  }
  keeper_.state = 4;
  // With the delay back at zero the refusal can come from state 4 alone, and its line goes to both
  // lists.
  keeper_.delay = 0;
  Keeper(kKeeperRankingRequest);
  EXPECT_EQ(keeper_.list1.back().first, u"T1074285");
  EXPECT_EQ(keeper_.list2.back().first, u"T1074285");
  EXPECT_TRUE(SentOf(557).empty()) << "state 4 takes no input";
}

TEST_F(BoardGameCaseTest, TheStartNeedsStateNineUnlessAGameMasterAsks) {
  AccountLevel = 4;
  keeper_.state = 9;
  // The constant speaks of an exit, but this button sends the start request: a 548 with 3 at
  // offset 12.
  Keeper(kKeeperTwoPlayerExit);
  auto sent = SentOf(548);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 3u);
  // Level 4 in state 3 gets the message box and no request. The state then stays 3 while the level
  // drops to 2, so the level alone lets the last click through. The exact limit between 2 and 4 is
  // not tested.
  keeper_.state = 3;
  Keeper(kKeeperTwoPlayerExit);
  EXPECT_TRUE(SentOf(548).empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010039"});
  AccountLevel = 2;
  Keeper(kKeeperTwoPlayerExit);
  EXPECT_EQ(SentOf(548).size(), 1u);
}

TEST_F(BoardGameCaseTest, TheSelectedEntryIsSentAndWithoutOneTheWindowStays) {
  Click(In(keeper_window_, 29285));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010120"});
  EXPECT_EQ(keeper_window_.visible, 1);
  EXPECT_TRUE(SentOf(549).empty());
  keeper_.selected = 7;
  // A nonzero value makes the reset visible: closing has to clear gameValues[0] as well as hide
  // the window.
  keeper_window_.gameValues[0] = 5;
  Click(In(keeper_window_, 29285));
  auto sent = SentOf(549);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 7u);
  EXPECT_EQ(keeper_window_.visible, 0);
  EXPECT_EQ(keeper_window_.gameValues[0], 0);
  keeper_window_.visible = 1;
  // An entry was accepted just above, so the busy flag is what refuses this click. It answers with
  // a notice, not with a message box as the missing selection did.
  player_->m_busy = 1;
  Click(In(keeper_window_, 29285));
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1020031");
  EXPECT_TRUE(SentOf(549).empty());
}

TEST_F(BoardGameCaseTest, TheCommandsOnlyRunInStateNineAndTheirFlagsGiveTheLine) {
  keeper_.state = 9;
  keeper_.commandA = true;
  // One click sends two messages in a fixed order, 548 with command 2 and then 564 with 2 in its
  // byte at offset 12, so Sent() is read once and checked by position.
  Keeper(kKeeperTwoPlayerStart);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 548);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(Type(sent[1]), 564);
  EXPECT_EQ(sent[1][12], 2);
  EXPECT_NE(GetLe32(sent[1].data() + 8), 0u) << "564 carries the send serial";
  // commandA was set for the start button; the ready button finds no flag of its own, sends
  // nothing and writes its refusal to list2.
  Keeper(kKeeperTwoPlayerReady);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(keeper_.list2.size(), 1u);
  EXPECT_EQ(keeper_.list2[0], std::make_pair(std::u16string(u"T1030072"), 0xFFFA3232u));
  Keeper(kKeeperGetOut);
  sent = SentOf(548);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 5u);
  keeper_.state = 8;
  Keeper(kKeeperTwoPlayerStart);
  Keeper(kKeeperGetOut);
  EXPECT_TRUE(Sent().empty());
  // The wrong state has its own text and a slightly different colour from the missing flag:
  // 0xFFFF3232 here, 0xFFFA3232 there.
  EXPECT_EQ(keeper_.list2.back(), std::make_pair(std::u16string(u"T1030073"), 0xFFFF3232u));
}

TEST_F(BoardGameCaseTest, TheNextTurnOnlyFromStateTwoAndNothingWithoutAKeeper) {
  keeper_.state = 3;
  Keeper(kKeeperOnePlayerStart);
  EXPECT_EQ(keeper_.rounds, 0);
  keeper_.state = 2;
  Keeper(kKeeperOnePlayerStart);
  EXPECT_EQ(keeper_.state, 3);
  EXPECT_EQ(keeper_.rounds, 1);
  Keeper(kKeeperRankingToday);
  Keeper(kKeeperRankingTotal);
  // The pages are recorded in click order: the Today button asks for page 1 and the Total button
  // for page 0.
  EXPECT_EQ(keeper_.pages, (std::vector<int32_t>{1, 0}));
  keeper_.exists = false;
  // State 9 is the one in which the tests above get their requests through, so the silence below
  // is due to the missing keeper.
  keeper_.state = 9;
  for (uint32_t id : {kKeeperOnePlayerExit, kKeeperTwoPlayerExit, kKeeperTwoPlayerStart,
                      kKeeperGetOut, kKeeperRankingRequest})
    Keeper(id);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(BoardGameCaseTest, TheResignAddsEveryWrappedPieceAndSendsOneLine) {
  omok_game_.phase = 2;
  GetStageState().OmokOpponentId = 88;
  Click(Answer(kOmokExitYes));
  const auto lines = OmokLines();
  ASSERT_GE(lines.size(), 2u) << "the long line wraps at 180 pixels";
  // The pieces are joined without a separator and must give the sentence back, so wrapping may not
  // drop the space at a break.
  std::u16string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, u"Rowan gives the game up and leaves the board to the other");
  const auto sent = SentOf(396);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Omok(sent[0]), (std::vector<int32_t>{41, 88, 6, -1, -1, 1}));
  // The message carries the whole line, not the wrapped pieces, as text that ends in a zero byte
  // from offset 56.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 56)),
            "Rowan gives the game up and leaves the board to the other");
  EXPECT_EQ(Omok(sent[1]), (std::vector<int32_t>{41, 88, 444, -1, -1, -1})) << "not seated";
  EXPECT_EQ(omok_game_.calls, (std::vector<std::string>{"resign", "reset", "game id -1"}));
  EXPECT_EQ(omok_.visible, 0);
}

TEST_F(BoardGameCaseTest, LeavingWhileNotSeatedSendsLeaveWithTheGameId) {
  GetStageState().OmokOpponentId = -1;
  Click(Answer(29238));
  const auto sent = SentOf(396);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Omok(sent[0]), (std::vector<int32_t>{41, -1, 444, -1, -1, -1}));
  EXPECT_EQ(box_.visible, 0);
}

TEST_F(BoardGameCaseTest, TheOmokRepliesSendTheirActions) {
  GetStageState().OmokOpponentId = 12;
  map_.theme = 7;
  map_.stage = 3;
  Click(Answer(29221));
  auto sent = SentOf(396);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Omok(sent[0]), (std::vector<int32_t>{41, 12, 2, 7, 3, -1}));
  Click(Answer(29222));
  sent = SentOf(396);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Omok(sent[0])[2], 3);
  // The list covers both replies. The fake just records the "game id -1" call: OmokOpponentId
  // stays 12, which is why the 29237 reply below still carries it.
  EXPECT_EQ(omok_game_.calls, (std::vector<std::string>{"inviter", "inviter", "game id -1"}));
  omok_game_.calls.clear();
  Click(Answer(29237));
  EXPECT_TRUE(SentOf(396).empty()) << "no board";
  // The calls are not cleared between the two clicks, so the list of three below also shows that
  // the click without a board added nothing to it.
  omok_game_.board = true;
  Click(Answer(29237));
  sent = SentOf(396);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Omok(sent[0]), (std::vector<int32_t>{41, 12, 5, -1, -1, -1}));
  EXPECT_EQ(omok_game_.calls, (std::vector<std::string>{"clear", "stones", "timer"}));
  player_->m_omokFlag = 1;
  Click(Answer(29219));
  EXPECT_TRUE(SentOf(396).empty());
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1020031"), 255, 0, 0, 1600));
}

TEST_F(BoardGameCaseTest, TheRoomTitleEqualToThePlaceholderIsRefusedFirst) {
  // The typed title differs from the placeholder T810001 in the case of one letter, so the
  // comparison has to ignore case.
  room_.GetIMEEditBox(kMiniGameRoomTitleEdit)->buffer.SetText(u"t810001", 7);
  Click(In(room_, kMiniGameRoomMakeButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T810001"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BoardGameCaseTest, TheEntryAsksTheCheckedGamesQuestionAndClosesTheWindow) {
  // The window has no radio button yet, so no game can be chosen: a notice appears and the window
  // stays open.
  Click(In(entry_, kMiniGameChoiceOkButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1030023");
  EXPECT_EQ(entry_.visible, 1);
  entry_.AddRadioButton(kMiniGameChoiceFirstRadio, 1, 0, 0, nullptr, 0, 0, 1, nullptr);
  Click(In(entry_, kMiniGameChoiceOkButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1030056"});
  EXPECT_EQ(RecentSystemMessages().back().kind, 29212);
  EXPECT_EQ(entry_.visible, 0);
  player_->m_omokSeatA = 2;
  entry_.visible = 1;
  // The first question is dropped so that BoxTexts shows what the seated player gets: T1030021 in
  // place of the question T1030056.
  ClearRecentSystemMessages();
  Click(In(entry_, kMiniGameChoiceOkButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1030021"});
}

TEST_F(BoardGameCaseTest, TheRoomQuestionOpensTheSetupWithItsCaptionHidden) {
  Click(Answer(29213));
  EXPECT_EQ(room_.visible, 1);
  EXPECT_EQ(std::u16string(room_.GetStatic(kMiniGameRoomCaption)->text), u"T1030054");
  EXPECT_EQ(room_.GetStatic(kMiniGameRoomCaption)->visible, 0);
  EXPECT_EQ(box_.visible, 0);
}

TEST_F(BoardGameCaseTest, TheSswRequestSendsThePositionToOneDecimalThenWhole) {
  // 120.96 becomes 121.0 at one decimal and is sent as 121, where cutting the fraction straight
  // away would give 120. 45.2 stays 45.2 and is sent as 45.
  player_->x = 120.96;
  player_->y = 45.2;
  Click(Answer(29245));
  const auto sent = SentOf(546);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 1);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 121u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 45u);
}

// With the keeper game up, the request puts the game back to its first state and the own
// character at rest; without it both stay.
TEST_F(BoardGameCaseTest, TheSswRequestStartsTheRunningGameOver) {
  test::KeeperGamePortFake& game = keeper_;
  for (bool exists : {true, false}) {
    SCOPED_TRACE(exists);
    game.exists = exists;
    // Both values are set in each round because the round with a game leaves them at zero, and the
    // round without one must show them unchanged.
    game.state = 4;
    player_->moveSpeed = 1.5f;
    Click(Answer(29245));
    EXPECT_EQ(game.state, exists ? 0 : 4);
    EXPECT_EQ(player_->moveSpeed, exists ? 0.0f : 1.5f);
  }
}

TEST_F(BoardGameCaseTest, TheRouteAnswerStartsTheRouteAndClosesTheBoxWithItsMode) {
  CGUIControl* yes = Answer(29240);
  // Answer leaves gameValues alone, so the 9 is still there at the click and its return to 0 shows
  // that the box was dismissed with its mode.
  box_.gameValues[0] = 9;
  Click(yes);
  EXPECT_EQ(route_.calls, (std::vector<std::string>{"route", "clear name"}));
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(box_.gameValues[0], 0);
}

}  // namespace
}  // namespace vaelmoor
