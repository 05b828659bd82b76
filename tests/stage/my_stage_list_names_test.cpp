// The names the list windows hand to a letter or a whisper, and the timed bonus's hint.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/test_text_renderer.h"

namespace vaelmoor::test {
namespace {

// Puts list windows with known rows on screen and checks which cell of which window is taken as a
// name. GUI state is reset on both sides of a test because the lookups go through the open
// dialogs.
class ListNamesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
  }
  void TearDown() override {
    // A test's renderer is a local of its body and already destroyed here, so the shared pointer
    // must not survive it.
    GetGuiServices().textRenderer = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }
  // Makes a list of two columns: AddRow gives the first text, then SetCellText writes the second
  // into the row just added, at row count - 1. EXPECT is used because gtest's ASSERT cannot stand
  // in a function that returns a value.
  static CGUIListControl* AddList(
      CGUIDialog& d, uint32_t id,
      std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows) {
    CGUIListControl* list = nullptr;
    EXPECT_TRUE(d.AddListControl(id, 0, 0, 200, 100, 2, nullptr, 0, 0, &list));
    for (const auto& [a, b] : rows) {
      list->AddRow(a, 0xFFFFFFFFu, 0, 1);
      list->SetCellText(list->GetRowCount() - 1, 1, b);
    }
    return list;
  }
  TestDialogs dialogs_;
};

TEST_F(ListNamesTest, TheLetterNameIsTheSecondTextOfTheActedOnRow) {
  CGUIDialog& messenger = dialogs_.Add(kMessengerDialogId, true);
  AddList(messenger, kMessengerFriendList, {{u"row0", u"Arwen"}, {u"row1", u"Brom"}});
  MyStageEvents& e = stage_->Events();
  e.LetterRowIndex = 1;
  TakeLetterListName(*stage_);
  EXPECT_EQ(e.LetterReplyName, u"Brom");
  // Two rows exist, so index 5 is out of range; the name from the first call must stay as it was.
  e.LetterRowIndex = 5;
  TakeLetterListName(*stage_);
  EXPECT_EQ(e.LetterReplyName, u"Brom") << "no such row: unchanged";
}

TEST_F(ListNamesTest, TheFirstShownListWindowGivesTheSelectedName) {
  CGUIDialog& area = dialogs_.Add(kMinimapAreaListDialogId, false);
  CGUIListControl* area_list = AddList(area, kMinimapAreaList, {{u"a", u"AreaName"}});
  CGUIDialog& near = dialogs_.Add(kMinimapGuildListDialogId, true);
  CGUIListControl* near_list =
      AddList(near, kMinimapGuildList, {{u"Near0", u"x"}, {u"Near1", u"y"}});
  // Both lists have a selected row, so visibility alone decides which window answers.
  near_list->SelectRow(1);
  area_list->SelectRow(0);
  MyStageEvents& e = stage_->Events();
  TakeSelectedListName(*stage_, true);
  // The guild list gives its first text, the area list below its second.
  EXPECT_EQ(e.LetterTargetName, u"Near1") << "the hidden area window is passed over";
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Near1");
  EXPECT_EQ(e.ListPickIndex, -1);

  // The guild window stays open too, so this also shows that the area window is asked first.
  area.visible = 1;
  // Set to 3 so that the reset to -1 can be seen again.
  e.ListPickIndex = 3;
  TakeSelectedListName(*stage_, false);
  EXPECT_EQ(e.LetterTargetName, u"AreaName") << "its second text";
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Near1") << "no whisper asked";
  EXPECT_EQ(e.ListPickIndex, -1);
}

TEST_F(ListNamesTest, TheBonusHintShowsByModeAndFadesWithTheHover) {
  RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  StringTableFixture texts{{193000, 193001, 193002}};
  // Flushes the queued text, returns the set of colours drawn and empties the recording, so each
  // check sees only the draw just before it.
  const auto colours = [&] {
    renderer->Flush();
    std::set<uint32_t> out;
    for (const QuadCall& q : device.quads) out.insert(q.colour);
    device.quads.clear();
    return out;
  };
  StageState& s = GetStageState();
  // One half is the resting value of the fade. Hovering adds 0.1 per draw up from here, and
  // leaving takes 0.1 off again.
  s.BonusHintAlpha = 0.5f;
  DrawBonusHint(*stage_);
  EXPECT_TRUE(colours().empty()) << "not hovered";

  s.BonusHintHover = 1;
  s.BonusMode = 2;
  s.BonusTimeText = u" 10:00";
  DrawBonusHint(*stage_);
  std::set<uint32_t> shown = colours();
  EXPECT_TRUE(shown.contains(0xFFA5FB29u));
  EXPECT_TRUE(shown.contains(0xFFFFFFFFu));
  EXPECT_NEAR(s.BonusHintAlpha, 0.6f, 1e-5);

  // Mode 0 swaps the green of mode 2 for red and grey; the hover is still on, so only the mode has
  // changed.
  s.BonusMode = 0;
  DrawBonusHint(*stage_);
  shown = colours();
  EXPECT_TRUE(shown.contains(0xFFFF0000u));
  EXPECT_TRUE(shown.contains(0xFF7F7F7Fu));
  EXPECT_FALSE(shown.contains(0xFFA5FB29u));

  dialogs_.Add(kAuctionBuyDialogId, true);
  DrawBonusHint(*stage_);
  EXPECT_TRUE(colours().empty()) << "an auction window hides it";
  // With the auction window still open, it would go on hiding the hint.
  dialogs_.Clear();

  // From 1.0 one draw without hover gives 0.9; from 0.5 the value holds.
  s.BonusHintAlpha = 1.0f;
  s.BonusHintHover = 0;
  DrawBonusHint(*stage_);
  EXPECT_NEAR(s.BonusHintAlpha, 0.9f, 1e-5);
  s.BonusHintAlpha = 0.5f;
  DrawBonusHint(*stage_);
  EXPECT_NEAR(s.BonusHintAlpha, 0.5f, 1e-5) << "does not fade below one half";
}

}  // namespace
}  // namespace vaelmoor::test
