// Another player in the scene pass: admission, the signs and boards, the fishing gear, the body
// with its particles, effect list and attached objects, the speech balloon and the text board.
#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "world/avatar_layers_shown.h"
#include "world/map_view.h"
#include "world/player_name_tags.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The alpha goes into all four channels, so an effect darkens as it fades: 0x80 gives 0x80808080.
uint32_t Grey(const jObject_Effect& e) {
  const uint32_t c = AlphaByte(e.GetColorA());
  return c << 24 | c << 16 | c << 8 | c;
}

// The colour left in the object and the colour drawn can differ: a flashing effect keeps the
// player's alpha but is drawn in opaque white.
void StoreAndDraw(jObject& o, const Rect& view, uint32_t stored, uint32_t drawn) {
  o.color = static_cast<int32_t>(stored);
  o.Draw(view, static_cast<int32_t>(drawn));
}

// A trailing or translucent player is drawn composed.
void DrawBodyPlain(jObject_Player& p, const Rect& view, uint32_t colour, uint32_t a) {
  // An afterimage takes precedence over translucency, so its value is passed on even when the
  // player is fully opaque.
  if (p.m_afterimage != 0)
    p.DrawAvatarBlended(view, colour, p.m_afterimage);
  else if (a < 255)
    p.DrawAvatarBlended(view, colour, 0);
  else
    p.DrawAvatar(view, colour, 1.0f, 0);
}

// Attached effects 1, 3, 2, each with white of the player's own alpha.
void DrawAttachedEffects(jProject& scene, jObject_Player& p, const Rect& view, uint32_t g) {
  const uint32_t colour = WhiteAlpha(g);
  if (jObject_Effect* e = p.m_attachedEffectA.get()) {
    int32_t ex = 0, ey = 0;
    e->GetScreenPos(view, &ex, &ey);
    // This type range gets a balloon frame beneath the effect, at alpha 0x7D and one pixel against
    // the facing direction. It has to be drawn first, or it would cover the effect.
    if (e->typeId >= 6000000 && e->typeId <= 6999999 && scene.effectBalloonSprite != nullptr) {
      const int8_t f = p.GetDirection();
      scene.effectBalloonSprite->DrawFrameEx2(0, ex - f, ey, f, e->GetScale(), 0.0f, 0x7DFFFFFFu,
                                              0.0f, 0.0f);
    }
    StoreAndDraw(*e, view, colour, colour);
  }
  for (jObject_Effect* e : {p.m_attachedEffectC.get(), p.m_attachedEffectB.get()})
    if (e != nullptr) StoreAndDraw(*e, view, colour, colour);
}

// The caller runs this once before the body and once after it. The effectsBehind mark lets just
// one of the two calls through, so the whole list lands on one side of the body and is drawn once.
void DrawEffectList(jObject_Player& p, const Rect& view, bool behind, bool flashing, uint32_t a) {
  if ((p.m_marks.effectsBehind != 0) != behind) return;
  for (int32_t i = 0; i < static_cast<int32_t>(p.m_auraEffects.size()); ++i) {
    jObject_Effect* e = p.GetAuraEffect(i);
    if (e == nullptr) continue;
    // The follow effect comes first and therefore lies under the effect it belongs to.
    for (jObject_Effect* o : {e->followEffect.get(), e}) {
      if (o == nullptr) continue;
      const uint32_t stored = flashing ? WhiteAlpha(a) : Grey(*o);
      StoreAndDraw(*o, view, stored, flashing ? kWhite : stored);
    }
  }
}

void DrawParticles(SpriteParticles* particles, const jObject_Player& p, const Rect& view) {
  if (particles == nullptr || GetSceneDrawStagePort().CurrentTheme() <= 0) return;
  // The player's position is passed as the offset, so the particles are kept relative to the
  // player and move along with them.
  particles->DrawLayer(view, 0, 255, 255, 255, static_cast<int32_t>(p.x),
                       static_cast<int32_t>(p.y));
}

