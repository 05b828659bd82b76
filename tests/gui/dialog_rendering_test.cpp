/*
 * Checks how dialogs draw themselves, at two levels. The RenderTest cases use sprites that log
 * their draw calls and compare the order, colours and fonts with what each kind of dialog should
 * produce. PixelTest draws real images through a render device and reads single pixels back from
 * the back buffer. In the logged cases the order_ list gives each image a number, so it must be
 * filled in step with the controls a case adds.
 */
#include <fstream>
#include <initializer_list>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gui/auction_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "platform/window_system.h"
#include "support/dib_sprite_image.h"
#include "support/static_content_port_fake.h"
#include "tables/j_file.h"

namespace vaelmoor {
namespace {

using test::ImageDrawCall;

// The font current while a control draws.
jFont* fontSeenByControls = nullptr;
// Installed as the render hook of the static content port, it records the font in use at the
// moment a control draws, which cannot be seen once OnRender has returned.
bool ProbeFont(CGUIStatic&) {
  fontSeenByControls = GetGuiServices().textRenderer->CurrentFont();
  return true;
}

class RenderTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    test::MakeSprite(background_, {{100, 80}, {100, 80}}, &calls_, &releases_);
  }
  // The images drawn, in order, as indexes into `order_` (-1 for anything else).
  std::vector<int> Drawn() const {
    // Turns the logged image pointers into small numbers, so an expected order can be written as a
    // list such as {0, 1, 3}. An image that was not registered shows up as -1 instead of being
    // dropped, so unexpected drawing still fails the comparison.
    std::vector<int> out;
    for (const ImageDrawCall& c : calls_) {
      int found = -1;
      for (size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == c.image) found = static_cast<int>(i);
      out.push_back(found);
    }
    return out;
  }
  // Adding a control also appends its image to order_, so its number is the length of the list at
  // that moment. Cases therefore assign order_ with the background first and add the controls
  // afterwards.
  CGUIStatic* Static(CGUIDialog& d, uint32_t id, jSprite& image) {
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(d.AddStatic(id, 0, 0, &image, 0, 1, &s));
    order_.push_back(image.frames[0].image.get());
    return s;
  }
  jSprite background_;
  jSprite pictures_[4];
  std::vector<const SpriteImage*> order_;
};

TEST_F(RenderTest, GeneralPathDrawsBackgroundThenVisibleControlsInArrayOrder) {
  CGUIDialog& d = Dialog(5555, 10, 20, 100, 80);
  d.sprite = &background_;
  d.opacity = 0x80;
  order_.push_back(background_.frames[0].image.get());
  for (auto& p : pictures_) test::MakeSprite(p, {{8, 8}}, &calls_, &releases_);
  Static(d, 1, pictures_[0]);
  // The hidden control still takes number 2 in order_, which is why the expected list jumps from 1
  // to 3.
  Static(d, 2, pictures_[1])->visible = 0;
  Static(d, 3, pictures_[2]);
  d.OnRender();
  EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 3}));
  // The dialog's opacity of 0x80 becomes the top byte of the colour, over an otherwise white
  // value.
  EXPECT_EQ(calls_[0].colour, 0x80FFFFFFu);  // with the dialog's opacity
  EXPECT_EQ(calls_[0].x, 10);
  EXPECT_EQ(calls_[0].y, 20);

  calls_.clear();
  d.visible = 0;
  d.OnRender();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(RenderTest, CaseDialogsMoveTheirNamedControlsAndDimTheScreen) {
  for (auto& p : pictures_) test::MakeSprite(p, {{8, 8}}, &calls_, &releases_);
  jSprite fill;
  test::MakeSprite(fill, {{1, 1}}, &calls_, &releases_);
  // The dimming rectangle is drawn with this shared sprite, so it needs a logging image before it
  // can appear in the call list.
  GetGuiServices().fillSprite = &fill;

  CGUIDialog& minimap = Dialog(kMinimapDialogId, 0, 0, 100, 80);
  minimap.sprite = &background_;
  // Starts the numbering again: 0 is the background, and the three controls that follow become 1,
  // 2 and 3. The expected {1, 0, 2} thus has the view under the background and no call for the
  // chat room button.
  order_ = {background_.frames[0].image.get()};
  Static(minimap, kMinimapView, pictures_[0]);  // drawn before the background
  Static(minimap, 28010, pictures_[1]);
  Static(minimap, kMinimapChatRoomButton, pictures_[2]);  // its own drawing belongs to the overlays
  minimap.OnRender();
  EXPECT_EQ(Drawn(), (std::vector<int>{1, 0, 2}));

  calls_.clear();
  CGUIDialog& upgrade = Dialog(kAuctionSearchDialogId, 0, 0, 100, 80);
  upgrade.sprite = &background_;
  CGUIComboBox* combo = nullptr;
  upgrade.AddComboBox(kAuctionSearchGroupCombo, 0, 0, 10, 10, nullptr, 0, 0, &combo);
  // A closed combo box draws only its drop button, from its group's sprite.
  jSprite& drop_button = GlobalSpriteTable()[CGUIComboBox::kButtonSpriteSlots[0]];
  test::MakeSprite(drop_button, {{8, 8}}, &calls_, &releases_);
  // Here 1 is the dimming fill and 2 the drop button, so the page button added next becomes 3. The
  // combo box was added before it but must be drawn after it, hence 3 before 2 in the expected
  // order.
  order_ = {background_.frames[0].image.get(), fill.frames[0].image.get(),
            drop_button.frames[0].image.get()};
  Static(upgrade, kAuctionSearchPageRightButton, pictures_[1]);
  upgrade.OnRender();
  // Dimming, background, the other controls, then the combo box on top of them all.
  EXPECT_EQ(Drawn(), (std::vector<int>{1, 0, 3, 2}));
  // Half-transparent black, stretched over the full 1024 x 768 screen rather than over the 100 x
  // 80 dialog.
  EXPECT_EQ(calls_[0].colour, 0x7F000000u);
  EXPECT_EQ(calls_[0].right, 1024);
  EXPECT_EQ(calls_[0].bottom, 768);

  calls_.clear();
  upgrade.sprite = nullptr;  // no background: no dimming either
  upgrade.OnRender();
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 2}));

  calls_.clear();
  CGUIDialog& shop = Dialog(71654, 0, 0, 100, 80);
  order_ = {pictures_[0].frames[0].image.get()};
  CGUIButton* never = nullptr;
  // The button has an image and its dialog is rendered, yet no call may be logged: this dialog
  // leaves the control to be skipped by its id.
  shop.AddButton(kCashBuyTopButton, 0, 0, &pictures_[0], 0, 1, &never);
  shop.OnRender();
  EXPECT_TRUE(calls_.empty());
}

