// The Chaos war on screen: the entry icon and its click, the logo, the war map's boards, the
// gained score, the punish icons and the result pictures.
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/events/chaos_war_status.h"
#include "features/events/event_screen_object.h"
#include "field/event_messages.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/text_routines.h"
#include "gui/channel_change_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "skills/event_games_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/party_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/icon_over_players.h"
#include "world/map_view.h"
#include "world/scene_draw_support.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Compared with the channel index in OnIconClick, which passes 6 as the change target and shows 6
// in the question.
constexpr int32_t kChaosWarChannel = 5;
// An all-zero view for objects that are placed directly in screen pixels, such as the entry icon
// at the right edge.
constexpr Rect kChaosWarZeroView{};

struct ChaosWarFrame {
  int32_t w = 0;
  int32_t h = 0;
};

// A missing frame, or one without a rectangle, measures 0 by 0, so callers can lay out their
// panels without a separate check.
ChaosWarFrame ChaosWarFrameSize(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  SpriteRect box{};
  if (f == nullptr || !f->GetRect(&box)) return {};
  return {box.right - box.left, box.bottom - box.top};
}

// This helper and the next skip a null sprite, so a picture that failed to load leaves a gap and
// the rest is still drawn.
void ChaosWarCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y,
                     uint32_t colour = 0xFFFFFFFFu) {
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void ChaosWarTopLeft(jSprite* sprite, int32_t frame, int32_t x, int32_t y,
                     uint32_t colour = 0xFFFFFFFFu) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// The height of the minimap dialog, where the right-hand HUD column starts.
int32_t ChaosWarMinimapHeight() {
  // Without a minimap the height is 0 and the column starts at the top of the screen.
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  return minimap != nullptr ? minimap->height : 0;
}

// The stage's busy flag is the party flag: the party-list messages set it and the party's end
// clears it, so a player in a party is refused.
bool StageBusyFlag() {
  return GetPartyState().PartyActive() != 0;
}

bool ChaosWarTheme77() {
  return CurrentTheme() == 77;
}

bool ChaosWarMapHere() {
  return IsChaosWarMap(CurrentTheme(), CurrentStage());
}

int32_t ChaosWarOwnLevel() {
  // Level 0 stands for no character data; LevelBand turns it into -1.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

void ChaosWarBox(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void ChaosWarText(CTextRenderer& text, int32_t x, int32_t y, const std::u16string& line,
                  uint32_t colour) {
  text.DrawText(x, y, line, 0x1001, 1.0f, colour, 255, 0xFF000000u);
}

// One step of a result picture; both pictures share the tick, frame and alpha.
void StepChaosWarPicture(ChaosWarStatus& war, uint8_t playing, const jSprite* picture) {
  if (playing != 1 || picture == nullptr) return;
  ++war.resultTick;
  const int32_t t = war.resultTick;
  // Ticks 1 to 3 show frame 0, tick 27 shows frame 6, ticks 28 and 29 frame 7, and from tick 30 on
  // frame 8 stays.
  war.resultFrame = t < 30 ? (t < 28 ? t / 4 : 7) : 8;
  // The fade starts at tick 80 and takes 3 per step. From 255 that is 85 steps, so the alpha
  // reaches 0 at tick 164; the test against 3 stops it from going negative.
  if (t >= 80) war.resultAlpha = war.resultAlpha > 3 ? war.resultAlpha - 3 : 0;
}

}  // namespace

// The result indexes entryCounts, so a caller must rule out -1 first. Level 70 gives band 0, level
// 71 band 1 and level 195 gives -1.
int32_t ChaosWarStatus::LevelBand(int32_t level) {
  if (level >= 40 && level <= 70) return 0;
  if (level >= 71 && level <= 100) return 1;
  if (level >= 101 && level <= 130) return 2;
  if (level >= 131 && level <= 194) return 3;
  return -1;
}

// The objects are built from raw pointers to the sprites and motion sets held in the members, so
// those have to stay loaded as long as the objects are used. An object is made only when its
// folder load succeeds; otherwise its pointer stays null, which the drawing code checks.
void ChaosWarStatus::LoadSprites() {
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (LoadUISpriteFolder(joinIconSprite, u"ChaosWar_Icon_Join.spr", joinIconMotion,
                         u"ChaosWar_Icon.mot"))
    joinIcon = MakeEventObject(joinIconSprite.get(), joinIconMotion.get(), 0, 0, 0);
  if (LoadUISpriteFolder(fullIconSprite, u"ChaosWar_Icon_Full.spr", fullIconMotion,
                         u"ChaosWar_Icon.mot")) {
    fullIcon = MakeEventObject(fullIconSprite.get(), fullIconMotion.get(), 0, 0, 0);
    fullIcon->SetVisible(0);
  }
  if (LoadUISpriteFolder(logoSprite, u"ChaosWar_Logo.spr", logoMotion, u"ChaosWar_Logo.mot")) {
    logoObject = MakeEventObject(logoSprite.get(), logoMotion.get(), w / 2, h / 2, 1);
    // The logo stays hidden until Draw marks it active in state 0 or 2.
    logoObject->SetVisible(0);
  }
  LoadUISprite(scoreBoardSprite, u"ChaosWar_Score_Board.spr");
  LoadUISprite(winSprite, u"pvpleague_win.spr");
  LoadUISprite(loseSprite, u"pvpleague_lose.spr");
  LoadUISprite(scoreNumberSprite, u"ChaosWar_Score_Number.spr");
  LoadUISprite(timeBoardSprite, u"fatewar_timeAndScoreUI.spr");
  LoadUISprite(timeDigitSprite, u"fatewar_timenumber.spr");
  LoadUISprite(gainedScoreSprite, u"fatewar_mygetscore.spr");
  LoadPunishIcon();
}

// If the load fails, punishIcon stays null, and Update and DrawPunishIcons both skip it.
void ChaosWarStatus::LoadPunishIcon() {
  if (!LoadUISpriteFolder(punishSprite, u"Whisper_Punish.spr", punishMotion, u"Whisper_Punish.mot"))
    return;
  punishIcon = MakeEventObject(punishSprite.get(), punishMotion.get(), 0, 0, 1);
}

// Chooses the picture by state. States 0 and 2 show the result pictures; state 1 shows the logo
// and entry icon away from the war maps, and the boards, scores and punish icons on them.
void ChaosWarStatus::Draw() {
  // The side byte is read from the player further down without another null check.
  if (g_pProject == nullptr || g_pProject->GetMyPlayer() == nullptr) return;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme == 64 || (theme == 100 && stage == 41) || (theme == 1 && stage == 96)) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (state == 0 || state == 2) {
    // Only prepares the logo; it is drawn once the state becomes 1, so each return to state 0 or 2
    // lets it play again.
    if (logoObject) logoObject->inUse = logoObject->active = 1;
    // Puts the alpha in the top byte over white: 255 gives 0xFFFFFFFF and 100 gives 0x64FFFFFF.
    const uint32_t colour = static_cast<uint32_t>(resultAlpha) * 0x1000000u + 0xFFFFFFu;
    if (winSprite && winPlaying == 1)
      ChaosWarCentred(winSprite.get(), resultFrame, w / 2, h / 2, colour);
    if (loseSprite && losePlaying == 1)
      ChaosWarCentred(loseSprite.get(), resultFrame, w / 2, h / 2, colour);
  }
  if (state != 1) return;
  const int32_t mh = ChaosWarMinimapHeight();
  if (!IsChaosWarMap(theme, stage)) {
    const int32_t band = LevelBand(ChaosWarOwnLevel());
    // A band is full from 50 entries. Outside the bands entryFull keeps its last value, which also
    // decides the icon below and the refusal in OnIconClick.
    if (band >= 0) entryFull = entryCounts[static_cast<size_t>(band)] >= 50 ? 1 : 0;
    if (logoObject && logoObject->inUse != 0) {
      logoObject->SetPos(w / 2, h / 2);
      logoObject->Draw(kChaosWarZeroView, -1);
      logoObject->ProcessInView(kChaosWarZeroView);
      // The order of the two tests matters: the hold counts down only on draws where the motion is
      // at its last frame. Starting at 255, the last picture stays for 255 such draws.
      if (logoObject->IsLastFrame() && --logoHold <= 0) {
        logoHold = 0;
        if (logoObject->active != 0) {
          // Rewinding here lets the next showing begin at the first frame, and clearing inUse
          // keeps this block from running until the logo is prepared again.
          logoObject->active = 0;
          logoObject->RewindMotion();
          logoObject->LoadFrameDelay();
          logoObject->inUse = 0;
        }
        logoHold = 255;
      }
    }
    jObject* icon = entryFull == 1 ? fullIcon.get() : joinIcon.get();
    if (icon != nullptr) {
      const ChaosWarFrame size = ChaosWarFrameSize(icon->GetSprite(), 0);
      // Placed one icon width in from the right edge and one icon height below the minimap.
      // UpdateIconHover computes the same point, so a change here must be made there too.
      icon->SetPos(w - size.w, mh + size.h);
      icon->Draw(kChaosWarZeroView, -1);
      icon->ProcessInView(kChaosWarZeroView);
    }
    CTextRenderer* text = GetGuiServices().textRenderer;
    if (iconHovered != 0 && text != nullptr) {
      // A level outside the bands has no count of its own, so the tooltip shows 0.
      const int32_t count = band >= 0 ? entryCounts[static_cast<size_t>(band)] : 0;
      text->AddLine(FormatW(StringText(1065191), count), 0x10000, 1.0f, 0xFFFFFFFFu, true);
      SelectDefaultFont();
      text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
    }
    return;
  }
  SwapWarStatusForBoard();
  // On a war map the entry icon is not shown, so the full mark from outside is dropped.
  entryFull = 0;
  const int32_t side = g_pProject->GetMyPlayer()->m_sideByte;
  // A player who belongs to neither side gets no boards, scores or punish icons.
  if (side != 0 && side != 1) return;
  // Theme 15 adds 2 and a stage from 44 on adds 1: theme 15 at stage 44 gives 3, another theme at
  // stage 43 gives 0. Below, 0 and 1 share board frame 4, while 2 and 3 share frame 5.
  mapIndex = static_cast<uint8_t>((theme == 15 ? 2 : 0) + (stage >= 44 ? 1 : 0));
  jSprite* board = scoreBoardSprite.get();
  // Side 0 has its marker left of the centre and side 1 right of it, matching the halves in which
  // DrawTeamScores puts their scores.
  if (side == 0)
    ChaosWarCentred(board, 7, w / 2 - 125, 80);
  else
    ChaosWarCentred(board, 8, w / 2 + 130, 80);
  ChaosWarCentred(board, 0, w / 2, 40, 0x96FFFFFFu);
  ChaosWarCentred(board, 1, w / 2, 54);
  ChaosWarCentred(board, 3, w / 2, 25);
  ChaosWarCentred(board, mapIndex < 2 ? 4 : 5, w / 2, 54);
  DrawTimeAndScoreBoard();
  DrawTeamScores();
  DrawScoreGained();
  DrawPunishIcons();
}

void ChaosWarStatus::DrawTimeAndScoreBoard() {
  if (!timeBoardSprite || !timeDigitSprite) return;
  // Testing the flag first means the toggle is not called again on draws where the flag is already
  // off.
  if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
  const int32_t w = GetScreenWidth();
  const int32_t mh = ChaosWarMinimapHeight();
  const ChaosWarFrame panel = ChaosWarFrameSize(timeBoardSprite.get(), 0);
  const int32_t x0 = w - panel.w;
  const int32_t y0 = mh;
  ChaosWarTopLeft(timeBoardSprite.get(), 0, x0, y0);
  // 754 seconds become 12 and 34, drawn as frames 1, 2, 3 and 4. The tens of minutes stay a single
  // digit while the time is below 6000.
  const int32_t m = remainingTime / 60;
  const int32_t s = remainingTime % 60;
  ChaosWarTopLeft(timeDigitSprite.get(), m / 10, x0 + 85, y0 + 8);
  ChaosWarTopLeft(timeDigitSprite.get(), m % 10, x0 + 97, y0 + 8);
  ChaosWarTopLeft(timeDigitSprite.get(), s / 10, x0 + 152, y0 + 8);
  ChaosWarTopLeft(timeDigitSprite.get(), s % 10, x0 + 164, y0 + 8);
  const ChaosWarFrame ranking = ChaosWarFrameSize(timeBoardSprite.get(), 1);
  // Each panel is aligned to the right edge by its own width, and the ranking starts where the
  // time panel ends.
  const int32_t x1 = w - ranking.w;
  const int32_t y1 = mh + panel.h;
  ChaosWarTopLeft(timeBoardSprite.get(), 1, x1, y1, 0xC0FFFFFFu);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  constexpr uint32_t kOwnColour = 0xC058F0D9u;
  // Rank 0, the starting value, writes no rank, but the name and score are still drawn.
  if (ownRank > 0)
    ChaosWarText(*text, x1 + 20, y1 + 6, FormatW(u"%d%s", ownRank, StringText(1065135)),
                 kOwnColour);
  const std::u16string own =
      g_pMyInfoState != nullptr ? std::u16string(g_pMyInfoState->Character().Name()) : u"";
  ChaosWarText(*text, x1 + 96, y1 + 6, own, kOwnColour);
  ChaosWarText(*text, x1 + 180, y1 + 6, FormatW(u"%d", ownScore), kOwnColour);
  constexpr uint32_t kRankColours[5] = {0xC0FFC600u, 0xC0FF8400u, 0xC0FF5A00u, 0xC0D9D9D9u,
                                        0xC0D9D9D9u};
  // The rows are 18 pixels apart, from 30 to 102 below the panel's top, and their labels are five
  // consecutive string ids from 1063046.
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t y = y1 + 30 + 18 * i;
    const auto r = static_cast<size_t>(i);
    ChaosWarText(*text, x1 + 21, y, StringText(1063046 + i), kRankColours[r]);
    ChaosWarText(*text, x1 + 96, y, topNames[r], kRankColours[r]);
    ChaosWarText(*text, x1 + 180, y, FormatW(u"%d", topScores[r]), kRankColours[r]);
  }
  text->Flush();
}

