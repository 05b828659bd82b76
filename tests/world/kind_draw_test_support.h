#pragma once

// The scene's per-kind draws under test: frame images that log where and how they were drawn,
// each tagged with its sprite's name, the generated test font on a recording text device, and
// the scene's start-up sprites made of such images.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"
#include "resources/text_test_support.h"
#include "scene_test_support.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/own_state_draw_port_fake.h"
#include "support/scene_draw_stage_port_fake.h"
#include "support/scene_effect_sprite_port_fake.h"
#include "support/test_text_renderer.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor::test {

struct ImageDraw {
  std::string sprite;
  int32_t frame = 0;
  std::string kind;  // "ex" or "region"
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t mirror = 0;
  float scale = 1.0f;
  uint32_t colour = 0;
};

class TaggedImage final : public SpriteImage {
 public:
  TaggedImage(std::vector<ImageDraw>* log, std::string sprite, int32_t frame, uint16_t w,
              uint16_t h)
      : log_(log), sprite_(std::move(sprite)), frame_(frame) {
    width = displayWidth = w;
    height = displayHeight = h;
  }
  bool Read(ResourceFile&, bool) override { return false; }
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float, uint32_t colour, float,
              float) override {
    log_->push_back({sprite_, frame_, "ex", x, y, 0, 0, mirror, scale, colour});
  }
  void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scale, float, float, uint32_t colour,
                    float, float) override {
    log_->push_back({sprite_, frame_, "ex", x, y, 0, 0, mirror, scale, colour});
  }
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t x, int32_t y, int32_t w, int32_t h, int32_t mirror, uint32_t colour,
                  float, float) override {
    log_->push_back({sprite_, frame_, "region", x, y, w, h, mirror, 1.0f, colour});
  }

 private:
  std::vector<ImageDraw>* log_;
  std::string sprite_;
  int32_t frame_;
};

inline void MakeTaggedSprite(jSprite& sprite, const std::string& tag, int32_t count,
                             std::vector<ImageDraw>* log, uint16_t w = 0, uint16_t h = 0) {
  sprite.Clear();
  sprite.frameCount = count;
  sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    sprite.frames[i].image = std::make_unique<TaggedImage>(log, tag, i, w, h);
  sprite.imagesLoaded = 1;
}

// One one-frame motion, so an object shows frame 0 of its sprite.
struct SingleFrameMotions {
  SingleFrameMotions() {
    set.motionCount = 1;
    set.motions = std::make_unique<jMotion[]>(1);
    set.motions[0].frameCount = 1;
    set.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  jMotionSet set;
};

// A scene with a map view over a 4096 x 4096 world (camera at 100, 50), the test font as font
// 1 and 2, the settable ports and the start-up sprites of the per-kind draws, every one logging.
class KindDrawTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene().mapView = std::make_unique<jMapView>();
    scene().mapView->worldRect = {0, 0, 4096, 4096};
    scene().mapView->SetCameraPos(100.0f, 50.0f);
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    MakeTaggedSprite(name_box_, "box", 1, &log_, 4, 4);
    MakeTaggedSprite(gauge_, "gauge", 2, &log_, 4, 4);
    MakeTaggedSprite(gate_, "gate", 8, &log_, 8, 8);
    MakeTaggedSprite(pshop_, "pshop", 8, &log_, 10, 10);
    MakeTaggedSprite(cpshop_, "cpshop", 50, &log_, 10, 10);
    MakeTaggedSprite(interface_, "ui", 40, &log_, 6, 6);
    for (size_t i = 0; i < emblems_.size(); ++i) {
      MakeTaggedSprite(emblems_[i], "emblem" + std::to_string(i), 50, &log_, 6, 6);
      scene().emblemSprites[i] = &emblems_[i];
    }
    scene().nameBoxSprite = &name_box_;
    scene().gaugeSprite = &gauge_;
    scene().gateMarkSprite = &gate_;
    scene().shopSignSprite = &pshop_;
    scene().stallSignSprite = &cpshop_;
    scene().interfaceSprite = &interface_;
    UpdateFrameCounter = 0;
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    GetGuiServices().textRenderer = nullptr;
    scene().mapView.reset();
    SceneTest::TearDown();
  }

  const Rect& View() { return *scene().mapView->GetViewRect(); }

  // Puts an object of `sprite` into use at world (x, y) on `layer`.
  void Place(jObject& o, jSprite& sprite, uint8_t layer, int32_t type_id, double x = 400.0,
             double y = 300.0) {
    o.inUse = 1;
    o.visible = 1;
    o.layer = layer;
    o.sprite = &sprite;
    o.motionSet = &motions_.set;
    o.typeId = type_id;
    o.SetPos(x, y);
  }

  std::vector<ImageDraw> Drawn(const std::string& sprite) const {
    std::vector<ImageDraw> out;
    for (const ImageDraw& d : log_)
      if (d.sprite == sprite) out.push_back(d);
    return out;
  }
  std::vector<int32_t> Frames(const std::string& sprite) const {
    std::vector<int32_t> out;
    for (const ImageDraw& d : log_)
      if (d.sprite == sprite) out.push_back(d.frame);
    return out;
  }
  // The text lines the text device drew since the last call, as their top-left corners and widths.
  struct TextQuad {
    float x, y, w;
    uint32_t colour;
  };
  std::vector<TextQuad> TakeTexts() {
    std::vector<TextQuad> out;
    for (const QuadCall& q : text_device_.quads)
      out.push_back({q.v[0].x + 0.5f, q.v[0].y + 0.5f, q.v[1].x - q.v[0].x, q.colour});
    text_device_.quads.clear();
    return out;
  }

  std::vector<ImageDraw> log_;
  SingleFrameMotions motions_;
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  jSprite name_box_, gauge_, gate_, pshop_, cpshop_, interface_;
  std::array<jSprite, 4> emblems_;
  SceneDrawStagePortFake stage_;
  OwnStateDrawPortFake own_state_;
  MonsterDictionaryPortFake labels_;
  SceneEffectSpritePortFake effect_sprites_;
};

}  // namespace vaelmoor::test
