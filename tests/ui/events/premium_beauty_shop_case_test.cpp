// The premium beauty shop window's controls: the NPC dialog's opener, the forwarded page and
// paging buttons, and the apply confirmation that takes the box down first.
#include "ui/events/premium_beauty_shop_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/system_message_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "support/premium_beauty_shop_port_fake.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the shop's controls and compares the calls that reach a fake shop port, which logs them
// by name. The fake's open and exists flags decide what the opener finds, and the NPC dialog
// starts out visible so that its closing can be seen. The call log only grows, so a test clears it
// before each further step.
class PremiumBeautyShopCaseTest : public test::UiCaseTest {
 protected:
  PremiumBeautyShopCaseTest() {
    npc_.id = kNpcDialogId;
    npc_.SetVisible(1);
  }
  CGUIButton* NpcOpener() {
    npc_.AddButton(800117, 0, 0, nullptr, 0, 0, nullptr);
    return npc_.GetButton(800117);
  }
  CGUIDialog npc_;
  test::PremiumBeautyShopPortFake shop_;
};

TEST_F(PremiumBeautyShopCaseTest, TheOpenerClosesTheNpcDialogAndOpensAClosedWindowOnce) {
  Click(NpcOpener());
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_EQ(shop_.calls, std::vector<std::string>{"Open 1"});

  shop_.calls.clear();
  // Set by hand to play the window that the first click opened.
  shop_.open = true;
  npc_.SetVisible(1);
  Click(NpcOpener());
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_TRUE(shop_.calls.empty()) << "an open window is not opened again";

  // With open also false, only the missing window can keep the opener from calling Open.
  shop_.exists = false;
  shop_.open = false;
  npc_.SetVisible(1);
  Click(NpcOpener());
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_TRUE(shop_.calls.empty()) << "without the window nothing opens";
}

TEST_F(PremiumBeautyShopCaseTest, TheWindowsControlsForwardToItsOperations) {
  CGUIDialog window;
  window.id = 800118;
  const std::pair<uint32_t, const char*> kRows[] = {
      {800119, "ShowEyePage"}, {800120, "ShowHairPage"}, {800121, "RefuseSkinPage"},
      {800123, "PrevPage"},    {800124, "NextPage"},     {800135, "Close"},
      {800139, "AskApply"}};
  for (const auto& [id, call] : kRows) {
    SCOPED_TRACE(id);
    window.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    shop_.calls.clear();
    Click(window.GetButton(id));
    EXPECT_EQ(shop_.calls, std::vector<std::string>{call});
  }
}

TEST_F(PremiumBeautyShopCaseTest, TheConfirmationTakesTheBoxAndItsButtonsDownBeforeApplying) {
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  // Marks which question the box is showing; the confirmation must set it back to 0.
  box.gameValues[0] = 800141;
  box.AddStatic(kSystemMessageText, 0, 0, nullptr, 0, 1, nullptr);
  box.AddButton(800142, 0, 0, nullptr, 0, 0, nullptr);
  box.SetVisible(1);
  Click(box.GetButton(800142));
  EXPECT_EQ(shop_.calls, std::vector<std::string>{"OnApplyConfirmed"});
  EXPECT_EQ(box.visible, 0);
  EXPECT_EQ(box.gameValues[0], 0);
  // Looked up afresh, because the click removes the button from the box. The text control checked
  // next has to stay.
  EXPECT_EQ(box.GetButton(800142), nullptr) << "no reply button is left behind";
  EXPECT_NE(box.GetStatic(kSystemMessageText), nullptr);

  // Without a control the style is still applied.
  shop_.calls.clear();
  // Calls the event entry directly, as there is no button left to click.
  OnGUIEvent(kGuiEventClicked, 800142, nullptr);
  EXPECT_EQ(shop_.calls, std::vector<std::string>{"OnApplyConfirmed"});
}

}  // namespace
}  // namespace vaelmoor
