// The names and overlays of the scene: equipped NPCs and NPC balloons, the pets of pool B,
// spirits, player shadows, the per-update overlay step and the blackout while waiting.
#include <algorithm>
#include <string>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/cash_shop_port.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "world/avatar_layers_shown.h"
#include "world/map_view.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Null without a map view, so callers check the result before they use it.
const Rect* ViewOf(const jProject& scene) {
  return scene.mapView ? scene.mapView->GetViewRect() : nullptr;
}

// True implies that `view` is not null, which lets callers dereference it straight after this
// test.
bool OnLayerInView(const jObject& o, int32_t layer, const Rect* view) {
  return o.inUse != 0 && o.visible != 0 && o.layer == layer && view != nullptr && o.IsInView(*view);
}

bool BattleMap(SceneDrawStagePort& stage) {
  return stage.CurrentTheme() == 102 && stage.CurrentStage() >= 1 && stage.CurrentStage() <= 32;
}

bool GtBattleMapBusy() {
  SceneEventStatePort& events = GetSceneEventStatePort();
  return events.PvpLeagueOnBattleMap() || events.GtEventOnBattleMap();
}

// Both player classes hold their own m_marks, so each is tried in turn. A null object or one of
// another class gives null, and the pointer is borrowed from the object.
const CharacterMarks* MarksOf(const jObject* o) {
  if (const auto* p = dynamic_cast<const jObject_Player*>(o)) return &p->m_marks;
  if (const auto* p = dynamic_cast<const jObject_MyPlayer*>(o)) return &p->m_marks;
  return nullptr;
}

// The offsets that set the two balloon skins of this file apart.
struct BalloonPlace {
  // The doubles shift pieces sideways from the speaker's screen x; `right` is added on top of the
  // text width. The three pads enlarge the balloon's height, its middle and its bottom strip.
  double left, centre, right, bottom, tail, text;
  int32_t heightPad, centrePad, bottomPad;
};
// Values are matched by position: left, centre, right, bottom, tail, text, then the three pads. A
// field inserted in the struct would shift both skins.
constexpr BalloonPlace kEquipNpcBalloon{-14, -5, -2, 6, -16, -2, 2, 4, 1};
constexpr BalloonPlace kNpcBalloon{20, 29, 27, 35, 18, 30, 4, 2, 4};

