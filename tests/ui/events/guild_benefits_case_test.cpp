// The guild benefits window as its clicks reach it: the five tabs' icons from the guild level and
// the bought benefits, the donation box with its checks and question, the opening beside the
// guild messenger, the refresh request and the purchase log's pages.
#include "ui/events/guild_benefits_case.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../tables/tbl_file_builder.h"
#include "core/screen_size.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "messenger_case_fixture.h"
#include "net/guild_benefit_log.h"
#include "net/guild_benefit_state.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/poll_until.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"

namespace vaelmoor {
namespace {

// Builds the guild dialogs by hand, with bare controls and the ids the click handlers look up,
// then clicks those controls and reads back frames, texts and visibility. Benefit rows come from a
// chart written for the test, while the guild's level and fund are poked into the messenger's
// guild record. What a click sends is read from the two servers' streams: the field messages are
// cut at marker messages, and the messenger requests are counted by their leading id. State has to
// be in place before the click, because the click is what lays the tab out. The dialogs and the
// state behind them are globals, so the teardown puts them back for the next test.
constexpr uint32_t kFieldMarker = 0x5A5A;

// One row of the benefits chart as the tests vary it. In the rows below the kind picks the tab (2
// rank, 3 members, 4 greater, 5 buffs), the number counts from 1 within the kind, and the level is
// the guild level the row asks for. The name matters just to the purchase log, so the other tests
// leave it at the default.
struct Benefit {
  uint32_t id;
  uint8_t kind;
  uint8_t number;
  uint64_t cost;
  uint32_t level;
  const char* name = "b";
};

class GuildBenefitsCaseTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base set-up would otherwise return from that method alone, and this
    // one would go on with half-built state.
    ASSERT_NO_FATAL_FAILURE(test::MessengerCaseTest::SetUp());
    g_pMyInfoState->loaded = 1;
    CGUIDialog& d = Benefits();
    d.id = kGuildBenefitsDialogId;
    // The width is part of the expected placement beside the messenger, so changing it changes the
    // numbers in that test.
    d.width = 400;
    d.height = 300;
    // The five tab ids have to be consecutive, in the order donation, rank, members, greater,
    // buffs; their distance from the first is also the frame that the window shows. The donation
    // tab starts as the checked one.
    for (uint32_t k = 0; k < 5; ++k)
      d.AddRadioButton(kGuildBenefitsDonationTab + k, 0, 0, 0, nullptr, 0, 0, k == 0 ? 1 : 0,
                       nullptr);
    for (uint32_t id : {kGuildBenefitsMoney, kGuildBenefitsFund, kGuildBenefitsFame})
      d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id : {kGuildBenefitsMoneyDonateButton, kGuildBenefitsBuyLogButton,
                        kGuildBenefitsFameDonateButton})
      d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    d.AddListControl(kGuildBenefitsLog, 0, 0, 100, 100, 4, nullptr, 0, 0, nullptr);
    // One run of ids covers the icons, price lines and footnotes of the four benefit tabs, so an
    // id inserted between the first icon and the last footnote gets its static here without
    // further change.
    for (uint32_t id = kGuildBenefitsRankFirstIcon; id <= kGuildBenefitsBuffFootnote; ++id)
      d.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr);
    CGUIDialog& box = Donate();
    box.id = kGuildDonateDialogId;
    box.AddStatic(kGuildDonatePrompt, 0, 0, nullptr, 0, 1, nullptr);
    box.AddIMEEditBox(kGuildDonateAmountEdit, nullptr, 12, 108, 0, 0, 120, 13, 1, nullptr);
    for (uint32_t id : {kGuildDonateAllMoneyButton, kGuildDonateOkButton})
      box.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    CGUIDialog& log = GetGuildDialogs().GuildBenefitsBuyLogDialog;
    log.id = kGuildBuyLogDialogId;
    log.AddListControl(kGuildBuyLogList, 0, 0, 100, 100, 4, nullptr, 0, 0, nullptr);
    for (uint32_t id : {kGuildBuyLogPrevButton, kGuildBuyLogNextButton})
      log.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
  }
  void TearDown() override {
    GuildDialogs& g = GetGuildDialogs();
    // These dialogs outlive the test. Controls left in them would meet the next set-up's controls
    // with the same ids, and a leftover frame or visible flag could make a later expectation pass
    // by itself. The messenger dialog is in the list because one test adds a button to it.
    for (CGUIDialog* d : {&g.GuildBenefitsDialog, &g.GuildDonateDialog,
                          &g.GuildBenefitsBuyLogDialog, &g.GuildMessengerDialog}) {
      d->RemoveAllControls();
      d->visible = 0;
      d->frameIndex = 0;
    }
    // The loaded chart is dropped so that no later test reads these rows.
    g_pGuildbenefitsTbl.reset();
    DefaultGuildInfoRecord(GetMessengerServer().guildInfo);
    test::MessengerCaseTest::TearDown();
  }
  static CGUIDialog& Benefits() { return GetGuildDialogs().GuildBenefitsDialog; }
  static CGUIDialog& Donate() { return GetGuildDialogs().GuildDonateDialog; }
  static void ClickId(CGUIDialog& d, uint32_t id) { Click(d.GetControlById(id)); }

  // Writes the rows as a chart file and drops the loaded table, so that the rows of an earlier
  // call are not used again. The column list and the chain of record calls describe the same
  // thirteen fields and must stay in the same order and width: type 5 goes with U32, 1 with U8, 3
  // with U16, 9 with U64 and 7 with Text. Columns the tests do not vary are written as zero or
  // empty text.
  static void Table(std::initializer_list<Benefit> rows) {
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
                                                                                     {1, "c29"},
                                                                                     {5, "level"},
                                                                                     {7, "t34"},
                                                                                     {7, "t38"}})
      builder.Column(type, name);
    for (const Benefit& b : rows)
      builder.Record()
          .U32(b.id)
          .U8(b.kind)
          .U8(b.number)
          .U8(0)
          .Text(b.name)
          .U32(0)
          .U32(0)
          .U16(0)
          .U64(b.cost)
          .U8(0)
          .U32(b.level)
          .Text("")
          .Text("");
    builder.WriteChart("tb_GuildBenefits.tbl");
    g_pGuildbenefitsTbl.reset();
  }
  // Writes straight into the raw guild record, little-endian: the level at byte 8 and the fund at
  // byte 12. The tabs read it when they are clicked, so this goes before the click.
  static void Guild(int32_t level, int32_t fund) {
    PutLe32(GetMessengerServer().guildInfo.data() + 8, static_cast<uint32_t>(level));
    PutLe32(GetMessengerServer().guildInfo.data() + 12, static_cast<uint32_t>(fund));
  }
  static int32_t Frame(uint32_t id) { return Benefits().GetStatic(id)->frameIndex; }
  static std::u16string Text(const CGUIDialog& d, uint32_t id) {
    return std::u16string(d.GetStatic(id)->text);
  }
  // A control that is absent counts as not shown, the same as a hidden one.
  static bool Shown(const CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
  // Puts the text into the edit's buffer directly instead of typing it, which is how letters and a
  // minus sign get in as well.
  static void EnterAmount(const std::u16string& text) {
    CGUIIMEEditBox* edit = Donate().GetIMEEditBox(kGuildDonateAmountEdit);
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static std::u16string Amount() {
    return Donate().GetIMEEditBox(kGuildDonateAmountEdit)->buffer.text;
  }
  static void Money(int64_t money) { g_pMyInfoState->Pockets().money = money; }
  // The field messages sent since the last call, the markers left out; a marker (228) goes out
  // and the wait ends when it arrived.
  std::vector<std::vector<uint8_t>> Field() {
    GetFieldServer().SendMsg228(kFieldMarker);
    // Counted right after the send: the count tells the scan which marker is the one of this call,
    // as they all carry the same value.
    ++field_markers_;
    for (const test::Deadline deadline; !deadline.Passed();) {
      std::vector<std::vector<uint8_t>> since;
      size_t markers = 0;
      for (auto& m : test::SplitClientStream(server_.received())) {
        // Type, length and the value after the 12 byte header must all match, so a 228 sent with
        // other contents is still reported as a message.
        if (Type(m) == 228 && m.size() == 16 && GetLe32(m.data() + 12) == kFieldMarker) {
          if (++markers == field_markers_) return since;
          since.clear();
          continue;
        }
        since.push_back(std::move(m));
      }
      SleepMs(5);
    }
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  // Takes everything up to a new marker and drops the other types, so a later call cannot find
  // them again. Two types sent by one click cannot be asked for in two calls.
  std::vector<std::vector<uint8_t>> FieldOfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Field())
      if (Type(m) == type) out.push_back(std::move(m));
    return out;
  }
  // The id is the first two bytes of a request, little-endian, so each request must have at least
  // those two.
  static size_t RequestsOf(const std::vector<std::vector<uint8_t>>& requests, uint16_t id) {
    size_t n = 0;
    for (const auto& r : requests) n += GetLe16(r.data()) == id ? 1 : 0;
    return n;
  }
  // The 3914 clock started long ago, so that the next request goes out.
  static void BenefitsClockLongAgo() {
    g_MessengerNoticeState.benefitsClockStarted = true;
    // A thousand ticks back is well beyond the 100 ms that must lie between two requests.
    g_MessengerNoticeState.lastBenefitsRequest = TickCount() - 1000;
  }

  // Ids in the first list read as "T" and the number, such as T1051145. The question gets a real
  // format, so that the test can see the whole 64-bit amount printed in it.
  test::StringTableFixture strings_{{1051145, 1071016, 1051146, 1051147, 1051148},
                                    {{1051166, "give %I64d?"}}};
  size_t field_markers_ = 0;
};

