// The NPC dialog's buttons that call one handler each: requests, questions, the wedding and
// guide services, the mark menu's exchange, the leave questions and the small windows.
#include "ui/events/npc_forward_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tables/tbl_file_builder.h"
#include "field/field_state.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/item_drag_state.h"
#include "gui/shared_control_ids.h"
#include "gui/system_message_ids.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"

#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/ranking_event_ids.h"
#include "net/wire_bytes.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/feature_replies_port_fake.h"
#include "support/item_rules_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/npc_service_state.h"
#include "ui/events/ranking_event_handlers.h"
#include "ui/static/parcel_page_layout.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses buttons of the NPC dialog and checks what follows: the messages sent, the newest system
// box, which dialogs are open and the state kept for a later reply. A typical test arranges
// pockets or dialog controls, calls ClickNpc, then reads Sent() and LastBox(). Sent() yields what
// was sent since its previous call, so a test that reads it once at the end covers all its clicks
// together. The dialogs come from shared getters and outlive a test, so controls and visibility
// have to be put back; TearDown does this for the NPC and event dialogs and hides the Yut rules.
class NpcForwardCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper only returns from that helper. The macro makes SetUp stop
    // as well when the connection could not be made.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    Npc().id = kNpcDialogId;
    Npc().AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, nullptr);
    Npc().visible = 1;
    Event().id = kSharedEventDialogId;
  }
  void TearDown() override {
    // Both dialogs outlive the fixture. Controls left behind would be found by id in the next
    // test, and SetUp would add its text static a second time.
    for (CGUIDialog* d : {&Npc(), &Event()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    GetEventLeagueDialogs().YutNoriRuleDialog.visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Event() { return GetEventTitleDialogs().EventDialog; }
  // Looks the button up on each call because a handler may have replaced the dialog's controls
  // since the last click, and adds it when it is gone. The dialog is shown again before the click,
  // so a later check that it is hidden proves that this very click closed it.
  void ClickNpc(uint32_t id) {
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Npc().visible = 1;
    Click(b);
  }
  // Pockets count from 1 and slots from 0: Put(3, 71, ...) writes pockets[2][71]. Whatever the
  // cell's id and count were before is replaced.
  void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count) {
    ItemData& cell =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    cell.itemId = item;
    SetItemStackCount(cell, count);
  }
  // A list of four rows in the event dialog with row `marked` selected (-1 none).
  void MarkList(uint32_t listId, int32_t rows, int32_t marked) {
    // The number of rows comes from `rows`, for instance 20 for the guide list. Callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE, since the assertion in here would otherwise end only this
    // helper and not the test.
    CGUIListControl* list = Event().GetListControl(listId);
    if (list == nullptr) Event().AddListControl(listId, 54, 73, 192, 104, 1, nullptr, 0, 0, &list);
    ASSERT_NE(list, nullptr);
    // The list is kept between calls, so its old rows go first; otherwise a second call would
    // append and the marked index would point into the old rows.
    list->RemoveAllRows();
    for (int32_t i = 0; i < rows; ++i) list->AddRow(u"row", 0xFFFFFFFFu, 0, 1);
    // Writes the flag of each row, so at most one is selected. With -1 no index matches and all
    // flags become 0.
    for (int32_t i = 0; i < rows; ++i) list->GetRow(i)->selectedFlag = i == marked ? 1 : 0;
  }
  // Gives the text and kind of the newest box. An empty history yields an empty text and kind 0,
  // because back() on an empty vector is undefined.
  static std::pair<std::u16string, int32_t> LastBox() {
    const auto boxes = RecentSystemMessages();
    if (boxes.empty()) return {u"", 0};
    return {boxes.back().text, boxes.back().kind};
  }

  test::FeatureRepliesPortFake features_;
  // Ids in the first list read back as "T" and the number, which is why the tests expect texts
  // such as T1041016. The second list gives ids their own text, needed where a handler fills in a
  // %d or %s.
  test::StringTableFixture strings_{
      {1041016, 1041009, 1100044, 1041075, 1042008, 1041056, 1041072, 1062003, 1113035, 1041096,
       1100019, 1012138, 1112038, 1112039, 1010002, 1051001},
      {{100035, "leave for %d?"},
       {1140382, "%s holds %d"},
       {1140407, "take %s?"},
       {1042041, "use the ticket?"}}};
};

// Button 49246 only asks, with box kind 49248, while 49247 does the search. Without the item it
// shows T1041009 and sends nothing; with it, the slot index goes out.
TEST_F(NpcForwardCaseTest, TheGiveUpItemIsLookedForInEveryRecordOfPocketThree) {
  ClickNpc(49246);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1041016", 49248}));
  ClickNpc(49247);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ(LastBox().first, u"T1041009");
  EXPECT_TRUE(Sent().empty());
  // The last record counts even beyond the pocket's usable cells.
  Put(3, 71, 8849015, 1);
  ClickNpc(49247);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 648);
  ASSERT_EQ(sent[0].size(), 16u);
  // The message body starts at byte 12, so a 16-byte message carries one 32-bit value, here the
  // slot 71 where the item lies.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 71u);
}

