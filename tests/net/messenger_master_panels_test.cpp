// The mentor pages the messenger answers fill: the follower information (3924), the master
// information (3934) and the two name lists of 3927.
#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "messenger_link_fixture.h"
#include "net/messenger_records.h"
#include "net/net_services.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Builds the messenger window and the master window with the lists, tabs and buttons the answers
// work on. It adds no static texts, so those the tests read without adding them come from the
// handlers.
class MessengerMasterPanelsTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    // The link compares this name with the names in a 3924 message. As the master's name it gives
    // role 1, among the followers it gives role 2.
    own_.name = u"Walker";
    window_.id = kMessengerDialogId;
    window_.visible = 1;
    // The follower tab starts checked and the graduate tab unchecked. A 3924 message changes the
    // page only while the follower tab is checked.
    window_.AddRadioButton(kMessengerFollowerTab, 2, 0, 0, nullptr, 0, 1, 1, &follower_tab_);
    window_.AddRadioButton(kMessengerGraduateTab, 2, 0, 0, nullptr, 0, 1, 0, &graduate_tab_);
    window_.AddListControl(kMessengerFollowerList, 0, 0, 100, 100, 4, nullptr, 0, 0, &followers_);
    window_.AddListControl(kMessengerGraduateList, 0, 0, 100, 100, 2, nullptr, 0, 0, &graduates_);
    for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
      window_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id : {kMessengerFollowerInviteButton, kMessengerFollowerConfirmButton,
                        kMessengerFollowerLeaveButton})
      window_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    master_.id = kMasterInfoDialogId;
    master_.visible = 1;
    master_.AddListControl(kMasterInfoFollowerList, 0, 0, 100, 100, 2, nullptr, 0, 0,
                           &master_names_);
    master_.AddListControl(kMasterInfoGraduateList, 0, 0, 100, 100, 2, nullptr, 0, 0,
                           &master_followers_);
    master_.AddRadioButton(kMasterInfoGraduateTab, 1, 0, 0, nullptr, 0, 1, 1, nullptr);
    GUIManager.dialogList.Add(&window_);
    GUIManager.dialogList.Add(&master_);
  }
  void TearDown() override {
    // Both dialogs are members of this fixture, so the global list must let go of them before they
    // are destroyed.
    GUIManager.dialogList.RemoveAll();
    MessengerLinkFixture::TearDown();
  }
  // Writes no terminator and relies on the zero-filled message. A name should stay below 20 bytes,
  // or it runs into the next field.
  static void PutName(std::vector<uint8_t>& m, size_t at, const char* name) {
    std::memcpy(m.data() + at, name, std::strlen(name));
  }
  std::u16string Text(CGUIDialog& d, uint32_t id) {
    const auto* s = dynamic_cast<CGUIStatic*>(d.GetControlById(id));
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }
  static std::vector<std::u16string> Column(const CGUIListControl& list, size_t cell) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i) out.push_back(list.GetRow(i)->cells[cell]);
    return out;
  }
  // A follower information: the master, then followers (name, level, channel, may act).
  struct Follower {
    const char* name;
    uint32_t level;
    // Counted from zero on the wire and shown plus one, so 4 reads as "5". The value -1 means
    // offline and shows string 1150097.
    int8_t channel;
    uint32_t mayAct;
  };
  // The header takes 35 bytes: the master's name at 2, value at 22, level at 26, channel at 30 and
  // points at 31. Entries of 41 bytes follow, and 35 + 41 * 5 = 240 leaves room for five, so the
  // list passed in must not be longer.
  static std::vector<uint8_t> FollowerInfo(const char* master, int8_t channel,
                                           const std::vector<Follower>& followers) {
    auto m = Msg(3924, 240);
    PutName(m, 2, master);
    PutLe32(m.data() + 22, 77);
    PutLe32(m.data() + 26, 61);
    m[30] = static_cast<uint8_t>(channel);
    PutLe32(m.data() + 31, 1234);
    for (size_t k = 0; k < followers.size(); ++k) {
      uint8_t* e = m.data() + 35 + 41 * k;
      std::memcpy(e, followers[k].name, std::strlen(followers[k].name));
      // Low word of a 64-bit amount. With the high word 1 it makes 4294967296 + 5, so a handler
      // that read only 32 bits would show 5.
      PutLe32(e + 20, 5);
      PutLe32(e + 24, 1);  // the amount's high word: 4294967301
      PutLe32(e + 28, followers[k].level);
      e[32] = static_cast<uint8_t>(followers[k].channel);
      PutLe32(e + 37, followers[k].mayAct);
    }
    return m;
  }

  CGUIDialog window_;
  CGUIDialog master_;
  CGUIRadioButton* follower_tab_ = nullptr;
  CGUIRadioButton* graduate_tab_ = nullptr;
  CGUIListControl* followers_ = nullptr;
  CGUIListControl* graduates_ = nullptr;
  // Filled from the names inside a 3934 message.
  CGUIListControl* master_names_ = nullptr;
  // Filled by a 3927 message, not by 3934.
  CGUIListControl* master_followers_ = nullptr;
};

