#include "field/party_messages.h"

#include "field_test_support.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/party_window_ids.h"
#include "support/notice_lines_record.h"

namespace vaelmoor::test {
namespace {

// A message of `size` bytes with i32 values from byte 12; the rest counts up. Values that would
// not fit fail the test instead of being written past the message.
std::vector<uint8_t> Message(uint16_t id, uint16_t size, std::initializer_list<int32_t> values) {
  std::vector<uint8_t> m = PlainMessage(id, size);
  size_t at = 12;
  for (const int32_t v : values) {
    if (at + 4 > m.size()) {
      ADD_FAILURE() << "value " << v << " does not fit a message of " << size << " bytes";
      break;
    }
    PutLe32(m.data() + at, static_cast<uint32_t>(v));
    at += 4;
  }
  return m;
}

class PartyMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    party_window_.id = kPartyOptionDialogId;
    party_window_.visible = 1;
    party_window_.height = 200;
    ASSERT_TRUE(party_window_.AddButton(kPartyExpShareButton, 0, 0, nullptr, 0, 0, &recruit_a_));
    ASSERT_TRUE(party_window_.AddButton(kPartyExpMoreButton, 0, 0, nullptr, 0, 0, &recruit_b_));
    recruit_a_->visible = recruit_b_->visible = 1;
    helper_.id = kPartyMemberDialogId;
    helper_.visible = 1;
    messenger_.id = kMessengerDialogId;
    ASSERT_TRUE(messenger_.AddListControl(kMessengerPartyList, 0, 0, 200, 100, 1, nullptr, 0, 0,
                                          &members_));
    members_->AddRow(u"Mira", 0xFFFFFFFFu, 0, 0);
    for (CGUIDialog* d : {&party_window_, &helper_, &messenger_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    FieldTest::TearDown();
  }

  StringTableFixture texts_{{}, {{1050017, "The party broke up"}, {1050014, "You left the party"}}};
  CGUIDialog party_window_, helper_, messenger_;
  CGUIButton* recruit_a_ = nullptr;
  CGUIButton* recruit_b_ = nullptr;
  CGUIListControl* members_ = nullptr;
};

TEST_F(PartyMessagesTest, PartyEndsOnlyWhileInAParty) {
  const auto dissolved = Message(160, 16, {});
  OnPartyDissolved(dissolved.data(), dissolved.size());
  EXPECT_TRUE(party_.ended.empty());
  EXPECT_EQ(party_window_.visible, 1);

  for (const bool left : {false, true}) {
    SCOPED_TRACE(left);
    party_.in_party = true;
    party_.ended.clear();
    MainNoticeLines = CNoticeLines{};
    party_window_.SetVisible(1);
    helper_.SetVisible(1);
    party_window_.height = 200;
    recruit_a_->visible = recruit_b_->visible = 1;
    members_->AddRow(u"Mira", 0xFFFFFFFFu, 0, 0);
    const auto m = Message(left ? 162 : 160, left ? 12 : 16, {});
    if (left)
      OnPartyLeft(m.data(), m.size());
    else
      OnPartyDissolved(m.data(), m.size());
    EXPECT_EQ(party_.ended, std::vector<std::string>{left ? "PartyLeft" : "PartyEnded"});
    EXPECT_EQ(party_window_.visible, 0);
    EXPECT_EQ(helper_.visible, 0);
    EXPECT_EQ(recruit_a_->visible, 0);
    EXPECT_EQ(recruit_b_->visible, 0);
    EXPECT_EQ(party_window_.height, 36);
    EXPECT_EQ(members_->GetRowCount(), 0);
    const auto lines = NoticeRecords();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, left ? u"You left the party" : u"The party broke up");
    EXPECT_EQ((std::array<int32_t, 4>{lines[0].r, lines[0].g, lines[0].b, lines[0].life}),
              (std::array<int32_t, 4>{255, 50, 50, 1800}));
  }
}

}  // namespace
}  // namespace vaelmoor::test
