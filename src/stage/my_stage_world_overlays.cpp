// Pictures over the world: the destination labels of nearby portals, the route guidance arrow
// over the local player and the caption of the skill just used.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "field/world_map_port.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_services.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage/world_overlays.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOutlinedCentre =
    TextDrawFlags::kDraw | TextDrawFlags::kCentre | TextDrawFlags::kOutline;

// The colour is ORed in unmasked, so `rgb` must leave its top byte zero and `alpha` must be 0 to
// 255: 180 with 0xFFFFFF gives 0xB4FFFFFF.
uint32_t Alpha(int32_t alpha, uint32_t rgb) {
  return (static_cast<uint32_t>(alpha) << 24) | rgb;
}

// The caption stands higher over a text board by the board's size class; without a board it
// keeps the smallest board's height.
int32_t SkillCaptionRise(int8_t boardClass) {
  static constexpr int32_t kRise[3] = {40, 58, 74};
  // The class is signed, so both ends are checked before it is used as an index; a class of -1 or
  // 3 gives 40.
  return boardClass >= 0 && boardClass <= 2 ? kRise[boardClass] : kRise[0];
}

}  // namespace

// One step of the fade, 10 per call. The sum is worked out as an int and clamped before narrowing,
// so 250 becomes 255 instead of wrapping to 4, and 5 becomes 0. A full fade from 0 to 255 takes 26
// calls.
uint8_t StepPortalLabelAlpha(uint8_t alpha, bool nearBy) {
  if (nearBy) return static_cast<uint8_t>(std::min(255, alpha + 10));
  return static_cast<uint8_t>(std::max(0, alpha - 10));
}

// The test box is centred 100 above the middle of the portal's bottom edge and reaches 50 to each
// side and 100 up and down, limits included. With the bottom at 600, `py` passes from 400 to 600.
bool PortalIsNear(int32_t px, int32_t py, const WarpRecord& portal) {
  const int32_t x = (portal.area.left + portal.area.right) / 2;
  const int32_t y = portal.area.bottom;
  return std::abs(px - x) < 51 && std::abs(py - (y - 100)) < 101;
}

RouteArrowPick PickRouteArrow(double dx, double dy, double threshold, uint32_t tick) {
  // Eight animation steps of five ticks each: tick 37 gives step 7, tick 40 starts again at 0.
  const int32_t step = static_cast<int32_t>((tick % 40) / 5);
  // Both distances must be under the threshold, so the near zone is a square and not a circle.
  // Inside it the unrotated frames 8 to 15 play; outside it frames 0 to 7 are turned by the angle
  // in degrees.
  if (std::abs(dx) < threshold && std::abs(dy) < threshold) return {8 + step, 0.0f, false};
  const double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  const double angle = dx > 0 ? degrees - 90.0 : degrees + 90.0;
  return {step, static_cast<float>(angle), true};
}