// The cases are found by id from their table's lowest id to its highest: each dialog draws its
// named control before the background, a plain id of a case's neighbourhood draws the general way.
TEST_F(RenderTest, EveryCaseIdFindsItsOwnCaseAndNeighbourIdsNone) {
  for (auto& p : pictures_) test::MakeSprite(p, {{8, 8}}, &calls_, &releases_);
  struct Row {
    uint32_t dialog;
    uint32_t first;  // drawn before the background (0: the general path)
  };
  const Row rows[] = {
      {kCharacterDialogId, kCharacterPanelTab}, {kCharacterDialogId - 1, 0},
      {kMinimapDialogId, kMinimapView},         {kMinimapDialogId + 1, 0},
      {kChatRoomDialogId, kChatRoomTitle},      {kChatRoomDialogId + 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dialog);
    calls_.clear();
    order_ = {background_.frames[0].image.get()};
    CGUIDialog& d = Dialog(row.dialog, 0, 0, 100, 80);
    d.sprite = &background_;
    // Neighbour rows have no named control, so a plain id 7 takes its place. The picture is number
    // 1 either way, and only its position relative to background 0 tells the two paths apart.
    Static(d, row.first != 0 ? row.first : 7, pictures_[0]);
    Static(d, 8, pictures_[1]);
    d.OnRender();
    if (row.first != 0)
      EXPECT_EQ(Drawn(), (std::vector<int>{1, 0, 2}));
    else
      EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
  }
}

TEST_F(RenderTest, FontSetsSelectBeforeDrawingAndRestoreSlotZeroAfter) {
  Renderer();
  test::WriteTestFont("second.fnt");
  auto& slot1 = FontFiles[1];
  // Zeroing the whole entry first leaves a terminator behind the 10 characters of the name, which
  // copy_n does not add.
  slot1.fill(0);
  std::copy_n("second.fnt", 10, slot1.begin());
  CTextRenderer& r = Renderer();
  // Each font is selected once just to learn its pointer, because the checks below compare
  // CurrentFont by address.
  ASSERT_TRUE(r.SelectFont("second.fnt"));
  jFont* second = r.CurrentFont();
  ASSERT_TRUE(r.SelectFont("font.fnt"));
  jFont* first = r.CurrentFont();

  test::StaticContentPortFake content;
  content.render = &ProbeFont;
  for (uint32_t id : std::initializer_list<uint32_t>{kInventoryDialogId, kPetBarDialogId, 5555u}) {
    CGUIDialog& d = Dialog(id, 0, 0, 100, 80);
    CGUIStatic* s = nullptr;
    d.AddStatic(1, 0, 0, nullptr, 0, 1, &s);
    // Selected again before every dialog, so the check after drawing is meaningful: the first font
    // shows that slot 0 was restored, while the second font, expected for id 5555, shows that
    // nothing was touched.
    r.SelectFont("second.fnt");
    d.OnRender();
    SCOPED_TRACE(id);
    if (id == kInventoryDialogId) {
      EXPECT_EQ(fontSeenByControls, second);  // set A draws with slot 1
    }
    if (id == kPetBarDialogId) {
      EXPECT_EQ(fontSeenByControls, second);  // set R only: whatever was current
    }
    EXPECT_EQ(r.CurrentFont(), id == 5555 ? second : first);
  }
}

