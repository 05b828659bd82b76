// The message box's replies that hand over to a service's handler, the two-item class check,
// the CW_ATT replies and the look change dialog's buttons.
#include "ui/events/service_reply_case.h"
#include "gui/captions_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "../tables/tbl_file_builder.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_state.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/feature_replies_port_fake.h"
#include "support/property_inventory_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/message_box_reply_handlers.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_receiving_dialogs.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Turns a byte offset inside a section's item record into the field number that the record
// writer's Field takes. Field numbers start at 1 while memoryOffset is indexed from 0, hence the f
// - 1. The result 0 means that no field begins exactly at that offset, so a caller has to check
// for it before using the number.
int FieldAtOffset(int section, int offset) {
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  for (int f = 1; f <= layout.fieldCount; ++f)
    if (layout.memoryOffset[f - 1] == offset) return f;
  return 0;
}

// A dialog in the manager's list for the lifetime of the holder.
struct ListedDialog {
  // The list holds the dialog's address, so declare the holder after the dialog. Locals are
  // destroyed in reverse order, and the entry is then gone before the dialog itself is.
  explicit ListedDialog(CGUIDialog& d) : dialog(d) { GUIManager.dialogList.Add(&d); }
  ~ListedDialog() {
    // Walks from the end so that a removal does not shift the entries still to be visited. It does
    // not stop at the first match, so a dialog that was listed twice leaves no stale pointer
    // behind.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &dialog) GUIManager.dialogList.Remove(i);
  }
  CGUIDialog& dialog;
};

// The tests set up the player's pockets and the dialogs in global state, click one reply button on
// a stand-alone message box through Reply, and then read what left through OfType and which boxes
// were raised through ExpectOneBox. Because that state outlives a test, SetUp builds the inventory
// tabs and grid afresh and TearDown empties what the tests filled.
class ServiceReplyCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper only returns from that helper. The wrapper makes SetUp
    // stop as well, so no test runs on a half-made connection.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    g_pMyInfoState->loaded = 1;
    GetStageState() = {};
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.id = kInventoryDialogId;
    for (uint32_t tab = kInventoryPocket1Tab; tab <= kInventoryPocket5Tab; ++tab)
      inventory.AddRadioButton(tab, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    ASSERT_TRUE(inventory.AddInvenListBox(kInventoryGrid, 0, 0, 37, 37, 6, 4, nullptr));
  }
  void TearDown() override {
    // These objects are shared by the whole test program. Items, table rows, guild values or
    // controls left here would be found by the next test and could turn an expected refusal into a
    // send.
    GetItemDatabase() = ItemDatabase{};
    g_pGuildbenefitsTbl.reset();
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    GetItemWorkDialogs().EquipRefineDialog.RemoveAllControls();
    GetPersonalShopDialogs().PersonalShopDialog.RemoveAllControls();
    GetPersonalShopDialogs().PersonalShopBuyDialog.RemoveAllControls();
    GetStageState() = {};
    g_NetState.guildBenefitState = {};
    DefaultGuildInfoRecord(GetMessengerServer().guildInfo);
    GetMessengerServer().Records().guildBenefits.fill(0);
    CaptionEntryList.clear();
    // The base teardown comes last, after this class has taken its own controls and records out of
    // the shared objects.
    test::UiCaseTest::TearDown();
  }
  // Presses the reply button with this id on a shown message box. The box is made visible each
  // time, so a later check that it is hidden proves that this reply closed it and not an earlier
  // one.
  void Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    // A test may answer with the same id several times. Removing the old button first keeps one
    // control per id, so GetButton cannot return a leftover.
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    Click(box_.GetButton(id));
  }
  // Pockets are numbered from 1 and slots from 0: Put(4, 5, item) writes pockets[3][5]. Neither
  // number is range-checked.
  static void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count = 1) {
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    // The slot is reset before it is filled, so fields from an earlier Put do not survive. Put(2,
    // 0, 0, 0) therefore empties a slot.
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  // Checks one tab and unchecks the other four, since the replies take the current pocket from
  // whichever radio button is checked.
  static void CheckTab(uint32_t tab) {
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    for (uint32_t t = kInventoryPocket1Tab; t <= kInventoryPocket5Tab; ++t)
      inventory.GetRadioButton(t)->checked = t == tab;
  }
  // The tests count on a call returning just what was sent since the previous one: after one
  // message 943 has been read, the next OfType(943) is expected to be empty although nothing was
  // cleared in between. Read the messages once per reply and keep the result.
  std::vector<std::vector<uint8_t>> OfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static std::vector<SystemMessageRecord> Boxes() { return RecentSystemMessages(); }
  // Demands exactly one box since the last ClearRecentSystemMessages, so a caller that has already
  // raised a box must clear first. The size is a fatal assertion because boxes[0] is read right
  // after it; it leaves this helper only, and the calling test goes on.
  static void ExpectOneBox(int32_t kind, const std::u16string& text) {
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << "expected " << kind;
    EXPECT_EQ(boxes[0].kind, kind);
    EXPECT_EQ(boxes[0].text, text);
  }

  CGUIDialog box_;
  test::FeatureRepliesPortFake features_;
  // Gives each listed id the text "T" followed by the id, so 1072035 reads as T1072035 and a box's
  // text shows which string was chosen. A message that a new test expects has to be added here.
  test::StringTableFixture strings_{{1072035, 1073075, 1072034, 1072022, 1042044, 1065227, 1046027,
                                     1051156, 1071016, 1074608, 1074617, 1083026, 1083043, 1083044,
                                     1073128, 1073129, 1073119, 210001, 1074611}};
};