TEST_F(GuildBenefitsCaseTest, TheRankTabShowsTheReachedLevelsTheNextAndTheRest) {
  Table({{2001, 2, 1, 1000, 0},
         {2002, 2, 2, 2000, 1},
         {2003, 2, 3, 3000, 2},
         {2004, 2, 4, 1234567, 3},
         {2005, 2, 5, 5000, 4}});
  Guild(3, 0);
  // There is no sixth row of this kind. The frame is set beforehand so that an untouched icon can
  // be told from one reset to 0.
  Benefits().GetStatic(kGuildBenefitsRankFirstIcon + 5)->frameIndex = 5;
  ClickId(Benefits(), kGuildBenefitsRankTab);
  EXPECT_EQ(Benefits().frameIndex, 1);
  // The frame is the icon's index plus an offset for its state. At guild level 3 the rows asking
  // for 0, 1 and 2 are reached and give 20, 21 and 22; the row asking for exactly 3 is the next
  // one and gives 10 + 3 = 13; the row asking for 4 keeps its bare index 4.
  for (uint32_t n = 0; n < 3; ++n)
    EXPECT_EQ(Frame(kGuildBenefitsRankFirstIcon + n), static_cast<int32_t>(20 + n)) << n;
  EXPECT_EQ(Frame(kGuildBenefitsRankFirstIcon + 3), 13)
      << "the benefit whose required level is the guild's";
  EXPECT_EQ(Frame(kGuildBenefitsRankFirstIcon + 4), 4);
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsRankFirstLine + 3), u"1,234,567");
  EXPECT_EQ(Frame(kGuildBenefitsRankFirstIcon + 5), 5) << "a missing record keeps its icon";
  for (uint32_t id = kGuildBenefitsRankFirstIcon; id <= kGuildBenefitsRankLastLine; ++id)
    EXPECT_TRUE(Shown(Benefits(), id)) << id;
  for (uint32_t id :
       {kGuildBenefitsMoneyDonateButton, kGuildBenefitsLog, kGuildBenefitsBuyLogButton,
        kGuildBenefitsFameDonateButton, kGuildBenefitsMemberFirstIcon, kGuildBenefitsBuffFootnote})
    EXPECT_FALSE(Shown(Benefits(), id)) << id;
}