using test::DibImage;

// Writes the lowest byte first whatever the byte order of the host, so 4 becomes 4, 0, 0, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A one-frame sprite of a w x h image of one colour (blue, green, red, alpha bytes).
void SolidSprite(jSprite& sprite, int w, int h, uint8_t b, uint8_t g, uint8_t r) {
  std::vector<uint8_t> rec;
  PutU32(rec, 4);  // 32-bit pixels
  PutU32(rec, 0);
  PutU32(rec, 2);
  rec.insert(rec.end(), {255, 0, 255});
  PutU32(rec, w);
  PutU32(rec, h);
  PutU32(rec, w * h);
  for (int i = 0; i < w * h; ++i) rec.insert(rec.end(), {b, g, r, 255});
  // The stream is a temporary, so it is flushed and closed at the end of this statement; the file
  // has to be complete before jFile opens it.
  std::ofstream("img.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
  auto image = std::make_unique<DibImage>();
  jFile f;
  ASSERT_EQ(f.Open(u"img.bin", jFile::kBinaryRead), 1);
  ASSERT_TRUE(image->dib.Read(f, true));
  image->width = image->displayWidth = static_cast<uint16_t>(w);
  image->height = image->displayHeight = static_cast<uint16_t>(h);
  sprite.Clear();
  sprite.frameCount = 1;
  sprite.frames = std::make_unique<jSpriteFrame[]>(1);
  sprite.frames[0].image = std::move(image);
  sprite.imagesLoaded = 1;
}

class PixelTest : public test::GuiTest {
 protected:
  // Window, device and global pointer are set up in that order because each needs the one before.
  // If an ASSERT fails here, googletest skips the test body but still runs TearDown.
  void SetUp() override {
    GuiTest::SetUp();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("gui", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  }
  void TearDown() override {
    // The sprites give up their images while the device is still alive and reachable through the
    // global pointer, which is cleared only afterwards.
    background_.Clear();
    button_.Clear();
    g_pRenderDevice = nullptr;
    GuiTest::TearDown();
  }
  uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(x, y, 1, 1, p));
    // The top byte is masked off so that alpha does not take part in the comparison, leaving red,
    // green and blue. A failed read yields 0, the same as black, but has already been reported by
    // the EXPECT above.
    return p.empty() ? 0 : p[0] & 0xFFFFFF;
  }
  // Members are destroyed in reverse order, so the device goes before the window it was created
  // on.
  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  jSprite background_, button_;
};

TEST_F(PixelTest, DialogDrawsItsBackgroundAndItsButtonAtTheButtonsPlace) {
  SolidSprite(background_, 60, 40, 255, 0, 0);  // blue
  SolidSprite(button_, 10, 6, 0, 0, 255);       // red
  CGUIDialog& d = Dialog(5555, 100, 50, 60, 40);
  d.sprite = &background_;
  CGUIButton* b = nullptr;
  ASSERT_TRUE(d.AddButton(1, 20, 12, &button_, 0, 1, &b));
  d.Refresh();
  // A black back buffer makes any pixel outside the dialog read as 0, distinct from both the blue
  // background and the red button.
  device_.Clear(0xFF000000, 1.0f);
  d.OnRender();
  // The samples sit on both sides of each edge, so an error of one pixel shows. The dialog covers
  // x 100 to 159 and y 50 to 89; the 10 x 6 button starts at (120, 62) and so ends at (129, 67).
  EXPECT_EQ(Pixel(99, 50), 0u);          // left of the dialog
  EXPECT_EQ(Pixel(100, 50), 0x0000FFu);  // the dialog's top-left pixel
  EXPECT_EQ(Pixel(159, 89), 0x0000FFu);  // its bottom-right pixel
  EXPECT_EQ(Pixel(160, 89), 0u);
  EXPECT_EQ(Pixel(119, 62), 0x0000FFu);  // just left of the button
  EXPECT_EQ(Pixel(120, 62), 0xFF0000u);  // the button at dialog + (20, 12)
  EXPECT_EQ(Pixel(129, 67), 0xFF0000u);
  EXPECT_EQ(Pixel(130, 67), 0x0000FFu);
  EXPECT_EQ(Pixel(129, 68), 0x0000FFu);
}

}  // namespace
}  // namespace vaelmoor