void DrawSpeechBalloon(jProject& scene, const jObject& speaker, std::u16string_view speech,
                       float scale, const BalloonPlace& k, uint32_t colour) {
  SelectDefaultFont();
  CTextRenderer* r = SceneText();
  jSprite* skin = scene.interfaceSprite;
  if (r == nullptr || skin == nullptr) return;
  const Rect* view = ViewOf(scene);
  int32_t x = 0, y = 0;
  // Without a view the position stays (0, 0) and the balloon is still drawn.
  if (view != nullptr) speaker.GetScreenPos(*view, &x, &y);
  const double fx = x;
  // The text ends 15 above the height of the speaker's frame 0: y 400 with a frame 80 high gives
  // 305.
  const double top = y - FrameImageHeight(speaker.sprite, 0) - 15;
  const std::u16string text = PlainSceneText(speech.substr(0, 255));
  // The cap equals the wrap width below, so short lines get a narrower balloon and long ones wrap
  // at 110.
  const int32_t w = std::min(r->GetTextWidth(text), 110);
  const int32_t fh = BalloonWrapHeight(*r, text, 110);
  // A wrapped height of 26 with a heightPad of 4 gives 30.16 + 4 + 8, cut to 42.
  const auto bh = static_cast<int32_t>(1.16 * fh + k.heightPad + 8);
  // The lower end stays fixed and the balloon grows upwards as lines are added.
  const double y_top = top - fh;
  const double bw = w * 1.06;
  // With top 305 and a text height of 26, y_top is 279, and the middle, top and bottom rows start
  // at 284, 275 and 318.
  const auto y1 = static_cast<int32_t>(y_top + 9 - 4);
  const auto y2 = static_cast<int32_t>(y_top - 4);
  const auto y3 = static_cast<int32_t>(top + 9 + 4);
  auto at = [](double v) { return static_cast<int32_t>(v); };
  auto stretched = [&](int32_t frame, double px, int32_t py, double width, int32_t height) {
    skin->DrawFrameStretched(frame, at(px), py, at(width), height, 0, kWhite);
  };
  auto piece = [&](int32_t frame, double px, int32_t py) {
    skin->DrawFrameEx(frame, at(px), py, 0, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
  };
  // The stretched strips come first, so that the unstretched corners and the tail cover their
  // ends. Sizes are measured on the frames numbered 20 below those drawn, such as 8 for 28 and 13
  // for 33; both sets must stay in step.
  stretched(28, fx + k.left, y1, FrameImageWidth(skin, 8), bh);
  stretched(29, fx + k.centre, y1, bw + FrameImageWidth(skin, 9) + k.centrePad, bh);
  stretched(30, w + fx + k.right, y1, FrameImageWidth(skin, 10), bh);
  stretched(26, fx + k.centre, y2, FrameImageWidth(skin, 6) + bw + k.centrePad,
            FrameImageHeight(skin, 6));
  stretched(33, fx + k.bottom, y3, bw + k.bottomPad, FrameImageHeight(skin, 13));
  piece(25, fx + k.left, y2);
  piece(27, w + fx + k.right, y2);
  piece(31, fx + k.left, y3);
  piece(32, fx + k.tail, y3);
  piece(34, w + fx + k.right, y3);
  // Only the text follows `scale`; the skin pieces above keep their full size and colour.
  r->DrawTextEx(at(fx + k.text), at(y_top + 3), scale * static_cast<float>(w), 13.0f * scale, text,
                1, scale, colour, true, false, false);
  r->Flush();
  SelectDefaultFont();
}

// Each byte is widened before its shift, since 255 << 24 does not fit a signed int. Argb(255, 10,
// 11, 37) gives 0xFF0A0B25.
uint32_t Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 |
         static_cast<uint32_t>(g) << 8 | b;
}

// The pool-B pets' name label: 15 under the pet, its box at 20.
void DrawPetBLabel(jProject& scene, const jObject_PET& pet, int32_t x, int32_t y) {
  if (pet.petName.view().empty() || pet.ridden != 0 || GetSceneDrawStagePort().GuildWarState() == 2)
    return;
  CTextRenderer* r = SceneText();
  if (r == nullptr) return;
  const std::u16string name = PlainSceneText(pet.petName.view());
  // DrawText also returns the width that the box needs, so it has to be called first: a name 60
  // wide gets a box of 64.
  const int32_t w = r->DrawText(x, y + 15, name, 0x1001, 1.0f, kWhite, 255, 0xFF000000u);
  if (scene.nameBoxSprite != nullptr)
    scene.nameBoxSprite->DrawFrameRegionCentered(
        0, x, y + 20, w + 4, static_cast<int32_t>(r->GetFontHeight() + 3.0), 1, 0xC8323232u);
}

// The stored colour stays on the object after the call, and it may differ from the one used for
// this draw.
void StoreAndDraw(jObject& o, const Rect& view, uint32_t stored, uint32_t drawn) {
  o.color = static_cast<int32_t>(stored);
  o.Draw(view, static_cast<int32_t>(drawn));
}

}  // namespace

void jProject::DrawEquipNpc(jObject_EquipNPC* npc, int32_t layer, uint8_t alpha, uint8_t red,
                            uint8_t green, uint8_t blue) {
  const Rect* view = ViewOf(*this);
  if (npc == nullptr || npc->inUse == 0 || npc->layer != layer || view == nullptr ||
      !npc->IsInView(*view) || GetSceneDrawStagePort().PairedMode())
    return;
  const std::array<int8_t, 4> events = GetSceneEventStatePort().EventStateBytes();
  const bool event_on = AreaEventAtThree(events);
  // The two type ids take turns: 4318001 is hidden while the event is on, 4318026 while it is off.
  if ((event_on && npc->typeId == 4318001) || (!event_on && npc->typeId == 4318026)) return;
  const uint32_t tint = Argb(alpha, red, green, blue);
  StoreAndDraw(*npc, *view, tint, tint);
  // While a line is being spoken, the balloon takes the place of the quest mark.
  if (npc->speechCountdown > 0) {
    DrawEquipNpcBalloon(npc, 255, 10, 11, 37);
    return;
  }
  if (jObject* attached = npc->questMark.get()) StoreAndDraw(*attached, *view, kWhite, kWhite);
}