TEST_F(GuildBenefitsCaseTest, TheMembersTabFollowsTheBoughtChain) {
  Table({{1, 3, 1, 10, 0}, {3002, 3, 2, 20, 0}, {3003, 3, 3, 30, 0}, {3004, 3, 4, 40, 0}});
  struct Case {
    int32_t level, owned;
    std::vector<int32_t> frames;
  };
  // Offsets here are 8 for bought, 4 for the next one that can be bought and 0 for the rest.
  // Owning 3002, the second in the chain, marks both of the first two: 8 and 9. At level 2 the
  // third follows as 4 + 2 = 6, but at level 0 it stays at 2. The rows all ask for level 0, yet a
  // guild of level 0 still gets no next one.
  for (const Case& c : {Case{1, 0, {4, 1, 2, 3}}, Case{0, 0, {0, 1, 2, 3}},
                        Case{2, 3002, {8, 9, 6, 3}}, Case{0, 3002, {8, 9, 2, 3}}}) {
    Guild(c.level, 0);
    g_GuildBenefitState.kind3BenefitId = c.owned;
    ClickId(Benefits(), kGuildBenefitsMemberTab);
    for (uint32_t n = 0; n < 4; ++n)
      EXPECT_EQ(Frame(kGuildBenefitsMemberFirstIcon + n), c.frames[n])
          << c.level << " " << c.owned << " " << n;
  }
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsMemberFirstLine + 3), u"40");
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsMemberFootnote), u"T1051146");
  for (uint32_t id = kGuildBenefitsMemberFirstIcon; id <= kGuildBenefitsMemberFootnote; ++id)
    EXPECT_TRUE(Shown(Benefits(), id)) << id;
  EXPECT_FALSE(Shown(Benefits(), kGuildBenefitsGreaterFirstIcon));
}

