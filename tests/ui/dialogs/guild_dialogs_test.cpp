// The guild messenger, the benefits window beside it, the donation box, the purchase log, the
// relation request and the seven guild frames, built headless with the game dialogs.
#include "ui/dialogs/guild_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/create_chat_room_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor::test {
namespace {

// Pins where the table loader places the guild windows and which controls they start with. Apart
// from the row-order test, each test calls Build() and then reads the shared dialogs through G(),
// so anything a builder takes from outside, such as the fund or a string, has to be in place
// before that call. Expected positions are worked out from the sprite files' widths where a
// window's layout depends on them, and are plain numbers otherwise. The messenger server's guild
// data outlives a test, so teardown zeroes it.
class GuildDialogsTest : public GameDialogBuildTest {
 protected:
  // The benefits test writes a fund into the process-wide guild record. Without this reset, the
  // next test to build the dialogs would start with that fund instead of zeros.
  void TearDown() override {
    GetMessengerServer().guildInfo.fill(0);
    GameDialogBuildTest::TearDown();
  }
  static GuildDialogs& G() { return GetGuildDialogs(); }
  // The lookup asks for the list type code as well as the id, which is what makes the downcast
  // valid. A missing list comes back as null and callers use the result directly, so use this only
  // for lists the window must have.
  static const CGUIListControl* List(const CGUIDialog& d, uint32_t id) {
    return static_cast<const CGUIListControl*>(d.GetControl(id, kGuiListControl));
  }
  // The "(none)" result keeps a missing static apart from one that exists with an empty text, so a
  // failed comparison shows which of the two happened.
  static std::u16string Text(const CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"(none)";
  }
  static bool Shown(const CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    return c != nullptr && c->visible != 0;
  }
};

TEST_F(GuildDialogsTest, TheFourFollowTheChatRoomsAndTheRestTheMessengersCompanions) {
  // The outer two entries are neighbours from other features. Including them pins the start and
  // the end of the guild run, not only the order inside it.
  const uint32_t first[] = {kCreateChatRoomDialogId, kGuildMessengerDialogId,
                            kGuildBenefitsDialogId,  kGuildDonateDialogId,
                            kGuildBuyLogDialogId,    kFriendMenuDialogId};
  // Starts at 1 because each id is compared with the one before it. Any row inserted between two
  // of these dialogs breaks the +1 step, and the message prints the id after the gap.
  for (size_t i = 1; i < std::size(first); ++i)
    EXPECT_EQ(Row(first[i]), Row(first[i - 1]) + 1) << first[i];
  // Eight guild dialogs, the relation request and the seven frames, have to sit between the
  // block-name box and the emoticon window with nothing else among them.
  const uint32_t second[] = {
      kBlockNameDialogId, kGuildRelationDialogId,  kGuildCreateDialogId,     kMinpaChangeDialogId,
      kGuildListDialogId, kOtherGuildInfoDialogId, kGuildNoticeSendDialogId, kGuildMailDialogId,
      kGuildRankDialogId, kEmoticonDialogId};
  for (size_t i = 1; i < std::size(second); ++i)
    EXPECT_EQ(Row(second[i]), Row(second[i - 1]) + 1) << second[i];
}

TEST_F(GuildDialogsTest, TheGuildMessengerIsCentredWithItsHiddenListsAndTabs) {
  Build();
  const CGUIDialog& d = G().GuildMessengerDialog;
  const int32_t W = d.width;
  EXPECT_EQ(W, GuiFileWidth(u"Dialog_GuildMessenger.spr"));
  // 512 and 384 are the middle of a 1024 x 768 screen. The halving is integer division, so a
  // window 415 wide would stand at 512 - 207 = 305.
  EXPECT_EQ(d.x, 512 - W / 2);
  EXPECT_EQ(d.y, 384 - d.height / 2);
  EXPECT_EQ(d.captionHeight, 20);
  // The member and alliance lists share one place, and the request list nearly does, because the
  // tabs take turns in the same area. The lists therefore start hidden, and a list left visible
  // would draw over its neighbours.
  ExpectControls(
      d, {{1, kGuiButton, W - 30, 7, u"btn_CloseDialog.spr"},
          {kGuildMessengerMemberList, kGuiListControl, 55, 102, nullptr, 1, 0},
          {kGuildMessengerRelationList, kGuiListControl, 25, 124, nullptr, 1, 0},
          {kGuildMessengerSecondRelationList, kGuiListControl, 223, 124, nullptr, 1, 0},
          {kGuildMessengerRequestList, kGuiListControl, 55, 99, nullptr, 1, 0},
          {kGuildMessengerAllianceList, kGuiListControl, 55, 102, nullptr, 1, 0},
          {kGuildMessengerGuildRadio, kGuiRadioButton, 10, 28, u"radio_1d.spr"},
          {kGuildMessengerAllianceRadio, kGuiRadioButton, 71, 28, u"radio_1e.spr"},
          {kGuildMessengerBenefitsButton, kGuiButton, W - 91, 28, u"Btn_GuildBenefits.spr"}});
  // The widths vector holds only the columns worth pinning and may be shorter than the column
  // count: the member list has four columns and three checked widths. The extra field is the
  // expected text offset.
  struct Shape {
    uint32_t id;
    int32_t w, h, columns;
    int8_t extra;
    std::vector<int32_t> widths;
  };
  for (const Shape& s : {Shape{kGuildMessengerMemberList, 376, 218, 4, 2, {84, 112, 114}},
                         Shape{kGuildMessengerRelationList, 213, 196, 2, 2, {35, 95}},
                         Shape{kGuildMessengerSecondRelationList, 207, 196, 2, 2, {35, 95}},
                         Shape{kGuildMessengerRequestList, 376, 221, 3, 5, {82, 112}},
                         Shape{kGuildMessengerAllianceList, 376, 218, 4, 2, {84, 112, 114}}}) {
    SCOPED_TRACE(s.id);
    const CGUIListControl* l = List(d, s.id);
    EXPECT_EQ(l->width, s.w);
    EXPECT_EQ(l->height, s.h);
    EXPECT_EQ(l->columnCount, s.columns);
    EXPECT_EQ(l->scrollBarWidth, 16);
    EXPECT_EQ(l->margin, 10);
    EXPECT_EQ(l->rowHeight, 22);
    EXPECT_EQ(l->textOffsetY, s.extra);
    // Runs over the listed widths, not over columnCount, so the last column of the member, request
    // and alliance lists is left unchecked.
    for (size_t c = 0; c < s.widths.size(); ++c) EXPECT_EQ(l->columnWidths[c], s.widths[c]);
  }
  EXPECT_TRUE(d.GetRadioButton(kGuildMessengerGuildRadio)->checked) << "the members tab";
  EXPECT_FALSE(d.GetRadioButton(kGuildMessengerAllianceRadio)->checked);
}

TEST_F(GuildDialogsTest, TheBenefitsWindowStandsBesideTheMessengerOnItsDonationTab) {
  // Must come before Build(), which turns the record into the fund text. The fund is a
  // little-endian 32-bit value at byte 12: 1234567 is 0x12D687, stored as 87 D6 12 00.
  PutLe32(GetMessengerServer().guildInfo.data() + 12, 1234567);
  Build();
  const CGUIDialog& m = G().GuildMessengerDialog;
  const CGUIDialog& d = G().GuildBenefitsDialog;
  // The window's left edge touches the messenger's right edge, so it depends on the messenger
  // having been placed first.
  EXPECT_EQ(d.x, m.x + GuiFileWidth(u"Dialog_GuildMessenger.spr"));
  EXPECT_EQ(d.y, m.y);
  EXPECT_EQ(d.rect.left, d.x);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.frameIndex, 0);
  const int32_t W = d.width;
  // Each tab starts one pixel before the previous one ends, which is why the constants fall from
  // 10 to 7. With four widths of 40 the tabs would stand at 11, 50, 89, 128 and 167.
  const int32_t t1 = GuiFileWidth(u"radio_GuildBenefits1_Donate.spr");
  const int32_t t2 = GuiFileWidth(u"radio_GuildBenefits2_Rank.spr");
  const int32_t t3 = GuiFileWidth(u"radio_GuildBenefits3_Member.spr");
  const int32_t t4 = GuiFileWidth(u"radio_GuildBenefits4_GreaterBenefits.spr");
  // For the repeated rows mostly the first or last one is checked, with its offset written as
  // pitch times steps. The tenth rank icon is at 172 + 25 * 9 = 397, the fourth member icon at 172
  // + 41 * 3 = 295 and the sixth buff icon at 172 + 27 * 5 = 307.
  ExpectControls(
      d,
      {{kGuildBenefitsCloseButton, kGuiButton, W - 30, 7, u"btn_CloseDialog.spr"},
       {kGuildBenefitsDonationTab, kGuiRadioButton, 11, 106, u"radio_GuildBenefits1_Donate.spr", 0},
       {kGuildBenefitsRankTab, kGuiRadioButton, t1 + 10, 106, u"radio_GuildBenefits2_Rank.spr", 0},
       {kGuildBenefitsMemberTab, kGuiRadioButton, t1 + t2 + 9, 106,
        u"radio_GuildBenefits3_Member.spr", 0},
       {kGuildBenefitsGreaterTab, kGuiRadioButton, t1 + t2 + t3 + 8, 106,
        u"radio_GuildBenefits4_GreaterBenefits.spr", 0},
       {kGuildBenefitsBuffTab, kGuiRadioButton, t1 + t2 + t3 + t4 + 7, 106,
        u"radio_GuildBenefits5_Buff.spr", 0},
       {kGuildBenefitsMoney, kGuiStatic, 275, 47, nullptr},
       {kGuildBenefitsFund, kGuiStatic, 275, 70, nullptr},
       // the donation tab's controls, shown by the first tab's fill
       {kGuildBenefitsFame, kGuiStatic, 255, 173, nullptr},
       {kGuildBenefitsFameDonateButton, kGuiButton, 270, 152, u"Btn_GuildFameDonate.spr", 0},
       {kGuildBenefitsMoneyDonateButton, kGuiButton, 30, 157, u"Btn_GuildDonate.spr", 0},
       {kGuildBenefitsBuyLogButton, kGuiButton, 99, 157, u"Btn_GuildBenefitsBuyLog.spr", 0},
       {kGuildBenefitsLog, kGuiListControl, 35, 230, nullptr},
       // the other tabs' controls, hidden by it
       {kGuildBenefitsRankFirstIcon, kGuiStatic, 28, 172, u"img_GuildGradeIcon.spr", 0, 0},
       {kGuildBenefitsRankLastIcon, kGuiStatic, 28, 172 + 25 * 9, u"img_GuildGradeIcon.spr", 0, 0},
       {kGuildBenefitsRankLastLine, kGuiStatic, 260, 179 + 25 * 9, nullptr, 0, 0},
       {kGuildBenefitsMemberLastIcon, kGuiStatic, 27, 172 + 41 * 3, u"img_GuildMemberUPIcon.spr", 0,
        0},
       {kGuildBenefitsMemberLastLine, kGuiStatic, 220, 187 + 41 * 3, nullptr, 0, 0},
       {kGuildBenefitsMemberFootnote, kGuiStatic, 34, 360, nullptr, 0, 0},
       {kGuildBenefitsGreaterFirstIcon, kGuiStatic, 27, 172, u"img_GuildGreaterBenefitsIcon.spr", 0,
        0},
       {kGuildBenefitsGreaterLastLine, kGuiStatic, 220, 187 + 41 * 3, nullptr, 0, 0},
       {kGuildBenefitsBuffLastIcon, kGuiStatic, 27, 172 + 27 * 5, u"img_GuildBuffIcon.spr", 0, 0},
       {kGuildBenefitsBuffLastLine, kGuiStatic, 260, 180 + 27 * 5, nullptr, 0, 0},
       {kGuildBenefitsBuffFootnote, kGuiStatic, 34, 360, nullptr, 0, 0}});
  EXPECT_EQ(Text(d, kGuildBenefitsFame), u"0");
  EXPECT_EQ(Text(d, kGuildBenefitsFund), u"1,234,567") << "the guild fund";
  // The ten rank icons share one sprite and have consecutive ids, so icon k must select frame k.
  // If the ids were reordered, the wrong grade would be drawn beside a line.
  for (uint32_t k = 0; k < 10; ++k)
    EXPECT_EQ(d.GetControl(kGuildBenefitsRankFirstIcon + k, kGuiStatic)->frameIndex, k);
  EXPECT_EQ(d.GetControl(kGuildBenefitsBuffFirstIcon + 3, kGuiStatic)->frameIndex, 3u);
  EXPECT_TRUE(d.GetRadioButton(kGuildBenefitsDonationTab)->checked);
  // Walks the ids from the second tab to the last, so it relies on the tab ids staying
  // consecutive.
  for (uint32_t id = kGuildBenefitsRankTab; id <= kGuildBenefitsBuffTab; ++id)
    EXPECT_FALSE(d.GetRadioButton(id)->checked) << id;
  const CGUIListControl* log = List(d, kGuildBenefitsLog);
  EXPECT_EQ(log->rowHeight, 17);
  EXPECT_EQ(log->textOffsetY, 2);
  EXPECT_EQ(log->columnWidths[2], 113);
  // Icons and value lines are made in pairs, group by group.
  const int32_t icon = d.GetControl(kGuildBenefitsRankFirstIcon + 1, kGuiStatic)->index;
  // The icon and its value line are neighbours in creation order. With ten rank pairs starting at
  // index n, the last rank line is n + 19 and the first member icon n + 20, which the next check
  // confirms.
  EXPECT_EQ(d.GetControl(kGuildBenefitsRankFirstLine + 1, kGuiStatic)->index, icon + 1);
  EXPECT_EQ(d.GetControl(kGuildBenefitsMemberFirstIcon, kGuiStatic)->index,
            d.GetControl(kGuildBenefitsRankLastLine, kGuiStatic)->index + 1);
}

