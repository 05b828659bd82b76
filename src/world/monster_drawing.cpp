// The monster step of the scene pass: bodies with their attached effects, name labels with
// life gauges, mode markers, gate marks and the particles of one kind.
#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "core/one_of.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "world/map_view.h"
#include "world/monster_dictionary_port.h"
#include "world/monster_labels.h"
#include "world/particle_manager.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The marker bob by the phase (frame counter % 30) / 5.
constexpr int32_t kBobX[6] = {0, -1, 0, -6, -7, -8};
constexpr int32_t kBobY[6] = {0, -3, -2, -2, 2, 8};

uint32_t MonsterAlphaColour(const jObject_Monster& m) {
  return WhiteAlpha(AlphaByte(m.GetAlpha()));
}

// The colour is kept in the object as well as passed to the draw. Kinds that DrawSharedBody takes
// never come through here for their body, so the colour value they already hold stays as it was.
void StoreAndDraw(jObject& o, const Rect& view, uint32_t colour) {
  o.color = static_cast<int32_t>(colour);
  o.Draw(view, static_cast<int32_t>(colour));
}

// The same of a monster whose frame the pass looked up.
void StoreAndDrawBody(jObject_Monster& m, const Rect& view, uint32_t colour,
                      const jObject::CurrentFrame& current) {
  m.color = static_cast<int32_t>(colour);
  m.DrawCurrentFrame(view, current);
}

void DrawAttached(jObject_Effect* effect, const Rect& view, uint32_t colour) {
  if (effect != nullptr) StoreAndDraw(*effect, view, colour);
}

// The body rules both drawings share: the kinds drawn with their own colour value, kind
// 1000033 drawn a second time for its overlay frames.
bool DrawSharedBody(jObject_Monster& m, const Rect& view) {
  // This kind also lies in the band tested further down, so it must be tested first or its overlay
  // would never be drawn.
  if (m.typeId == 1000033) {
    m.Draw(view, m.color);
    const MotionFrame* record =
        GetFrameRecord(MotionTable::GetMotion(m.motionSet, m.GetMotion()), m.GetFrame());
    // A negative frame1 means the current frame has no overlay. secondPass is raised only around
    // the second draw and must be cleared again, since the monster keeps the field between frames.
    if (record != nullptr && record->frame1 >= 0) {
      m.secondPass = 1;
      m.Draw(view, m.color);
      m.secondPass = 0;
    }
    return true;
  }
  if (InBand(m.typeId, 1000031, 1000036)) {
    m.Draw(view, m.color);
    return true;
  }
  // False leaves the body to the caller; true means it is already drawn and must not be drawn
  // again.
  return false;
}

// Both cases need a map in the 21 to 28 band. Theme 15 is enough by itself, while theme 10 also
// needs war state 1 and channel index 5: with index 4 the full drawing runs.
bool ReducedDrawing(SceneDrawStagePort& stage) {
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  if (theme == 15 && InBand(map, 21, 28)) return true;
  return GetSceneEventStatePort().FateWarState() == 1 && stage.SelectedChannelIndex() == 5 &&
         theme == 10 && InBand(map, 21, 28);
}

