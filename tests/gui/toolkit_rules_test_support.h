#pragma once

// The fixture of the toolkit's id-keyed rules (dialog extras, special button drawing): the game
// state they read comes from the port fakes below, dialogs sit at (100, 200), and every draw is
// recorded.

#include "core/app_globals.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_button.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_test_support.h"
#include "support/dialog_objects_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/item_rules_port_fake.h"
#include "support/local_player_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/own_state_port_fake.h"
#include "support/stage_flags_port_fake.h"

namespace vaelmoor::test {

class ToolkitRulesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The toolkit's reset put the null ports back over the fixture's fakes.
    SetOwnStatePort(&own_);
    SetItemRulesPort(&items_);
    SetStageFlagsPort(&stage_);
    SetDialogObjectsPort(&objects_);
    SetFeatureWindowPort(&features_);
    SetLocalPlayerPort(&player_);
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    CaptionEntryList.clear();
    GuiTest::TearDown();
  }

  // A 300 x 300 dialog at (100, 200).
  CGUIDialog& At(uint32_t id) { return Dialog(id, 100, 200, 300, 300); }
  // A button of `sprite_` at (x, y) in the dialog.
  CGUIButton& Button(CGUIDialog& d, uint32_t id, int32_t x = 10, int32_t y = 20) {
    CGUIButton* b = nullptr;
    EXPECT_TRUE(d.AddButton(id, x, y, &sprite_, 0, 1, &b));
    return *b;
  }
  CGUIRadioButton& Radio(CGUIDialog& d, uint32_t id, bool checked) {
    CGUIRadioButton* r = nullptr;
    EXPECT_TRUE(d.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, checked ? 1 : 0, &r));
    return *r;
  }

  jSprite sprite_;
  OwnStatePortFake own_;
  ItemRulesPortFake items_;
  StageFlagsPortFake stage_;
  DialogObjectsPortFake objects_;
  FeatureWindowPortFake features_;
  LocalPlayerPortFake player_;
  MapLocationPortFake map_;
};

}  // namespace vaelmoor::test
