// The player information message (567) as the field dispatcher hands it to the installed
// stage-messages port.
#include "features/field_handlers/character_info_message.h"
#include "stage/stage_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/stage_messages_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/npc_dialog_ids.h"
#include "gui/shop_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/clipboard.h"
#include "support/main_window_port_fake.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor::test {
namespace {

// Raw 567 records go through the stage messages port, and the tests read the result in the stage
// state, the dialogs and the clipboard. SetUp installs the features first, since that gives the
// port a handler, then puts a hidden-mark control on the popup. Info builds a record and Deliver
// sends it. The dialogs, the inspected player and the clipboard are shared state, so TearDown puts
// them back before the base class goes down.
class CharacterInfoMessageTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    SetClipboardText(u"before");
    CGUIStatic* mark = nullptr;
    ASSERT_TRUE(popup_.AddStatic(kUserInfoHiddenMark, 0, 0, nullptr, 0, 1, &mark));
    mark_ = mark;
  }
  // InspectedPlayer may still point at a test's local object, so it is dropped before anything
  // else runs.
  void TearDown() override {
    GetStaticContentState().InspectedPlayer = nullptr;
    dialogs_.Clear();
    SetClipboardText(u"");
    FeaturesTest::TearDown();
  }
  // A 2236-byte record whose mark byte is `mark` and whose other bytes count up.
  static std::vector<uint8_t> Info(uint8_t mark) {
    // Multiplying by 7 gives each of 256 neighbouring bytes a different value, so a shifted copy
    // would not match. The id and the mark are written after the fill, or it would overwrite them.
    std::vector<uint8_t> m(2236);
    for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i * 7);
    PutLe16(m.data() + 2, 567);
    m[12] = mark;
    return m;
  }
  static void Deliver(const std::vector<uint8_t>& m) {
    GetStageMessagesPort().OnStageMessage(567, m.data(), m.size());
  }

  MainWindowPortFake window_;
  TestDialogs dialogs_;
  CGUIDialog& popup_ = dialogs_.Add(kUserInfoDialogId, false, 200, 150);
  CGUIStatic* mark_ = nullptr;
};

TEST_F(CharacterInfoMessageTest, KeepsTheRecordAndOpensThePopupWithFocus) {
  CGUIDialog& other = dialogs_.Add(kNpcDialogId, true);
  other.focus = 1;
  const std::vector<uint8_t> m = Info(1);
  Deliver(m);
  const auto& copy = GetStageState().CharacterInfoCopy;
  EXPECT_TRUE(std::equal(m.begin(), m.end(), copy.begin()));
  EXPECT_EQ(popup_.visible, 1);
  EXPECT_EQ(popup_.focus, 1);
  EXPECT_EQ(mark_->visible, 1);
  EXPECT_EQ(other.focus, 0);
  EXPECT_EQ(popup_.x, 400);
  EXPECT_EQ(popup_.y, 200);

  // The popup is already open here: the mark follows each record and does not keep its earlier
  // state.
  Deliver(Info(0));
  EXPECT_EQ(mark_->visible, 0);
}

TEST_F(CharacterInfoMessageTest, ThePopupOpensBesideAShownCharacterWindow) {
  struct Case {
    bool shown;
    int32_t x, y;
  };
  // Beside the window at (100, 90) the popup lands 320 pixels to the right at the same height;
  // with it hidden, the place is (400, 200).
  for (const Case c : {Case{true, 420, 90}, Case{false, 400, 200}}) {
    dialogs_.Clear();
    CGUIDialog& popup = dialogs_.Add(kUserInfoDialogId, false);
    CGUIDialog& character = dialogs_.Add(kTradeDialogId, c.shown);
    character.SetLocation(100, 90);
    Deliver(Info(0));
    EXPECT_EQ(popup.x, c.x) << c.shown;
    EXPECT_EQ(popup.y, c.y) << c.shown;
  }
}

TEST_F(CharacterInfoMessageTest, TheMessengersInformationWindowGivesWay) {
  CGUIDialog& messenger = dialogs_.Add(kMessengerUserInfoDialogId, true);
  CGUIStatic* loose = nullptr;
  CGUIStatic* fixed = nullptr;
  // The argument before the out pointer decides: 0 makes a control that closing removes, 1 one
  // that stays.
  ASSERT_TRUE(messenger.AddStatic(71400, 0, 0, nullptr, 0, 0, &loose));
  ASSERT_TRUE(messenger.AddStatic(71401, 0, 0, nullptr, 0, 1, &fixed));
  Deliver(Info(0));
  EXPECT_EQ(messenger.visible, 0);
  EXPECT_EQ(messenger.GetControlById(71400), nullptr);
  EXPECT_NE(messenger.GetControlById(71401), nullptr);
  EXPECT_EQ(popup_.visible, 1);
}

TEST_F(CharacterInfoMessageTest, TheShownCharactersNameGoesToTheClipboard) {
  jObject_Player shown;
  GetStaticContentState().InspectedPlayer = &shown;
  Deliver(Info(0));  // an empty name leaves the clipboard alone
  EXPECT_EQ(GetClipboardText(), std::u16string(u"before"));

  shown.name.Assign(u"Rival");
  Deliver(Info(0));
  EXPECT_EQ(GetClipboardText(), std::u16string(u"Rival"));
}

TEST_F(CharacterInfoMessageTest, AShortRecordIsKeptWithZerosAfterIt) {
  // The full record first leaves nonzero bytes behind, 140 at index 20 and 29 at index 2235, so
  // the zeros below prove that the rest is cleared.
  Deliver(Info(0));
  std::vector<uint8_t> shortRecord(20, 0xAB);
  OnCharacterInfoMessage(shortRecord.data(), shortRecord.size());
  const auto& copy = GetStageState().CharacterInfoCopy;
  EXPECT_EQ(copy[19], 0xAB);
  EXPECT_EQ(copy[20], 0);
  EXPECT_EQ(copy[2235], 0);
}

}  // namespace
}  // namespace vaelmoor::test
