#pragma once

// Builders for the scene tests: small sprite, motion and project files in the formats the scene
// reads, a heap scene that is also the process-wide one, and recorders for the scene hooks.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../resources/resource_test_files.h"
#include "core/app_globals.h"
#include "core/debug_monitor.h"
#include "support/own_vitals_port_fake.h"
#include "support/scene_event_state_port_fake.h"
#include "support/scene_notice_port_fake.h"
#include "support/scratch_dir.h"
#include "world/map_data.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor::test {

// An ASCII text as UTF-16.
inline std::u16string Wide(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

// A sprite and a motion file below the scratch directory for a name such as "/Data/OBJ/a";
// the files carry the names the project gives them ("/Data/OBJ/a.spr", "/Data/OBJ/a.mot").
inline void WriteTestResources(const std::string& stem) {
  WriteTestSprite("." + stem + ".spr", stem + ".spr");
  WriteTestMotion("." + stem + ".mot", stem + ".mot");
}

struct TestPlacement {
  int32_t typeId = 0;
  uint8_t direction = 1;
  float scale = 1.0f;
  int32_t x = 0;
  int32_t y = 0;
};

struct TestType {
  int32_t typeId = 0;
  std::string stem;  // sprite stem + ".spr", + ".mot"
  int32_t motionIndex = 0;
  float walkSpeed = 0.0f;
  int32_t value = 0;  // object, monster (type value) and other (second value) records
  uint8_t movementFlag = 1;
  int32_t indexValue = 0;  // NPC and equipment NPC
  std::array<int32_t, 10> parts{};
  std::string name = "type";
};

// The content of one project file, written in file order by Bytes().
struct TestProject {
  std::string mapName = "test map";
  int32_t headNumber = 0;
  int32_t theme = 3;
  int32_t stage = 4;
  std::vector<std::string> backgrounds;
  std::string tileFile = "/Data/Map/t.tile";
  std::string mapFile = "/Data/Map/t.map";
  std::vector<std::string> spriteNames;
  std::vector<std::string> motionNames;
  int32_t mode = 2;
  int32_t width = 1024;
  int32_t height = 768;
  int32_t headerBackgroundCount = 0;
  std::string headerBackground;
  std::vector<TestType> objectTypes;
  std::vector<TestType> monsterTypes;
  std::vector<TestType> npcTypes;
  std::vector<TestType> otherTypes;
  std::vector<TestType> equipNpcTypes;
  std::array<std::vector<TestPlacement>, 12> placements;  // by PlacementListIndex
  std::array<std::array<int32_t, 2>, 4> extents{};        // kinds 1, 2, 3, 8: width, height

  std::vector<uint8_t> Bytes() const {
    ByteWriter w;
    w.Field(mapName, 80).I32(headNumber).I32(theme).I32(stage);
    w.I32(static_cast<int32_t>(backgrounds.size()));
    for (const auto& b : backgrounds) w.Field(b, 128);
    w.Field(tileFile, 128).Field(mapFile, 128);
    w.I32(static_cast<int32_t>(spriteNames.size()));
    for (const auto& n : spriteNames) w.Field(n, 128);
    w.I32(static_cast<int32_t>(motionNames.size()));
    for (const auto& n : motionNames) w.Field(n, 128);
    w.I32(mode).I32(width).I32(height).Field(tileFile, 128).Field(mapFile, 128);
    w.I32(headerBackgroundCount);
    if (headerBackgroundCount == 1) w.Field(headerBackground, 128);
    w.I32(0);  // warps
    w.I32(0);  // auxiliary records
    w.I32(static_cast<int32_t>(objectTypes.size()));
    for (const auto& t : objectTypes) {
      w.Field(t.name, 128).I32(t.typeId).I32(0).Field(t.stem + ".spr", 128);
      w.Field(t.stem + ".mot", 128).I32(t.motionIndex).U32(FloatBits(t.walkSpeed)).I32(t.value);
      w.U8(t.movementFlag).Fill(0, 20);
    }
    w.I32(static_cast<int32_t>(monsterTypes.size()));
    for (const auto& t : monsterTypes) {
      w.Field(t.name, 128).I32(t.typeId).I32(0).Field(t.stem + ".spr", 128);
      w.Field(t.stem + ".mot", 128).I32(t.motionIndex).I32(0).U32(FloatBits(t.walkSpeed));
      w.I32(t.value).U8(t.movementFlag).I32(0).I32(0).Fill(0, 20);
    }
    w.I32(static_cast<int32_t>(npcTypes.size()));
    for (const auto& t : npcTypes) {
      w.Field(t.name, 128).I32(t.typeId).I32(t.indexValue).Field(t.stem + ".spr", 128);
      w.Field(t.stem + ".mot", 128).I32(t.motionIndex).U8(t.movementFlag).U16(0).U16(0);
      w.U32(FloatBits(t.walkSpeed)).Fill(0, 12);
    }
    w.I32(static_cast<int32_t>(otherTypes.size()));
    for (const auto& t : otherTypes) {
      w.Field(t.name, 128).I32(t.typeId).I32(0).Field(t.stem + ".spr", 128);
      w.Field(t.stem + ".mot", 128).I32(t.motionIndex).I32(7).U32(FloatBits(t.walkSpeed));
      w.I32(t.value).U8(t.movementFlag).Fill(0, 20);
    }
    w.I32(static_cast<int32_t>(equipNpcTypes.size()));
    for (const auto& t : equipNpcTypes) {
      w.Field(t.name, 128).I32(t.typeId).Field(t.stem + ".spr", 128).Field(t.stem + ".mot", 128);
      for (int32_t p : t.parts) w.I32(p);
      w.I32(t.motionIndex).U8(0).U16(0).U16(0).U32(FloatBits(t.walkSpeed)).U8(t.movementFlag);
      w.I32(t.indexValue);
    }
    for (int32_t list = 0; list < 12; ++list) {
      const auto& places = placements[list];
      w.I32(static_cast<int32_t>(places.size()));
      const int32_t extent = list <= 2 ? list : (list == 11 ? 3 : -1);
      if (extent >= 0) w.I32(extents[extent][0]).I32(extents[extent][1]);
      for (const auto& p : places) {
        w.Field("place", 20).I32(p.typeId).U8(p.direction).U32(FloatBits(p.scale)).I32(p.x);
        w.I32(p.y);
        if (list == 6) w.I32(1).I32(p.x).I32(p.y);  // a spawn's walk points
      }
    }
    return w.bytes();
  }

  void Save(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ByteWriter w;
    w.Bytes(Bytes());
    w.Save(path);
  }

  static uint32_t FloatBits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return bits;
  }
};

