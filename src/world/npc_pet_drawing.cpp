// NPCs, shop NPCs and the pets of pool A in the scene pass: bodies, particles, name labels,
// balloons, the level-up effect and the own pet's life gauge.
#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "core/one_of.h"
#include "device/render_device.h"
#include "gamedata/item_database.h"
#include "gui/cash_shop_port.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/npc_name_tbl.h"
#include "world/map_view.h"
#include "world/own_state_draw_port.h"
#include "world/particle_manager.h"
#include "world/quest_progress_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Gives null while the scene has no map view, so callers test the pointer before they use it as a
// reference.
const Rect* ViewOf(const jProject& scene) {
  return scene.mapView ? scene.mapView->GetViewRect() : nullptr;
}

// Called from DrawNpc after its early returns, so hidden or off-screen NPCs emit nothing and the
// rate follows the number of draws: on average one emission in twelve. The type is tested before
// the first random draw, so NPCs of other types do not advance the random sequence.
void EmitNpcParticles(const jObject_NPC& npc) {
  const int32_t type = npc.typeId;
  const bool sparkle = IsOneOf(type, {4300009, 4315023});
  const bool cloud = IsOneOf(type, {4391110, 4316012});
  const bool sparks = type == 4314052;
  if (!sparkle && !cloud && !sparks) return;
  if (CrtRand() % 12 != 0) return;
  const auto X = static_cast<float>(npc.GetX());
  const auto Y = static_cast<float>(npc.GetY());
  SceneEffectSpritePort& effects = GetSceneEffectSpritePort();
  if (sparks) {
    // Ranges that follow from the remainders: x runs from X - 40 to X + 39, y from Y - 50 to Y -
    // 99, vy from 0.02 to 4.0 and vx from -0.98 to 1.0. The + 1 keeps vy from being zero.
    const float x = X + static_cast<float>(CrtRand() % 80) - 40.0f;
    const float vy = static_cast<float>(CrtRand() % 200 + 1) / 50.0f;
    const float vx = static_cast<float>(CrtRand() % 100 + 1) / 50.0f - 1.0f;
    const float y = Y - 50.0f - static_cast<float>(CrtRand() % 50);
    if (SceneParticles != nullptr)
      SceneParticles->Emit(1029, effects.LoadEffectSprite(2905), effects.EffectMotionSet(2905), 0,
                           x, y, 1, 0.5f, npc.layer, 0, 0, vx, vy, 0.0f, 4.0f, 1, 0);
    return;
  }
  // A sparkle starts between X - 20 and X + 39 and up to 49 above Y; a cloud starts between X - 90
  // and X + 69 and up to 79 above Y. One sprite serves both, and only the spread and the emit
  // values differ.
  const float x = X + static_cast<float>(CrtRand() % (sparkle ? 60 : 160)) - (sparkle ? 20 : 90);
  const float y = Y - static_cast<float>(CrtRand() % (sparkle ? 50 : 80));
  if (SceneParticles != nullptr)
    SceneParticles->Emit(1010, effects.LoadEffectSprite(2224), effects.EffectMotionSet(2224), 0, x,
                         y, sparkle ? 1 : 5, -1.0f, npc.layer, 0, 0, 0.0f, sparkle ? 1.0f : 0.0f,
                         0.0f, 0.5f, 1, 0);
}

// Shared gate of DrawPetA and DrawOwnPetA. When it answers true, neither body, label, balloon nor
// gauge is drawn.
bool PetsHidden() {
  SceneEventStatePort& events = GetSceneEventStatePort();
  return GetSceneDrawStagePort().CurrentTheme() == 101 || events.PvpLeagueOnBattleMap() ||
         events.GtEventOnBattleMap();
}

// Vertical offsets added to the pet's screen y for the name, the box behind it and the life gauge.
// The box is 5 further than the text in each set used here, so change the two together.
struct PetLabelPlace {
  int32_t text;
  int32_t box;
  int32_t gauge;
};