// Draws back to front in one of three ways: blinking after a hit, flashing while the timer runs,
// or normal. The alpha a comes from admission and may be the reduced value of a concealed player,
// whereas g is the player's own alpha and is used for the attached effects.
void DrawBody(jProject& scene, jObject_Player& p, const Rect& view, uint32_t a, uint8_t red,
              uint8_t green, uint8_t blue) {
  const uint32_t g = static_cast<uint32_t>(p.GetAlpha());
  // The blink after a hit, counted down beside the timer; the eye blink is not it.
  const int32_t blink = p.timer2;
  if (blink > 0) {
    // The body shows on one count in five: at 10 and 5, but not from 9 to 6. Attached effects are
    // drawn on every count, while particles, soul effect, effect list and companion are left out.
    if (blink % 5 == 0) {
      p.color = static_cast<int32_t>(WhiteAlpha(a));
      DrawBodyPlain(p, view, WhiteAlpha(a), a);
    }
    DrawAttachedEffects(scene, p, view, g);
    return;
  }
  DrawParticles(p.m_particles.get(), p, view);
  // The soul effect is used only while the soul form is on, even if the object already exists.
  jObject_Effect* soul = p.m_soulForm != 0 ? p.m_soulEffectA.get() : nullptr;
  const int32_t t = p.GetTimer();
  if (t > 0) {
    if (soul != nullptr) StoreAndDraw(*soul, view, WhiteAlpha(a), kWhite);
    DrawEffectList(p, view, true, true, a);
    // The body shows on even counts, while the effects around it are drawn on each one. The
    // caller's tint is not applied here, and the return below leaves out the soul particles and
    // the companion.
    if (t % 2 == 0) {
      p.color = static_cast<int32_t>(WhiteAlpha(a));
      if (p.GetAlpha() >= 255.0f)
        p.DrawAvatar(view, WhiteAlpha(a), 1.0f, 0);
      else
        p.DrawAvatarFaded(view, WhiteAlpha(a), 0);
    }
    DrawEffectList(p, view, false, true, a);
    DrawAttachedEffects(scene, p, view, g);
    return;
  }
  if (soul != nullptr) StoreAndDraw(*soul, view, WhiteAlpha(g), WhiteAlpha(g));
  DrawEffectList(p, view, true, false, a);
  // Alpha is cut to its low byte so that it cannot spill out of the top channel; a 100 with full
  // red, green and blue gives 0x64FFFFFF.
  const uint32_t colour = (a & 0xFFu) << 24 | static_cast<uint32_t>(red) << 16 |
                          static_cast<uint32_t>(green) << 8 | blue;
  // Stored before drawing because the companion takes its colour from here at the end.
  p.color = static_cast<int32_t>(colour);
  // A blend mark overrides both the afterimage and the choice by alpha in DrawBodyPlain.
  if (p.m_marks.blend != 0)
    p.DrawAvatarFaded(view, colour, p.m_marks.blend);
  else
    DrawBodyPlain(p, view, colour, a);
  // The soul part's particles over the body.
  DrawParticles(p.m_soulParticles.get(), p, view);
  DrawEffectList(p, view, false, false, a);
  DrawAttachedEffects(scene, p, view, g);
  if (p.m_companion != nullptr) p.m_companion->Draw(view, p.color);
}

// Called before and after the body with a different place, so that a sign can have parts on both
// sides of the player. The default font is restored because later text relies on it.
void DrawSigns(jProject& scene, const jObject_Player& p, StallSignPlace place, int32_t x,
               int32_t y) {
  if (p.m_marks.shopSignKind <= 0) return;
  SelectSmallFont();
  DrawStallSign(scene.shopSignSprite, scene.stallSignSprite, p.m_marks.shopSignKind, place,
                StallSignOwner::kOther, x, y, p.m_marks.shopTitle.view());
  SelectDefaultFont();
  FlushSceneText();
}

