/*
 * Draws monsters into a test scene and checks what the pass logged: which images, in which order,
 * at which place, size and colour. The fixture's sprites write tagged entries to a shared log, so
 * a test sets up monsters, clears the log if it has drawn before, runs the scene's draw and picks
 * the entries out by tag. Names, stage settings and label rules come from the fixture's fakes,
 * which tests change between draws. Expected places are worked out from the monster's own screen
 * position. The last test asks the name and gauge tables directly, without a scene.
 */
#include <gtest/gtest.h>

#include "kind_draw_test_support.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "world/monster_labels.h"

namespace vaelmoor::test {
namespace {

// Adds one body and one effect sprite to the shared drawing fixture. Their tags, "body" and
// "effect", are what the tests search the log for.
class MonsterDrawTest : public KindDrawTest {
 protected:
  void SetUp() override {
    KindDrawTest::SetUp();
    MakeTaggedSprite(body_, "body", 1, &log_, 20, 30);
    MakeTaggedSprite(effect_look_, "effect", 1, &log_, 8, 8);
  }
  // Fills the given slot again on each call, so a loop that keeps using slot 0 has one monster in
  // the scene, not one more per case. The default life of 50 out of 100 gives a half-full gauge.
  // The slot must exist, as the pointer is used unchecked.
  jObject_Monster& Monster(int32_t slot, int32_t kind, int32_t hp = 50, int32_t max_hp = 100) {
    jObject_Monster& m = *scene().monsters.At(slot);
    Place(m, body_, 1, kind);
    m.hp = hp;
    m.maxHp = max_hp;
    return m;
  }
  // Assigning a new object frees the effect the slot held before, so a repeated call leaves one
  // effect per slot.
  void Attach(std::unique_ptr<jObject_Effect>& slot) {
    slot = std::make_unique<jObject_Effect>();
    Place(*slot, effect_look_, 1, 1);
  }
  jSprite body_, effect_look_;
};

// Box widths go up in steps of 24: 43, 67, 91. A name 66 pixels wide still fits the 67 box, while
// one of 67 pixels already takes the 91 box.
TEST_F(MonsterDrawTest, NameBoxWidthFollowsTheNameWidth) {
  struct Case {
    std::u16string name;  // 8 pixels a glyph, 'i' 2 and '}' 3
    int32_t box;
  };
  const Case cases[] = {
      {u"AAAAi", 43},      // 34
      {u"AAAAA}", 67},     // 43
      {u"AAAAAAAAi", 67},  // 66
      {u"AAAAAAAA}", 91},  // 67
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    // Slot and kind stay the same through the cases and only the name changes, so a label kept
    // from the case before would give the wrong width here.
    labels_.names[1001001] = c.name;
    jObject_Monster& m = Monster(0, 1001001);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    const std::vector<ImageDraw> boxes = Drawn("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].w, c.box);
    EXPECT_EQ(boxes[0].h, 15);
    EXPECT_EQ(boxes[0].colour, 0x96000000u);
    int32_t x = 0, y = 0;
    m.GetScreenPos(View(), &x, &y);
    EXPECT_EQ(boxes[0].x, x - c.box / 2);
    // The box is centred on y + 20; half of its 15 rows, rounded down, is 7.
    EXPECT_EQ(boxes[0].y, y + 20 - 7);
    // The life gauge: half the box at half life, 5 high, 30 under the monster.
    const std::vector<ImageDraw> gauge = Drawn("gauge");
    ASSERT_EQ(gauge.size(), 1u);
    // Whole-number division rounds down: the boxes of 43, 67 and 91 give gauges of 21, 33 and 45.
    EXPECT_EQ(gauge[0].w, c.box * 50 / 100);
    EXPECT_EQ(gauge[0].h, 5);
    EXPECT_EQ(gauge[0].x, x - c.box / 2);
    EXPECT_EQ(gauge[0].y, y + 30);
  }
}

TEST_F(MonsterDrawTest, LabelsMoveByTheirKindsRules) {
  labels_.names = {{1014503, u"Crab"}, {1012001, u"Owl"}, {1002401, u"Bat"}};
  const int32_t h = renderer_->GetFontHeight();
  struct Case {
    int32_t kind;
    int8_t facing;
    int32_t dx;
    int32_t dy;
  };
  const Case cases[] = {
      {1014503, 1, -30, 0},  // against its facing, not up or down
      {1014503, -1, 30, 0},
      {1012001, 1, 0, 8 * h},
      {1002401, 1, 0, -3 * h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Monster& m = Monster(0, c.kind);
    m.SetDirection(c.facing);
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    int32_t x = 0, y = 0;
    m.GetScreenPos(View(), &x, &y);
    const std::vector<ImageDraw> boxes = Drawn("box");
    ASSERT_EQ(boxes.size(), 1u);
    // Adding half the width back gives the box's centre, so the check holds for any name length.
    // For kind 1014503 facing 1 that centre is 30 left of the monster.
    EXPECT_EQ(boxes[0].x + boxes[0].w / 2, x + c.dx);
    EXPECT_EQ(boxes[0].y + 7, y + 20 + c.dy);
  }
}

TEST_F(MonsterDrawTest, WhoGetsALabel) {
  labels_.names = {{1001001, u"Slime"}, {1060071, u"Totem"}, {1008801, u"Boss"}};
  struct Case {
    const char* what;
    int32_t kind;
    int32_t hp, max_hp;
    int32_t name_mode;
    bool label_map;
    size_t boxes;
    size_t gauges;
  };
  const Case cases[] = {
      {"a plain monster", 1001001, 50, 100, 0, true, 1, 1},
      {"names off", 1001001, 50, 100, 2, true, 0, 0},
      {"a map without labels", 1001001, 50, 100, 1, false, 0, 0},
      {"no maximum life", 1001001, 50, 0, 0, true, 0, 0},
      {"dead", 1001001, 0, 100, 0, true, 0, 0},
      {"a kind without name box or gauge", 1060071, 50, 100, 0, true, 0, 0},
      {"a kind never labelled", 1008801, 50, 100, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Monster(0, c.kind, c.hp, c.max_hp);
    // Both settings are written for each case, so nothing carries over from the one before.
    stage_.nameMode = c.name_mode;
    labels_.labelMap = c.label_map;
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    EXPECT_EQ(Drawn("box").size(), c.boxes);
    EXPECT_EQ(Drawn("gauge").size(), c.gauges);
  }
}

TEST_F(MonsterDrawTest, KindsDrawnTwiceOrNotAtAllAndEffectsBehindOrInFront) {
  struct Case {
    int32_t kind;
    std::vector<std::string> order;  // what the pass draws, in order
  };
  const Case cases[] = {
      {1001001, {"body", "effect", "effect"}},          // first effect, then the second in front
      {1060071, {"body", "effect", "effect", "body"}},  // drawn again by the second loop
      {1013003, {"effect", "body", "effect"}},          // the second effect only behind
      {1060000, {"effect", "effect"}},                  // its body never
      {1017802, {"effect", "effect", "body"}},          // its body only in the second loop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Monster& m = Monster(0, c.kind);
    Attach(m.effectA);
    Attach(m.effectB);
    // Above the top of the range on purpose: without the limit the alpha would not fit its byte of
    // the colour.
    m.alpha = 300.0f;  // counts as 255
    log_.clear();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<std::string> order;
    for (const ImageDraw& d : log_) {
      // Other entries, such as label boxes, are skipped so that only the order of bodies and
      // effects is compared.
      if (d.sprite != "body" && d.sprite != "effect") continue;
      order.push_back(d.sprite);
      EXPECT_EQ(d.colour, 0xFFFFFFFFu);
    }
    EXPECT_EQ(order, c.order);
    // The colour is stored on the monster even for kind 1060000, whose body is not drawn.
    EXPECT_EQ(m.color, static_cast<int32_t>(0xFFFFFFFFu));
  }
}

TEST_F(MonsterDrawTest, FactionMapsDrawBodiesAndEffectsOnly) {
  labels_.names[1001001] = u"Slime";
  jSprite marker;
  MakeTaggedSprite(marker, "marker", 6, &log_, 4, 4);
  // With mode byte 0 the marker comes from entry 0, the one this test fills.
  effect_sprites_.markers[0] = &marker;
  jObject_Monster& m = Monster(0, 1001001);
  Attach(m.effectA);
  m.SetModeByte(0);
  m.gateMark = 2;
  m.alpha = 128.0f;
  stage_.theme = 15;
  stage_.stage = 21;
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  EXPECT_TRUE(Drawn("box").empty());
  EXPECT_TRUE(Drawn("gauge").empty());
  EXPECT_TRUE(Drawn("marker").empty());
  EXPECT_TRUE(Drawn("gate").empty());
  ASSERT_EQ(Drawn("body").size(), 1u);
  // Alpha 128 becomes 0x80 in the colour's top byte, and the effect fades with the body.
  EXPECT_EQ(Drawn("body")[0].colour, 0x80FFFFFFu);
  ASSERT_EQ(Drawn("effect").size(), 1u);
  EXPECT_EQ(Drawn("effect")[0].colour, 0x80FFFFFFu);

  // Elsewhere the marker bobs and the gate mark follows it.
  stage_.theme = 1;
  UpdateFrameCounter = 17;  // phase 3: (-6, -2)
  log_.clear();
  scene().Draw(1, 255, 255, 255, 255, nullptr, false);
  int32_t x = 0, y = 0;
  m.GetScreenPos(View(), &x, &y);
  ASSERT_EQ(Drawn("marker").size(), 1u);
  EXPECT_EQ(Drawn("marker")[0].frame, 3);
  EXPECT_EQ(Drawn("marker")[0].x, x - 6 - 2);  // centred: half of 4
  EXPECT_EQ(Drawn("marker")[0].y, y - 191 - 2 - 2);
  ASSERT_EQ(Drawn("gate").size(), 1u);
  EXPECT_EQ(Drawn("gate")[0].frame, 1);
  // The gate mark stands at (30, -100) from the monster and adds the marker's bob of (-6, -2).
  EXPECT_EQ(Drawn("gate")[0].x, x + 30 - 6);
  EXPECT_EQ(Drawn("gate")[0].y, y - 100 - 2);
}

TEST_F(MonsterDrawTest, ARestrictedViewStopsAtTheFirstMonsterItMayNotSee) {
  Monster(0, 1001001);
  Monster(1, 1002002);  // not seen
  Monster(2, 1001001);
  labels_.restrictedSeen = {1001001};
  jObject_MyPlayer own;
  own.m_marks.restrictedView = 1;
  scene().Draw(1, 255, 255, 255, 255, &own, false);
  // One body, not two: slot 2 holds a kind that may be seen, but the pass has already ended at
  // slot 1.
  EXPECT_EQ(Drawn("body").size(), 1u);
  log_.clear();
  own.m_marks.restrictedView = 0;
  scene().Draw(1, 255, 255, 255, 255, &own, false);
  EXPECT_EQ(Drawn("body").size(), 3u);
}

TEST_F(MonsterDrawTest, OwnOnlyAndTheOtherLayerDrawNoMonster) {
  Monster(0, 1001001);
  scene().Draw(2, 255, 255, 255, 255, nullptr, false);
  scene().Draw(1, 255, 255, 255, 255, nullptr, true);
  // The log is not cleared between the two passes, so this one check covers both.
  EXPECT_TRUE(Drawn("body").empty());
}

// A label is worked out once and kept by the monster's slot: later frames ask the dictionary
// nothing, and it is worked out again when the kind, the dictionary's names or the renderer
// change, while the other slot's label stays.
TEST_F(MonsterDrawTest, LabelsAreKeptPerSlotAndRenewedWhenTheirSourcesChange) {
  labels_.names = {{1001001, u"AAAAi"}, {1002002, u"AAAAAAAA}"}};
  jObject_Monster& first = Monster(0, 1001001);
  Monster(1, 1002002);
  auto frame = [&] {
    log_.clear();
    // Throws away texts left from earlier frames, so text_widths sees the latest frame only and
    // must be called before the next one.
    TakeTexts();
    scene().Draw(1, 255, 255, 255, 255, nullptr, false);
    std::vector<int32_t> boxes;
    for (const ImageDraw& d : Drawn("box")) boxes.push_back(d.w);
    return boxes;
  };
  auto text_widths = [&] {
    std::vector<float> widths;
    for (const TextQuad& q : TakeTexts()) widths.push_back(q.w);
    return widths;
  };
  EXPECT_EQ(frame(), (std::vector<int32_t>{43, 91}));
  const std::vector<float> drawn = text_widths();
  const int32_t asks = labels_.labelAsks;
  EXPECT_EQ(frame(), (std::vector<int32_t>{43, 91}));
  EXPECT_EQ(text_widths(), drawn) << "the kept labels draw the same texts";
  EXPECT_EQ(labels_.labelAsks, asks) << "a frame with nothing changed asks nothing";
  // A reference, so the checks below read the current labels, indexed by monster slot.
  const std::vector<MonsterLabelText>& kept = scene().monsterLabelTexts;
  ASSERT_GT(kept.size(), 1u);
  EXPECT_EQ(kept[0].Builds(), 1u);
  EXPECT_EQ(kept[0].Text(), u"AAAAi");

  // The first slot's monster becomes another kind.
  first.typeId = 1002002;
  EXPECT_EQ(frame(), (std::vector<int32_t>{91, 91}));
  EXPECT_EQ(kept[0].Text(), u"AAAAAAAA}");
  EXPECT_EQ(kept[1].Builds(), 1u) << "the other slot's label stays";

  // The dictionary's names change (its table loaded again).
  labels_.names[1002002] = u"Ai";
  // Both slots now hold kind 1002002, so one changed name renews both labels; "Ai" is 10 pixels
  // wide and takes the smallest box.
  EXPECT_EQ(frame(), (std::vector<int32_t>{43, 43}));
  EXPECT_EQ(kept[0].Text(), u"Ai");
  EXPECT_EQ(kept[1].Text(), u"Ai");

  // A kind that lost its name draws no label, and a dead monster none either.
  labels_.names.erase(1002002);
  EXPECT_TRUE(frame().empty());
  labels_.names[1002002] = u"AAAAi";
  first.hp = 0;
  EXPECT_EQ(frame(), (std::vector<int32_t>{43}));

  // Another renderer measures the names again.
  first.hp = 50;
  const uint32_t builds = kept[1].Builds();
  RecordingTextDevice other_device;
  CTextRenderer other(&other_device);
  ASSERT_TRUE(other.SelectFont("font.fnt"));
  // Swapped in after the last check that could leave the test early, and put back right after the
  // frame, because the other renderer lives only as long as this test.
  GetGuiServices().textRenderer = &other;
  frame();
  GetGuiServices().textRenderer = renderer_.get();
  EXPECT_EQ(kept[1].Builds(), builds + 1);
}

// The second list probes close to the first: 1006002 and 1006013 are shown, while 1006003 and
// 1006012 right beside them are not. A table edge moved by one would fail here.
TEST(MonsterLabelTablesTest, NameAndGaugeTablesAgree) {
  for (int32_t kind : {1006003, 1006012, 1015033, 1018505, 1060073, 1099802}) {
    EXPECT_FALSE(IsMonsterNameShown(kind)) << kind;
    EXPECT_FALSE(IsMonsterGaugeShown(kind)) << kind;
  }
  for (int32_t kind : {1006002, 1006013, 1015017, 1018506, 1060074, 1099803}) {
    EXPECT_TRUE(IsMonsterNameShown(kind)) << kind;
    EXPECT_TRUE(IsMonsterGaugeShown(kind)) << kind;
  }
}

}  // namespace
}  // namespace vaelmoor::test