TEST_F(GuildBenefitsCaseTest, TheGreaterAndBuffTabsMarkTheOwnedIndexesAndTheLevelsAllowed) {
  Table({{4001, 4, 1, 1, 1},
         {4002, 4, 2, 2, 1},
         {4003, 4, 3, 3, 5},
         {4004, 4, 4, 4, 2},
         {5001, 5, 1, 1, 1},
         {5002, 5, 2, 2, 9},
         {5003, 5, 3, 3, 2},
         {5004, 5, 4, 4, 3},
         {5005, 5, 5, 5, 1},
         {5006, 5, 6, 6, 9}});
  Guild(2, 0);
  // The index counts from 1, so 2 is the second icon.
  g_GuildBenefitState.kind4Index = 2;
  ClickId(Benefits(), kGuildBenefitsGreaterTab);
  EXPECT_EQ(Benefits().frameIndex, 3);
  // Not a chain: owning the second gives 8 + 1 = 9 and leaves the first as merely allowed, 4 + 0.
  // The third asks for level 5 and keeps 2, while the fourth asks for 2, which the guild just
  // meets, and gives 4 + 3 = 7.
  const std::vector<int32_t> greater = {4, 9, 2, 7};
  for (uint32_t n = 0; n < 4; ++n)
    EXPECT_EQ(Frame(kGuildBenefitsGreaterFirstIcon + n), greater[n]) << n;
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsGreaterFootnote), u"T1051147");
  EXPECT_FALSE(Shown(Benefits(), kGuildBenefitsBuffFirstIcon));

  // Two buffs can be owned at once, each held in its own field.
  g_GuildBenefitState.kind5FirstIndex = 2;
  g_GuildBenefitState.kind5SecondIndex = 5;
  ClickId(Benefits(), kGuildBenefitsBuffTab);
  EXPECT_EQ(Benefits().frameIndex, 4);
  // With six icons the offsets are 6 for allowed and 12 for owned. The second asks for level 9 but
  // is owned, so it shows 12 + 1 = 13: ownership goes before the level. The fourth asks for 3 at
  // guild level 2 and keeps 3.
  const std::vector<int32_t> buffs = {6, 13, 8, 3, 16, 5};
  for (uint32_t n = 0; n < 6; ++n) EXPECT_EQ(Frame(kGuildBenefitsBuffFirstIcon + n), buffs[n]) << n;
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsBuffFirstLine + 5), u"6");
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsBuffFootnote), u"T1051148");
  EXPECT_FALSE(Shown(Benefits(), kGuildBenefitsGreaterFirstIcon))
      << "the other tab's controls are hidden";
}

