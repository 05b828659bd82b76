/*
 * Draws the fate war's screen layer and steps its two timed displays, the banner and the direction
 * sequence. DrawOverlay works out the zone, the level band and the entry icon afresh, and on a war
 * map goes on to the scoreboard, gained score, clock, ranking and punish marks. It doesn't call
 * DrawZoneScores, which reads the zoneIndex that DrawOverlay sets. The Step methods count by
 * calls, not by time, while DrawBanner and DrawDirection only read the state they leave.
 */
#include "features/minigame/fatewar/fate_war_status.h"

#include <array>
#include <cstdint>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/text_routines.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/events/option_values.h"
#include "ui/static/static_drawing.h"
#include "world/icon_over_players.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kDirectionBarStart = 158;
constexpr int32_t kCornerDialog = kMinimapDialogId;

// A centred draw: mode 1, no rotation.
void Centred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour = kWhite,
             float angle = 0.0f) {
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 1, 1.0f, angle, colour, 0.0f, 0.0f);
}

void DrawEx(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour = kWhite) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

bool QuietMap(const StageState& s) {
  return s.CurrentTheme == 64 || (s.CurrentTheme == 1 && s.CurrentStage == 96);
}

void QueueText(CTextRenderer& text, int32_t x, int32_t y, const std::u16string& line,
               uint32_t colour) {
  text.DrawText(x, y, line, 0x1001, 1.0f, colour, 255, 0xFF000000u);
}

}  // namespace

// Theme 15 adds 2 and a stage of 25 or more adds 1, so on a war map theme 15, stage 30 gives 3.
// Other maps give -1, which DrawOverlay takes as no scoreboard. The number also indexes
// zoneScores.
int32_t FateWarZone(int32_t theme, int32_t stage) {
  if (!IsFateWarMap(theme, stage)) return -1;
  return (theme == 15 ? 2 : 0) + (stage >= 25 ? 1 : 0);
}

// 4075 shrinks to 407, 40 and 4 and gives 4; a score of 0 gives 1. Scores below 0 or from a
// million up give 0, as the board has six places.
int32_t ZoneScoreDigitCount(int32_t score) {
  if (score < 0 || score >= 1000000) return 0;
  int32_t n = 1;
  for (int32_t v = score; v >= 10; v /= 10) ++n;
  return n;
}

// Both ends of a range belong to it: 70 is band 0 and 71 is band 1. Below 40 or above 194 there is
// no band, and DrawOverlay then chooses no entry icon.
int32_t FateWarLevelBand(int32_t level) {
  if (level >= 40 && level <= 70) return 0;
  if (level >= 71 && level <= 100) return 1;
  if (level >= 101 && level <= 130) return 2;
  if (level >= 131 && level <= 194) return 3;
  return -1;
}

int32_t FateWarOwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

// Counts the thresholds reached: 100 passes 10, 40 and 80 and gives 3. The result, 0 to 10, is
// also the last killMarks frame DrawKillRank uses; frame 11 belongs to DrawEnemyMark.
int32_t KillRankPieces(int32_t count) {
  constexpr std::array<int32_t, 10> kFrom = {10, 40, 80, 150, 250, 400, 600, 1000, 2000, 5000};
  int32_t rank = 0;
  for (const int32_t from : kFrom)
    if (count >= from) ++rank;
  return rank;
}

// place is a tenth of the wanted digit's weight, and 0 asks for the units. For 4075, place 100
// gives 4075 / 1000 % 10 = 4, place 1 gives 7 and place 0 gives 5.
int32_t FateWarStatus::GetZoneScoreDigit(int32_t place, bool side) const {
  if (zoneIndex < 0 || zoneIndex > 3) return 0;
  const int32_t value = zoneScores[side ? 1 : 0][static_cast<size_t>(zoneIndex)];
  if (place <= 0) return value % 10;
  return (value / (place * 10)) % 10;
}

