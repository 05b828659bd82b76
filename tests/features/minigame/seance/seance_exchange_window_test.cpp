// The card pack exchange: which pack buttons show, the request with its pack's slot, the
// request cool-down and the full-pocket refusal.
#include <gtest/gtest.h>

#include <memory>

#include "../../../ui/ui_case_fixture.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/stage_click_adapter.h"
#include "gamedata/inventory_port.h"
#include "net/wire_bytes.h"
#include "scripting/quest_progress.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// WM_LBUTTONUP; the exchange window's buttons act on the release of the mouse.
constexpr uint32_t kExchangeLeftUp = 0x202;

// The album is one shared object, so each case starts and ends with a reset of it. Pocket contents
// live in own_, which the album reaches through the global g_pMyInfoState, a plain pointer that
// owns nothing.
class SeanceExchangeWindowTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    // The folder does not exist, so no art is loaded; the cases need only the windows' controls,
    // found by id.
    album_->Init(u"./no-such-folder");
    g_pMyInfoState = own_.get();
    own_->loaded = 1;
    SetInventoryPort(&inventory_);
  }
  // Both globals point into this fixture, so they are cleared before its members are destroyed.
  void TearDown() override {
    ResetSeanceCardAlbumState();
    SetInventoryPort(nullptr);
    g_pMyInfoState = nullptr;
    test::UiCaseTest::TearDown();
  }
  // The pocket counts from 1 and the slot from 0: Put(4, 3, ...) writes pockets[3][3]. Writing
  // tells the album nothing, so a shown window keeps its old buttons until it is toggled open
  // again or OnInventoryChanged runs.
  void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& d =
        own_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    d.itemId = item;
    d.Count = count;
  }
  // The shown state of Wood, Blue, Silver and Gold.
  std::array<int, 4> Buttons() {
    // Ids 49210 to 49213 become indexes 0 to 3; Cancel, 49214, is left out.
    std::array<int, 4> out{};
    for (uint32_t k = 0; k < 4; ++k)
      out[k] = album_->exchangeWindow.GetControlById(49210 + k)->visible;
    return out;
  }

  SeanceCardAlbum* album_ = nullptr;
  StateInventory inventory_;
  std::unique_ptr<MyInfoState> own_ = std::make_unique<MyInfoState>();
  // The wait text is given a short format so that a case can check the number put into it.
  test::StringTableFixture strings_{{1034044}, {{1010008, "wait %d"}}};
};

TEST_F(SeanceExchangeWindowTest, OpeningShowsOnlyThePacksPocketFourHoldsInStock) {
  album_->HandleMouse(49215, kExchangeLeftUp, 0, 0);
  EXPECT_EQ(album_->exchangeWindow.visible, 1);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{0, 0, 0, 0})) << "only Cancel";
  EXPECT_EQ(album_->exchangeWindow.GetControlById(49214)->visible, 1);
  EXPECT_EQ(album_->ChangeKind, 1);

  Put(4, 0, 8990113, 0);   // Silver, none left
  Put(4, 3, 8990112, 2);   // Blue
  Put(4, 30, 8990114, 1);  // Gold, beyond the pocket's usable cells
  // 49215 opens the window for kind 1 and 49216 for kind 2; a press while it is already open also
  // recomputes the buttons.
  album_->HandleMouse(49216, kExchangeLeftUp, 0, 0);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_EQ(album_->ChangeKind, 2);
  album_->HandleMouse(49214, kExchangeLeftUp, 0, 0);
  EXPECT_EQ(album_->exchangeWindow.visible, 0);
  EXPECT_EQ(album_->ChangeKind, 2) << "the kind outlives the window";
}

// The NPC dialogue's key advance on 49215 or 49216 reaches the exchange window through the
// stage's click port.
TEST_F(SeanceExchangeWindowTest, TheDialoguesExchangeButtonsOpenTheWindowThroughTheStage) {
  Put(4, 2, 8990113, 1);
  StageClickAdapter clicks;
  clicks.ToggleSeanceAlbum(49216, 1);
  EXPECT_EQ(album_->exchangeWindow.visible, 1);
  EXPECT_EQ(album_->ChangeKind, 2);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{0, 0, 1, 0}));
  // The second argument decides between open and closed, so 49215 closes a window that 49216
  // opened.
  clicks.ToggleSeanceAlbum(49215, 0);
  EXPECT_EQ(album_->exchangeWindow.visible, 0);
}

TEST_F(SeanceExchangeWindowTest, TheQuestPackAloneDecidesWhileItsQuestRuns) {
  Put(4, 1, 8990112, 1);
  album_->ToggleExchangeWindow(49215, true);
  ASSERT_EQ(Buttons(), (std::array<int, 4>{0, 1, 0, 0}));
  GetQuestProgress(*own_, 2146).state = 1;
  album_->ToggleExchangeWindow(49215, true);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{0, 1, 0, 0})) << "without its pack the rest stay";
  // The quest pack lights the first button although no Wood pack is held, and hides Blue although
  // one is in stock.
  Put(4, 5, 8990161, 1);
  album_->ToggleExchangeWindow(49215, true);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(SeanceExchangeWindowTest, APackRequestGoesOutOnceThenWaitsForTheCooldown) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Put(4, 40, 8990111, 3);  // every record of the pocket is searched for the pressed pack
  album_->ToggleExchangeWindow(49216, true);
  // Slot 40 lies past the cells that light a button, so Wood stays hidden; passing its id straight
  // in still reaches the request.
  album_->HandleMouse(49210, kExchangeLeftUp, 0, 0);
  album_->HandleMouse(49210, kExchangeLeftUp, 0, 0);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 573);
  // Twelve bytes come first, then three 32-bit values: pocket 4, slot 40 and exchange kind 2, so
  // 12 + 3 * 4 = 24.
  EXPECT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), 4);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 16)), 40);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 20)), 2);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"wait 1");
  EXPECT_EQ(album_->ChangeRequestPending, 1);

  // The stage updates lower the wait; a pack that is gone still asks, with no slot.
  for (int i = 0; i < 40; ++i) album_->Update();
  // The earlier packet was already taken by the first Sent(), so the single one found next belongs
  // to this request.
  album_->RequestExchange(49213);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), -1);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 16)), -1);

  Put(4, 2, 8990114, 1);  // the exchange brought a Gold pack
  // Gold in slot 2 lights the last button, while the Wood pack in slot 40 still lights none.
  album_->OnInventoryChanged();
  EXPECT_EQ(album_->ChangeRequestPending, 0);
  EXPECT_EQ(Buttons(), (std::array<int, 4>{0, 0, 0, 1})) << "the change refreshes the buttons";
}

TEST_F(SeanceExchangeWindowTest, AFullPocketRefusesAndAWindowNeverOpenedSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  album_->RequestExchange(49211);
  EXPECT_TRUE(Sent().empty()) << "no exchange kind yet";
  // Setting the kind by hand removes the first reason to refuse, leaving only the 72 filled slots
  // of pocket 2.
  album_->ChangeKind = 1;
  for (int32_t k = 0; k < 72; ++k) Put(2, k, 8000001, 1);
  album_->RequestExchange(49211);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), StringText(1034044));
}

}  // namespace
}  // namespace vaelmoor
