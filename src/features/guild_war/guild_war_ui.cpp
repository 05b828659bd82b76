/*
 * Keeps the score board and a queue of banners in one shared object, which Update moves on and
 * Draw paints. Names and scores take effect at once, while banners wait in Queue and only the head
 * runs. A banner reaching the head triggers OnEventStart, where kind 0 starts the war and fades
 * the board in; after its last phase PopHead removes it and OnEventDone applies the closing
 * effect. Fades, flashes and phases are counted in calls of Update, not in time.
 */
#include "features/guild_war/guild_war_ui.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "objects/pet_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/resource_path_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kFadeFrames = 40;
constexpr int32_t kFlashFrames = 40;
constexpr int32_t kOpeningFrames = 160;
constexpr int32_t kMaxScore = 99999;
constexpr int32_t kWarRunning = 2;

// Clearing the whole array and copying at most 19 units leaves a terminator for NameOf to find,
// whatever the input length. A name of 25 units loses its last six.
void CopyName(GuildWarName& out, std::u16string_view text) {
  out.fill(u'\0');
  const size_t n = std::min(text.size(), out.size() - 1);
  std::copy_n(text.begin(), n, out.begin());
}

// The level is repeated in all three colour bytes under the alpha, so Grey(200, 255) gives
// 0xC8FFFFFF. Both arguments must lie in 0 to 255, or their bits spill into a neighbouring byte.
uint32_t Grey(int32_t alpha, int32_t level) {
  return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(level) << 16) |
         (static_cast<uint32_t>(level) << 8) | static_cast<uint32_t>(level);
}

// Slots count from 1, so slot 2 takes FontFiles[1] and slot 0 must not be passed.
void SelectFontSlot(CTextRenderer& text, size_t slot) {
  text.SelectFont(FontSlotText(FontFiles[slot - 1]));
}

// The view ends at the terminator and points into the array itself, so it must not outlive the
// name.
std::u16string_view NameOf(const GuildWarName& name) {
  return {name.data(), std::u16string_view(name.data()).size()};
}

// The war's first banner takes the own character off its pet.
void StartWar() {
  if (g_pProject != nullptr) {
    jObject_PET* pet = g_pProject->GetPet(0);
    if (pet != nullptr && pet->inUse != 0) {
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ToggleRidePet(1);
      pet->ChangeState(1);
    }
  }
  // Reached with or without a pet to leave; only the music depends on a stage being there.
  GuildWarState = kWarRunning;
  if (g_pMyStage != nullptr) PlayGuildWarBgm(*g_pMyStage);
}

void PlayCurrentMapBgm() {
  if (g_pMyStage == nullptr) return;
  PlayMapBgm(*g_pMyStage, GetStageState().CurrentTheme, GetStageState().CurrentStage);
}

}  // namespace

GuildWarUI::GuildWarUI() {
  Reset();
}

GuildWarUI::~GuildWarUI() = default;

GuildWarUI& GetGuildWarUI() {
  return ProcessOwned<GuildWarUI>();
}

// GuildWarState and the music are left as they are. The queued banners are destroyed here, so a
// pointer to the head must not be used after this call.
void GuildWarUI::Reset() {
  Shown = 0;
  Name1.fill(u'\0');
  Name2.fill(u'\0');
  Queue.clear();
  Flash1 = Flash2 = 0;
  PrevScore1 = PrevScore2 = 0;
  Score1 = Score2 = 0;
  FadeIn = FadeOut = 0;
}

bool GuildWarUI::LoadSprites() {
  std::u16string path;
  if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, u"GuildWarUI.spr");
  // Without the path table the path stays empty, which counts as a failed load.
  return !path.empty() && Sprite.Load(path);
}

void GuildWarUI::SetNames(std::u16string_view name1, std::u16string_view name2) {
  CopyName(Name1, name1);
  CopyName(Name2, name2);
}

// Both flashes start even when one side changed; DrawBoard skips a side whose old and new scores
// match. A second call during a flash makes the score in between the old one.
void GuildWarUI::SetScores(int32_t score1, int32_t score2) {
  PrevScore1 = Score1;
  PrevScore2 = Score2;
  Score1 = score1;
  Score2 = score2;
  Flash1 = Flash2 = kFlashFrames;
}

// Shown stays set through a fade-out so that DrawBoard keeps painting until Update ends the fade.
// Each direction clears the other's counter, because DrawBoard looks at FadeIn first and would
// otherwise ignore the fade-out.
void GuildWarUI::SetShown(uint8_t shown) {
  if (shown != 0) {
    FadeIn = kFadeFrames;
    FadeOut = 0;
    Shown = shown;
  } else {
    FadeOut = kFadeFrames;
    FadeIn = 0;
  }
}

