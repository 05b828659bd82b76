// The minimap view: the window of the minimap picture around the focus with its icons and the
// darkness mask.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/app_globals.h"
#include "device/jdib16.h"
#include "objects/character_marks.h"
#include "objects/event_map_port.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/shop_npc_object.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"
#include "tables/npc_name_tbl.h"
#include "world/map_view.h"
#include "world/own_state_draw_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The NPC role icons; every other NPC type of 4200001..4899999 shows frame 4.
int32_t NpcRoleIcon(int32_t type) {
  struct Role {
    int32_t frame;
    std::array<int32_t, 9> types;
  };
  static constexpr Role kRoles[] = {
      {6, {4213003, 4214003, 4215003, 4216003, 4218003, 4222003, 4240002}},
      {7, {4213005, 4214005, 4215005, 4216005, 4218005, 4222005, 4240005}},
      {8, {4213004, 4214004, 4215001, 4216004, 4218004, 4222004, 4240003}},
      {9, {4213001, 4214001, 4215002, 4216001, 4216006, 4218001, 4221013, 4222001, 4240004}},
      {10, {4213002, 4214002, 4215004, 4216002, 4218002, 4222002, 4240001}},
  };
  for (const Role& role : kRoles)
    for (int32_t t : role.types)
      if (t != 0 && t == type) return role.frame;
  return 4;
}

int32_t MapObjectIcon(int32_t type) {
  switch (type) {
    case 3900000:
      return 11;
    case 3900009:
      return 12;
    case 3900008:
      return 13;
    default:
      return -1;
  }
}

bool IsMonsterEventType(int32_t type) {
  switch (type) {
    case 1006901:
    case 1010001:
    case 1010201:
    case 1010202:
    case 1010203:
    case 1015004:
    case 1015006:
    case 1015007:
    case 1013101:
    case 1015003:
      return true;
    default:
      return false;
  }
}

// The stage's limits on which other players show on the minimap, asked once a walk: drawing the
// icons changes none of them.
struct PlayerLimits {
  explicit PlayerLimits(SceneDrawStagePort& stage)
      : paired(stage.PairedMode()),
        theme(stage.CurrentTheme()),
        map(stage.CurrentStage()),
        fighterOnly(theme == 102 && map >= 1 && map <= 32),
        fighterId(fighterOnly ? stage.BattleMatchFighterId() : 0),
        war(stage.GuildWarState() == 2),
        enemyGuild(war ? stage.EnemyGuildId() : 0),
        ownGuild(war ? stage.OwnGuildId() : 0),
        hideAll(stage.Theme99EventFlag() && theme == 99 && (map == 1 || map == 2)) {}

  // Whether the player shows: not concealed, and within the stage's and the guild war's limits.
  bool Show(const jObject_Player& p) const {
    if (p.m_marks.concealmentLevel > 0 || p.m_marks.concealed != 0) return false;
    if (paired && p.m_marks.paired == 0) return false;
    if (fighterOnly && p.GetServerId() != fighterId) return false;
    if (war && !((p.m_guildId == enemyGuild || p.m_guildId == ownGuild) &&
                 GetOwnStateDrawPort().IsNameInWarList(p.name.view())))
      return false;
    return !hideAll;
  }

  bool paired;
  int32_t theme, map;
  bool fighterOnly;
  int32_t fighterId;
  bool war;
  int32_t enemyGuild, ownGuild;
  bool hideAll;
};

// Another player's icon: a party member's, the battle maps' special states', else the plain one.
int32_t PlayerIcon(const jObject_Player& p, bool groupMember, bool battleMap) {
  if (groupMember) return 2;
  const CharacterMarks& m = p.m_marks;
  if (battleMap && m.specialState == 6) {
    if (m.subState == 1) return 27;
    if ((m.subState == 3 || m.subState == 4) && m.highlight != 0) return 31;
  }
  return 3;
}

// The frame of the view, the picture's source rectangle and the icon placement.
struct ViewFrame {
  jProject& scene;
  int32_t x, y;
  float width, height;
  int32_t srcLeft, srcTop;
  int32_t ox, oy;
  float scale;