void FateWarStatus::DrawOverlay() {
  const StageState& s = GetStageState();
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // These exits come before the reset below, so zoneIndex and the entry icon keep their last
  // values.
  if (own == nullptr || (s.CurrentTheme == 100 && s.CurrentStage == 41) || QuietMap(s) ||
      state == 0 || state == 2 || state == 9 || FateWarTheme77())
    return;
  // Cleared first, so that a faction above 2, a level outside the bands or a map off the war
  // leaves nothing over from the last frame.
  zoneIndex = -1;
  entryIconFrame = -1;
  bandFull = false;
  const uint8_t faction = own->m_nFaction;
  if (faction > 2) return;
  zoneIndex = static_cast<int8_t>(FateWarZone(s.CurrentTheme, s.CurrentStage));
  // The entry icon's picture: the faction's open or full form for the player's level band.
  const int32_t band = FateWarLevelBand(FateWarOwnLevel());
  // Factions 0 and 1 are their own side; faction 2 takes it from m_sideByte, which has to be 0 or
  // 1 to index bandCounts.
  const int32_t side = faction < 2 ? faction : own->m_sideByte;
  if (band >= 0 && (side == 0 || side == 1)) {
    // A band is full from 25 on. Faction 1 at level 85 reads bandCounts[1][1]: 24 gives the open
    // frame 1, 25 the full frame 3. Faction 2 uses 4 and 5.
    bandFull = bandCounts[static_cast<size_t>(side)][static_cast<size_t>(band)] >= 25;
    const int32_t open = faction < 2 ? faction : 4;
    const int32_t full = faction < 2 ? faction + 2 : 5;
    entryIconFrame = static_cast<int8_t>(bandFull ? full : open);
  }
  const int32_t width = GetScreenWidth();
  if (zoneIndex < 0) {
    if (entryIconFrame >= 0 && s.HudHidden == 0 && entryIcon)
      entryIcon->DrawFrame(entryIconFrame, width - FrameWidth(entryIcon.get(), 0), 256);
    DrawEntryIconTooltip();
    return;
  }
  const int32_t half = width / 2;
  jSprite* board = scoreBoard.get();
  if (board != nullptr) {
    board->DrawFrameEx2(0, half, 70, 1, 1.0f, 0.0f, 0x96FFFFFFu, 0.0f, 0.0f);
    Centred(board, 1, half - 170, 100);
    Centred(board, 2, half + 170, 100);
    Centred(board, 9, half + 8, 78);
    // Zones 0 to 3 pick frames 3 to 6, drawn over frame 9 at the same point, so this call must
    // follow that one.
    Centred(board, 3 + zoneIndex, half + 8, 78);
    Centred(board, 7, half + 8, 100);
    Centred(board, 8, half + 8, 50);
  }
  DrawGainedScore();
  DrawTimeAndRanking();
  DrawPunishMarks();
}

// The channel is tested first, so off the war channel the state makes no difference. 0 means that
// the tooltip gets no line.
int32_t FateWarStatus::EntryIconTooltipText() const {
  if (GetMyCharSelect().GetChannelIndex() != kWarChannel) return 1063053;
  if (state == 1) return 1063052;
  if (state == 3 || (state >= 11 && state <= 15)) return 1063051;
  return 0;
}

void FateWarStatus::DrawEntryIconTooltip() {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (!pointerOverEntryIcon || text == nullptr) return;
  text->SelectFont(FontSlotText(FontFiles[6]));
  if (const int32_t id = EntryIconTooltipText(); id != 0)
    text->AddLine(StringText(id), 0x10000, 1.0f, kWhite, true);
  // Slot 6 serves only the line above; slot 0 stays selected for whatever is drawn later.
  text->SelectFont(FontSlotText(FontFiles[0]));
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
}

void FateWarStatus::DrawPunishMarks() {
  if (!punishSprite || !punishMotions || !punishEffect || punishEffect->active == 0) return;
  DrawIconOverPlayers(*punishEffect, markedIds);
}