// The value sent is the selected row, plus 10 when item 8070051 is in pocket 1. Row 3 gives 3 or
// 13. With no selection the row is -1, which goes out as 0xFFFFFFFF, or as -1 + 10 = 9 with the
// item.
TEST_F(NpcForwardCaseTest, TheGuideListSendsItsRowAndTenMoreForACarriedGuideItem) {
  struct Row {
    int32_t marked;
    bool carried;
    uint32_t sent;
  };
  for (const Row& row :
       {Row{-1, false, 0xFFFFFFFFu}, Row{-1, true, 9}, Row{3, false, 3}, Row{3, true, 13}}) {
    SCOPED_TRACE(testing::Message() << row.marked << " " << row.carried);
    // Clears the item of the preceding case, so a row with `carried` false really runs without it.
    state_->Pockets().pockets = {};
    if (row.carried) Put(1, 60, 8070051, 1);
    ASSERT_NO_FATAL_FAILURE(MarkList(kEventPageHList, 20, row.marked));
    ClickNpc(49281);
    EXPECT_FALSE(Npc().visible);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 605);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), row.sent);
  }
  // Shown by hand first, so that the check below proves the click on 49272 hid it.
  Event().visible = 1;
  ClickNpc(49272);
  EXPECT_FALSE(Event().visible);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"T1042008", 49280}));
}

// The fake's weddingCount decides the answer of 49253: 1 gives notice T1041056, 0 gives T1041072.
// Both are notices and not system boxes, hence the check that the box history is still empty.
TEST_F(NpcForwardCaseTest, TheWeddingButtonsAskTheWeddingSystem) {
  features_.weddingCount = 1;
  ClickNpc(49253);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1041056");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  features_.weddingCount = 0;
  ClickNpc(49253);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1041072") << "no player entered in the service";
  EXPECT_TRUE(RecentSystemMessages().empty());

  ClickNpc(49261);
  ClickNpc(49257);
  // The fake gathers its calls in one string, and comparing it whole checks the order and the
  // number of calls at once.
  EXPECT_EQ(features_.calls, "wg");
  EXPECT_FALSE(Npc().visible);
  ClickNpc(49259);
  const auto sent = Sent();
  // This is the first read of Sent() in the test, so the two messages are all that its five clicks
  // sent.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 660);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(Type(sent[1]), 658);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 1u);
}

// Three buttons send one message each, and their order in `sent` follows the order of the clicks.
// Only the first has a body; the 12-byte messages are a header alone.
TEST_F(NpcForwardCaseTest, TheOneMessageRequests) {
  ClickNpc(49297);
  ClickNpc(49263);
  EXPECT_FALSE(Npc().visible);
  ClickNpc(49266);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  ASSERT_EQ(sent[0].size(), 44u);
  EXPECT_EQ(Type(sent[0]), 216);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 815);
  // Bytes 14 and 19 hold the pocket and the slot, as the mark menu's exchange shows with 4 and 6.
  // Here both are 255, because the request concerns no carried item.
  EXPECT_EQ(sent[0][14], 255);
  EXPECT_EQ(sent[0][19], 255);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  // The OR is zero only if all four bytes between pocket and slot are zero.
  EXPECT_EQ(sent[0][15] | sent[0][16] | sent[0][17] | sent[0][18], 0);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "without a send serial";
  EXPECT_EQ(Type(sent[1]), 661);
  EXPECT_EQ(sent[1].size(), 12u);
  EXPECT_EQ(Type(sent[2]), 689);
  EXPECT_EQ(sent[2].size(), 12u);
}

