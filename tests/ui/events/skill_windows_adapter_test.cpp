// The skill windows as the soul-warrior tabs message (610) rebuilds them.
#include "ui/events/skill_windows_adapter.h"

#include <gtest/gtest.h>

#include <utility>

#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/skill_window_port.h"
#include "support/global_sprite_slots.h"
#include "support/sized_sprite.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Feeds message 610 to the player state and checks how the skill window and the soul window are
// rebuilt from it. The soul window is a bare dialog registered with the GUI manager, holding one
// 20 by 10 static at 12, 30. SendTabs runs the whole path, so whatever a test sets up, sprites or
// window positions, must be in place before it.
class SkillWindowsAdapterTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildSkillDialog();
    soul_.id = kSoulWindowDialogId;
    soul_.AddStatic(700001, 12, 30, nullptr, 0, 1, &soulStatic_);
    soulStatic_->width = 20;
    soulStatic_->height = 10;
    GUIManager.dialogList.Add(&soul_);
    state_->loaded = 1;
  }
  void TearDown() override {
    // Looked up by pointer, since the manager must not keep soul_ after the fixture is gone.
    GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&soul_));
    test::ClearGlobalSprites();
    test::UiCaseTest::TearDown();
  }
  // Message 610 with one skill in each of its two tabs.
  void SendTabs() {
    // The two tabs are 52-byte blocks at 12 and 64, ending at 116. Each starts with a 32-bit skill
    // id, and the byte 40 further on is set to 1.
    uint8_t m[116] = {};
    PutLe16(m + 2, 610);
    PutLe32(m + 12, 501);
    m[52] = 1;
    PutLe32(m + 64, 601);
    m[104] = 1;
    state_->OnSkillTabs56(m, sizeof m);
  }

  CGUIDialog soul_;
  CGUIStatic* soulStatic_ = nullptr;
};

TEST_F(SkillWindowsAdapterTest, TheTwoSoulTabsTakeTheirOwnPictures) {
  // The tab pictures loaded, so that a radio keeps the one it is made with.
  for (const char16_t* file : {u"radio_3a.spr", u"radio_3g.spr", u"radio_3h.spr"}) {
    auto made = test::FramesOfSize({{44, 24}});
    jSprite* slot = GuiSprite(file);
    ASSERT_NE(slot, nullptr);
    slot->frames = std::move(made->frames);
    slot->frameCount = made->frameCount;
  }
  SendTabs();
  const CGUIRadioButton* first = soul_.GetRadioButton(kSkillSoulTab6Button);
  const CGUIRadioButton* second = soul_.GetRadioButton(kSkillSoulTab5Button);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->sprite, GuiSprite(u"radio_3h.spr"));
  EXPECT_EQ(second->sprite, GuiSprite(u"radio_3g.spr"));
  EXPECT_NE(first->sprite, GuiSprite(u"radio_3a.spr")) << "not the first tab's picture";
}

// Both windows' controls take their screen rectangles from where the windows stand now.
TEST_F(SkillWindowsAdapterTest, EveryControlOfBothWindowsIsPlacedAgain) {
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  CGUIControl* close = skills.GetControlById(1);
  ASSERT_NE(close, nullptr);
  // Moving the window changes no control rectangle by itself, so a matching one below comes from
  // the message.
  skills.x += 100;
  soul_.x = 300;
  soul_.y = 50;
  SendTabs();
  EXPECT_EQ(close->rcScreen.left, skills.x + close->x);
  EXPECT_EQ(close->rcScreen.top, skills.y + close->y);
  // 300 + 12 gives 312, 50 + 30 gives 80, and the width of 20 puts the right edge at 332.
  EXPECT_EQ(soulStatic_->rcScreen.left, 312);
  EXPECT_EQ(soulStatic_->rcScreen.top, 80);
  EXPECT_EQ(soulStatic_->rcScreen.right, 332);
}

}  // namespace
}  // namespace vaelmoor