void jProject::DrawEquipNpcBalloon(jObject_EquipNPC* npc, uint8_t alpha, uint8_t red, uint8_t green,
                                   uint8_t blue) {
  if (npc == nullptr) return;
  // speechFade is passed as the text's scale, while `alpha` only goes into the colour.
  DrawSpeechBalloon(*this, *npc, Terminated(npc->speechText), npc->speechFade, kEquipNpcBalloon,
                    Argb(alpha, red, green, blue));
}

void jProject::DrawNpcBalloon(jObject_NPC* npc, uint8_t alpha, uint8_t red, uint8_t green,
                              uint8_t blue) {
  if (npc == nullptr) return;
  // The announcer speaks the last announcement instead of its own line.
  const std::u16string_view speech = npc->GetTypeId() == 4300106
                                         ? std::u16string_view(AnnouncementText)
                                         : Terminated(npc->speechText);
  DrawSpeechBalloon(*this, *npc, speech, npc->speechAlpha, kNpcBalloon,
                    Argb(alpha, red, green, blue));
}

bool jProject::DrawPetB(jObject_PET* pet, int32_t layer, jObject_MyPlayer* viewer) {
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  if (pet == nullptr || pet->inUse == 0 || pet->visible == 0 || pet->layer != layer ||
      stage.CurrentTheme() == 101 || viewer == nullptr)
    return false;
  const CharacterMarks* owner = MarksOf(pet->owner);
  if (owner != nullptr && owner->concealed != 0) return false;
  // On a battle map only the pet whose owner is the fighter of the current match is drawn; one
  // without an owner is left out.
  if (BattleMap(stage) &&
      (pet->owner == nullptr || pet->owner->GetServerId() != stage.BattleMatchFighterId()))
    return false;
  if (GtBattleMapBusy()) return false;
  const Rect* view = ViewOf(*this);
  int32_t x = 0, y = 0;
  if (view != nullptr) pet->GetScreenPos(*view, &x, &y);
  // A paired viewer sees only pets of paired owners. The result is true although nothing is drawn,
  // so true must not be read as "drawn"; the same holds for a hidden body below.
  if (viewer->m_marks.paired != 0 && (owner == nullptr || owner->paired == 0)) return true;
  if (view == nullptr || !pet->IsInView(*view)) return false;
  if (pet->bodyHidden != 0) return true;
  const int32_t t = pet->GetTimer();
  // While the timer runs, the body is drawn on even values only, so it flickers: 4 shows it, 5
  // does not. The label is drawn either way.
  if (t <= 0 || t % 2 == 0) pet->DrawWithEquip(*view, pet->color, 0);
  DrawPetBLabel(*this, *pet, x, y);
  return true;
}

void jProject::DrawOwnPetB(int32_t layer) {
  jObject_PET* pet = petsB.At(0);
  const Rect* view = ViewOf(*this);
  // OnLayerInView also rules out a null view, so `view` can be dereferenced below.
  if (pet == nullptr || !OnLayerInView(*pet, layer, view) ||
      GetSceneDrawStagePort().CurrentTheme() == 101 || GtBattleMapBusy())
    return;
  // Unlike in DrawPetB, a hidden body does not suppress the label here.
  if (pet->bodyHidden == 0) pet->DrawWithEquip(*view, pet->color, 0);
  const std::u16string_view name = pet->petName.view();
  // A name starting with a space gets no label. An empty name passes this test but is turned away
  // in DrawPetBLabel.
  if (!GetCashShopPort().CashShopOpen() && !(name.size() > 0 && name[0] == u' ')) {
    int32_t x = 0, y = 0;
    pet->GetScreenPos(*view, &x, &y);
    DrawPetBLabel(*this, *pet, x, y);
  }
  FlushSceneText();
}

