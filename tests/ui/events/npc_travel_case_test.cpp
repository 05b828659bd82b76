// The NPC dialog's town-travel menu, its warps, the direct moves and the one-message requests.
#include "ui/events/npc_travel_case.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/npc_scene_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "resources/text_renderer.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/map_location_port_fake.h"
#include "support/own_player_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/npc_warp_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Button positions in the tests are worked out from this value: text top, plus the measured text
// height, plus 15.
constexpr int32_t kSayY = 40;
// Height() wraps at 5 less than this, so 200 is the line width the expected positions rest on.
constexpr int32_t kSayWidth = 205;

// Puts a say text into the shared NPC dialog and sets up a stage with an own player, so that a
// click on a dialog button runs its handler against known state. What a click causes is then read
// back in three ways: as sent messages, as message boxes and as changes to the dialog itself.
class NpcTravelCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A failed connection stops the setup here, because the message checks in the tests need the
    // field connection.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    CGUIDialog& npc = Npc();
    npc.id = kNpcDialogId;
    npc.AddStatic(kNpcTextStaticId, 20, kSayY, nullptr, 0, 1, &say_);
    ASSERT_NE(say_, nullptr);
    say_->width = kSayWidth;
    npc.visible = 1;
    // The stage only points at the player, so the fixture owns both and sets the link and the
    // global stage pointer itself.
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
  }
  // The global pointer is cleared before the stage is freed, and the stage goes before the player
  // it points to. The NPC dialog outlives the test, so its controls and visibility are undone by
  // hand; otherwise the next test would find this one's buttons.
  void TearDown() override {
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    ResetStageState();
    Npc().RemoveAllControls();
    Npc().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  // A button of the NPC dialog, clicked.
  void ClickNpc(uint32_t id) {
    // A button that an earlier click laid out is used as it stands, with its position. Only when
    // the page has no such button is one added, at 140, 200.
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Click(b);
  }
  // The tests count on Sent() giving just the messages since the last call: a loop that clicks
  // once per row expects one message per row. A call here therefore uses up the other types too.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static std::u16string LastBox() {
    const auto boxes = RecentSystemMessages();
    // With no box shown this gives an empty text, so a comparison fails cleanly instead of reading
    // the back of an empty vector.
    return boxes.empty() ? u"" : boxes.back().text;
  }
  // The result is used as a height in pixels, not as a number of lines: the tests add it to a y
  // position and take more than 15 to mean that the text wrapped.
  static int32_t Height(const std::u16string& text) {
    return GetGuiServices().textRenderer->CountWrappedLines(text, kSayWidth - 5, 15, 1.0f, nullptr,
                                                            false);
  }
  void Put(int32_t pocket, int32_t slot, int32_t item) {
    state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)].itemId =
        item;
  }
  void FillPocket(int32_t pocket) {
    for (int32_t s = 0; s < GetPocketSlotCount(pocket); ++s) Put(pocket, s, 1000001);
  }

  CGUIStatic* say_ = nullptr;
  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  test::MapLocationPortFake map_;
  test::OwnPlayerPortFake own_;
  // Each listed id reads as T and its own number, so 1100154 gives T1100154 and a test can tell
  // from a text which string was picked.
  test::StringTableFixture strings_{{1100154, 1100159, 1100160, 1100161, 1100162, 1112035, 1100155,
                                     1010144, 1020007, 1064140, 1140169, 110021, 1022036, 1016107,
                                     1100072, 1010181}};
};

// The old text would wrap, yet the first button is expected at the height of an empty text. The
// menu thus clears the say text before it measures, unlike the page in the next test.
TEST_F(NpcTravelCaseTest, TheTravelMenuLaysItsButtonsUnderAnEmptySayText) {
  say_->SetTextNoResize(u"An old say text long enough to wrap over several lines of the box");
  ClickNpc(49118);
  EXPECT_EQ(std::u16string(say_->text), u"");
  const int32_t first = kSayY + Height(u"") + 15;
  struct Row {
    uint32_t id;
    int32_t y;
  };
  // The offsets are steps of 15 from the first button: two, three and seven steps down.
  for (const Row& row : {Row{kIETalkButton, first}, Row{49106, first + 30}, Row{49107, first + 45},
                         Row{49111, first + 105}}) {
    SCOPED_TRACE(row.id);
    const CGUIButton* b = Npc().GetButton(row.id);
    // An ASSERT rather than an EXPECT, because the next lines read through the pointer.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 140);
    EXPECT_EQ(b->y, row.y);
  }
  EXPECT_EQ(Npc().GetButton(49118), nullptr) << "the old page's buttons are gone";
  EXPECT_TRUE(Sent().empty());
}