void DrawPortalLabels(MyStage& stage) {
  if (stage.LocalPlayer == nullptr || g_pProject == nullptr) return;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return;
  const Rect& camera = *view->GetViewRect();
  // Rounding to tenths before the cast keeps a position just under a whole number from dropping by
  // one: 299.96 becomes 300, then 350 with the shift, where a plain cast would start from 299.
  const int32_t px = static_cast<int32_t>(std::round(stage.LocalPlayer->x * 10.0) / 10.0) + 50;
  const int32_t py = static_cast<int32_t>(std::round(stage.LocalPlayer->y * 10.0) / 10.0);
  const StageState& state = GetStageState();
  const bool skipAll =
      state.CurrentTheme == 1961 && state.CurrentStage == 1 && stage.Map().SpecialMapFlag != 0;
  // The stored count is held between 0 and the size of the array, so the loop cannot index past
  // `warps`.
  const size_t count = static_cast<size_t>(std::clamp<int32_t>(
      g_pProject->warpCount, 0, static_cast<int32_t>(g_pProject->warps.size())));
  // Fade states are matched to portals by index alone. When the count changes they are all started
  // afresh, which must happen before the loop indexes them.
  if (stage.RoutesData().PortalLabels.size() != count)
    stage.RoutesData().PortalLabels.assign(count, MyStageRoutesData::PortalLabelState{});
  // Leaving here also leaves the fades where they are, since they only move inside the loop.
  if (skipAll) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  for (size_t i = 0; i < count; ++i) {
    const WarpRecord& portal = g_pProject->warps[i];
    MyStageRoutesData::PortalLabelState& label = stage.RoutesData().PortalLabels[i];
    const bool nearBy = PortalIsNear(px, py, portal);
    label.nearBy = nearBy ? 1 : 0;
    label.alpha = StepPortalLabelAlpha(label.alpha, nearBy);
    // The alpha is stepped before this test, so a label the player walks away from is still drawn
    // while it fades and is skipped only once it reaches 0.
    if (label.alpha == 0 && !nearBy) continue;
    // A destination without a record counts as not dangerous.
    const WorldMapRecord* record = WorldMapRecordOf(portal.targetTheme, portal.targetStage);
    const bool danger = record != nullptr && record->Danger == 1;
    const int32_t width = portal.area.right - portal.area.left;
    const int32_t x = (portal.area.left + portal.area.right) / 2 - camera.left;
    // Half the portal's width is taken off as well, so wider portals carry their label higher.
    // With bottom 600, width 120 and camera top 200 the base is 240, and the three pictures below
    // land at 190, 204 and 218.
    const int32_t base = portal.area.bottom - 100 - width / 2 - camera.top;
    const int32_t alpha = label.alpha;
    if (stage.WorldMap().WorldMapEtcSprite != nullptr) {
      // The pictures behind the text stop at alpha 180 and stay translucent, while the text goes
      // on to 255.
      const uint32_t back = Alpha(std::min(alpha, 180), 0xFFFFFF);
      stage.WorldMap().WorldMapEtcSprite->DrawFrameEx2(0, x, base - 50, 0, 1.0f, 0.0f, back, 0.0f,
                                                       0.0f);
      stage.WorldMap().WorldMapEtcSprite->DrawFrameEx2(4, x, base - 36, 0, 1.0f, 0.0f, back, 0.0f,
                                                       0.0f);
      stage.WorldMap().WorldMapEtcSprite->DrawFrameEx2(5, x, base - 22, 0, 1.0f, 0.0f, back, 0.0f,
                                                       0.0f);
    }
    // Without a text renderer the pictures are still drawn and the fade still runs.
    if (text == nullptr) continue;
    const std::u16string name(portal.name.c_str());
    text->DrawText(x, base - 58, name, kOutlinedCentre, 0.66f, Alpha(alpha, 0xFFFFFF), alpha,
                   0xFF000000u);
    const char16_t* mapName =
        g_pMapTbl != nullptr
            ? g_pMapTbl->GetMapName(portal.targetTheme, static_cast<uint32_t>(portal.targetStage))
            : nullptr;
    // The second line is red for a dangerous destination and cyan otherwise; with no map name the
    // portal's own name stands alone.
    if (mapName != nullptr)
      text->DrawText(x, base - 44, mapName, kOutlinedCentre, 0.66f,
                     Alpha(alpha, danger ? 0xFF2D2Du : 0x0BF5FFu), alpha, 0xFF000000u);
  }
}

