#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "skills/skills_test_fixture.h"
#include "support/pack_file_builder.h"
#include "world/map_view.h"

namespace vaelmoor::test {

// The skills fixture with a map view whose camera stands at (0, 0), and effect packs whose
// kinds the test names (the other kinds have no sprite).
class EffectSpawnTest : public SkillsTest {
 protected:
  static void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ClearPathCache();
  }
  void SetUp() override {
    SkillsTest::SetUp();
    ResetResourcesState();
    ReleaseEffectResources();
    CreateEffectResources();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = Rect{0, 0, 4000, 4000};
    own_->SetServerId(kOwnId);
  }
  void TearDown() override {
    if (g_pProject != nullptr) g_pProject->mapView.reset();
    ReleaseEffectResources();
    ResetResourcesState();
    SkillsTest::TearDown();
  }

  // One pack of effect group `group` at `stem` with a one-frame record for each kind.
  static void LoadEffectPack(int32_t group, const std::string& stem,
                             std::initializer_list<uint32_t> kinds) {
    std::vector<PackRecord> sprites, motions;
    for (uint32_t kind : kinds) {
      sprites.push_back({0, 0, {kind}, PlainSpriteRecord("fx", 1)});
      motions.push_back({0, 0, {kind}, PlainMotionRecord("fx", 1)});
    }
    WriteBytes(stem + ".csp", SpritePackBytes(sprites));
    WriteBytes(stem + ".cmo", MotionPackBytes(motions));
    const std::u16string wide(stem.begin(), stem.end());
    ASSERT_TRUE(LoadSpriteIntoEx(group, u"./" + wide + u".csp", u"./" + wide + u".cmo", false));
  }
  // The skill effect kinds (group 37) and the hit kinds (group 40, and 178 in group 47).
  static void LoadSkillEffects(std::initializer_list<uint32_t> kinds) {
    LoadEffectPack(37, "data/obj/effect/attack", kinds);
  }
  static void LoadHitEffects(std::initializer_list<uint32_t> kinds) {
    LoadEffectPack(40, "data/obj/effect/normal", kinds);
    LoadEffectPack(47, "data/OBJ/effect/other", {178});
  }
  static int32_t EffectsInUse() {
    int32_t n = 0;
    for (const jObject_Effect& e : g_pProject->effects) n += e.inUse != 0 ? 1 : 0;
    return n;
  }
};

}  // namespace vaelmoor::test