TEST_F(MessengerMasterPanelsTest, TheOwnMasterSeesTheButtonsOfFollowersThatMayAct) {
  On(FollowerInfo("Walker", 2, {{"Ann", 30, 0, 1}, {"Bob", 31, -1, 0}, {"Cid", 32, 4, 1}}));
  EXPECT_EQ(link_.followerRole, 1);
  EXPECT_EQ(Text(window_, kMessengerMasterLevel), u"61");
  EXPECT_EQ(Text(window_, kMessengerMasterName), u"Walker");
  EXPECT_EQ(Text(window_, kMessengerMasterChannel), u"3");
  EXPECT_EQ(Text(window_, kMessengerMasterPoints), u"1234");
  EXPECT_EQ(Text(window_, kMessengerMasterValue), u"77");
  EXPECT_EQ(link_.masterValue, 77u);
  EXPECT_EQ(Column(*followers_, 0), (std::vector<std::u16string>{u"30", u"31", u"32"}));
  EXPECT_EQ(Column(*followers_, 1), (std::vector<std::u16string>{u"Ann", u"Bob", u"Cid"}));
  EXPECT_EQ(followers_->GetRow(1)->cells[2], NetString(1150097)) << "offline";
  EXPECT_EQ(followers_->GetRow(2)->cells[2], u"5");
  EXPECT_EQ(followers_->GetRow(0)->cells[3], u"4294967301");
  // Bob may not act, and the last two buttons have no follower, so only the first and third are
  // shown.
  const uint8_t shown[] = {1, 0, 1, 0, 0};
  for (uint32_t k = 0; k < 5; ++k)
    EXPECT_EQ(window_.GetControlById(kMessengerFeeReceiveFirst + k)->visible, shown[k]) << k;
  // The record keeps the message's own layout, so byte 2 is the first letter of the master's name.
  EXPECT_EQ(link_.Records().masterInfo[2], 'W') << "the record is kept for the page";
}

// Walker is now the second follower, which gives role 2. Each entry has its flag set, so the
// hidden buttons follow from the role alone. Dan comes after the empty name and is not listed.
TEST_F(MessengerMasterPanelsTest, AFollowerSeesNoButtonAndAnOfflineMasterIsGrey) {
  On(FollowerInfo("Master", -1,
                  {{"Ann", 30, 0, 1}, {"Walker", 31, 0, 1}, {"", 0, 0, 1}, {"Dan", 33, 0, 1}}));
  EXPECT_EQ(link_.followerRole, 2);
  EXPECT_EQ(Text(window_, kMessengerMasterChannel), NetString(1150097));
  const auto* name = dynamic_cast<CGUIStatic*>(window_.GetControlById(kMessengerMasterName));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->textColour, 0xFF646464u);
  EXPECT_EQ(followers_->GetRowCount(), 2) << "an empty name ends the list";
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    EXPECT_EQ(window_.GetControlById(id)->visible, 0);

  // Another tab checked: the page is left alone.
  follower_tab_->checked = 0;
  // Taken into account, this message would give role 1 and an empty list, so the unchanged role
  // and rows prove that it was ignored.
  On(FollowerInfo("Walker", 2, {}));
  EXPECT_EQ(link_.followerRole, 2);
  EXPECT_EQ(followers_->GetRowCount(), 2);
}

TEST_F(MessengerMasterPanelsTest, TheCountersShowOnlyOnTheirTabAndAreKept) {
  CGUIRadioButton* tab = nullptr;
  window_.AddRadioButton(kMessengerFollowersTab, 3, 0, 0, nullptr, 0, 1, 0, &tab);
  for (uint32_t id : {kMessengerMasterCounterA, kMessengerMasterCounterB})
    window_.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  auto m = Msg(3922, 10);
  PutLe32(m.data() + 2, 12);
  // Larger than a signed 32-bit value can hold, so the text is right only if the counter is
  // treated as unsigned.
  PutLe32(m.data() + 6, 4000000000u);
  On(m);
  // With the tab unchecked the counters stay hidden, yet their texts are already filled in.
  // Sending the same message again with the tab checked changes only the visibility.
  EXPECT_EQ(window_.GetControlById(kMessengerMasterCounterA)->visible, 0);
  EXPECT_EQ(window_.GetControlById(kMessengerMasterCounterB)->visible, 0);
  EXPECT_EQ(Text(window_, kMessengerMasterCounterA), u"12");
  EXPECT_EQ(Text(window_, kMessengerMasterCounterB), u"4000000000");
  EXPECT_EQ(link_.Records().masterCounters[2], 12) << "the last one is kept";
  tab->checked = 1;
  On(m);
  EXPECT_EQ(window_.GetControlById(kMessengerMasterCounterA)->visible, 1);
  EXPECT_EQ(window_.GetControlById(kMessengerMasterCounterB)->visible, 1);
}

