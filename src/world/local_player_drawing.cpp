// The local player's step of the scene pass: stall and board-game signs, fishing gear, the body
// with its effects and attached objects, the name plate with its emblem, title, gauges and
// guild line, the gate mark, the chat balloon and the text board.
#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "device/auto_hunt_port.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "world/avatar_layers_shown.h"
#include "world/fate_war_marks_port.h"
#include "world/map_view.h"
#include "world/own_state_draw_port.h"
#include "world/player_name_tags.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// "[%s]" into 24 characters with the terminator: a longer guild name is cut to 21.
constexpr size_t kGuildTagCapacity = 24;

// The view ends at the first terminator, which the array must contain, and stays valid only as
// long as the array does.
std::u16string_view TextOf(const std::array<char16_t, CharacterMarks::kChatCapacity>& text) {
  return std::u16string_view(text.data(), std::char_traits<char16_t>::length(text.data()));
}

// The body alpha: the alpha field, replaced by 0 (level 3) or 100 while concealed.
uint32_t BodyAlpha(const jObject_MyPlayer& p) {
  if (p.m_marks.concealmentLevel > 0) return p.m_marks.concealmentLevel == 3 ? 0 : 100;
  return AlphaByte(p.m_alpha);
}

// The stored colour remains on the object after the draw, so a flash can show plain white while
// the field keeps the faded colour.
void StoreAndDraw(jObject& o, const Rect& view, uint32_t stored, uint32_t drawn) {
  o.color = static_cast<int32_t>(stored);
  o.Draw(view, static_cast<int32_t>(drawn));
}

// The effect's alpha fills all four channels, so it dims as well as fades: 128 gives 0x80808080.
uint32_t Grey(const jObject_Effect& e) {
  const uint32_t c = AlphaByte(e.GetColorA());
  return c << 24 | c << 16 | c << 8 | c;
}

// Attached effects 1, 2, 3: effect 1 of the balloon kinds gets its backdrop first.
void DrawCompanions(jProject& scene, jObject_MyPlayer& p, const Rect& view, uint32_t c,
                    bool flashing) {
  // This effect is drawn in the faded colour even during a flash; only the two effects in the loop
  // below turn white.
  if (jObject_Effect* e = p.m_attachedEffectA.get()) {
    if (e->typeId >= 6000000 && e->typeId <= 6999999 && scene.effectBalloonSprite != nullptr) {
      int32_t ex = 0, ey = 0;
      e->GetScreenPos(view, &ex, &ey);
      // The backdrop is shifted one pixel against the facing: direction 1 moves it left, -1 moves
      // it right.
      const int8_t f = p.GetDirection();
      scene.effectBalloonSprite->DrawFrameEx2(0, ex - f, ey, f, e->GetScale(), 0.0f, 0x7DFFFFFFu,
                                              0.0f, 0.0f);
    }
    StoreAndDraw(*e, view, c, c);
  }
  for (jObject_Effect* e : {p.m_attachedEffectB.get(), p.m_attachedEffectC.get()})
    if (e != nullptr) StoreAndDraw(*e, view, c, flashing ? kWhite : c);
}

void DrawBody(jObject_MyPlayer& p, const Rect& view, uint32_t colour, uint32_t a) {
  const uint8_t blend = p.m_marks.blend;
  // The plain draw is only for a fully opaque body with no blend and no trail; any one of the
  // three sends it through the faded path.
  if (a < 255 || blend != 0 || p.m_bTrailOn != 0)
    p.DrawAvatarFaded(view, colour, blend);
  else
    p.Draw(view, static_cast<int32_t>(colour));
}

void DrawEffectList(jObject_MyPlayer& p, const Rect& view, bool behind, bool flashing, uint32_t c) {
  // The mark places the whole list on one side of the body. Callers run this once before and once
  // after the body, and one of the two calls returns here, so the list is drawn once.
  if ((p.m_marks.effectsBehind != 0) != behind) return;
  for (const auto& owned : p.m_auraEffects) {
    jObject_Effect* e = owned.get();
    if (e == nullptr) continue;
    // The following effect is drawn first and so lies under its owner. Outside a flash each of the
    // two uses its own grey, not the body's colour.
    if (jObject_Effect* f = e->followEffect.get())
      StoreAndDraw(*f, view, flashing ? c : Grey(*f), flashing ? kWhite : Grey(*f));
    StoreAndDraw(*e, view, flashing ? c : Grey(*e), flashing ? kWhite : Grey(*e));
  }
}