TEST_F(GuildBenefitsCaseTest, TheDonationTabAsksForTheBenefitsAndShowsTheFund) {
  Guild(1, 1234567);
  // Leaves the donation tab first, so that the frame and the shown controls checked below are the
  // work of the second click.
  ClickId(Benefits(), kGuildBenefitsMemberTab);
  BenefitsClockLongAgo();
  ClickId(Benefits(), kGuildBenefitsDonationTab);
  EXPECT_EQ(Benefits().frameIndex, 0);
  EXPECT_EQ(Text(Benefits(), kGuildBenefitsFund), u"1,234,567");
  EXPECT_EQ(Benefits().GetRadioButton(kGuildBenefitsDonationTab)->checked, 1);
  for (uint32_t id :
       {kGuildBenefitsMoneyDonateButton, kGuildBenefitsLog, kGuildBenefitsBuyLogButton,
        kGuildBenefitsFameDonateButton, kGuildBenefitsFame})
    EXPECT_TRUE(Shown(Benefits(), id)) << id;
  EXPECT_FALSE(Shown(Benefits(), kGuildBenefitsMemberFirstIcon));
  EXPECT_EQ(FieldOfType(947).size(), 1u) << "the benefit information is asked in the field";
  EXPECT_EQ(RequestsOf(Requests(), 3914), 1u);

  // Each message is held back by its own condition: 947 by not being in the field, 3914 by the
  // request time just set to now.
  GetFieldServer().SetInField(false);
  g_MessengerNoticeState.lastBenefitsRequest = TickCount();
  ClickId(Benefits(), kGuildBenefitsDonationTab);
  EXPECT_TRUE(FieldOfType(947).empty());
  EXPECT_EQ(RequestsOf(Requests(), 3914), 0u) << "at most once per 100 ms";
}

TEST_F(GuildBenefitsCaseTest, ADonationIsCheckedAgainstTheMoneyAndSentOnTheYes) {
  // More than 32 bits can hold, so a check or a message that cut the amount to 32 bits would show.
  Money(5000000000);
  Donate().visible = 1;
  // Zero, a text without a number and a negative amount get the same answer: the prompt text is
  // shown as a message and the box closes.
  for (const char16_t* refused : {u"0", u"abc", u"-5"}) {
    ClearRecentSystemMessages();
    EnterAmount(refused);
    ClickId(Donate(), kGuildDonateOkButton);
    EXPECT_FALSE(Donate().visible);
    ASSERT_EQ(RecentSystemMessages().size(), 1u);
    EXPECT_EQ(RecentSystemMessages()[0].text, u"T1051145");
  }
  ClearRecentSystemMessages();
  // One more than the money. The limit itself is still accepted, as the next step shows.
  EnterAmount(u"5000000001");
  ClickId(Donate(), kGuildDonateOkButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1071016");

  ClearRecentSystemMessages();
  EnterAmount(u"5000000000");
  ClickId(Donate(), kGuildDonateOkButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u) << "the whole money may be given";
  EXPECT_EQ(RecentSystemMessages()[0].text, u"give 5000000000?");
  EXPECT_EQ(RecentSystemMessages()[0].kind, kGuildDonateQuestion);
  EXPECT_TRUE(FieldOfType(945).empty()) << "nothing goes before the yes";

  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  box.AddButton(kGuildDonateYesButton, 0, 0, nullptr, 0, 0, nullptr);
  // Moves the window to another frame, otherwise the last check would find 0 without any new
  // layout.
  ClickId(Benefits(), kGuildBenefitsMemberTab);
  Click(box.GetButton(kGuildDonateYesButton));
  const auto sent = FieldOfType(945);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe16(sent[0].data() + 6), 0x04CA);
  // The amount goes out as two halves, the low one first: 5000000000 is 1 * 4294967296 +
  // 705032704, so 705032704 is at byte 12 and 1 at byte 16.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 5000000000u & 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 1u);
  EXPECT_FALSE(box.visible) << "the question closes";
  EXPECT_EQ(Benefits().frameIndex, 0) << "the donation tab is laid out again";
}

TEST_F(GuildBenefitsCaseTest, AnAmountChangedWhileTheQuestionIsUpIsNotSent) {
  Money(100);
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.AddButton(kGuildDonateYesButton, 0, 0, nullptr, 0, 1,
                nullptr);  // fixed: it stays for the next
  // The yes reads the edit again and repeats the checks, rather than trusting what was asked. An
  // empty text and 101 against a money of 100 both send nothing, though the question closes all
  // the same.
  for (const char16_t* changed : {u"", u"101"}) {
    EnterAmount(changed);
    box.visible = 1;
    Click(box.GetButton(kGuildDonateYesButton));
    EXPECT_TRUE(FieldOfType(945).empty()) << std::u16string(changed).size();
    EXPECT_FALSE(box.visible);
  }
  EnterAmount(u"100");
  box.visible = 1;
  Click(box.GetButton(kGuildDonateYesButton));
  EXPECT_EQ(FieldOfType(945).size(), 1u);
}