// Reply 70890 uses the item at the pending pocket and slot only when the tab of pocket 4 is
// checked, a tier slot exists and nothing is held. With an item already held, the pair decides
// between a question of kind 38057 and a plain refusal.
TEST_F(ServiceReplyCaseTest, TheTierItemIsComparedWithTheHeldOne) {
  Inventory().RightClickPocket = 4;
  Inventory().PendingUseSlotAlt = 5;
  struct Row {
    uint32_t tab;
    int32_t slots, held, item;
    int32_t kind;  // 0: the item is used
    std::u16string text;
  };
  // A smaller item number is not refused for that alone: 8990115 over a held 8990117 asks with
  // T1072034, while 8990113 over 8990114 is refused with T1072022. The larger 8990160 over 8990114
  // asks with T1073075, just as 8990114 over 8990113 does.
  for (const Row& r : {
           Row{kInventoryPocket4Tab, 1, 0, 8990113, 0, u""},
           Row{kInventoryPocket4Tab, 0, 0, 8990113, kPlainNoticeKind, u"T1072035"},
           Row{kInventoryPocket5Tab, 1, 0, 8990113, kPlainNoticeKind, u"T1072035"},
           Row{kInventoryPocket4Tab, 1, 8990113, 8990114, 38057, u"T1073075"},
           Row{kInventoryPocket4Tab, 1, 8990117, 8990115, 38057, u"T1072034"},
           Row{kInventoryPocket4Tab, 1, 8990114, 8990160, 38057, u"T1073075"},
           Row{kInventoryPocket4Tab, 1, 8990114, 8990113, kPlainNoticeKind, u"T1072022"},
       }) {
    // Without this, the box of the previous row would be counted too and ExpectOneBox would see
    // two.
    ClearRecentSystemMessages();
    CheckTab(r.tab);
    Put(4, 5, r.item);
    g_pMyInfoState->Pockets().tierSlotCount = r.slots;
    g_pMyInfoState->Pockets().heldTierItemId = r.held;
    Reply(70890);
    EXPECT_FALSE(box_.visible);
    const auto sent = OfType(111);
    if (r.kind == 0) {
      ASSERT_EQ(sent.size(), 1u) << r.item;
      // The body starts at byte 12, after the header. It carries RightClickPocket 4 and then
      // PendingUseSlotAlt 5, which is where Put placed the item.
      EXPECT_EQ(sent[0][12], 4);
      EXPECT_EQ(sent[0][13], 5);
      EXPECT_TRUE(Boxes().empty());
    } else {
      EXPECT_TRUE(sent.empty()) << r.item;
      ExpectOneBox(r.kind, r.text);
    }
  }
}