  // The object's point in the view (positions rounded to a tenth; `lift` world pixels higher).
  void Point(double wx, double wy, int32_t* px, int32_t* py) const {
    *px = FloatToInt(RoundTenth(wx) * scale - static_cast<float>(srcLeft));
    *py = FloatToInt(RoundTenth(wy) * scale - static_cast<float>(srcTop));
  }
  bool Inside(int32_t px, int32_t py) const {
    return px >= 1 && static_cast<float>(px) <= width - 1.0f && py >= 1 &&
           static_cast<float>(py) <= height - 1.0f;
  }
  // Icon frame `frame` of the set when it has it and the icon at screen (ix, iy) lies within
  // the view; else null.
  jSpriteFrame* ShownIcon(int32_t frame, int32_t ix, int32_t iy) const {
    jSprite* icons = scene.miniIconSprite;
    if (icons == nullptr || frame < 0 || icons->frameCount <= frame) return nullptr;
    jSpriteFrame* f = icons->Frame(frame);
    if (f == nullptr || !f->image) return nullptr;
    const float hw = static_cast<float>(f->image->displayWidth) * scale / 2.0f;
    const float hh = static_cast<float>(f->image->displayHeight) * scale / 2.0f;
    const float fx = static_cast<float>(ix), fy = static_cast<float>(iy);
    if (!(static_cast<float>(x) < fx - hw && fx + hw < static_cast<float>(x) + width &&
          static_cast<float>(y) < fy + hh && fy + hh < static_cast<float>(y) + height))
      return nullptr;
    return f;
  }
  void Icon(int32_t frame, int32_t ix, int32_t iy, uint32_t colour) const {
    if (jSpriteFrame* f = ShownIcon(frame, ix, iy))
      f->DrawEx2(ix, iy, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  // The NPC's table name in a faint box above its icon, when it fits in the view.
  void NpcName(int32_t type, int32_t ix, int32_t iy) const {
    CTextRenderer* r = SceneText();
    if (r == nullptr || g_pNPCNameTbl == nullptr || !g_pNPCNameTbl->HasName(type)) return;
    SelectDefaultFont();
    const std::u16string name = PlainSceneText(g_pNPCNameTbl->GetName(type));
    const auto t = static_cast<int32_t>(static_cast<float>(r->GetTextWidth(name)) * 0.66f);
    const int32_t half = t / 2;
    if (!(static_cast<float>(ix + half) < static_cast<float>(x) + width && x < ix - half &&
          static_cast<float>(iy - 12) < static_cast<float>(y) + height && y < iy - 12))
      return;
    if (scene.nameBoxSprite != nullptr)
      scene.nameBoxSprite->DrawFrameRegionCentered(0, ix - 1, iy - 13, t + 3, 15, 1, 0x50000000u);
    r->DrawText(ix, iy - 19, name, 0x11001, 1.0f, 0xFFFFFF64u, 255, 0xFF000000u);
  }
  // The player's number game masters see under its icon.
  void Number(int32_t number, int32_t ix, int32_t iy) const {
    CTextRenderer* r = SceneText();
    if (r == nullptr) return;
    const std::string digits = std::to_string(number);
    r->DrawText(ix, iy, std::u16string(digits.begin(), digits.end()), 0x11001, 0.66f, 0xFFFFFF64u,
                255, 0xFF000000u);
  }
  void Box(int32_t bx, int32_t by, int32_t w, int32_t h, uint32_t colour) const {
    if (scene.nameBoxSprite != nullptr)
      scene.nameBoxSprite->DrawFrameStretched(0, bx, by, w, h, 1, colour);
  }
};

}  // namespace

bool jProject::ReleaseMinimap() {
  minimapImage.reset();
  return true;
}

void jProject::DrawMinimapView(jObject* focus, int32_t x, int32_t y, float width, float height,
                               uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue,
                               int32_t maskIndex) {
  if (miniIconSprite == nullptr || focus == nullptr || !minimapImage || !mapView) return;
  const Rect& world = mapView->worldRect;
  const int32_t worldW = world.right - world.left, worldH = world.bottom - world.top;
  const int32_t picW = minimapImage->displayWidth, picH = minimapImage->displayHeight;
  if (worldW <= 0 || worldH <= 0 || picW <= 0 || picH <= 0) return;

  // The window in 1/10000 of the picture, lifted 20 picture pixels, kept inside it.
  // An observing local player looks where the mouse points.
  const bool observing = focus == GetMyPlayer() && GetMyPlayer()->m_marks.observer != 0;
  const double centreX =
      observing ? static_cast<double>(mapView->cameraX) + MouseX.load() : focus->GetX();
  const double centreY =
      observing ? static_cast<double>(mapView->cameraY) + MouseY.load() : focus->GetY();
  const auto cx = static_cast<int32_t>(centreX * 10000.0 / worldW);
  const auto cy = static_cast<int32_t>(centreY * 10000.0 / worldH);
  const auto hw = static_cast<int32_t>(width * 0.5f * 10000.0f / static_cast<float>(picW));
  const auto hh = static_cast<int32_t>(height * 0.5f * 10000.0f / static_cast<float>(picH));
  const int32_t lift = 200000 / picH;
  int32_t left = cx - hw, top = cy - lift - hh, right = cx + hw, bottom = cy - lift + hh;
  if (left < 0) {
    right -= left;
    left = 0;
  }
  if (top < 0) {
    bottom -= top;
    top = 0;
  }
  if (right > 10000) {
    left -= right - 10000;
    right = 10000;
  }
  if (bottom > 10000) {
    top -= bottom - 10000;
    bottom = 10000;
  }
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > 10000) right = 10000;
  if (bottom > 10000) bottom = 10000;
  const auto srcLeft = static_cast<int32_t>(left / 10000.0 * picW);
  const auto srcTop = static_cast<int32_t>(top / 10000.0 * picH);
  const auto srcRight = static_cast<int32_t>(right / 10000.0 * picW);
  const auto srcBottom = static_cast<int32_t>(bottom / 10000.0 * picH);
  const int32_t dx = static_cast<int32_t>(width - static_cast<float>(srcRight - srcLeft));
  const int32_t dy = static_cast<int32_t>(height - static_cast<float>(srcBottom - srcTop));
  const auto w = static_cast<int32_t>(width), h = static_cast<int32_t>(height);

