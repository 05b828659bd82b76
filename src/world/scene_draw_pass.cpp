// The scene draw pass: every pooled object of one object layer, culled against the view, in its
// fixed order. The per-kind draws of monsters, players, the local player, NPCs, pets, spirits
// and shadows live in their own files.
#include <algorithm>
#include <cmath>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/one_of.h"
#include "core/screen_size.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_services.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"
#include "world/map_view.h"
#include "world/own_state_draw_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_project.h"
#include "world/select_fade_port.h"

namespace vaelmoor {
namespace {

bool IsAdditive(const jObject& o) {
  const jSpriteFrame* f = o.GetCurrentSpriteFrame();
  return f != nullptr && f->image && f->image->additive != 0;
}

bool HasImage(const jObject& o) {
  const jSpriteFrame* f = o.GetCurrentSpriteFrame();
  return f != nullptr && f->image != nullptr;
}

uint32_t AlphaOf(float alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
}

// (a, a, a, a) for an additive image, so that it darkens as it fades; (a, 255, 255, 255)
// otherwise.
uint32_t FadeColour(bool additive, float alpha) {
  const uint32_t a = AlphaOf(alpha);
  return additive ? a << 24 | a << 16 | a << 8 | a : a << 24 | 0xFFFFFFu;
}

uint32_t FadeColour(const jObject& o, float alpha) {
  return FadeColour(IsAdditive(o), alpha);
}

uint32_t PlainFade(float alpha) {
  return AlphaOf(alpha) << 24 | 0xFFFFFFu;
}

void StoreAndDraw(jObject& o, const Rect& view, uint32_t colour) {
  o.color = static_cast<int32_t>(colour);
  o.Draw(view, static_cast<int32_t>(colour));
}

bool Drawable(const jObject& o, int32_t layer, const Rect& view) {
  return o.inUse != 0 && o.layer == layer && o.IsInView(view);
}

bool TimedEventKind(int32_t kind) {
  return (kind >= 2605 && kind <= 2609) || IsOneOf(kind, {2616, 2750, 2801, 2802});
}

// Theme 102, stages 1..32: only the own character's effects show.
bool OwnEffectsOnly(SceneDrawStagePort& stage) {
  return stage.CurrentTheme() == 102 && stage.CurrentStage() >= 1 && stage.CurrentStage() <= 32;
}

// A game master's account (level 1 or 2) with the stage's display switch on.
bool IsGmDisplayOn(SceneDrawStagePort& stage) {
  return IsGameMaster() && stage.GmDisplayOn();
}

// The select screen's brightness of the slot a player stands for; the tint follows it.
void SelectFade(jProject& scene, const jObject_Player& player, uint8_t& r, uint8_t& g, uint8_t& b) {
  SelectFadePort& select = GetSelectFadePort();
  if (select.SelectScreenState() != 4) return;
  r = g = b = 255;
  if (!select.OverlayFlag()) return;
  const int32_t page = select.Page();
  for (int32_t slot = 3 * page - 3; slot <= 3 * page - 1; ++slot) {
    if (slot < 0 || !select.SlotShown(slot)) continue;
    if (select.SlotName(slot) != player.name.view()) continue;
    const size_t p = static_cast<size_t>(slot % 3);
    float& level = scene.slotFadeLevels[p];
    int32_t& started = scene.slotFadeStarted[p];
    if (slot == select.SelectedSlot()) {
      level = 255.0f;
      r = g = b = 255;
      return;
    }
    const int32_t x = MouseX.load(), y = MouseY.load();
    const int32_t k = static_cast<int32_t>(p);
    const bool over = x > 250 + 200 * k && x <= 400 + 200 * k && y > 400 && y <= 550;
    if (over) {
      if (started == 1 && level <= 254.0f) level += 1.5f;
    } else if (started == 0) {
      level = 80.0f;
      started = 1;
    } else if (level >= 80.0f) {
      level -= 1.5f;
    }
    r = g = b = static_cast<uint8_t>(std::clamp(static_cast<int32_t>(level), 0, 255));
    return;
  }
}

// The timed event's label under its effect: the text, a dark box under it, and the minutes
// left as two digits above.
void DrawEventTimer(jProject& scene, const jObject_Effect& effect, const Rect* view_rect,
                    int32_t frames) {
  int32_t x = 0, y = 0;
  if (view_rect != nullptr) effect.GetScreenPos(*view_rect, &x, &y);
  const std::string text = GetOwnStateDrawPort().EventTimerText();
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  int32_t width = 0;
  if (renderer != nullptr) {
    renderer->DrawTextA(x, y + 15, text, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
    width = renderer->GetTextWidthA(text);
  }
  if (scene.nameBoxSprite != nullptr)
    scene.nameBoxSprite->DrawFrameRegionCentered(0, x, y + 20, width + 10, 15, 1, 0x96000000u);
  if (scene.timerDigitSprite == nullptr) return;
  const int32_t minutes = frames / 2400;
  const bool additive = IsAdditive(effect);
  const int32_t d = additive ? 170 : 80;
  const uint32_t colour = additive ? 0xFFFFFFFFu : 0xB4FFFFFFu;
  scene.timerDigitSprite->DrawFrameEx(minutes / 10 % 10, x - 9, y - d, 1, 1.0f, 0.0f, colour, 0.0f,
                                      0.0f);
  scene.timerDigitSprite->DrawFrameEx(minutes % 10, x + 4, y - d, 1, 1.0f, 0.0f, colour, 0.0f,
                                      0.0f);
}

// The spirits' effects (kinds 8000..8999) of one layer, once for each spirit that asks; on the
// battle maps only the own character's and its opponent's.
void DrawSpiritEffects(jProject& scene, int32_t layer, const Rect& view,
                       SceneDrawStagePort& stage) {
  const bool own_only_map = OwnEffectsOnly(stage);
  for (jObject_Effect& e : scene.effects) {
    if (e.inUse == 0 || e.layer != layer || e.typeId < 8000 || e.typeId > 8999) continue;
    const int32_t owner = e.GetServerId();
    if (own_only_map && owner != stage.MyCharacterId() && owner != stage.BattleMatchFighterId())
      continue;
    if (!HasImage(e)) continue;
    StoreAndDraw(e, view, FadeColour(e, e.alpha));
  }
}

// The cash shop's try-on figures stand at a fixed place on the screen.
void DrawCashShopPreview(jObject* preview) {
  if (preview == nullptr || preview->visible == 0) return;
  preview->SetPos(867.0, 312.0);
  preview->Draw(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, static_cast<int32_t>(0xFFFFFFFFu));
}

void DrawGainNumber(jProject& scene, const Rect& view) {
  FloatingGain* gain = GetOwnStateDrawPort().FloatingGainNumber();
  if (gain == nullptr || gain->framesLeft <= 0 || gain->value == 0) return;
  gain->y -= 0.6f;
  if (scene.gainNumberSprite == nullptr) return;
  int32_t x = static_cast<int32_t>(gain->x) - view.left;
  const int32_t y = static_cast<int32_t>(gain->y) - view.top;
  int32_t digits[20];
  int32_t count = 0;
  uint32_t magnitude = gain->value < 0 ? 0u - static_cast<uint32_t>(gain->value)
                                       : static_cast<uint32_t>(gain->value);
  while (magnitude > 0 && count < 20) {
    digits[count++] = static_cast<int32_t>(magnitude % 10);
    magnitude /= 10;
  }
  x -= (count + 1) * 8 / 2;
  const uint32_t colour =
      gain->framesLeft < 30
          ? static_cast<uint32_t>(static_cast<float>(gain->framesLeft) * 8.5f) << 24 | 0xFFFFFFu
          : 0xFFFFFFFFu;
  jSprite& sprite = *scene.gainNumberSprite;
  if (jSpriteFrame* sign = SpriteSet::GetFrame(&sprite, gain->value < 0 ? 11 : 10))
    sign->DrawEx2(x + 3, y + (gain->value < 0 ? 1 : 3), 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  x += 8;
  for (int32_t i = count - 1; i >= 0; --i) {
    if (jSpriteFrame* d = SpriteSet::GetFrame(&sprite, digits[i]))
      d->DrawEx2(x + 3, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    x += 8;
  }
}

}  // namespace

void jProject::Draw(int32_t layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue,
                    jObject_MyPlayer* localPlayer, bool ownOnly) {
  // A scene without a map view has no view: nothing is in view.
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  const Rect view = view_rect != nullptr ? *view_rect : Rect{0, 0, 0, 0};
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const bool any_view = view_rect != nullptr && (view.right > view.left || view.bottom > view.top);

  SelectDefaultFont();
  // 2. Timed-event effects, without a view test, with the event's label under some of them.
  if (!ownOnly) {
    const int32_t timer = GetOwnStateDrawPort().EventTimerFrames();
    for (jObject_Effect& e : effects) {
      if (e.inUse == 0 || e.layer != layer || !TimedEventKind(e.typeId) || !HasImage(e)) continue;
      StoreAndDraw(e, view, FadeColour(e, e.alpha));
      if (timer > 0 && IsOneOf(e.typeId, {2616, 2750, 2801, 2802}))
        DrawEventTimer(*this, e, view_rect, timer);
    }
  }
  // 3. Other objects with the tint; their colour stays.
  if (!ownOnly && any_view) {
    const uint32_t tint = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                          static_cast<uint32_t>(green) << 8 | blue;
    for (jObject_Other& o : others)
      if (Drawable(o, layer, view)) o.Draw(view, static_cast<int32_t>(tint));
  }
  // 4. Map objects of kind 6: additive ones fade with their alpha.
  if (!ownOnly && any_view) {
    for (jObject_Object& o : mapObjects6) {
      if (!Drawable(o, layer, view)) continue;
      if (IsAdditive(o))
        StoreAndDraw(o, view, FadeColour(o, o.alpha));
      else
        o.Draw(view, o.color);
    }
  }
  // 5. Monsters.
  if (!ownOnly) DrawMonsters(layer, localPlayer);
  // 6. The cash shop's preview (whatever ownOnly says).
  CashShopPort& shop = GetCashShopPort();
  if (shop.CashShopOpen()) {
    bool any = false;
    for (int32_t n = 1; n <= 3; ++n) {
      const jObject* o = shop.PreviewObject(n);
      any = any || (o != nullptr && o->visible != 0);
    }
    if (any && cashShopBackdropSprite != nullptr)
      cashShopBackdropSprite->DrawFrameCentered(0, 780, 205);
    if (any) {
      DrawCashShopPreview(shop.PreviewObject(1));
      DrawCashShopPreview(shop.PreviewObject(2));
    }
  }
  // 7. NPCs, equipped NPCs and shop NPCs; free slots are passed over here.
  std::array<jObject_PET*, kPetSlots> ridden{};
  size_t ridden_count = 0;
  if (!ownOnly) {
    for (jObject_NPC& npc : npcs)
      if (npc.inUse != 0 && npc.lateDraw == 0) DrawNpc(&npc, layer, alpha, red, green, blue);
    for (jObject_EquipNPC& npc : equipNpcs)
      if (npc.inUse != 0 && npc.lateDraw == 0) DrawEquipNpc(&npc, layer, alpha, red, green, blue);
    for (jObject_SHOPNPC& shop_npc : shopNpcs)
      if (shop_npc.inUse != 0) DrawShopNpc(&shop_npc, layer, alpha, red, green, blue);
    // 8. Other pets of pool A; the ridden kinds are drawn again over their riders.
    // Most slots of these pools are free: they are passed over here, without a call each.
    jObject_PET* const pet_slots = pets.begin();
    for (int32_t i = 1; i < pets.Made(); ++i) {
      jObject_PET* pet = &pet_slots[i];
      // A free slot draws nothing, now or over a rider; its other fields are not read.
      if (pet->inUse == 0) continue;
      const int32_t t = pet->typeId;
      if (pet->ridden != 0 && ((t >= 9210051 && t <= 9210054) || (t >= 9210071 && t <= 9210076)))
        ridden[ridden_count++] = pet;
      DrawPetA(pet, layer, localPlayer);
    }
    // 9. Other player shadows, 10. a flush.
    jObject_PlayerShadow* const shadow_slots = playerShadows.begin();
    for (int32_t i = 1; i < playerShadows.Made(); ++i)
      if (shadow_slots[i].inUse != 0) DrawPlayerShadow(&shadow_slots[i], layer);
    FlushSceneText();
  }
  // 11. Other players' spirits: each foreign one that shows runs the spirit effects.
  if (!ownOnly && localPlayer != nullptr) {
    jObject_Seance* const spirit_slots = seances.begin();
    for (int32_t i = 1; i < seances.Made(); ++i) {
      jObject_Seance* spirit = &spirit_slots[i];
      if (spirit->inUse == 0 || !DrawSeance(spirit, layer, localPlayer)) continue;
      if (spirit->owner != nullptr && spirit->owner->GetServerId() != localPlayer->GetServerId())
        DrawSpiritEffects(*this, layer, view, stage);
    }
  }
  // 12. Players: the select screen's slot fade sets the tint they are drawn with.
  if (!ownOnly) {
    uint8_t r = red, g = green, b = blue;
    SelectFadePort& select = GetSelectFadePort();
    const int32_t select_state = select.SelectScreenState();
    const bool select_fading = ChapterIndex.load() != kChapterStage &&
                               (select_state == 4 || select_state == 1) && select.OverlayFlag() &&
                               select.FadeValue() != 255.0f;
    // The slot fade only runs on the select screen; the players' pool is mostly empty.
    const bool select_tint = select_state == 4;
    for (jObject_Player& p : players) {
      if (select_tint) SelectFade(*this, p, r, g, b);
      // DrawPlayer's own first tests: a player of another layer draws nothing in this pass but
      // its chat balloon in pass 1, so most players of the other layer are passed over here.
      if (select_fading || p.inUse == 0 || p.visible == 0 || view_rect == nullptr) continue;
      if (p.layer == layer || (layer == 1 && p.m_marks.balloonTime > 0))
        DrawPlayerInView(p, view, layer, r, g, b);
    }
    // 13. The ridden pets again, 14. the late NPCs.
    for (size_t i = 0; i < ridden_count; ++i) DrawPetA(ridden[i], layer, localPlayer);
    for (jObject_NPC& npc : npcs)
      if (npc.inUse != 0 && npc.lateDraw != 0) DrawNpc(&npc, layer, alpha, red, green, blue);
    for (jObject_EquipNPC& npc : equipNpcs)
      if (npc.inUse != 0 && npc.lateDraw != 0) DrawEquipNpc(&npc, layer, alpha, red, green, blue);
  }
  // 15. The own pet of pool A behind its rider.
  const int32_t hide_mode = stage.SceneHideMode();
  if (const jObject_PET* own_pet = pets.At(0)) {
    const int32_t t = own_pet->typeId;
    const bool behind = own_pet->ridden == 0 || own_pet->ridingOrder == 1;
    if ((hide_mode < 2 && behind) ||
        (own_pet->ridden != 0 && own_pet->ridingOrder == 2 && t >= 9210131 && t <= 9210136))
      DrawOwnPetA(layer);
  }
  // 16. The own shadow, 17. the own spirit and its effects.
  if (hide_mode < 2) DrawPlayerShadow(playerShadows.At(0), layer);
  if (!shop.CashShopOpen() && hide_mode < 2) DrawOwnSeance(layer);
  if (!ownOnly && localPlayer != nullptr && seances.Size() > 0) {
    const jObject_Seance* own = seances.At(0);
    if (own->owner != nullptr && own->owner->GetServerId() == localPlayer->GetServerId())
      DrawSpiritEffects(*this, layer, view, stage);
  }
  // 18. The local player.
  if (localPlayer != nullptr && localPlayer->inUse != 0) DrawMyPlayer(layer, localPlayer);
  // 19. Other pets of pool B, then a flush.
  if (!ownOnly) {
    jObject_PET* const pet_b_slots = petsB.begin();
    for (int32_t i = 1; i < petsB.Made(); ++i)
      if (pet_b_slots[i].inUse != 0) DrawPetB(&pet_b_slots[i], layer, localPlayer);
    FlushSceneText();
  }
  // 20. The own pets in front of their riders.
  if (const jObject_PET* own_pet_b = petsB.At(0);
      own_pet_b != nullptr && hide_mode < 2 &&
      (own_pet_b->ridden == 0 || own_pet_b->ridingOrder == 1))
    DrawOwnPetB(layer);
  if (const jObject_PET* own_pet = pets.At(0)) {
    const int32_t t = own_pet->typeId;
    if (own_pet->ridden != 0 && own_pet->ridingOrder == 2 && (t < 9210131 || t > 9210136))
      DrawOwnPetA(layer);
  }
  // 21. The cash shop's third preview figure.
  if (shop.CashShopOpen()) DrawCashShopPreview(shop.PreviewObject(3));
  // 22. The floating gain number rises 0.6 a pass.
  DrawGainNumber(*this, view);
  if (ownOnly) return;
  // 23. Effects.
  const bool own_only_map = OwnEffectsOnly(stage);
  for (jObject_Effect& e : effects) {
    if (e.inUse == 0 || e.layer != layer) continue;
    const int32_t kind = e.typeId;
    if ((kind >= 8000 && kind <= 8999) || TimedEventKind(kind) ||
        IsOneOf(kind, {3417, 3421, 3429, 401}))
      continue;
    const int32_t owner = e.GetServerId();
    if (stage.PairedMode() && owner != stage.PairedCharacterId() && owner != stage.MyCharacterId())
      continue;
    // The frame and its scaled offset are worked out once for the view test, the image test,
    // the fade, the tint and the draw: drawing the follow-up effect in between changes nothing
    // of this one. An effect's motion, frame, facing and scale are its own fields, which its
    // accessors answer.
    const jObject::CurrentFrame current = e.LookUpFrameOf(e.motion, e.frame);
    const jObject::FrameOffset off = e.ScaledOffsetOf(current.rec, e.direction, e.scale);
    if (own_only_map) {
      if (owner != stage.MyCharacterId() && owner != stage.BattleMatchFighterId()) continue;
    } else {
      const bool follow_in_view = e.followEffect && e.followEffect->IsInView(view);
      if (!any_view || (!e.IsInView(view, current, e.scale, off) && !follow_in_view)) continue;
    }
    if (jObject_Effect* f = e.followEffect.get(); f != nullptr && HasImage(*f)) {
      const float a = f->typeId == 999990000 ? f->alpha : e.alpha;
      const uint32_t fade = FadeColour(*f, a);
      f->color = static_cast<int32_t>(fade);
      f->Draw(view, static_cast<int32_t>(IsAdditive(*f) ? 0xFFFFFFFFu : fade));
    }
    // A pool slot is an effect itself, so its Draw is DrawCurrentFrame of the frame found now.
    if (const jSpriteFrame* frame = current.spriteFrame; frame != nullptr && frame->image) {
      const bool additive = frame->image->additive != 0;
      const uint32_t fade = FadeColour(additive, e.alpha);
      const uint32_t a = AlphaOf(e.alpha);
      e.color = static_cast<int32_t>(
          kind == 2520 && additive && e.tintFlag != 0 ? a << 24 | 0x00FFFFu : fade);
      e.DrawCurrentFrame(view, current, off);
    }
  }
  if (!any_view) return;
  // 24. Dropped items; the seal items stay hidden in the seal mode.
  for (jObject_Item& item : items) {
    if (!Drawable(item, layer, view)) continue;
    if (stage.SealMode() && IsOneOf(item.typeId, {8990078, 8990079, 8990081})) {
      if (IsGmDisplayOn(stage)) {
        if (CTextRenderer* renderer = GetGuiServices().textRenderer)
          renderer->DrawText(10, 110, u"[GM]옥새있습니다. 다만 안보일뿐.", 0x10001, 1.0f,
                             0xFFFFFFFFu, 255, 0xFF000000u);
      }
      continue;
    }
    StoreAndDraw(item, view, PlainFade(item.alpha));
  }
  // 25. Instant items and their sparkle.
  for (jObject_Instantly_Item& item : instantItems) {
    if (!Drawable(item, layer, view)) continue;
    StoreAndDraw(item, view, PlainFade(item.alpha));
    if (jObject_Effect* f = item.attachedEffect.get(); f != nullptr && HasImage(*f)) {
      const uint32_t fade = FadeColour(*f, f->typeId == 999990000 ? f->alpha : item.alpha);
      f->color = static_cast<int32_t>(fade);
      f->Draw(view, static_cast<int32_t>(IsAdditive(*f) ? 0xFFFFFFFFu : fade));
    }
  }
}

}  // namespace vaelmoor
