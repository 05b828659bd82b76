// The three windows of the personal shop.
#include "ui/personal_shop/personal_shop_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/personal_shop_ids.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The windows are shared objects that Build() fills in, so a test calls it before looking at a
// control. The string fixture answers an id with T and the number, which lets a check tell which
// string was used.
class PersonalShopDialogsTest : public test::GameDialogBuildTest {
 protected:
  static PersonalShopDialogs& D() { return GetPersonalShopDialogs(); }
  test::StringTableFixture strings_{{1040028, 1074308, 1040002, 1110006}};
};

TEST_F(PersonalShopDialogsTest, TheTitleEditorIsHiddenAndTheEntriesShown) {
  Build();
  const CGUIIMEEditBox* title = D().PersonalShopDialog.GetIMEEditBox(kPersonalShopTitleEdit);
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->visible);
  // The editor starts out with the default title even while hidden; opening a shop with that title
  // unchanged is refused.
  EXPECT_EQ(title->buffer.text, u"T1040028");
  EXPECT_TRUE(D().PersonalShopPriceDialog.GetIMEEditBox(kPersonalShopPriceCountEdit)->visible);
  EXPECT_TRUE(D().PersonalShopPriceDialog.GetIMEEditBox(kPersonalShopPricePriceEdit)->visible);
  EXPECT_TRUE(D().PersonalShopBuyDialog.GetIMEEditBox(kPersonalShopBuyCountEdit)->visible);
  EXPECT_EQ(
      std::u16string(D().PersonalShopPriceDialog.GetStatic(kPersonalShopPriceCountLabel)->text),
      u"T1074308");
  EXPECT_EQ(std::u16string(D().PersonalShopBuyDialog.GetStatic(kPersonalShopBuyText)->text),
            u"T1110006");
  EXPECT_EQ(D().PersonalShopDialog.x, 300);
  EXPECT_EQ(D().PersonalShopPriceDialog.x, 320);
  EXPECT_EQ(D().PersonalShopBuyDialog.y, 300);
}

TEST_F(PersonalShopDialogsTest, TheBuyWindowTakesItsSizeFromTheSecondFrame) {
  // The sprite must be in its slot before Build(), because the window's size is read from it
  // there.
  const int32_t slot = GuiSpriteSlot(u"Dialog_Message.spr");
  // Frame 0 of one size and frame 1 of another.
  auto made = test::FramesOfSize({{90, 33}, {212, 97}});
  jSprite& s = GlobalSpriteTable()[static_cast<size_t>(slot)];
  // The two sizes differ in both directions, so taking frame 0 by mistake would give 90 by 33 and
  // fail.
  s.frames = std::move(made->frames);
  s.frameCount = made->frameCount;
  Build();
  EXPECT_EQ(D().PersonalShopBuyDialog.width, 212);
  EXPECT_EQ(D().PersonalShopBuyDialog.height, 97);
  EXPECT_EQ(D().PersonalShopBuyDialog.captionHeight, 0);
}

TEST_F(PersonalShopDialogsTest, ABackgroundWithOneFrameLeavesTheBuyWindowWithoutSize) {
  // With a single frame there is no second one to measure. The window then gets 0 by 0 and does
  // not fall back on frame 0's 90 by 33.
  Give(GuiSpriteSlot(u"Dialog_Message.spr"), {90, 33}, 1);
  Build();
  EXPECT_EQ(D().PersonalShopBuyDialog.width, 0);
  EXPECT_EQ(D().PersonalShopBuyDialog.height, 0);
}

TEST_F(PersonalShopDialogsTest, TheFourFollowTheEmoticonWindowAndPrecedeTheMinimap) {
  Build();
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    const uint32_t id = GUIManager.dialogList.GetAt(i)->id;
    // Only these six ids are collected, so the test fixes their order relative to each other and
    // lets other windows stand between them.
    if (id == kEmoticonDialogId || id == kEmoticonListDialogId || id == kPersonalShopDialogId ||
        id == kPersonalShopPriceDialogId || id == kPersonalShopBuyDialogId ||
        id == kMinimapDialogId)
      order.push_back(id);
  }
  EXPECT_EQ(order, (std::vector<uint32_t>{kEmoticonDialogId, kEmoticonListDialogId,
                                          kPersonalShopDialogId, kPersonalShopPriceDialogId,
                                          kPersonalShopBuyDialogId, kMinimapDialogId}));
}

}  // namespace
}  // namespace vaelmoor