void DrawBodyAndCompanions(jProject& scene, jObject_MyPlayer& p, const Rect& view) {
  // One of three paths runs: the blink while timer2 is above 0, the flash while GetTimer is above
  // 0, or the full draw. The order matters, because the blink returns before particles, the soul
  // effect and the effect list are reached.
  const uint32_t a = BodyAlpha(p);
  const uint32_t c = WhiteAlpha(a);
  jObject_Effect* soul = p.m_soulForm != 0 ? p.m_soulEffectA.get() : nullptr;
  // The blink after a hit, counted down beside the timer; the eye blink is not it.
  const int32_t blink = p.timer2;
  if (blink > 0) {
    // The body shows on every fifth value of the timer: counting down from 12 it appears at 10 and
    // at 5 and is hidden between. The attached effects below are drawn on each value.
    if (blink % 5 == 0) {
      p.color = static_cast<int32_t>(c);
      if (a < 255)
        p.DrawAvatarFaded(view, c, 0);
      else
        p.Draw(view, static_cast<int32_t>(c));
    }
    DrawCompanions(scene, p, view, c, false);
    return;
  }
  // The character's own particles, in white at its world position.
  const auto px = static_cast<int32_t>(p.x);
  const auto py = static_cast<int32_t>(p.y);
  if (p.m_particles != nullptr) p.m_particles->DrawLayer(view, 0, 255, 255, 255, px, py);
  const int32_t timer = p.GetTimer();
  if (timer > 0) {
    if (soul != nullptr) StoreAndDraw(*soul, view, c, kWhite);
    DrawEffectList(p, view, true, true, c);
    // Only the body flickers, on even timer values. The effects around it are drawn each time, so
    // they stay steady while the body comes and goes.
    if (timer % 2 == 0) StoreAndDraw(p, view, c, kWhite);
    DrawEffectList(p, view, false, true, c);
    DrawCompanions(scene, p, view, c, true);
    return;
  }
  if (soul != nullptr) StoreAndDraw(*soul, view, kWhite, kWhite);
  DrawEffectList(p, view, true, false, c);
  // DrawBody does not store the colour it draws with, so the field is set here, as StoreAndDraw
  // does on the flashing path.
  p.color = static_cast<int32_t>(c);
  DrawBody(p, view, c, a);
  if (p.m_soulParticles != nullptr) p.m_soulParticles->DrawLayer(view, 0, 255, 255, 255, px, py);
  DrawEffectList(p, view, false, false, c);
  DrawCompanions(scene, p, view, c, false);
  if (p.m_companion != nullptr) p.m_companion->Draw(view, p.m_companion->color);
}

// Stall signs at one place, with the small font around them.
void DrawSigns(jProject& scene, const jObject_MyPlayer& p, StallSignPlace place, int32_t x,
               int32_t y) {
  // Leaving before the font is selected keeps the font state untouched when there is no stall;
  // past this point the default font is put back.
  if (p.m_marks.shopSignKind <= 0) return;
  SelectSmallFont();
  DrawStallSign(scene.shopSignSprite, scene.stallSignSprite, p.m_marks.shopSignKind, place,
                StallSignOwner::kOwn, x, y, p.m_marks.shopTitle.view());
  SelectDefaultFont();
  FlushSceneText();
}