// A generated map project loaded into the scene: a grid of 20 x 10 cells whose row 6 of layer 1
// is plain ground with its floor line at y 200, an empty tile file, theme 3 stage 4. True when
// the scene loaded it with a map view.
inline bool LoadFloorMapProject(jProject& scene) {
  jMapData grid;
  grid.Create(20, 10);
  for (int32_t column = 0; column < 20; ++column) {
    MapCell* cell = grid.GetCell(1, column, 6);  // rows 192..223
    cell->attribute = 1;                         // plain ground
    for (int8_t& height : cell->floorHeight) height = 8;
  }
  std::filesystem::create_directories("./Data/Map");
  grid.Save(u"./Data/Map/t.map");
  ByteWriter tiles;
  tiles.I32(0).U8(0);
  tiles.Save("./Data/Map/t.tile");
  TestProject project;
  project.mode = 1;
  project.Save("./Data/Project/t3_s4.prj");
  return scene.LoadProject(u"./Data/Project/t3_s4.prj") && scene.GetMapView() != nullptr;
}

// A heap scene with base folder "." that is the process-wide scene while the test runs, with a
// debug monitor and recorded notice lines; the world's values are reset around it.
class SceneTest : public ScratchDirTest {
 protected:
  SceneTest() : scene_(std::make_unique<jProject>()) {
    ResetWorldState();
    scene_->baseFolder.Assign(u".");
    g_pProject = scene_.get();
    g_pDebugMonitor = &monitor_;
    SetLevel(0);
  }
  ~SceneTest() override {
    g_pDebugMonitor = nullptr;
    g_pProject = nullptr;
    scene_.reset();
    AccountLevel = 0;
    ResetWorldState();
  }

  void SetLevel(int32_t level) { AccountLevel = level; }

  jProject& scene() { return *scene_; }

  // The diagnostic codes posted to the monitor ("[code] text" lines), in order, and their texts.
  std::vector<int32_t> codes() const {
    std::vector<int32_t> out;
    for (const auto& [code, text] : CodeLines()) out.push_back(code);
    return out;
  }
  std::vector<std::u16string> code_texts() const {
    std::vector<std::u16string> out;
    for (const auto& [code, text] : CodeLines()) out.push_back(text);
    return out;
  }
  // Forgets the lines posted so far.
  void ClearCodes() { seen_lines_ = monitor_.ListLines().size(); }

  DebugMonitor monitor_;
  SceneNoticePortFake notices_;
  SceneEventStatePortFake events_;
  OwnVitalsPortFake condition_;
  std::vector<std::u16string>& centre_notices = notices_.centreLines;
  std::vector<std::u16string>& main_notices = notices_.mainLines;

 private:
  std::vector<std::pair<int32_t, std::u16string>> CodeLines() const {
    std::vector<std::pair<int32_t, std::u16string>> out;
    const auto& lines = monitor_.ListLines();
    for (size_t i = seen_lines_; i < lines.size(); ++i) {
      const std::u16string& line = lines[i];
      size_t end = 1;
      while (end < line.size() && line[end] >= u'0' && line[end] <= u'9') ++end;
      if (line.empty() || line[0] != u'[' || end == 1 || line.compare(end, 2, u"] ") != 0) continue;
      int32_t code = 0;
      for (size_t d = 1; d < end; ++d) code = code * 10 + (line[d] - u'0');
      out.emplace_back(code, line.substr(end + 2));
    }
    return out;
  }

  std::unique_ptr<jProject> scene_;
  size_t seen_lines_ = 0;
};

}  // namespace vaelmoor::test