TEST_F(GuildBenefitsCaseTest, TheDonationBoxTogglesAndTakesTheWhole64BitMoney) {
  // A leftover amount, to show that opening the box empties the edit.
  EnterAmount(u"77");
  ClickId(Benefits(), kGuildBenefitsMoneyDonateButton);
  EXPECT_TRUE(Donate().visible);
  EXPECT_EQ(Amount(), u"");
  EXPECT_EQ(Text(Donate(), kGuildDonatePrompt), u"T1051145");
  // Cut to 32 bits this would be 5.
  Money(4294967296LL + 5);
  ClickId(Donate(), kGuildDonateAllMoneyButton);
  EXPECT_EQ(Amount(), u"4294967301");
  ClickId(Benefits(), kGuildBenefitsMoneyDonateButton);
  EXPECT_FALSE(Donate().visible);
}

TEST_F(GuildBenefitsCaseTest, TheBenefitsButtonPlacesBothWindowsSideBySideAndToggles) {
  CGUIDialog& messenger = GetGuildDialogs().GuildMessengerDialog;
  messenger.id = kGuildMessengerDialogId;
  messenger.width = 460;
  messenger.height = 360;
  messenger.visible = 1;
  messenger.AddButton(kGuildMessengerBenefitsButton, 0, 0, nullptr, 0, 1, nullptr);
  // Starts from another tab, so that frame 0 after the opening shows that the donation tab was
  // chosen.
  ClickId(Benefits(), kGuildBenefitsMemberTab);
  BenefitsClockLongAgo();
  ClickId(messenger, kGuildMessengerBenefitsButton);
  EXPECT_TRUE(Benefits().visible);
  EXPECT_EQ(Benefits().frameIndex, 0);
  // The pair is centred as one block of 400 + 460 = 860. On a screen 1024 wide the messenger goes
  // to 512 - 430 = 82 and the benefits window to 82 + 460 = 542. The height used is the
  // messenger's 360 alone, and both tops are level.
  EXPECT_EQ(messenger.x, GetScreenWidth() / 2 - (400 + 460) / 2);
  EXPECT_EQ(messenger.y, GetScreenHeight() / 2 - 180);
  EXPECT_EQ(Benefits().x, messenger.x + 460);
  EXPECT_EQ(Benefits().y, messenger.y);
  EXPECT_EQ(RequestsOf(Requests(), 3914), 1u);
  ClickId(messenger, kGuildMessengerBenefitsButton);
  EXPECT_FALSE(Benefits().visible);
}

TEST_F(GuildBenefitsCaseTest, TheLogButtonAsksTheMessengerForThePurchaseLog) {
  ClickId(Benefits(), kGuildBenefitsBuyLogButton);
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The request is its id and nothing more.
  EXPECT_EQ(requests[0].size(), 2u);
  EXPECT_EQ(GetLe16(requests[0].data()), 3917);
}