void DrawOmok(jProject& scene, const jObject_MyPlayer& p, int32_t x, int32_t y) {
  // One seat value other than -1 is enough to go on. With the flag at 0 just the board picture is
  // drawn, with no sign or text.
  if (p.m_omokSeatA == -1 && p.m_omokSeatB == -1) return;
  if (p.m_omokFlag == 0) {
    if (scene.omokBoardSprite != nullptr) scene.omokBoardSprite->DrawFrame(0, x + 45, y - 30);
    return;
  }
  CTextRenderer* r = SceneText();
  SelectSmallFont();
  if (scene.omokSignSprite != nullptr) scene.omokSignSprite->DrawFrameCentered(0, x, y - 120);
  if (r != nullptr) {
    r->DrawTextEx(x, y - 134, 100.0f, 0.75f * static_cast<float>(r->GetFontHeight()),
                  PlainSceneText(p.m_omokName.view()), 0x1001, 0.75f, 0xFF311000u, true, false,
                  false);
    // A value of 1 adds a green line and 2 a red one; other values leave the sign with its name
    // and heading only.
    if (p.m_omokSeatB == 1)
      r->DrawText(x, y - 102, StringText(1030006), 0x1001, 0.75f, 0xFF00FF00u, 255, 0xFF000000u);
    if (p.m_omokSeatB == 2)
      r->DrawText(x, y - 102, StringText(1030005), 0x1001, 0.75f, 0xFFFF0000u, 255, 0xFF000000u);
  }
  SelectDefaultFont();
  if (r != nullptr)
    r->DrawText(x - 3, y - 156, StringText(1030054), 0x1001, 1.0f, 0xFF010101u, 255, 0xFF000000u);
  FlushSceneText();
}

void DrawBoardGame(jProject& scene, const jObject_MyPlayer& p, int32_t x, int32_t y) {
  const int32_t state = p.m_titleValue;
  // States 200 and 203 show the work animation, 201 and 202 the sign with its title; other values
  // draw nothing and leave the font alone.
  if (state != 200 && state != 201 && state != 202 && state != 203) return;
  SelectSmallFont();
  if (state == 200 || state == 203) {
    // The small font stays selected until the next selection.
    if (scene.workAnimation != nullptr) {
      // The animation rises 18 px per board class to clear a taller board: class 2 puts it 2 * 18
      // + 138 = 174 px above y. The position is already on the screen, hence the view at the
      // origin.
      scene.workAnimation->SetPos(x, y - 18 * p.m_marks.textBoardClass - 138);
      scene.workAnimation->Draw(Rect{0, 0, 0, 0}, static_cast<int32_t>(kWhite));
    }
    return;
  }
  if (scene.omokSignSprite != nullptr) scene.omokSignSprite->DrawFrame(0, x - 45, y - 162);
  if (CTextRenderer* r = SceneText()) {
    r->DrawTextEx(x + 20, y - 136, 100.0f, 0.75f * static_cast<float>(r->GetFontHeight()),
                  PlainSceneText(p.m_titleText), 0x1001, 0.75f, 0xFF311000u, true, false, false);
    r->DrawText(x + 20, y - 104, StringText(state == 201 ? 1030006 : 1010186), 0x1001, 0.75f,
                state == 201 ? 0xFF00FF00u : 0xFFFF0000u, 255, 0xFF000000u);
  }
  SelectDefaultFont();
  FlushSceneText();
}

bool FactionMap(SceneDrawStagePort& stage) {
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  // Maps 21 to 28 count in two cases: theme 10 needs the war in state 1 and channel index 5, while
  // theme 15 only needs the own faction to be set.
  return map >= 21 && map <= 28 &&
         ((GetSceneEventStatePort().FateWarState() == 1 && stage.SelectedChannelIndex() == 5 &&
           theme == 10) ||
          (theme == 15 && GetOwnStateDrawPort().OwnFactionState() != -1));
}

struct NameBoxLook {
  uint32_t colour;
  int32_t height;
};

