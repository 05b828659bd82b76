/*
 * Checks the drawing of the item-service scenes, the level-up event marks and the particle layers
 * by recording draw calls. Sprites built from recording images are put in the global sprite table
 * or handed to objects and particles, a draw method of MyInfoState or a free function runs, and
 * the logged positions and colours are compared. The scenes depend on particle manager 0, which
 * the fixture creates, and on a map view that decides which objects are drawn. Much of this state
 * is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../objects/object_fixtures.h"
#include "gui/captions_window_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "objects/game_object.h"
#include "resources/ui_sprite_loaders.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/protect_charm.h"
#include "state/state_state.h"
#include "support/global_sprite_slots.h"
#include "support/object_map_port_fake.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

using test::DrawCall;

// A sprite of `count` 20 x 20 frames whose draws go to `calls`.
void FillSprite(jSprite& sprite, int32_t count, std::vector<DrawCall>* calls) {
  // Clearing first lets a slot be filled again. All frames share one log, so a test sees how many
  // draws were made and where, but not which frame was used.
  sprite.Clear();
  sprite.frameCount = count;
  sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto image = std::make_unique<test::RecordingImage>(calls);
    image->width = image->displayWidth = 20;
    image->height = image->displayHeight = 20;
    sprite.frames[i].image = std::move(image);
  }
}

class ServiceScenesTest : public ::testing::Test {
 protected:
  ServiceScenesTest() {
    ResetGuiState();
    ResetStateState();
    test::ClearGlobalSprites();
    state_->OnStageEnter();
    // Objects are culled against this 800 x 600 view, which is why the one later moved to x 5000
    // is skipped.
    map_.view = Rect{0, 0, 800, 600};
    state_->Effects().particleManagers[0] = std::make_unique<ParticleManager>();
    object_sprite_ = test::MakeSprite({{20, 20}}, &object_calls_);
    object_motions_ = test::MakeMotionSet({{u"m", {test::Frame(5)}}});
  }
  ~ServiceScenesTest() override {
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    // The table's images write into backdrop_calls_, so they are dropped while that vector still
    // exists.
    test::ClearGlobalSprites();
    ResetStateState();
    ResetGuiState();
  }
  jObject* SpawnAt(double x, double y) {
    return state_->SpawnEffectObject(object_sprite_.get(), object_motions_.get(), 2, 0, x, y, 0, 1,
                                     1.0f);
  }

  test::ObjectMapPortFake map_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::unique_ptr<jSprite> object_sprite_;
  std::unique_ptr<jMotionSet> object_motions_;
  std::vector<DrawCall> object_calls_;
  std::vector<DrawCall> backdrop_calls_;
};

// One row per scene: slot is the index of the backdrop in the global sprite table, a and b are its
// offset from the scene's point, and redless marks a scene whose tint has no red. The member
// pointer lets one loop run them all.
struct SceneCase {
  const char* name;
  void (MyInfoState::*draw)(int32_t, int32_t);
  int32_t slot;
  int32_t a;
  int32_t b;
  bool redless;
};

TEST_F(ServiceScenesTest, EachSceneDrawsItsBackdropFourTimesThenMovesTheObjectsForTheirDraw) {
  const SceneCase cases[] = {
      {"A", &MyInfoState::DrawServiceSceneA, 300, 102, 221, false},
      {"B", &MyInfoState::DrawServiceSceneB, 441, 100, 221, false},
      {"A2", &MyInfoState::DrawServiceSceneA2, 300, 102, 221, false},
      {"C", &MyInfoState::DrawServiceSceneC, 353, 102, 226, true},
      {"D", &MyInfoState::DrawServiceSceneD, 299, 102, 226, false},
  };
  state_->Display().service.serviceGlow = 0x1A0;  // only the low byte is the grey
  // Needed by scene C, which draws nothing while this is unset.
  state_->Display().service.request301.start = 1;
  jObject* o = SpawnAt(10.0, 20.0);
  ASSERT_NE(o, nullptr);
  const uint32_t g = 0xA0;
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.name);
    backdrop_calls_.clear();
    object_calls_.clear();
    FillSprite(GlobalSpriteTable()[static_cast<size_t>(c.slot)], 2, &backdrop_calls_);
    (state_.get()->*c.draw)(300, 200);
    ASSERT_EQ(backdrop_calls_.size(), 4u);
    // The four copies are offset by 0 or 2 pixels on each axis, with y changing first. For scene A
    // they fall at x 402 and 404, y 421 and 423.
    const int32_t places[4][2] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (size_t i = 0; i < 4; ++i) {
      // The 20 x 20 frames are drawn centred on their point.
      EXPECT_EQ(backdrop_calls_[i].x + 10, 300 + c.a + places[i][0]) << i;
      EXPECT_EQ(backdrop_calls_[i].y + 10, 200 + c.b + places[i][1]) << i;
      // With the low byte 0xA0 the tint is 0xFFA0A0A0, or 0xFF00A0A0 for the scene without red.
      EXPECT_EQ(backdrop_calls_[i].colour, 0xFF000000u | (c.redless ? 0 : g << 16) | g << 8 | g);
    }
    ASSERT_EQ(object_calls_.size(), 1u);
    // The recording image is drawn centred on the object's screen point.
    EXPECT_EQ(object_calls_[0].x, 310 - 10);
    EXPECT_EQ(object_calls_[0].y, 220 - 10);
    // The object is shifted by the scene's point for its draw, 10 + 300 = 310, and must be back at
    // its own position afterwards, or each further scene would shift it again.
    EXPECT_DOUBLE_EQ(o->GetX(), 10.0);
    EXPECT_DOUBLE_EQ(o->GetY(), 20.0);
    GlobalSpriteTable()[static_cast<size_t>(c.slot)].Clear();
  }
}

TEST_F(ServiceScenesTest, GuardsAndAOneFrameBackdrop) {
  jObject* o = SpawnAt(10.0, 20.0);
  ASSERT_NE(o, nullptr);
  FillSprite(GlobalSpriteTable()[353], 2, &backdrop_calls_);
  state_->DrawServiceSceneC(300, 200);
  EXPECT_TRUE(backdrop_calls_.empty()) << "scene C waits for 301's animation";
  EXPECT_TRUE(object_calls_.empty());

  FillSprite(GlobalSpriteTable()[299], 1, &backdrop_calls_);
  state_->DrawServiceSceneD(300, 200);
  EXPECT_TRUE(backdrop_calls_.empty()) << "one frame: no backdrop";
  EXPECT_EQ(object_calls_.size(), 1u) << "the objects are drawn all the same";

  object_calls_.clear();
  state_->Effects().particleManagers[0].reset();
  FillSprite(GlobalSpriteTable()[300], 2, &backdrop_calls_);
  state_->DrawServiceSceneA(300, 200);
  EXPECT_TRUE(backdrop_calls_.empty()) << "no manager 0: nothing at all";
  EXPECT_TRUE(object_calls_.empty());

  // An object outside the view is neither moved nor drawn.
  state_->Effects().particleManagers[0] = std::make_unique<ParticleManager>();
  o->SetPos(5000.0, 20.0);
  state_->DrawServiceSceneA(300, 200);
  EXPECT_TRUE(object_calls_.empty());
  EXPECT_DOUBLE_EQ(o->GetX(), 5000.0);
}

// The charm steps once per drawing of scene A, at the item-service window's place rather than
// the scene's point; the other scenes leave it alone.
TEST_F(ServiceScenesTest, SceneAStepsTheCharmAtTheServiceWindow) {
  ResetProtectCharm();
  ProtectCharm& charm = GetProtectCharm();
  std::vector<DrawCall> charm_calls;
  charm.mainImage = std::make_unique<jSprite>();
  FillSprite(*charm.mainImage, 7, &charm_calls);
  charm.SetCount(1);
  CGUIDialog service;
  service.id = kCaptionsDialogId;
  service.x = 40;
  service.y = 60;
  GUIManager.dialogList.Add(&service);
  FillSprite(GlobalSpriteTable()[300], 2, &backdrop_calls_);
  state_->DrawServiceSceneA(300, 200);
  state_->DrawServiceSceneA2(300, 200);
  state_->DrawServiceSceneB(300, 200);
  EXPECT_EQ(charm.GetProgress(), ProtectCharm::kStep);
  ASSERT_EQ(charm_calls.size(), 1u);
  // Centred at the window's (126, 200).
  EXPECT_EQ(charm_calls[0].x, 40 + 126 - 10);
  EXPECT_EQ(charm_calls[0].y, 60 + 200 - 10);
  // The list and the charm outlive this test's locals, so the pointers to service and charm_calls
  // are dropped before those go out of scope.
  GUIManager.dialogList.RemoveAll();
  ResetProtectCharm();
}

TEST_F(ServiceScenesTest, TheLevelUpEventMarksStampShowAndHideByState) {
  // DrawLevelUpEventMarks takes no arguments, so it has to reach the level set below through
  // global state.
  g_pMyInfoState = state_.get();
  state_->Character().level = 42;
  CGUIDialog window;
  window.id = kEventIntegrationDialogId;
  window.x = 40;
  window.y = 30;
  std::vector<CGUIButton*> buttons(10, nullptr);
  for (uint32_t k = 0; k < 10; ++k) {
    ASSERT_TRUE(window.AddButton(kEventFirstGradeButton + k, 0, 0, nullptr, 0, 0, &buttons[k]));
    buttons[k]->visible = 1;
  }
  CGUIStatic* level = nullptr;
  ASSERT_TRUE(window.AddStatic(kEventLevel, 0, 0, nullptr, 0, 0, &level));
  GUIManager.dialogList.Add(&window);
  FillSprite(GlobalSpriteTable()[1112], 1, &backdrop_calls_);
  buttons[1]->visible = 0;
  // State 2 hides the button and draws a stamp, 1 shows it, 0 hides it and 3 leaves it as it was.
  // Buttons 1 and 9 start hidden to tell these apart: 1 becomes visible through state 1, while 9
  // stays hidden under state 3 and button 3 stays visible.
  g_StateState.levelUpEventStates = {2, 1, 0, 3, 0, 0, 0, 2, 1, 3};
  buttons[9]->visible = 0;

  DrawLevelUpEventMarks();

  ASSERT_EQ(backdrop_calls_.size(), 2u);
  EXPECT_EQ(backdrop_calls_[0].x, 40 + 255);
  EXPECT_EQ(backdrop_calls_[0].y, 30 + 230);
  // With five entries to a row, 7 = 5 + 2: two columns add 220 to 255 and one row adds 190 to 230.
  EXPECT_EQ(backdrop_calls_[1].x, 40 + 475) << "entry 7 is the third of the second row";
  EXPECT_EQ(backdrop_calls_[1].y, 30 + 420);
  const uint8_t shown[10] = {0, 1, 0, 1, 0, 0, 0, 0, 1, 0};
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(buttons[k]->visible, shown[k]) << k;
  EXPECT_EQ(std::u16string(level->text), u"42");
}

TEST_F(ServiceScenesTest, EachParticleLayerDrawsItsOwnManagerAtTheOffset) {
  // Manager k's one particle is drawn by the sprite of slot k.
  std::array<std::vector<DrawCall>, 7> drawn;
  std::array<std::unique_ptr<jSprite>, 7> looks;
  auto& managers = state_->Effects().particleManagers;
  for (size_t k = 1; k < 7; ++k) {
    looks[k] = test::MakeSprite({{20, 20}}, &drawn[k]);
    managers[k] = std::make_unique<ParticleManager>();
    managers[k]->Enable();
    managers[k]->Emit(1002, looks[k].get(), object_motions_.get(), 0, 100.0f, 100.0f, 1, 0.0f, 0, 0,
                      0, 0.0f, 0.0f, 0.0f, 1.0f, 1, 1);
  }
  // Reading the counts also empties the logs, so each check covers the draws since the one before.
  const auto counts = [&] {
    std::array<size_t, 7> n{};
    for (size_t k = 0; k < 7; ++k) n[k] = drawn[k].size();
    for (auto& d : drawn) d.clear();
    return n;
  };
  state_->DrawParticleLayer3(50, -20);
  ASSERT_EQ(counts(), (std::array<size_t, 7>{0, 0, 0, 1, 0, 0, 0}));
  state_->DrawParticleLayer3(0, 0);
  const int32_t plainX = drawn[3].at(0).x;
  // Without this, at(0) below would read the draw made without an offset again.
  drawn[3].clear();
  state_->DrawParticleLayer3(50, -20);
  EXPECT_EQ(drawn[3].at(0).x, plainX + 50) << "drawn at the offset";
  counts();
  state_->DrawParticleLayer5(0, 0);
  state_->DrawParticleLayer6(0, 0);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{0, 0, 0, 0, 0, 1, 1}));
  state_->DrawParticleLayer12(0, 0, 1, 0);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{0, 0, 1, 0, 0, 0, 0})) << "first 0: manager 2";
  state_->DrawParticleLayer12(0, 0, 1, 1);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{0, 1, 0, 0, 0, 0, 0}));
  // The last argument is 0 here as in the manager 2 case; the third argument being 0 is what
  // switches to manager 1.
  state_->DrawParticleLayer12(0, 0, 0, 0);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{0, 1, 0, 0, 0, 0, 0})) << "no show: manager 1 tinted";
  state_->DrawParticleLayer4Tinted(0, 0);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{0, 0, 0, 0, 1, 0, 0}));
  managers[4].reset();
  state_->DrawParticleLayer4Tinted(0, 0);
  EXPECT_EQ(counts(), (std::array<size_t, 7>{})) << "a manager that does not exist is skipped";
}

}  // namespace
}  // namespace vaelmoor