// The name (with its box) and the life gauge of one monster, `offset` below its screen point.
void DrawLabel(jProject& scene, const jObject_Monster& m, const std::u16string& text, int32_t x,
               int32_t y, int32_t offset, int32_t box, bool tables) {
  // With `tables` false the per-kind lists are not asked, so name and gauge are drawn even for a
  // kind they would hide. The text, the box and the gauge start 15, 20 and 30 pixels below the
  // offset point.
  CTextRenderer* renderer = SceneText();
  if (!tables || IsMonsterNameShown(m.typeId)) {
    if (renderer != nullptr)
      renderer->DrawText(x, y + offset + 15, text, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
    if (scene.nameBoxSprite != nullptr)
      scene.nameBoxSprite->DrawFrameRegionCentered(0, x, y + offset + 20, box, 15, 1, 0x96000000u);
  }
  if ((!tables || IsMonsterGaugeShown(m.typeId)) && m.maxHp != 0 && scene.gaugeSprite != nullptr) {
    // The product is taken in 64 bits because a box of 91 times 30000000 hit points no longer fits
    // in 32. With a box of 67 and 500 of 1000 points the gauge is 33 wide. Its left edge stays at
    // half a box left of x, so it shrinks from the right.
    const auto width = static_cast<int32_t>(static_cast<int64_t>(box) * m.hp / m.maxHp);
    scene.gaugeSprite->DrawFrameStretched(0, x - box / 2, y + offset + 30, width, 5, 1,
                                          0xFFFFFFFFu);
  }
}

bool LabelShownHere(SceneDrawStagePort& stage, MonsterDictionaryPort& labels) {
  // An infinity dungeon map shows labels whatever the name mode is; elsewhere the mode must be 0
  // or 1 and the map must be a label map.
  if (labels.IsInfinityDungeonMap()) return true;
  const int32_t mode = stage.MonsterNameMode();
  return (mode == 0 || mode == 1) && labels.IsMonsterLabelMap();
}

// The kept label of a monster: by its pool slot, without a look-up each frame.
MonsterLabelText& KeptLabel(jProject& scene, const jObject_Monster& m) {
  std::vector<MonsterLabelText>& kept = scene.monsterLabelTexts;
  // Sized once, with one entry more than the pool: 100 slots give 101 entries, and index 100
  // serves a monster the pool does not know. When a slot is taken by another kind, Update notices
  // the new kind and rebuilds the text.
  if (kept.empty()) kept.resize(static_cast<size_t>(scene.monsters.Size()) + 1);
  const int32_t slot = scene.monsters.IndexOf(&m);
  return kept[slot >= 0 ? static_cast<size_t>(slot) : kept.size() - 1];
}

// `shown_here`: LabelShownHere, asked once for the walk.
void DrawLabels(jProject& scene, const jObject_Monster& m, int32_t x, int32_t y, bool shown_here) {
  if (!shown_here) return;
  // Monsters without life get no label. Kind 1017802 is turned away here because the last walk of
  // DrawMonsters draws its label itself.
  if (m.hp <= 0 || m.maxHp <= 0 || m.typeId == 1008801 || m.typeId == 1017802) return;
  CTextRenderer* renderer = SceneText();
  MonsterLabelText& label = KeptLabel(scene, m);
  // Update has to run before Shown, Text and BoxWidth are read, as they only return what it
  // stored.
  label.Update(renderer, GetMonsterDictionaryPort(), m.typeId);
  if (!label.Shown()) return;
  const std::u16string& text = label.Text();
  const int32_t box = label.BoxWidth();
  const int32_t h = renderer != nullptr ? renderer->GetFontHeight() : 0;
  // A factor of 6 with a font height of 12 gives an offset of 72, so the name is drawn 87 pixels
  // below the screen point.
  int32_t offset = MonsterLabelFactor(m.typeId) * h;
  int32_t lx = x;
  // This kind's label moves sideways instead of down: a direction of 1 puts it 30 pixels to the
  // left.
  if (m.typeId == 1014503) {
    offset = 0;
    lx = x - 30 * m.GetDirection();
  }
  DrawLabel(scene, m, text, lx, y, offset, box, true);
}

void EmitSparks(const jObject_Monster& m) {
  // Sparks come from about one call in twelve. The three random values are taken before the
  // manager is tested, so the random sequence advances equally with or without one. The speed vx
  // runs from -1.02 to -0.04, and the start lies 10 to 59 pixels above the monster and from 40
  // left to 39 right of it.
  if (CrtRand() % 12 != 0) return;
  const float vx = static_cast<float>(CrtRand() % 50 - 1) / 50.0f - 1.0f;
  const float y = static_cast<float>(m.GetY()) - 10.0f - static_cast<float>(CrtRand() % 50);
  const float x = static_cast<float>(m.GetX()) + static_cast<float>(CrtRand() % 80) - 40.0f;
  if (SceneParticles == nullptr) return;
  SceneEffectSpritePort& effects = GetSceneEffectSpritePort();
  SceneParticles->Emit(1029, effects.LoadEffectSprite(2905), effects.EffectMotionSet(2905), 0, x, y,
                       2, 0.5f, m.layer, 0, 0, vx, -5.0f, 0.0f, 4.0f, 1, 0);
}

}  // namespace

