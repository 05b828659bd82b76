// What the relay and the map's leave messages learn of the board game: the game keeper's game
// and its opponent, and the omok game's end when the partner leaves.
#include <gtest/gtest.h>

#include "features/minigame/event_features_adapter.h"
#include "features/minigame/omok_game_adapter.h"
#include "features/minigame/qwkeeper/keeper_game_adapter.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "qwkeeper/qwkeeper_test_fixture.h"
#include "ui/dialogs/mini_game_dialogs.h"

namespace vaelmoor::test {
namespace {

using BoardGamePartnerTest = QWKeeperTest;

TEST_F(BoardGamePartnerTest, TheQWKeeperGameIsTheBoardGameAndItsOpponentThePartner) {
  KeeperGameAdapter board;
  EventFeaturesAdapter events;
  EXPECT_TRUE(board.Exists());
  EXPECT_TRUE(events.QWKeeperGameExists());
  // With a game but no opponent yet the index is -1, the same value that comes back below once the
  // game is destroyed.
  EXPECT_EQ(board.QWKeeperOpponent(), -1);
  game_->OpponentIndex = 77;
  EXPECT_EQ(board.QWKeeperOpponent(), 77);
  DestroyQWKeeperGame();
  EXPECT_FALSE(board.Exists());
  EXPECT_FALSE(events.QWKeeperGameExists());
  EXPECT_EQ(board.QWKeeperOpponent(), -1);
  // The fixture's game_ still refers to the destroyed game at this point, so a fresh one is stored
  // in it before the body ends.
  game_ = &CreateQWKeeperGame();
}

TEST_F(BoardGamePartnerTest, TheEventMessagesOfTheGameReachIt) {
  EventFeaturesAdapter events;
  game_->StartGame(false, 1, kOpponent);
  // The same 16 bytes are sent again below under id 493, so only the id decides whether the game
  // reacts.
  auto notice = Field(564, 16);
  events.OnFeatureMessage(564, notice.data(), notice.size());
  EXPECT_EQ(game_->_bOpponentReady, 1);
  const auto confirm = Confirm(9);
  events.OnFeatureMessage(565, confirm.data(), confirm.size());
  EXPECT_EQ(game_->Players[1]._bDownOK, 1);
  // Another feature's id does not reach the game.
  game_->_bOpponentReady = 0;
  events.OnFeatureMessage(493, notice.data(), notice.size());
  EXPECT_EQ(game_->_bOpponentReady, 0);
}

TEST_F(BoardGamePartnerTest, ThePartnerLeavingClosesTheOmokWindowAndDropsItsFirstLine) {
  CGUIDialog window;
  window.id = kOmokDialogId;
  window.visible = 1;
  CGUIListBox* list = nullptr;
  window.AddListBox(kOmokChatLines, 0, 0, 212, 190, nullptr, 0, 0, &list);
  ASSERT_NE(list, nullptr);
  list->AddItem(u"first", 0xFFFFFFFFu, 0);
  list->AddItem(u"second", 0xFFFFFFFFu, 0);
  // The list is given the address of a local window, which is why the entry is taken out again at
  // the end of the body.
  GUIManager.dialogList.Add(&window);
  OmokGameAdapter omok;
  omok.EndWithPartnerGone();
  EXPECT_EQ(window.visible, 0);
  // Two lines went in and one is left. That it reads "second" shows that the line at index 0 was
  // dropped, not the newest one.
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(list->GetItem(0)->text), u"second");
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&window));
}

}  // namespace
}  // namespace vaelmoor::test
