/*
 * Sends world messages through the field server's dispatcher and checks the globals, dialogs,
 * boxes and replies that result. Receive takes the message type from offset 2, so a test covers
 * the routing as well as the handler. Messages passed on to the stage end up in port_.handled,
 * which keeps growing unless a test clears it. Dialogs are created by the tests and put in the
 * global list, where the handlers look them up by id.
 */
#include "field/world_messages.h"

#include <cstring>

#include "field/peer_slots.h"
#include "field_sender_test.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/ranking_event_ids.h"
#include "gui/war_result_panic_ids.h"
#include "support/map_objects_port_fake.h"
#include "support/stage_messages_port_fake.h"

namespace vaelmoor::test {
namespace {

class WorldMessagesTest : public FieldCheckedSenderTest {
 protected:
  void TearDown() override {
    // The dialog list is global, so it is emptied to keep one test's dialogs out of the next.
    GUIManager.dialogList.RemoveAll();
    FieldCheckedSenderTest::TearDown();
  }
  static void Receive(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }

  // `count` ranking records from 12, numbered 1.. with "P<n>" names; the listed ones unused.
  static void PutRanking(std::vector<uint8_t>& m, size_t count,
                         std::initializer_list<size_t> unused) {
    // A record takes 32 bytes: number at 0, name at 4, value at 24. Record 4 starts at 12 + 128 =
    // 140 and holds 5, "P4" and 104. An unused record keeps its name and value, so only the zero
    // number marks it.
    for (size_t i = 0; i < count; ++i) {
      uint8_t* r = m.data() + 12 + 32 * i;
      bool skip = false;
      for (const size_t u : unused) skip = skip || u == i;
      PutLe32(r, skip ? 0u : static_cast<uint32_t>(i + 1));
      const std::string name = "P" + std::to_string(i);
      std::memcpy(r + 4, name.data(), name.size());
      PutLe32(r + 24, static_cast<uint32_t>(100 + i));
    }
  }