void FateWarStatus::DrawZoneScores() {
  const int32_t half = GetScreenWidth() / 2;
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    // The sums are 64-bit so that adding int32 zone scores can't overflow. A side whose total is 0
    // shows no number.
    std::array<int64_t, 2> totals{};
    for (size_t side = 0; side < 2; ++side)
      for (const int32_t v : zoneScores[side]) totals[side] += v;
    if (totals[0] > 0) QueueText(*text, half - 85, 95, FormatNumberWithCommas(totals[0]), kWhite);
    if (totals[1] > 0) QueueText(*text, half + 95, 95, FormatNumberWithCommas(totals[1]), kWhite);
    if (totals[0] > 0 || totals[1] > 0) text->Flush();
  }
  jSprite* digits = zoneDigits.get();
  if (digits == nullptr || zoneIndex < 0 || zoneIndex > 3) return;
  const int32_t a = zoneScores[0][static_cast<size_t>(zoneIndex)];
  const int32_t b = zoneScores[1][static_cast<size_t>(zoneIndex)];
  const int32_t na = ZoneScoreDigitCount(a);
  const int32_t nb = ZoneScoreDigitCount(b);
  constexpr std::array<int32_t, 6> kPlaces = {10000, 1000, 100, 10, 1, 0};
  // Indexed by digit count, this pulls side 1's number left so that its first digit lands at half
  // + 66. With 4 digits that is p = 3: 60 to the right, 60 back. Side 0 isn't shifted and always
  // ends at half - 50.
  constexpr std::array<int32_t, 7> kSideOneShift = {30, 150, 120, 90, 60, 30, 0};
  for (int32_t p = 1; p <= 6; ++p) {
    const int32_t place = kPlaces[static_cast<size_t>(p - 1)];
    // No leading zeros; a zero inside the number, or the score 0 itself, is drawn.
    const int32_t da = GetZoneScoreDigit(place, false);
    // With na = 4 the second test holds from p = 3, so 4075 draws 4, 0, 7 and 5 and leaves the
    // first two places empty.
    if (da > 0 || na >= 7 - p) digits->DrawFrame(da, half - 200 + 30 * (p - 1), 60);
    const int32_t db = GetZoneScoreDigit(place, true);
    if (db > 0 || nb >= 7 - p)
      digits->DrawFrame(db + 10, half + 66 + 30 * (p - 1) - kSideOneShift[static_cast<size_t>(nb)],
                        60);
  }
}

void FateWarStatus::DrawTimeAndRanking() {
  jSprite* panels = timeAndRanking.get();
  jSprite* digits = timeDigits.get();
  if (panels == nullptr || digits == nullptr) return;
  if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
  const int32_t width = GetScreenWidth();
  const CGUIDialog* corner = FindDialog(kCornerDialog);
  const int32_t x0 = width - FrameWidth(panels, 0);
  // The panel hangs below the corner dialog, or at the top of the screen when there is none.
  const int32_t y0 = corner != nullptr ? corner->height : 0;
  DrawEx(panels, 0, x0, y0);
  // 754 seconds give m = 12 and sec = 34; each digit's value is its frame number.
  const int32_t m = secondsLeft / 60;
  const int32_t sec = secondsLeft % 60;
  DrawEx(digits, m / 10, x0 + 85, y0 + 8);
  DrawEx(digits, m % 10, x0 + 97, y0 + 8);
  DrawEx(digits, sec / 10, x0 + 152, y0 + 8);
  DrawEx(digits, sec % 10, x0 + 164, y0 + 8);
  const int32_t x1 = width - FrameWidth(panels, 1);
  const int32_t y1 = y0 + FrameHeight(panels, 0);
  DrawEx(panels, 1, x1, y1, 0xC0FFFFFFu);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const std::u16string name = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : u"";
  QueueText(*text, x1 + 96, y1 + 6, name, 0xC058F0D9u);
  QueueText(*text, x1 + 180, y1 + 6, FormatW(u"%d", totalScore), 0xC058F0D9u);
  constexpr std::array<uint32_t, kRankRows> kColours = {0xC0FFC600u, 0xC0FF8400u, 0xC0FF5A00u,
                                                        0xC0D9D9D9u, 0xC0D9D9D9u};
  for (size_t i = 0; i < kRankRows; ++i) {
    const int32_t y = y1 + 30 + 18 * static_cast<int32_t>(i);
    // The row labels are consecutive string ids from 1063046, so these strings must stay in rank
    // order.
    QueueText(*text, x1 + 21, y, StringText(1063046 + static_cast<int32_t>(i)), kColours[i]);
    QueueText(*text, x1 + 96, y, rankNames[i], kColours[i]);
    QueueText(*text, x1 + 180, y, FormatW(u"%d", rankScores[i]), kColours[i]);
  }
  text->Flush();
}

