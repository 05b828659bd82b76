// The yes-replies of the NPC warp questions and the warp offers that ask here.
#include "ui/events/npc_warp_case.h"

#include <gtest/gtest.h>

#include "gui/npc_scene_ids.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/npc_warp_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Plays the yes-reply to a warp question: a dialog with the message box's id gets a reply button,
// which is clicked. The results are read from the move messages, the boxes shown and the warp
// state, whose pending argument many replies send and then clear.
class NpcWarpCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    // A global that waives fees when it is 2, so it is set to 0 before and after each test.
    AccountState = 0;
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  }
  void TearDown() override {
    AccountState = 0;
    box_.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
  // The reply button of the question box, clicked.
  void Reply(uint32_t id) {
    // Each call adds a button of its own and shows the box again, since the reply before may have
    // hidden it.
    CGUIButton* b = nullptr;
    box_.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    box_.visible = 1;
    Click(b);
  }
  // Gives the moves since the last call in the order they were sent, so two replies in a row come
  // back as moves[0] and moves[1].
  std::vector<std::vector<uint8_t>> Moves() {
    std::vector<std::vector<uint8_t>> moves;
    for (auto& m : Sent())
      if (Type(m) == 133) moves.push_back(m);
    return moves;
  }

  CGUIDialog box_;
  test::MapLocationPortFake map_;
  test::StringTableFixture strings_{{1100031, 1015546, 1064030, 1064031, 1010181}};
};

// The fee is 30000. With exactly that money the move goes out and names the fee; with 29999 the
// box T1100031 comes instead.
TEST_F(NpcWarpCaseTest, AFeeIsChargedAtExactlyTheMoneyAndRefusedOneUnitBelow) {
  NpcWarpState& warp = GetNpcWarpState();
  state_->Pockets().money = 30000;
  warp.PendingWarpArgument = 77;
  Reply(37716);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  EXPECT_FALSE(box_.visible);
  auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  const auto& m = moves[0];
  ASSERT_EQ(m.size(), 28u);
  EXPECT_EQ(GetLe16(m.data() + 12), 34);
  EXPECT_EQ(GetLe16(m.data() + 14), 6);
  EXPECT_EQ(GetLe16(m.data() + 16), 1075);
  EXPECT_EQ(GetLe16(m.data() + 18), 1290);
  EXPECT_EQ(GetLe32(m.data() + 20), 30000u);
  EXPECT_EQ(GetLe32(m.data() + 24), 77u);
  // The argument serves one warp: 77 goes out at byte 24, then 0 is left.
  EXPECT_EQ(warp.PendingWarpArgument, 0u);
  EXPECT_EQ(warp.PendingMapMove, (std::array<int16_t, 4>{-1, -1, -1, -1}));

  state_->Pockets().money = 29999;
  // A new value, because the first reply has set the argument to 0 and the check after the refusal
  // would otherwise prove nothing.
  warp.PendingWarpArgument = 78;
  Reply(37716);
  EXPECT_TRUE(Moves().empty());
  EXPECT_EQ(BoxTexts().back(), u"T1100031");
  EXPECT_EQ(warp.PendingWarpArgument, 0u) << "the argument is used up by a refused fee too";
}

TEST_F(NpcWarpCaseTest, AccessClassTwoAndTheFreeMapsWaiveTheFee) {
  // The reply is sent with a fee of 0 under this account state.
  AccountState = 2;
  Reply(37986);
  auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
  AccountState = 0;
  // Theme 98, stage 1: free for 37728, charged for 37734.
  map_.theme = 98;
  map_.stage = 1;
  // Enough money for the fee of 1000, so 37734 is charged and not refused.
  state_->Pockets().money = 5000;
  Reply(37728);
  Reply(37734);
  moves = Moves();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
  EXPECT_EQ(GetLe32(moves[1].data() + 20), 1000u);
  // A reply without the argument keeps the initialiser's 1 and the pending argument.
  GetNpcWarpState().PendingWarpArgument = 5;
  // With 5 pending, the message still carries 1 and the 5 stays for a later warp.
  Reply(37708);
  moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
  EXPECT_EQ(GetNpcWarpState().PendingWarpArgument, 5u);
}

// The pairs sit on either side of a limit. For 37764, level 129 is refused and 130 goes to theme
// 51; for 37835 no level here is refused, but the target changes from 1101 at 119 to 1121 at 120.
TEST_F(NpcWarpCaseTest, LevelGatesAndTheTempleTargetFollowTheLevel) {
  struct Case {
    uint32_t reply;
    uint8_t level;
    int32_t theme;  // 0: refused
  };
  for (const Case& c : {Case{37764, 129, 0}, Case{37764, 130, 51}, Case{37769, 130, 51},
                        Case{37835, 119, 1101}, Case{37835, 120, 1121}}) {
    // The level is a uint8_t, which a stream would print as a character, so it is turned into an
    // int first.
    SCOPED_TRACE(testing::Message() << c.reply << " at " << int{c.level});
    state_->Character().level = c.level;
    ClearRecentSystemMessages();
    Reply(c.reply);
    const auto moves = Moves();
    if (c.theme == 0) {
      EXPECT_TRUE(moves.empty());
      // Compares the whole list, so a second box would fail as well.
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1015546"});
    } else {
      ASSERT_EQ(moves.size(), 1u);
      EXPECT_EQ(GetLe16(moves[0].data() + 12), c.theme);
    }
  }
}