// The omok room sign or board-game sign: title, the side's caption and the header.
void DrawRoomSign(jProject& scene, std::u16string_view title, int32_t caption,
                  uint32_t captionColour, int32_t header, int32_t x, int32_t y, bool signFirst) {
  CTextRenderer* r = SceneText();
  // signFirst decides only whether the sign is drawn before or after the font switch; either way
  // it is down before the text.
  if (signFirst && scene.omokSignSprite != nullptr)
    scene.omokSignSprite->DrawFrameCentered(0, x, y - 120);
  SelectSmallFont();
  if (!signFirst && scene.omokSignSprite != nullptr)
    scene.omokSignSprite->DrawFrameCentered(0, x, y - 120);
  if (r != nullptr) {
    // The title is player text, so it passes through PlainSceneText. The box height uses the same
    // 0.75 as the text scale and follows the font selected above.
    r->DrawTextEx(x, y - 134, 100.0f, 0.75f * static_cast<float>(r->GetFontHeight()),
                  PlainSceneText(title), 0x1001, 0.75f, 0xFF311000u, true, false, false);
    // A caption id of 0 means that the side has none.
    if (caption != 0)
      r->DrawText(x, y - 102, StringText(caption), 0x1001, 0.75f, captionColour, 255, 0xFF000000u);
  }
  SelectDefaultFont();
  // The header is drawn after the switch back because it uses the default font at full scale.
  if (r != nullptr)
    r->DrawText(x - 3, y - 156, StringText(header), 0x1001, 1.0f, 0xFF010101u, 255, 0xFF000000u);
  FlushSceneText();
}

void DrawWork(jProject& scene, const jObject_Player& p, int32_t x, int32_t y) {
  if (scene.workAnimation == nullptr) return;
  // One animation object serves all players, so it must be placed anew before each draw. It rises
  // 18 pixels per text board class: class 2 puts it at y - 174. The position is already on screen,
  // hence the zero view.
  scene.workAnimation->SetPos(x, y - 18 * p.m_marks.textBoardClass - 138);
  scene.workAnimation->Draw(Rect{0, 0, 0, 0}, -1);
}

// Decides whether the player is drawn at all and with which alpha. The output is written only once
// all tests but the last have passed, so it has no meaning after false.
bool Admitted(jObject_Player& p, const Rect& view, const jObject::CurrentFrame& current,
              uint32_t* alpha) {
  // The view test first: most players of a crowd stand out of view, and their marks are then
  // not read.
  Rect cull = view;
  // While this effect record is shown, a player up to 400 pixels outside the view on any side is
  // still admitted.
  if (p.m_effectRecord.shown == 1) {
    cull.left -= 400;
    cull.top -= 400;
    cull.right += 400;
    cull.bottom += 400;
  }
  if (!p.IsInView(cull, current) || p.m_marks.concealed != 0) return false;
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  if (stage.PairedMode() && p.m_marks.paired == 0) return false;
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  if (stage.Theme99EventFlag() && theme == 99 && (map == 1 || map == 2)) return false;
  // On these maps only the fighter whose server id the stage names is shown.
  if (theme == 102 && map >= 1 && map <= 32 && p.GetServerId() != stage.BattleMatchFighterId())
    return false;
  SceneEventStatePort& events = GetSceneEventStatePort();
  if (events.PvpLeagueOnBattleMap() || events.GtEventOnBattleMap()) {
    const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
    // In team battles only the own team is shown; without an own player there is no team to
    // compare, so nobody is.
    if (own == nullptr || own->m_marks.teamNumber != p.m_marks.teamNumber) return false;
  }
  uint32_t a = static_cast<uint32_t>(p.GetAlpha());
  if (p.m_marks.concealmentLevel > 0) {
    const int32_t level = AccountLevel.load();
    // Concealed players are visible to account levels 1 and 2 alone, at a fixed alpha of 100 in
    // place of their own.
    if (level != 1 && level != 2) return false;
    a = 100;
  }
  *alpha = a;
  // A player with no avatar layer showing is refused entirely, which also drops the signs, name
  // tags and text board.
  return AnyAvatarLayerShown<jObject_Player::LayerIndex>(p);
}

}  // namespace

// The alpha argument is ignored; the value used comes from the player during admission.
void jProject::DrawPlayer(jObject_Player* player, int32_t layer, uint8_t /*alpha*/, uint8_t red,
                          uint8_t green, uint8_t blue) {
  if (player == nullptr || player->inUse == 0 || player->visible == 0) return;
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  if (view_rect == nullptr) return;
  DrawPlayerInView(*player, *view_rect, layer, red, green, blue);
}

