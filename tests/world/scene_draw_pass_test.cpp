/*
 * Runs the scene's Draw on hand-made objects and checks which sprite frames are drawn, where, in
 * what order and in which colour. Sprites are filled with RecordingImage frames that append to a
 * list instead of drawing, and port fakes supply the state that the scene asks for. DrawPassTest
 * sets up the map view before each test and clears the scene's borrowed sprite pointers
 * afterwards. The calls vary the layer, the local player and the final own-only flag. Recorded
 * draws pile up over passes, so a test clears its list before it counts again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "scene_test_support.h"
#include "support/cash_shop_port_fake.h"
#include "support/own_state_draw_port_fake.h"
#include "world/map_view.h"
#include "world/own_state_draw_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/select_fade_port.h"

namespace vaelmoor::test {
namespace {

// A frame image that records where it was drawn and with which colour.
struct Draw {
  int32_t frame;
  int32_t x;
  int32_t y;
  uint32_t colour;
};
// Holds a plain pointer to the caller's list, which must outlive the drawing. DrawEx and
// DrawRegion leave an entry; DrawScaledXY and DrawClipped do nothing, so a draw that goes through
// them does not show in the list.
class RecordingImage : public SpriteImage {
 public:
  RecordingImage(std::vector<Draw>* draws, int32_t frame) : draws_(draws), frame_(frame) {}
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t, float, float, uint32_t colour, float, float) override {
    draws_->push_back({frame_, x, y, colour});
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t x, int32_t y, int32_t, int32_t, int32_t, uint32_t colour, float,
                  float) override {
    draws_->push_back({frame_, x, y, colour});
  }

 private:
  std::vector<Draw>* draws_;
  int32_t frame_;
};

// A sprite of `count` recording frames (no size, so a frame is drawn at its centre point).
void MakeRecordingSprite(jSprite& sprite, int32_t count, std::vector<Draw>* draws,
                         uint32_t additive = 0) {
  // Frames are numbered by their index, so with a digit sprite the recorded frame is the digit
  // itself. The additive flag is set on each image, as Draw's colour depends on it.
  sprite.Clear();
  sprite.frameCount = count;
  sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto image = std::make_unique<RecordingImage>(draws, i);
    image->additive = additive;
    sprite.frames[i].image = std::move(image);
  }
  // Set by hand, because these frames are not read from a file.
  sprite.imagesLoaded = 1;
}

// With timer_frames left at 0 no event time remains, so timed effects get no label.
struct GainFake final : OwnStateDrawPortFake {
  int32_t EventTimerFrames() override { return timer_frames; }
  std::string EventTimerText() override { return "Race"; }
  int32_t timer_frames = 0;
};

// One one-frame motion, so an object shows frame 0 of its sprite.
struct OneFrameMotions {
  // Objects given this set keep a pointer to it, so it is declared in the test ahead of the
  // objects' use and must stay alive while they are drawn.
  OneFrameMotions() {
    set.motionCount = 1;
    set.motions = std::make_unique<jMotion[]>(1);
    set.motions[0].frameCount = 1;
    set.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  jMotionSet set;
};

// Stores plain pointers to the sprite and the motion set; both must live as long as the object can
// be drawn. The position is in world coordinates.
void Place(jObject& o, jSprite& sprite, jMotionSet& motions, uint8_t layer, int32_t type_id = 0) {
  o.inUse = 1;
  o.visible = 1;
  o.layer = layer;
  o.sprite = &sprite;
  o.motionSet = &motions;
  o.typeId = type_id;
  o.SetPos(400.0, 300.0);
}

// Registers itself when constructed and takes itself out when destroyed, so the port is in place
// exactly as long as the variable lives. It reports page 1 with only slot 1 shown, and -1 stands
// for no selected slot.
struct FadeFake final : SelectFadePort {
  FadeFake() { SetSelectFadePort(this); }
  ~FadeFake() override { SetSelectFadePort(nullptr); }
  int32_t SelectScreenState() override { return 4; }
  bool OverlayFlag() override { return true; }
  float FadeValue() override { return 255.0f; }
  int32_t Page() override { return 1; }
  int32_t SelectedSlot() override { return selected; }
  bool SlotShown(int32_t slot) override { return slot == 1; }
  std::u16string SlotName(int32_t slot) override { return slot == 1 ? u"Bravo" : u""; }
  int32_t selected = -1;
};

class DrawPassTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene().mapView = std::make_unique<jMapView>();
    scene().mapView->worldRect = {0, 0, 4096, 4096};
    // With the camera away from the origin, world and screen positions differ, so a draw that
    // forgets to subtract the view shows up: world x 500 is screen x 400.
    scene().mapView->SetCameraPos(100.0f, 50.0f);
  }
  void TearDown() override {
    // The mouse position is global and would otherwise carry over into the next test.
    MouseX = -1;
    MouseY = -1;
    scene().mapView.reset();
    // These pointers were set to sprites that are locals of the test body, and those are gone by
    // now. They are cleared before the base class takes the scene down.
    scene().gainNumberSprite = nullptr;
    scene().timerDigitSprite = nullptr;
    scene().nameBoxSprite = nullptr;
    scene().cashShopBackdropSprite = nullptr;
    SceneTest::TearDown();
  }
  std::vector<Draw> draws_;
};

TEST_F(DrawPassTest, GainNumberRisesAndDrawsItsSignThenItsDigits) {
  jSprite digits;
  // Twelve frames: 0 to 9 are the digits, 10 is the plus and 11 the minus.
  MakeRecordingSprite(digits, 12, &draws_);
  scene().gainNumberSprite = &digits;
  GainFake own;
  own.gain = {105, 500.0f, 300.0f, 10};
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  // One pass raises the number by 0.6 pixels, from 300 to 299.4. On screen that becomes 299 - 50 =
  // 249, with the fraction dropped.
  EXPECT_FLOAT_EQ(own.gain.y, 299.4f);
  ASSERT_EQ(draws_.size(), 4u);
  // Plus, 1, 0, 5; with 10 frames left the alpha is 85.
  EXPECT_EQ(draws_[0].frame, 10);
  EXPECT_EQ(draws_[1].frame, 1);
  EXPECT_EQ(draws_[2].frame, 0);
  EXPECT_EQ(draws_[3].frame, 5);
  for (const Draw& d : draws_) EXPECT_EQ(d.colour, 85u << 24 | 0xFFFFFFu);
  // Four places of 8 pixels centred on the screen position (500 - 100, 299 - 50).
  const int32_t left = 400 - 4 * 8 / 2;
  // left is 384, so the plus stands at x 387 and the digits 1 and 5 at 395 and 411. The extra 3
  // pixels apply to x for sign and digits alike, but to y for the sign only: 252 against 249.
  EXPECT_EQ(draws_[0].x, left + 3);
  EXPECT_EQ(draws_[0].y, 249 + 3);
  EXPECT_EQ(draws_[1].x, left + 8 + 3);
  EXPECT_EQ(draws_[3].x, left + 24 + 3);
  EXPECT_EQ(draws_[3].y, 249);
  // The second pass of the frame moves it again; a negative value starts with the minus.
  draws_.clear();
  own.gain = {-7, 500.0f, 300.0f, 40};
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  ASSERT_EQ(draws_.size(), 2u);
  EXPECT_EQ(draws_[0].frame, 11);
  // With 40 frames left the number is still fully opaque; at 10 frames the alpha was down to 85.
  EXPECT_EQ(draws_[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(draws_[1].frame, 7);
  // No frames left or a zero value: nothing moves or draws.
  draws_.clear();
  // The two cases fail one condition each: first a zero value with frames left, then a value of 3
  // with none. The y check at the end covers the second case, as gain is set anew in between.
  own.gain = {0, 500.0f, 300.0f, 40};
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  own.gain = {3, 500.0f, 300.0f, 0};
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(draws_.empty());
  EXPECT_FLOAT_EQ(own.gain.y, 300.0f);
}

TEST_F(DrawPassTest, HoveredSlotBrightensAndOthersDim) {
  FadeFake fade;
  jObject_Player* p = scene().players.At(0);
  p->inUse = 1;
  // The same name that the fake gives for slot 1.
  p->name.Assign(u"Bravo");
  // Slot 1 is the middle place of page 1: the mouse outside first starts it at 80.
  MouseX = 10;
  MouseY = 10;
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(scene().slotFadeStarted[1], 1);
  EXPECT_FLOAT_EQ(scene().slotFadeLevels[1], 80.0f);
  MouseX = 500;
  MouseY = 500;
  for (int pass = 0; pass < 200; ++pass) scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  // 116 steps take the level from 80 to exactly 254, which still allows one more, so it stops at
  // 255.5. That is 117 passes, and 200 are enough to show that it stays there.
  EXPECT_FLOAT_EQ(scene().slotFadeLevels[1], 255.5f) << "it grows by 1.5 while at most 254";
  MouseX = 10;
  for (int pass = 0; pass < 200; ++pass) scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  // Going down works the same way: 117 steps of 1.5 lead from 255.5 to 80, and one more to 78.5,
  // where it stops.
  EXPECT_FLOAT_EQ(scene().slotFadeLevels[1], 78.5f);
  // The selected slot is at full brightness at once.
  fade.selected = 1;
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  // A single pass jumps from 78.5 to 255 instead of adding 1.5, although the mouse is still
  // outside the slot.
  EXPECT_FLOAT_EQ(scene().slotFadeLevels[1], 255.0f);
}

TEST_F(DrawPassTest, EffectsAndItemsFadeWithTheirAlphaOnTheirLayerOnly) {
  jSprite plain, additive;
  MakeRecordingSprite(plain, 1, &draws_);
  MakeRecordingSprite(additive, 1, &draws_, 1);
  jMotionSet motions;
  motions.motionCount = 1;
  motions.motions = std::make_unique<jMotion[]>(1);
  motions.motions[0].frameCount = 1;
  motions.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  auto place = [&](jObject& o, jSprite& sprite, uint8_t layer) {
    o.inUse = 1;
    o.visible = 1;
    o.layer = layer;
    o.sprite = &sprite;
    o.motionSet = &motions;
    o.SetPos(400.0, 300.0);
  };
  jObject_Effect* glow = scene().effects.At(0);
  place(*glow, additive, 2);
  glow->typeId = 1500;
  // Above the range of a colour byte on purpose: the colour must come out as 255 in each channel,
  // not wrapped round.
  glow->alpha = 300.0f;
  jObject_Effect* spark = scene().effects.At(1);
  place(*spark, plain, 2);
  spark->typeId = 1501;
  spark->alpha = 100.0f;
  jObject_Effect* spirit = scene().effects.At(2);
  place(*spirit, plain, 2);
  spirit->typeId = 8100;  // the spirit loop's kind: not drawn by the general loop
  // Half faded: an additive image darkens, kind 2520 tinted and additive turns cyan.
  const struct {
    uint32_t kind;
    bool additive;
    uint8_t tint;
    uint32_t colour;
  } halves[] = {
      {1502, true, 0, 0x80808080u},
      {2520, true, 1, 0x8000FFFFu},
      {2520, true, 0, 0x80808080u},
      {2520, false, 1, 0x80FFFFFFu},
  };
  // Its size gives the next pool slot, 3 + 0 for the first row, so the rows follow the three
  // effects above. The results are later matched to halves by the same index.
  std::vector<jObject_Effect*> half_effects;
  for (const auto& h : halves) {
    jObject_Effect* e = scene().effects.At(3 + static_cast<int32_t>(half_effects.size()));
    place(*e, h.additive ? additive : plain, 2);
    e->typeId = static_cast<int32_t>(h.kind);
    e->tintFlag = h.tint;
    // 128 is 0x80. The additive rows carry it in all four channels, the plain row in the alpha
    // byte only. Cyan needs the additive image and the tint flag together: 0x8000FFFF has red at
    // 0, and the two 2520 rows that lack one of them keep their usual colour.
    e->alpha = 128.0f;
    half_effects.push_back(e);
  }
  jObject_Item* item = scene().items.At(0);
  place(*item, additive, 2);
  item->alpha = 64.0f;
  jObject_Item* other_layer = scene().items.At(1);
  place(*other_layer, plain, 1);
  // A marker value: a pass that handled this item would overwrite it with a fade colour, so an
  // unchanged 7 shows that it was passed over.
  other_layer->color = 7;

  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(static_cast<uint32_t>(glow->color), 0xFFFFFFFFu) << "additive: (a, a, a, a), a 255";
  EXPECT_EQ(static_cast<uint32_t>(spark->color), 100u << 24 | 0xFFFFFFu);
  EXPECT_EQ(static_cast<uint32_t>(item->color), 64u << 24 | 0xFFFFFFu)
      << "items fade without the additive case";
  EXPECT_EQ(other_layer->color, 7) << "another layer's object is left alone";
  EXPECT_EQ(spirit->color, -1);
  for (size_t i = 0; i < half_effects.size(); ++i)
    EXPECT_EQ(static_cast<uint32_t>(half_effects[i]->color), halves[i].colour)
        << halves[i].kind << (halves[i].additive ? " additive" : " plain") << " tint "
        << int{halves[i].tint};
  // The own-only pass skips the other objects' pools.
  spark->color = 1;
  scene().Draw(2, 255, 255, 255, 255, nullptr, true);
  EXPECT_EQ(spark->color, 1);
}

TEST_F(DrawPassTest, WithoutAMapViewNothingIsInView) {
  scene().mapView.reset();
  jObject_Item* item = scene().items.At(0);
  item->inUse = 1;
  item->layer = 2;
  // The item is in use and on the drawn layer, so only the absent view can keep this value from
  // being replaced. The pass must also get through without a view to read.
  item->color = 5;
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  EXPECT_EQ(item->color, 5);
}

TEST_F(DrawPassTest, TimedEventEffectsShowTheMinutesLeftUnderTheirLabel) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t frames;
    uint32_t additive;
    std::vector<int32_t> digits;
    int32_t lift;
    uint32_t colour;
  };
  // A minute is 2400 frames and the rest is dropped: 150000 / 2400 = 62.5 shows 62, and 9 * 2400 +
  // 5 shows 9, padded to the two digits 0 and 9.
  const Case cases[] = {
      {"62 minutes", 2616, 150000, 0, {6, 2}, 80, 0xB4FFFFFFu},
      {"an additive effect lifts them higher", 2801, 150000, 1, {6, 2}, 170, 0xFFFFFFFFu},
      {"under ten minutes", 2750, 9 * 2400 + 5, 0, {0, 9}, 80, 0xB4FFFFFFu},
      {"no time left: no label", 2616, 0, 0, {}, 0, 0},
      {"a timed kind without a label", 2605, 150000, 0, {}, 0, 0},
  };
  OneFrameMotions motions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Draw> effect_draws, box_draws;
    jSprite look, digits, box;
    MakeRecordingSprite(look, 1, &effect_draws, c.additive);
    MakeRecordingSprite(digits, 10, &draws_);
    MakeRecordingSprite(box, 1, &box_draws);
    scene().timerDigitSprite = &digits;
    scene().nameBoxSprite = &box;
    GainFake own;
    own.timer_frames = c.frames;
    jObject_Effect* e = scene().effects.At(0);
    Place(*e, look, motions.set, 2, c.kind);
    // draws_ belongs to the fixture and still holds the digits of the previous case, while the
    // other two lists are new in each round.
    draws_.clear();
    scene().Draw(2, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(effect_draws.size(), 1u) << "the effect itself is drawn either way";
    ASSERT_EQ(draws_.size(), c.digits.size());
    int32_t sx = 0, sy = 0;
    e->GetScreenPos(*scene().mapView->GetViewRect(), &sx, &sy);
    for (size_t i = 0; i < c.digits.size(); ++i) {
      EXPECT_EQ(draws_[i].frame, c.digits[i]);
      // Both places are measured from the effect's own screen position, which puts the second
      // digit 13 pixels right of the first.
      EXPECT_EQ(draws_[i].x, i == 0 ? sx - 9 : sx + 4);
      EXPECT_EQ(draws_[i].y, sy - c.lift);
      EXPECT_EQ(draws_[i].colour, c.colour);
    }
    ASSERT_EQ(box_draws.size(), c.digits.empty() ? 0u : 1u);
    if (!box_draws.empty()) {
      // Black with an alpha of 0x96 = 150. The box and the digits appear together or not at all.
      EXPECT_EQ(box_draws[0].colour, 0x96000000u);
    }
    // The effect points at sprites that are destroyed at the end of this round, so the slot is
    // emptied first.
    e->Reset();
  }
}

TEST_F(DrawPassTest, SpiritEffectsDrawOnceForEachSpiritThatAsks) {
  OneFrameMotions motions;
  jSprite look, spirit_look;
  std::vector<Draw> spirit_draws;
  MakeRecordingSprite(look, 1, &draws_);
  MakeRecordingSprite(spirit_look, 1, &spirit_draws);
  jObject_Effect* effect = scene().effects.At(0);
  Place(*effect, look, motions.set, 2, 8100);
  effect->alpha = 200.0f;
  jObject_MyPlayer me;
  me.inUse = 1;
  me.SetServerId(1);
  // self is a different object from me but has the same server id 1. A spirit is thus recognised
  // as the local character's by its owner's id, not by its address.
  jObject stranger, self;
  stranger.SetServerId(5);
  self.SetServerId(1);
  auto spirit = [&](int32_t slot, jObject* owner) {
    jObject_Seance* s = scene().seances.At(slot);
    Place(*s, spirit_look, motions.set, 2);
    s->owner = owner;
    return s;
  };
  // No spirit: the effect is not drawn at all.
  scene().Draw(2, 255, 255, 255, 255, &me, false);
  EXPECT_TRUE(draws_.empty());
  // Two foreign spirits: twice.
  spirit(1, &stranger);
  spirit(2, &stranger);
  scene().Draw(2, 255, 255, 255, 255, &me, false);
  // One effect object is drawn twice in a single pass, once for each spirit, so the count follows
  // the spirits and not the effects.
  EXPECT_EQ(draws_.size(), 2u);
  EXPECT_EQ(static_cast<uint32_t>(effect->color), 200u << 24 | 0xFFFFFFu);
  // The own spirit adds one; a spirit of the local character in a foreign slot adds none.
  draws_.clear();
  spirit(0, &self);
  spirit(3, &self);
  scene().Draw(2, 255, 255, 255, 255, &me, false);
  // Slots 1 and 2 still hold the stranger's spirits and slot 0 adds the third draw. Slot 3 adds
  // nothing, because its owner has the local player's id but the slot is not the own one.
  EXPECT_EQ(draws_.size(), 3u);
  // Without a local player, on the other layer or own-only: no spirit loop.
  draws_.clear();
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  scene().Draw(1, 255, 255, 255, 255, &me, false);
  scene().Draw(2, 255, 255, 255, 255, &me, true);
  EXPECT_TRUE(draws_.empty());
  // The four slots used here point at owners and a sprite that are locals of this test, so they
  // are emptied before those go away.
  for (int32_t slot = 0; slot < 4; ++slot) scene().seances.At(slot)->Reset();
}

TEST_F(DrawPassTest, CashShopPreviewStandsAtItsFixedPlaceWhileTheShopIsOpen) {
  OneFrameMotions motions;
  jSprite look, backdrop;
  std::vector<Draw> backdrop_draws;
  MakeRecordingSprite(look, 1, &draws_);
  MakeRecordingSprite(backdrop, 1, &backdrop_draws);
  scene().cashShopBackdropSprite = &backdrop;
  CashShopPortFake shop;
  jObject first, second, third;
  // All three start at x 400, so a figure that the shop has moved can be told from one that was
  // left alone.
  for (jObject* o : {&first, &second, &third}) Place(*o, look, motions.set, 2);
  second.visible = 0;
  shop.previews = {&first, &second, &third};
  // Closed: nothing moves.
  scene().Draw(2, 255, 255, 255, 255, nullptr, true);
  EXPECT_EQ(first.x, 400.0);
  EXPECT_TRUE(backdrop_draws.empty());
  // Open, also in an own-only pass: the backdrop and the shown figures.
  shop.open = true;
  scene().Draw(2, 255, 255, 255, 255, nullptr, true);
  EXPECT_EQ(backdrop_draws.size(), 1u);
  EXPECT_EQ(first.x, 867.0);
  EXPECT_EQ(first.y, 312.0);
  EXPECT_EQ(third.x, 867.0);
  EXPECT_EQ(second.x, 400.0) << "a hidden figure stays";
  // The list was not cleared after the closed pass, so a total of 2 also shows that no figure was
  // drawn then. The hidden figure is neither moved nor drawn.
  EXPECT_EQ(draws_.size(), 2u);
  // Nothing shown: no backdrop.
  first.visible = third.visible = 0;
  backdrop_draws.clear();
  scene().Draw(2, 255, 255, 255, 255, nullptr, true);
  EXPECT_TRUE(backdrop_draws.empty());
}

}  // namespace
}  // namespace vaelmoor::test
