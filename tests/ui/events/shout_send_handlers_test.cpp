// The shout windows' send buttons: the message by the shout item, its fields, the window put
// away after a send, and the refusals that keep the typed line.
#include "ui/events/shout_send_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/code_page_fonts.h"
#include "gamedata/word_filter.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/parcel_search_ids.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Both shout windows are global dialogs that SetUp builds and TearDown empties. A test opens one,
// types a line, clicks its send button and reads the result from the outgoing messages, the boxes
// and the window's own state.
class ShoutSendHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildCashShoutDialog();
    BuildSanginShoutDialog();
    // The windows' sending controls, as the window that opens them lays them.
    Cash().AddIMEEditBox(24304, nullptr, 200, 200, 10, 30, 200, 16, 0, nullptr);
    Cash().AddButton(24302, 10, 60, nullptr, 0, 0, nullptr);
    Sangin().AddIMEEditBox(24308, nullptr, 200, 200, 10, 30, 200, 16, 0, nullptr);
    Sangin().AddSlot(kSanginShoutItemCell, 10, 50, 0, 32, 32, 0, nullptr);
    Sangin().AddButton(24306, 10, 90, nullptr, 0, 0, nullptr);
    // Replaces the filter list with one word, so just the case that types "blade" is caught.
    // TearDown puts an empty list in its place.
    BuildChatFilterListFrom({"blade"});
    g_pMyStage = &stage_;
    // The code page is a global that decides how typed text becomes bytes. It is saved here and
    // restored afterwards, so tests outside this class keep theirs.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
  }
  void TearDown() override {
    // stage_ is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture is destroyed.
    g_pMyStage = nullptr;
    ClientCodePage = saved_code_page_;
    BuildChatFilterListFrom({});
    GetStageState().ShoutItemId = 0;
    Cash().RemoveAllControls();
    Sangin().RemoveAllControls();
    Cash().visible = Sangin().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Cash() { return GetShopDialogs().CashShoutDialog; }
  static CGUIDialog& Sangin() { return GetParcelSearchDialogs().SanginShoutDialog; }
  static void Enter(CGUIDialog& d, uint32_t edit, const std::u16string& text) {
    d.GetIMEEditBox(edit)->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static int32_t Typed(CGUIDialog& d, uint32_t edit) {
    return d.GetIMEEditBox(edit)->buffer.GetLength();
  }
  // Opens a window as the shout item does: shown, its chosen value set, the item kept.
  static void Open(CGUIDialog& d, int32_t item, int32_t value) {
    d.visible = 1;
    d.gameValues[0] = value;
    GetStageState().ShoutItemId = item;
  }
  // Collects both message types, so a shout sent under the wrong type still shows up and fails the
  // type check and is not mistaken for silence.
  std::vector<std::vector<uint8_t>> Shouts() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 250 || Type(m) == 378) out.push_back(m);
    return out;
  }
  MyStage stage_;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{{1010057, 1073047, 1043030, 210001, 1074025},
                                    {{1043008, "%s may not shout until %d"}}};
};

// Item 8842001 shouts with message 250 and 8842002 with 378; the layout is the same for both.
// After the send the text and chosen value are cleared and the window is hidden, so the second
// case has to open it again.
TEST_F(ShoutSendHandlersTest, TheCashShoutSendsByItsItemAndPutsTheWindowAway) {
  struct Case {
    int32_t item;
    uint16_t type;
  };
  for (const Case& c : {Case{8842001, 250}, Case{8842002, 378}}) {
    SCOPED_TRACE(c.item);
    Open(Cash(), c.item, 4);
    Enter(Cash(), 24304, u"hello moor");
    Click(Cash().GetButton(24302));
    const auto sent = Shouts();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 216u);
    EXPECT_EQ(Type(sent[0]), c.type);
    // The chosen value 4 is at byte 12 and the text starts at 13. Reading it as a C string also
    // proves that a zero byte ends it.
    EXPECT_EQ(sent[0][12], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 13)), "hello moor");
    // This window has no item slot, so the cell byte holds 0xFF where the slot shout puts a real
    // cell.
    EXPECT_EQ(sent[0][213], 0xFF);
    EXPECT_EQ(Typed(Cash(), 24304), 0);
    EXPECT_EQ(Cash().gameValues[0], 0);
    EXPECT_FALSE(Cash().visible);
  }
}

