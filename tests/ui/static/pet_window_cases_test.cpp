// The pet state bar's icon and gauges and the pet window's figures.
#include "ui/static/pet_window_cases.h"

#include <memory>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/game_object.h"
#include "objects/pet_object.h"
#include "platform/gl_recording_graphics.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Checks the pet bar's icon and gauges, the pet window's figures and the pet's preview picture.
// The values come from several places: the pet object in the project's slot 0, the pet record of
// the worn item, the own pet state and the item the pet holds. The figures and the HP gauge need
// the pet to belong to the local player, and some also need the worn pet's record, so the tests
// take away one source at a time. PetPreviewTest adds a recording render device and a body with
// one motion, to check the picture and what is restored after it.
constexpr int32_t kPetItem = 9210011;
constexpr int32_t kHeldItem = 9220011;

// The pet's level is set differently on purpose: 3 in the own pet state and 5 on the pet object,
// so a figure shows which of them it was worked out from.
class PetWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    project_ = std::make_unique<jProject>();
    g_pProject = project_.get();
    MyCharacterId = 77;
    owner_.serverId = 77;
    PetRecord record;
    record.id = kPetItem;
    // The columns are indexed by level less one: [2] serves level 3 and [4] serves level 5.
    record.levelK[2] = 500;
    record.levelK[4] = 800;
    record.levelL[4] = 120;
    record.levelJ[4] = 1000;
    record.levelM[4] = 1000;
    record.levelNtoU[0][4] = 33;
    GetItemDatabase().pets.Append(record);
    // Equipment place 10 is where the worn pet is looked up; its item id leads to the record
    // above.
    Own().Pockets().equipment[10].itemId = kPetItem;
    Own().Pets().pet1State.level = 3;
    ItemRecord<15> held{};
    // The item id is the first field of the raw record, lowest byte first.
    for (int i = 0; i < 4; ++i) held.bytes[i] = static_cast<uint8_t>(kHeldItem >> (8 * i));
    // The HP bonus that the held item adds to the maximum.
    held.bytes[72] = 40;
    held.UpdateName();
    ASSERT_TRUE(GetItemDatabase().Section<15>().Append(held));
    pet_ = project_->GetPet(0);
    ASSERT_NE(pet_, nullptr);
    pet_->inUse = 1;
    // The pet counts as the own one because its owner's serverId equals MyCharacterId.
    pet_->owner = &owner_;
    pet_->typeId = kPetItem;
    pet_->level = 5;
    pet_->equipItemId = kHeldItem;
    pet_->hp = 270;
    pet_->petName.Assign(u"Bramble");
    MakeSprite(gauge_, {{100, 6}, {56, 6}, {56, 6}}, &calls_, &releases_);
    MakeSprite(icon_, {{32, 32}}, &calls_, &releases_);
    GetResourcesState().item_icons[kPetItem].sprite = &icon_;
    bar_ = &Dialog(kPetBarDialogId, 100, 200, 130, 60);
    window_ = &Dialog(kPetDialogId, 300, 100, 260, 400);
  }
  void TearDown() override {
    GetResourcesState().item_icons.clear();
    g_pProject = nullptr;
    // The project goes while owner_ and the sprites its pet points to still exist. pet_ must not
    // be used after this.
    project_.reset();
    MyCharacterId = 0;
    PetMode = 0;
    ResetGameDataState();
    StaticTest::TearDown();
  }
  std::vector<std::string> Drawn(uint32_t id, int32_t x = 0, int32_t y = 0) {
    ClearDrawn();
    Draw(Static(*window_, id, x, y, nullptr));
    return TextStrings();
  }
  // The clipped width of a bar gauge's frame.
  int32_t GaugeWidth(uint32_t id, int32_t frame) {
    ClearDrawn();
    Draw(Static(*bar_, id, 5, 42, &gauge_, frame));
    const auto drawn = DrawsOf(gauge_);
    // -1 stands for a gauge that was not drawn exactly once, which keeps it apart from one drawn
    // with width 0.
    if (drawn.size() != 1u) return -1;
    EXPECT_EQ(drawn[0].second.kind, "clipped");
    return drawn[0].second.right;
  }

  std::unique_ptr<jProject> project_;
  jObject owner_;
  jObject_PET* pet_ = nullptr;
  jSprite gauge_;
  jSprite icon_;
  CGUIDialog* bar_ = nullptr;
  CGUIDialog* window_ = nullptr;
};