// Place 0 is the ones digit: for 1234, place 2 divides down to 12 and returns 2. Any side other
// than 1 reads side 0.
int32_t ChaosWarStatus::GetScoreDigit(int32_t place, int32_t side) const {
  int32_t score = sideScores[side == 1 ? 1 : 0];
  for (int32_t p = 0; p < place; ++p) score /= 10;
  return score % 10;
}

void ChaosWarStatus::DrawTeamScores() {
  if (!scoreNumberSprite) return;
  const int32_t w = GetScreenWidth();
  // Counts the digits, at least 1 and at most 6: 0 gives 1 and 1234 gives 4. The cap also ends the
  // growth of limit at 1000000, well inside int32_t.
  auto digits = [](int32_t score) {
    int32_t n = 1;
    for (int32_t limit = 10; n < 6 && score >= limit; limit *= 10) ++n;
    return n;
  };
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t n = digits(sideScores[static_cast<size_t>(side)]);
    for (int32_t p = 5; p >= 0; --p) {
      const int32_t d = GetScoreDigit(p, side);
      // Skips leading zeros only. In 1050 the zero at place 2 lies below the digit count 4 and is
      // drawn; the zeros at places 4 and 5 are not.
      if (d <= 0 && p >= n) continue;
      // Side 0 is anchored at its ones digit and grows to the left. Side 1 is anchored at its
      // highest digit: with three digits, places 2, 1 and 0 lie 58, 88 and 118 right of the
      // centre. Its digits use frames 10 to 19.
      if (side == 0)
        ChaosWarCentred(scoreNumberSprite.get(), d, w / 2 - 58 - 30 * p, 40);
      else
        ChaosWarCentred(scoreNumberSprite.get(), d + 10, w / 2 + 58 + 30 * (n - 1 - p), 40);
    }
  }
}

