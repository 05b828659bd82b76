// The free-warp window's buttons and destination rows and the card window's send, close and
// choices.
#include "ui/events/warp_card_buttons_case.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/free_warp_ids.h"
#include "gui/system_message_ids.h"
#include "stage/four_choice_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "support/card_album_port_fake.h"
#include "support/gate_player_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the free-warp and card window buttons by handing clicked events straight to OnGUIEvent,
// with no real click on a dialog. The fixture gives each test a fresh stage behind g_pMyStage, a
// fake map location and a string table loaded with the ids of the texts. The free-warp tests set
// the stage state and the theme, press, then read the newest system message. The card tests open
// the attached panel first, because the choice is kept there until the send button puts it into a
// message.
class WarpCardButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetStageState();
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
  }
  void TearDown() override {
    // The global goes to null before the stage is destroyed, so it never points at a freed stage.
    g_pMyStage = nullptr;
    stage_.reset();
    ResetStageState();
    UiCaseTest::TearDown();
  }
  static void Press(uint32_t id, CGUIControl* control = nullptr) {
    OnGUIEvent(kGuiEventClicked, id, control);
  }
  // The card window the stage opens, with a control of its own for the close.
  FourChoiceDialog& OpenCard() {
    auto& panel = stage_->WindowsData().AttachedPanel;
    panel = std::make_unique<FourChoiceDialog>();
    panel->Init();
    return *panel;
  }
  // Gives the last box as its text id and kind, with {0, 0} for no box. The fixture's texts are
  // one letter and the id, so dropping the first character of T1010158 leaves digits that stoi
  // turns into 1010158.
  std::pair<int32_t, int32_t> NewestBox() const {
    const auto& boxes = RecentSystemMessages();
    if (boxes.empty()) return {0, 0};
    const std::u16string& text = boxes.back().text;
    return {std::stoi(std::string(text.begin() + 1, text.end())), boxes.back().kind};
  }

  std::unique_ptr<MyStage> stage_;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1010068, 1010158, 1010092, 1100091, 1010163, 1010062}};
};

TEST_F(WarpCardButtonsCaseTest, TheDestinationRowsStoreTheirIndexIn16Bits) {
  for (auto [id, index] : {std::pair<uint32_t, int>{kFreeWarpFirstRadio, 0},
                           std::pair<uint32_t, int>{kFreeWarpFirstRadio + 1, 1},
                           std::pair<uint32_t, int>{kFreeWarpLastRadio, 2}}) {
    Press(id);
    EXPECT_EQ(GetStageState().FreeWarpSelection, index) << id;
  }
  // sizeof does not evaluate its operand, so the width is checked at compile time without touching
  // the state.
  static_assert(sizeof(GetStageState().FreeWarpSelection) == 2);
}

TEST_F(WarpCardButtonsCaseTest, SaveDeleteAndGoAskAfterTheirChecks) {
  struct Case {
    uint32_t button;
    int32_t count;
    int32_t theme;
    std::pair<int32_t, int32_t> box;  // text and kind; 0: none
  };
  // Save asks with a count of 2 and is refused with 3; delete asks with 1 and stays silent with 0.
  // Go has a refusal text of its own in theme 35, and in theme 1 it gives 1010062 because this
  // test sets up no player.
  const Case cases[] = {
      {kFreeWarpSaveButton, 2, 1, {1010158, 37626}},
      {kFreeWarpSaveButton, 3, 1, {1010068, kPlainNoticeKind}},
      {kFreeWarpDeleteButton, 1, 1, {1010092, 37629}},
      {kFreeWarpDeleteButton, 0, 1, {0, 0}},
      {kFreeWarpGoButton, 0, 35, {1100091, kPlainNoticeKind}},
      {kFreeWarpGoButton, 0, 1, {1010062, kPlainNoticeKind}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " count " << c.count << " theme " << c.theme);
    // Without this the silent delete row would read the box left by the row before it.
    ClearRecentSystemMessages();
    GetStageState().FreeWarpCount = c.count;
    map_.theme = c.theme;
    Press(c.button);
    EXPECT_EQ(NewestBox(), c.box);
  }
}

// With a free player the go button asks; while the item service window's request waits for
// its answer it refuses as for a busy player.
TEST_F(WarpCardButtonsCaseTest, GoWaitsForTheItemServiceWindowsRequest) {
  test::GatePlayerPortFake players;
  players.player = GatePlayerState{};
  map_.theme = 1;
  Press(kFreeWarpGoButton);
  EXPECT_EQ(NewestBox(), std::make_pair(1010163, 37632));
  state_->Display().service.serviceBusy = 1;
  // The first press left a box, so clearing it means the refusal can only come from the second
  // press.
  ClearRecentSystemMessages();
  Press(kFreeWarpGoButton);
  EXPECT_EQ(NewestBox(), std::make_pair(1010062, static_cast<int32_t>(kPlainNoticeKind)));
}

TEST_F(WarpCardButtonsCaseTest, TheCardWindowKeepsItsChoiceAndSendsItWithTheSecondCard) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The album's two equip slots hold fixed cards.
  test::CardAlbumPortFake album;
  album.enabled = true;
  // Two different cards let the check at offset 12 tell which one was sent: 7200112, not 7200001.
  album.slot_cards = {{1, 7200112}, {0, 7200001}};
  FourChoiceDialog& card = OpenCard();
  Press(50506);
  // The window counts its choices from 0, while byte 20 of the message carries the choice plus
  // one: 2 here goes out as 3.
  EXPECT_EQ(card.choice, 2);
  Press(50502);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(Type(sent[0]), 581);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "no send serial";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 7200112u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 91014u);
  EXPECT_EQ(sent[0][20], 3);
}

TEST_F(WarpCardButtonsCaseTest, ClosingHidesTheOwnerAndDropsTheCardWindowWhenThereIsOne) {
  CGUIDialog owner;
  owner.SetVisible(1);
  CGUIControl close(&owner);
  close.id = 50503;
  close.dialog = &owner;
  Press(50503, &close);
  EXPECT_FALSE(owner.visible) << "with no card window only the owner hides";
  OpenCard();
  // The first close hid the owner, so it is shown again for the second close to prove anything.
  owner.SetVisible(1);
  Press(50503, &close);
  EXPECT_FALSE(owner.visible);
  EXPECT_EQ(stage_->WindowsData().AttachedPanel, nullptr);
  Press(50504);  // no window: nothing to choose in
}

}  // namespace
}  // namespace vaelmoor