// Fills the purchase log's raw record entry by entry and hands it to the messenger's message
// handler, then reads the list the log window shows. The record starts with two bytes for the id,
// followed by three arrays of 30: 8 byte amounts, 40 byte names and 4 byte benefit ids. Entries
// must be written before the message is handed over.
class GuildBenefitsLogTest : public GuildBenefitsCaseTest {
 protected:
  // The offsets follow from the arrays: 2 + 30 * 8 = 242 for the names and 242 + 30 * 40 = 1442
  // for the ids. No end mark is written after the name, so the rest of its 40 bytes must already
  // be zero.
  static void Entry(int32_t e, int64_t amount, const char* name, uint32_t id) {
    uint8_t* r = g_GuildBenefitLog.record.data();
    PutLe32(r + 2 + 8 * e, static_cast<uint32_t>(amount));
    PutLe32(r + 6 + 8 * e, static_cast<uint32_t>(static_cast<uint64_t>(amount) >> 32));
    for (size_t i = 0; name[i] != 0; ++i) r[242 + 40 * e + i] = static_cast<uint8_t>(name[i]);
    PutLe32(r + 1442 + 4 * e, id);
  }
  static CGUIListControl* Log() {
    return GetGuildDialogs().GuildBenefitsBuyLogDialog.GetListControl(kGuildBuyLogList);
  }
  static std::u16string Cell(int32_t row, int32_t column) {
    return Log()->GetRow(row)->cells[static_cast<size_t>(column)];
  }
  // The log as the messenger hands it over.
  static void Received() {
    std::vector<uint8_t> message(g_GuildBenefitLog.record.begin(), g_GuildBenefitLog.record.end());
    PutLe16(message.data(), 3918);
    // Set to the last page of the longest log here, so that the test can see the page go back to
    // 0.
    g_GuildBenefitLog.page = 2;
    GetMessengerServer().OnMessage(3918, message.data(), static_cast<int32_t>(message.size()));
  }
};

TEST_F(GuildBenefitsLogTest, TwentyFiveEntriesMakeThreePagesAndTheEndsStay) {
  Table({{2001, 2, 1, 1, 0, "Hall"}});
  // Ten rows make a page, so 25 entries fill pages of 10, 10 and 5. The amount carries the entry's
  // index, which tells which entry a row came from: row 4 of page 2 is entry 24, shown as 1,024.
  for (int32_t e = 0; e < 25; ++e) Entry(e, 1000 + e, "Ana", 2001);
  Received();
  EXPECT_EQ(g_GuildBenefitLog.valid, 1);
  EXPECT_EQ(g_GuildBenefitLog.page, 0) << "the opening shows the first page";
  EXPECT_TRUE(GetGuildDialogs().GuildBenefitsBuyLogDialog.visible);
  ASSERT_EQ(Log()->GetRowCount(), 10);
  EXPECT_EQ(Cell(0, 0), u"Ana");
  EXPECT_EQ(Cell(0, 2), u"Hall");
  EXPECT_EQ(Cell(0, 3), u"1,000");
  CGUIDialog& window = GetGuildDialogs().GuildBenefitsBuyLogDialog;
  // Already on the first page, so the button changes nothing.
  ClickId(window, kGuildBuyLogPrevButton);
  EXPECT_EQ(g_GuildBenefitLog.page, 0);
  ClickId(window, kGuildBuyLogNextButton);
  ClickId(window, kGuildBuyLogNextButton);
  EXPECT_EQ(g_GuildBenefitLog.page, 2);
  EXPECT_EQ(Log()->GetRowCount(), 5);
  EXPECT_EQ(Cell(4, 3), u"1,024");
  ClickId(window, kGuildBuyLogNextButton);
  EXPECT_EQ(g_GuildBenefitLog.page, 2) << "no page past the last";
  EXPECT_EQ(Log()->GetRowCount(), 5);
  ClickId(window, kGuildBuyLogPrevButton);
  EXPECT_EQ(g_GuildBenefitLog.page, 1);
  EXPECT_EQ(Cell(0, 3), u"1,010");
}

TEST_F(GuildBenefitsLogTest, AnEntryOfAnUnknownBenefitLeavesNoRowAndAnEmptyIdEndsTheLog) {
  Table({{2001, 2, 1, 1, 0, "Hall"}});
  Entry(0, 5, "Ana", 2001);
  // No row of the chart has this id. The entry is skipped without leaving a gap, so the third
  // entry becomes the second row.
  Entry(1, 6, "Bo", 9999);
  Entry(2, 7, "Cy", 2001);
  // Entry 3 is never written and its id stays 0, which ends the log before this entry is reached.
  Entry(4, 9, "Di", 2001);  // after the empty entry 3
  Received();
  ASSERT_EQ(Log()->GetRowCount(), 2);
  EXPECT_EQ(Cell(0, 0), u"Ana");
  EXPECT_EQ(Cell(1, 0), u"Cy");
  ClickId(GetGuildDialogs().GuildBenefitsBuyLogDialog, kGuildBuyLogNextButton);
  EXPECT_EQ(g_GuildBenefitLog.page, 0) << "three entries are one page";
}

}  // namespace
}  // namespace vaelmoor