// The tests run from strongest to weakest: custom colour, restricted view, team, faction map, then
// plain black. An earlier match hides the later ones, so the order of the blocks decides what a
// player with several marks looks like.
NameBoxLook NameBoxColour(const jObject_MyPlayer& p, int32_t team, int32_t fontHeight) {
  const CharacterMarks& m = p.m_marks;
  if (m.customNameColourOn != 0) {
    // The low byte serves both as the alpha and as the strength of one channel, blue for team 1
    // and red otherwise. With 0x80, team 1 gets 0x80323280 and the rest 0x80803232.
    const uint32_t v = static_cast<uint32_t>(m.customNameColour) & 0xFFu;
    const uint32_t colour =
        team == 1 ? v << 24 | 0x32u << 16 | 0x32u << 8 | v : v << 24 | v << 16 | 0x32u << 8 | 0x32u;
    return {colour, fontHeight + 3};
  }
  SceneEventStatePort& events = GetSceneEventStatePort();
  if (m.restrictedView != 0) {
    if (!events.GtEventOnBattleMap()) return {0xC83232FFu, 15};
    return {events.IsGtEventMap() && events.GtEventSecondValue() != 0 ? 0xC8FFC864u : 0xC83232FFu,
            fontHeight + 2};
  }
  if (team == 1) return {0x960000FFu, 15};
  if (team == 2) return {0x96FF0000u, 15};
  if (FactionMap(GetSceneDrawStagePort())) {
    static constexpr uint32_t kFaction[] = {0xA00043FFu, 0xA0FF0072u, 0xA08000FFu};
    // A faction above 2 has no entry in the table and falls through to the black box.
    if (m.faction <= 2) return {kFaction[m.faction], 15};
  }
  return {0x96000000u, 15};
}

int32_t TeamOf(const jObject_MyPlayer& p) {
  SceneEventStatePort& events = GetSceneEventStatePort();
  const int32_t id = p.m_marks.teamSlotId;
  // A match needs two teams and a slot id of 0 or more. Testing this first keeps an unset id from
  // being compared with the team ids; 0 then stands for no team.
  if (events.MatchTeamCount() < 2 || id < 0) return 0;
  if (id == events.MatchTeamId(1)) return 1;
  return id == events.MatchTeamId(2) ? 2 : 0;
}

void DrawGauges(jProject& scene, const jObject_MyPlayer& p, int32_t x, int32_t y, int32_t box) {
  const int32_t mode = GetSceneDrawStagePort().MonsterNameMode();
  if ((mode != 0 && mode != 1) || scene.gaugeSprite == nullptr) return;
  OwnStateDrawPort& own = GetOwnStateDrawPort();
  const bool custom = p.m_marks.customNameColourOn != 0;
  auto bar = [&](int32_t frame, int32_t current, int32_t maximum, int32_t dy) {
    // An empty gauge draws nothing, and a maximum of 0 is stopped here before it could become a
    // divisor.
    if (current <= 0 || maximum <= 0) return;
    int32_t width = 0;
    if (custom) {
      // The product is taken in 64 bits, since width times a large value could overflow 32 before
      // the division brings it down.
      width = static_cast<int32_t>(static_cast<int64_t>(box) * current / maximum);
    } else {
      // The usual plate fills one pixel wider than the box but stops at 131: a full gauge on a box
      // of 100 is 101 wide, and on a box of 140 it is cut from 141 to 131. The custom plate has
      // neither the extra pixel nor the cap.
      width = std::min<int64_t>(static_cast<int64_t>(box + 1) * current / maximum, 131);
    }
    scene.gaugeSprite->DrawFrameStretched(frame, x - box / 2, y + dy, width, 3, 1, kWhite);
  };
  int32_t current = 0, maximum = 0;
  own.OwnLife(&current, &maximum);
  // The bars are 3 px high, so offsets 40 and 43 put the second directly under the first.
  bar(0, current, maximum, 40);
  own.OwnMana(&current, &maximum);
  bar(1, current, maximum, 43);
}