void GuildWarUI::Append(int32_t kind, std::u16string_view text1, std::u16string_view text2) {
  auto record = std::make_unique<GuildWarAnnouncement>();
  CopyName(record->Text1, text1);
  CopyName(record->Text2, text2);
  record->Kind = kind;
  record->Phase = 0;
  record->Countdown = record->Duration = kOpeningFrames;
  record->Speed = 0;
  // Holds back the start action until the banner is at the head, so queuing one changes neither
  // the music nor the board while others run.
  record->Fresh = 1;
  Queue.push_back(std::move(record));
}

void GuildWarUI::QueueKind0(std::u16string_view text1, std::u16string_view text2) {
  Append(0, text1, text2);
}
void GuildWarUI::QueueKind1(std::u16string_view text1, std::u16string_view text2) {
  Append(1, text1, text2);
}
void GuildWarUI::QueueKind2(std::u16string_view text1, std::u16string_view text2) {
  Append(2, text1, text2);
}
void GuildWarUI::QueueKind3(std::u16string_view text1) {
  Append(3, text1, {});
}

void GuildWarUI::OnEventStart(int32_t kind) {
  if (kind == 0) {
    StartWar();
    SetScores(0, 0);
    SetShown(1);
    PlaySound2D(483, "sound/ETC/divination1.wav", 0, 0);
  } else if (kind == 1) {
    PlayCurrentMapBgm();
  }
}

// Kinds 2 and 3 end the war's display, so the board fades out only after their banner has
// finished.
void GuildWarUI::OnEventDone(int32_t kind) {
  if (kind == 1)
    PlayCurrentMapBgm();
  else if (kind == 2 || kind == 3)
    SetShown(0);
}

void GuildWarUI::PopHead() {
  if (Queue.empty()) return;
  // The head leaves the queue before its end action, which may queue or reset.
  std::unique_ptr<GuildWarAnnouncement> head = std::move(Queue.front());
  Queue.erase(Queue.begin());
  if (head != nullptr) OnEventDone(head->Kind);
}

void GuildWarUI::Update() {
  if (Flash1 > 0) --Flash1;
  if (Flash2 > 0) --Flash2;
  if (FadeIn > 0) --FadeIn;
  // The decrement sits inside the test so that this runs once, on the step from 1 to 0. The scores
  // are zeroed only now, which keeps the final result visible during the fade.
  if (FadeOut > 0 && --FadeOut == 0) {
    SetScores(0, 0);
    Shown = 0;
  }
  if (Queue.empty()) return;
  if (Queue.front() == nullptr) {
    PopHead();
    return;
  }
  GuildWarAnnouncement* head = Queue.front().get();
  if (head->Fresh != 0) {
    head->Fresh = 0;
    OnEventStart(head->Kind);
    // The start action may have emptied the queue (a reset).
    if (Queue.empty() || Queue.front().get() != head) return;
  }
  Advance(*head);
}

// Runs one step of the head's current phase. Speed rises by one per call in the opening phases, so
// the steps go 1, 1, 2, 2, 3, 3 and so on: 24 calls take 156 off the opening 160 and the 25th ends
// it. Later phases lose 1 per call.
void GuildWarUI::Advance(GuildWarAnnouncement& head) {
  head.Countdown = std::max(0, head.Countdown - (1 + head.Speed / 2));
  const bool pair = head.Kind >= 0 && head.Kind <= 2;
  if (head.Countdown > 0) {
    if ((pair && head.Phase <= 1) || (head.Kind == 3 && head.Phase == 0)) ++head.Speed;
    return;
  }
  // Indexed by the phase that has just ended, so entry 0 is the length of phase 1. The opening
  // length comes from Append.
  static constexpr int32_t kPairLengths[4] = {120, 40, 120, 40};
  static constexpr int32_t kSingleLengths[3] = {40, 120, 40};
  int32_t length = 0;
  if (pair && head.Phase >= 0 && head.Phase < 4)
    length = kPairLengths[head.Phase];
  else if (head.Kind == 3 && head.Phase >= 0 && head.Phase < 3)
    length = kSingleLengths[head.Phase];
  else if ((pair && head.Phase == 4) || (head.Kind == 3 && head.Phase == 3)) {
    // PopHead destroys the banner that head refers to, so nothing may touch head afterwards.
    PopHead();
    return;
  } else {
    return;  // an unknown kind stays at the head
  }
  ++head.Phase;
  head.Speed = 0;
  head.Countdown = head.Duration = length;
}

void GuildWarUI::Draw(uint8_t force) {
  DrawBoard(force);
  // The head announcement comes after the board, whether the board shows or not.
  DrawAnnouncement();
}