// The stack holds 3, which sets the limit: "3" is sold as typed and "4" is refused. An empty entry
// and one without digits both sell a single piece. A sale clears the pending item, whereas a
// refusal keeps it so the player can type another count.
TEST_F(ServiceReplyCaseTest, TheCountDialogSendsTheTypedCountOrOneForAnEmptyBox) {
  CGUIDialog entry;
  entry.id = kCountBoxDialogId;
  ListedDialog listed(entry);
  CGUIIMEEditBox* edit = nullptr;
  entry.AddIMEEditBox(kCountBoxEntry, u"", 32, 0, 0, 0, 80, 16, 1, &edit);
  ASSERT_NE(edit, nullptr);
  Put(3, 7, 8860500, 3);
  struct Row {
    std::u16string typed;
    uint16_t sent;  // 0: refused
  };
  for (const Row& r : {Row{u"", 1}, Row{u"abc", 1}, Row{u"3", 3}, Row{u"4", 0}}) {
    ClearRecentSystemMessages();
    // Set again for each row, because a successful sale resets the reference to item -1 and
    // container 0xFF, and the next row would have nothing to sell.
    PendingItemRef.Set(8860500, 3, 7);
    edit->buffer.text = r.typed;
    Reply(70898);
    const auto sent = OfType(35);
    if (r.sent == 0) {
      EXPECT_TRUE(sent.empty());
      ExpectOneBox(kPlainNoticeKind, u"T1042044");
      // The unary plus hands the assertion a copy of the value, where the bare field would be
      // bound by reference.
      EXPECT_EQ(+PendingItemRef.itemId, 8860500) << "kept for another try";
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << std::string(r.typed.begin(), r.typed.end());
    // 20 bytes are the 12-byte header, 4 for the item id, one each for pocket and slot, and 2 for
    // the count.
    EXPECT_EQ(sent[0].size(), 20u);
    // The sale's one layout: the item id, then pocket, slot and count.
    EXPECT_EQ(GetLe32(sent[0].data() + 12), 8860500u);
    EXPECT_EQ(sent[0][16], 3);
    EXPECT_EQ(sent[0][17], 7);
    EXPECT_EQ(GetLe16(sent[0].data() + 18), r.sent);
    EXPECT_EQ(+PendingItemRef.itemId, -1);
    EXPECT_EQ(PendingItemRef.container, 0xFF);
  }
}

// Three replies that each produce a single action: a registered answer that sends message 815, a
// call to the lottery's port, and message 965 built from the stored shop match.
TEST_F(ServiceReplyCaseTest, TheOneMessageRepliesSendTheirValue) {
  // The answer is registered before the click and runs when button 71075 is pressed. The 9
  // captured in it comes out as the message's only value.
  AnswerMessageBox(71075, [] { OnEventReply815(9); });
  Reply(71075);
  auto sent = OfType(815);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 9u);
  EXPECT_FALSE(box_.visible);

  // The lottery's confirm asks the lottery to send its receive action.
  Reply(70877);
  EXPECT_EQ(features_.calls, "l1");
  EXPECT_FALSE(box_.visible);

  // 0xFFFE does not fit a positive signed 16-bit number and reads as -2, so widened to 32 bits it
  // becomes 0xFFFFFFFE. A zero-extending change would send 0x0000FFFE instead.
  StoreItemMatch = {0xFFFE, 7, 0};
  ShopBuyArmed = 1;
  Reply(72011);
  sent = OfType(965);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFEu) << "sign-extended";
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 7u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 1u);
  // The reply also disarms the purchase, so the flag has to be raised again before another one.
  EXPECT_EQ(ShopBuyArmed, 0);
  EXPECT_FALSE(box_.visible);
}

// The same reply is clicked twice, with quizJoined as the only difference. The first click must
// leave no trace, which is why the port's call record holds a single "q" at the end.
TEST_F(ServiceReplyCaseTest, TheFeatureObjectsAnswerOnlyWhileTheyStand) {
  Reply(71147);
  EXPECT_TRUE(OfType(832).empty()) << "not joined";
  features_.quizJoined = true;
  Reply(71147);
  const auto left = OfType(832);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].size(), 16u);
  EXPECT_EQ(left[0][12], 0);
  EXPECT_EQ(features_.calls, "q");
}