TEST_F(NpcForwardCaseTest, TheGuidePocketPagesRebuildTheEventDialog) {
  // A stray control that belongs to neither page. It must be gone after the click, which shows
  // that the page is built from nothing and not added to what was there.
  Event().AddButton(24999, 1, 1, nullptr, 0, 0, nullptr);
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    // Zeroed before each click, so that 700009 cannot be left over from the first page.
    GetEventExchangeState().EventMenuCode = 0;
    ClickNpc(second ? 49315 : 49291);
    EXPECT_FALSE(Npc().visible);
    EXPECT_TRUE(Event().visible);
    EXPECT_EQ(Event().GetButton(24999), nullptr);
    EXPECT_NE(Event().GetStatic(second ? kGuidePocketBTitle : kGuidePocketATitle), nullptr);
    EXPECT_NE(Event().GetStatic(second ? kGuidePocketBText : kGuidePocketAText), nullptr);
    // In the second pass the first page's title was really there before the click, so this also
    // checks the change from one page to the other.
    EXPECT_EQ(Event().GetStatic(second ? kGuidePocketATitle : kGuidePocketBTitle), nullptr);
    const CGUIRadioButton* radio = Event().GetRadioButton(kGuidePocketRadio);
    ASSERT_NE(radio, nullptr);
    EXPECT_NE(radio->checked, 0);
    EXPECT_NE(Event().GetButton(second ? kGuidePocketBOkButton : kGuidePocketAOkButton), nullptr);
    EXPECT_NE(Event().GetButton(kEventCancelButton), nullptr);
    EXPECT_EQ(GetEventExchangeState().EventMenuCode, 700009u);
  }
}

// Row 2 of the list stands for item 8990113. The click stores that id even when none is held, but
// then shows the shortage line and sends nothing; once one lies in pocket 4, the request names
// pocket 4, slot 6 and amount 1.
TEST_F(NpcForwardCaseTest, TheMarkMenuExchangesTheItemOfItsRow) {
  ASSERT_NO_FATAL_FAILURE(MarkList(49237, 4, 2));
  Event().AddStatic(49238, 30, 180, nullptr, 0, 0, nullptr);
  ClickNpc(49243);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 8990113u);
  EXPECT_TRUE(Sent().empty()) << "none of the row's item is held";
  EXPECT_NE(Event().GetStatic(kEventPageShortageLine), nullptr);
  Put(4, 6, 8990113, 1);
  ClickNpc(49243);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 9);
  EXPECT_EQ(sent[0][14], 4);
  EXPECT_EQ(sent[0][19], 6);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
  // Without a row: no item and amount 0, sent with pocket 255.
  ASSERT_NO_FATAL_FAILURE(MarkList(49237, 4, -1));
  // A missing selection is not refused the way a missing item is: the request still goes out, and
  // the stored item id falls back to 0.
  ClickNpc(49243);
  EXPECT_EQ(GetEventExchangeState().EventExchangeItemId, 0u);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][14], 255);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 0u);
}

TEST_F(NpcForwardCaseTest, TheMarkMenuCheckShowsTheShortageOnlyWithoutAnyOfItsItems) {
  Event().AddStatic(kEventPageTooFewLine, 30, 186, nullptr, 0, 0, nullptr);
  CGUIStatic* ready = nullptr;
  Event().AddStatic(49245, 30, 186, nullptr, 0, 0, &ready);
  // Hidden by hand, so that it can only be visible at the end because the second click showed it.
  ready->visible = 0;
  ClickNpc(49244);
  ASSERT_NE(Event().GetStatic(kEventPageShortageLine), nullptr);
  EXPECT_TRUE(Event().GetStatic(kEventPageShortageLine)->visible);
  EXPECT_FALSE(Event().GetStatic(kEventPageTooFewLine)->visible);
  EXPECT_FALSE(ready->visible);
  Put(4, 0, 8990114, 1);
  ClickNpc(49244);
  EXPECT_TRUE(ready->visible);
}