void GuildWarUI::DrawBoard(uint8_t force) {
  if (Shown == 0 && force == 0) return;
  int32_t a = 255;
  // The factor 6.375 is 255 / 40, so 30 updates into a fade-in, with FadeIn at 10, the alpha is
  // 191.
  if (FadeIn > 0)
    a = static_cast<int32_t>(6.375 * (kFadeFrames - FadeIn));
  else if (FadeOut > 0)
    a = static_cast<int32_t>(6.375 * FadeOut);
  a = std::clamp(a, 0, 255);
  // The frame pieces stop at alpha 200 and stay slightly see-through, while plates, names and
  // digits reach 255.
  const uint32_t colourA = Grey(std::min(200, a), a);
  const uint32_t colourB = Grey(a, a);

  const int32_t x0 = GetScreenWidth() / 2 - 130;
  Sprite.DrawFrameEx(10, x0, 2, 2, 1.0f, 0.0f, colourA, 0.0f, 0.0f);
  Sprite.DrawFrameStretched(11, x0 + 28, 2, 233, 106, 0, colourA);
  Sprite.DrawFrameEx(12, x0 + 261, 2, 1, 1.0f, 0.0f, colourA, 0.0f, 0.0f);
  Sprite.DrawFrameEx(7, x0 + 11, 40, 1, 1.0f, 0.0f, colourB, 0.0f, 0.0f);
  Sprite.DrawFrameEx(8, x0 + 11, 82, 1, 1.0f, 0.0f, colourB, 0.0f, 0.0f);

  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    SelectFontSlot(*text, 2);
    text->DrawText(x0 + 69, 24, NameOf(Name1), 0x1010, 0.75f, colourB, 255, 0xFF000000u);
    text->DrawText(x0 + 69, 66, NameOf(Name2), 0x1010, 0.75f, colourB, 255, 0xFF000000u);
    SelectFontSlot(*text, 1);
    text->Flush();
  }

  // A server score past what the board's five places hold stays at the largest one.
  Score1 = std::clamp(Score1, 0, kMaxScore);
  Score2 = std::clamp(Score2, 0, kMaxScore);
  DrawScore(Score1, 10, 32, x0, colourB);
  DrawScore(Score2, 0, 74, x0, colourB);
  if (Flash1 > 0 && Score1 != PrevScore1) DrawFlash(Score1, PrevScore1, Flash1, 10, 32, x0);
  if (Flash2 > 0 && Score2 != PrevScore2) DrawFlash(Score2, PrevScore2, Flash2, 0, 74, x0);
}

// Right-aligns the number with 30 pixels per digit: 123 lands at x0 + 204, 234 and 264. DrawBoard
// clamps the score beforehand, so there is no minus sign to upset the sprite index.
void GuildWarUI::DrawScore(int32_t score, int32_t entryBase, int32_t y, int32_t x0,
                           uint32_t colour) {
  const std::string digits = std::to_string(score);
  const int32_t n = static_cast<int32_t>(digits.size());
  for (int32_t j = 0; j < n; ++j) {
    jSprite* digit = GetEffectSpriteOfGroup80(entryBase + (digits[static_cast<size_t>(j)] - '0'));
    if (digit == nullptr) continue;
    digit->DrawFrameEx2(0, x0 + 294 + 30 * (j - n), y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
}

// Draws the old digits that changed, growing and fading over the new ones. A longer new score
// loses its leading digits to line up with the old: from 95 to 100 it compares "00" with "95" and
// pops both 9 and 5.
void GuildWarUI::DrawFlash(int32_t score, int32_t prev, int32_t flash, int32_t entryBase, int32_t y,
                           int32_t x0) {
  std::string cur = std::to_string(score);
  const std::string old = std::to_string(prev);
  if (cur.size() > old.size()) cur = cur.substr(cur.size() - old.size());
  const int32_t len = static_cast<int32_t>(old.size());
  // With flash at 40 the scale is 1.1 and the colour full; at 20 they are 1.6 and 127.
  const float scale = static_cast<float>(kFlashFrames - flash) / kFlashFrames + 1.1f;
  const int32_t c = std::clamp(static_cast<int32_t>(flash * 6.375), 0, 255);
  for (size_t j = 0; j < cur.size(); ++j) {
    // Only digits were written; an old negative sign has no digit to pop.
    if (cur[j] == old[j] || old[j] < '0' || old[j] > '9') continue;
    jSprite* digit = GetEffectSpriteOfGroup80(entryBase + (old[j] - '0'));
    if (digit == nullptr) continue;
    digit->DrawFrameEx2(0, x0 + 294 - 30 * len + 30 * static_cast<int32_t>(j), y, 0, scale, 0.0f,
                        Grey(c, c), 0.0f, 0.0f);
  }
}

}  // namespace vaelmoor
