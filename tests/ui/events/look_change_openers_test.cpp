// The look items' question replies with their refusals and the look lists they fill from the
// beauty shop table, the gender change's apply, the name edit flow and the jewel change.
#include "ui/events/look_change_openers.h"
#include "gui/event_notice_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "stage/look_change_state.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/battle_server_port_fake.h"
#include "support/cash_shop_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/look_change_case.h"
#include "ui/events/name_edit_buttons.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Runs the look coupons, the gender change, the jewel change and the name edit from their question
// replies to the messages they send. WriteLooks turns Look rows into a table file, the openers
// sort those rows into the shared look lists, and the tests compare lists, windows, box texts and
// message bytes. Reply and In supply the buttons to click, and SentOf picks out one message type.
// The fixture connects a field link and installs a stage with a local player before any click, and
// puts the global pointers and code page back afterwards.
struct Look {
  uint32_t item, tab, kind;
  uint8_t enabled;
};

class LookChangeOpenersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    // The code page is global, so the old value is kept here and restored in TearDown.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    stage_ = std::make_unique<MyStage>();
    player_ = std::make_unique<jObject_MyPlayer>();
    player_->m_characterKind = 1;
    stage_->LocalPlayer = player_.get();
    g_pMyStage = stage_.get();
    g_pMyInfoState->Character().sex = 1;
    // Theme 1, stage 3 is a map on which the openers are allowed, as the last row of the refusal
    // table shows. Tests that set no map depend on it.
    map_.theme = 1;
    map_.stage = 3;
    for (CGUIDialog* d : {&gender_, &hair_, &eye_, &name_, &box_}) GUIManager.dialogList.Add(d);
    gender_.id = kSexChangeDialogId;
    hair_.id = kHairChangeDialogId;
    eye_.id = kEyeChangeDialogId;
    name_.id = kNameEditDialogId;
    box_.id = kSystemMessageDialogId;
  }
  // The dialogs are members, so their pointers leave the list first. The global stage pointer is
  // cleared before the stage is freed, and the stage goes before the player because it holds a raw
  // pointer to it.
  void TearDown() override {
    for (CGUIDialog* d : {&gender_, &hair_, &eye_, &name_, &box_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    g_pBeautyshopTbl.reset();
    g_pMyStage = nullptr;
    stage_.reset();
    player_.reset();
    GuildWarState = 0;
    ClientCodePage = saved_code_page_;
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  // The beauty shop table: key, item, tab, kind, enabled, four bytes, count, two bytes.
  void WriteLooks(const std::vector<Look>& looks) {
    // Each record has to fill every column: four 32-bit values, then nine bytes, made up of the
    // enabled flag and eight zeros. Keys count up from 1 in the order of the rows.
    TblFileWriter table;
    table.Column(5, "nID").Column(5, "item").Column(5, "tab").Column(5, "kind");
    for (int i = 0; i < 9; ++i) table.Column(1, "b" + std::to_string(i));
    uint32_t key = 1;
    for (const Look& l : looks) {
      table.Record().U32(key++).U32(l.item).U32(l.tab).U32(l.kind).U8(l.enabled);
      for (int i = 0; i < 8; ++i) table.U8(0);
    }
    // The file has to be written before the table object is made, since the rows reach the openers
    // through it.
    table.WriteChart("tb_BeautyShop.tbl");
    g_pBeautyshopTbl = std::make_unique<BeautyshopTbl>();
  }
  // Shows the box and replaces any button with this id, so the same reply can be given several
  // times in one test.
  CGUIControl* Reply(uint32_t id) {
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return box_.GetControlById(id);
  }
  // Uses the dialog's own button when it has one and adds a plain one only when it is missing. The
  // name edit's tests thus click the buttons its opener built.
  CGUIControl* In(CGUIDialog& d, uint32_t id) {
    if (d.GetControlById(id) == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return d.GetControlById(id);
  }
  // Sent() hands over what was sent since the last call, and the tests count on that: a second
  // SentOf sees only newer messages. Messages of other types taken in the same call are dropped.
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  void Enter(uint32_t field, const std::u16string& text) {
    name_.GetIMEEditBox(field)->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  // The name starts at byte 12 and is read up to the first zero byte, so the message must hold a
  // terminator after it.
  static std::string NameAt(const std::vector<uint8_t>& m) {
    return std::string(reinterpret_cast<const char*>(m.data() + 12));
  }

  test::ScratchDir scratch_;
  std::unique_ptr<MyStage> stage_;
  std::unique_ptr<jObject_MyPlayer> player_;
  CGUIDialog gender_, hair_, eye_, name_, box_;
  uint32_t saved_code_page_ = 0;
  test::MapLocationPortFake map_;
  test::BattleServerPortFake battle_;
  test::StringTableFixture strings_{
      {1042016, 1061021, 1063018, 1065197, 1065207, 1060025, 1042024, 1073095, 210006,  1063021,
       1074285, 1060030, 210013,  1071016, 1050933, 1074172, 1022052, 1010215, 1010128, 1042042,
       1074170, 1074230, 1040003, 1040007, 1120015, 1120017, 1120045, 1120048}};
};

TEST_F(LookChangeOpenersTest, TheEyeCouponListsTheRowsOfTheKindAndKeepsItsPlace) {
  // The player's m_characterKind is 1. Row 501 matches it, 502 has kind 0, 503 is of kind 2, 504
  // is disabled and 505 belongs to tab 2, so only the first two are listed.
  WriteLooks({{501, 1, 1, 1}, {502, 1, 0, 1}, {503, 1, 2, 1}, {504, 1, 1, 0}, {505, 2, 1, 1}});
  // The old entry 9 must be gone afterwards, which shows that the opener empties the lists before
  // filling them.
  GetLookTables().eyes[0] = {9};
  Click(Reply(37809));
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(eye_.visible, 1);
  EXPECT_EQ(GetLookTables().eyes[0], std::vector<int32_t>{501});
  EXPECT_EQ(GetLookTables().eyes[1], std::vector<int32_t>{502}) << "kind 0 only in the other list";
  EXPECT_EQ(GetLookChangeState().LookCouponPlace, 8);
  EXPECT_EQ(GetLookChangeState().LookCouponBaseItem, 9110011u);
  EXPECT_EQ(GetLookChangeState().LookPreviewItem, 0);
}

TEST_F(LookChangeOpenersTest, TheHairCouponPutsKindZeroRowsInBothLists) {
  WriteLooks({{601, 2, 0, 1}, {602, 2, 1, 1}, {603, 2, 2, 1}, {604, 1, 1, 1}});
  // The gender stays 1 while the kind becomes 2, so the result shows that the coupon filters by
  // m_characterKind. Row 603 is taken, 602 is of the wrong kind and 604 is on the other tab.
  player_->m_characterKind = 2;
  Click(Reply(37800));
  EXPECT_EQ(hair_.visible, 1);
  EXPECT_EQ(GetLookTables().hair[0], std::vector<int32_t>{601});
  EXPECT_EQ(GetLookTables().hair[1], (std::vector<int32_t>{601, 603}));
  EXPECT_EQ(GetLookChangeState().LookCouponPlace, 7);
  EXPECT_EQ(GetLookChangeState().LookCouponBaseItem, 9010011u);
}

TEST_F(LookChangeOpenersTest, TheSexChangeListsEveryKindAndTakesTheDefaultLook) {
  // Unlike the coupons, this opener also lists rows of kind 2 for a player of kind 1. Kind 1 goes
  // to index 0, kind 2 to index 1, and kind 0 hair to both. Rows 705 (kind 3), 706 (tab 3) and 707
  // (disabled) appear nowhere.
  WriteLooks({{701, 1, 1, 1},
              {702, 1, 2, 1},
              {703, 2, 0, 1},
              {704, 2, 2, 1},
              {705, 2, 3, 1},
              {706, 3, 1, 1},
              {707, 2, 1, 0}});
  // A leftover index from an earlier visit, which the opener has to put back to 0 so that it fits
  // the new lists.
  GetLookChangeState().LookHairIndex = 3;
  Click(Reply(37779));
  EXPECT_EQ(gender_.visible, 1);
  EXPECT_EQ(GetLookTables().eyes[0], std::vector<int32_t>{701});
  EXPECT_EQ(GetLookTables().eyes[1], std::vector<int32_t>{702});
  EXPECT_EQ(GetLookTables().hair[0], std::vector<int32_t>{703});
  EXPECT_EQ(GetLookTables().hair[1], (std::vector<int32_t>{703, 704}));
  EXPECT_EQ(GetLookChangeState().LookHairItem, 9110012);
  EXPECT_EQ(GetLookChangeState().LookFaceItem, 9010012);
  EXPECT_EQ(GetLookChangeState().LookBodyItem, 8110012);
  EXPECT_EQ(GetLookChangeState().LookHairIndex, 0);
}

TEST_F(LookChangeOpenersTest, TheOpenersRefuseByMapAndStateWithTheirOwnTexts) {
  struct Row {
    int32_t theme, stage, guild_war;
    uint8_t trade;
    int32_t coupon, sex;  // box texts, 0: opens
  };
  // Each of the first five rows breaks one condition: three by the map, one by the guild war
  // state, one by the trade mode. The last row breaks none and opens both windows, which shows
  // that the base values do not cause the refusals.
  const Row rows[] = {{2, 1, 0, 0, 1042016, 210006},    {15, 25, 0, 0, 1063018, 1063021},
                      {10, 42, 0, 0, 1065197, 1065197}, {1, 3, 2, 0, 1060025, 1060030},
                      {1, 3, 0, 1, 1042024, 210013},    {1, 3, 0, 0, 0, 0}};
  for (const Row& r : rows) {
    map_.theme = r.theme;
    map_.stage = r.stage;
    GuildWarState = r.guild_war;
    g_pMyInfoState->Trade().tradeMode = r.trade;
    for (auto [id, text] : {std::pair{37809u, r.coupon}, std::pair{37779u, r.sex}}) {
      ClearRecentSystemMessages();
      // Both windows are hidden before each reply, so a visible one was opened by this reply and
      // not by an earlier row.
      eye_.visible = gender_.visible = 0;
      Click(Reply(id));
      if (text == 0) {
        EXPECT_TRUE(BoxTexts().empty()) << id;
        EXPECT_EQ((id == 37809 ? eye_ : gender_).visible, 1) << id;
      } else {
        EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T" +
                                                          [&] {
                                                            // The string fixture's texts are "T" followed by the
                                                            // number, so 1042016 becomes u"T1042016". The digits
                                                            // are widened one by one because the box texts are
                                                            // 16-bit strings.
                                                            std::u16string s;
                                                            for (char c : std::to_string(text))
                                                              s += static_cast<char16_t>(c);
                                                            return s;
                                                          }()})
            << id << " on " << r.theme << "/" << r.stage;
        EXPECT_EQ((id == 37809 ? eye_ : gender_).visible, 0) << id;
      }
    }
  }
}

TEST_F(LookChangeOpenersTest, AnyItemInPlaceSixBlocksTheSexChange) {
  // The item number does not matter; a filled place is enough to refuse.
  g_pMyInfoState->Pockets().equipment[6].itemId = 123;
  Click(Reply(37779));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1073095"});
  EXPECT_EQ(gender_.visible, 0);
}

TEST_F(LookChangeOpenersTest, TheGenderApplySendsTheLookAndTheOtherKind) {
  // A negative slot shows that the sign is kept in the 32-bit field: -2 is sent as 0xFFFFFFFE.
  GetLookChangeState().LookSlot = -2;
  GetLookChangeState().LookHairItem = 11;
  GetLookChangeState().LookFaceItem = 22;
  GetLookChangeState().LookBodyItem = 33;
  gender_.visible = 1;
  Click(In(gender_, kSexChangeStartButton));
  auto sent = SentOf(594);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFEu);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 11u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 22u);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 33u);
  // The last field is the gender being changed to: 2 for a player of gender 1, and 1 after the
  // gender is set to 2 below.
  EXPECT_EQ(GetLe32(sent[0].data() + 28), 2u);
  EXPECT_EQ(gender_.visible, 0);
  g_pMyInfoState->Character().sex = 2;
  Click(In(gender_, kSexChangeStartButton));
  sent = SentOf(594);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 28), 1u);
}