// Picks one point to guide to, either the target NPC on this map or the portal to the next map of
// the route, then draws the arrow over the player turned by PickRouteArrow. Nothing is drawn when
// no such point is found.
void DrawRouteArrow(MyStage& stage) {
  if (stage.RoutesData().NpcTargetActive == 0 || stage.LocalPlayer == nullptr ||
      g_pProject == nullptr)
    return;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr || stage.RoutesData().RouteArrowSprite == nullptr) return;
  const Rect& camera = *view->GetViewRect();
  const StageState& state = GetStageState();
  double tx = 0.0, ty = 0.0, threshold = 0.0;
  bool found = false;
  // No next hop is accepted only if the player already stands on the target's map; otherwise there
  // is nothing to point at.
  if (stage.RoutesData().RouteNextHop == nullptr) {
    if (state.CurrentTheme != stage.RoutesData().NpcTargetTheme ||
        state.CurrentStage != stage.RoutesData().NpcTargetStage ||
        stage.RoutesData().NpcTargetName.empty())
      return;
    for (jObject_NPC& npc : g_pProject->npcs) {
      // The NPC is matched by its displayed name, and the first one in use wins if several share
      // it.
      if (npc.inUse == 0 || npc.displayName.view() != stage.RoutesData().NpcTargetName) continue;
      tx = npc.x;
      ty = npc.y;
      // The arrow changes to its near frames within 200 of an NPC on both axes, but within 100 of
      // a portal.
      threshold = 200.0;
      found = true;
      break;
    }
  } else {
    const size_t count = static_cast<size_t>(std::clamp<int32_t>(
        g_pProject->warpCount, 0, static_cast<int32_t>(g_pProject->warps.size())));
    for (size_t i = 0; i < count; ++i) {
      const WarpRecord& portal = g_pProject->warps[i];
      if (portal.targetTheme != stage.RoutesData().RouteNextHop->Theme ||
          portal.targetStage != stage.RoutesData().RouteNextHop->Stage)
        continue;
      // Dividing by 2.0 keeps the half unit when the edges add up to an odd number.
      tx = (portal.area.left + portal.area.right) / 2.0;
      ty = (portal.area.top + portal.area.bottom) / 2.0;
      threshold = 100.0;
      found = true;
      break;
    }
  }
  if (!found) return;
  // Both positions are in world units, so the camera plays no part in the direction; it is only
  // taken off for the drawing position.
  const RouteArrowPick pick =
      PickRouteArrow(tx - stage.LocalPlayer->x, ty - stage.LocalPlayer->y, threshold, TickCount());
  const int32_t x = static_cast<int32_t>(stage.LocalPlayer->x) - camera.left;
  const int32_t y = static_cast<int32_t>(stage.LocalPlayer->y) - camera.top - 120;
  stage.RoutesData().RouteArrowSprite->DrawFrameEx2(pick.frame, x, y, 0, 1.0f, pick.angle,
                                                    0xFFFFFFFFu, 0.0f, 0.0f);
}

// Filters the stored tab and index before handing them on. A call stopped here does not reach the
// caption's timer, which is counted down in DrawSkillCaptionAt.
void DrawSkillCaption(MyStage& stage, int32_t flag) {
  if (flag == 0 || GetStageState().CurrentTheme <= 0) return;
  const int32_t tab = stage.WorldData().SkillCaptionTab;
  if (tab == 5 || tab == 6 || tab == 7 || tab == -1 || stage.WorldData().SkillCaptionIndex == -1)
    return;
  DrawSkillCaptionAt(stage, tab, stage.WorldData().SkillCaptionIndex);
}

void DrawSkillCaptionAt(MyStage& stage, int32_t tab, int32_t index) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr ||
      stage.WorldData().NamesHidden != 0)
    return;
  // The timer counts calls, not time, and runs before the checks on whether the caption shows. A
  // timer set to 3 draws on two calls, at 2 and at 1, and the third brings it to 0 and draws
  // nothing.
  if (stage.WorldData().SkillCaptionTimer > 0) --stage.WorldData().SkillCaptionTimer;
  if (stage.WorldData().SkillCaptionShown != 1 || stage.WorldData().SkillCaptionTimer <= 0) return;
  if (stage.LocalPlayer == nullptr || g_pMyInfoState == nullptr ||
      stage.WorldData().SkillCaptionOption == 0)
    return;
  const SkillData* slot = g_pMyInfoState->GetSlot(tab, index);
  if (slot == nullptr) return;
  const SkillEntry* skill = GetSkillTable().Find(slot->id);
  if (skill == nullptr) return;
  // The search is bounded by the array, so a name that fills it without a terminator is still read
  // correctly.
  const char16_t* end = std::find(std::begin(skill->name), std::end(skill->name), u'\0');
  const std::u16string name(std::begin(skill->name), end);
  // Two skills get no caption; they are recognised by comparing the name with table texts, not by
  // id.
  if (name == StringText(1015502) || name == StringText(1015503)) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const Rect& camera = *g_pProject->GetMapView()->GetViewRect();
  const int32_t x = static_cast<int32_t>(stage.LocalPlayer->x) - camera.left;
  // With board class 1 the caption stands 90 + 58 = 148 above the player's position.
  const int32_t y = static_cast<int32_t>(stage.LocalPlayer->y) - camera.top - 90 -
                    SkillCaptionRise(stage.LocalPlayer->m_marks.textBoardClass);
  text->DrawText(x, y, FormatW(u"%s!!", name), kOutlinedCentre, 0.55f, 0xFFFFC800u, 255,
                 0xFF000000u);
}

}  // namespace vaelmoor
