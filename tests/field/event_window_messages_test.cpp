/*
 * Calls the event window handlers directly and checks whether a message is handed on to its window
 * or held back by a condition: a state value, an active league match, or an object that must exist
 * first. The fake keeps two logs, one of messages handed on with id and bytes, the other of named
 * calls. A held-back message can still store a value or make a call, so the tests look at both
 * logs. Dialogs are put on the global list, which is emptied after each test.
 */
#include "field/event_window_messages.h"

#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "support/event_windows_port_fake.h"

namespace vaelmoor::test {
namespace {

using Strings = std::vector<std::string>;

class EventWindowMessagesTest : public FieldTest {
 protected:
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    FieldTest::TearDown();
  }
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  std::vector<uint32_t> HandedIds() const {
    std::vector<uint32_t> ids;
    for (const auto& h : events_.handed_on) ids.push_back(h.id);
    return ids;
  }

  EventWindowsPortFake events_;
};

TEST_F(EventWindowMessagesTest, TheInfinityDungeonStateAndValues) {
  // Both states are stored, but just state 4 also hands the message on.
  Run<&OnInfinityDungeonState>(WordMessage(818, 36, {3}));
  EXPECT_TRUE(events_.handed_on.empty());
  Run<&OnInfinityDungeonState>(WordMessage(818, 36, {4}));
  EXPECT_EQ(HandedIds(), std::vector<uint32_t>{818});
  // The five words go to places 0 to 4, with the third and fourth exchanged: place 2 gets 4 and
  // place 3 gets 3.
  Run<&OnInfinityDungeonValues>(WordMessage(819, 32, {1, 2, 3, 4, 5}));
  EXPECT_EQ(events_.calls, (Strings{"SetInfinityDungeonState(3)", "SetInfinityDungeonState(4)",
                                    "SetInfinityDungeonValue(0,1)", "SetInfinityDungeonValue(1,2)",
                                    "SetInfinityDungeonValue(2,4)", "SetInfinityDungeonValue(3,3)",
                                    "SetInfinityDungeonValue(4,5)"}));
}

TEST_F(EventWindowMessagesTest, TheRankWindowsCloseTheNpcAndKeepTheirValue) {
  CGUIDialog npc;
  npc.id = kNpcDialogId;
  npc.SetVisible(1);
  GUIManager.dialogList.Add(&npc);
  Run<&OnInfinityDungeonRank821>(PlainMessage(821, 964));
  EXPECT_EQ(npc.visible, 0);
  auto m = PlainMessage(822, 968);
  // The value is the last word of this message, right behind the 964 bytes that are the whole
  // length of message 821.
  PutLe32(m.data() + 964, 4321);
  Run<&OnInfinityDungeonRank822>(m);
  EXPECT_EQ(RankValue822, 4321u);
  EXPECT_EQ(HandedIds(), (std::vector<uint32_t>{821, 822}));
}

TEST_F(EventWindowMessagesTest, TheLeagueMessagesWaitForTheActiveMatch) {
  // With no active match, none of the three hands anything on.
  for (auto* run : {&OnEventWindow<1817>, &OnEventWindow<1819>, &OnEventWindow<1821>}) {
    const auto m = PlainMessage(1817, 24);
    run(m.data(), m.size());
  }
  // State 6 stores its second word and makes no call.
  Run<&OnPvpLeagueState>(WordMessage(1818, 20, {6, 77}));
  EXPECT_EQ(LeagueValue1818, 77);
  EXPECT_TRUE(events_.calls.empty());
  // State 2 prepares the match even while it is inactive, but the message itself is handed on only
  // once the match is active.
  Run<&OnPvpLeagueState>(WordMessage(1818, 20, {2, 0}));
  EXPECT_EQ(events_.calls, Strings{"PreparePvpLeagueMatchState()"});
  EXPECT_TRUE(events_.handed_on.empty());
  events_.league_active = true;
  Run<&OnPvpLeagueState>(WordMessage(1818, 20, {2, 0}));
  Run<&OnEventWindow<1820>>(PlainMessage(1820, 212));
  EXPECT_EQ(HandedIds(), (std::vector<uint32_t>{1818, 1820}));
}

TEST_F(EventWindowMessagesTest, PointerObjectsTakeNothingBeforeTheyExist) {
  Run<&OnEventWindow<1844>>(PlainMessage(1844, 40));
  Run<&OnEventWindow<1857>>(PlainMessage(1857, 16));
  Run<&OnEventWindow<913>>(PlainMessage(913, 84));  // a global object: always
  EXPECT_EQ(HandedIds(), std::vector<uint32_t>{913});
  events_.objects = {EventObject::kAdRaidRanking, EventObject::kTraGr};
  Run<&OnEventWindow<1844>>(PlainMessage(1844, 40));
  // Eight 4-byte values after the 12-byte header need 44 bytes; with 40 the message is dropped
  // although its object exists.
  Run<&OnEventWindow<1838>>(PlainMessage(1838, 40));  // too short for its eight values
  Run<&OnEventWindow<1838>>(PlainMessage(1838, 44));
  EXPECT_EQ(HandedIds(), (std::vector<uint32_t>{913, 1844, 1838}));
  // The received message itself, not a copy of a fixed size.
  EXPECT_EQ(events_.handed_on[1].record.size(), 40u);
}

TEST_F(EventWindowMessagesTest, TheCharacterEventValueGoesToTheOwnPlayerOrTheOthers) {
  CGUIDialog tra_gr;
  tra_gr.id = 71900;
  CGUIStatic* value = nullptr;
  ASSERT_TRUE(tra_gr.AddStatic(71911, 0, 0, nullptr, 0, 0, &value));
  GUIManager.dialogList.Add(&tra_gr);
  events_.own_id = 5;
  Run<&OnCharacterEventValue>(WordMessage(1837, 20, {5, 7}));
  // The text shows the value plus 100, so 7 reads as 107.
  EXPECT_EQ(std::u16string(value->text), u"107");
  // Character 9 is not the own one, so the value goes to the other players' call with its id.
  Run<&OnCharacterEventValue>(WordMessage(1837, 20, {9, 8}));
  EXPECT_EQ(events_.calls, (Strings{"SetTraGrValue(7)", "SetPlayersEventValue(9,8)"}));
}

TEST_F(EventWindowMessagesTest, TheDivinationClosesTheInventoryWhenAsked) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  GUIManager.dialogList.Add(&inventory);
  struct Case {
    bool active, result, finish;
    uint8_t closed;
    Strings calls;
  };
  // While a divination is active its mode is set to 1 and the result alone decides about closing.
  // Otherwise finishing is tried only after a true result and must itself agree: in the last row
  // `finish` is true but is never asked.
  const std::vector<Case> cases = {
      {true, false, false, 0, {"DivinationResult()", "SetDivinationMode(1)"}},
      {true, true, false, 1, {"DivinationResult()", "SetDivinationMode(1)"}},
      {false, true, false, 0, {"DivinationResult()", "FinishDivination()"}},
      {false, true, true, 1, {"DivinationResult()", "FinishDivination()"}},
      {false, false, true, 0, {"DivinationResult()"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Shown again for each row, because an earlier row may have closed it.
    inventory.SetVisible(1);
    events_.calls.clear();
    events_.divination_active = cases[i].active;
    events_.result_closes = cases[i].result;
    events_.finish_closes = cases[i].finish;
    Run<&OnFieldMsg2060>(PlainMessage(2060, 24));
    EXPECT_EQ(inventory.visible, cases[i].closed ? 0 : 1) << i;
    EXPECT_EQ(events_.calls, cases[i].calls) << i;
  }
}

}  // namespace
}  // namespace vaelmoor::test
