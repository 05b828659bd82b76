// The soul-warrior windows' pictures: the eighteen shared slots they fill, a missing file left
// empty while the others load, and the slot of each name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "resources/resource_test_files.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

class MusaWindowSpritesTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    for (int32_t slot = 595; slot <= 614; ++slot)
      GlobalSpriteTable()[static_cast<size_t>(slot)].Clear();
  }
};

TEST_F(MusaWindowSpritesTest, EachFileFillsItsSlotAndAMissingOneStaysEmpty) {
  std::vector<int32_t> slots;
  std::vector<std::string> names;
  for (const GuiSpriteFile& row : MusaWindowSpriteFiles()) {
    slots.push_back(row.slot);
    names.push_back(Utf16ToUtf8(row.file));
  }
  std::vector<int32_t> want;
  for (int32_t slot = 595; slot <= 611; ++slot) want.push_back(slot);
  want.push_back(614);
  EXPECT_EQ(slots, want);

  test::ScopedResourcePathTable paths(names, "Main");
  for (const std::string& name : names)
    if (name != "spr_JQV_Soul_Help.spr") test::WriteTestSprite("zKorea/Ui/Main/" + name, name);
  LoadMusaWindowSprites();
  for (size_t i = 0; i < slots.size(); ++i)
    EXPECT_EQ(GlobalSpriteTable()[static_cast<size_t>(slots[i])].frameCount,
              slots[i] == 602 ? 0 : 1)
        << names[i];
  // The two slots between are not the windows'.
  EXPECT_EQ(GlobalSpriteTable()[612].frameCount, 0);
  EXPECT_EQ(GlobalSpriteTable()[613].frameCount, 0);
}

TEST_F(MusaWindowSpritesTest, TheWindowsFilesAreFoundByName) {
  EXPECT_EQ(GuiSpriteSlot(u"Dialog_JQV_Zuv.spr"), 595);
  EXPECT_EQ(GuiSpriteSlot(u"spr_JQV_Soul_Help_.spr"), 614);
  EXPECT_EQ(GuiSprite(u"btn_JQV_CHAR_INFO.spr"), &GlobalSpriteTable()[610]);
  // A file the game dialogs also load keeps their slot.
  EXPECT_NE(GuiSpriteSlot(u"toy_spexp.spr"), 596);
}

}  // namespace
}  // namespace vaelmoor