  ViewFrame view{*this, x, y, width, height, srcLeft, srcTop, x + dx / 2, y + dy / 2, MinimapScale};
  // Background, side bands where the picture is narrower or lower than the view.
  view.Box(x, y, w, h, 0xAA000000u);
  if (dx > 0) {
    view.Box(x, y, dx / 2, h, 0x96000000u);
    view.Box(x + w - dx / 2, y, dx / 2, h, 0x96000000u);
  }
  if (dy > 0) {
    const int32_t bandW = w - dx + dx % 2;
    view.Box(x + dx / 2, y, bandW, dy / 2, 0x96000000u);
    view.Box(x + dx / 2, y + h - dy / 2, bandW, dy / 2, 0x96000000u);
  }
  minimapImage->DrawSourceRect(view.ox, view.oy, srcLeft, srcTop, srcRight, srcBottom,
                               Argb(alpha, red, green, blue));
  view.Box(x, y, w, h, 0x14FFFFFFu);

  const uint32_t tint = Argb(255, red, green, blue);
  const auto pulse = static_cast<uint32_t>(std::clamp(minimapState, 0, 255));
  // Map-object icons of kinds 5 and 7, pulsing.
  for (ObjectPool<jObject_Object>* pool : {&mapObjects5, &mapObjects7}) {
    for (jObject_Object& o : *pool) {
      if (o.inUse == 0 || o.GetCurrentSpriteFrame() == nullptr) continue;
      const int32_t frame = MapObjectIcon(o.GetTypeId());
      if (frame < 0) continue;
      int32_t fox = 0, foy = 0;
      o.GetFramePointOffset(&fox, &foy);
      int32_t px = 0, py = 0;
      view.Point(o.x + fox, o.y + foy, &px, &py);
      const int32_t ih = FrameImageHeight(miniIconSprite, frame);
      view.Icon(frame, px + view.ox, py + view.oy + ih / 2, Argb(pulse, red, green, blue));
    }
  }
  // The monster radar: a blue box under each shown monster, then its mark.
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const int32_t radar = stage.MonsterRadarLevel();
  const bool monsterEvent = stage.MonsterEventFlag();
  if (radar > 0 || monsterEvent) {
    for (jObject_Monster& m : monsters) {
      if (m.inUse == 0 || m.IsVisible() == 0 || m.GetCurrentSpriteFrame() == nullptr) continue;
      if (monsterEvent && !IsMonsterEventType(m.GetTypeId())) continue;
      int32_t px = 0, py = 0;
      view.Point(m.x, m.y, &px, &py);
      if (!view.Inside(px, py)) continue;
      const int32_t ix = px + view.ox, iy = py + view.oy;
      if (nameBoxSprite != nullptr)
        nameBoxSprite->DrawFrameRegionCentered(0, ix, iy, FloatToInt(50.0f * view.scale),
                                               FloatToInt(80.0f * view.scale), 1, 0xC80000FFu);
      const int32_t mode = m.GetModeByte();
      if (radar >= 2 && mode >= 0) {
        view.Icon(27, ix, iy, 0xFFE8E00Fu);
        jSprite* marker = GetSceneEffectSpritePort().ModeMarkerSprite(mode);
        if (marker != nullptr && marker->frameCount > 0)
          marker->DrawFrameEx2(0, ix, iy - 15, 1, 0.2f, 0.0f, tint, 0.0f, 0.0f);
      } else {
        view.Icon(27, ix, iy, tint);
      }
    }
  }
  // Other players: shown ones, party members and the battle maps' states with their own icons.
  // Their icons go out together after the walk, which draws nothing else (the game masters'
  // numbers are queued text, but enough of them could fill the queue, which then draws them:
  // so with the numbers each icon is drawn in its turn).
  const bool battleMap = OnWhisperOfMonsterBattleMap();
  const bool numbers = AccountLevel.load() == 1;
  minimapPlayerIcons.Clear();
  const PlayerLimits limits(stage);
  for (jObject_Player& p : players) {
    if (p.inUse == 0) continue;
    // Cheapest test first; each of them only reads. A pool slot is a player itself, whose motion
    // and frame accessors answer its own fields.
    int32_t px = 0, py = 0;
    view.Point(p.x, p.y - 40.0, &px, &py);
    if (!view.Inside(px, py) || !limits.Show(p) ||
        p.LookUpFrameOf(p.motion, p.frame).spriteFrame == nullptr)
      continue;
    const int32_t ix = px + view.ox, iy = py + view.oy;
    const int32_t icon = PlayerIcon(p, stage.IsGroupMember(p.GetServerId()), battleMap);
    if (numbers) {
      view.Icon(icon, ix, iy, tint);
      view.Number(p.m_marks.displayNumber, ix, iy + 10);
    } else if (jSpriteFrame* f = view.ShownIcon(icon, ix, iy)) {
      minimapPlayerIcons.Add(f, ix, iy);
    }
  }
  minimapPlayerIcons.Draw(tint);
  // NPCs: role icons blink with the pulse.
  // The two area-event NPCs stand in for each other: one while either area event's state is 3.
  if (SpriteSet::GetFrame(nameBoxSprite, 0) != nullptr && nameBoxSprite->frames[0].image) {
    const std::array<int8_t, 4> events = GetSceneEventStatePort().EventStateBytes();
    const bool area_event_three = AreaEventAtThree(events);
    for (jObject_NPC& n : npcs) {
      if (n.inUse == 0) continue;
      const int32_t type = n.GetTypeId();
      if (type < 4200001 || type > 4899999) continue;
      if ((type == 4318001 && area_event_three) || (type == 4318026 && !area_event_three)) continue;
      int32_t px = 0, py = 0;
      view.Point(n.x, n.y, &px, &py);
      if (!view.Inside(px, py)) continue;
      const int32_t ix = px + view.ox, iy = py + view.oy;
      if (pulse > 150) view.Icon(NpcRoleIcon(type), ix, iy - 5, tint);
      view.NpcName(type, ix, iy);
    }
  }
  FlushSceneText();
  for (jObject_SHOPNPC& n : shopNpcs) {
    if (n.inUse == 0) continue;
    int32_t px = 0, py = 0;
    view.Point(n.x, n.y - 40.0, &px, &py);
    if (view.Inside(px, py)) view.Icon(5, px + view.ox, py + view.oy, 0xFFFFFFFFu);
  }
  // The focus, and the mask around it.
  if (focus->inUse == 0 || observing || focus->GetCurrentSpriteFrame() == nullptr) return;
  int32_t px = 0, py = 0;
  view.Point(focus->x, focus->y - 40.0, &px, &py);
  const int32_t fx = px + view.ox, fy = py + view.oy;
  const CharacterMarks* own = focus == GetMyPlayer() ? &GetMyPlayer()->m_marks : nullptr;
  const bool battleState =
      battleMap && own != nullptr && own->specialState == 6 && own->subState == 1;
  if (view.Inside(px, py)) view.Icon(battleState ? 27 : 0, fx, fy, 0xFFFFFFFFu);
  if (maskIndex < 0) return;
  const int32_t up = fy - y, leftGap = fx - x;
  if (up - 28 > 0) view.Box(x, y, w, up - 28, 0xFF000000u);
  if (y + h - (fy + 22) > 0) view.Box(x, fy + 22, w, y + h - (fy + 22), 0xFF000000u);
  if (leftGap - 35 > 0) view.Box(x, y + up - 28, leftGap - 35, 50, 0xFF000000u);
  if (x + w - (fx + 35) > 0) view.Box(fx + 35, y + up - 28, x + w - (fx + 35), 50, 0xFF000000u);
  const int32_t m = 2 * maskIndex + 1;
  jSpriteFrame* edge = SpriteSet::GetFrame(minimapMaskSprite, m);
  if (edge == nullptr || !edge->image) return;
  const int32_t mw = edge->image->displayWidth, mh = edge->image->displayHeight;
  const int32_t sx = leftGap < mw / 2 ? mw / 2 - leftGap : 0;
  const int32_t sy = up < mh / 2 ? mh / 2 - up : 0;
  const int32_t cw = leftGap + 35 > w ? w - leftGap + mw - 35 : mw;
  const int32_t ch = up + 25 > h ? h - up + mh - 25 : mh;
  minimapMaskSprite->DrawFrameCenteredEx(m, fx + sx, fy + sy - 3, sx, sy, cw, ch, 0xFF000000u);
}

}  // namespace vaelmoor
