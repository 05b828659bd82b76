// The look options as the own state reads them through ui's adapter.
#include "ui/equip_look_adapter.h"

#include <gtest/gtest.h>

#include "gui/gui_check_box.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "state/equip_look_port.h"
#include "state/my_info_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Checks that values read through GetEquipLookPort follow state changed after the port was
// fetched: a check box in a listed dialog, and the bytes handed to StoreMsg968. The options dialog
// belongs to GetSystemDialogs and outlives a test, so TearDown takes it off the manager's list and
// strips its controls before the base teardown runs.
class EquipLookAdapterTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetSystemDialogs().OptionsDialog.RemoveAllControls();
    test::UiCaseTest::TearDown();
  }
};

TEST_F(EquipLookAdapterTest, TheMotionOptionIsTheOptionsBox11071) {
  EquipLookPort& look = GetEquipLookPort();
  EXPECT_EQ(look.EquipMotionOption(), 0) << "no options dialog";
  CGUIDialog& options = GetSystemDialogs().OptionsDialog;
  options.id = kOptionsDialogId;
  CGUICheckBox* box = nullptr;
  options.AddCheckBox(kOptionsServerSwitch9Check, 0, 0, nullptr, 0, 1, 0, &box);
  GUIManager.dialogList.Add(&options);
  EXPECT_EQ(look.EquipMotionOption(), 0);
  box->SetCheck(1);
  EXPECT_EQ(look.EquipMotionOption(), 1);
}

// The preview's entries are the seven values message 968 left in the own state.
TEST_F(EquipLookAdapterTest, ThePreviewIdsAreMessage968sValuesByEntryAndNothingOutsideThem) {
  uint8_t m[40] = {};
  // Entries are little-endian 32-bit words from byte 12 on, so entry 6 starts at 12 + 4 * 6 = 36
  // and is the last that fits in the 40 bytes.
  PutLe32(m + 12 + 4 * 6, 7410002);
  g_pMyInfoState->StoreMsg968(m, sizeof m);
  EquipLookPort& look = GetEquipLookPort();
  EXPECT_EQ(look.PreviewItemId(6), 7410002);
  EXPECT_EQ(look.PreviewItemId(7), 0) << "the eighth word stays empty";
  EXPECT_EQ(look.PreviewItemId(0), 0);
  EXPECT_EQ(look.PreviewItemId(8), 0);
  EXPECT_EQ(look.PreviewItemId(-1), 0);
}

}  // namespace
}  // namespace vaelmoor