// The name plate; answers the team for the guild line.
int32_t DrawNamePlate(jProject& scene, jObject_MyPlayer& p, int32_t x, int32_t y) {
  // The team is worked out before the early exits because each of them returns it: DrawGuildLine
  // still needs the answer when no plate is drawn.
  const int32_t team = TeamOf(p);
  CTextRenderer* r = SceneText();
  if (p.name.view().empty() || p.GetSpecialFlag() != 0 || GetSceneDrawStagePort().NameHideFlag())
    return team;
  SceneEventStatePort& events = GetSceneEventStatePort();
  if (events.IsWhisperOfMonsterMap() || OnWhisperOfMonsterBattleMap()) return team;
  const CharacterMarks& m = p.m_marks;
  if (m.titleIndex >= 0) {
    const std::u16string title = PlainSceneText(GetOwnStateDrawPort().TitleText(m.titleIndex));
    if (!title.empty() && r != nullptr) {
      // DrawText returns the width that the box needs, so the box call follows the text and the
      // flush follows both.
      const int32_t w = r->DrawText(x, y, title, 0x1001, 1.0f, kWhite, 255, 0xFF000000u);
      if (scene.nameBoxSprite != nullptr)
        scene.nameBoxSprite->DrawFrameRegionCentered(0, x, y + 5, w + 10, 15, 1, 0x96000000u);
      r->Flush();
    }
  }
  const std::u16string name = PlainSceneText(p.name.view());
  std::u16string guild(Terminated(p.m_guildName));
  // The 3 leaves room for the two brackets and the terminator, so a 30-character guild name
  // becomes a tag of 23 characters.
  guild = guild.substr(0, kGuildTagCapacity - 3);
  const std::u16string tag = PlainSceneText(u"[" + guild + u"]");
  const int32_t name_width = r != nullptr ? r->GetTextWidth(name) : 0;
  const int32_t tag_width = r != nullptr ? r->GetTextWidth(tag) : 0;
  // The plate is sized for the wider of the two texts, so its width stays the same while name and
  // tag take turns in it.
  const int32_t w = std::max(name_width, tag_width);
  const NamePlateSize size = NamePlateSizeFor(w);
  int32_t ex = x, ey = y;
  const Rect* view = scene.GetMapView() != nullptr ? scene.GetMapView()->GetViewRect() : nullptr;
  // When riding, only the emblem moves to the pet's anchor; the box, texts and gauges stay at x
  // and y. Without a view the emblem stays there too.
  if (p.m_riding != 0 && view != nullptr) RiddenPetAnchor(scene, p.GetServerId(), *view, &ex, &ey);
  DrawNamePlateEmblem(m.emblemKind, w, size.sizeClass, ex, ey + 10 + (size.sizeClass == 1 ? 4 : 0),
                      size.emblemOffset);
  // The comparison ignores case and gives 0 on a match. The tag is left out when it equals the
  // string of id 1012100 or holds nothing between its brackets.
  const bool tag_shown = WcsICmp(tag, StringText(1012100)) != 0 && WcsICmp(tag, u"[]") != 0;
  const int32_t font_height = r != nullptr ? r->GetFontHeight() : 0;
  const NameBoxLook look = NameBoxColour(p, team, font_height);
  // The begin and end calls stand outside the renderer test so that they stay paired even when no
  // text can be drawn.
  BeginNameClip(scene.nameBoxSprite, x, y + 30, size.box, look.height, look.colour);
  if (r != nullptr) {
    const NamePlateRecord& roll = m.nameRoll;
    const auto o = roll.slide;
    const int32_t lift = NameTextLift(look.height);
    // Without a tag the name stands still. Otherwise the roll decides: both texts while sliding,
    // only the name once flipped, only the tag in the resting state. The slide offset is added
    // before the cast, so a fraction is cut from the sum and not from each part.
    if (!tag_shown) {
      r->DrawText(x, y + 25 - lift, name, 0x1001, 1.0f, kWhite, 255, 0xFF000000u);
    } else if (roll.sliding != 0) {
      r->DrawText(roll.x2 + 1, static_cast<int32_t>(roll.y2 + o + 10) - lift, tag, 0x1011, 1.0f,
                  static_cast<uint32_t>(roll.color), 255, 0xFF000000u);
      r->DrawText(roll.x1 + 1, static_cast<int32_t>(roll.y1 + o + 10) - lift, name, 0x1001, 1.0f,
                  kWhite, 255, 0xFF000000u);
    } else if (roll.flipped != 0) {
      r->DrawText(roll.x1 + 1, static_cast<int32_t>(roll.y1 + o + 10) - lift, name, 0x1001, 1.0f,
                  kWhite, 255, 0xFF000000u);
    } else {
      r->DrawText(roll.x2 + 1, static_cast<int32_t>(roll.y2 + o + 10) - lift, tag, 0x1011, 1.0f,
                  static_cast<uint32_t>(roll.color), 255, 0xFF000000u);
    }
  }
  EndNameClip(scene.nameBoxSprite, x, y + 20, size.box, font_height + 3);
  DrawGauges(scene, p, x, y, size.box);
  return team;
}