// Both buttons use the same text "leave for %d?" and the same box kind. Only the number differs:
// 10 for 49348 and 1 for 49349.
TEST_F(NpcForwardCaseTest, TheLeaveQuestionsFormatTheirChannel) {
  ClickNpc(49348);
  EXPECT_EQ(LastBox(),
            (std::pair<std::u16string, int32_t>{u"leave for 10?", kMinimapChannelQuestion}));
  ClickNpc(49349);
  EXPECT_EQ(LastBox(),
            (std::pair<std::u16string, int32_t>{u"leave for 1?", kMinimapChannelQuestion}));
}

TEST_F(NpcForwardCaseTest, TheQuestionsAndNoticesOfSingleButtons) {
  struct Row {
    uint32_t button;
    const char16_t* text;
    int32_t kind;
  };
  // The kind is checked along with the text because it tells one question from another when texts
  // alone would not, as the two ticket buttons show.
  for (const Row& row : {Row{49251, u"T1100044", 70614}, Row{49298, u"T1100019", 37886},
                         Row{49302, u"T1012138", 37894}, Row{49265, u"T1062003", 37834}}) {
    SCOPED_TRACE(row.button);
    ClickNpc(row.button);
    EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{row.text, row.kind}));
  }
  GetNpcServiceState().WorldEventValue = 37;
  ClickNpc(49340);
  // Only the last 8 characters, "holds 37", are compared. The part before them comes from the %s
  // of "%s holds %d", which this test does not arrange.
  EXPECT_EQ(LastBox().first.substr(LastBox().first.size() - 8), u"holds 37");
  EXPECT_EQ(LastBox().second, kPlainNoticeKind);
}

TEST_F(NpcForwardCaseTest, TheCountBoxOpensWithItsPurposeAndTheNpcDialogCloses) {
  // The fixture's TearDown does not know this dialog, so the test adds its controls and also
  // removes them at the end.
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  entry.AddButton(kCountBoxOkButton, 10, 10, nullptr, 0, 0, nullptr);
  entry.AddStatic(kCountBoxPrompt, 10, 10, nullptr, 0, 0, nullptr);
  entry.AddIMEEditBox(kCountBoxEntry, u"", 3, 10, 10, 40, 12, 13, 1, nullptr);
  ClickNpc(49250);
  EXPECT_TRUE(entry.visible);
  EXPECT_EQ(NumberEntryPurpose(), 13);
  EXPECT_EQ(std::u16string(entry.GetStatic(kCountBoxPrompt)->text), u"T1041096");
  // The edit box was added with other limits, so 9 bytes and a width of 72 show that the click
  // sets them for this purpose.
  EXPECT_EQ(entry.GetIMEEditBox(kCountBoxEntry)->maxBytes, 9);
  EXPECT_EQ(entry.GetIMEEditBox(kCountBoxEntry)->maxWidth, 72);
  EXPECT_FALSE(Npc().visible);
  entry.RemoveAllControls();
  entry.visible = 0;
}

// Opening the rules is purely local. The single message in `sent` belongs to the ranking button
// 49359 and has no body.
TEST_F(NpcForwardCaseTest, TheYutRulesAndTheRankingCloseTheNpcDialog) {
  ClickNpc(49282);
  EXPECT_TRUE(GetEventLeagueDialogs().YutNoriRuleDialog.visible);
  EXPECT_FALSE(Npc().visible);
  ClickNpc(49359);
  EXPECT_FALSE(Npc().visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 954);
  EXPECT_EQ(sent[0].size(), 12u);
}