// Each buy button looks for a record of its own kind, checks the cost against the guild fund or
// the player's money, and sends the record's key in message 943. The rank purchase takes number 5
// for a guild of level 4, the member purchase takes the number in pendingKind3Index.
TEST_F(ServiceReplyCaseTest, TheGuildBenefitIsPaidFromFundOrMoneyAndBoughtByItsKey) {
  test::TblFileBuilder builder;
  for (auto [type, name] : std::initializer_list<std::pair<uint32_t, const char*>>{{5, "nID"},
                                                                                   {1, "kind"},
                                                                                   {1, "number"},
                                                                                   {1, "c6"},
                                                                                   {7, "name"},
                                                                                   {5, "c11"},
                                                                                   {5, "c15"},
                                                                                   {3, "c19"},
                                                                                   {9, "cost"},
                                                                                   {5, "c29"},
                                                                                   {1, "c33"},
                                                                                   {7, "t34"},
                                                                                   {7, "t38"}})
    builder.Column(type, name);
  // Values must follow the column order above exactly, with the width each column declares:
  // thirteen columns, thirteen writes. A value left out would shift the later ones, and the cost
  // would be read from the wrong bytes.
  auto row = [&](uint32_t key, uint8_t kind, uint8_t number, uint64_t cost) {
    builder.Record().U32(key).U8(kind).U8(number).U8(0).Text("b").U32(0).U32(0).U16(0).U64(cost);
    builder.U32(0).U8(0).Text("n").Text("t");
  };
  row(11, 2, 5, 100);
  row(12, 3, 2, 5000000000ull);
  // The table has to be written before the first reply that looks a benefit up. TearDown drops the
  // loaded table again, so these rows stay with this test.
  builder.WriteChart("tb_GuildBenefits.tbl");

  uint8_t* info = GetMessengerServer().guildInfo.data();
  // The 64-bit money value begins 2 bytes into the record, and is written below as two 32-bit
  // halves, low half first.
  uint8_t* money = GetMessengerServer().Records().guildBenefits.data() + 2;
  PutLe32(info + 8, 4);    // the guild level
  PutLe32(info + 12, 99);  // the fund
  Reply(kGuildBenefitsRankBuyYesButton);
  EXPECT_TRUE(OfType(943).empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1051156");
  EXPECT_FALSE(box_.visible);

  PutLe32(info + 12, 100);
  Reply(kGuildBenefitsRankBuyYesButton);
  auto sent = OfType(943);
  ASSERT_EQ(sent.size(), 1u) << "a cost equal to the fund is accepted";
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 11u);

  g_GuildBenefitState.pendingKind3Index = 2;
  // 5000000000 is 1 * 4294967296 + 705032704. The halves 705032703 and 1 therefore make
  // 4999999999, one short of the cost.
  PutLe32(money, 4999999999u & 0xFFFFFFFFu);
  PutLe32(money + 4, 1);
  Reply(kGuildBenefitsMemberBuyYesButton);
  EXPECT_TRUE(OfType(943).empty()) << "the money is compared in 64 bits";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1071016");
  // Only the low half changes and the 1 in the high half stays, which makes exactly 5000000000. A
  // comparison that used the low half alone would see 705032704 and wrongly refuse the purchase.
  PutLe32(money, 5000000000u & 0xFFFFFFFFu);
  Reply(kGuildBenefitsMemberBuyYesButton);
  sent = OfType(943);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 12u);

  // The chart has rows of kinds 2 and 3 only, so this button finds nothing to buy and no message
  // goes out.
  Reply(kGuildBenefitsGreaterBuyYesButton);
  EXPECT_TRUE(OfType(943).empty()) << "no record of kind 4";
}