bool jProject::DrawSeance(jObject_Seance* spirit, int32_t layer, jObject_MyPlayer* viewer) {
  if (spirit == nullptr || spirit->inUse == 0) return false;
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const Rect* view = ViewOf(*this);
  if (!OnLayerInView(*spirit, layer, view) || stage.CurrentTheme() == 101 || viewer == nullptr)
    return false;
  if (BattleMap(stage) &&
      (spirit->owner == nullptr || spirit->owner->GetServerId() != stage.BattleMatchFighterId()))
    return false;
  const CharacterMarks* owner = MarksOf(spirit->owner);
  // During these events spirits of the viewer's own team remain visible, whereas DrawPetB drops
  // all pets.
  if (GtBattleMapBusy() && (owner == nullptr || owner->teamNumber != viewer->m_marks.teamNumber))
    return false;
  if (viewer->m_marks.paired != 0 && (owner == nullptr || owner->paired == 0)) return true;
  // The order sets the depth: the element effect lies behind the spirit, the summon effect in
  // front. While a summon effect exists, the element effect is left out.
  if (spirit->summonEffect == nullptr && spirit->elementEffect != nullptr)
    StoreAndDraw(*spirit->elementEffect, *view, kWhite, kWhite);
  spirit->DrawSpirit(*view);
  if (jObject* front = spirit->summonEffect.get()) front->Draw(*view, spirit->color);
  return true;
}

void jProject::DrawOwnSeance(int32_t layer) {
  jObject_Seance* spirit = seances.At(0);
  const Rect* view = ViewOf(*this);
  if (spirit == nullptr || !OnLayerInView(*spirit, layer, view) ||
      GetSceneDrawStagePort().CurrentTheme() == 101)
    return;
  if (spirit->summonEffect == nullptr && spirit->elementEffect != nullptr)
    StoreAndDraw(*spirit->elementEffect, *view, kWhite, kWhite);
  // Drawn before the spirit, so the spirit covers it where they overlap.
  if (jObject* third = spirit->questMark.get()) StoreAndDraw(*third, *view, kWhite, kWhite);
  spirit->DrawSpirit(*view);
  if (jObject* front = spirit->summonEffect.get()) front->Draw(*view, spirit->color);
}

void jProject::DrawPlayerShadow(jObject_PlayerShadow* shadow, int32_t layer) {
  // Most of the pool is free: a free slot is passed over before the view is worked out.
  if (shadow == nullptr || shadow->inUse == 0) return;
  const Rect* view = ViewOf(*this);
  if (!OnLayerInView(*shadow, layer, view)) return;
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const CharacterMarks& m = shadow->m_marks;
  if (stage.PairedMode() && m.paired == 0) return;
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  if (stage.Theme99EventFlag() && theme == 99 && (map == 1 || map == 2)) return;
  // Two shadows pass on a battle map: the one with the own character's id and the one with the
  // match fighter's.
  if (BattleMap(stage) && shadow->GetServerId() != stage.MyCharacterId() &&
      shadow->GetServerId() != stage.BattleMatchFighterId())
    return;
  const uint32_t a = AlphaByte(shadow->GetAlpha());
  // A shadow without any shown layer is skipped whole, together with its particles, auras and
  // emblem.
  if (m.concealmentLevel > 0 || !AnyAvatarLayerShown<jObject_Player::LayerIndex>(*shadow)) return;
  // Its own particles first, in white at its world position.
  if (shadow->m_particles != nullptr)
    shadow->m_particles->DrawLayer(*view, 0, 255, 255, 255, static_cast<int32_t>(shadow->x),
                                   static_cast<int32_t>(shadow->y));
  const int32_t t = shadow->GetTimer();
  auto aura_colour = [&](jObject_Effect& e) {
    // While the timer runs, the shadow's alpha is only stored and the aura is drawn in opaque
    // white.
    if (t > 0) {
      StoreAndDraw(e, *view, WhiteAlpha(a), kWhite);
      return;
    }
    const uint32_t c = AlphaByte(e.GetColorA());
    // The aura's own alpha fills all four channels, so it darkens as it fades: 128 gives
    // 0x80808080.
    const uint32_t grey = c << 24 | c << 16 | c << 8 | c;
    StoreAndDraw(e, *view, grey, grey);
  };
  auto auras = [&](bool behind) {
    // Called once before and once after the body; the flag lets exactly one of the two calls draw,
    // which puts all auras behind the shadow or all in front.
    if ((m.effectsBehind != 0) != behind) return;
    for (const auto& aura : shadow->m_auraEffects) {
      if (aura == nullptr) continue;
      if (aura->followEffect != nullptr) aura_colour(*aura->followEffect);
      aura_colour(*aura);
    }
  };
  auras(true);
  shadow->color = static_cast<int32_t>(WhiteAlpha(a));
  if (t <= 0 || t % 2 == 0) shadow->Draw(*view, static_cast<int32_t>(WhiteAlpha(a)));
  auras(false);
  if (jObject* emblem = shadow->m_emblem.get()) {
    if (emblem->typeId >= 6000000 && emblem->typeId <= 6999999 && effectBalloonSprite != nullptr) {
      int32_t ex = 0, ey = 0;
      emblem->GetScreenPos(*view, &ex, &ey);
      const int8_t f = shadow->GetDirection();
      // The balloon sits one unit against the facing: at ex 200 it is drawn at 199 for facing 1
      // and at 201 for -1. The emblem is drawn afterwards, on top of it.
      effectBalloonSprite->DrawFrameEx2(0, ex - f, ey, f, emblem->GetScale(), 0.0f, 0x7DFFFFFFu,
                                        0.0f, 0.0f);
    }
    StoreAndDraw(*emblem, *view, WhiteAlpha(a), WhiteAlpha(a));
  }
  if (jObject* extra = shadow->m_extra.get())
    StoreAndDraw(*extra, *view, WhiteAlpha(a), WhiteAlpha(a));
  FlushSceneText();
}