// Each case breaks one condition and leaves the others fulfilled. A refusal must not cost the
// player the typed line, so the window and the text length are checked as well as the silence.
TEST_F(ShoutSendHandlersTest, ARefusedShoutKeepsTheWindowAndSendsNothing) {
  struct Case {
    const char* what;
    std::u16string text;
    int32_t item;
    uint8_t pending;
    int8_t ban;
    std::u16string box;  // empty: no box
    bool notice;
  };
  const std::vector<Case> cases = {
      {"no text", u"", 8842001, 0, -1, StringText(1010057), false},
      {"a shout pending", u"hi", 8842001, 1, -1, StringText(1073047), false},
      {"a filtered word", u"my blade", 8842001, 0, -1, u"", true},
      {"another window's item", u"hi", 8842011, 0, -1, u"", false},
      {"a ban without end", u"hi", 8842001, 0, 2, StringText(1074025), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    Open(Cash(), c.item, 2);
    GetUiState().ShoutPending = c.pending;
    stage_.Chat().ChatBanState = c.ban;
    // The largest value stands for a ban without end. It is set in the other cases too, where ban
    // state -1 keeps it from having an effect.
    stage_.Chat().ChatBanUntil = 0xFFFFFFFFu;
    Enter(Cash(), 24304, c.text);
    Click(Cash().GetButton(24302));
    EXPECT_TRUE(Shouts().empty());
    EXPECT_TRUE(Cash().visible);
    EXPECT_EQ(Typed(Cash(), 24304), static_cast<int32_t>(c.text.size()));
    if (c.box.empty()) {
      EXPECT_TRUE(BoxTexts().empty());
    } else {
      ASSERT_FALSE(BoxTexts().empty());
      EXPECT_EQ(BoxTexts().back(), c.box);
    }
    if (c.notice) {
      const auto [text, r, g, b, life] = NewestNotice();
      EXPECT_EQ(text, StringText(1043030));
      EXPECT_EQ(std::tuple(r, g, b, life), std::tuple(255, 0, 0, 1600));
    }
  }
}

// With a finite end the text is formatted from the name and the number. The name is empty here, so
// "%s may not shout until %d" with 77 starts with a space.
TEST_F(ShoutSendHandlersTest, ABanWithAnEndNamesTheCharacterAndTheEnd) {
  Open(Cash(), 8842001, 2);
  stage_.Chat().ChatBanState = 2;
  stage_.Chat().ChatBanUntil = 77;
  Enter(Cash(), 24304, u"hi");
  Click(Cash().GetButton(24302));
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), u" may not shout until 77") << "no local player: no name";
  EXPECT_TRUE(Shouts().empty());
}

TEST_F(ShoutSendHandlersTest, TheSlotShoutNeedsItsItemAndSendsItsCell) {
  // The kept item id alone is not enough: the slot is still empty, so the shout is refused and the
  // window stays open.
  Open(Sangin(), 8842012, 1);
  Enter(Sangin(), 24308, u"over here");
  Click(Sangin().GetButton(24306));
  EXPECT_TRUE(Shouts().empty());
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), StringText(210001));
  EXPECT_TRUE(Sangin().visible);

  struct Case {
    int32_t item;
    uint16_t type;
  };
  for (const Case& c : {Case{8842011, 250}, Case{8842012, 378}, Case{8842013, 378}}) {
    SCOPED_TRACE(c.item);
    Open(Sangin(), c.item, 1);
    // The item lies in pocket 3, cell 7. The cell is what goes into byte 213, and the item's id
    // picks the type: 250 for 8842011, 378 for the other two.
    Sangin().GetSlot(kSanginShoutItemCell)->SetContent(c.item, 3, 7);
    Enter(Sangin(), 24308, u"over here");
    Click(Sangin().GetButton(24306));
    const auto sent = Shouts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), c.type);
    EXPECT_EQ(sent[0][12], 1);
    EXPECT_EQ(sent[0][213], 7) << "the slot's cell";
    EXPECT_FALSE(Sangin().visible);
  }
}

}  // namespace
}  // namespace vaelmoor