TEST_F(GuildDialogsTest, TheDonationBoxAndThePurchaseLog) {
  Build();
  const CGUIDialog& box = G().GuildDonateDialog;
  EXPECT_EQ(box.x, 350);
  EXPECT_EQ(box.y, 300);
  EXPECT_EQ(box.captionHeight, 0) << "cannot be dragged";
  ExpectControls(box, {{kGuildDonatePrompt, kGuiStatic, 34, 27, nullptr},
                       {kGuildDonateAmountEdit, kGuiIMEEditBox, 22, 68, nullptr},
                       {kGuildDonateAllMoneyButton, kGuiButton, 25, 90, u"btn_Money_All.spr"},
                       {kGuildDonateOkButton, kGuiButton, 89, 90, u"btn_OK_w42.spr"},
                       {kGuildDonateCancelButton, kGuiButton, 138, 90, u"btn_Cancel_w42.spr"}});
  EXPECT_EQ(box.GetControl(kGuildDonatePrompt, kGuiStatic)->width, 150);
  const CGUIControl* amount = box.GetControl(kGuildDonateAmountEdit, kGuiIMEEditBox);
  // The edit box has no sprite to take a size from, so its width and height are pinned as numbers.
  EXPECT_EQ(amount->width, 120);
  EXPECT_EQ(amount->height, 13);

  const CGUIDialog& log = G().GuildBenefitsBuyLogDialog;
  const int32_t W = log.width;
  EXPECT_EQ(log.x, 512 - W / 2);
  EXPECT_EQ(log.captionHeight, 20);
  // The arrows mirror each other about the centre when they are 16 wide: the left one ends at W /
  // 2 - 43 + 16 = W / 2 - 27 and the right one starts at W / 2 + 27.
  ExpectControls(
      log, {{kGuildBuyLogList, kGuiListControl, 35, 72, nullptr, 1, 0},
            {kGuildBuyLogPrevButton, kGuiButton, W / 2 - 43, 243, u"btn_Arrow16_Left.spr", 0},
            {kGuildBuyLogNextButton, kGuiButton, W / 2 + 27, 243, u"btn_Arrow16_Right.spr", 0},
            {kGuildBuyLogCloseButton, kGuiButton, W - 30, 7, u"btn_CloseDialog.spr", 0}});
  const CGUIListControl* rows = List(log, kGuildBuyLogList);
  EXPECT_EQ(rows->width, 276);
  EXPECT_EQ(rows->height, 200);
  EXPECT_EQ(rows->columnWidths[0], 55);
  EXPECT_EQ(rows->columnWidths[2], 138);
}