// The temple warp is refused while a messenger window request waits, and a resting pet gets up
// instead of the player leaving.
TEST_F(NpcWarpCaseTest, TheTempleWarpRefusesAWaitingMessengerRequestAndARestingPet) {
  test::StringTableFixture strings({1050933, 1113035});
  // High enough for the warp, so that a refusal below comes from the messenger or the pet.
  state_->Character().level = 130;
  CMessengerServer& messenger = GetMessengerServer();
  // Each flag is raised alone and lowered again after its click, which shows that either one is
  // enough to refuse the warp.
  for (uint8_t* flag : {&messenger.windowRequestDone, &messenger.windowSecondFlag}) {
    *flag = 1;
    ClearRecentSystemMessages();
    Reply(37835);
    *flag = 0;
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050933"});
  }
  jProject project;
  jObject_MyPlayer owner;
  // The global points at a local object, so it must be set back to null before the test ends.
  g_pProject = &project;
  jObject_PET* pet = project.GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->owner = &owner;
  // Mode 2 is the resting pet. The first reply sends no move but changes the pet's value to 1, so
  // the same reply goes through the second time.
  pet->requestedMode = 2;
  ClearRecentSystemMessages();
  Reply(37835);
  EXPECT_TRUE(Moves().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113035"});
  EXPECT_EQ(pet->GetShortValue(), 1);
  Reply(37835);
  EXPECT_EQ(Moves().size(), 1u) << "the pet up, the warp goes";
  g_pProject = nullptr;
}

// The talk button's warp also hides the NPC scene window when it shows.
TEST_F(NpcWarpCaseTest, TheTalkWarpHidesTheNpcSceneWindow) {
  CGUIDialog scene;
  scene.id = kIEDialog;
  scene.SetVisible(1);
  // The warp finds the window through the manager's list, so the local dialog is entered there.
  GUIManager.dialogList.Add(&scene);
  Reply(37751);
  EXPECT_FALSE(scene.visible);
  EXPECT_EQ(Moves().size(), 1u);
  // Takes out the last entry, counting on the scene still being the one added last. Left in the
  // list, its pointer would outlive the local dialog.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

// Before a save the point holds -1 for theme and stage, which reads as 65535 in 16 unsigned bits.
// Reply 37863 saves the current map, theme 42 and stage 3, while itself warping to theme 199;
// 37864 then goes back to 42, 3.
TEST_F(NpcWarpCaseTest, TheReturnPointBeforeAnySaveGoesTo65535) {
  Reply(37864);
  auto moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 65535);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 65535);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 0);
  map_.theme = 42;
  map_.stage = 3;
  Reply(37863);
  Reply(37864);
  moves = Moves();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 199);
  EXPECT_EQ(GetLe16(moves[1].data() + 12), 42);
  EXPECT_EQ(GetLe16(moves[1].data() + 14), 3);
  EXPECT_EQ(GetLe16(moves[1].data() + 16), 810);
  EXPECT_EQ(GetLe16(moves[1].data() + 18), 870);
}

TEST_F(NpcWarpCaseTest, TheTempleRepliesTakeTheStageOfTheSecondJob) {
  state_->Character().job2 = 14;
  GetNpcWarpState().PendingWarpArgument = 9;
  Reply(37961);
  state_->Character().job2 = 3;
  // Set again because the first reply used the 9 up. The second reply clears it too, although its
  // message carries the 1 and not the 9.
  GetNpcWarpState().PendingWarpArgument = 9;
  Reply(37955);
  const auto moves = Moves();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 64);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 54);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 142);
  EXPECT_EQ(GetLe16(moves[0].data() + 18), 273);
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 9u);
  // Another job: the request as the initialiser leaves it.
  EXPECT_EQ(GetLe16(moves[1].data() + 12), 0);
  EXPECT_EQ(GetLe32(moves[1].data() + 24), 1u);
  EXPECT_EQ(GetNpcWarpState().PendingWarpArgument, 0u);
}

// Without the ticket the offer shows T1064031; with it, it asks with kind 37694, and the yes-reply
// sends the use of the ticket instead of a move.
TEST_F(NpcWarpCaseTest, TheTicketOfferAsksOnlyWithTheTicketAndItsReplyUsesIt) {
  Reply(37693);
  EXPECT_EQ(BoxTexts().back(), u"T1064031");
  state_->Pockets().pockets[3][5].itemId = 8990085;
  Reply(37693);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37694);
  Reply(37695);
  const auto sent = Sent();
  // Neither the refused offer nor the question has sent anything, as this one message is all there
  // is.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 452);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0u);
  // The pocket is sent counted from 1 and the slot from 0: pockets[3][5] goes out as 4 and 5.
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 5u);
}

}  // namespace
}  // namespace vaelmoor
