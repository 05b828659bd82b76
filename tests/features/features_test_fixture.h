/*
 * Provides the common ground for tests of the feature handlers: a loaded map, clean feature state
 * and a known own character id. Test classes derive from FeaturesTest, call its SetUp before their
 * own steps and its TearDown after them. A test then places characters or loads icons, hands a
 * message to a handler, and reads the result back from the global scene through Items and
 * InstantItems, or from the main notice lines through Notices. Since scene, ports and notices are
 * shared by the whole process, TearDown undoes them before the stage goes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../stage/stage_test_fixture.h"
#include "features/features_state.h"
#include "field/character_state_port.h"
#include "field/event_features_port.h"
#include "field/party_port.h"
#include "field/shop_parcel_port.h"
#include "field/timed_events_port.h"
#include "field/trade_port.h"
#include "gui/daily_mission_port.h"
#include "gui/notice_lines.h"
#include "net/guild_war_port.h"
#include "objects/event_map_port.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "skills/dialog_rules_port.h"
#include "skills/event_games_port.h"
#include "stage/frame_feature_draw_port.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/tutorial_guide_port.h"
#include "ui/events/leave_stage_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
// The combat handlers' mini-games port; its header's BossGauge enum clashes with the feature's
// class of that name in a unit.
class MiniGamesPort;
// The port is only passed by pointer, so the forward declaration is enough to clear it.
void SetMiniGamesPort(MiniGamesPort* port);
}  // namespace vaelmoor

namespace vaelmoor::test {

// A stage on a loaded map (theme 1, stage 5, the server's assigned map too) whose item icons
// and sparkle effect exist, so that the feature handlers can spawn what they name.
class FeaturesTest : public StageTest {
 protected:
  // SetUp makes this MyCharacterId, so a message carrying 500 concerns the own character; tests
  // use other ids, such as 640 or 733, for everyone else.
  static constexpr int32_t kOwnId = 500;

  void SetUp() override {
    StageTest::SetUp();
    // The feature state and the notice lines are emptied before the map loads, so a test starts
    // with no notice from an earlier one.
    ResetFeaturesState();
    MainNoticeLines = CNoticeLines{};
    MyCharacterId = kOwnId;
    ASSERT_NO_FATAL_FAILURE(LoadMap(1, 5));
    GetStageState().WarpTheme = 1;
    GetStageState().WarpStage = 5;
  }
  void TearDown() override {
    // What InstallFeatures puts in.
    SetStageFrameDialogPort(nullptr);
    // SetUp does not call InstallFeatures; tests that need the ports do so themselves, and
    // clearing a port that was not set does no harm. A test that ends up with a port missing from
    // this list has to clear it in its own teardown.
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    SetTradePort(nullptr);
    SetPartyPort(nullptr);
    SetGuildWarPort(nullptr);
    SetTimedEventsPort(nullptr);
    SetDialogRulesPort(nullptr);
    SetCharacterStatePort(nullptr);
    SetShopParcelPort(nullptr);
    SetEventFeaturesPort(nullptr);
    SetEventMapPort(nullptr);
    SetOxQuizPort(nullptr);
    SetKbQuizPort(nullptr);
    SetStageFrameFeaturePort(nullptr);
    SetTutorialGuidePort(nullptr);
    SetStageClickPort(nullptr);
    SetEventGamesPort(nullptr);
    SetMiniGamesPort(nullptr);
    SetDailyMissionPort(nullptr);
    SetFrameFeatureDrawPort(nullptr);
    MainNoticeLines = CNoticeLines{};
    ResetFeaturesState();
    StageTest::TearDown();
  }

  // Icons for the ids, in item group 0 (and the floating items' motions in group 23), and the
  // sparkle effect 167.
  static void LoadItemIcons(const std::vector<uint32_t>& ids) {
    std::vector<PackRecord> sprites, motions;
    for (uint32_t id : ids) {
      // The sprite and the motion of an icon carry the same id, so each id gets a record in both
      // packs.
      sprites.push_back({0, 0, {id}, PlainSpriteRecord("icon", 1)});
      motions.push_back({0, 0, {id}, ItemMotionRecord("icon")});
    }
    WriteFileBytes("data/OBJ/Item/items.csp", SpritePackBytes(sprites));
    WriteFileBytes("data/OBJ/Item/items.cmo", MotionPackBytes(motions));
    // Groups 0 and 23 are loaded from the same pair of files, so an id given here is found both as
    // an icon and as a floating item.
    ASSERT_TRUE(LoadItemIconGroup(0, u"./data/OBJ/Item/items.csp", u"./data/OBJ/Item/items.cmo"));
    ASSERT_TRUE(LoadItemIconGroup(23, u"./data/OBJ/Item/items.csp", u"./data/OBJ/Item/items.cmo"));
    WriteFileBytes("data/OBJ/effect/other.csp",
                   SpritePackBytes({{0, 0, {167}, PlainSpriteRecord("sparkle", 1)}}));
    WriteFileBytes("data/OBJ/effect/other.cmo",
                   MotionPackBytes({{0, 0, {167}, PlainMotionRecord("sparkle", 1)}}));
    ASSERT_TRUE(LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo",
                                 false));
  }

  // The dropped and instant items in use, lowest slot first.
  static std::vector<jObject_Item*> Items() {
    std::vector<jObject_Item*> found;
    // The pool keeps its slots after use, so inUse decides which count. The pointers lead into the
    // pool itself and show later changes.
    for (jObject_Item& item : g_pProject->items)
      if (item.inUse != 0) found.push_back(&item);
    return found;
  }
  static std::vector<jObject_Instantly_Item*> InstantItems() {
    std::vector<jObject_Instantly_Item*> found;
    for (jObject_Instantly_Item& item : g_pProject->instantItems)
      if (item.inUse != 0) found.push_back(&item);
    return found;
  }

  // Another character in player slot `slot`.
  static jObject_Player& PlacePlayer(int32_t slot, int32_t id, double x, double y, int8_t facing) {
    // Writes straight into the slot without looking for the id elsewhere, so a test can put one id
    // in two slots on purpose. The returned reference is the live slot.
    jObject_Player& p = g_pProject->players[slot];
    p.inUse = 1;
    p.active = 1;
    p.serverId = id;
    p.SetPos(x, y);
    p.direction = facing;
    return p;
  }

  // Each tuple holds the text, then red, green, blue and the line's life, oldest index first.
  static std::vector<std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t>> Notices() {
    std::vector<std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t>> lines;
    for (int32_t i = 0; i < MainNoticeLines.count; ++i)
      lines.emplace_back(MainNoticeLines.texts[i], MainNoticeLines.red[i], MainNoticeLines.green[i],
                         MainNoticeLines.blue[i], MainNoticeLines.life[i]);
    return lines;
  }
  // The lines of one colour.
  static std::vector<std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t>> Notices(
      int32_t red, int32_t green, int32_t blue) {
    auto lines = Notices();
    // A line stays only if all three colour parts match. Its life is not compared, so lines of
    // different duration come back together.
    std::erase_if(lines, [&](const auto& l) {
      return std::get<1>(l) != red || std::get<2>(l) != green || std::get<3>(l) != blue;
    });
    return lines;
  }

  // Gives the handlers' string lookups these two ids. A derived class can add a table of its own
  // beside it, as the fishing tests do.
  StringTableFixture feature_strings_{{1074234, 1020001}};
};

}  // namespace vaelmoor::test