  StageMessagesPortFake port_;
  MapObjectsPortFake objects_;
  StringTableFixture world_texts_{{1032269, 1064152, 1064153, 1074619}};
};

// Thirty records less the unused one leave 29 entries. The gap at index 3 closes, so number 5
// moves up into that place and the last entry, 28, holds record 29 with value 129.
TEST_F(WorldMessagesTest, RankingsKeepOnlyTheirUsedRecordsInOrder) {
  CGUIDialog board;
  board.id = kRankingEventDialogId;
  CGUIListBoxMCol* ranks = nullptr;
  ASSERT_TRUE(board.AddListBoxMCol(kRankingEventRankingList, 0, 0, 200, 20, 10, &ranks));
  CGUIStatic* a = nullptr;
  CGUIStatic* b = nullptr;
  ASSERT_TRUE(board.AddStatic(kRankingEventOwnScore, 0, 0, nullptr, 0, 0, &a));
  ASSERT_TRUE(board.AddStatic(kRankingEventOwnPlace, 0, 0, nullptr, 0, 0, &b));
  GUIManager.dialogList.Add(&board);
  auto m = WordMessage(840, 972, {});
  PutRanking(m, 30, {3});
  Receive(m);
  Receive(m);  // emptied first: no doubles
  ASSERT_EQ(ranks->RankEntries.GetSize(), 29);
  EXPECT_EQ(ranks->RankEntries.GetAt(3)->rank, 5u);  // record 4 is the fourth item
  EXPECT_EQ(ranks->RankEntries.GetAt(28)->value, 129u);
  // The second word is shown as signed, hence "-2", and Value838 takes only the low 16 bits of the
  // third, 0x0007.
  Receive(WordMessage(838, 24, {12, 0xFFFFFFFEu, 0x00050007u}));
  EXPECT_EQ(std::u16string(a->text), u"12");
  EXPECT_EQ(std::u16string(b->text), u"-2");
  EXPECT_EQ(Value838, 7);

  CGUIDialog season;
  season.id = 71670;
  CGUIListBoxMCol* short_ranks = nullptr;
  ASSERT_TRUE(season.AddListBoxMCol(71679, 0, 0, 200, 20, 10, &short_ranks));
  CGUIStatic* first = nullptr;
  ASSERT_TRUE(season.AddStatic(71676, 0, 0, nullptr, 0, 0, &first));
  GUIManager.dialogList.Add(&season);
  auto m955 = WordMessage(955, 1620, {});
  PutRanking(m955, 50, {0, 49});
  // Fifty records of 32 bytes end at 12 + 1600 = 1612, and the number shown in the static follows
  // directly.
  PutLe32(m955.data() + 1612, 44);
  Receive(m955);
  EXPECT_EQ(short_ranks->ShortRankEntries.GetSize(), 48);
  EXPECT_EQ(std::u16string(first->text), u"44");
}

TEST_F(WorldMessagesTest, PeerReadyFlagsTakeOnlyPeerIndexes) {
  PeerSlots()[0].ready = 0;
  PeerSlots()[1999].ready = 0;
  // 1999 and 2000 lie on either side of the limit. 0xFFFFFFFF would be -1 as a signed index and
  // would pass a check of the upper bound alone.
  for (const uint32_t index : {0u, 1999u, 2000u, 0xFFFFFFFFu})
    Receive(WordMessage(841, 16, {index}));
  EXPECT_EQ(PeerSlots()[0].ready, 1);
  EXPECT_EQ(PeerSlots()[1999].ready, 1);
}

TEST_F(WorldMessagesTest, KindsAndResultsOfTheWorldMessages) {
  // The state byte lies at 20 and the kind at 21, after the two words. Kind 0 stores all three
  // values without opening a box.
  auto kind = [](uint8_t k) {
    auto m = WordMessage(862, 24, {11, 22});
    m[20] = 9;
    m[21] = k;
    return m;
  };
  Receive(kind(0));
  EXPECT_EQ(LetterQuestState, 9u);
  EXPECT_EQ(CurrentLetterQuest, 11u);
  EXPECT_EQ(QuestMarkValue, 22u);
  EXPECT_TRUE(Boxes().empty());
  Receive(kind(4));
  Receive(kind(1));
  Receive(kind(3));
  Receive(kind(2));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1032269");
  ASSERT_EQ(port_.handled.size(), 2u);
  // The second message handed on is kind 3, so kind 2, sent after it, was not passed to the port.
  EXPECT_EQ(port_.handled[1].record[21], 3);

  CGUIDialog revive;
  revive.id = kPanicDialogId;
  revive.visible = 1;
  GUIManager.dialogList.Add(&revive);
  // A result of 1 opens a box and leaves the dialog up; 0 closes it and writes a chat line
  // instead.
  Receive(WordMessage(926, 16, {1}));
  EXPECT_EQ(revive.visible, 1);
  EXPECT_EQ(Boxes().back().text, u"T1064153");
  Receive(WordMessage(926, 16, {0}));
  EXPECT_EQ(revive.visible, 0);
  EXPECT_EQ(NewestLine().text, u"T1064152");
  port_.handled.clear();
  // Message 951 is handed on for 1 but not for 2, while 944 and 946 are dropped for 1.
  Receive(WordMessage(951, 16, {2}));
  Receive(WordMessage(944, 16, {1}));
  Receive(WordMessage(946, 16, {1}));
  EXPECT_TRUE(port_.handled.empty());
  Receive(WordMessage(951, 16, {1}));
  EXPECT_EQ(Boxes().back().text, u"T1074619");
  EXPECT_EQ(port_.handled.size(), 1u);
}

TEST_F(WorldMessagesTest, ThePositionQueryIsAnsweredWithoutAPet) {
  Receive(PlainMessage(966, 12));  // no own player: nothing
  FieldOwnPlayer player;
  player.x = 33.33f;
  player.y = 44.46f;
  player_.player = player;
  Receive(PlainMessage(966, 12));
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{967});
  // Starts at 1 so that the 0 checked below must come from the reply: with no pet, its x at offset
  // 20 is sent as 0.
  float pet_x = 1;
  std::memcpy(&pet_x, sent[0].data() + 20, 4);
  EXPECT_EQ(pet_x, 0.0f);
}

TEST_F(WorldMessagesTest, TheAccountTextAndTheLoadedMapGateTheirDialogs) {
  CGUIDialog ask;
  ask.id = kOrbrinEventDialogId;
  GUIManager.dialogList.Add(&ask);
  // The banner's two pairs of buttons, hidden as the dialog is built.
  for (const uint32_t id : {kOrbrinEventButton800, kOrbrinEventCloseButton800, kOrbrinEventButton,
                            kOrbrinEventCloseButton}) {
    CGUIButton* button = nullptr;
    ASSERT_TRUE(ask.AddButton(id, 0, 0, nullptr, 0, 0, &button));
    button->visible = 0;
  }
  auto shown = [&](uint32_t id) { return ask.GetControl(id, kGuiButton)->visible; };
  auto empty = WordMessage(1043, 28, {});
  Receive(empty);
  EXPECT_EQ(ask.visible, 0);
  auto named = WordMessage(1043, 28, {});
  std::memset(named.data() + 12, 'n', 16);  // the whole field, no terminator
  Receive(named);
  EXPECT_EQ(ask.visible, 1);
  // All 16 bytes survive and the text still ends properly, so the copy needs room for a terminator
  // of its own.
  EXPECT_EQ(std::string(Text1043), std::string(16, 'n'));
  EXPECT_EQ(shown(kOrbrinEventButton), 1);
  EXPECT_EQ(shown(kOrbrinEventCloseButton), 1);
  EXPECT_EQ(shown(kOrbrinEventButton800), 0);
  EXPECT_EQ(shown(kOrbrinEventCloseButton800), 0);
  Receive(PlainMessage(1044, 28));  // no map loaded
  EXPECT_TRUE(port_.handled.empty());
  net_stage_.stage_loaded = true;
  Receive(PlainMessage(1044, 28));
  Receive(PlainMessage(790, 12));
  Receive(PlainMessage(957, 1472));
  // Three records for the three messages sent since the map was loaded: the earlier 1044 was
  // dropped, not kept for later.
  ASSERT_EQ(port_.handled.size(), 3u);
  EXPECT_EQ(port_.handled[2].record.size(), 1472u);
  EXPECT_TRUE(handled_.empty());
}

}  // namespace
}  // namespace vaelmoor::test
