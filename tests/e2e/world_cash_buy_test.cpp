// The cash shop's buy dialog over the sample world's own pictures: the shop's opening loads the
// dialog's picture and its OK and CANCEL with the rest of the shop, so the dialog stands in its
// frame and its buttons have their pictures' size to be clicked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/cash_shop/cash_shop.h"
#include "features/features_state.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "tables/resource_path_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "world/world_cash_shop_art.h"
#include "world/world_generator.h"

namespace vaelmoor::world {
namespace {

class WorldCashBuyTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    std::string error;
    GenerateWorld(".", LaunchForm::kArea, error);
    ASSERT_TRUE(error.empty()) << error;
    ClearPathCache();
    // The resource table names each picture's folder.
    CreateAndLoad(g_pResourcePathTbl);
    ResetFeaturesState();
  }
  void TearDown() override {
    if (shop_ != nullptr) shop_->CloseCashShop();
    shop_.reset();
    CashBuyDialogs& dialogs = GetCashBuyDialogs();
    for (CGUIDialog* d : {&dialogs.CashBuyDialog, &dialogs.CashGiftDialog,
                          &dialogs.CashLoadingDialog, &dialogs.LimitedEditionDialog}) {
      d->RemoveAllControls();
      d->SetVisible(0);
    }
    ResetFeaturesState();
    g_pResourcePathTbl.reset();
  }
  std::unique_ptr<CashShop> shop_;
};

TEST_F(WorldCashBuyTest, TheBuyAndGiftDialogsStandInTheirPicturesWithButtonsToClick) {
  shop_ = std::make_unique<CashShop>();
  shop_->OpenCashShop();
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  struct Case {
    const char* what;
    CGUIDialog* dialog;
    const char* picture;
    uint32_t ok, cancel;
  };
  for (const Case& c : {Case{"buy", &dialogs.CashBuyDialog, "dialog_buy.spr", kCashBuyOkButton,
                             kCashBuyCancelButton},
                        Case{"gift", &dialogs.CashGiftDialog, "dialog_gift.spr", 70110, 70111}}) {
    const auto art = CashShopArt(c.picture);
    ASSERT_TRUE(art.has_value()) << c.picture;
    ASSERT_NE(c.dialog->sprite, nullptr) << c.what << ": no picture";
    EXPECT_EQ(c.dialog->width, art->front().width()) << c.what;
    EXPECT_EQ(c.dialog->height, art->front().height()) << c.what;
    for (uint32_t id : {c.ok, c.cancel}) {
      const CGUIButton* button = c.dialog->GetButton(id);
      ASSERT_NE(button, nullptr) << c.what << " " << id;
      EXPECT_GT(button->width, 0) << c.what << " " << id << " has no size to click";
      EXPECT_GT(button->height, 0) << c.what << " " << id;
    }
  }
}

// Each figure row of the two dialogs (what the cash and the bonus pay, and the total) and each
// box of the gift (the friend's name, the message) has its caption drawn left of it or above it
// in the dialog's picture: the gift dialog showed three bare figures and two unnamed boxes.
TEST_F(WorldCashBuyTest, TheBuyAndGiftDialogsNameTheirFiguresAndBoxes) {
  shop_ = std::make_unique<CashShop>();
  shop_->OpenCashShop();
  CashBuyDialogs& dialogs = GetCashBuyDialogs();
  struct Caption {
    uint32_t control;
    bool above;  // above the control, else left of it
  };
  struct Case {
    CGUIDialog* dialog;
    const char* picture;
    std::vector<Caption> captions;
  };
  const Case cases[] = {
      {&dialogs.CashBuyDialog, "dialog_buy.spr", {{70030, false}, {70031, false}, {70032, false}}},
      {&dialogs.CashGiftDialog,
       "dialog_gift.spr",
       {{70130, false}, {70131, false}, {70132, false}, {70120, false}, {70121, true}}},
  };
  for (const Case& c : cases) {
    const Canvas art = CashShopArt(c.picture)->front();
    const Canvas::Colour panel = art.At(art.width() / 2, 30);
    for (const Caption& caption : c.captions) {
      const CGUIControl* control = c.dialog->GetControlById(caption.control);
      ASSERT_NE(control, nullptr) << c.picture << " " << caption.control;
      // Where the caption stands: the strip left of the control on its first text line, or
      // the strip over its top left.
      const int left = caption.above ? control->x : 12;
      const int right = caption.above ? control->x + 60 : control->x - 4;
      const int top = caption.above ? control->y - 14 : control->y;
      const int bottom = caption.above ? control->y - 4 : control->y + 12;
      bool drawn = false;
      for (int y = top; y < bottom && !drawn; ++y)
        for (int x = left; x < right && !drawn; ++x) {
          const Canvas::Colour p = art.At(x, y);
          drawn = p.r != panel.r || p.g != panel.g || p.b != panel.b;
        }
      EXPECT_TRUE(drawn) << c.picture << ": control " << caption.control << " at (" << control->x
                         << ", " << control->y << ") has no caption";
    }
  }
}

}  // namespace
}  // namespace vaelmoor::world