TEST_F(GuildDialogsTest, TheRelationRequestStartsWithNeitherKindChecked) {
  // The prompt's text is looked up while the dialog is built, so the string has to exist before
  // Build(). The fixture is a local, so it stays in force until the test ends.
  StringTableFixture strings({}, {{1051056, "Relation"}});
  Build();
  const CGUIDialog& d = G().GuildAddRelationDialog;
  EXPECT_EQ(d.x, 60);
  EXPECT_EQ(d.y, 60);
  EXPECT_EQ(d.captionHeight, 20);
  ExpectControls(d, {{kGuildRelationNameEdit, kGuiIMEEditBox, 18, 78, nullptr},
                     {kGuildRelationOkButton, kGuiButton, 108, 77, u"btn_ok.spr", 0},
                     {1, kGuiButton, 150, 77, u"btn_Cancel.spr", 0},
                     {kGuildRelationFirstKindBox, kGuiCheckBox, 15, 51, u"check_1.spr"},
                     {kGuildRelationSecondKindBox, kGuiCheckBox, 90, 51, u"check_1.spr"},
                     {kGuildRelationPrompt, kGuiStatic, 36, 15, nullptr, 0}});
  // Both boxes are read because a default on either would choose a relation kind before the player
  // does.
  EXPECT_FALSE(d.GetCheckBox(kGuildRelationFirstKindBox)->checked);
  EXPECT_FALSE(d.GetCheckBox(kGuildRelationSecondKindBox)->checked);
  EXPECT_EQ(d.GetControl(kGuildRelationPrompt, kGuiStatic)->width, 130);
  EXPECT_EQ(Text(d, kGuildRelationPrompt), u"Relation");
}