void jProject::DrawPlayerInView(jObject_Player& p, const Rect& view, int32_t layer, uint8_t red,
                                uint8_t green, uint8_t blue) {
  CharacterMarks& m = p.m_marks;
  // Balloons belong to the layer 1 pass: players of other layers get theirs here, those of layer 1
  // near the end of this method. The pass of any other layer draws none, so a balloon is not
  // repeated there.
  if (p.layer != layer) {
    // A character of the other layer gets only its balloon, over everything of layer 2.
    if (layer == 1 && m.balloonTime > 0 && p.IsInView(view) && m.concealed == 0)
      DrawChatBalloon(&p, 255, 10, 11, 37);
    return;
  }
  // The frame is looked up once for the view test and the screen point.
  const jObject::CurrentFrame current = p.LookUpCurrentFrame();
  uint32_t a = 0;
  if (!Admitted(p, view, current, &a)) return;
  int32_t x = 0, y = 0;
  p.GetScreenPos(view, current, &x, &y);
  // The mark counts from 1 and the frames from 0; a mark of 0 means no gate mark.
  if (m.gateMark > 0 && gateMarkSprite != nullptr)
    gateMarkSprite->DrawFrameEx(m.gateMark - 1, x + 30, y - 100, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
  DrawSigns(*this, p, StallSignPlace::kBehind, x, y);
  // A seat of -1 is unset, and either seat is enough. Without the flag just the board is drawn;
  // with it the room sign appears, its caption chosen by seat B: 1 in green, 2 in red, any other
  // value without a caption.
  if (p.m_omokSeatA != -1 || p.m_omokSeatB != -1) {
    if (p.m_omokFlag == 0) {
      if (omokBoardSprite != nullptr)
        omokBoardSprite->DrawFrameEx(0, x - 65, y - 36, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    } else {
      const int32_t side = p.m_omokSeatB;
      DrawRoomSign(*this, p.m_omokName.view(),
                   side == 1   ? 1030006
                   : side == 2 ? 1030005
                               : 0,
                   side == 1 ? 0xFF00FF00u : 0xFFFF0000u, 1030054, x, y, false);
    }
  }
  const int32_t state = p.m_titleValue;
  if (state == 200 || state == 203) DrawWork(*this, p, x, y);
  // The view is built from a bare pointer and runs to the first zero, so the title text has to be
  // terminated.
  if (state == 201 || state == 202)
    DrawRoomSign(*this, std::u16string_view(p.m_titleText.data()), state == 201 ? 1030006 : 1010211,
                 state == 201 ? 0xFF00FF00u : 0xFFFF0000u, 1030078, x, y, true);
  if (m.workFlag != 0) DrawWork(*this, p, x, y);
  DrawFishingGear(shopSignSprite, p, view, p.m_fishingState, m.fishingKind, StallSignOwner::kOther);
  // Comes before the body, so that the body covers it.
  p.DrawRunEffect();
  DrawBody(*this, p, view, a, red, green, blue);
  DrawSigns(*this, p, StallSignPlace::kFront, x, y);
  // A false answer also ends the balloon, the text board, the big hit and the line balloon; text
  // queued so far still has to be flushed.
  if (!DrawPlayerNameTags(*this, p, view)) {
    FlushSceneText();
    return;
  }
  if (layer == 1 && m.balloonTime > 0) DrawChatBalloon(&p, 255, 10, 11, 37);
  if (m.textBoardShown != 0)
    DrawTextBoard(m.textBoard, Terminated(m.caption), m.captionOffsetY, m.captionColour, x, y,
                  TextBoardLift(p.m_soulForm != 0, m.elevated != 0));
  if (m.bigHit != 0) p.DrawBigHit(x, y - 130);
  if (p.m_dead > 0) p.DrawLineBalloon(x, y);
  FlushSceneText();
}

// Has two forms: a skinned balloon on certain event maps, which ignores the colour arguments, and
// the usual one built from pieces. Both wrap long text.
void jProject::DrawChatBalloon(jObject_Player* player, uint8_t alpha, uint8_t red, uint8_t green,
                               uint8_t blue) {
  if (player == nullptr) return;
  CTextRenderer* r = SceneText();
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  int32_t x = 0, y = 0;
  if (view_rect != nullptr) player->GetScreenPos(*view_rect, &x, &y);
  const CharacterMarks& m = player->m_marks;
  // Another player's chat is shown as it stands: never a format, its markup broken up.
  const std::u16string text = PlainSceneText(Terminated(m.chatText).substr(0, 127));
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  if (stage.BalloonEventFlag() &&
      ((theme == 1 && map >= 91 && map <= 96) || (theme == 64 && map == 91))) {
    // The font must be selected before the width is measured, since the limits of 42 and 370 are
    // compared with the width in this font.
    SelectSmallFont();
    if (r != nullptr) {
      const int32_t w = r->GetTextWidth(text);
      const int8_t f = player->GetDirection();
      auto skin = [&](int32_t frame, int32_t fx, int32_t fy) {
        if (interfaceSprite != nullptr)
          interfaceSprite->DrawFrameEx(frame, fx, fy, f, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
      };
      // The measured width picks one of three skins: below 42 a single line, below 370 a box 95
      // wide, otherwise one 135 wide.
      if (w < 42) {
        skin(6, x - 30, y - 103);
        r->DrawText(x - 25, y - 100, text, 0x10001, 0.7f, 0xFFFFFF00u, 255, 0xFF000000u);
      } else if (w < 370) {
        skin(11, x - 50, y - 143);
        r->DrawTextEx(x - 45, y - 140, 95.0f, 20.0f, text, 0x10001, 0.7f, 0xFFFFFF00u, true, false,
                      false);
      } else {
        skin(12, x - 70, y - 200);
        r->DrawTextEx(x - 65, y - 190, 135.0f, 20.0f, text, 0x10001, 0.7f, 0xFFFFFF00u, true, false,
                      false);
      }
      r->Flush();
    }
    // Reached without a renderer too, so the small font never stays selected.
    SelectDefaultFont();
    return;
  }
  SelectDefaultFont();
  if (r == nullptr || interfaceSprite == nullptr) return;
  static constexpr int32_t kLift[4][4] = {
      {130, 148, 164, 90}, {175, 190, 200, 140}, {160, 173, 189, 140}, {230, 240, 250, 190}};
  // Rows go by soul form and elevation, columns by text board class, with the last column for any
  // class outside 0 to 2. Soul form, elevated and class 1 give row 3, column 1, a lift of 240: y
  // 500 becomes 260.
  const int32_t row = (player->m_soulForm != 0 ? 2 : 0) + (m.elevated != 0 ? 1 : 0);
  const int32_t k = m.textBoardClass >= 0 && m.textBoardClass <= 2 ? m.textBoardClass : 3;
  const double y0 = static_cast<double>(y) - kLift[row][k];
  const float s = m.chatScale;
  // Short text keeps its own width; longer text is held to 92, the same width at which the height
  // is worked out, so the two must change together.
  const int32_t w = std::min(r->GetTextWidth(text), 92);
  const int32_t h = BalloonWrapHeight(*r, text, 92);
  DrawBalloonPieces(*interfaceSprite, BalloonSkin{5, 6, 8}, x, y0, w, h);
  // The scene's calls pass 255, 10, 11, 37, which gives 0xFF0A0B25.
  const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                          static_cast<uint32_t>(green) << 8 | blue;
  // The balloon grows upwards from y0: with y0 260 and h 26 the text starts at 237, and a width of
  // 92 starts 46 left of the player. The chat scale applies to the text and its box, not to the
  // pieces drawn beneath.
  r->DrawTextEx(static_cast<int32_t>(x - (w / 2)), static_cast<int32_t>(y0 - h + 3),
                s * static_cast<float>(w), 13.0f * s, text, 1, s, colour, true, false, false);
  r->Flush();
  SelectDefaultFont();
}

}  // namespace vaelmoor
