#pragma once

// Shared pieces of the particle tests: sprites whose images record their draws, hand-made
// motion sets, a map grid with floor lines, and a fixture that installs them as the scene's.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor::test {

struct ParticleDraw {
  int id;  // the sprite frame drawn
  int32_t x, y;
  int8_t mirror;
  float scale, angle;
  uint32_t colour;
};

class ParticleRecordingImage : public SpriteImage {
 public:
  ParticleRecordingImage(int id, uint16_t w, uint16_t h, std::vector<ParticleDraw>* log)
      : id_(id), log_(log) {
    width = displayWidth = w;
    height = displayHeight = h;
  }
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour, float,
              float) override {
    log_->push_back({id_, x, y, mirror, scale, angle, colour});
  }
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}

 private:
  int id_;
  std::vector<ParticleDraw>* log_;
};

inline MotionFrame ParticleFrame(int16_t delay, int16_t spriteFrame = 0, int16_t x0 = 0,
                                 int16_t y0 = 0) {
  MotionFrame f;
  f.delay = delay;
  f.frame0 = spriteFrame;
  f.x0 = x0;
  f.y0 = y0;
  return f;
}

// Sprite frames of the given sizes (frame i draws with id i) and their collision boxes.
inline void MakeParticleSprite(jSprite& sprite,
                               const std::vector<std::pair<uint16_t, uint16_t>>& sizes,
                               std::vector<ParticleDraw>* log) {
  sprite.frames = std::make_unique<jSpriteFrame[]>(sizes.size());
  sprite.frameCount = static_cast<int32_t>(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    sprite.frames[i].image = std::make_unique<ParticleRecordingImage>(
        static_cast<int>(i), sizes[i].first, sizes[i].second, log);
  }
}

inline void SetParticleBoxes(jSpriteFrame& frame, const std::vector<CollisionBox>& boxes) {
  frame.boxes = std::make_unique<CollisionBox[]>(boxes.size());
  frame.boxCount = static_cast<int32_t>(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) frame.boxes[i] = boxes[i];
}

inline void MakeParticleMotions(jMotionSet& set,
                                const std::vector<std::vector<MotionFrame>>& motions) {
  set.motions = std::make_unique<jMotion[]>(motions.size());
  set.motionCount = static_cast<int32_t>(motions.size());
  for (size_t i = 0; i < motions.size(); ++i) {
    jMotion& m = set.motions[i];
    m.frameCount = static_cast<int32_t>(motions[i].size());
    m.frames = std::make_unique<MotionFrame[]>(motions[i].size());
    for (size_t f = 0; f < motions[i].size(); ++f) m.frames[f] = motions[i][f];
  }
}

// A manager with a 40 x 40 sprite of one frame and a motion set of `motions` one-frame motions
// (delay 5), a 20 x 10-cell map and a render rate of 60; the map view is the scene's (a test
// clears g_pProject to run without one).
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorldState();
    savedFps_ = RenderFps;
    RenderFps = 60;
    CrtSrand(1);
    MakeParticleSprite(sprite_, {{40, 40}}, &draws_);
    SetMotionCount(12);
    grid_.Create(20, 10);
    view_.SetMapData(&grid_);
    g_pProject = project_.get();
    manager_.Enable();
  }
  void TearDown() override {
    RenderFps = savedFps_;
    g_pProject = nullptr;
    ResetWorldState();
  }
  void SetMotionCount(int32_t count) {
    std::vector<std::vector<MotionFrame>> motions(static_cast<size_t>(count), {ParticleFrame(5)});
    MakeParticleMotions(motions_, motions);
  }
  // A flat floor line at `height` (0..31) across cell row `row` of a layer.
  void FloorRow(int32_t layer, int32_t row, int8_t height) {
    for (int32_t c = 0; c < grid_.GetColumns(); ++c) {
      MapCell* cell = grid_.GetCell(layer, c, row);
      cell->attribute = 1;
      for (int8_t& h : cell->floorHeight) h = height;
    }
  }
  // Emits one group of `count` at (x, y) with velocity (3, -4), angle 30 and facing +1.
  void EmitKind(int32_t kind, float x = 300.0f, float y = 200.0f, int32_t count = 1,
                uint32_t layer = 1, float scale = 1.0f) {
    manager_.Emit(kind, &sprite_, &motions_, 0, x, y, count, 0.0f, layer, 0, 0, 3.0f, -4.0f, 30.0f,
                  scale, 1, 0);
  }
  tagPARTICLELIST* Group(int32_t layer = 1, int32_t index = 0) {
    CList<tagPARTICLELIST*>& list = manager_.Layer(layer);
    list.ResetCursor();
    tagPARTICLELIST* g = nullptr;
    for (int32_t i = 0; i <= index; ++i) g = list.GetNext();
    return g;
  }
  Particle& First(int32_t layer = 1) { return Group(layer)->particles[0]; }
  void Update(int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) manager_.Update(640, 320, 0, 0);
  }

  std::vector<ParticleDraw> draws_;
  jSprite sprite_;
  jMotionSet motions_;
  jMapData grid_;
  std::unique_ptr<jProject> project_ = SceneWithMapView();
  jMapView& view_ = *project_->mapView;
  ParticleManager manager_;
  Rect screen_{0, 0, 1024, 768};

 private:
  static std::unique_ptr<jProject> SceneWithMapView() {
    auto scene = std::make_unique<jProject>();
    scene->mapView = std::make_unique<jMapView>();
    return scene;
  }
  int32_t savedFps_ = 0;
};

}  // namespace vaelmoor::test