void ChaosWarStatus::DrawScoreGained() {
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr || !gainedScoreSprite || gainedScoreCountdown <= 0 || gainedScore <= 0) return;
  int32_t sx = 0;
  int32_t sy = 0;
  const Rect* view = g_pProject->mapView ? g_pProject->mapView->GetViewRect() : nullptr;
  if (view != nullptr) own->GetScreenPos(*view, &sx, &sy);
  // The number climbs a pixel every two updates: countdown 80 draws it 80 above the player's
  // position, 40 draws it 100 above and 1 draws it 119 above.
  const int32_t y = sy - 80 - (80 - gainedScoreCountdown) / 2;
  const int32_t hundreds = gainedScore / 100;
  const int32_t tens = (gainedScore / 10) % 10;
  const int32_t ones = gainedScore % 10;
  jSprite* digits = gainedScoreSprite.get();
  // The three layouts keep the number roughly centred on the player as it gets shorter. A gain of
  // 250 puts frame 10 at -40, then 2, 5 and 0 at -20, 0 and 20; the layout has room for gains up
  // to 999.
  if (hundreds > 0) {
    ChaosWarTopLeft(digits, 10, sx - 40, y);
    ChaosWarTopLeft(digits, hundreds, sx - 20, y);
    ChaosWarTopLeft(digits, tens, sx, y);
    ChaosWarTopLeft(digits, ones, sx + 20, y);
  } else if (tens > 0) {
    ChaosWarTopLeft(digits, 10, sx - 30, y);
    ChaosWarTopLeft(digits, tens, sx - 10, y);
    ChaosWarTopLeft(digits, ones, sx + 10, y);
  } else {
    ChaosWarTopLeft(digits, 10, sx - 20, y);
    ChaosWarTopLeft(digits, ones, sx, y);
  }
}