bool IsMonsterNameShown(int32_t kind) {
  return !(InBand(kind, 1006003, 1006012) || InBand(kind, 1010003, 1010009) ||
           InBand(kind, 1015010, 1015016) || InBand(kind, 1015021, 1015026) ||
           InBand(kind, 1015031, 1015033) || InBand(kind, 1016006, 1016013) || kind == 1018505 ||
           InBand(kind, 1018511, 1018523) || InBand(kind, 1060071, 1060073) ||
           InBand(kind, 1090005, 1090009) || kind == 1099801 || kind == 1099802);
}

bool IsMonsterGaugeShown(int32_t kind) {
  // Passing the question on keeps both answers equal; a kind added to the name list loses its
  // gauge too.
  return IsMonsterNameShown(kind);
}

int32_t MonsterLabelFactor(int32_t kind) {
  // DrawMonsters uses its own -3 for kind 1017802, which never reaches this table through
  // DrawLabels, so a change of that height belongs in both places.
  if (IsOneOf(kind, {1002401, 1017802})) return -3;
  if (IsOneOf(kind, {1007201, 1018001})) return 3;
  if (IsOneOf(kind, {1014302, 1019101, 1074501, 1075501})) return 4;
  if (IsOneOf(kind, {1010001, 1010203, 1015007})) return 5;
  if (kind == 1009001) return 6;
  if (IsOneOf(kind, {1011001, 1085001, 1014903, 1010902, 1019401, 1013001, 1013103, 1014001,
                     1015001, 1015104}))
    return 7;
  if (kind == 1012001) return 8;
  if (IsOneOf(kind, {1008001, 1099401, 1099402})) return 9;
  return 0;
}

int32_t MonsterLabelBoxWidth(int32_t nameWidth) {
  // The width steps up at each limit: 42 gives 43, 43 gives 67 and 67 gives 91. Wider names stay
  // at 91, and the life gauge takes the same width.
  if (nameWidth < 43) return 43;
  return nameWidth < 67 ? 67 : 91;
}