TEST_F(NpcForwardCaseTest, TheParcelServiceOpensToTheRightOfTheFocusedInventory) {
  CGUIDialog parcel;
  parcel.id = kParcelServiceDialogId;
  parcel.width = 300;
  parcel.height = 201;  // odd: the halves round toward zero
  parcel.AddRadioButton(kParcelSendTab, 3, 0, 0, nullptr, 0, 1, 0, nullptr);
  // The manager now holds the address of a local object. It must be taken out of the list before
  // the test returns, or the pointer would dangle.
  GUIManager.dialogList.Add(&parcel);
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.width = 250;
  bag.height = 301;
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    bag.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  // The checks below walk from the left button's id to the last entry's id and dereference each
  // control they find. This loop and the one above must therefore add every id in that range
  // between them.
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceRightButton; ++id)
    bag.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
  // Starts on another page than the expected 0, so the check shows a real reset.
  GetParcelPageState().CurrentPage = 2;
  MyStage stage;
  g_pMyStage = &stage;
  stage.InvenPanelData().InvenPanelOpen = 1;
  stage.InvenPanelData().InvenPanelPage = 3;

  ClickNpc(49294);

  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(parcel.visible);
  EXPECT_TRUE(bag.visible);
  EXPECT_EQ(bag.focus, 1);
  // Screen 1024 x 768: the two meet 16 pixels either side of the middle.
  EXPECT_EQ(bag.x, 512 - 250 + 16);
  EXPECT_EQ(bag.y, 384 - 150);
  EXPECT_EQ(parcel.x, 512 - 16);
  EXPECT_EQ(parcel.y, 384 - 100);
  EXPECT_EQ(GetParcelPageState().CurrentPage, 0) << "the parcel dialog opens on its send page";
  // The open side strip folded away.
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(bag.GetControlById(id)->visible, 0) << id;
  EXPECT_EQ(stage.InvenPanelData().InvenPanelSliding, 1);
  EXPECT_EQ(stage.InvenPanelData().InvenPanelPage, 0);

  // With the strip closed its controls stay as they are.
  stage.InvenPanelData() = {};
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    bag.GetControlById(id)->visible = 1;
  // The strip data is back at its defaults, so this click must neither hide the controls nor start
  // the sliding.
  ClickNpc(49294);
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(bag.GetControlById(id)->visible, 1) << id;
  EXPECT_EQ(stage.InvenPanelData().InvenPanelSliding, 0);

  g_pMyStage = nullptr;
  // Runs from the back, so removing an entry does not shift one that is still to be looked at.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &parcel) GUIManager.dialogList.Remove(i);
  bag.RemoveAllControls();
  bag.visible = 0;
  GetParcelPageState() = {};
}

TEST_F(NpcForwardCaseTest, TheInfinityDungeonRankingAsksForItsFirstPage) {
  ClickNpc(49342);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 820);
  ASSERT_EQ(sent[0].size(), 16u);
  // Page numbers in this request count from 1.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
}