void ChaosWarStatus::DrawPunishIcons() {
  // ClearPunishList sets active to 0, which hides the icons here and stops their motion in Update.
  if (!punishSprite || !punishMotion || !punishIcon || punishIcon->active == 0) return;
  DrawIconOverPlayers(*punishIcon, punishList);
}

// Runs the time-based parts, separately from Draw: the countdown that lifts the gained score, the
// punish icon's motion and the result picture, of which only the one whose flag is 1 advances.
void ChaosWarStatus::Update() {
  if (gainedScoreCountdown > 0) --gainedScoreCountdown;
  if (punishIcon && punishIcon->active != 0) punishIcon->ProcessInView(kChaosWarZeroView);
  StepWinAnimation();
  StepLoseAnimation();
}

void ChaosWarStatus::StepWinAnimation() {
  StepChaosWarPicture(*this, winPlaying, winSprite.get());
}

void ChaosWarStatus::StepLoseAnimation() {
  StepChaosWarPicture(*this, losePlaying, loseSprite.get());
}

void ChaosWarStatus::UpdateIconHover(int32_t cursorX, int32_t cursorY) {
  // Leaves iconHovered unchanged in these cases; Draw reads it only in state 1 away from the war
  // maps.
  if (state == 0 || state == 2 || ChaosWarTheme77() || ChaosWarMapHere()) return;
  // The join icon's size is used even while the full icon is shown.
  const ChaosWarFrame size = ChaosWarFrameSize(joinIconSprite.get(), 0);
  const int32_t w = GetScreenWidth();
  const int32_t x = w - size.w;
  const int32_t y = ChaosWarMinimapHeight() + size.h;
  // The area is shifted 30 pixels up and left of the icon's position. For a 60 by 60 icon on a
  // 1024 wide screen under a 150 high minimap, it covers x 934 to 993 and y 180 to 239.
  iconHovered =
      cursorX >= x - 30 && cursorY >= y - 30 && cursorX < w - 30 && cursorY < 2 * size.h + 120 ? 1
                                                                                               : 0;
}

