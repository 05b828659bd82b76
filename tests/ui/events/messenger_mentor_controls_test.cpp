// The mentor pages' follower tab, the master window's graduate tab and the user information's
// master button.
#include "ui/events/messenger_mentor_controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "messenger_case_fixture.h"
#include "net/messenger_records.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/user_info_dialogs.h"

namespace vaelmoor {
namespace {

// Clicks the follower tab, the master button and the tabs of the master window, and checks that
// the lists are refilled from the records kept by the messenger server. Each test writes names
// straight into the record bytes, clicks, and reads back the rows and the visible flags. The
// server records, the dialogs and the GUIManager list outlive a test, so TearDown has to reset all
// of them before the base class finishes.
class MessengerMentorControlsTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp only returns from that function; this wrapper stops here
    // as well, before the dialogs are used.
    ASSERT_NO_FATAL_FAILURE(MessengerCaseTest::SetUp());
    BuildMasterInfoDialog();
    Window().visible = 1;
    Window().AddRadioButton(kMessengerFollowerTab, 2, 26, 154, nullptr, 0, 0, 1, nullptr);
    // The tab shows or hides buttons that are already in the window, so they have to exist before
    // the click.
    for (uint32_t id : {kMessengerFollowerInviteButton, kMessengerFollowerConfirmButton,
                        kMessengerFollowerLeaveButton})
      Window().AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&Window());
    GUIManager.dialogList.Add(&Master());
  }
  void TearDown() override {
    // The manager's list holds pointers to both dialogs, so it is emptied before their controls
    // are removed.
    GUIManager.dialogList.RemoveAll();
    Master().RemoveAllControls();
    Master().visible = 0;
    Window().RemoveAllControls();
    Window().visible = 0;
    GetMessengerServer().followerRole = -1;
    GetMessengerServer().Records().Reset();
    GetMessengerServer().masterNames.fill(0);
    MessengerCaseTest::TearDown();
  }
  static CGUIDialog& Master() { return GetMessengerDialogs().MasterInfoDialog; }
  static uint8_t Shown(CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    // 255 marks a missing control, so it cannot be mistaken for a hidden one (0) or a shown one
    // (1).
    return c != nullptr ? c->visible : 255;
  }
  static std::vector<std::u16string> Names(CGUIDialog& d, uint32_t id) {
    std::vector<std::u16string> out;
    const CGUIListControl* list = d.GetListControl(id);
    // A missing list gives the same empty result as a list without rows.
    for (int32_t i = 0; list != nullptr && i < list->GetRowCount(); ++i)
      out.push_back(list->GetRow(i)->cells[1]);
    return out;
  }
  test::StringTableFixture strings_{{1050982}};
};

TEST_F(MessengerMentorControlsTest, TheFollowerTabAsksForFollowersAndRefillsThePageByRole) {
  auto& info = GetMessengerServer().Records().masterInfo;
  // The master's name starts at byte 2 and the first follower's at 35. No closing zero is copied,
  // so the names end at bytes that are already zero.
  std::memcpy(info.data() + 2, "Boss", 4);
  std::memcpy(info.data() + 35, "Ann", 3);
  // The role must be set before the click: the fee button is built for role 1, although the refill
  // then leaves the role at 0.
  GetMessengerServer().followerRole = 1;
  ClickIn(Window(), kMessengerFollowerTab);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 6u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3923);
  EXPECT_EQ(GetLe32(sent[0].data() + 2), 1u);
  EXPECT_NE(Window().GetControlById(kMessengerChangeFeeButton), nullptr)
      << "the master's fee button";
  EXPECT_EQ(Shown(Window(), kMessengerFollowerConfirmButton), 1);
  EXPECT_EQ(Shown(Window(), kMessengerFollowerList), 1);
  EXPECT_EQ(Names(Window(), kMessengerFollowerList), std::vector<std::u16string>{u"Ann"});
  // The kept record does not name the own character: the role it gives is none.
  EXPECT_EQ(GetMessengerServer().followerRole, 0);
  auto* master = dynamic_cast<CGUIStatic*>(Window().GetControlById(kMessengerMasterName));
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(std::u16string(master->text), u"Boss");
}

TEST_F(MessengerMentorControlsTest, TheMasterButtonAsksWithoutAMasterAndOpensWithOne) {
  // The master record holds no name yet, so the button only raises the notice and the master
  // window stays hidden.
  ClickIn(Window(), kUserInfoMasterButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1050982));
  EXPECT_EQ(Master().visible, 0);

  auto& detail = GetMessengerServer().Records().masterDetail;
  std::memcpy(detail.data() + 2, "Boss", 4);
  // Follower names start at byte 55 in steps of 20, so the second one, written further down, is at
  // 75.
  std::memcpy(detail.data() + 55, "Ann", 3);
  ClickIn(Window(), kUserInfoMasterButton);
  EXPECT_EQ(Master().visible, 1);
  CGUIRadioButton* followers = Master().GetRadioButton(kMasterInfoFollowerTab);
  ASSERT_NE(followers, nullptr);
  EXPECT_EQ(followers->checked, 1);
  ASSERT_NE(Master().GetRadioButton(kMasterInfoGraduateTab), nullptr);
  EXPECT_EQ(Names(Master(), kMasterInfoFollowerList), std::vector<std::u16string>{u"Ann"});
  EXPECT_EQ(Shown(Master(), kMasterInfoFollowerList), 1);

  // The graduate tab lists the kept follower names in place of the followers.
  std::memcpy(GetMessengerServer().masterNames.data() + 2, "Cid", 3);
  // These names start at byte 2, also in steps of 20: 2 and 22.
  std::memcpy(GetMessengerServer().masterNames.data() + 22, "Dan", 3);
  // The checked flags of the two tabs are switched by hand before the click on the graduate tab.
  followers->checked = 0;
  Master().GetRadioButton(kMasterInfoGraduateTab)->checked = 1;
  Click(Master().GetRadioButton(kMasterInfoGraduateTab));
  EXPECT_EQ(Names(Master(), kMasterInfoGraduateList),
            (std::vector<std::u16string>{u"Cid", u"Dan"}));
  EXPECT_EQ(Shown(Master(), kMasterInfoGraduateList), 1);
  EXPECT_EQ(Shown(Master(), kMasterInfoFollowerList), 0);

  // Back on the follower tab the kept master information fills the window again.
  std::memcpy(GetMessengerServer().Records().masterDetail.data() + 75, "Bob", 3);
  Click(followers);
  EXPECT_EQ(Names(Master(), kMasterInfoFollowerList),
            (std::vector<std::u16string>{u"Ann", u"Bob"}));
  EXPECT_EQ(Shown(Master(), kMasterInfoFollowerList), 1);
  EXPECT_EQ(Shown(Master(), kMasterInfoGraduateList), 0);
}

}  // namespace
}  // namespace vaelmoor