void FateWarStatus::DrawGainedScore() {
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  jSprite* digits = gainedDigits.get();
  if (own == nullptr || digits == nullptr || gainedScoreRise < 1 || gainedScore < 1) return;
  // g_pProject needs no test here: own could only be set through it.
  jMapView* view = g_pProject->GetMapView();
  const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
  int32_t px = 0;
  int32_t py = 0;
  if (rect == nullptr || !own->GetScreenPos(*rect, &px, &py)) return;
  // The number climbs as gainedScoreRise gets smaller: at 80 it is 80 pixels above the player's
  // point, at 20 it is 110 above.
  const int32_t y = py - 80 - (80 - gainedScoreRise) / 2;
  const int32_t h = gainedScore / 100;
  const int32_t t = (gainedScore / 10) % 10;
  const int32_t o = gainedScore % 10;
  // Frame 10 leads the digits, and the start moves left as they grow in number: 7 starts at px -
  // 20, 45 at px - 30, 205 at px - 40. Testing the hundreds first keeps the inner zero of 205.
  if (h > 0) {
    DrawEx(digits, 10, px - 40, y);
    DrawEx(digits, h, px - 20, y);
    DrawEx(digits, t, px, y);
    DrawEx(digits, o, px + 20, y);
  } else if (t == 0) {
    DrawEx(digits, 10, px - 20, y);
    DrawEx(digits, o, px, y);
  } else {
    DrawEx(digits, 10, px - 30, y);
    DrawEx(digits, t, px - 10, y);
    DrawEx(digits, o, px + 10, y);
  }
}

void FateWarStatus::DrawBanner() {
  const StageState& s = GetStageState();
  jSprite* sprite = banner.get();
  if (QuietMap(s) || sprite == nullptr || bannerKind < 0) return;
  const int32_t half = GetScreenWidth() / 2;
  sprite->DrawFrameRegionCentered(7, half, 200, 400, 126, 1, 0xC8FFFFFFu);
  DrawEx(sprite, 6, half - 228, 137, 0xC8FFFFFFu);
  DrawEx(sprite, 8, half + 200, 137, 0xC8FFFFFFu);
  constexpr uint32_t kFace = 0xAAFFFFFFu;
  // Kind 0 stacks frames 0 and 1; kinds 1 to 3 show one frame, the kind plus 1. A higher kind
  // shows only the backing drawn above.
  switch (bannerKind) {
    case 0:
      Centred(sprite, 0, half, 176, kFace);
      Centred(sprite, 1, half, 228, kFace);
      break;
    case 1:
    case 2:
    case 3:
      Centred(sprite, bannerKind + 1, half, 200, kFace);
      break;
    default:
      break;
  }
}

// The call that brings the timer to 0 also clears the banner, so a timer of 1 ends on the next
// call, and so does a timer already at 0.
void FateWarStatus::StepBanner() {
  if (bannerKind == -1) return;
  if (bannerTimer > 0) --bannerTimer;
  if (bannerTimer <= 0) bannerKind = -1;
}

void FateWarStatus::DrawKillIcon(int32_t x, int32_t y) {
  Centred(killMarks.get(), 0, x, y, kWhite, 1.0f);
}

void FateWarStatus::DrawEnemyMark(int32_t x, int32_t y) {
  Centred(killMarks.get(), 11, x - 26, y, kWhite, 1.0f);
}

// The pieces are 4 pixels apart: a count of 100 draws frames 1, 2 and 3 at x - 18, x - 14 and x -
// 10. Below 10 nothing is drawn.
void FateWarStatus::DrawKillRank(int32_t x, int32_t y, int32_t count) {
  const int32_t pieces = KillRankPieces(count);
  for (int32_t i = 1; i <= pieces; ++i)
    Centred(killMarks.get(), i, x - 18 + 4 * (i - 1), y, kWhite, 1.0f);
}

