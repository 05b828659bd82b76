/*
 * Renders one dialog at a time and checks what its id adds to the ordinary control drawing: extra
 * pictures, texts, previews and moved positions. The fixture fills sprites with recording images,
 * `Render` draws a dialog into an emptied record, and `DrawsOf` turns that record into frame
 * numbers and positions. The fakes for stage, player, items and features supply the conditions.
 * Rendering also changes state, such as a countdown or a dialog's position, so the number and
 * order of `Render` calls matter.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "gui/beauty_shop_ids.h"
#include "gui/dialog_overlays.h"
#include "gui/event_integration_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/shared_control_ids.h"
#include "gui/toolkit_rules_test_support.h"
#include "gui/war_result_panic_ids.h"

namespace vaelmoor {
namespace {

using test::FrameIn;
using test::ImageDrawCall;

// Expected positions include the place where `At` puts a dialog, (100, 200): a button at (30, 40)
// inside it is drawn at (130, 240).
class OverlayTest : public test::ToolkitRulesTest {
 protected:
  // A sprite of `count` frames, frame f being (10 + f) x (10 + f).
  static void Frames(jSprite& s, int count, std::vector<ImageDrawCall>* calls, int* releases) {
    // Clears first because the same sprite or global table slot can be filled more than once.
    s.Clear();
    s.frameCount = count;
    s.frames = std::make_unique<jSpriteFrame[]>(count);
    for (int f = 0; f < count; ++f) {
      auto image = std::make_unique<test::RecordingSpriteImage>(calls, releases);
      // The size grows with the frame number, so the centring of a picture can be checked frame by
      // frame.
      image->width = image->displayWidth = static_cast<uint16_t>(10 + f);
      image->height = image->displayHeight = static_cast<uint16_t>(10 + f);
      s.frames[f].image = std::move(image);
    }
    // The frames are made here and not loaded from a file, so the sprite has to be marked as
    // loaded by hand.
    s.imagesLoaded = 1;
  }
  // The draws of `s` in the last rendering: (frame, x, y).
  std::vector<std::tuple<int, int32_t, int32_t>> DrawsOf(const jSprite& s) const {
    // Keeps the drawing order. A call for an image of some other sprite gives a negative frame and
    // is left out, so each sprite can be checked by itself.
    std::vector<std::tuple<int, int32_t, int32_t>> out;
    for (const ImageDrawCall& c : calls_)
      if (int f = FrameIn(s, c); f >= 0) out.emplace_back(f, c.x, c.y);
    return out;
  }
  void Render(CGUIDialog& d) {
    // Without this, draws of earlier renderings would be counted again.
    calls_.clear();
    d.OnRender();
  }
  // The helper balloon with a background, switched on, anchored at (x, y).
  CGUIDialog& Balloon(double x, double y) {
    Frames(sprite_, 1, &calls_, &releases_);
    // The countdown is left to the caller: with the balloon switched on but the countdown at 0,
    // nothing is drawn.
    CGUIDialog& d = At(kHelperDialogId);
    d.sprite = &sprite_;
    stage_.helperOn = true;
    stage_.hasAnchor = true;
    stage_.anchorX = x;
    stage_.anchorY = y;
    return d;
  }
};

// The expected frames fit `counter / 10 % 3`: 19 gives 1, 25 gives 2, 39 gives 0 and 40 gives 1.
// With both flags set the picture is tinted and also disappears in every second run of 20 counts,
// so 20 and 39 show nothing and 40 shows it again. With one flag missing it stays on, untinted.
TEST_F(OverlayTest, ChatRoomButtonBlinksTintedOnlyWithBothFlagsAndCyclesItsFrames) {
  Frames(GlobalSpriteTable()[641], 3, &calls_, &releases_);
  Frames(sprite_, 1, &calls_, &releases_);
  CGUIDialog& minimap = At(kMinimapDialogId);
  Button(minimap, kMinimapChatRoomButton, 30, 40);
  struct Case {
    bool hidden, news;
    int counter;
    int frame;  // -1: not drawn
    uint32_t colour;
  };
  for (const Case c :
       {Case{true, true, 0, 0, 0xFFFAFA00}, Case{true, true, 19, 1, 0xFFFAFA00},
        Case{true, true, 20, -1, 0}, Case{true, true, 39, -1, 0},
        Case{true, true, 40, 1, 0xFFFAFA00}, Case{true, false, 25, 2, 0xFFFFFFFF},
        Case{false, true, 39, 0, 0xFFFFFFFF}, Case{false, false, 10, 1, 0xFFFFFFFF}}) {
    stage_.chatRoomHidden = c.hidden;
    stage_.chatRoomNewMessage = c.news;
    UpdateFrameCounter = c.counter;
    Render(minimap);
    const auto draws = DrawsOf(GlobalSpriteTable()[641]);
    if (c.frame < 0) {
      EXPECT_TRUE(draws.empty()) << c.counter;
      continue;
    }
    ASSERT_EQ(draws.size(), 1u) << c.counter;
    EXPECT_EQ(draws[0], std::make_tuple(c.frame, 130, 240)) << c.counter;
    for (const ImageDrawCall& call : calls_)
      if (FrameIn(GlobalSpriteTable()[641], call) >= 0) {
        EXPECT_EQ(call.colour, c.colour);
      }
  }
  // The button's own drawing never runs: its picture is not drawn.
  EXPECT_TRUE(DrawsOf(sprite_).empty());
}

TEST_F(OverlayTest, InventoryWithTheModeFlagShowsFrame7AndNeitherTabPictureNorSlotLock) {
  jSprite& inven = GlobalSpriteTable()[192];
  Frames(inven, 12, &calls_, &releases_);
  Frames(GlobalSpriteTable()[782], 1, &calls_, &releases_);
  CGUIDialog& d = At(kInventoryDialogId);
  Radio(d, kInventoryExtendedSlotsTab, true);
  // The slot lock is switched on so that its absence below is due to the mode flag and not to a
  // missing lock.
  objects_.slotBlock = 1;
  player_.modeFlag = true;
  Render(d);
  EXPECT_EQ(DrawsOf(inven),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{8, 216, 405}, {7, 110, 226}}));
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[782]).empty());
  EXPECT_EQ(calls_[0].colour, 0x4DFFFFFFu);

  player_.exists = false;  // no local player: no extras at all
  Render(d);
  EXPECT_TRUE(DrawsOf(inven).empty());
}

TEST_F(OverlayTest, InventorySpecialSlotTabShowsLockGradeBoxAndPlacesTheSelectionBox) {
  jSprite& inven = GlobalSpriteTable()[192];
  Frames(inven, 12, &calls_, &releases_);
  Frames(GlobalSpriteTable()[782], 1, &calls_, &releases_);
  Frames(GlobalSpriteTable()[783], 5, &calls_, &releases_);
  CGUIDialog& d = At(kInventoryDialogId);
  Radio(d, kInventoryExtendedSlotsTab, true);
  objects_.slotBlock = 1;
  objects_.selectBoxMode = 2;
  own_.specialSlotItemId = 7001;
  // The item's value 3 selects frame 2 of the grade sprite, one less than the value.
  items_.section25[7001] = 3;
  Render(d);
  EXPECT_EQ(DrawsOf(inven),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{8, 128, 400}, {11, 204, 209}}));
  EXPECT_EQ(DrawsOf(GlobalSpriteTable()[782]),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{0, 206, 354}}));
  EXPECT_EQ(DrawsOf(GlobalSpriteTable()[783]),
            (std::vector<std::tuple<int, int32_t, int32_t>>{{2, 209, 358}}));
  // Selection box mode 2 shows the box and places it; mode 1, set further down, hides it again.
  EXPECT_EQ(objects_.selectBoxShown, 1);
  EXPECT_EQ(objects_.selectBoxPos, std::make_pair(224.0, 377.0));

  objects_.selectBoxMode = 1;
  items_.section25.clear();  // an unknown item draws no grade box
  Render(d);
  EXPECT_EQ(objects_.selectBoxShown, 0);
  EXPECT_TRUE(DrawsOf(GlobalSpriteTable()[783]).empty());
}

// Seven row buttons are made and one is removed, so 6 is "all shown" and 0 "all hidden". The
// pocket is walked from slot 0: item 8800300 hides the buttons, item 8841016 shows them and ends
// the walk.
TEST_F(OverlayTest, SkillSwitchButtonsFollowTheSection6ItemsOfPocket3) {
  // The overlay step alone: the buttons' own drawing decides again per row afterwards.
  CGUIDialog& d = At(kSkillDialogId);
  CGUIRadioButton& tab2 = Radio(d, kSkillTab1Radio, true);
  for (uint32_t id = kSkillFirstRowButton; id <= kSkillLastRowButton; ++id) Button(d, id);
  d.RemoveControl(kSkillFirstRowButton + 3);  // a missing one is skipped
  // Looks each button up by id and skips the removed one, whose lookup gives null.
  auto visible = [&d] {
    int n = 0;
    for (uint32_t id = kSkillFirstRowButton; id <= kSkillLastRowButton; ++id)
      if (CGUIControl* c = d.GetControl(id, kGuiButton)) n += c->visible;
    return n;
  };
  own_.pockets[3][0].itemId = 5000;  // no section-6 record: changes nothing
  UpdateSkillSwitchButtons(d);
  EXPECT_EQ(visible(), 6);
  items_.section6[8800300] = {1, 1};
  items_.section6[8841016] = {1, 2};
  own_.pockets[3][1].itemId = 8800300;
  UpdateSkillSwitchButtons(d);
  EXPECT_EQ(visible(), 0);
  own_.pockets[3][2].itemId = 8841016;  // after another section-6 item
  // This item would hide the buttons if it were reached, so the 6 below proves that the walk ended
  // one slot earlier.
  own_.pockets[3][3].itemId = 8800300;  // the walk stops at 8841016
  UpdateSkillSwitchButtons(d);
  EXPECT_EQ(visible(), 6);
  // With slot 2 emptied the walk would meet 8800300 and hide everything. The count stays 6 because
  // the step does nothing while this tab is not checked.
  tab2.checked = 0;  // only on the tab of radio button 12002
  own_.pockets[3][2].itemId = 0;
  UpdateSkillSwitchButtons(d);
  EXPECT_EQ(visible(), 6);
}

TEST_F(OverlayTest, HelperBalloonCountsItsDrawsAndStopsAtZero) {
  CGUIDialog& d = Balloon(400.7, 300.2);
  // The last remaining draw: it still appears, brings the countdown to 0, and the next rendering
  // is empty.
  stage_.balloonCountdown = 1;
  Render(d);
  EXPECT_EQ(stage_.balloonCountdown, 0);
  ASSERT_FALSE(calls_.empty());
  EXPECT_EQ(calls_[0].x, 190);  // 400.7 - 210 truncated
  EXPECT_EQ(calls_[0].y, 180);
  Render(d);
  EXPECT_TRUE(calls_.empty());

  stage_.balloonCountdown = 5;
  stage_.helperOn = false;  // the countdown does not move
  Render(d);
  EXPECT_EQ(stage_.balloonCountdown, 5);
  EXPECT_TRUE(calls_.empty());

  // A negative countdown is set to 0 by the rendering, not counted further down.
  stage_.balloonCountdown = -3;
  stage_.helperOn = true;
  Render(d);
  EXPECT_EQ(stage_.balloonCountdown, 0);
}

// The job code picks frame, scale and vertical shift from ranges, not one to one: 8 gives frame 6,
// 11 gives frame 7 and 12 no picture. The title is drawn for each of these codes, with frame 0 for
// job 0 and frame 1 for the rest.
TEST_F(OverlayTest, HelperPictureByJobCode) {
  jSprite helper;
  jSprite title;
  Frames(helper, 8, &calls_, &releases_);
  Frames(title, 2, &calls_, &releases_);
  // The service table keeps plain pointers to these local sprites, so they are set back to null at
  // the end, before the sprites go out of scope.
  GetGuiServices().helperCharSprite = &helper;
  GetGuiServices().helperTitleSprite = &title;
  CGUIDialog& d = Balloon(400.0, 300.0);
  struct Case {
    uint8_t job;
    int frame;  // -1: none
    float scale;
    int32_t lift;
    int titleFrame;
  };
  for (const Case c : {Case{0, 0, 1.2f, 2, 0}, Case{3, 3, 1.0f, 0, 1}, Case{8, 6, 1.0f, 0, 1},
                       Case{11, 7, 0.9f, -7, 1}, Case{12, -1, 0.0f, 0, 1}}) {
    own_.jobCode = c.job;
    // Each rendering uses up one count, so it is refilled for every job.
    stage_.balloonCountdown = 10;
    Render(d);
    const ImageDrawCall* picture = nullptr;
    const ImageDrawCall* caption = nullptr;
    for (const ImageDrawCall& call : calls_) {
      if (FrameIn(helper, call) >= 0) picture = &call;
      if (FrameIn(title, call) >= 0) caption = &call;
    }
    ASSERT_NE(caption, nullptr) << int(c.job);
    EXPECT_EQ(FrameIn(title, *caption), c.titleFrame);
    EXPECT_EQ(caption->x, 180);
    EXPECT_EQ(caption->y, 150);
    if (c.frame < 0) {
      EXPECT_EQ(picture, nullptr);
      continue;
    }
    ASSERT_NE(picture, nullptr) << int(c.job);
    EXPECT_EQ(FrameIn(helper, *picture), c.frame);
    EXPECT_FLOAT_EQ(picture->scaleX, c.scale);
    // Centred on the point: half the picture's scaled size to the left and up.
    const int32_t half = static_cast<int32_t>(((10 + c.frame) >> 1) * c.scale);
    // Job 11 as an example: frame 7 is 17 pixels high, half of that is 8, times 0.9 is 7.2, cut to
    // 7. The top is then 300 - 154 - 7 - 7 = 132.
    EXPECT_EQ(picture->y, 300 - 154 + c.lift - half) << int(c.job);
  }
  GetGuiServices().helperCharSprite = nullptr;
  GetGuiServices().helperTitleSprite = nullptr;
}

// An index below 0, one just past the last text and a huge one must all draw the balloon without
// text and without reading outside the list. Index 2, which has a text, confirms that text does
// appear otherwise.
TEST_F(OverlayTest, HelperSayIndexOutsideTheTextsDrawsNoText) {
  Renderer();
  CGUIDialog& d = Balloon(400.0, 300.0);
  items_.helpSay[2] = u"hello";
  for (int32_t index : {-1, 3, 1 << 30}) {
    stage_.helperSayIndex = index;
    stage_.balloonCountdown = 10;
    // `Render` empties the image record but not the text quads, so they are cleared here.
    textDevice_.quads.clear();
    Render(d);
    EXPECT_TRUE(textDevice_.quads.empty()) << index;
  }
  stage_.helperSayIndex = 2;
  stage_.balloonCountdown = 10;
  Render(d);
  EXPECT_FALSE(textDevice_.quads.empty());
}

// The page ids map to frames one by one, with no arithmetic between them: 700005 gives 1, 700007
// gives 4 and 700001 has no caption. A found caption is drawn at the dialog's own corner.
TEST_F(OverlayTest, EventDialogPageCaptionByPage) {
  jSprite& captions = GlobalSpriteTable()[181];
  Frames(captions, 7, &calls_, &releases_);
  CGUIDialog& d = At(kSharedEventDialogId);
  Button(d, 1).visible = 0;
  for (auto [page, frame] : std::vector<std::pair<uint32_t, int>>{
           {700000, 2}, {700001, -1}, {700005, 1}, {700007, 4}, {700009, 5}, {700100, 6}}) {
    features_.eventPageId = page;
    Render(d);
    const auto draws = DrawsOf(captions);
    if (frame < 0) {
      EXPECT_TRUE(draws.empty()) << page;
    } else {
      EXPECT_EQ(draws, (std::vector<std::tuple<int, int32_t, int32_t>>{{frame, 100, 200}})) << page;
    }
  }
}

// The background is drawn before the dialog is moved next to its anchor. The first rendering
// therefore shows it at x = 0 although `d.x` is already 432 afterwards, that is the anchor's 10
// plus 422; the second shows it at 432.
TEST_F(OverlayTest, Dialog71070ShowsItsBackgroundAtTheOldPlaceForOneFrame) {
  Frames(sprite_, 1, &calls_, &releases_);
  CGUIDialog& anchor = At(kPanicDialogId);
  CGUIDialog& d = Dialog(kYangyakResurrectionDialogId, 0, 0, 50, 50);
  d.sprite = &sprite_;
  anchor.SetLocation(10, 20);
  Render(d);
  ASSERT_FALSE(calls_.empty());
  EXPECT_EQ(calls_[0].x, 0);
  EXPECT_EQ(d.x, 432);
  EXPECT_EQ(d.y, 20);
  Render(d);
  EXPECT_EQ(calls_[0].x, 432);
}

TEST_F(OverlayTest, SkillLearningShowsTheSelectedRowsIcon) {
  jSprite icons;
  Frames(icons, 2, &calls_, &releases_);
  items_.icons[3101] = &icons.frames[1];
  CGUIDialog& d = At(kLearnSkillDialogId);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(d.AddListControl(kLearnSkillList, 0, 0, 100, 100, 2, nullptr, 0, 0, &list));
  list->AddRow(u"first", 0xFFFFFFFF, 0, 1);
  list->AddRow(u"second", 0xFFFFFFFF, 0, 1);
  // The row's bytes hold the id with the lowest byte first: 0x0C1D = 12 * 256 + 29 = 3101.
  list->GetRow(1)->userData = {0x1D, 0x0C, 0, 0};  // 3101
  Render(d);
  EXPECT_TRUE(DrawsOf(icons).empty());  // nothing selected
  list->selected = 1;
  Render(d);
  EXPECT_EQ(DrawsOf(icons), (std::vector<std::tuple<int, int32_t, int32_t>>{{1, 122, 398}}));
  // Data too short for an id, an id of 0 and an id without an icon draw nothing.
  for (std::vector<uint8_t> data : std::vector<std::vector<uint8_t>>{
           {0x1D, 0x0C}, {0, 0, 0, 0}, {0x1E, 0x0C, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}}) {
    list->GetRow(1)->userData = data;
    Render(d);
    EXPECT_TRUE(DrawsOf(icons).empty());
  }
  // The list has two rows, so a selected index of 7 must be checked before the row is used.
  list->selected = 7;  // past the rows
  Render(d);
  EXPECT_TRUE(DrawsOf(icons).empty());
}

TEST_F(OverlayTest, ListControlSelectionInSingleAndMultipleStyle) {
  CGUIDialog& d = At(5555);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(d.AddListControl(5556, 0, 0, 100, 100, 3, nullptr, 0, 0, &list));
  // Set before the first row is added, since a new row gets one cell per column.
  list->columnCount = 3;
  list->AddRow(u"a", 0xFFFFFFFF, 7, 1);
  EXPECT_EQ(list->GetRow(0)->cells.size(), 3u);
  EXPECT_EQ(list->GetRow(0)->value, 7u);
  EXPECT_EQ(list->GetRow(1), nullptr);
  EXPECT_EQ(list->GetRow(-1), nullptr);
  // In the single style the search answers from `selected`, and only for the start value -1; -2
  // finds nothing.
  list->selected = 0;
  EXPECT_EQ(list->GetNextSelectedIndex(-1), 0);
  EXPECT_EQ(list->GetNextSelectedIndex(-2), -1);
  // In the multiple style the search looks for the next row with its flag set after the given
  // index: from 0 it skips row 1 and finds 2. A start at or past the last row gives -1.
  list->style = 1;
  list->AddRow(u"b", 0xFFFFFFFF, 0, 1);
  list->AddRow(u"c", 0xFFFFFFFF, 0, 1);
  list->GetRow(0)->selectedFlag = 1;
  list->GetRow(2)->selectedFlag = 1;
  EXPECT_EQ(list->GetNextSelectedIndex(-1), 0);
  EXPECT_EQ(list->GetNextSelectedIndex(0), 2);
  EXPECT_EQ(list->GetNextSelectedIndex(2), -1);
  EXPECT_EQ(list->GetNextSelectedIndex(50), -1);
}

// The mode static is added first yet drawn second, so the order on screen is not the order of
// adding. Hiding it leaves the other control alone.
TEST_F(OverlayTest, SoulWindowDrawsItsModeControlsLastAndItsContentAlways) {
  jSprite a;
  jSprite b;
  Frames(a, 1, &calls_, &releases_);
  Frames(b, 1, &calls_, &releases_);
  CGUIDialog& d = At(kSoulWindowDialogId);
  CGUIStatic* mode = nullptr;
  ASSERT_TRUE(d.AddStatic(kSoulSkillPanel, 0, 0, &a, 0, 1, &mode));
  ASSERT_TRUE(d.AddStatic(kSoulTopHover, 0, 0, &b, 0, 1, nullptr));
  player_.exists = false;
  Render(d);
  EXPECT_TRUE(calls_.empty());  // no local player: no controls
  EXPECT_EQ(features_.soulContentDraws, 1);
  player_.exists = true;
  player_.modeFlag = true;
  Render(d);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(FrameIn(b, calls_[0]), 0);
  EXPECT_EQ(FrameIn(a, calls_[1]), 0);
  mode->visible = 0;
  Render(d);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(FrameIn(b, calls_[0]), 0);
  // One content draw for each of the three renderings, including the first, where the missing
  // player suppressed the controls.
  EXPECT_EQ(features_.soulContentDraws, 3);
}

// The preview sits at a fixed offset from its dialog: (210, 500) is (100, 200) plus (110, 300).
// For the summon dialog the first rendering has no effect dialog and draws neither preview nor
// effect; the second draws one of each.
TEST_F(OverlayTest, PreviewsAndTheSummonEffectSitByTheirDialogs) {
  CGUIDialog& beauty = At(kBeautyShopDialogId);
  Render(beauty);
  EXPECT_EQ(objects_.beautyDraws, (std::vector<std::pair<int32_t, int32_t>>{{210, 500}}));
  CGUIDialog& summon = At(800118);
  CGUIDialog effect;
  effect.SetLocation(40, 60);
  effect.width = 200;
  Render(summon);  // no effect object: nothing
  EXPECT_TRUE(objects_.summonDraws.empty());
  features_.summonDialog = &effect;
  objects_.summonPreview = true;
  Render(summon);
  EXPECT_EQ(objects_.summonDraws, (std::vector<std::pair<int32_t, int32_t>>{{125, 298}}));
  EXPECT_EQ(features_.summonEffects, (std::vector<std::pair<int32_t, int32_t>>{{125, 250}}));
}

// The counters add up over the renderings. With both statics visible the stamp marks alone are
// drawn, so the attendance page comes first; hiding it lets the page marks through, and with both
// hidden the sum stays at 2.
TEST_F(OverlayTest, EventPageMarksFollowTheVisiblePageStatic) {
  CGUIDialog& d = At(kEventIntegrationDialogId);
  CGUIStatic* stamps = nullptr;
  CGUIStatic* pages = nullptr;
  ASSERT_TRUE(d.AddStatic(kEventSpecialAttendancePicture, 0, 0, nullptr, 0, 1, &stamps));
  ASSERT_TRUE(d.AddStatic(kEventLevelUpPicture, 0, 0, nullptr, 0, 1, &pages));
  Render(d);
  EXPECT_EQ(features_.stampMarkDraws, 1);
  EXPECT_EQ(features_.pageMarkDraws, 0);
  stamps->visible = 0;
  Render(d);
  EXPECT_EQ(features_.pageMarkDraws, 1);
  pages->visible = 0;
  Render(d);
  EXPECT_EQ(features_.stampMarkDraws + features_.pageMarkDraws, 2);
}

}  // namespace
}  // namespace vaelmoor
