/*
 * Draws everything that floats around a player's body and picks the name box's colour.
 * DrawPlayerNameTags drives it all: it fixes a screen position, asks TeamMark for the team,
 * refreshes the texts kept in scene.namePlateTexts, then draws title, emblem, clipped name and
 * guild line from top to bottom. The war marks and the kite come last and do not depend on those
 * texts. The emblem has an anchor of its own, which moves to the pet while the player rides one.
 * Event and war states are asked from the ports on each call and nothing but the texts is kept
 * between calls.
 */
#include "world/player_name_tags.h"

#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "gamedata/event_map_rules.h"
#include "gui/feature_window_port.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "world/fate_war_marks_port.h"
#include "world/own_state_draw_port.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_draw_support.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Returns 1 for a player of match team 2, 2 for one of team 1 and 0 for neither, so the mark is
// not the team's number. A negative team id never matches, which keeps a player whose own slot id
// is negative out of both teams. The mark picks the box colour, and any mark but 0 also suppresses
// the guild line.
int32_t TeamMark(const jObject_Player& p) {
  SceneEventStatePort& events = GetSceneEventStatePort();
  const int32_t id = p.m_marks.teamSlotId;
  if (events.MatchTeamCount() < 2) return 0;
  const int32_t second = events.MatchTeamId(2);
  const int32_t first = events.MatchTeamId(1);
  if (second >= 0 && second == id) return 1;
  if (first >= 0 && first == id) return 2;
  return 0;
}

// `d` is the own level minus the other player's, so stronger opponents get the more solid colours.
// Own level 50 against 75 gives -25 and column 0; against 60 it gives -10 and column 2; against 25
// it gives 25 and column 4, whose top byte is only 0x32. The limits are uneven: -20 and -11 fall
// in column 1, while 11 and 20 fall in column 3.
uint32_t FactionWarColour(int32_t side, int32_t d) {
  static constexpr uint32_t kColours[3][5] = {
      {0xFF002CA5u, 0xFF0043FFu, 0xA00043FFu, 0x640043FFu, 0x320043FFu},
      {0xFFB20050u, 0xFFFF0072u, 0xA0FF0072u, 0x64FF0072u, 0x32FF0072u},
      {0xFF5200D6u, 0xFF8000FFu, 0xA08000FFu, 0x648000FFu, 0x328000FFu},
  };
  // A side outside the table, such as -1, gives 0, which PlayerNameBoxColour passes on as no box.
  if (side < 0 || side > 2) return 0;
  const int32_t column = d < -20 ? 0 : d <= -11 ? 1 : d <= 10 ? 2 : d <= 20 ? 3 : 4;
  return kColours[side][column];
}

// The anchor of the emblem: the screen position, or the ridden pet's.
void NameAnchor(jProject& scene, jObject_Player& p, const Rect& view, int32_t x, int32_t y,
                double* ax, double* ay) {
  *ax = x;
  *ay = y;
  // The pet's place goes into integers of its own, so the player's position already stored in ax
  // and ay stands whenever the pet gives no anchor.
  int32_t px = 0, py = 0;
  if (p.m_riding == 0 || !RiddenPetAnchor(scene, p.GetServerId(), view, &px, &py)) return;
  *ax = px;
  *ay = py;
}

// The kept texts of a player's plate: by its pool slot, without a hash look-up each frame.
NamePlateText& KeptTexts(jProject& scene, const jObject_Player& p) {
  // Sized once, on first use: one entry for each pool slot and one more at the end. That last
  // entry serves a player for whom IndexOf gives a negative slot, so the index stays in range. The
  // caller must run Update on the entry before reading it, since a slot may have passed to another
  // player.
  std::vector<NamePlateText>& kept = scene.namePlateTexts;
  if (kept.empty()) kept.resize(static_cast<size_t>(scene.players.Size()) + 1);
  const int32_t slot = scene.players.IndexOf(&p);
  return kept[slot >= 0 ? static_cast<size_t>(slot) : kept.size() - 1];
}

}  // namespace