void DrawGuildLine(jProject& scene, jObject_MyPlayer& p, int32_t x, int32_t y, int32_t team) {
  const std::u16string guild = PlainSceneText(Terminated(p.m_guildName));
  // A player in team 1 or 2 gets no guild line, which is why DrawNamePlate hands its team on.
  if (guild.empty() || p.GetSpecialFlag() != 0 || team != 0 ||
      GetSceneDrawStagePort().NameHideFlag())
    return;
  CTextRenderer* r = SceneText();
  // The text moves 8 px right to make room for the 16 px step to the mark, which keeps the pair
  // centred on x. With x = 200 and a text 60 wide, gx is 208, the box starts at 176 and the mark
  // at 160, touching its left side.
  const int32_t gx = p.m_guildMark != nullptr ? x + 8 : x;
  const int32_t t =
      r != nullptr ? r->DrawText(gx, y + 48, guild, 0x1001, 1.0f, kWhite, 255, 0xFF000000u) : 0;
  if (p.m_guildMark != nullptr)
    p.m_guildMark->DrawTransformed(gx - (t + 4) / 2 - 16, y + 46, 1, 1.0f, 0.0f, kWhite, 0.0f,
                                   0.0f);
  // This blue stays in force when the guild war state is 2, and also when the kind lies outside 0
  // to 2. In other cases the kind picks its colour from the table.
  uint32_t colour = 0xC83232FFu;
  if (GetSceneDrawStagePort().GuildWarState() != 2) {
    static constexpr uint32_t kKinds[] = {0xC8089200u, 0xC8FF8A00u, 0xC84300ABu};
    const int32_t kind = p.m_marks.guildKind;
    if (kind >= 0 && kind <= 2) colour = kKinds[kind];
  }
  if (scene.nameBoxSprite != nullptr)
    scene.nameBoxSprite->DrawFrameRegionCentered(0, gx, y + 54, t + 4, 16, 1, colour);
}

// The faction war's kill rank with the mark below it, under the own guild line.
void DrawOwnFateWarMarks(const jObject_MyPlayer& p, int32_t x, int32_t y) {
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  // Here both themes need the war in state 1, channel index 5 and a set faction, which is stricter
  // than FactionMap, where theme 15 passes on the faction alone.
  if (GetSceneEventStatePort().FateWarState() != 1 || stage.SelectedChannelIndex() != 5 ||
      (theme != 10 && theme != 15) || map < 21 || map > 28 ||
      GetOwnStateDrawPort().OwnFactionState() == -1)
    return;
  FateWarMarksPort& marks = GetFateWarMarksPort();
  // Without a guild name there is no line to clear, so the marks move up 17 px. The marker sits 10
  // px below the kill count.
  const int32_t my = y + (Terminated(p.m_guildName).empty() ? 40 : 57);
  marks.DrawMarker(x, my + 10);
  marks.DrawNumber(x, my, marks.OwnKillCount());
}

}  // namespace