void jProject::DrawMonsters(int32_t layer, jObject_MyPlayer* localPlayer) {
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  if (view_rect == nullptr) return;
  const Rect& view = *view_rect;
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  MonsterDictionaryPort& labels = GetMonsterDictionaryPort();
  auto shown = [&](const jObject_Monster& m) {
    return m.inUse != 0 && m.visible != 0 && m.layer == layer && m.IsInView(view);
  };
  // While the local player's view is restricted a loop stops at the first monster it may not
  // see.
  auto restricted = [&](const jObject_Monster& m) {
    return localPlayer != nullptr && localPlayer->m_marks.restrictedView != 0 &&
           !labels.IsRestrictedViewMonster(m.typeId);
  };

  // The reduced drawing has bodies and attached effects only: no labels, markers, sparks or second
  // walk, and the restricted view is not asked. Both effects go over the body here, for every
  // kind.
  if (ReducedDrawing(stage)) {
    for (jObject_Monster& m : monsters) {
      if (!shown(m)) continue;
      const uint32_t colour = MonsterAlphaColour(m);
      if (!DrawSharedBody(m, view)) StoreAndDraw(m, view, colour);
      DrawAttached(m.effectA.get(), view, colour);
      DrawAttached(m.effectB.get(), view, colour);
    }
    return;
  }

  // Each phase lasts five counts: a counter of 47 gives 17, then phase 3, which shifts a marker by
  // -6 and -2.
  const int32_t phase = UpdateFrameCounter % 30 / 5;
  const bool labels_here = LabelShownHere(stage, labels);
  for (jObject_Monster& m : monsters) {
    if (m.inUse == 0 || m.visible == 0) continue;
    // Tested before the layer, so a hidden monster of another layer ends the walk as well.
    if (restricted(m)) break;
    if (m.layer != layer) continue;
    // The frame is looked up once for the view test, the screen point and the body's draw:
    // drawing the attached effect behind it changes nothing of the monster.
    // A monster's facing and scale are its own fields, which its accessors answer.
    const jObject::CurrentFrame current = m.LookUpCurrentFrame();
    if (!m.IsInView(view, current, m.direction, m.scale)) continue;
    int32_t x = 0, y = 0;
    m.GetScreenPos(view, current, &x, &y);
    const uint32_t colour = MonsterAlphaColour(m);
    const int32_t kind = m.typeId;
    const bool effect_behind = IsOneOf(kind, {1012701, 1060034, 1060035, 1013003, 1013004});
    if (!DrawSharedBody(m, view)) {
      // These four kinds are drawn here and once more in the second walk. Kind 1017802 waits for
      // that walk entirely, and the body of 1060000 is drawn in neither, though its effects still
      // are.
      if (IsOneOf(kind, {1060071, 1060072, 1060073, 1016006})) {
        StoreAndDrawBody(m, view, colour, current);
      } else if (kind != 1017802 && kind != 1060000) {
        if (effect_behind) DrawAttached(m.effectB.get(), view, colour);
        StoreAndDrawBody(m, view, colour, current);
      }
    }
    DrawLabels(*this, m, x, y, labels_here);
    // Flushed between label and effects, so that waiting text is drawn before the effects that
    // follow.
    FlushSceneText();
    DrawAttached(m.effectA.get(), view, colour);
    if (!effect_behind) DrawAttached(m.effectB.get(), view, colour);
    if (kind == 1000025) EmitSparks(m);
    if (kind == 1018518) {
      // Frames 0 to 2 take turns, ten counts each.
      if (jSprite* s = GetSceneEffectSpritePort().LoadEffectSprite(3523))
        s->DrawFrameCentered(UpdateFrameCounter % 30 / 10, x, y - 191);
    }
    const int8_t mode = m.GetModeByte();
    // A negative mode has no marker, and motions 4 and 10 hide it.
    if (mode >= 0 && m.GetMotion() != 4 && m.GetMotion() != 10) {
      if (jSprite* marker = GetSceneEffectSpritePort().ModeMarkerSprite(mode))
        marker->DrawFrameCentered(phase, x + kBobX[phase], y - 191 + kBobY[phase]);
    }
    // The mark counts from 1 and the sprite's frames from 0. It bobs in step with the mode marker,
    // as both use the same phase.
    if (m.gateMark > 0 && gateMarkSprite != nullptr)
      gateMarkSprite->DrawFrameEx(m.gateMark - 1, x + 30 + kBobX[phase], y - 100 + kBobY[phase], 1,
                                  1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }

  // A second walk over the pool puts a few kinds on top of what the first walk drew in this layer.
  for (jObject_Monster& m : monsters) {
    if (m.inUse == 0 || m.visible == 0) continue;
    if (restricted(m)) break;
    // Only these kinds draw in this walk: the view test is asked of them alone.
    const bool late =
        m.typeId == 1017802 || IsOneOf(m.typeId, {1060071, 1060072, 1060073, 1016006});
    if (!late || m.layer != layer || !m.IsInView(view)) continue;
    int32_t x = 0, y = 0;
    m.GetScreenPos(view, &x, &y);
    const uint32_t colour = MonsterAlphaColour(m);
    if (m.typeId == 1017802) {
      CTextRenderer* renderer = SceneText();
      const int32_t h = renderer != nullptr ? renderer->GetFontHeight() : 0;
      // This kind shows the plain entry name, cut to 63 characters, and not the text LabelText
      // would make of it. It is looked up and measured on each draw, outside the kept labels.
      const std::u16string text = labels.EntryName(m.typeId).substr(0, 63);
      const int32_t box =
          MonsterLabelBoxWidth(renderer != nullptr ? renderer->GetTextWidth(text) : 0);
      const bool living = m.hp > 0 && m.maxHp > 0;
      const int32_t mode = stage.MonsterNameMode();
      // The two conditions exclude each other through the infinity dungeon test, so at most one
      // label is drawn. Together they repeat the rule of LabelShownHere.
      if (labels.IsInfinityDungeonMap() && living)
        DrawLabel(*this, m, text, x, y, -3 * h, box, false);
      if ((mode == 0 || mode == 1) && !labels.IsInfinityDungeonMap() &&
          labels.IsMonsterLabelMap() && living)
        DrawLabel(*this, m, text, x, y, -3 * h, box, false);
      // Here the label is flushed before the body, so the body covers it; in the first walk the
      // label comes after the body.
      FlushSceneText();
      StoreAndDraw(m, view, colour);
    } else if (IsOneOf(m.typeId, {1060071, 1060072, 1060073, 1016006})) {
      StoreAndDraw(m, view, colour);
    }
  }
}

}  // namespace vaelmoor