TEST_F(GuildDialogsTest, TheSevenFramesStandAtTheirPointsWithOnlyTheirCloseButtonsAndList) {
  Build();
  // Holds a pointer because the checks must read the shared dialog itself. The controls field is
  // the exact number expected, so an extra control fails as well as a missing one.
  struct Frame {
    const CGUIDialog* d;
    int32_t x, y;
    int16_t caption;
    int32_t controls;
  };
  for (const Frame& f :
       {Frame{&G().GuildCreateDialog, 58, 68, 20, 1},
        Frame{&G().MinpaChangeDialog, 400, 100, 20, 0}, Frame{&G().GuildListDialog, 58, 68, 20, 2},
        Frame{&G().OtherGuildInfoDialog, 58, 68, 20, 3},
        Frame{&G().GuildNoticeSendDialog, 58, 68, 20, 1},
        Frame{&G().GuildMailDialog, 58, 68, 20, 1}, Frame{&G().GuildRankDialog, 58, 68, 0, 0}}) {
    SCOPED_TRACE(f.d->id);
    EXPECT_EQ(f.d->x, f.x);
    EXPECT_EQ(f.d->y, f.y);
    EXPECT_EQ(f.d->captionHeight, f.caption);
    EXPECT_EQ(f.d->controls.GetSize(), f.controls);
    // A frame without controls keeps the rectangle its placing gave it.
    EXPECT_EQ(f.d->rect.left, f.x);
    EXPECT_EQ(f.d->rect.right, f.x + f.d->width);
    // The minpa and rank frames have no controls, so there is no close button to look up. For the
    // others, control 1 is the close button, placed from the right edge.
    if (f.controls > 0) {
      const CGUIControl* close = f.d->GetControl(1, kGuiButton);
      ASSERT_NE(close, nullptr);
      EXPECT_EQ(close->x, f.d->width - 30);
      EXPECT_EQ(close->y, 7);
    }
  }
  // Together with the close button, this list accounts for the two controls counted above. The two
  // buttons checked further down do the same for the other guild's window and its three.
  ExpectControls(G().GuildListDialog, {{kGuildListList, kGuiListControl, 18, 71, nullptr, 1, 0}});
  const CGUIListControl* guilds = List(G().GuildListDialog, kGuildListList);
  EXPECT_EQ(guilds->width, 194);
  EXPECT_EQ(guilds->height, 250);
  EXPECT_EQ(guilds->rowHeight, 23);
  EXPECT_EQ(guilds->textOffsetY, 4);
  EXPECT_EQ(guilds->columnWidths[0], 88);
  ExpectControls(G().OtherGuildInfoDialog,
                 {{kOtherGuildJoinButton, kGuiButton, 42, 303, u"btn_JoinRequest.spr"},
                  {kOtherGuildCancelButton, kGuiButton, 112, 303, u"Btn_other_guild_Cancel.spr"}});
}

}  // namespace
}  // namespace vaelmoor::test