TEST_F(PetWindowTest, TheMaximumHpTakesTheOwnPetLevelAndTheHeldBonus) {
  // Level 3 gives 500 from column K, and the held item adds 40. The HP of 270 is half of that, so
  // 50 of the 100 pixels are shown.
  EXPECT_EQ(Drawn(kPetMaxHp), (std::vector<std::string>{"540"}));
  EXPECT_EQ(GaugeWidth(kPetBarHpGauge, 0), 50);
  // Above the maximum the figure passes 100 but the bar stops at the frame's edge.
  pet_->hp = 1080;
  EXPECT_EQ(GaugeWidth(kPetBarHpGauge, 0), 100);
  // Showing another character, its pet level (byte 2064 of its record) picks column K.
  ViewingOtherPlayer = 1;
  // Level 5 picks 800 from the same column, and with the bonus of 40 the figure is 840.
  Ui().ViewedPlayerInfo.bytes[2064] = 5;
  EXPECT_EQ(Drawn(kPetMaxHp), (std::vector<std::string>{"840"}));
  // The other figures keep the pet object's own level 5.
  pet_->stamina = 30;
  EXPECT_EQ(Drawn(kPetSpPercent), (std::vector<std::string>{"25.0%"}));
}

TEST_F(PetWindowTest, TheExperienceFigureAndGaugeFollowTheKnownFlagAndTheMaximum) {
  struct Case {
    int32_t known, exp;
    const char* figure;
    // 500 of the 1000 in column J is half, or 28 pixels. The gauge does not depend on the known
    // flag, while the figure reads 0.00% without it. Past the maximum the figure goes on to 150
    // but the bar is drawn with width 0, unlike the HP gauge, which stays full.
    int32_t gauge;  // clipped width of the 56-pixel frame
  } cases[] = {{0, 500, "0.00%", 28}, {1, 500, "50.00 %", 28}, {1, 1500, "150.00 %", 0}};
  for (const Case& c : cases) {
    pet_->expNeeded = c.known;
    pet_->exp = c.exp;
    EXPECT_EQ(Drawn(kPetExpPercent), (std::vector<std::string>{c.figure})) << c.exp;
    EXPECT_EQ(GaugeWidth(kPetBarExpGauge, 2), c.gauge) << c.exp;
  }
  // No experience means no draw, which differs from the width of 0 above the maximum.
  pet_->exp = 0;
  EXPECT_EQ(GaugeWidth(kPetBarExpGauge, 2), -1);
}

TEST_F(PetWindowTest, TheAttackRangeIsNinetyToAHundredAndTenPercentOfColumnM) {
  EXPECT_EQ(Drawn(kPetAttackRange), (std::vector<std::string>{"900 ~ 1100"}));
  // 90 and 110 percent of 15 are 13.5 and 16.5; both ends are cut to whole numbers.
  GetItemDatabase().pets[0].levelM[4] = 15;
  EXPECT_EQ(Drawn(kPetAttackRange), (std::vector<std::string>{"13 ~ 16"}));
  EXPECT_EQ(Drawn(kPetSecondFigure), (std::vector<std::string>{"33"}));
}

TEST_F(PetWindowTest, TheNameIsDrawnAndKeptAsTheControlsText) {
  CGUIStatic& name = Static(*window_, kPetName, 70, 50, nullptr);
  Draw(name);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Bramble"}));
  // Centred on P + (40, 1): seven glyphs of 8 pixels.
  EXPECT_EQ(Texts()[0].x, 300 + 70 + 40 - 28);
  EXPECT_EQ(Texts()[0].y, 100 + 50 + 1);
  EXPECT_EQ(std::u16string(name.text), u"Bramble");
  EXPECT_EQ(Drawn(kPetLevel), (std::vector<std::string>{"5"}));
  EXPECT_EQ(Drawn(kPetHp), (std::vector<std::string>{"270"}));
}