// The first matching rule wins, and grade 6 is the dividing line. Type 9210103 gets 50/55/65 at
// grade 7 but 30/35/45 at grade 5. Types 9210131 to 9210136 below grade 6, and 9210121 to 9210127
// from grade 6 up, fall through to the last line, the one place where own matters.
PetLabelPlace PetLabelOffsets(const jObject_PET& pet, bool own) {
  const int32_t type = pet.typeId;
  const bool tall = (type >= 9210101 && type <= 9210108) || (type >= 9210131 && type <= 9210136);
  if (tall && pet.level >= 6) return {50, 55, 65};
  if (type >= 9210101 && type <= 9210108 && pet.level < 6) return {30, 35, 45};
  if (type >= 9210121 && type <= 9210127 && pet.level < 6) return {40, 45, 55};
  return own ? PetLabelPlace{20, 25, 35} : PetLabelPlace{15, 20, 35};
}

// Draws one frame of the effect from the pet's countdown; it reads the counter and does not lower
// it. As the count falls the sprite grows and fades.
void DrawLevelUp(const jObject_PET& pet, const Rect& view) {
  const int32_t c = pet.levelUpCountdown;
  if (c <= 0) return;
  jSprite* sprite = GetSceneEffectSpritePort().LoadEffectSprite(4005);
  jSpriteFrame* frame = SpriteSet::GetFrame(sprite, 0);
  if (frame == nullptr) return;
  // From 26 up the alpha stays at 0xC8 (200). Below that it is 8.5 times the count, cut to a whole
  // number: 20 gives 170 and 1 gives 8.
  const uint32_t colour = c >= 26 ? 0xC8FFFFFFu : WhiteAlpha(static_cast<uint32_t>(8.5 * c));
  // The scale is 1.0 at count 30, 1.2 at 25 and 2.0 at 5.
  const float scale = static_cast<float>(30 - c) / 25.0f + 1.0f;
  int32_t dx = 0, dy = 0, ox = 0, oy = 0;
  if (!pet.GetDrawPos(view, &dx, &dy)) return;
  pet.GetFramePointOffset(&ox, &oy);
  // The frame's own point offset is taken off the draw position, then the effect is lifted by
  // another 20 pixels.
  frame->DrawEx2(dx - ox, dy - oy - 20, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

// The name label; answers the name's width, or -1 when no label was drawn.
int32_t DrawPetLabel(jProject& scene, const jObject_PET& pet, int32_t x, int32_t y,
                     const PetLabelPlace& place) {
  CTextRenderer* r = SceneText();
  const std::u16string name = PlainSceneText(pet.petName.view());
  // The width that DrawText returns sizes the box and goes back to the caller, which is why the
  // text call comes first. Without a text renderer the width is 0, and so is the value returned.
  const int32_t w =
      r != nullptr ? r->DrawText(x, y + place.text, name, 0x1001, 1.0f, kWhite, 255, 0xFF000000u)
                   : 0;
  const int32_t h = r != nullptr ? r->GetFontHeight() : 0;
  // The box is 4 wider than the name, 2 pixels on either side, and 3 taller than the font.
  if (scene.nameBoxSprite != nullptr)
    scene.nameBoxSprite->DrawFrameRegionCentered(0, x, y + place.box, w + 4,
                                                 static_cast<int32_t>(h + 3.0), 1, 0xC8323232u);
  return w;
}

// Draws just the filled part of the bar, 3 pixels high. The caller has already scaled width to the
// pet's life, and nothing here clamps it.
void DrawPetGauge(jProject& scene, int32_t x, int32_t y, int32_t width) {
  if (scene.gaugeSprite != nullptr)
    scene.gaugeSprite->DrawFrameStretched(0, x, y, width, 3, 1, kWhite);
}

}  // namespace

// Draws one NPC for one layer pass: body, name, balloon, then the marks above its head, so later
// parts land over earlier ones. The pass calls it with a layer, and an NPC of another layer is
// skipped entirely, balloon included.
void jProject::DrawNpc(jObject_NPC* npc, int32_t layer, uint8_t alpha, uint8_t red, uint8_t green,
                       uint8_t blue) {
  const Rect* view_rect = ViewOf(*this);
  if (npc == nullptr || npc->inUse == 0 || npc->layer != layer || view_rect == nullptr ||
      !npc->IsInView(*view_rect) || GetSceneDrawStagePort().PairedMode())
    return;
  const Rect& view = *view_rect;
  const std::array<int8_t, 4> events = GetSceneEventStatePort().EventStateBytes();
  const bool event_on = AreaEventAtThree(events);
  // The two types replace each other: 4318001 shows while the area event is not at that state,
  // 4318026 only while it is. The return stands before the particles, so the absent one emits
  // none.
  if ((event_on && npc->typeId == 4318001) || (!event_on && npc->typeId == 4318026)) return;
  EmitNpcParticles(*npc);
  const int32_t type = npc->typeId;
  // These settings must precede Draw. The listed types are put back to action 0 on each draw and
  // keep the colour they have; other types get their colour rewritten each time.
  if (type == 4300121) {
    npc->color = 0x00FFFFFF;
  } else if (IsOneOf(type,
                     {4300105, 4300120, 4300134, 4300137, 4300149, 4300150, 4300153, 4300154,
                      4300156, 4300157, 4300158, 4300161, 4300162, 4300163, 4300172, 4314054})) {
    npc->SetAction(0);
  } else {
    npc->color = static_cast<int32_t>(kWhite);
  }
  // Packs the four bytes as ARGB: 128, 255, 0, 0 becomes 0x80FF0000. The casts come before the
  // shifts because a byte is promoted to signed int, where an alpha of 128 or more would not fit
  // after a shift by 24.
  const uint32_t tint = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                        static_cast<uint32_t>(green) << 8 | blue;
  npc->Draw(view, static_cast<int32_t>(tint));
  int32_t x = 0, y = 0;
  npc->GetScreenPos(view, &x, &y);
  if (type >= 4200001 && type <= 4899999 && npc->nameLabel != 0) {
    CTextRenderer* r = SceneText();
    // Without the name table the label is an empty string, and the box is still drawn around it.
    const std::u16string name =
        g_pNPCNameTbl != nullptr ? std::u16string(g_pNPCNameTbl->GetName(type)) : std::u16string();
    const int32_t w =
        r != nullptr ? r->DrawText(x, y + 5, name, 0x1001, 1.0f, kWhite, 255, 0xFF000000u) : 0;
    // The box needs the width from DrawText, so it is drawn after that call; the flush follows
    // both.
    if (nameBoxSprite != nullptr)
      nameBoxSprite->DrawFrameRegionCentered(0, x, y + 10, w + 4, 15, 1, 0x96004600u);
    FlushSceneText();
  }
  if (npc->speechTicks > 0) DrawNpcBalloon(npc, 255, 10, 11, 37);
  const double X = npc->GetX();
  const double Y = npc->GetY();
  if (jObject* attached = npc->questMark.get()) {
    // Only these types have the mark moved here, 280 or 180 above the NPC. For the others it is
    // drawn wherever it already stands.
    if (IsOneOf(type, {4391112, 4391113, 4300152})) attached->SetPos(X, Y - 280);
    if (type == 4300145) attached->SetPos(X, Y - 180);
    attached->color = static_cast<int32_t>(kWhite);
    attached->Draw(view, static_cast<int32_t>(kWhite));
  }
  // The marker is one object held by the scene, moved to the NPC just before it is drawn.
  // clickHint below is handled the same way, so its position is that of the last NPC it was drawn
  // for.
  if (type == 4300129 && eventMarker != nullptr && eventMarker->visible != 0) {
    eventMarker->SetPos(X - 6, Y - 110);
    eventMarker->Draw(view, static_cast<int32_t>(kWhite));
  }
  // Three types carry the hint at any time; 4314058 carries it until the state of quest 1100
  // reaches 2.
  const bool hinted = IsOneOf(type, {4314023, 4318020, 4392001}) ||
                      (type == 4314058 && GetQuestProgressPort().Quest1100State() != 2);
  // The click hint is shown by its active byte (the stage sets it on the maps it points on). Its
  // small arrow is drawn unfiltered, then the filter goes back to what it was.
  if (hinted && clickHint != nullptr && clickHint->active != 0) {
    CRenderDevice* device = g_pRenderDevice;
    const D3DTEXTUREFILTERTYPE filter =
        device != nullptr ? device->MagnificationFilter() : D3DTEXF_LINEAR;
    if (device != nullptr) device->SetTextureFilter(D3DTEXF_POINT);
    clickHint->SetPos(X - 6, Y - 130);
    clickHint->Draw(view, static_cast<int32_t>(kWhite));
    if (device != nullptr) device->SetTextureFilter(filter);
  }
}

// Follows DrawNpc's entry tests and tint, but takes the name from the object instead of a table
// and has no balloon or marks.
void jProject::DrawShopNpc(jObject_SHOPNPC* shopNpc, int32_t layer, uint8_t alpha, uint8_t red,
                           uint8_t green, uint8_t blue) {
  const Rect* view_rect = ViewOf(*this);
  if (shopNpc == nullptr || shopNpc->inUse == 0 || shopNpc->layer != layer ||
      view_rect == nullptr || !shopNpc->IsInView(*view_rect) ||
      GetSceneDrawStagePort().PairedMode())
    return;
  shopNpc->color = static_cast<int32_t>(kWhite);
  const uint32_t tint = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                        static_cast<uint32_t>(green) << 8 | blue;
  shopNpc->Draw(*view_rect, static_cast<int32_t>(tint));
  int32_t x = 0, y = 0;
  shopNpc->GetScreenPos(*view_rect, &x, &y);
  CTextRenderer* r = SceneText();
  const std::u16string name = PlainSceneText(shopNpc->name.view());
  // Measuring the name first lets the box be drawn before the text here.
  const int32_t w = r != nullptr ? r->GetTextWidth(name) : 0;
  if (nameBoxSprite != nullptr)
    nameBoxSprite->DrawFrameRegionCentered(0, x, y + 10, w + 4, 15, 1, 0x96001E00u);
  if (r != nullptr) {
    r->DrawText(x, y + 5, name, 0x1001, 1.0f, kWhite, 255, 0xFF000000u);
    r->Flush();
  }
}

// Draws another player's pet as the viewer sees it. A paired viewer sees only pets whose owner is
// paired too; an unpaired viewer also sees pets without a player owner.
void jProject::DrawPetA(jObject_PET* pet, int32_t layer, jObject_MyPlayer* viewer) {
  const Rect* view_rect = ViewOf(*this);
  if (pet == nullptr || pet->inUse == 0 || pet->visible == 0 || viewer == nullptr || PetsHidden())
    return;
  // The cast gives null for a missing owner and for an owner that is not a player, so owner is
  // tested before each use.
  const auto* owner = dynamic_cast<const jObject_Player*>(pet->owner);
  const bool viewer_paired = viewer->m_marks.paired != 0;
  const bool owner_ok = owner != nullptr && (!viewer_paired || owner->m_marks.paired != 0);
  // Balloons belong to the layer 1 pass. A pet on another layer has its balloon drawn there
  // without its body, provided the owner is a player who is not concealed; a pet on layer 1 gets
  // it further down, after its body. owner_ok must stay ahead of the owner access, as it rules out
  // null.
  if (pet->layer != layer) {
    if (pet->sayTime > 0 && layer == 1 && view_rect != nullptr && pet->IsInView(*view_rect) &&
        owner_ok && owner->m_marks.concealed == 0)
      DrawPetBalloon(pet, 255, 10, 11, 37);
    return;
  }
  if (view_rect == nullptr) return;
  int32_t x = 0, y = 0;
  pet->GetScreenPos(*view_rect, &x, &y);
  if (viewer_paired && (owner == nullptr || owner->m_marks.paired == 0)) return;
  // A hidden body ends the drawing here, label included, unlike in DrawOwnPetA.
  if (!pet->IsInView(*view_rect) || pet->bodyHidden != 0) return;
  const int32_t t = pet->GetTimer();
  const int32_t fixed = IsOneOf(pet->typeId, {9212031, 9212051}) ? pet->typeId : 0;
  // While the timer runs the body appears only on even values, which makes it blink: 6 is drawn, 5
  // is not. At zero or below it is drawn each time.
  if (t <= 0 || t % 2 == 0) pet->DrawWithEquip(*view_rect, pet->color, fixed);
  DrawLevelUp(*pet, *view_rect);
  if (pet->sayTime > 0 && layer == 1) DrawPetBalloon(pet, 255, 10, 11, 37);
  if (pet->petName.view().empty() || pet->ridden != 0 ||
      GetSceneDrawStagePort().GuildWarState() == 2)
    return;
  // The returned width is not needed, since only the own pet has a gauge.
  DrawPetLabel(*this, *pet, x, y, PetLabelOffsets(*pet, false));
}

// The own pet sits in slot 0 of the pool. It skips the owner, pairing and blink rules of DrawPetA
// and adds the gauge.
void jProject::DrawOwnPetA(int32_t layer) {
  jObject_PET* pet = pets.At(0);
  const Rect* view_rect = ViewOf(*this);
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const bool shop_open = GetCashShopPort().CashShopOpen();
  // Mode byte 1 hides the own pet, except while the cash shop is open.
  if (pet == nullptr || pet->inUse == 0 || pet->visible == 0 || PetsHidden() ||
      (stage.OwnPetModeByte() == 1 && !shop_open))
    return;
  const bool in_view = view_rect != nullptr && pet->IsInView(*view_rect);
  if (pet->layer != layer) {
    if (pet->sayTime > 0 && layer == 1 && in_view) DrawPetBalloon(pet, 255, 10, 11, 37);
    return;
  }
  if (!in_view) return;
  const Rect& view = *view_rect;
  // A hidden body drops the body, balloon and level-up effect, but the label and gauge below are
  // still drawn.
  if (pet->bodyHidden == 0) {
    const int32_t fixed = IsOneOf(pet->typeId, {9212031, 9212051}) ? pet->typeId : 0;
    pet->DrawWithEquip(view, pet->color, fixed);
    if (pet->sayTime > 0 && layer == 1) DrawPetBalloon(pet, 255, 10, 11, 37);
    DrawLevelUp(*pet, view);
  }
  int32_t x = 0, y = 0;
  pet->GetScreenPos(view, &x, &y);
  const int32_t own_pet_id = GetOwnStateDrawPort().OwnPetId();
  // The record is found through the own pet's id, not through pet->typeId. A null record
  // suppresses both label and gauge.
  const PetRecord* record = GetItemDatabase().FindPet(own_pet_id);
  const bool has_record = record != nullptr;
  // The gauge's full life: the record's life for the pet's grade, raised by the worn item's
  // bonus as the pet's maximum is; no gauge for a grade outside the record.
  const int32_t life = pet->hp;
  const int32_t max_life = pet->GetMaxHpWithEquip();
  // The grade test also guards the array index, as grade 1 reads levelK[0]. With levelK 1000,
  // maxHp 1000 and 1200 with equipment, full is 1000 + (1200 - 1000) = 1200.
  const int32_t full = record != nullptr && pet->level >= 1 && pet->level <= kPetLevels
                           ? record->levelK[pet->level - 1] + (max_life - pet->maxHp)
                           : 0;
  // full > 0 keeps the divisions below from dividing by zero, and life > 0 keeps the conversion to
  // unsigned from turning a negative life into a huge width.
  const bool gauge = pet->petClass != 2 && life > 0 && max_life > 0 && full > 0;
  const bool labelled = !pet->petName.view().empty() && stage.GuildWarState() != 2;
  if (pet->ridden == 0 && labelled) {
    if (!has_record || shop_open) return;
    const PetLabelPlace place = PetLabelOffsets(*pet, true);
    const int32_t w = DrawPetLabel(*this, *pet, x, y, place);
    // The bar starts at the left edge of the name box and fills it at full life. A name 60 wide
    // with life 300 of 1200 gives 64 * 300 / 1200 = 16 pixels. Multiplying before dividing keeps
    // the fraction from being cut to zero.
    if (gauge)
      DrawPetGauge(*this, x - w / 2 - 2, y + place.gauge,
                   static_cast<int32_t>(static_cast<uint32_t>(w + 4) * static_cast<uint32_t>(life) /
                                        static_cast<uint32_t>(full)));
  } else if (!labelled && pet->ridden == 0) {
    if (!has_record) return;
    if (gauge)
      DrawPetGauge(
          *this, x - 37, y + 30,
          static_cast<int32_t>(74u * static_cast<uint32_t>(life) / static_cast<uint32_t>(full)));
  }
  FlushSceneText();
}

// Finds the pet's line by kind, topic, grade and line number, then draws the bubble and the text
// above the pet. A missing table entry, line or frame means no balloon.
void jProject::DrawPetBalloon(jObject_PET* pet, uint8_t alpha, uint8_t red, uint8_t green,
                              uint8_t blue) {
  // The font is selected before anything is measured, so that width, wrapping and drawing agree.
  SelectDefaultFont();
  CTextRenderer* r = SceneText();
  if (pet == nullptr || r == nullptr || interfaceSprite == nullptr) return;
  const std::vector<PetSayEntry>& table = GetItemDatabase().PetSayTable;
  const int32_t set = pet->sayTopic;
  const int32_t index = pet->GetKindIndex();
  // Each topic has two lists, the normal one at 2 * set and the high-grade one after it. Topic 3
  // uses list 6 or 7, and topic 10 reaches list 21, so raising the limit needs longer lists.
  if (set < 0 || set > 10 || index < 0 || index >= static_cast<int32_t>(table.size())) return;
  const std::vector<std::u16string>& lines =
      table[static_cast<size_t>(index)]
          .lists[static_cast<size_t>(2 * set + (pet->IsHighGrade() ? 1 : 0))];
  if (pet->sayLine < 0 || pet->sayLine >= static_cast<int32_t>(lines.size())) return;
  // The anchor comes from frame 0 of motion 0, whatever motion the pet is playing.
  const MotionFrame* first = GetFrameRecord(MotionTable::GetMotion(pet->motionSet, 0), 0);
  if (first == nullptr) return;
  const std::u16string text = lines[static_cast<size_t>(pet->sayLine)].substr(0, 255);
  if (text.empty()) return;
  const Rect* view_rect = ViewOf(*this);
  int32_t x = 0, y = 0;
  if (view_rect != nullptr) pet->GetScreenPos(*view_rect, &x, &y);
  const int32_t lift = pet->frameHeight / 2 - first->y0;
  const int32_t extra = pet->level >= 6 ? -17 : 0;
  // With y 300, frameHeight 80 and a first-frame y0 of 10, lift is 30 and the balloon's base is
  // 255. From grade 6 up it sits 17 higher, at 238.
  const double y0 = static_cast<double>(y) - lift - 15 + extra;
  // Short text keeps its own width. Longer text is capped at 92, the same limit the wrap height is
  // computed with; the two must match or the text outgrows its bubble.
  const int32_t w = std::min(r->GetTextWidth(text), 92);
  const int32_t h = BalloonWrapHeight(*r, text, 92);
  DrawBalloonPieces(*interfaceSprite, BalloonSkin{15, 16, 8}, x, y0, w, h);
  const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                          static_cast<uint32_t>(green) << 8 | blue;
  // The text starts h above the base, so extra lines extend the balloon upwards instead of over
  // the pet.
  r->DrawTextEx(x - w / 2, static_cast<int32_t>(y0 - h + 3), static_cast<float>(w), 13.0f, text, 1,
                1.0f, colour, true, false, false);
  r->Flush();
  SelectDefaultFont();
}

}  // namespace vaelmoor