// Rewinds the whole sequence, even one already running. StepDirection compares exact frame
// numbers, so the frame, phase and sub-phase must be reset together.
void FateWarStatus::StartDirection() {
  // The options' screen-effect box turns the direction off.
  if (GetOptionValues().ScreenEffectFlag != 0) return;
  directionActive = true;
  directionFrame = 0;
  directionPhase = 1;
  directionSubPhase = 1;
  directionBarWidth = kDirectionBarStart;
  directionMessage = 0;
}

void FateWarStatus::DrawDirection() {
  jSprite* d = direction.get();
  jSprite* messages = directionMessages.get();
  if (!directionActive || d == nullptr || messages == nullptr || GetStageState().CurrentTheme == 64)
    return;
  const int32_t width = GetScreenWidth();
  const auto bar = [&](int32_t y) {
    d->DrawFrameRegionCentered(8, width / 2, y, directionBarWidth, 6, 1, kWhite);
  };
  const auto band = [&](int32_t y, int32_t h) { FillRect(0, y, width, h, 0x7F000000u); };
  // The message blinks two pixels to the left in half of every 20 frames.
  const auto message = [&](int32_t x, int32_t y) {
    const int32_t phase = UpdateFrameCounter % 20;
    const bool shifted = (phase >= 5 && phase <= 9) || phase >= 15;
    messages->DrawFrame(directionMessage, shifted ? x - 2 : x, y);
  };
  const int32_t w1 = FrameWidth(d, 1);
  const int32_t h1 = FrameHeight(d, 1);
  const int32_t w2 = FrameWidth(d, 2);
  const int32_t h2 = FrameHeight(d, 2);
  const int32_t w3 = FrameWidth(d, 3);
  const int32_t h3 = FrameHeight(d, 3);
  const auto leftPicture = [&]() {
    band(180, 120);
    d->DrawFrame(1, 0, 180);
  };
  const auto rightBandLow = [&]() {
    band(180 + h1, 60);
    d->DrawFrame(2, width - w2, 180 + h1);
  };
  const auto rightPicture = [&]() {
    band(180 + h2, 120);
    d->DrawFrame(3, width - w3, 180 + h2);
  };
  const auto leftFace = [&]() {
    if (directionSubPhase == 1)
      d->DrawFrame(5, w1 / 2 - 5, 190);
    else
      d->DrawFrame(4, w1 / 2 + 15, 190);
  };
  // In sub-phase 5 the face is frame 7 and the message is held back, because StepDirection raises
  // directionMessage only on leaving that sub-phase.
  const auto rightFace = [&](int32_t messageInset) {
    d->DrawFrame(directionSubPhase == 5 ? 7 : 6, width - 140 - w3 / 2, 190 + h2);
    if (directionSubPhase != 5) message(width - messageInset - w3 / 2, 220 + h2);
  };
  switch (directionPhase) {
    case 1:
      bar(230);
      break;
    case 2:
      band(200, 60);
      d->DrawFrame(0, 0, 200);
      break;
    case 3:
      leftPicture();
      leftFace();
      if (directionSubPhase != 1) message(w1 / 2 + 16, 220);
      // Phase 3 runs twice, over frames 13 to 239 and 480 to 704; this test adds the right band
      // only the second time.
      if (directionFrame >= 255) rightBandLow();
      break;
    case 4:
      leftPicture();
      d->DrawFrame(4, w1 / 2 + 15, 190);
      bar(200 + h1);
      break;
    case 5:
      leftPicture();
      rightBandLow();
      break;
    case 6:
      band(180, 60);
      d->DrawFrame(0, 0, 180);
      rightPicture();
      rightFace(439);
      break;
    case 7:
      leftPicture();
      rightBandLow();
      leftFace();
      break;
    case 8:
      band(180, 60);
      d->DrawFrame(0, 0, 180);
      rightPicture();
      break;
    case 9:
      bar(225);
      rightPicture();
      break;
    case 10:
      rightPicture();
      rightFace(459);
      break;
    case 11:
      rightPicture();
      break;
    case 12:
      band(180 + h3, 60);
      d->DrawFrame(2, width - w2, 180 + h3);
      break;
    case 13:
      bar(210 + h3);
      break;
    default:
      break;
  }
}