void jProject::StepOverlays() {
  // The value swings between 50 and 255 in steps of 4, clamped at both ends, where the flag turns
  // round. From 50 it reaches 254 after 51 updates and 255 on the next, so a full swing takes 104.
  // It runs before the null checks below and so goes on without a player or view.
  if (minimapFlag != 0) {
    minimapState += 4;
    if (minimapState >= 255) {
      minimapState = 255;
      minimapFlag = 0;
    }
  } else {
    minimapState -= 4;
    if (minimapState <= 50) {
      minimapState = 50;
      minimapFlag = 1;
    }
  }
  jObject_MyPlayer* own = GetMyPlayer();
  const Rect* view = ViewOf(*this);
  if (own == nullptr || view == nullptr) return;
  int32_t x = 0, y = 0;
  own->GetScreenPos(*view, &x, &y);
  own->m_marks.nameRoll.Tick();
  own->m_marks.nameRoll.Place(x, y);
  if (own->m_effectRecord.shown == 1) own->m_effectRecord.SetAnchor(x, y);
  for (jObject_Player& p : players) {
    if (p.visible == 0) continue;
    if (p.inUse == 0) {
      // A slot that is no longer in use still clears a shown record, so it is not left at its last
      // place.
      if (p.m_effectRecord.shown == 1) p.m_effectRecord.Reset();
      continue;
    }
    p.GetScreenPos(*view, &x, &y);
    // Done before the view test, so the record also follows a player who is out of view. The name
    // roll only advances for players in view.
    if (p.m_effectRecord.shown == 1) p.m_effectRecord.SetAnchor(x, y);
    if (!p.IsInView(*view)) continue;
    p.m_marks.nameRoll.Tick();
    p.m_marks.nameRoll.Place(x, y);
    if (p.m_effectRecord.shown == 1) p.m_effectRecord.SetAnchor(x, y);
  }
}

void jProject::DrawBlackout() {
  // The background image and the header are only conditions here: until both exist nothing is
  // blacked out.
  if (!mapView || mapView->backgroundImage == nullptr || !header || nameBoxSprite == nullptr)
    return;
  // Stretches frame 0 over the whole screen in opaque black.
  nameBoxSprite->DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, 0xFF000000u);
}

}  // namespace vaelmoor
