// The game master's inspection of another character (field message 256): the windows it opens
// on the viewed character, the figure it dresses and the viewing flag the windows' drawing reads.
#include "features/field_handlers/character_state_with_pages.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app_globals.h"
#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/field_server.h"
#include "gui/character_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "support/loopback_server.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// The fixture registers three bare dialogs with the GUI manager, finds them again by id after the
// message, and lets each test choose the account level itself. Both tests call InstallFeatures
// before Receive, because the packet goes in through the field server's own entry point and needs
// a handler behind it.
class InspectionWindowsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    for (CGUIDialog* d : {&skills_, &inventory_, &character_}) GUIManager.dialogList.Add(d);
    skills_.id = kSkillDialogId;
    inventory_.id = kInventoryDialogId;
    character_.id = kCharacterDialogId;
    // The four tips start visible, so finding them hidden later proves that the inspection hid
    // them.
    for (uint32_t id = kCharacterFirstStatTip; id <= kCharacterFourthStatTip; ++id) {
      CGUIStatic* tip = nullptr;
      ASSERT_TRUE(character_.AddStatic(id, 0, 0, nullptr, 0, 0, &tip));
      tip->visible = 1;
      tips_.push_back(tip);
    }
    ViewingOtherPlayer = 0;
  }
  void TearDown() override {
    // The list holds pointers to this fixture's own dialogs, so it is emptied before they are
    // destroyed. Resetting the content state then drops the viewed figure, which would otherwise
    // carry over into the next test.
    GUIManager.dialogList.RemoveAll();
    GetStaticContentState() = {};
    ViewingOtherPlayer = 0;
    AccountLevel = 0;
    FeaturesTest::TearDown();
  }
  // Message 256 with a money figure, a body, look bytes and a weapon.
  static std::vector<uint8_t> Inspection() {
    std::vector<uint8_t> m(30820, 0);
    WriteFieldMsgHeader(m.data(), 256, 30820, 0);
    // Bytes 53 to 58 become 10 to 15, so the first look is 10 and the sixth is 15.
    for (size_t i = 0; i < 6; ++i) m[53 + i] = static_cast<uint8_t>(10 + i);
    PutLe32(m.data() + 60, 1002);
    PutLe32(m.data() + 628, 7910001);
    // Only the low four bytes are written. The rest of the buffer is zero, so the 64-bit read at
    // 19456 gives 123456 as well.
    PutLe32(m.data() + 19456, 123456);
    return m;
  }
  static void Receive(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(256, m.data(), m.size());
  }

  test::LoopbackServer server_;
  CGUIDialog skills_, inventory_, character_;
  std::vector<CGUIStatic*> tips_;
};

TEST_F(InspectionWindowsTest, AGameMastersInspectionOpensTheWindowsOnTheViewedCharacter) {
  InstallFeatures();
  AccountLevel = 1;
  Receive(Inspection());
  for (const CGUIDialog* d : {&skills_, &inventory_, &character_})
    EXPECT_EQ(d->visible, 1) << d->id;
  EXPECT_EQ(character_.x, 0);
  EXPECT_EQ(character_.y, 100);
  EXPECT_EQ(inventory_.y, 100);
  EXPECT_EQ(skills_.y, 100);
  EXPECT_EQ(character_.focus, 1);
  for (const auto& tip : tips_) EXPECT_EQ(tip->visible, 0) << tip->id;
  EXPECT_EQ(ViewingOtherPlayer, 1) << "the inventory shows the viewed character";
  const StaticContentState& ui = GetStaticContentState();
  EXPECT_EQ(ui.ViewedPlayerInfo.I64(19456), 123456);
  const jObject_Player* viewed = ui.avatars.ViewedPlayerAvatar.get();
  ASSERT_NE(viewed, nullptr);
  // The figure's type is 1001 although the message carries 1002 at offset 60, so the two numbers
  // are not interchangeable.
  EXPECT_EQ(viewed->GetTypeId(), 1001);
  EXPECT_EQ(viewed->m_look0, 10);
  EXPECT_EQ(viewed->m_look5, 15);
}

// The bytes are the same as in the test above and only AccountLevel differs. At 0 no window opens,
// the viewing flag stays 0 and no figure is built.
TEST_F(InspectionWindowsTest, OtherAccountsKeepTheRecordButOpenNothing) {
  InstallFeatures();
  AccountLevel = 0;
  Receive(Inspection());
  for (const CGUIDialog* d : {&skills_, &inventory_, &character_})
    EXPECT_EQ(d->visible, 0) << d->id;
  EXPECT_EQ(ViewingOtherPlayer, 0);
  EXPECT_EQ(GetStaticContentState().avatars.ViewedPlayerAvatar, nullptr);
}

}  // namespace
}  // namespace vaelmoor