// The offered item's Count is its price in pieces of item 8990168, here 3. The test moves from no
// chosen look, through currency in the wrong pocket and too little of it, to enough, and ends with
// an item that has no record.
TEST_F(ServiceReplyCaseTest, TheBeautyShopSendsTheKindEvenWhenTheCurrencyIsShort) {
  CGUIDialog shop;
  shop.id = kBeautyShopDialogId;
  ListedDialog listed(shop);
  CGUIInvenListBox* looks = nullptr;
  ASSERT_TRUE(shop.AddInvenListBox(kBeautyShopLooksList, 0, 0, 38, 38, 4, 6, &looks));
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(9, 9010001, u"Hair"), 9);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  ItemData offer{};
  offer.itemId = 9010001;
  offer.Count = 3;
  g_pMyInfoState->Pockets().itemAreaB[0] = offer;

  // -1 means that no cell is pressed. Cell 0 below stands for itemAreaB[0], the offer just stored.
  looks->pressedCell = -1;
  Reply(kBeautyShopBuyYes);
  ExpectOneBox(kPlainNoticeKind, u"T1074608");
  EXPECT_FALSE(box_.visible);

  looks->pressedCell = 0;
  // Only the etc. pocket's stacks pay.
  ClearRecentSystemMessages();
  Put(2, 0, 8990168, 5);
  Reply(kBeautyShopBuyYes);
  EXPECT_TRUE(OfType(950).empty());
  ExpectOneBox(kPlainNoticeKind, u"T1074617");
  // Takes the five pieces out again, so the next step depends on pocket 4 alone.
  Put(2, 0, 0, 0);
  ClearRecentSystemMessages();
  Put(4, 2, 8990168, 2);
  Reply(kBeautyShopBuyYes);
  auto sent = OfType(950);
  ASSERT_EQ(sent.size(), 1u);
  // With some currency but not enough, the message still goes out and names item 0, while the kind
  // byte is filled from the chosen look.
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u) << "two of three: item 0";
  EXPECT_EQ(sent[0][20], 2) << "a section-9 look";

  // The price is met by adding up stacks: 2 in slot 2 and 1 in slot 3 make the 3 asked for.
  // Looking at one stack alone would still find too little.
  Put(4, 3, 8990168, 1);
  Reply(kBeautyShopBuyYes);
  sent = OfType(950);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 9010001u);

  ClearRecentSystemMessages();
  // 8010001 is not in the item data parsed above, where 9010001 is the only record. Without a
  // record the purchase stops before sending, even though the currency is now sufficient.
  offer.itemId = 8010001;
  g_pMyInfoState->Pockets().itemAreaB[0] = offer;
  Reply(kBeautyShopBuyYes);
  EXPECT_TRUE(OfType(950).empty());
  ExpectOneBox(kPlainNoticeKind, u"T1074617");
}

// Start checks the cells in order: the equipment first, then the material, then the catalyst. A
// missing catalyst does not refuse the work but asks with box 71697, and its yes button 71698
// starts the basic effect.
TEST_F(ServiceReplyCaseTest, TheRefineAsksForTheCatalystAndItsYesStartsTheBasicEffect) {
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  refine.id = kEquipRefineDialogId;
  refine.visible = 1;
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    refine.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  for (uint32_t id = kEquipRefineStartButton; id <= kEquipRefineCloseButton; ++id)
    refine.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
  // Taken by reference, so the checks further down see what the clicks change.
  EquipRefineState& state = g_pMyInfoState->Display().equipRefine;

  Click(refine.GetButton(kEquipRefineStartButton));
  ExpectOneBox(kPlainNoticeKind, u"T1083026");
  // SetContent takes the item id, then the pocket, then the cell the item came from.
  refine.GetSlot(kEquipRefineEquipmentCell)->SetContent(8010011, 1, 0);
  refine.GetSlot(kEquipRefineSecondEquipmentCell)->SetContent(8920001, 3, 1);
  ClearRecentSystemMessages();
  Click(refine.GetButton(kEquipRefineStartButton));
  ExpectOneBox(kPlainNoticeKind, u"T1083043");
  refine.GetSlot(kEquipRefineMaterialCell)->SetContent(8920002, 3, 2);
  ClearRecentSystemMessages();
  Click(refine.GetButton(kEquipRefineStartButton));
  ExpectOneBox(71697, u"T1083044");
  // Asking alone must not start anything; the effect waits for the reply.
  EXPECT_EQ(state.basic, 0);

  Reply(71698);
  EXPECT_EQ(state.basic, 1);
  EXPECT_EQ(state.catalyst, 0);
  EXPECT_EQ(state.running, 1);
  for (uint32_t id = kEquipRefineStartButton; id <= kEquipRefineCloseButton; ++id)
    EXPECT_EQ(refine.GetButton(id)->visible, 0) << id;
  EXPECT_FALSE(box_.visible);

  refine.GetSlot(kEquipRefineCatalystCell)->SetContent(8920003, 3, 3);
  // Starting the effect hid the buttons, so this one is shown again by hand to be able to click it
  // while the effect still plays.
  refine.GetButton(kEquipRefineStartButton)->visible = 1;
  ClearRecentSystemMessages();
  Click(refine.GetButton(kEquipRefineStartButton));
  EXPECT_EQ(state.catalyst, 0) << "nothing while an effect plays";
  EXPECT_TRUE(Boxes().empty());
  // Only basic is cleared and running is still 1, yet the next click starts the catalyst effect.
  // It is therefore the playing effect that blocks a new start, not the running flag.
  state.basic = 0;
  Click(refine.GetButton(kEquipRefineStartButton));
  EXPECT_EQ(state.catalyst, 1) << "with a catalyst the effect starts at once";
}