TEST_F(PetWindowTest, AnotherPlayersPetInTheSlotShowsOnlyItsIcon) {
  // The pet stays in the slot with its worn record intact, so the changed owner alone empties the
  // figures and the gauge.
  owner_.serverId = 12;
  for (uint32_t id : {kPetName, kPetLevel, kPetHp, kPetMaxHp, kPetSpPercent, kPetExpPercent,
                      kPetAttackRange, kPetSecondFigure})
    EXPECT_TRUE(Drawn(id).empty()) << id;
  EXPECT_EQ(GaugeWidth(kPetBarHpGauge, 0), -1);
  ClearDrawn();
  Draw(Static(*bar_, kPetBarIcon, 4, 5, nullptr));
  const auto icon = DrawsOf(icon_);
  ASSERT_EQ(icon.size(), 1u);
  // The icon sits 2 pixels right of and 1 below the control's corner at (104, 205).
  EXPECT_EQ(icon[0].second.x, 106);
  EXPECT_EQ(icon[0].second.y, 206);
}

TEST_F(PetWindowTest, TheActionLockGreysTheIconAtAlpha200) {
  CGUIStatic& icon = Static(*bar_, kPetBarIcon, 4, 5, nullptr);
  // Only the value 1 greys the icon; 2 leaves it as it is, so the mode must not be tested for
  // being non-zero.
  for (uint8_t lock : {0, 1, 2}) {
    // The pet mode that field message 645 stores.
    PetMode = lock;
    ClearDrawn();
    Draw(icon);
    const auto drawn = DrawsOf(icon_);
    ASSERT_EQ(drawn.size(), 1u);
    if (lock == 1)
      EXPECT_EQ(drawn[0].second.colour, 0xC8959595u);
    else
      EXPECT_NE(drawn[0].second.colour, 0xC8959595u) << int{lock};
  }
}

TEST_F(PetWindowTest, WithoutTheWornPetsRecordNoRecordFigureIsDrawn) {
  Own().Pockets().equipment[10].itemId = 0;
  for (uint32_t id : {kPetMaxHp, kPetSpPercent, kPetExpPercent, kPetAttackRange, kPetSecondFigure})
    EXPECT_TRUE(Drawn(id).empty()) << id;
  EXPECT_EQ(GaugeWidth(kPetBarHpGauge, 0), -1);
  // The current HP is read from the pet object and needs no record.
  EXPECT_EQ(Drawn(kPetHp), (std::vector<std::string>{"270"}));
}

class PetPreviewTest : public PetWindowTest {
 protected:
  void SetUp() override {
    PetWindowTest::SetUp();
    // The preview changes depth settings on the render device, and the recording graphics let a
    // test read the state it leaves behind.
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    MakeSprite(mask_, {{200, 100}, {200, 100}}, &calls_, &releases_);
    MakeSprite(body_, {{40, 60}}, &calls_, &releases_);
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motionCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
    motions_.motions[0].frameCount = 1;
    // This anchor and the frame height of 80 enter the picture's vertical position.
    motions_.motions[0].frames[0].y0 = 4;
    pet_->sprite = &body_;
    pet_->motionSet = &motions_;
    pet_->frameHeight = 80;
    // A place and a facing that are easy to recognise, so a test can tell whether the preview put
    // them back.
    pet_->SetPos(1500.0, 700.0);
    pet_->SetDirection(-1);
  }
  void TearDown() override {
    // pet_ is freed by the base TearDown, so its pointers to this fixture's members are cleared
    // first.
    pet_->sprite = nullptr;
    pet_->motionSet = nullptr;
    g_pRenderDevice = nullptr;
    SetQuadDepth(1.0f);
    PetWindowTest::TearDown();
  }
  // Where the pet's body was drawn by one preview, and its facing then.
  ImageDrawCall Preview() {
    ClearDrawn();
    Draw(Static(*window_, kPetPreview, 103, 348, &mask_));
    const auto body = DrawsOf(body_);
    EXPECT_EQ(body.size(), 1u);
    // A missing body draw fails the check above; the empty call just keeps the access in bounds.
    return body.empty() ? ImageDrawCall{} : body[0].second;
  }
  CRenderDevice device_;
  jSprite mask_;
  jSprite body_;
  jMotionSet motions_;
};

