// The name plates' depth clip on the headless GL device: a name shows only inside its own box.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/render_text_device.h"
#include "gui/gui_services.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/window_system.h"
#include "resources/motion_set.h"
#include "resources/text_renderer.h"
#include "resources/text_test_support.h"
#include "scene_test_support.h"
#include "solid_sprite_support.h"
#include "support/dib_sprite_image.h"
#include "support/test_text_renderer.h"
#include "tables/j_file.h"
#include "world/map_view.h"
#include "world/scene_draw_support.h"

namespace vaelmoor::test {
namespace {

class NameClipPixelTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("names", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    SolidSprite(box_, 4, 4, 255, 255, 255);
    scene().nameBoxSprite = &box_;
    scene().mapView = std::make_unique<jMapView>();
    scene().mapView->worldRect = {0, 0, 4096, 4096};
    scene().mapView->SetCameraPos(0.0f, 0.0f);
    SolidSprite(body_, 2, 2, 0, 0, 0);
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  void TearDown() override {
    GetGuiServices().textRenderer = nullptr;
    renderer_.reset();
    scene().mapView.reset();
    box_.Clear();
    body_.Clear();
    g_pRenderDevice = nullptr;
    SetRect(DrawClipRect, 0, 0, 0, 0);
    SceneTest::TearDown();
  }
  uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(x, y, 1, 1, p));
    return p.empty() ? 0 : p[0] & 0xFFFFFF;
  }
  static bool White(uint32_t rgb) {
    return (rgb & 0xFF) > 0xE0 && ((rgb >> 8) & 0xFF) > 0xE0 && ((rgb >> 16) & 0xFF) > 0xE0;
  }

  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  RenderTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  jSprite box_, body_;
  jMotionSet motions_;
};