// The message counts tabs from 0, so the second tab is sent as 1, followed by the stored
// expansionChoice 6. The tab is read when the reply arrives, and changing it while the question is
// open changes what is expanded.
TEST_F(ServiceReplyCaseTest, TheExpansionSendsTheTabSelectedWhenAnswered) {
  CGUIDialog expansion;
  expansion.id = kInventoryExpandDialogId;
  expansion.visible = 1;
  ListedDialog listed(expansion);
  g_pMyInfoState->Pockets().expansionChoice = 6;
  CheckTab(kInventoryPocket2Tab);
  Reply(kInventoryExpandYes);
  const auto sent = OfType(1850);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_EQ(sent[0][13], 6);
  EXPECT_EQ(expansion.visible, 0);
  EXPECT_FALSE(box_.visible);
}

TEST_F(ServiceReplyCaseTest, TheClassCheckLooksAtSlotSeventeenFirst) {
  // The field is found by its offset because the writer addresses fields by number. The check for
  // 0 comes first, since a missing field would leave both items without a class and the rows below
  // without meaning.
  const int field = FieldAtOffset(0, 68);
  ASSERT_GT(field, 0);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010011, u"A").Field(field, 3), 0);
  file.Add(test::ItemRecordWriter(0, 8010012, u"B").Field(field, 4), 0);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  auto& equipment = g_pMyInfoState->Pockets().equipment;
  // Index 16 carries class 3 and index 17 class 4. A player of class 4 matches the item at 17 and
  // gets a plain notice; class 3 matches the one at 16 and class 5 neither, and both of those get
  // box 70902 with different texts.
  equipment[16].itemId = 8010011;
  equipment[17].itemId = 8010012;
  struct Row {
    uint8_t classByte;
    int32_t kind;
    std::u16string text;
  };
  for (const Row& r : {Row{4, kPlainNoticeKind, u"T1073128"}, Row{3, 70902, u"T1073129"},
                       Row{5, 70902, u"T1073119"}}) {
    ClearRecentSystemMessages();
    g_pMyInfoState->Character().equipClassByte = r.classByte;
    Reply(70903);
    EXPECT_FALSE(box_.visible);
    ExpectOneBox(r.kind, r.text);
  }
}

// The mode is the id of the newest caption entry. 500012 starts the service through the property
// port, and 500002 leaves the port's record unchanged.
TEST_F(ServiceReplyCaseTest, TheSpecialItemAnswerStartsTheServiceOfTheActiveMode) {
  test::PropertyInventoryPortFake property;
  CaptionEntryList.push_back({500012, 1});
  Reply(71097);
  EXPECT_EQ(property.calls, "c");
  EXPECT_FALSE(box_.visible);
  CaptionEntryList.back().id = 500002;
  Reply(71097);
  EXPECT_EQ(property.calls, "c") << "another mode only closes the box";
  EXPECT_FALSE(box_.visible);
}

