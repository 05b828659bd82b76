// The exchange shops: one shape for every member, the two PvP-point shops on their second
// frame, and the exchange shop feature's builder.
#include "ui/dialogs/exchange_shop_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "gui/item_processing_ids.h"

namespace vaelmoor {
namespace {

// Builds the exchange shops through the fixture and compares the finished dialog objects with
// written-down ids and places. Members() keeps pointers into the object that D() returns, so its
// rows name the same dialogs that a build fills. A case calls either Build() for the whole set or
// BuildShop() for single kinds, and sprite frames must be in their slot before that, since the
// dialogs take their sizes from them during the build. The last case leaves the dialogs themselves
// and reads the order of registration from GUIManager.dialogList.
class ExchangeShopDialogsTest : public test::GameDialogBuildTest {
 protected:
  static ExchangeShopDialogs& D() { return GetExchangeShopDialogs(); }
  // Holds what differs from shop to shop; the rest of the shape is written as fixed numbers in the
  // check. The trade place also settles the exit button, which is expected 64 pixels further
  // right: a tradeX of 205 means an exit button at 269.
  struct Member {
    CGUIDialog* dialog;
    ExchangeShopIds ids;
    int32_t tradeX;
    int32_t tradeY;
  };
  // A shop gets the shape check only through a row here, so a new shop needs one. The ids are
  // filled by position, as dialog, trade, exit, heading, list; two ids in swapped places would
  // show up as a wrong control order.
  static std::vector<Member> Members() {
    return {
        {&D().BloodSeedExchangeDialog,
         {kBloodSeedExchangeDialogId, kBloodSeedExchangeTradeButton, kBloodSeedExchangeExitButton,
          kBloodSeedExchangeHeading, kBloodSeedExchangeList},
         205,
         352},
        {&D().HellExchangeDialog,
         {kHellExchangeDialogId, kHellExchangeTradeButton, kHellExchangeExitButton,
          kHellExchangeHeading, kHellExchangeList},
         205,
         352},
        {&D().JungsuExchangeDialog,
         {kJungsuExchangeDialogId, kJungsuExchangeTradeButton, kJungsuExchangeExitButton,
          kJungsuExchangeHeading, kJungsuExchangeList},
         205,
         352},
        {&D().ProtectExchangeDialog,
         {kProtectExchangeDialogId, kProtectExchangeTradeButton, kProtectExchangeExitButton,
          kProtectExchangeHeading, kProtectExchangeList},
         199,
         351},
        {&D().PvpPointExchangeDialog,
         {kPvpPointExchangeDialogId, kPvpPointExchangeTradeButton, kPvpPointExchangeExitButton,
          kPvpPointExchangeHeading, kPvpPointExchangeList},
         198,
         352},
        {&D().PvpPointExchangeSecondDialog,
         {kPvpPointExchangeSecondDialogId, kPvpPointExchangeSecondTradeButton,
          kPvpPointExchangeSecondExitButton, kPvpPointExchangeSecondHeading,
          kPvpPointExchangeSecondList},
         198,
         352},
        {&D().SeventhEventShopDialog,
         {kSeventhEventShopDialogId, kSeventhEventShopTradeButton, kSeventhEventShopExitButton,
          kSeventhEventShopHeading, kSeventhEventShopList},
         205,
         352},
        {&D().SeventhEventShopSecondDialog,
         {kSeventhEventShopSecondDialogId, kSeventhEventShopSecondTradeButton,
          kSeventhEventShopSecondExitButton, kSeventhEventShopSecondHeading,
          kSeventhEventShopSecondList},
         205,
         352},
        {&D().TradeShopDialog,
         {kTradeShopDialogId, kTradeShopTradeButton, kTradeShopExitButton, kTradeShopHeading,
          kTradeShopList},
         199,
         351},
        {&D().TradeShopSecondDialog,
         {kTradeShopSecondDialogId, kTradeShopSecondTradeButton, kTradeShopSecondExitButton,
          kTradeShopSecondHeading, kTradeShopSecondList},
         199,
         351},
        {&D().SuyohwaTradeDialog,
         {kSuyohwaTradeDialogId, kSuyohwaTradeTradeButton, kSuyohwaTradeExitButton,
          kSuyohwaTradeHeading, kSuyohwaTradeList},
         205,
         352},
        {&D().EventExchangeShopDialog,
         {kEventExchangeShopDialogId, kEventExchangeShopTradeButton, kEventExchangeShopExitButton,
          kEventExchangeShopHeading, kEventExchangeShopList},
         205,
         352},
        {&D().ExchangeShopDialog,
         {kExchangeShopDialogId, kExchangeShopTradeButton, kExchangeShopExitButton,
          kExchangeShopHeading, kExchangeShopList},
         205,
         352},
    };
  }
};

TEST_F(ExchangeShopDialogsTest, EveryMemberHasTheOneShape) {
  Build();
  for (const Member& m : Members()) {
    const CGUIDialog& d = *m.dialog;
    // Thirteen dialogs pass through the same lines, so the id in the trace tells which shop a
    // failure belongs to.
    SCOPED_TRACE(m.ids.dialog);
    EXPECT_EQ(d.id, m.ids.dialog);
    EXPECT_EQ(d.x, 300);
    EXPECT_EQ(d.y, 150);
    EXPECT_EQ(d.captionHeight, 20);
    EXPECT_GT(d.width, 0);
    // A wrong count ends the case here, because the loop below reads the places 0 to 4 without
    // testing them.
    ASSERT_EQ(d.controls.GetSize(), 5);
    // The place in the list counts as well as the presence: the button with the id 1 has to be
    // added first and the list last.
    const uint32_t order[] = {1, m.ids.trade, m.ids.exit, m.ids.heading, m.ids.list};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(d.controls.GetAt(i)->id, order[i]);
    // The button with the id 1 is measured from the right edge, so it follows the width of each
    // shop's background. A dialog 330 wide has it at 300.
    EXPECT_EQ(d.GetButton(1)->x, d.width - 30);
    EXPECT_EQ(d.GetButton(m.ids.trade)->x, m.tradeX);
    EXPECT_EQ(d.GetButton(m.ids.trade)->y, m.tradeY);
    EXPECT_EQ(d.GetButton(m.ids.exit)->x, m.tradeX + 64);
    const CGUIStatic* heading = d.GetStatic(m.ids.heading);
    EXPECT_EQ(heading->width, 280);
    EXPECT_EQ(heading->height, 24);
    const CGUIListBoxMCol* list = d.GetListBoxMCol(m.ids.list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width, 320) << "the scroll bar does not cover the second column";
    EXPECT_EQ(list->x, 4);
    EXPECT_EQ(list->y, 91);
  }
}

TEST_F(ExchangeShopDialogsTest, ThePvpPointShopsTakeTheirSizeFromTheSecondFrame) {
  const int32_t slot = GuiSpriteSlot(u"Dialog_Shop_Pvppoint.spr");
  // The two frames differ in both measures, so the result tells which one was used: frame 0 would
  // give 50 by 20, frame 1 gives 330 by 400. They must be in the slot before Build().
  auto made = test::FramesOfSize({{50, 20}, {330, 400}});
  jSprite& s = GlobalSpriteTable()[static_cast<size_t>(slot)];
  // The frames are moved and not copied, so made no longer holds them afterwards. The count goes
  // along with them to keep the slot's two fields in step.
  s.frames = std::move(made->frames);
  s.frameCount = made->frameCount;
  Build();
  for (const CGUIDialog* d : {&D().PvpPointExchangeDialog, &D().PvpPointExchangeSecondDialog}) {
    EXPECT_EQ(d->frameIndex, 1);
    EXPECT_EQ(d->width, 330);
    EXPECT_EQ(d->height, 400);
    EXPECT_EQ(d->GetButton(1)->x, 300);
  }
  // The trade shop stands as the counterexample that stays on frame 0.
  EXPECT_EQ(D().TradeShopDialog.frameIndex, 0);
}

TEST_F(ExchangeShopDialogsTest, WithoutASecondFrameThePvpPointShopsHaveNoSize) {
  // The slot gets a single frame of 50 by 20, so there is no frame 1 to measure. The dialogs must
  // then come out as 0 by 0 and not fall back on the first frame's size.
  Give(GuiSpriteSlot(u"Dialog_Shop_Pvppoint.spr"), {50, 20}, 1);
  Build();
  EXPECT_EQ(D().PvpPointExchangeDialog.width, 0);
  EXPECT_EQ(D().PvpPointExchangeDialog.height, 0);
}

TEST_F(ExchangeShopDialogsTest, TheFeatureBuilderKnowsOnlyItsKinds) {
  // None of these kinds may build either dialog. Having no controls is the sign of a dialog that
  // was not built, so both must be empty when the case starts.
  for (int32_t kind : {7, 13, 0}) BuildShop(kind);
  EXPECT_EQ(D().EventExchangeShopDialog.controls.GetSize(), 0);
  EXPECT_EQ(D().ExchangeShopDialog.controls.GetSize(), 0);
  // Kind 9 runs before kind 8, which leaves room to check in between that building the one shop
  // does not touch the other.
  BuildShop(9);
  EXPECT_EQ(D().ExchangeShopDialog.id, kExchangeShopDialogId);
  EXPECT_EQ(D().EventExchangeShopDialog.controls.GetSize(), 0);
  BuildShop(8);
  EXPECT_EQ(D().EventExchangeShopDialog.id, kEventExchangeShopDialogId);
}

TEST_F(ExchangeShopDialogsTest, TheShopsRegisterInTheirOrderWithTheFeaturesTwoBeforeTheLast) {
  Build();
  // The event exchange shop and the exchange shop stand before the Suyohwa dialog here, though
  // Members() lists them after it. Only this list speaks for the order of registration.
  const std::vector<uint32_t> wanted = {kNpcNumberEntryDialogId,         kBloodSeedExchangeDialogId,
                                        kHellExchangeDialogId,           kJungsuExchangeDialogId,
                                        kProtectExchangeDialogId,        kPvpPointExchangeDialogId,
                                        kPvpPointExchangeSecondDialogId, kSeventhEventShopDialogId,
                                        kSeventhEventShopSecondDialogId, kTradeShopDialogId,
                                        kTradeShopSecondDialogId,        kEventExchangeShopDialogId,
                                        kExchangeShopDialogId,           kSuyohwaTradeDialogId};
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    const uint32_t id = GUIManager.dialogList.GetAt(i)->id;
    // Other ids are passed over, so the comparison shows the relative order and not that the shops
    // are direct neighbours. A shop registered twice is pushed twice and fails.
    if (std::find(wanted.begin(), wanted.end(), id) != wanted.end()) order.push_back(id);
  }
  EXPECT_EQ(order, wanted);
}

}  // namespace
}  // namespace vaelmoor