TEST_F(MessengerMasterPanelsTest, TheMasterValueIsShownUnlessNegative) {
  window_.AddStatic(kMessengerMasterValue, 0, 0, nullptr, 0, 1, nullptr);
  auto m = Msg(3926, 4);
  m[2] = 9;
  On(m);
  EXPECT_EQ(link_.masterValue, 9u);
  EXPECT_EQ(Text(window_, kMessengerMasterValue), u"9");
  EXPECT_TRUE(Shown().empty());
  // Stored as byte 253. As the byte after it is zero, only a handler that reads a single signed
  // byte sees a negative number. It then shows a notice and keeps the earlier 9.
  m[2] = static_cast<uint8_t>(-3);
  On(m);
  EXPECT_EQ(Shown(), std::vector<std::u16string>{NetString(1050966)});
  EXPECT_EQ(link_.masterValue, 9u);
  EXPECT_EQ(Text(window_, kMessengerMasterValue), u"9");
}

TEST_F(MessengerMasterPanelsTest, OnlyTheSecondMasterResultTwoHasANotice) {
  for (const int8_t result : {0, 1, 2, 3, -1}) {
    // The messages are cleared for each result, so the notice for 2 does not carry over into the
    // round for 3.
    ClearRecentSystemMessages();
    auto m = Msg(3931, 23);
    m[2] = static_cast<uint8_t>(result);
    On(m);
    EXPECT_EQ(Shown(), result == 2 ? std::vector<std::u16string>{NetString(1050964)}
                                   : std::vector<std::u16string>{})
        << static_cast<int>(result);
  }
}

// The follower names start at 55 and are 20 bytes apart. The one at 95 is left empty and ends the
// list, so Dan at 115 does not appear.
TEST_F(MessengerMasterPanelsTest, TheMasterInformationFillsTheMasterWindowOrHidesIt) {
  auto m = Msg(3934, 156);
  PutName(m, 2, "Master");
  PutLe32(m.data() + 26, 12);
  PutLe32(m.data() + 31, 34);
  PutName(m, 55, "Ann");
  PutName(m, 75, "Bob");
  PutName(m, 115, "Dan");  // after the empty third name
  On(m);
  EXPECT_EQ(Text(master_, kMasterInfoFirstValue), u"12");
  EXPECT_EQ(Text(master_, kMasterInfoName), u"Master");
  EXPECT_EQ(Text(master_, kMasterInfoSecondValue), u"34");
  ASSERT_NE(master_.GetControlById(kMasterInfoCloseButton), nullptr);
  EXPECT_EQ(master_.GetControlById(kMasterInfoFee)->width, 56);
  EXPECT_EQ(Column(*master_names_, 1), (std::vector<std::u16string>{u"Ann", u"Bob"}));
  EXPECT_EQ(master_.visible, 1);

  // Apart from its id this message is all zero. It hides the window and still replaces the kept
  // record, whose name is empty afterwards.
  On(Msg(3934, 156));
  EXPECT_EQ(master_.visible, 0);
  EXPECT_EQ(link_.Records().masterDetail[2], 0);
}

// Names start at byte 2 and are 20 bytes apart, with room for fifty before the word at 1002. The
// first message has 1 in that word and fills the master window. The second leaves it 0 and, with
// the graduate tab checked, fills the messenger window.
TEST_F(MessengerMasterPanelsTest, TheNameListsReadTwentyByteNamesIntoTheirSecondCell) {
  auto names = Msg(3927, 1006);
  PutName(names, 2, "Ann");
  PutName(names, 22, "Bob");
  PutLe32(names.data() + 1002, 1);
  On(names);
  EXPECT_EQ(Column(*master_followers_, 1), (std::vector<std::u16string>{u"Ann", u"Bob"}));

  follower_tab_->checked = 0;
  graduate_tab_->checked = 1;
  // The role is set by hand here, where otherwise a 3924 message would decide it. The same list
  // then hides the invite button for role 2 and shows it for role 0.
  link_.followerRole = 2;
  auto graduates = Msg(3927, 1006);
  PutName(graduates, 2, "Cid");
  PutName(graduates, 22, "Dan");
  PutName(graduates, 42, "Eve");
  On(graduates);
  EXPECT_EQ(Column(*graduates_, 1), (std::vector<std::u16string>{u"Cid", u"Dan", u"Eve"}));
  EXPECT_EQ(window_.GetControlById(kMessengerFollowerInviteButton)->visible, 0)
      << "a follower invites nobody";
  link_.followerRole = 0;
  On(graduates);
  EXPECT_EQ(window_.GetControlById(kMessengerFollowerInviteButton)->visible, 1);
}

}  // namespace
}  // namespace vaelmoor