// Apply needs four things: an item in the cell, a pressed look, a usable candidate behind that
// look, and ticket 8844118 in a pocket. Each step supplies one more, so the notice shows which
// condition stopped it.
TEST_F(ServiceReplyCaseTest, TheLookChangeNeedsItsTicketAndTheCloseRestoresThePlayer) {
  CGUIDialog look;
  look.id = kLookChangeDialogId;
  look.visible = 1;
  ListedDialog listed(look);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(look.AddInvenListBox(kLookChangeList, 0, 0, 39, 39, 4, 4, &list));
  look.AddSlot(kLookChangeCell, 0, 0, 0, 32, 32, 1, nullptr);
  look.AddStatic(kLookChangeName, 0, 0, nullptr, 0, 1, nullptr);
  // The list's cells index this vector: cell 0 has no usable look (-1) and cell 1 offers 1950002.
  GetServiceReplyState().LookChangeCandidates = {-1, 1950002};

  // Sent straight to the event function with no control, because this dialog is built without its
  // buttons.
  OnGUIEvent(kGuiEventClicked, kLookChangeApplyButton, nullptr);
  ExpectOneBox(kPlainNoticeKind, u"T210001");

  look.GetSlot(kLookChangeCell)->SetContent(8010011, 1, 4);
  list->pressedCell = -1;
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, kLookChangeApplyButton, nullptr);
  ExpectOneBox(kPlainNoticeKind, u"T1074608");

  list->pressedCell = 1;
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, kLookChangeApplyButton, nullptr);
  ExpectOneBox(kPlainNoticeKind, u"T1074611");

  Put(3, 6, 8844118);
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, kLookChangeApplyButton, nullptr);
  auto sent = OfType(921);
  ASSERT_EQ(sent.size(), 1u);
  // Byte 12 is the slot where the ticket lies. The item in the cell and the chosen look follow as
  // 32-bit ids at 16 and 20.
  EXPECT_EQ(sent[0][12], 6);
  EXPECT_EQ(sent[0][13], 1);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 8010011u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 1950002u);

  list->pressedCell = 0;
  ClearRecentSystemMessages();
  OnGUIEvent(kGuiEventClicked, kLookChangeApplyButton, nullptr);
  EXPECT_TRUE(OfType(921).empty());
  ExpectOneBox(kPlainNoticeKind, u"T210001");

  // Closing also forgets the cell, the pressed look and the candidates, so reopening the dialog
  // cannot apply an old choice.
  OnGUIEvent(kGuiEventClicked, kLookChangeCloseButton, nullptr);
  EXPECT_EQ(look.visible, 0);
  EXPECT_EQ(look.GetSlot(kLookChangeCell)->ContentId, -1);
  EXPECT_EQ(list->pressedCell, -1);
  EXPECT_TRUE(GetServiceReplyState().LookChangeCandidates.empty());
}

// The NPC option opens the refine and places the bag next to it. The bag is moved to 10 before the
// second click to show that an already open refine leaves it where the player put it.
TEST_F(ServiceReplyCaseTest, TheRefineOpensBesideTheBagAndItsClearEmptiesTheSlots) {
  test::StringTableFixture help{{1083041}};
  CGUIDialog& refine = GetItemWorkDialogs().EquipRefineDialog;
  refine.id = kEquipRefineDialogId;
  refine.visible = 0;
  refine.AddStatic(kEquipRefineHelp, 0, 0, nullptr, 0, 1, nullptr);
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    refine.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.visible = 0;
  inventory.width = 200;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  CGUIButton* button = nullptr;
  npc.AddButton(49377, 0, 0, nullptr, 0, 0, &button);
  Click(button);
  EXPECT_EQ(refine.visible, 1);
  EXPECT_EQ(std::u16string(refine.GetStatic(kEquipRefineHelp)->text), u"T1083041");
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(inventory.x, 95);
  EXPECT_EQ(inventory.y, 150);
  EXPECT_EQ(npc.visible, 0);

  inventory.SetLocation(10, 10);
  npc.visible = 1;
  Click(button);
  EXPECT_EQ(npc.visible, 0) << "an open refine only closes the NPC dialog";
  EXPECT_EQ(inventory.x, 10);

  refine.GetSlot(kEquipRefineSecondEquipmentCell)->SetContent(8920001, 3, 1);
  OnGUIEvent(kGuiEventClicked, kEquipRefineClearButton, nullptr);
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    EXPECT_EQ(refine.GetSlot(id)->ContentId, -1);
  // The NPC dialog is global and the fixture's TearDown does not empty it, so the test takes its
  // own button out.
  npc.RemoveAllControls();
  npc.visible = 0;
}