// Advances one frame per call and acts on exact frame numbers, so moving one means checking those
// that follow. The phases run from 1 to 6, back to 3 at frame 480, then from 7 to 14, and the call
// for frame 966 ends the sequence.
void FateWarStatus::StepDirection() {
  // Returning before the count freezes the sequence on a quiet map; it later goes on from the same
  // frame.
  if (!directionActive || !direction || !directionMessages || QuietMap(GetStageState())) return;
  const int32_t f = ++directionFrame;
  const int32_t width = GetScreenWidth();
  switch (directionPhase) {
    case 1:
      // Phases 1 and 4 show the bar short for five frames, then at full width for five. Phases 9
      // and 13 close it the other way round.
      if (f == 5) directionBarWidth = width;
      if (f == 10) directionPhase = 2;
      break;
    case 2:
      if (f == 13) directionPhase = 3;
      break;
    case 3:
      if (f == 20 || f == 485) directionSubPhase = 1;
      break;
    case 4:
      if (f == 245) directionBarWidth = width;
      if (f == 250) directionPhase = 5;
      break;
    case 5:
      if (f == 255) directionPhase = 6;
      break;
    case 6:
      if (f == 260) directionSubPhase = 5;
      break;
    case 7:
      // Phase 7 draws no bar; the width is set ahead for phase 9, which shows it from frame 715.
      directionBarWidth = width;
      if (f == 710) directionPhase = 8;
      break;
    case 8:
      if (f == 715) directionPhase = 9;
      break;
    case 9:
      if (f == 720) directionBarWidth = kDirectionBarStart;
      if (f == 725) {
        directionPhase = 10;
        directionSubPhase = 5;
      }
      break;
    case 11:
      directionBarWidth = width;
      if (f == 950) directionPhase = 12;
      break;
    case 12:
      if (f == 955) directionPhase = 13;
      break;
    case 13:
      if (f == 960) directionBarWidth = kDirectionBarStart;
      if (f == 965) directionPhase = 14;
      break;
    case 14:
      directionActive = false;
      break;
    default:
      break;
  }
  // This switch already sees a sub-phase set by the one above in the same call. The left face uses
  // 1 to 4 and the right face 5, 6, 8 and 9, each twice, and the frame number tells the passes
  // apart.
  switch (directionSubPhase) {
    case 1:
      if (f == 25) directionSubPhase = 2;
      // The first pass leaves message 0 in place at frame 25; the raises at 265, 490 and 730 bring
      // messages 1, 2 and 3.
      if (f == 490) {
        ++directionMessage;
        directionSubPhase = 2;
      }
      break;
    case 2:
      if (f == 30 || f == 495) directionSubPhase = 3;
      break;
    case 3:
      if (f == 35 || f == 500) directionSubPhase = 4;
      break;
    case 4:
      // From phase 3 on, the long stretches end here rather than in the phase switch: 240 starts
      // phase 4 with a short bar, and 705 starts phase 7.
      if (f == 240) {
        directionSubPhase = 5;
        directionPhase = 4;
        directionBarWidth = kDirectionBarStart;
      }
      if (f == 705) directionPhase = 7;
      break;
    case 5:
      if (f == 265 || f == 730) {
        ++directionMessage;
        directionSubPhase = 6;
      }
      break;
    case 6:
      if (f == 270 || f == 735) directionSubPhase = 8;
      break;
    case 8:
      if (f == 275 || f == 740) directionSubPhase = 9;
      break;
    case 9:
      // Ends the first right-hand pass and sends the sequence back to phase 3; the second pass
      // ends at 945 and leads into the closing phases.
      if (f == 480) {
        directionPhase = 3;
        directionSubPhase = 1;
      }
      if (f == 945) directionPhase = 11;
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
