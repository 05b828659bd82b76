// The NPC dialog's theme warps that ask first and the Hwangchun warp that goes at once.
#include "ui/events/npc_warp_ask_case.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/gui_button.h"
#include "net/wire_bytes.h"
#include "scripting/npc_dialog_buttons.h"
#include "support/map_location_port_fake.h"
#include "support/own_player_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/npc_warp_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks warp buttons in the shared NPC dialog, with fakes for the map and the own player. A
// button that asks is judged by the box's text and kind, and one that goes at once by the move
// message and by what is left in the warp state.
class NpcWarpAskCaseTest : public test::UiCaseTest {
 protected:
  // The dialog gets its id and is shown before each test, so that a later check of its visibility
  // tells whether the handler closed it.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    GetNpcQuestDialogs().NpcSayDialog.id = kNpcDialogId;
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
  }
  void TearDown() override {
    // The dialog is shared, so buttons left in it would meet those of the next test.
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    test::UiCaseTest::TearDown();
  }
  void ClickNpc(uint32_t id) {
    CGUIButton* b = nullptr;
    GetNpcQuestDialogs().NpcSayDialog.AddButton(id, 20, 80, nullptr, 0, 0, &b);
    Click(b);
  }

  test::MapLocationPortFake map_;
  test::OwnPlayerPortFake player_;
  // The first list gives texts made from the id; the second gives 1100171 a text of its own, 150
  // percent signs long.
  test::StringTableFixture strings_{{1100119, 1100002, 1100082, 1010144},
                                    {{1100171, std::string(150, '%')}}};
};

TEST_F(NpcWarpAskCaseTest, EachWarpButtonAsksItsOwnKindAndKeepsTheDialog) {
  struct Row {
    uint32_t button;
    const char16_t* text;
    int32_t kind;
  };
  for (const Row& row : {Row{49025, u"T1100119", 37533}, Row{49062, u"T1100002", 37636},
                         Row{49125, u"T1100082", 37715}}) {
    SCOPED_TRACE(row.button);
    ClickNpc(row.button);
    // The boxes pile up over the rows, so the newest one is compared.
    const auto boxes = RecentSystemMessages();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, row.text);
    EXPECT_EQ(boxes.back().kind, row.kind);
    // The question does not close the NPC dialog, unlike the warps that go at once.
    EXPECT_TRUE(GetNpcQuestDialogs().NpcSayDialog.visible);
  }
  EXPECT_TRUE(Sent().empty()) << "only the yes-reply warps";
}

TEST_F(NpcWarpAskCaseTest, ALongQuestionIsCutTo127CharactersAndKeepsItsPercentSigns) {
  ClickNpc(49030);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  // The 150 signs are cut to 127 and stay as they are. Run through a printf-style format, each
  // pair would shrink to one sign and at most 75 would be left.
  EXPECT_EQ(boxes[0].text, std::u16string(127, u'%'));
  EXPECT_EQ(boxes[0].kind, 37538);
}

TEST_F(NpcWarpAskCaseTest, TheHwangchunWarpSendsItsTargetWithTheWarpArgument) {
  // A value other than the usual 1, so that the 9 at byte 24 can only come from the pending
  // argument.
  GetNpcWarpState().PendingWarpArgument = 9;
  ClickNpc(NpcWarpAskCase::kHwangchunWarp);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  std::vector<std::vector<uint8_t>> moves;
  for (auto& m : Sent())
    if (Type(m) == 133) moves.push_back(m);
  ASSERT_EQ(moves.size(), 1u);
  const auto& m = moves[0];
  EXPECT_EQ(GetLe16(m.data() + 12), 27);
  EXPECT_EQ(GetLe16(m.data() + 14), 2);
  EXPECT_EQ(GetLe16(m.data() + 16), 4086);
  EXPECT_EQ(GetLe16(m.data() + 18), 1300);
  EXPECT_EQ(GetLe32(m.data() + 24), 9u);
  EXPECT_EQ(GetNpcWarpState().PendingMapMove, (std::array<int16_t, 4>{-1, -1, -1, -1}));
}

// The refusal still closes the NPC dialog; it shows its box and sends nothing.
TEST_F(NpcWarpAskCaseTest, TheHwangchunWarpIsRefusedInPlayerModeOne) {
  player_.mode = 1;
  ClickNpc(NpcWarpAskCase::kHwangchunWarp);
  EXPECT_FALSE(GetNpcQuestDialogs().NpcSayDialog.visible);
  const auto boxes = RecentSystemMessages();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, u"T1010144");
  EXPECT_TRUE(Sent().empty());
}

// The pending argument is 7 and the button's value 55, so the number sent tells which source was
// used. 49360 and 49361 send 7, set the pending argument to 0 and close the dialog; 49390 sends
// 55, leaves the 7 and keeps the dialog open.
TEST_F(NpcWarpAskCaseTest, TheDirectWarpsTakeTheScriptsArgumentOrTheirButtonsValue) {
  struct Row {
    uint32_t button;
    uint16_t theme, stage, x, y;
    uint32_t argument;
    bool closes;
  };
  for (const Row& r :
       {Row{49360, 100, 44, 2020, 1030, 7, true}, Row{49361, 1, 4, 3800, 1285, 7, true},
        Row{49390, 2, 1, 7750, 910, 55, false}}) {
    SCOPED_TRACE(r.button);
    GetNpcQuestDialogs().NpcSayDialog.visible = 1;
    // Set again for each row, because a warp that takes the argument leaves 0 behind.
    GetNpcWarpState().PendingWarpArgument = 7;
    CGUIButton* b = nullptr;
    GetNpcQuestDialogs().NpcSayDialog.AddButton(r.button, 20, 80, nullptr, 0, 0, &b);
    // The value must be on the button before the click, which is why the button is added here and
    // not by ClickNpc.
    b->userValue1 = 55;
    Click(b);
    EXPECT_EQ(GetNpcQuestDialogs().NpcSayDialog.visible != 0, !r.closes);
    std::vector<std::vector<uint8_t>> moves;
    for (auto& m : Sent())
      if (Type(m) == 133) moves.push_back(m);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(GetLe16(moves[0].data() + 12), r.theme);
    EXPECT_EQ(GetLe16(moves[0].data() + 14), r.stage);
    EXPECT_EQ(GetLe16(moves[0].data() + 16), r.x);
    EXPECT_EQ(GetLe16(moves[0].data() + 18), r.y);
    EXPECT_EQ(GetLe32(moves[0].data() + 24), r.argument);
    EXPECT_EQ(GetNpcWarpState().PendingWarpArgument, r.closes ? 0u : 7u)
        << "49390 leaves the script's argument";
    // Takes the row's button out again, so the dialog does not gather buttons over the loop.
    GetNpcQuestDialogs().NpcSayDialog.RemoveControl(r.button);
  }
}

}  // namespace
}  // namespace vaelmoor
