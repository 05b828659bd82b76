// The toy state bar's icon and gauges and the toy window's figures.
#include "ui/static/toy_window_cases.h"

#include <memory>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "objects/game_object.h"
#include "objects/pet_object.h"
#include "resources/resource_services.h"
#include "static_test_fixture.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Draws the toy bar's and toy window's statics from a single toy and compares the queued text and
// clipped images with the expected figures. SetUp puts the toy in the first pool entry and ties it
// to an owner whose server id matches MyCharacterId; the tests then change the toy's fields and
// draw again. Drawn reads text from window_, while GaugeWidth measures an image on bar_. Both
// clear the earlier output first, so one test can call them repeatedly.
constexpr int32_t kToyType = 9300011;
constexpr int32_t kToyHeldItem = 9220031;

class ToyWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    project_ = std::make_unique<jProject>();
    g_pProject = project_.get();
    // Must equal owner_.serverId: the figures and gauges appear for the player's own toy, and a
    // mismatch such as 78 against 77 hides them.
    MyCharacterId = 77;
    owner_.serverId = 77;
    // Points into the project's pool, so it is valid only until TearDown resets project_.
    toy_ = project_->petsB.At(0);
    ASSERT_NE(toy_, nullptr);
    toy_->inUse = 1;
    toy_->owner = &owner_;
    toy_->typeId = kToyType;
    toy_->level = 4;
    toy_->petName.Assign(u"Pip");
    MakeSprite(gauge_, {{100, 6}, {100, 6}}, &calls_, &releases_);
    MakeSprite(icon_, {{32, 32}}, &calls_, &releases_);
    // The icon is found by the toy's type id, so this key has to match toy_->typeId.
    GetResourcesState().item_icons[kToyType].sprite = &icon_;
    bar_ = &Dialog(kToyBarDialogId, 100, 200, 130, 60);
    window_ = &Dialog(kToyDialogId, 300, 100, 260, 400);
  }
  void TearDown() override {
    GetResourcesState().item_icons.clear();
    // The global is cleared before the project it points at is destroyed.
    g_pProject = nullptr;
    project_.reset();
    MyCharacterId = 0;
    ResetGameDataState();
    StaticTest::TearDown();
  }
  std::vector<std::string> Drawn(uint32_t id) {
    ClearDrawn();
    Draw(Static(*window_, id, 150, 90, nullptr));
    return TextStrings();
  }
  // The clipped width of a 100-pixel gauge; -1 when it is not drawn.
  int32_t GaugeWidth(uint32_t id, int32_t frame) {
    ClearDrawn();
    Draw(Static(*bar_, id, 5, 42, &gauge_, frame));
    const auto drawn = DrawsOf(gauge_);
    // The -1 stands for anything but exactly one draw. An empty gauge still counts as a draw with
    // width 0, which is how the tests tell an empty bar from a missing one.
    if (drawn.size() != 1u) return -1;
    EXPECT_EQ(drawn[0].second.kind, "clipped");
    return drawn[0].second.right;
  }

  std::unique_ptr<jProject> project_;
  jObject owner_;
  jObject_PET* toy_ = nullptr;
  jSprite gauge_;
  jSprite icon_;
  CGUIDialog* bar_ = nullptr;
  CGUIDialog* window_ = nullptr;
};

TEST_F(ToyWindowTest, SpShowsAQuarterAsGaugeAndFigure) {
  toy_->stamina = 30;
  toy_->staminaMax = 120;
  // 30 of 120 is a quarter, so 25 of the gauge's 100 pixels.
  EXPECT_EQ(GaugeWidth(kToyBarSpGauge, 0), 25);
  EXPECT_EQ(Drawn(kToySpPercent), (std::vector<std::string>{"25.0%"}));
  // The figure reads the toy without the loaded flag; the gauge needs it.
  Own().loaded = 0;
  EXPECT_EQ(Drawn(kToySpPercent), (std::vector<std::string>{"25.0%"}));
  EXPECT_EQ(GaugeWidth(kToyBarSpGauge, 0), -1);
  Own().loaded = 1;
  // Without a maximum the bar stays empty and the figure reads 0.
  toy_->staminaMax = 0;
  EXPECT_EQ(GaugeWidth(kToyBarSpGauge, 0), 0);
  EXPECT_EQ(Drawn(kToySpPercent), (std::vector<std::string>{"0.0%"}));
}