// x and y are written only when the answer is true, so a caller may keep its own fallback place in
// them.
bool RiddenPetAnchor(jProject& scene, int32_t ownerId, const Rect& view, int32_t* x, int32_t* y) {
  const jObject_PET* pet = scene.FindPetByOwnerId(ownerId, 1);
  if (pet == nullptr || pet->ridden == 0 || pet->hidden != 0) return false;
  const int32_t t = pet->typeId;
  int32_t dy = 0;
  // A riding order of 1 decides before the kind is looked at. Otherwise only the listed ids count:
  // 9210125 lowers the anchor by 10, 9210105 by 40, and 9210128, which lies between two ranges,
  // leaves the emblem with the rider.
  if (pet->ridingOrder == 1 || (t >= 9210051 && t <= 9210054)) {
    dy = 0;
  } else if ((t >= 9210121 && t <= 9210127) || (t >= 9210131 && t <= 9210136)) {
    dy = 10;
  } else if ((t >= 9210091 && t <= 9210099) || (t >= 9210101 && t <= 9210108) || t == 9210911 ||
             t == 9210912) {
    dy = 40;
  } else {
    return false;
  }
  // The pet's place on the screen: its world place would leave the emblem off the plate
  // whenever the camera is away from the map's origin.
  pet->GetScreenPos(view, x, y);
  *y += dy;
  return true;
}