TEST_F(NameClipPixelTest, ANameShowsOnlyInsideItsOwnBox) {
  jObject_MyPlayer* own = scene().CreateMyPlayer(&body_, &motions_, 1, 0, 300.0, 200.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->layer = 1;
  // 25 glyphs of 8 pixels: 200 pixels, wider than the widest box (138).
  own->name.Assign(u"AAAAAAAAAAAAAAAAAAAAAAAAA");
  int32_t x = 0, y = 0;
  own->GetScreenPos(*scene().mapView->GetViewRect(), &x, &y);
  const int32_t text_left = x - 100;  // centred
  const int32_t text_top = y + 24;    // the test font is 14 rows: its box 17, the text a row up
  const int32_t box_left = x - 69;
  const int32_t box_right = x + 69;  // exclusive

  device_.Clear(0xFF0000FFu, 1.0f);  // blue
  ASSERT_EQ(device_.BeginScene(), 0);
  scene().Draw(1, 255, 255, 255, 255, own, false);
  device_.EndScene();

  int inside = 0, outside = 0;
  for (int32_t g = 0; g < 25; ++g) {
    // The solid pixel of each glyph is its top-left one.
    const int32_t gx = text_left + 8 * g;
    const bool white = White(Pixel(gx, text_top));
    if (gx >= box_left && gx < box_right) {
      inside += white ? 1 : 0;
      EXPECT_TRUE(white) << "glyph " << g << " inside the box at " << gx;
    } else {
      outside += white ? 1 : 0;
      EXPECT_FALSE(white) << "glyph " << g << " outside the box at " << gx;
    }
  }
  EXPECT_GT(inside, 10);
  EXPECT_EQ(outside, 0);
  // The box itself is there: darkened blue around the name.
  const uint32_t in_box = Pixel(x - 60, y + 35);
  EXPECT_LT(in_box & 0xFF, 0xC0u) << std::hex << in_box;
  EXPECT_GT(in_box & 0xFF, 0x40u) << std::hex << in_box;
  EXPECT_EQ(Pixel(x - 80, y + 35), 0x0000FFu);

  // The clip leaves the depth test off: a second frame draws the name again the same way.
  device_.Clear(0xFF0000FFu, 1.0f);
  scene().Draw(1, 255, 255, 255, 255, own, false);
  EXPECT_TRUE(White(Pixel(text_left + 8 * 12, text_top)));
  EXPECT_FALSE(White(Pixel(text_left, text_top)));
}

// While the name and the guild tag slide past each other, each shows only inside the box: the
// one on its way in above it and the one on its way out below it stay hidden.
TEST_F(NameClipPixelTest, TheSlidingNameAndTagStayInsideTheBox) {
  jObject_MyPlayer* own = scene().CreateMyPlayer(&body_, &motions_, 1, 0, 300.0, 200.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->layer = 1;
  own->name.Assign(u"AAAA");
  const std::u16string guild = u"BB";
  std::copy(guild.begin(), guild.end(), own->m_guildName.begin());
  int32_t x = 0, y = 0;
  own->GetScreenPos(*scene().mapView->GetViewRect(), &x, &y);
  for (const bool depthOnly : {false, true})
    for (const uint8_t flipped : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(testing::Message() << "flipped " << int(flipped) << " depth only " << depthOnly);
      SetNameClipByDepthOnly(depthOnly);
      NamePlateRecord& roll = own->m_marks.nameRoll;
      roll.flipped = flipped;
      roll.sliding = 1;
      roll.slide = 7.5f;
      roll.Place(x, y);
      device_.Clear(0xFF0000FFu, 1.0f);
      ASSERT_EQ(device_.BeginScene(), 0);
      scene().Draw(1, 255, 255, 255, 255, own, false);
      device_.EndScene();
      // Mid-slide one text's top row lies above the box and the other's below it.
      std::vector<uint32_t> pixels;
      ASSERT_TRUE(device_.ReadBackBuffer(0, 0, GetScreenWidth(), GetScreenHeight(), pixels));
      // A row the box covers holds darkened blue; a bright pixel in any other row leaked.
      int32_t outside = 0, boxRows = 0, inside = 0;
      for (int32_t row = y - 20; row < y + 40; ++row) {  // the guild line lies below
        int32_t white = 0;
        bool box = false;
        for (int32_t col = x - 40; col < x + 40; ++col) {
          const uint32_t rgb = pixels[static_cast<size_t>(row * GetScreenWidth() + col)] & 0xFFFFFF;
          // The name is white, the guild tag light yellow: both bright in red and green.
          const bool bright = ((rgb >> 16) & 0xFF) > 0xE0 && ((rgb >> 8) & 0xFF) > 0xE0;
          white += bright ? 1 : 0;
          box = box || (rgb != 0x0000FFu && !bright && (rgb & 0xFF) > 0x40 && (rgb & 0xFF) < 0xC0);
        }
        boxRows += box ? 1 : 0;
        (box ? inside : outside) += white;
      }
      SetNameClipByDepthOnly(false);
      EXPECT_GT(boxRows, 0);
      EXPECT_EQ(outside, 0);
      EXPECT_GT(inside, 0);
    }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(NameClipPixelTest, AnotherPlayersNameStaysInItsBoxAndVanishesWithoutOne) {
  jObject_Player* other = scene().players.At(0);
  other->inUse = 1;
  other->visible = 1;
  other->layer = 1;
  other->sprite = &body_;
  other->motionSet = &motions_;
  other->SetPos(300.0, 200.0);
  other->name.Assign(u"AAAAAAAAAAAAAAAAAAAAAAAAA");  // 200 pixels, box 138
  int32_t x = 0, y = 0;
  other->GetScreenPos(*scene().mapView->GetViewRect(), &x, &y);
  const int32_t text_left = x - 100;
  const int32_t text_top = y + 24;  // (x, y + 10 + 15), a row up for the 14-row font
  struct Case {
    uint8_t hide_code;
    int inside;  // glyphs expected to show inside the box
  };
  for (const Case& c : {Case{0, 18}, Case{5, 0}}) {
    SCOPED_TRACE(int(c.hide_code));
    other->m_marks.nameHideCode = c.hide_code;
    device_.Clear(0xFF0000FFu, 1.0f);
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    int inside = 0, outside = 0;
    for (int32_t g = 0; g < 25; ++g) {
      const int32_t gx = text_left + 8 * g;
      const bool white = White(Pixel(gx, text_top));
      if (gx >= x - 69 && gx < x + 69)
        inside += white ? 1 : 0;
      else
        outside += white ? 1 : 0;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, c.inside);
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Where the box fills its rectangle the texts are cut to it without the depth test: the frame
// must be the depth test's to the pixel, whatever part of a text lies outside its box.
TEST_F(NameClipPixelTest, CuttingTheTextsGivesTheDepthClipsPixels) {
  jSprite holed;
  SolidSprite(holed, 2, 1, 255, 255, 255, 1);  // its right half clear
  struct Case {
    const char* name;
    jSprite* box;
    uint32_t colour;
    int32_t dx;
    bool shows;  // some of the text shows
  };
  const Case cases[] = {
      {"wider than its box", &box_, 0x96000000u, 0, true},
      {"past its box's right edge", &box_, 0x96000000u, 60, true},
      {"no box", nullptr, 0, 0, false},
      {"a box whose colour the alpha test drops", &box_, 0x00000000u, 0, false},
      {"a box with a clear half", &holed, 0x96000000u, 0, true},
  };
  const std::u16string name = u"AAAAAAAAAAAAAAAAAAAA";  // 160 pixels, boxes 100
  // The test font's glyphs are solid in their top-left pixel only: the text's rows are moved
  // from above the box (rows y - 7 to y + 7) to below it.
  auto frame = [&](const Case& c, bool depthOnly) {
    SetNameClipByDepthOnly(depthOnly);
    device_.Clear(0xFF0000FFu, 1.0f);
    EXPECT_EQ(device_.BeginScene(), 0);
    // Plates side by side whose boxes overlap, each cut by its own box only.
    for (int32_t i = 0; i < 18; ++i) {
      const int32_t x = 100 + 30 * i, y = 300 + 4 * (i % 3);
      BeginNameClip(c.box, x, y, 100, 15, c.colour);
      renderer_->DrawText(x + c.dx, y - 9 + i, name, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
      EndNameClip(c.box, x, y, 100, 15);
    }
    device_.EndScene();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device_.ReadBackBuffer(0, 0, GetScreenWidth(), GetScreenHeight(), pixels));
    SetNameClipByDepthOnly(false);
    return pixels;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint32_t> depth = frame(c, true);
    const std::vector<uint32_t> cut = frame(c, false);
    ASSERT_EQ(depth.size(), cut.size());
    size_t differ = 0, white = 0;
    for (size_t i = 0; i < depth.size(); ++i) {
      differ += depth[i] != cut[i] ? 1 : 0;
      white += White(depth[i] & 0xFFFFFF) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(white > 0, c.shows) << white << " white pixels";
  }
  holed.Clear();
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// A font of 16 rows, every pixel solid, as tall as the sample world's: the boxes grow to 19 rows
// about their middle, and the texts must stand inside them whole, above the gauges' row y + 40.
TEST_F(NameClipPixelTest, ATallerFontsPlateTextsStayWholeInsideTheirBoxes) {
  constexpr int kRows = 16;
  {
    ByteWriter w;
    w.U16(static_cast<uint16_t>('z' - ' ' + 1)).U32(0).U8(4);
    for (int code = ' '; code <= 'z'; ++code) {
      w.U16(static_cast<uint16_t>(code)).U8(8).U8(kRows);
      w.Bytes(std::vector<uint8_t>(PackedGlyphBytes(8, kRows, 4), 0xFF));
    }
    w.Save("tall.fnt");
  }
  for (auto& slot : FontFiles) {
    slot.fill(0);
    std::copy_n("tall.fnt", 8, slot.begin());
  }
  ASSERT_TRUE(renderer_->SelectFont("tall.fnt"));
  ASSERT_EQ(renderer_->GetFontHeight(), kRows);

  jObject_MyPlayer* own = scene().CreateMyPlayer(&body_, &motions_, 1, 0, 300.0, 200.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  own->layer = 1;
  own->name.Assign(u"AAAA");
  jObject_Player* other = scene().players.At(0);
  other->sprite = &body_;
  other->motionSet = &motions_;
  other->layer = 1;
  other->SetPos(300.0, 200.0);
  other->name.Assign(u"AAAA");
  struct Case {
    const char* name;
    bool own;
    const char16_t* guild;  // the own plate's tag text, shown while the roll rests unswapped
  };
  for (const Case& c : {Case{"own name", true, u""}, Case{"own guild tag", true, u"BB"},
                        Case{"another player's name", false, u""}}) {
    for (const bool depthOnly : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (depthOnly ? ", depth clip" : ", cut"));
      own->inUse = c.own ? 1 : 0;
      other->inUse = c.own ? 0 : 1;
      other->visible = c.own ? 0 : 1;
      own->m_guildName.fill(0);
      std::copy_n(c.guild, std::char_traits<char16_t>::length(c.guild), own->m_guildName.begin());
      jObject& shown = c.own ? static_cast<jObject&>(*own) : static_cast<jObject&>(*other);
      int32_t x = 0, y = 0;
      shown.GetScreenPos(*scene().mapView->GetViewRect(), &x, &y);
      own->m_marks.nameRoll = {};
      own->m_marks.nameRoll.Place(x, y);
      SetNameClipByDepthOnly(depthOnly);
      device_.Clear(0xFF0000FFu, 1.0f);
      ASSERT_EQ(device_.BeginScene(), 0);
      scene().Draw(1, 255, 255, 255, 255, c.own ? own : nullptr, false);
      device_.EndScene();
      SetNameClipByDepthOnly(false);
      std::vector<uint32_t> pixels;
      ASSERT_TRUE(device_.ReadBackBuffer(0, 0, GetScreenWidth(), GetScreenHeight(), pixels));
      // The rows of the plate (the guild line below it stands past x + 40's reach only when
      // shown: none here but the own tag's, which is the plate's own text).
      int32_t first = -1, last = -1, rows = 0;
      for (int32_t row = y; row < y + 44; ++row) {
        bool bright = false;
        for (int32_t col = x - 12; col < x + 12; ++col) {
          const uint32_t rgb = pixels[static_cast<size_t>(row * GetScreenWidth() + col)];
          bright = bright || (((rgb >> 16) & 0xFF) > 0xE0 && ((rgb >> 8) & 0xFF) > 0xE0);
        }
        if (!bright) continue;
        if (first < 0) first = row;
        last = row;
        ++rows;
      }
      EXPECT_EQ(rows, kRows) << "rows " << first << " to " << last << " of y " << y;
      EXPECT_GE(first, y + 21);  // the box's top row
      EXPECT_LT(last, y + 40);   // the gauges' row
    }
  }
  own->m_guildName.fill(0);
}

}  // namespace
}  // namespace vaelmoor::test