TEST_F(ToyWindowTest, ExperienceWithoutAMaximumShowsZeroAndAboveItIsNotCapped) {
  struct Case {
    int32_t maximum, exp;
    const char* figure;
    int32_t gauge;
  } cases[] = {{0, 10, "0.00%", 0}, {1000, 500, "50.00 %", 50}, {1000, 1500, "150.00 %", 100}};
  for (const Case& c : cases) {
    toy_->expNeeded = c.maximum;
    toy_->exp = c.exp;
    EXPECT_EQ(Drawn(kToyExpPercent), (std::vector<std::string>{c.figure})) << c.exp;
    EXPECT_EQ(GaugeWidth(kToyBarExpGauge, 1), c.gauge) << c.exp;
  }
  // The maximum is still 1000 from the last row. Zero experience draws no gauge at all, unlike a
  // zero maximum, which draws an empty one.
  toy_->exp = 0;
  EXPECT_EQ(GaugeWidth(kToyBarExpGauge, 1), -1);
}

TEST_F(ToyWindowTest, FiguresNameAndLevel) {
  ItemRecord<15> held{};
  // Stores the id in the first four bytes of the record, lowest byte first.
  for (int i = 0; i < 4; ++i) held.bytes[i] = static_cast<uint8_t>(kToyHeldItem >> (8 * i));
  held.bytes[72] = 12;
  held.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<15>().Append(held));
  toy_->equipItemId = kToyHeldItem;
  toy_->maxHp = 30;
  toy_->figure2 = 7;
  toy_->figure3 = 9;
  // Record columns O and P, then the five bonuses of the packed value 3, 4, 5, 6, 7.
  toy_->displayStatO = 1;
  toy_->displayStatP = 2;
  // The shifts bind tighter than the bitwise or, so each bonus lands in its own bit field, the
  // first one highest. Together with O and P this makes the seven further figures read +1 to +7 in
  // id order.
  toy_->UnpackBonuses(3 << 23 | 4 << 17 | 5 << 11 | 6 << 5 | 7);
  EXPECT_EQ(Drawn(kToyEquipFigure), (std::vector<std::string>{"+42"})) << "30 and the item's 12";
  EXPECT_EQ(Drawn(kToySecondFigure), (std::vector<std::string>{"+7"}));
  EXPECT_EQ(Drawn(kToyThirdFigure), (std::vector<std::string>{"+9"}));
  for (uint32_t k = 0; k < 7; ++k)
    EXPECT_EQ(Drawn(kToyFirstFurtherFigure + k),
              (std::vector<std::string>{"+" + std::to_string(k + 1)}))
        << k;
  EXPECT_EQ(kToyFirstFurtherFigure + 6, kToyLastFurtherFigure);
  toy_->equipItemId = 0;
  EXPECT_EQ(Drawn(kToyEquipFigure), (std::vector<std::string>{"+30"})) << "no held item";
  EXPECT_EQ(Drawn(kToyLevel), (std::vector<std::string>{"4"}));
  ClearDrawn();
  CGUIStatic& name = Static(*window_, kToyName, 70, 50, nullptr);
  Draw(name);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Pip"}));
  EXPECT_EQ(std::u16string(name.text), u"Pip");
  ASSERT_EQ(Texts().size(), 1u);
  // The dialog's top, the static's offset and one pixel more: 151.
  EXPECT_EQ(Texts()[0].y, 100 + 50 + 1);
}

TEST_F(ToyWindowTest, ASomeoneElsesToyShowsOnlyItsIcon) {
  toy_->stamina = 30;
  toy_->staminaMax = 120;
  owner_.serverId = 78;
  EXPECT_TRUE(Drawn(kToySpPercent).empty());
  EXPECT_TRUE(Drawn(kToyEquipFigure).empty());
  EXPECT_EQ(GaugeWidth(kToyBarSpGauge, 0), -1);
  ClearDrawn();
  Draw(Static(*bar_, kToyBarIcon, 5, 5, nullptr));
  const auto icon = DrawsOf(icon_);
  ASSERT_EQ(icon.size(), 1u);
  // The dialog's left edge 100, the static's offset 5 and one pixel more.
  EXPECT_EQ(icon[0].second.x, 106);
  toy_->inUse = 0;
  EXPECT_TRUE(Drawn(kToyLevel).empty());
}

}  // namespace
}  // namespace vaelmoor::test