void jProject::DrawMyPlayer(int32_t layer, jObject_MyPlayer* player) {
  if (player == nullptr || player->inUse == 0 || GetSceneDrawStagePort().SceneHideMode() >= 2 ||
      !AnyAvatarLayerShown<MyPlayerLayer>(*player))
    return;
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  const Rect view = view_rect != nullptr ? *view_rect : Rect{0, 0, 0, 0};
  int32_t x = 0, y = 0;
  if (view_rect != nullptr) player->GetScreenPos(view, &x, &y);
  const CharacterMarks& m = player->m_marks;
  // Only this block depends on the player's own layer; the balloon waits for layer 1 and the text
  // board goes by its own mark. Inside the block the order of calls is the stacking order, from
  // the signs behind the body to the gate mark.
  if (player->layer == layer) {
    DrawSigns(*this, *player, StallSignPlace::kBehind, x, y);
    DrawOmok(*this, *player, x, y);
    DrawBoardGame(*this, *player, x, y);
    DrawFishingGear(shopSignSprite, *player, view, player->m_fishingState, m.fishingKind,
                    StallSignOwner::kOwn);
    player->DrawHeadEffect();
    DrawBodyAndCompanions(*this, *player, view);
    DrawSigns(*this, *player, StallSignPlace::kFront, x, y);
    // The plate has to come before the guild line, which takes its team from here.
    const int32_t team = DrawNamePlate(*this, *player, x, y);
    // The battle maps show the event's own score marker where the guild line would stand.
    if (OnWhisperOfMonsterBattleMap())
      GetSceneEventStatePort().DrawWhisperOwnScoreMarker();
    else
      DrawGuildLine(*this, *player, x, y, team);
    // The hunt gauge and the war marker go under the display record and the gate mark.
    if (AutoHuntPort& hunt = GetAutoHuntPort(); hunt.AutoHuntRunning()) hunt.DrawRunningIcon(x, y);
    DrawOwnFateWarMarks(*player, x, y);
    DrawKiteDisplay(player->m_effectRecord);
    if (m.gateMark > 0 && gateMarkSprite != nullptr)
      gateMarkSprite->DrawFrameEx(m.gateMark - 1, x + 30, y - 100, 1, 1.0f, 0.0f, kWhite, 0.0f,
                                  0.0f);
  }
  // Tying the balloon to one fixed layer draws it once per pass, whichever layer the player stands
  // on. The four numbers make the text colour 0xFF0A0B25.
  if (layer == 1 && m.balloonTime > 0) DrawMyChatBalloon(player, 255, 10, 11, 37);
  if (m.textBoardShown != 0)
    DrawTextBoard(m.textBoard, Terminated(m.caption), m.captionOffsetY, m.captionColour, x, y,
                  TextBoardLift(player->m_soulForm != 0, m.elevated != 0));
  FlushSceneText();
}

void jProject::DrawMyChatBalloon(jObject_MyPlayer* player, uint8_t alpha, uint8_t red,
                                 uint8_t green, uint8_t blue) {
  if (player == nullptr) return;
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  // Under the special map flag the balloon is left out on maps 91 to 96 of theme 1 and on map 91
  // of theme 64.
  if (stage.SpecialMapFlag() &&
      ((theme == 1 && map >= 91 && map <= 96) || (theme == 64 && map == 91)))
    return;
  SelectDefaultFont();
  CTextRenderer* r = SceneText();
  if (r == nullptr || interfaceSprite == nullptr) return;
  const Rect* view_rect = mapView ? mapView->GetViewRect() : nullptr;
  int32_t x = 0, y = 0;
  if (view_rect != nullptr) player->GetScreenPos(*view_rect, &x, &y);
  const CharacterMarks& m = player->m_marks;
  static constexpr int32_t kBottom[4][4] = {
      {155, 165, 180, 100}, {175, 190, 200, 140}, {160, 173, 189, 140}, {230, 240, 250, 190}};
  // The soul form adds 2 and the elevated mark adds 1, giving rows 0 to 3. Both together with
  // board class 1 select row 3, column 1, and put the balloon's bottom 240 px above y.
  const int32_t row = (player->m_soulForm != 0 ? 2 : 0) + (m.elevated != 0 ? 1 : 0);
  // Classes outside 0 to 2 share the last column, so the index stays inside the table.
  const int32_t k = m.textBoardClass >= 0 && m.textBoardClass <= 2 ? m.textBoardClass : 3;
  const int32_t bottom = y - kBottom[row][k];
  const std::u16string text = PlainSceneText(TextOf(m.chatText).substr(0, 128));
  // The cap equals the wrap width passed to BalloonWrapHeight below; changing one without the
  // other would make the box and the wrapped text disagree.
  const int32_t w = std::min(r->GetTextWidth(text), 92);
  const int32_t h = BalloonWrapHeight(*r, text, 92);
  DrawBalloonPieces(*interfaceSprite, BalloonSkin{5, 9, 9}, x, bottom, w, h);
  const float f = m.chatScale;
  const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
                          static_cast<uint32_t>(green) << 8 | blue;
  // The text starts at the balloon's left edge, 3 px below its top: a bottom of 300 and a height
  // of 39 give 264. The chat scale shrinks or grows the letters, the line height and the wrap
  // width together, but not the balloon around them.
  r->DrawTextEx(x - w / 2, bottom - h + 3, f * static_cast<float>(w), 13.0f * f, text, 1, f, colour,
                true, false, false);
  r->Flush();
  SelectDefaultFont();
}

}  // namespace vaelmoor