TEST_F(LookChangeOpenersTest, TheJewelChangeNeedsItsFee) {
  // One below the fee, which refuses and sends nothing. Exactly 101000000 is enough, so the check
  // lets an equal amount through.
  g_pMyInfoState->Pockets().money = 100999999;
  // The button sits on the name edit's dialog only for convenience; the click is handled by the
  // control's id.
  Click(In(name_, kJewelExchangeChangeButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1071016"});
  EXPECT_TRUE(SentOf(312).empty());
  g_pMyInfoState->Pockets().money = 101000000;
  Click(In(name_, kJewelExchangeChangeButton));
  const auto sent = SentOf(312);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
}

TEST_F(LookChangeOpenersTest, TheNameEditOpensAfreshUnlessAMessengerRequestWaits) {
  battle_.room_flag = true;
  Click(Reply(36016));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050933"});
  EXPECT_EQ(name_.visible, 0);
  battle_.room_flag = false;
  // A foreign control planted to show that the opener clears the window and builds it again
  // instead of reusing what is there.
  name_.AddButton(99, 0, 0, nullptr, 0, 1, nullptr);
  Click(Reply(36016));
  EXPECT_EQ(box_.visible, 0);
  EXPECT_EQ(name_.visible, 1);
  EXPECT_EQ(name_.GetControlById(99), nullptr) << "every control is removed";
  for (uint32_t id : {kNameEditFirstEdit, kNameEditSecondEdit, kNameEditCheckButton,
                      kNameEditOkButton, kNameEditCancelButton})
    EXPECT_NE(name_.GetControlById(id), nullptr) << id;
  EXPECT_EQ(GUIFocusControl, name_.GetControlById(kNameEditFirstEdit));
  EXPECT_EQ(name_.GetControlById(kNameEditFirstEdit)->x, 30);
  EXPECT_EQ(name_.GetControlById(kNameEditSecondEdit)->y, 149);
}

TEST_F(LookChangeOpenersTest, TheNameFlowChecksThenAsksThenSends) {
  // The window has to be opened first, because Enter writes straight into the edit boxes the
  // opener builds.
  Click(Reply(36016));
  Click(In(name_, kNameEditOkButton));
  EXPECT_EQ(BoxTexts().back(), u"T1074170") << "no check yet";
  Click(In(name_, kNameEditCheckButton));
  EXPECT_EQ(BoxTexts().back(), u"T1074172");
  Enter(kNameEditFirstEdit, u"Brannoch");
  Click(In(name_, kNameEditCheckButton));
  auto sent = SentOf(354);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NameAt(sent[0]), "Brannoch");
  // The check state moves through three values in these tests: -1 with no check made, -2 while the
  // answer is awaited, and 0 once the name is free.
  EXPECT_EQ(GetNameEditState().NameCheckState, -2);
  Click(In(name_, kNameEditCheckButton));
  EXPECT_EQ(BoxTexts().back(), u"T1010215") << "the check still waits";
  EXPECT_TRUE(SentOf(354).empty());
  GetNameEditState().NameCheckState = 0;  // the server found it free
  // The two fields differ in their last letter only, which is enough to refuse the OK button
  // before the question is asked.
  Enter(kNameEditSecondEdit, u"Brannock");
  Click(In(name_, kNameEditOkButton));
  EXPECT_EQ(BoxTexts().back(), u"T1010128");
  Enter(kNameEditSecondEdit, u"Brannoch");
  Click(In(name_, kNameEditOkButton));
  EXPECT_EQ(BoxTexts().back(), u"T1042042");
  EXPECT_EQ(RecentSystemMessages().back().kind, 36024);
  // The value in the message box travels with the confirmation and comes back at byte 32 of the
  // rename message.
  SystemMessageDialog.gameValues[0] = 77;
  Click(Reply(36025));
  sent = SentOf(356);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NameAt(sent[0]), "Brannoch");
  EXPECT_EQ(GetLe32(sent[0].data() + 32), 77u);
  // Sending uses up the check, so another rename has to begin with a new one.
  EXPECT_EQ(GetNameEditState().NameCheckState, -1);
  EXPECT_EQ(name_.visible, 0);
  EXPECT_EQ(BoxTexts().back(), u"T1074230");
  EXPECT_EQ(RecentSystemMessages().back().kind, 36029);
}