void DrawKiteDisplay(PlayerEffectRecord& record) {
  jSprite* first = record.wireSprite.get();
  jSprite* second = record.kiteSprite.get();
  // Wire and kite show together or not at all. The test on frameCount also protects the remainder
  // below from a division by zero.
  if (record.shown != 1 || first == nullptr || second == nullptr || second->frameCount < 1) return;
  const int8_t m = record.mirrored == 1 ? -1 : 1;
  first->DrawFrameScaledXY(0, record.pointAX, record.pointAY, m, record.stretchX, record.stretchY,
                           0.0f, kWhite, 0.0f, 0.0f);
  // Each frame lasts 10 counts and only frames 0 to 3 are drawn. With 6 frames the cycle is 60
  // counts: at phase 25 frame 2 shows, and from 40 to 59 the kite is absent while its wire stays.
  // With 4 frames or fewer there is no gap.
  const int32_t phase = UpdateFrameCounter % (10 * second->frameCount);
  if (phase < 40)
    second->DrawFrameEx2(phase / 10, record.pointBX + record.dragX,
                         record.pointBY + record.dragY + 24, m, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

// The order of the tests is the priority, so moving one changes which colour wins where two hold.
// A group member with hide code 5, for example, still gets the group's box, because the group is
// tested first.
uint32_t PlayerNameBoxColour(jProject& scene, const jObject_Player& p, int32_t teamMark) {
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  SceneEventStatePort& events = GetSceneEventStatePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  const CharacterMarks& m = p.m_marks;
  // On these maps two unset sides do not count as the same: an own sideValue of -1 gives the red
  // box to everyone, and so does a missing own player.
  if ((theme == 10 || theme == 110) && map >= 63 && map <= 68) {
    const jObject_MyPlayer* own = scene.GetMyPlayer();
    const bool same =
        own != nullptr && own->m_marks.sideValue != -1 && own->m_marks.sideValue == m.sideValue;
    return same ? 0xC83232FFu : 0xC8FF0000u;
  }
  // A paired player never falls through to the later rules. Without an active league the box is
  // red, and with a league but off its event map there is no box at all. On the map the swap
  // exchanges the two colours, so a group member is blue without it and has the other group's
  // colour with it.
  if (m.paired != 0) {
    if (!events.PvpLeagueActive()) return 0xC8FF0000u;
    if (!events.IsGtEventMap()) return 0;
    const bool swap = events.PvpLeagueColourSwap() != 0;
    if (events.IsInLeagueGroup(p.GetServerId())) return swap ? 0xC8FFC864u : 0xC83232FFu;
    return swap ? 0xC83232FFu : 0xC8FFC864u;
  }
  if (teamMark == 1) return 0x960000FFu;
  if (teamMark == 2) return 0x96FF0000u;
  if (events.FateWarState() == 1 && stage.SelectedChannelIndex() == 5 &&
      (theme == 10 || theme == 15) && map >= 21 && map <= 28)
    return FactionWarColour(m.factionWarSide, GetOwnStateDrawPort().OwnLevel() - m.level);
  // A player with no side, -1, counts as friendly to everyone. When the own player is missing,
  // only such players do.
  EventMapPort& wars = GetEventMapPort();
  if ((wars.ChaosWarState() == 1 && IsChaosWarMap(theme, map)) ||
      (wars.ChaosServerWarState() == 1 && IsChaosServerWarStage(theme, map))) {
    const jObject_MyPlayer* own = scene.GetMyPlayer();
    const bool friendly =
        m.chaosWarSide == -1 || (own != nullptr && m.chaosWarSide == own->m_marks.chaosWarSide);
    return friendly ? 0x96000000u : 0xFFFF0000u;
  }
  if (stage.IsGroupMember(p.GetServerId())) return 0xC8B85000u;
  if (m.nameHideCode == 5) return 0;
  return 0x96000000u;
}

namespace {

// The faction war's kill mark, rank and enemy mark under another character's guild line.
void DrawFateWarMarks(const jObject_Player& p, int32_t x, int32_t y0, bool hasGuild) {
  // Outside the war (nearly always) the stage is not asked.
  if (GetSceneEventStatePort().FateWarState() != 1) return;
  // The marks need the same channel, themes and maps as the faction war's box colours, and a side
  // other than -1. A change to one of these ranges belongs in both places.
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  const int32_t theme = stage.CurrentTheme();
  const int32_t map = stage.CurrentStage();
  const int32_t side = p.m_marks.factionWarSide;
  if (stage.SelectedChannelIndex() != 5 || (theme != 10 && theme != 15) || map < 21 || map > 28 ||
      side == -1)
    return;
  FateWarMarksPort& marks = GetFateWarMarksPort();
  // y0 is already 10 below the player's screen position, so the marks stand at y + 60 under a
  // guild line and at y + 43 without one. The caller decides this by the guild name alone, even
  // when the guild line itself is held back.
  const int32_t my = y0 + (hasGuild ? 50 : 33);
  marks.DrawMarker(x, my);
  marks.DrawNumber(x, my, marks.KillCountOf(p.GetServerId()));
  if (GetOwnStateDrawPort().OwnFactionState() != side) marks.DrawEnemyMarker(x, my);
}

}  // namespace

bool DrawPlayerNameTags(jProject& scene, jObject_Player& p, const Rect& view) {
  int32_t x = 0, y = 0;
  p.GetScreenPos(view, &x, &y);
  double ax = 0.0, ay = 0.0;
  NameAnchor(scene, p, view, x, y, &ax, &ay);
  // The TraGr event keeps its players nameless: at most the count of their event items shows.
  if (GetFeatureWindowPort().IsTraGrMap()) {
    // A negative item count draws nothing, while 0 is drawn as "X 0". The icon may be missing
    // without holding back the number.
    const int32_t score = GetEventMapPort().TraGrEventScore();
    CTextRenderer* text = SceneText();
    if ((score == 2 || score == 3) && p.GetEventItemCount() >= 0 && text != nullptr) {
      if (jSprite* icon = GetItemIconSprite(8990186))
        icon->DrawFrameEx(0, x - 30, y - 120, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
      text->DrawText(x + 10, y - 108, FormatW(u"X %d", p.GetEventItemCount()), 1, 1.0f, kWhite, 255,
                     0xFF000000u);
      text->Flush();
    }
    return false;
  }
  const int32_t team = TeamMark(p);
  SceneDrawStagePort& stage = GetSceneDrawStagePort();
  CTextRenderer* r = SceneText();
  const CharacterMarks& m = p.m_marks;
  // In guild war state 2 a player passes only when its guild is one of the two at war and its name
  // is in the war list. The gate holds back the plate, the guild line and the running icon, but
  // not the war marks or the kite.
  bool war_gate = true;
  if (stage.GuildWarState() == 2) {
    const int32_t guild = p.m_guildId;
    war_gate = (guild == stage.EnemyGuildId() || guild == stage.OwnGuildId()) &&
               GetOwnStateDrawPort().IsNameInWarList(p.name.view());
  }
  // Stays null when the gate is shut or there is no text renderer, and that one test then skips
  // both the plate and the guild line. Within them `r` can be used without a further check.
  NamePlateText* texts = nullptr;
  if (war_gate && r != nullptr) {
    texts = &KeptTexts(scene, p);
    texts->Update(*r, p.name, m.tagText, p.m_guildName);
  }
  if (texts != nullptr) {
    if (!texts->Name().empty() && p.GetSpecialFlag() == 0 && !stage.NamesHidden()) {
      if (m.titleIndex >= 0) {
        const std::u16string title = PlainSceneText(GetOwnStateDrawPort().TitleText(m.titleIndex));
        const int32_t w = r->GetTextWidth(title);
        if (scene.nameBoxSprite != nullptr)
          scene.nameBoxSprite->DrawFrameRegionCentered(0, x, y + 5, w + 10, 15, 1, 0x96000000u);
        r->DrawText(x, y, title, 0x1001, 1.0f, kWhite, 255, 0xFF000000u);
        r->Flush();
      }
      const int32_t w = texts->Width();
      const NamePlateSize size = NamePlateSizeFor(w);
      const bool label_shown = texts->LabelShown();
      // The emblem follows the anchor, which may be the pet's, while title, name and guild line
      // stay at the player's own position. Size class 1 sits 4 lower, at 14 below the anchor
      // instead of 10.
      DrawNamePlateEmblem(m.emblemKind, w, size.sizeClass, static_cast<int32_t>(ax),
                          static_cast<int32_t>(ay) + (size.sizeClass == 1 ? 4 : 0) + 10,
                          size.emblemOffset);
      SelectDefaultFont();
      const int32_t y0 = y + 10;
      const int32_t chapter = ChapterIndex.load();
      if (chapter != 2 && chapter != 3) {
        // This colour also decides the clip's sprite. Begin and End must get the same sprite
        // choice, place and size, so both use this one value instead of asking again.
        const uint32_t colour = PlayerNameBoxColour(scene, p, team);
        // No box: the name cannot show, as the depth test finds no place for it.
        BeginNameClip(colour != 0 ? scene.nameBoxSprite : nullptr, x, y0 + 20, size.box, 15,
                      colour);
        const NamePlateRecord& roll = m.nameRoll;
        const float o = roll.slide;
        const int32_t lift = NameTextLift(15);
        if (!label_shown) {
          r->DrawText(x, y0 + 15 - lift, texts->NameBytes(), texts->NameLine(), 0x1001, 1.0f,
                      kWhite, 255, 0xFF000000u);
        } else {
          // While the plate is rolling both lines are drawn, moved by the same slide, and the clip
          // hides what leaves the box. At rest only one is drawn: the label when flipped is 0,
          // otherwise the name.
          const bool both = roll.sliding != 0;
          if (both || roll.flipped == 0)
            r->DrawText(roll.x2 + 1, static_cast<int32_t>(roll.y2 + o + 10) - lift,
                        texts->LabelBytes(), texts->LabelLine(), 0x1011, 1.0f,
                        static_cast<uint32_t>(roll.color), 255, 0xFF000000u);
          if (both || roll.flipped != 0)
            r->DrawText(roll.x1 + 1, static_cast<int32_t>(roll.y1 + o + 10) - lift,
                        texts->NameBytes(), texts->NameLine(), 0x1001, 1.0f, kWhite, 255,
                        0xFF000000u);
        }
        EndNameClip(colour != 0 ? scene.nameBoxSprite : nullptr, x, y0 + 20, size.box, 15);
      } else {
        // In chapters 2 and 3 no clip was begun and no name is drawn, so End is called without a
        // sprite.
        EndNameClip(nullptr, x, y0 + 20, size.box, 15);
      }
      // The default font chosen above is still the current one: the clip and the name draw
      // with it and choose no other.
    }
    // The map's look-up last: most plates have no guild line.
    if (!texts->Guild().empty() && p.GetSpecialFlag() == 0 && team == 0 && !stage.NamesHidden() &&
        !OnWhisperOfMonsterBattleMap()) {
      // With a guild mark the line moves 8 to the right to make room for it. For x = 200 and a
      // text 60 wide, gx is 208 and the mark is drawn at 208 - 32 - 16 = 160.
      const int32_t gx = p.m_guildMark != nullptr ? x + 8 : x;
      const int32_t tw = r->DrawText(gx, y + 44, texts->GuildBytes(), texts->GuildLine(), 0x1001,
                                     1.0f, kWhite, 255, 0xFF000000u);
      if (p.m_guildMark != nullptr)
        p.m_guildMark->DrawTransformed(gx - (tw + 4) / 2 - 16, y + 41, 1, 1.0f, 0.0f, kWhite, 0.0f,
                                       0.0f);
      // The blue stays for a guildKind outside 0 to 2. In guild war state 2 the kind is ignored
      // and only the enemy guild turns red.
      uint32_t colour = 0xC83232FFu;
      if (stage.GuildWarState() == 2) {
        colour = p.m_guildId == stage.EnemyGuildId() ? 0xC8FF3232u : 0xC83232FFu;
      } else {
        static constexpr uint32_t kGrades[] = {0xC8089200u, 0xC8FF8A00u, 0xC84300ABu};
        if (m.guildKind >= 0 && m.guildKind <= 2) colour = kGrades[m.guildKind];
      }
      // The box is drawn after the text because its width comes from what DrawText returned.
      if (scene.nameBoxSprite != nullptr)
        scene.nameBoxSprite->DrawFrameRegionCentered(0, gx, y + 49, tw + 4, 16, 1, colour);
    }
  }
  // The running icon stands inside the guild-war gate, on the stage only.
  if (war_gate && ChapterIndex.load() == 5) p.DrawAutoHuntIcon(x, y);
  // The kill marks stand outside the guild-war gate.
  DrawFateWarMarks(p, x, y + 10, p.m_guildName[0] != 0);
  DrawKiteDisplay(p.m_effectRecord);
  return true;
}

}  // namespace vaelmoor