// Runs through the refusals in order and stops at the first that applies, so the player sees one
// message at most. Only a click that passes them all leads to the channel question.
void ChaosWarStatus::OnIconClick() {
  const int32_t theme = CurrentTheme();
  if (theme == 64 || (theme == 1 && CurrentStage() == 96)) return;
  EventGamesPort& cards = GetEventGamesPort();
  // A card in either slot refuses entry if it is found in section 19; a negative value is skipped
  // without a lookup.
  for (const int32_t slot : {1, 0}) {
    const int32_t card = cards.EquippedCard(slot);
    if (card >= 0 && GetItemDatabase().FindSection19(card) != nullptr)
      return ChaosWarBox(1065195, kPlainNoticeKind);
  }
  if (g_pMyInfoState != nullptr)
    for (const int32_t counter : g_pMyInfoState->InventoryStaticCounters)
      if (counter > 0) return ChaosWarBox(1065195, kPlainNoticeKind);
  if (StageBusyFlag()) {
    MainNoticeLines.AddLine(StringText(1010085), 255, 0, 0, 1600);
    return;
  }
  if (entryOpen == 0) return ChaosWarBox(1065199, kPlainNoticeKind);
  if (entryFull == 1) return ChaosWarBox(1065193, kPlainNoticeKind);
  // These cases end without a message, unlike the refusals above.
  if (state <= 0 || ChaosWarTheme77() || ChaosWarMapHere()) return;
  if (GetMyCharSelect().GetChannelIndex() == kChaosWarChannel) return ChaosWarBox(1065192, 70907);
  // The target is stored before the question is shown, so it is already in place when the player
  // answers.
  GetChannelChangePort().SetChannelChangeTarget(6);
  ShowSystemMessage(FormatW(StringText(100035), 6).c_str(), kMinimapChannelQuestion, 1, 0, 0, 0, 0,
                    8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace vaelmoor