// The page brings five controls, 49275 to 49279, in place of the old buttons. From the first to
// the last are four gaps over 60 pixels, which makes 15 each if they are even.
TEST_F(NpcForwardCaseTest, TheSubMenuPageReplacesTheNpcButtons) {
  Npc().AddButton(49312, 140, 90, nullptr, 0, 0, nullptr);
  ClickNpc(49274);
  EXPECT_EQ(Npc().GetButton(49312), nullptr);
  for (uint32_t id = 49275; id <= 49279; ++id) EXPECT_NE(Npc().GetControlById(id), nullptr) << id;
  const CGUIControl* first = Npc().GetControlById(49275);
  const CGUIControl* last = Npc().GetControlById(49279);
  EXPECT_EQ(last->y - first->y, 60);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(NpcForwardCaseTest, AnItemOfferKeepsItsItemAndButtonForTheReply) {
  // ClickNpc is not used because the button it adds carries no item. The offer's item id travels
  // in userValue1 of the button.
  CGUIButton* offer = nullptr;
  Npc().AddButton(49331, 140, 90, nullptr, 8840012, 0, &offer);
  ASSERT_NE(offer, nullptr);
  offer->userValue1 = 8840012;
  Click(offer);
  EXPECT_EQ(GetNpcServiceState().ExchangeOfferItemId, 8840012);
  EXPECT_EQ(GetNpcServiceState().ExchangeOfferButtonId, 49331);
  EXPECT_EQ(LastBox().second, 70340);
  // Only the fixed start of "take %s?" is compared, since the name filled in after it is not
  // arranged here.
  EXPECT_EQ(LastBox().first.substr(0, 5), u"take ");
}

// Each button looks for one ticket: 49334 for 8999020 and 49333 for 8999021. Without its ticket a
// button does nothing and the dialog stays open. Both ask with a box of their own kind, 70337 and
// 70336, by which the two questions can be told apart.
TEST_F(NpcForwardCaseTest, TheTicketButtonsAskOnlyWithTheirOwnTicket) {
  Put(4, 5, 8999020, 1);
  ClickNpc(49333);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "49333 wants ticket 8999021";
  EXPECT_TRUE(Npc().visible);
  ClickNpc(49334);
  EXPECT_EQ(LastBox(), (std::pair<std::u16string, int32_t>{u"use the ticket?", 70337}));
  EXPECT_FALSE(Npc().visible);
  Put(4, 9, 8999021, 2);
  ClickNpc(49333);
  EXPECT_EQ(LastBox().second, 70336);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(NpcForwardCaseTest, TheGuildListOptionOpensTheGuildListInPlaceOfTheNpcDialog) {
  CGUIDialog& guilds = GetGuildDialogs().GuildListDialog;
  CGUIListControl* list = nullptr;
  guilds.AddListControl(kGuildListList, 18, 71, 194, 250, 2, nullptr, 0, 1, &list);
  ASSERT_NE(list, nullptr);
  // A leftover row and a hidden list, so that the checks below prove the click emptied the list
  // and showed it.
  list->AddRow(u"old guild", 0xFFFFFFFFu, 0, 1);
  list->visible = 0;
  // Sends the event with no control, so the handler has no button from which to reach the dialog.
  // The guild list must then stay closed.
  OnGUIEvent(kGuiEventClicked, 49031, nullptr);
  EXPECT_FALSE(guilds.visible) << "without the button's dialog only the request goes";
  ClickNpc(49031);
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(guilds.visible);
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_TRUE(list->visible);
  const CGUIButton* view = guilds.GetButton(kGuildListViewButton);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->x, 79);
  EXPECT_EQ(view->y, 346);
  guilds.RemoveAllControls();
  guilds.visible = 0;
}

// Two conditions stand before the name dialog. With the feature flag at 0 box 1010002 appears;
// with the flag at 1 but a guild id of 4, box 1051001 does. Both refusals leave the NPC dialog
// open, and only a guild id of -1 lets the name dialog take its place.
TEST_F(NpcForwardCaseTest, TheGuildFoundingOptionOpensTheNameDialogOnlyForTheGuildless) {
  CGUIDialog& found = GetGuildDialogs().GuildCreateDialog;
  GetGuildDialogState().GuildFeatureFlag = 0;
  ClickNpc(49022);
  EXPECT_EQ(LastBox().first, StringText(1010002));
  EXPECT_TRUE(Npc().visible);
  GetGuildDialogState().GuildFeatureFlag = 1;
  MyGuildInfo.guildId = 4;
  ClickNpc(49022);
  EXPECT_EQ(LastBox().first, StringText(1051001));
  EXPECT_TRUE(Npc().visible);
  EXPECT_FALSE(found.visible);

  MyGuildInfo.guildId = -1;
  ClickNpc(49022);
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(found.visible);
  const CGUIControl* name = found.GetControl(kGuildCreateNameEdit, kGuiIMEEditBox);
  const CGUIButton* create = found.GetButton(kGuildCreateButton);
  ASSERT_NE(name, nullptr);
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(std::make_pair(name->x, name->y), std::make_pair(62, 324));
  EXPECT_EQ(std::make_pair(create->x, create->y), std::make_pair(148, 320));
  found.RemoveAllControls();
  found.visible = 0;
  ResetNetState();
}

TEST_F(NpcForwardCaseTest, TheRankingEventOpensOnItsFirstRewardsOnceAndAsksForItsData) {
  test::TblFileBuilder b;
  // The columns fix the order and width of the cells in each record below: type 5 is written with
  // U32, 3 with U16, 1 with U8 and 7 with Text. A change here needs the same change in the record
  // chain.
  b.Column(5, "nID").Column(3, "group").Column(5, "tier").Column(5, "word").Column(7, "text");
  b.Column(5, "item").Column(1, "byte").Column(1, "count").Column(3, "durability");
  b.Column(5, "w1").Column(5, "w2");
  struct Row {
    uint32_t id;
    uint16_t group;
    uint32_t item;
    uint8_t count;
  };
  // Only records 1 and 3 have group 100, and these two are what the first page must show; groups
  // 200 and 300 must stay out.
  for (const Row r : {Row{1, 100, 8890001, 3}, Row{2, 200, 8890002, 4}, Row{3, 100, 8890003, 5},
                      Row{4, 300, 8890004, 6}})
    b.Record()
        .U32(r.id)
        .U16(r.group)
        .U32(0)
        .U32(0)
        .Text("t")
        .U32(r.item)
        .U8(0)
        .U8(r.count)
        .U16(0)
        .U32(0)
        .U32(0);
  b.WriteChart("tb_RankingEvent.tbl");
  g_pRankingEventTbl = std::make_unique<RankingEventTbl>();
  test::ItemRulesPortFake items;
  items.name = u"Gem";
  BuildRankingEventDialog();
  CGUIDialog& ranking = GetEventLeagueDialogs().RankingEventDialog;
  ranking.gameValues[kRankingPageValue] = 2;
  ClickNpc(49351);
  // The second click repeats the opening on purpose. The reward list must still hold two rows and
  // not four, while the data request goes out once per click.
  ClickNpc(49351);
  EXPECT_FALSE(Npc().visible);
  EXPECT_TRUE(ranking.visible);
  EXPECT_EQ(ranking.gameValues[kRankingPageValue], 0) << "page 1, as the page buttons keep it";
  CGUIListBoxMCol* rewards = ranking.GetListBoxMCol(kRankingEventPointRewardList);
  ASSERT_NE(rewards, nullptr);
  std::vector<uint32_t> items_shown;
  // GetItemD returns null past the last row, which ends the loop.
  for (int32_t i = 0; rewards->GetItemD(i) != nullptr; ++i)
    items_shown.push_back(rewards->GetItemD(i)->itemId);
  EXPECT_EQ(items_shown, (std::vector<uint32_t>{8890001, 8890003}));
  EXPECT_EQ(std::u16string(rewards->GetItemD(1)->rewardText), u"Gem X 5");
  EXPECT_TRUE(rewards->visible);
  EXPECT_FALSE(ranking.GetControlById(kRankingEventRankingList)->visible);
  EXPECT_TRUE(ranking.GetRadioButton(kRankingEventPointRewardTab)->checked);
  EXPECT_FALSE(ranking.GetRadioButton(kRankingEventRankRewardTab)->checked);
  size_t asked = 0;
  // Counts by type and size, so other messages sent along the way do not disturb the result.
  for (const auto& m : Sent())
    if (Type(m) == 837 && m.size() == 12) ++asked;
  EXPECT_EQ(asked, 2u);
  ranking.RemoveAllControls();
  ranking.visible = 0;
  g_pRankingEventTbl.reset();
}

TEST_F(NpcForwardCaseTest, TheAuctionAndRecycleButtonsOpenTheirWindowsAndAskTheServer) {
  BuildAuctionBuyDialog();
  BuildRecycleDialog();
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  CGUIDialog& recycle = GetItemWorkDialogs().RecycleDialog;
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.visible = 1;
  // Something is held when the auction opens; the click must let go of it, which shows as item id
  // -1.
  HeldItemRef.Set(8890001, 3, 4);
  ClickNpc(49323);
  EXPECT_TRUE(buy.visible);
  EXPECT_FALSE(bag.visible);
  // The unary plus passes a copy of the value, since EXPECT_EQ takes its arguments by reference.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  auto sent = Sent();
  ASSERT_FALSE(sent.empty());
  const auto& search = sent.back();
  EXPECT_EQ(Type(search), 802);
  ASSERT_EQ(search.size(), 76u);
  // After the 12-byte header come 64 body bytes, all zero: the opening search names no condition.
  // `search` refers into `sent`, so it may only be used before `sent` is assigned again.
  EXPECT_EQ(std::vector<uint8_t>(search.begin() + 12, search.end()), std::vector<uint8_t>(64, 0));

  bag.visible = 1;
  ClickNpc(49325);
  EXPECT_TRUE(recycle.visible);
  EXPECT_EQ(std::make_pair(recycle.x, recycle.y), std::make_pair(300, 150));
  EXPECT_FALSE(bag.visible);
  sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(Type(sent.front()), 766);
  EXPECT_EQ(sent.front().size(), 12u);
  // These two windows are unknown to the fixture's TearDown, so they are emptied and hidden here.
  for (CGUIDialog* d : {&buy, &recycle}) {
    d->RemoveAllControls();
    d->visible = 0;
  }
}

}  // namespace
}  // namespace vaelmoor