TEST_F(LookChangeOpenersTest, TheConfirmationSendsNothingWhenTheNameChangedButStillResets) {
  Click(Reply(36016));
  Enter(kNameEditFirstEdit, u"Brannoch");
  Click(In(name_, kNameEditCheckButton));
  // The check is marked as passed, so the differing second field is the only thing that stops the
  // message. The confirmation compares the fields again and does not rely on the OK button having
  // done so.
  GetNameEditState().NameCheckState = 0;
  Enter(kNameEditSecondEdit, u"Other");
  Click(Reply(36025));
  EXPECT_TRUE(SentOf(356).empty());
  EXPECT_EQ(GetNameEditState().NameCheckState, -1);
  EXPECT_EQ(name_.GetIMEEditBox(kNameEditSecondEdit)->buffer.text, u"");
  EXPECT_EQ(name_.visible, 0);
}

TEST_F(LookChangeOpenersTest, ALongNameIsCutToNineteenBytesInTheCheck) {
  // The service code page is global. It is put back before the first ASSERT, because a failing
  // ASSERT leaves the test at once and would skip the restore.
  const uint32_t service = ServiceCodePage();
  SetServiceCodePage(949);
  Click(Reply(36016));
  // Ten Hangul syllables take 20 bytes in code page 949. A cut at 19 would split the tenth, so
  // nine remain, which is 18 bytes.
  Enter(kNameEditFirstEdit, u"\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14\uC0AC\uC544\uC790\uCC28");
  Click(In(name_, kNameEditCheckButton));
  const auto sent = SentOf(354);
  SetServiceCodePage(service);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NameAt(sent[0]).size(), 18u) << "nine whole characters of two bytes";
  // The name starts at byte 12, so byte 31 is the twentieth of its field and stays zero even for
  // the longest name.
  EXPECT_EQ(sent[0][31], 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The shop's state, the two fishing states and the look locks refuse after the trade check.
TEST_F(LookChangeOpenersTest, TheShopFishingAndLockStatesRefuseWithTheirOwnTexts) {
  struct Row {
    const char* name;
    uint8_t shop;
    int8_t fishing_a, fishing_b;
    uint32_t lock;
    int32_t coupon, sex;  // box texts, 0: opens
  };
  // Shop state 2 refuses both openers while state 1 refuses neither, so the exact value counts.
  // The look lock stops only the sex change, with the same text as an item in equipment place 6.
  const Row rows[] = {
      {"the cash shop holds the player", 2, 0, 0, 0, 1040003, 1040007},
      {"another shop state", 1, 0, 0, 0, 0, 0},
      {"the first fishing state", 0, 1, 0, 0, 1120015, 1120017},
      {"the second fishing state", 0, 0, 3, 0, 1120045, 1120048},
      {"a look lock", 0, 0, 0, 7, 0, 1073095},
  };
  test::CashShopPortFake shop;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    shop.shop_state_byte = r.shop;
    GetStageState().FishingStateA = r.fishing_a;
    GetStageState().FishingStateB = r.fishing_b;
    // Every state is written for every row, zeros included, so nothing set by the row before can
    // cause this row's result.
    GetLookChangeState().AppearanceLocks[5] = r.lock;
    for (auto [id, text] : {std::pair{37809u, r.coupon}, std::pair{37779u, r.sex}}) {
      ClearRecentSystemMessages();
      eye_.visible = gender_.visible = 0;
      Click(Reply(id));
      CGUIDialog& opened = id == 37809 ? eye_ : gender_;
      if (text == 0) {
        EXPECT_TRUE(BoxTexts().empty()) << id;
        EXPECT_EQ(opened.visible, 1) << id;
      } else {
        std::u16string expected = u"T";
        for (char c : std::to_string(text)) expected += static_cast<char16_t>(c);
        EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{expected}) << id;
        EXPECT_EQ(opened.visible, 0) << id;
      }
    }
  }
  // These states live outside the fixture, so they are cleared here for the tests that follow.
  GetStageState().FishingStateA = GetStageState().FishingStateB = 0;
  GetLookChangeState().AppearanceLocks = {};
}

}  // namespace
}  // namespace vaelmoor