TEST_F(PetPreviewTest, TheMaskMarksItsAreaAndThePetIsPutBackAfterItsPicture) {
  const ImageDrawCall plain = Preview();
  const auto mask = DrawsOf(mask_);
  ASSERT_EQ(mask.size(), 1u);
  // The second frame is the mask, drawn almost invisibly at alpha 1 from the dialog's corner plus
  // (19, 248), not from the control's own place.
  EXPECT_EQ(mask[0].first, 1);
  EXPECT_EQ(mask[0].second.x, 300 + 19);
  EXPECT_EQ(mask[0].second.y, 100 + 248);
  EXPECT_EQ(mask[0].second.colour, 0x01FFFFFFu);
  double x = 0.0, y = 0.0;
  pet_->GetPos(&x, &y);
  EXPECT_EQ(x, 1500.0);
  EXPECT_EQ(y, 700.0);
  EXPECT_EQ(pet_->GetDirection(), -1);
  const PipelineState& state = device_.graphics()->state();
  // Later drawing relies on these: the depth test is off, the comparison is back and the quad lies
  // at depth 1 again.
  EXPECT_FALSE(state.depth_test);
  EXPECT_EQ(state.depth_func, CompareFunc::kLessEqual);
  EXPECT_EQ(UnitQuad[2], 1.0f);
  // k = 80 / 2 - 4 = 36; the target is dialog + (103, (100 + 36) / 2 + 248).
  pet_->level = 5;
  pet_->typeId = 9210131;
  const ImageDrawCall small = Preview();
  EXPECT_EQ(small.x, plain.x);
  EXPECT_EQ(small.y, plain.y);
  // From level 6 the big pets move 10 px toward their back and up.
  pet_->level = 6;
  const ImageDrawCall large = Preview();
  // Facing -1 puts the pet's back on the right, so the shift is +10. The rise differs by kind: 45
  // here and 25 for 9210095.
  EXPECT_EQ(large.x, plain.x + 10);
  EXPECT_EQ(large.y, plain.y - 45);
  pet_->typeId = 9210095;
  // Turned around, the pet has its back on the left and the same shift becomes -10.
  pet_->SetDirection(1);
  const ImageDrawCall medium = Preview();
  EXPECT_EQ(medium.x, plain.x - 10);
  EXPECT_EQ(medium.y, plain.y - 25);
}

TEST_F(PetPreviewTest, TwoKindsAreTurnedRightForThePictureOnly) {
  pet_->typeId = 9212031;
  EXPECT_EQ(Preview().mirror, 1);
  // The stored facing is still left, so the turn lasted for the picture alone. The next id,
  // 9212032, is drawn with its own facing.
  EXPECT_EQ(pet_->GetDirection(), -1);
  pet_->typeId = 9212032;
  EXPECT_EQ(Preview().mirror, -1);
}

TEST_F(PetPreviewTest, NothingIsDrawnWithoutMaskFrameMotionOrTheOwnPet) {
  // Without a motion not even the mask is drawn, so the conditions are checked before the first
  // draw.
  motions_.motionCount = 0;
  ClearDrawn();
  Draw(Static(*window_, kPetPreview, 103, 348, &mask_));
  EXPECT_TRUE(calls_.empty());
  motions_.motionCount = 1;
  owner_.serverId = 3;
  Draw(Static(*window_, kPetPreview, 103, 348, &mask_));
  EXPECT_TRUE(calls_.empty());
  // The pet is the own one again and has its motion, leaving the mask's missing second frame as
  // the one obstacle.
  owner_.serverId = 77;
  jSprite one_frame;
  MakeSprite(one_frame, {{200, 100}}, &calls_, &releases_);
  Draw(Static(*window_, kPetPreview, 103, 348, &one_frame));
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace vaelmoor::test