// The page's buttons are placed by the text that stood there before the click, although the new
// text is already in the box afterwards. Measuring after the change would give the height of
// T1100154 and a different y.
TEST_F(NpcTravelCaseTest, APageFollowsTheWrappedPreviousSayText) {
  const std::u16string old = u"words words words words words words words words words words words";
  say_->SetTextNoResize(old.c_str());
  ASSERT_GT(Height(old), 15) << "the text must wrap for this test";
  ClickNpc(49106);
  EXPECT_EQ(std::u16string(say_->text), u"T1100154");
  const CGUIButton* warp = Npc().GetButton(49112);
  const CGUIButton* back = Npc().GetButton(49118);
  ASSERT_NE(warp, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(warp->y, kSayY + Height(old) + 15);
  EXPECT_EQ(back->y, warp->y + 15);
}

TEST_F(NpcTravelCaseTest, TheMenuWarpsSendTheirTargetsAndLeaveNoPendingMove) {
  struct Row {
    uint32_t id;
    uint16_t theme, stage, x, y;
  };
  for (const Row& row : {Row{49107, 2, 3, 1170, 710}, Row{49112, 1, 92, 925, 520},
                         Row{49117, 44, 1, 335, 336}, Row{49148, 100, 1, 220, 7485}}) {
    SCOPED_TRACE(row.id);
    // Each warp closes the dialog, so it is opened again for every row.
    Npc().visible = 1;
    ClickNpc(row.id);
    EXPECT_FALSE(Npc().visible);
    const auto moves = OfType(133);
    ASSERT_EQ(moves.size(), 1u);
    // The values start at byte 12: theme, stage, x and y in 16 bits each, then the fee at 20 and
    // the argument at 24 in 32 bits each. Button 49107 gives 2, 3, 1170, 710, with no fee and
    // argument 1.
    EXPECT_EQ(GetLe16(moves[0].data() + 12), row.theme);
    EXPECT_EQ(GetLe16(moves[0].data() + 14), row.stage);
    EXPECT_EQ(GetLe16(moves[0].data() + 16), row.x);
    EXPECT_EQ(GetLe16(moves[0].data() + 18), row.y);
    EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u);
    EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
    // Four times -1 means that no move is pending.
    EXPECT_EQ(GetNpcWarpState().PendingMapMove, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  }
}

// The refusals differ in form: 49112 shows a notice line, while 49148 and 49418 show a message
// box. The second half tests the player mode alone, with the form set back to 0.
TEST_F(NpcTravelCaseTest, AChangedFormStopsTheWarpsThatTestIt) {
  player_->m_soulForm = 1;
  ClickNpc(49112);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1100155");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "only the notice line";
  ClickNpc(49148);
  EXPECT_EQ(LastBox(), u"T1020007");
  ClickNpc(49418);
  EXPECT_EQ(LastBox(), u"T1020007");
  ClickNpc(49113);
  // The count also covers the three clicks before it, since no messages were collected in between:
  // one move in all means the refused buttons sent none.
  EXPECT_EQ(OfType(133).size(), 1u) << "49113 has no form test";

  player_->m_soulForm = 0;
  own_.mode = 1;
  ClickNpc(49148);
  EXPECT_EQ(LastBox(), u"T1010144");
  EXPECT_TRUE(OfType(133).empty());
}

TEST_F(NpcTravelCaseTest, TheDirectMoveNeedsTheFourSlotsEmpty) {
  // An item in slot 21 is enough to refuse the move, and this refusal leaves the dialog open.
  state_->Pockets().equipment[21].itemId = 1500001;
  ClickNpc(49418);
  EXPECT_EQ(LastBox(), u"T1064140");
  EXPECT_TRUE(OfType(133).empty());
  EXPECT_TRUE(Npc().visible) << "the dialog stays";

  state_->Pockets().equipment[21].itemId = 0;
  // Slot 5 is filled while slot 21 is emptied, which shows that the check looks at particular
  // slots and not at all equipment.
  state_->Pockets().equipment[5].itemId = 1500001;
  ClickNpc(49418);
  auto moves = OfType(133);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 1961);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 1);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 0);

  ClickNpc(49420);
  moves = OfType(133);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 1);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 1);
}