TEST_F(ServiceReplyCaseTest, TheItemCountWindowOpensAtTheBagsRightEdge) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.visible = 0;
  inventory.width = 200;
  CGUIDialog& window = GetItemWorkDialogs().UpgradeItemDialog;
  window.visible = 0;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  CGUIButton* button = nullptr;
  npc.AddButton(49421, 0, 0, nullptr, 0, 0, &button);
  Click(button);
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(window.visible, 1);
  // The bag opens at x 95 and is 200 wide, so its right edge is at 295. The window starts 48
  // before that edge, at 247.
  EXPECT_EQ(window.x, 95 + 200 - 48);
  EXPECT_EQ(window.y, 150);
  EXPECT_EQ(window.focus, 1);
  npc.RemoveAllControls();
  npc.visible = 0;
  window.visible = 0;
}

// Two options are checked, the mixture and the repair. Both close the NPC dialog, release the
// pressed button and open their window with its cells emptied, and the mixture is also held back
// while the item service window is up.
TEST_F(ServiceReplyCaseTest, TheNpcWindowOptionsOpenTheirWindowEmptyBesideTheBag) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.width = 200;
  CGUIDialog& mixture = GetItemProcessingDialogs().TorvaMixtureDialog;
  for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell})
    mixture.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
  mixture.GetSlot(kTorvaMixtureAdditiveCell)->SetContent(8920001, 3, 2);
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  CGUIButton* button = nullptr;
  npc.AddButton(49088, 0, 0, nullptr, 0, 0, &button);

  // Declared outside the block so that it outlives the holder inside. When the block ends the
  // window leaves the manager's list, and the same click then goes through.
  CGUIDialog service;
  service.id = kCaptionsDialogId;
  service.visible = 1;
  {
    ListedDialog listed(service);
    npc.visible = 1;
    Click(button);
    EXPECT_EQ(npc.visible, 1) << "nothing while the item service window is shown";
    EXPECT_EQ(mixture.visible, 0);
  }
  button->pressed = 1;
  // CombineKind returns a reference to shared state. A value of 2 left over from an earlier
  // opening must go back to 0, or the mixture would start in the other mode.
  CombineKind() = 2;  // a catalyst opened it for its material kind before
  Click(button);
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(button->pressed, 0) << "the option's button is not left pressed";
  EXPECT_EQ(CombineKind(), 0);
  EXPECT_EQ(mixture.visible, 1);
  EXPECT_EQ(mixture.x, 300);
  EXPECT_EQ(mixture.GetSlot(kTorvaMixtureAdditiveCell)->ContentId, -1);
  EXPECT_EQ(inventory.visible, 1);
  EXPECT_EQ(inventory.x, 116);
  EXPECT_EQ(mixture.focus, 1);

  CGUIDialog& repair = GetItemProcessingDialogs().EnchantRepairDialog;
  repair.AddSlot(kEnchantRepairCell, 0, 0, 0, 34, 34, 1, nullptr);
  repair.GetSlot(kEnchantRepairCell)->SetContent(8010011, 1, 0);
  npc.visible = 1;
  // The button variable now points at the repair option; the mixture's button stays in the dialog
  // until RemoveAllControls.
  npc.AddButton(49105, 0, 0, nullptr, 0, 0, &button);
  button->pressed = 1;
  Click(button);
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(button->pressed, 0);
  EXPECT_EQ(repair.visible, 1);
  EXPECT_EQ(repair.GetSlot(kEnchantRepairCell)->ContentId, -1);
  npc.RemoveAllControls();
  mixture.RemoveAllControls();
  repair.RemoveAllControls();
  mixture.visible = repair.visible = 0;
}

}  // namespace
}  // namespace vaelmoor