TEST_F(NpcTravelCaseTest, TheOneMessageRequests) {
  ClickNpc(49419);
  auto sent = OfType(216);
  ASSERT_EQ(sent.size(), 1u);
  // The whole message is 44 bytes, though only the 16-bit value at 12 is compared.
  ASSERT_EQ(sent[0].size(), 44u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 102);

  for (uint32_t id : {49267u, 49268u, 49269u}) {
    SCOPED_TRACE(id);
    Npc().visible = 1;
    ClickNpc(id);
    EXPECT_FALSE(Npc().visible);
    sent = OfType(679);
    ASSERT_EQ(sent.size(), 1u);
    // The value sent follows from the button: 49267 gives 101, 49268 gives 102 and 49269 gives
    // 103.
    EXPECT_EQ(GetLe32(sent[0].data() + 12), id - 49166);
  }
  own_.mode = 1;
  ClickNpc(49267);
  EXPECT_EQ(LastBox(), u"T1010181");
  EXPECT_TRUE(OfType(679).empty());

  // The player mode is still 1 here, so this request goes out where 49267 was just refused.
  ClickNpc(49142);
  EXPECT_EQ(OfType(520).size(), 1u);
}

// The first rows make several checks fail at once, so the box shown tells which check comes first:
// the item, then room in pocket 3, then the equipment. The later rows fail one check each and pin
// its box.
TEST_F(NpcTravelCaseTest, TheDepositRequestChecksInItsOrder) {
  struct Row {
    const char* name;
    // A plain function pointer, so the lambdas in the rows cannot capture anything.
    void (*arrange)(OwnPockets&);
    const char16_t* box;  // null: message 519 goes out
  };
  auto full = [](OwnPockets& p, int32_t pocket) {
    // Pockets are numbered from 1 and stored from 0: pocket 3 fills pockets[2].
    for (int32_t s = 0; s < GetPocketSlotCount(pocket); ++s)
      p.pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(s)].itemId = 1000001;
  };
  // Static, so that the lambdas below can call it without a capture, which would keep them from
  // turning into function pointers.
  static decltype(full) fill = full;
  const Row rows[] = {
      {"item absent, all else failing too",
       [](OwnPockets& p) {
         // The item looked for is left out, while pocket 3 and slot 0 would refuse as well.
         fill(p, 3);
         p.equipment[0].itemId = 1;
       },
       u"T1140169"},
      {"pocket 3 full before an equipment refusal",
       [](OwnPockets& p) {
         // The item lies in pocket 4, slot 5, so filling pocket 3 does not overwrite it.
         p.pockets[3][5].itemId = 8980053;
         fill(p, 3);
         p.equipment[0].itemId = 1;
       },
       u"T110021"},
      {"slot 0",
       [](OwnPockets& p) {
         p.pockets[3][5].itemId = 8980053;
         p.equipment[0].itemId = 1;
       },
       u"T1022036"},
      {"slot 0 negative is empty, slot 21",
       [](OwnPockets& p) {
         p.pockets[3][5].itemId = 8980053;
         // If -1 counted as an item, slot 0 would refuse with T1022036 and the box of slot 21
         // would not be seen.
         p.equipment[0].itemId = -1;
         p.equipment[21].itemId = 3;
       },
       u"T1016107"},
      {"the slot-20 overlay",
       [](OwnPockets& p) {
         p.pockets[3][5].itemId = 8980053;
         // Only the look id is set and the slot's item stays empty, yet the request is refused,
         // with the same box as for slot 0.
         p.equipmentLookIds[20] = 9;
       },
       u"T1022036"},
      {"slot 15",
       [](OwnPockets& p) {
         p.pockets[3][5].itemId = 8980053;
         p.equipment[15].itemId = 9;
       },
       u"T1100072"},
      {"all clear", [](OwnPockets& p) { p.pockets[3][5].itemId = 8980053; }, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from empty pockets, or the items of the row before would decide its result.
    state_->Pockets() = OwnPockets{};
    row.arrange(state_->Pockets());
    ClearRecentSystemMessages();
    Npc().visible = 1;
    ClickNpc(49141);
    // The dialog closes on a refusal as well, so the loop opens it again for each row.
    EXPECT_FALSE(Npc().visible);
    const auto sent = OfType(519);
    if (row.box == nullptr) {
      EXPECT_TRUE(RecentSystemMessages().empty());
      ASSERT_EQ(sent.size(), 1u);
      // Twelve bytes is where the values of other messages begin, so this request carries none.
      EXPECT_EQ(sent[0].size(), 12u);
      EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    } else {
      EXPECT_EQ(LastBox(), row.box);
      EXPECT_TRUE(sent.empty());
    }
  }
}

}  // namespace
}  // namespace vaelmoor
