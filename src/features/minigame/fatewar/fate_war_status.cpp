/*
 * Keeps the client's picture of the war and steps it. Message handlers copy scores, ranking and
 * own score out of raw bytes after checking the length. Update() runs the per-frame counters,
 * while DrawStageHook() fades the entry notice, which on ending off the war map leads through
 * SetNoticeMode() to the entry dialog. Much hangs on the state field: at 0 DrawStageHook() calls
 * Reset() on each pass, so war data stored in that state is gone at the next draw. Marks and kill
 * counts live in fixed tables where an id of -1 means a free slot.
 */
#include "features/minigame/fatewar/fate_war_status.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "core/text_buffers.h"
#include "field/field_state.h"
#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/code_page.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_drawing.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kScoresBytes = 172;
constexpr size_t kRankingBytes = 136;
constexpr size_t kOwnScoreBytes = 20;
constexpr int32_t kEmptyRankName = 1063084;
constexpr int32_t kGainedScoreRise = 80;
// The frame loop's counter runs 0..2400; one second is the frames whose counter ends in 39.
constexpr int32_t kSecondFrames = 40;

// Does no bounds check; the handlers compare the message size with the constants above before
// their first read.
int32_t MsgI32(const uint8_t* message, size_t at) {
  return static_cast<int32_t>(GetLe32(message + at));
}

}  // namespace

bool FateWarTheme77() {
  return GetStageState().CurrentTheme == 77;
}

bool IsFateWarMap(int32_t theme, int32_t stage) {
  return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28;
}

bool IsFateWarActiveHere() {
  const StageState& s = GetStageState();
  return GetFateWarStatus().GetState() == 1 &&
         GetMyCharSelect().GetChannelIndex() == FateWarStatus::kWarChannel &&
         IsFateWarMap(s.CurrentTheme, s.CurrentStage);
}

FateWarStatus::FateWarStatus()
    : bannerKind(FateWarAnnounce.kind),
      bannerTimer(FateWarAnnounce.timer),
      delayedEntryPending(FateWarAnnounce.pending),
      delayedEntryTimer(FateWarAnnounce.pendingDelay),
      delayedEntrySide(FateWarAnnounce.pendingSide),
      entryNoticeArmed(FateWarAnnounce.warEntered) {
  markedIds.fill(-1);
  bannerKind = -1;
}

FateWarStatus::~FateWarStatus() {
  Reset();
}

// Clears the war's data but keeps the sprites, bandFull, announcementNumber and the direction
// fields, which ResetFateWarStatus() deals with. It must stay cheap and repeatable, since
// DrawStageHook() runs it on each pass in state 0.
void FateWarStatus::Reset() {
  state = 0;
  activeFlag = 0;
  side = 0;
  ownKillCount = 0;
  noticePhase = 0;
  noticeAlpha = 0;
  noticeHold = 0;
  secondsLeft = 0;
  for (std::u16string& name : rankNames) name.clear();
  rankScores.fill(0);
  zoneScores = {};
  bandCounts = {};
  gainedScore = 0;
  totalScore = 0;
  gainedScoreRise = 0;
  resultValues.fill(0);
  killTable.fill(KillEntry{});
  markedIds.fill(-1);
  bannerKind = -1;
  bannerTimer = 0;
  delayedEntryPending = 0;
  delayedEntryTimer = 0;
  // The int8_t cast in StepDelayedEntry() turns 255 into -1, so for faction 2 neither a side's
  // count nor a side's message picture is chosen.
  delayedEntrySide = 255;
  entryNoticeArmed = 0;
}

void FateWarStatus::LoadSprites() {
  LoadUISprite(entryIcon, u"FB_OutsideIcon.spr");
  LoadUISprite(scoreBoard, u"Faction_War_Score_Board.spr");
  LoadUISprite(zoneDigits, u"ChaosWar_Score_Number.spr");
  LoadUISprite(banner, u"Faction_War_Start_End.spr");
  LoadUISprite(killMarks, u"fate_kill.spr");
  LoadUISprite(timeAndRanking, u"fatewar_timeAndScoreUI.spr");
  LoadUISprite(stateSprite, u"fatewar_currstate.spr");
  LoadUISprite(gainedDigits, u"fatewar_mygetscore.spr");
  LoadUISprite(timeDigits, u"fatewar_timenumber.spr");
  LoadUISprite(direction, u"fatewar_direction.spr");
  LoadUISprite(directionMessages, u"fatewar_message.spr");
  LoadUISprite(factionHelp, u"static_fb_faction_help.spr");
  CreatePunishEffect();
}

void FateWarStatus::CreatePunishEffect() {
  // The effect holds plain pointers to punishSprite and punishMotions, so it goes first, before
  // loading replaces what they point to. If loading fails it stays empty, and UpdateMember() then
  // ignores its calls.
  punishEffect.reset();
  if (!LoadUISpriteFolder(punishSprite, u"Whisper_Punish.spr", punishMotions,
                          u"Whisper_Punish.mot") ||
      !punishSprite || !punishMotions)
    return;
  punishEffect = std::make_unique<jObject>();
  punishEffect->sprite = punishSprite.get();
  punishEffect->motionSet = punishMotions.get();
  punishEffect->SetMotion(0);
  punishEffect->SetFrame(0);
  punishEffect->typeId = 0;
  punishEffect->inUse = 1;
  punishEffect->active = 0;
  punishEffect->SetVisible(1);
  punishEffect->active = 1;
}

// An id already in the table is overwritten in place, a new one takes the first free slot, and
// only a full table falls back on slotHint. With no slot free and hint 2, the entry in slot 2 is
// replaced; with a hint out of range the count is dropped.
void FateWarStatus::StoreKillCount(int32_t slotHint, int32_t characterId, int32_t count) {
  KillEntry* candidate = nullptr;
  for (KillEntry& e : killTable)
    if (e.id == characterId) candidate = &e;
  if (candidate == nullptr) {
    auto empty = std::find_if(killTable.begin(), killTable.end(),
                              [](const KillEntry& e) { return e.id == -1; });
    if (empty != killTable.end())
      candidate = &*empty;
    else if (slotHint >= 0 && static_cast<size_t>(slotHint) < kKillSlots)
      candidate = &killTable[static_cast<size_t>(slotHint)];
  }
  if (candidate != nullptr) *candidate = {characterId, count};
}

int32_t FateWarStatus::GetKillCount(int32_t characterId) const {
  auto it = std::find_if(killTable.begin(), killTable.end(),
                         [characterId](const KillEntry& e) { return e.id == characterId; });
  return it != killTable.end() ? it->count : 0;
}

// Mode 1 puts the id in the first free slot, or drops it when none is free; other modes remove it.
// Both need a map view and a loaded effect.
void FateWarStatus::UpdateMember(int32_t mode, int32_t characterId) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr || !punishEffect) return;
  if (mode == 1) {
    auto free = std::find_if(markedIds.begin(), markedIds.end(), [](int32_t v) { return v < 0; });
    if (free != markedIds.end()) *free = characterId;
    return;
  }
  auto held = std::find(markedIds.begin(), markedIds.end(), characterId);
  if (held != markedIds.end()) *held = -1;
}

void FateWarStatus::ClearMembers() {
  markedIds.fill(-1);
  if (punishEffect) punishEffect->active = 0;
}

bool FateWarStatus::IsMarked(int32_t characterId) const {
  // Free slots hold -1, so without the first test a character id of -1 would count as marked.
  return characterId >= 0 &&
         std::find(markedIds.begin(), markedIds.end(), characterId) != markedIds.end();
}

bool FateWarStatus::IsRunningOnWarMap() const {
  const StageState& s = GetStageState();
  return state == 1 && IsFateWarMap(s.CurrentTheme, s.CurrentStage);
}

void FateWarStatus::Update() {
  StepDirection();
  if (gainedScoreRise > 0) --gainedScoreRise;
  // Counter values 39, 79 and so on up to 2399 each take one second off, 60 per run of the
  // counter. The next ranking message replaces this local count.
  if (UpdateFrameCounter % kSecondFrames == kSecondFrames - 1) --secondsLeft;
  if (punishEffect && punishEffect->active != 0 && g_pProject != nullptr)
    if (jMapView* view = g_pProject->GetMapView())
      if (const Rect* rect = view->GetViewRect()) punishEffect->ProcessInView(*rect);
  // The war's traffic is recorded under its own name; only the run's first title counts.
  if (IsRunningOnWarMap()) InitTextBuffers(u"FateWar");
}

void FateWarStatus::DrawStageHook() {
  if (state == 0) {
    Reset();
    return;
  }
  if (state == 3) DrawEntryNotice();
  if (state != 1) return;
  DrawEntryNotice();
  const StageState& s = GetStageState();
  if (GetMyCharSelect().GetChannelIndex() != kWarChannel ||
      !IsFateWarMap(s.CurrentTheme, s.CurrentStage) || g_pProject == nullptr)
    return;
  // The pet waits beside its owner for the whole war.
  if (jObject_PET* pet = g_pProject->GetPet(0); pet != nullptr && pet->GetShortValue() != 1)
    pet->ChangeState(1);
}

// Outside the themes skipped first, any mode but 1 rewinds the notice to its first phase. Mode 1
// opens the entry dialog, but only once the notice has finished (phase 3), in the war channel, for
// a player whose faction is not 255, and with no full band, active direction or open dialog in the
// way.
void FateWarStatus::SetNoticeMode(int32_t mode) {
  const StageState& s = GetStageState();
  if (s.CurrentTheme == 64 || (s.CurrentTheme == 1 && s.CurrentStage == 96)) return;
  if (mode != 1 || FateWarTheme77()) {
    noticePhase = 0;
    return;
  }
  const auto* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (state == 1 && GetMyCharSelect().GetChannelIndex() == kWarChannel &&
      !(s.CurrentTheme == 23 && (s.CurrentStage == 16 || s.CurrentStage == 17)) && own != nullptr &&
      own->m_nFaction != 255 && noticePhase == 3 &&
      GetWarResultPanicDialogs().FactionWarJoinDialog.visible == 0 && !bandFull && !directionActive)
    OpenEntryDialog();
}

void FateWarStatus::DrawEntryNotice() {
  const StageState& s = GetStageState();
  if (s.CurrentTheme == 64 || (s.CurrentTheme == 1 && s.CurrentStage == 96) ||
      entryNoticeArmed == 0 || FateWarTheme77() || noticePhase == 3)
    return;
  // Steps once per draw, not by the clock: alpha climbs by 4 and passes 255 on draw 64, holds for
  // 31 draws, then falls by 2 and drops below 0 on the 128th, 223 draws in all.
  switch (noticePhase) {
    case 0:
      noticeAlpha += 4;
      if (noticeAlpha > 255) {
        // Clamped because alpha becomes the top byte of a 32-bit colour below: 256 * 0x1000000
        // would wrap to 0 and blank the bar for a draw.
        noticeAlpha = 255;
        noticePhase = 1;
      }
      break;
    case 1:
      if (++noticeHold > 30) noticePhase = 2;
      break;
    case 2:
      noticeAlpha -= 2;
      if (noticeAlpha < 0) {
        // Must be set before SetNoticeMode(1) below, which opens the dialog only in phase 3.
        noticePhase = 3;
        noticeAlpha = 0;
        noticeHold = 0;
        if (!IsFateWarMap(s.CurrentTheme, s.CurrentStage)) SetNoticeMode(1);
      }
      break;
    default:
      break;
  }
  CTextRenderer* text = GetGuiServices().textRenderer;
  const int32_t width = GetScreenWidth();
  const int32_t half = GetScreenHeight() / 2;
  // At alpha 128 the bar is 0x80000000 and the text 0x80FF0000, so the two fade together.
  const uint32_t shade = static_cast<uint32_t>(noticeAlpha) * 0x1000000u;
  FillRect(0, half - 99, width, 35, shade);
  if (text == nullptr) return;
  const int32_t channel = GetMyCharSelect().GetChannelIndex();
  const std::u16string line = StringText(channel == 5 || channel == 15 ? 1063031 : 1063030);
  text->SelectFont(FontSlotText(FontFiles[2]));
  text->DrawText((width - text->GetTextWidth(line)) / 2, half - 91, line, 17, 1.0f,
                 shade + 0xFF0000u, 255, 0xFF000000u);
  text->Flush();
  text->SelectFont(FontSlotText(FontFiles[0]));
}

void FateWarStatus::OnScoresMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kScoresBytes) return;
  for (size_t k = 0; k < 4; ++k)
    for (size_t side = 0; side < 2; ++side) {
      // The message keeps both sides of a zone next to each other, while the tables are indexed by
      // side first. For k 2 and side 1 the score is read at 12 + 16 + 4 = 32 and the band count at
      // 44 + 16 + 4 = 64. Only the upper end is capped.
      zoneScores[side][k] = std::min(MsgI32(message, 12 + 8 * k + 4 * side), kScoreCap);
      bandCounts[side][k] = std::min(MsgI32(message, 44 + 8 * k + 4 * side), kScoreCap);
    }
}

void FateWarStatus::OnRankingMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kRankingBytes) return;
  secondsLeft = MsgI32(message, 132);
  for (size_t i = 0; i < kRankRows; ++i) {
    // Row 2 has its score at 112 + 8 = 120 and its name at 12 + 40 = 52.
    rankScores[i] = MsgI32(message, 112 + 4 * i);
    // A name without its zero ends at its 20 bytes, never in the next field.
    const auto* field = reinterpret_cast<const char*>(message + 12 + kNameBytes * i);
    const std::string_view narrow(field, strnlen(field, kNameBytes));
    if (narrow.empty()) {
      rankNames[i] = StringText(kEmptyRankName);
      continue;
    }
    std::u16string name = MultiByteToWide(ClientCodePage, narrow);
    // A field whose 20 bytes are all single-byte characters is cut to 19 here.
    if (name.size() > kNameBytes - 1) name.resize(kNameBytes - 1);
    rankNames[i] = std::move(name);
  }
}

void FateWarStatus::OnOwnScoreMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kOwnScoreBytes) return;
  gainedScore = MsgI32(message, 12);
  totalScore = MsgI32(message, 16);
  // Restarts the countdown that Update() lowers by one per call, so a second message within 80
  // updates begins it again.
  gainedScoreRise = kGainedScoreRise;
}

FateWarStatus& GetFateWarStatus() {
  static FateWarStatus status;
  return status;
}

void ResetFateWarStatus() {
  FateWarStatus& s = GetFateWarStatus();
  s.Reset();
  s.announcementNumber = 0;
  s.zoneIndex = -1;
  s.entryIconFrame = -1;
  s.bandFull = false;
  s.pointerOverEntryIcon = false;
  s.directionFrame = 0;
  s.directionPhase = 0;
  s.directionBarWidth = 0;
  s.directionSubPhase = 0;
  s.directionActive = false;
  s.directionMessage = -1;
  // Reset() leaves 255 here, so this line has to come after it.
  s.delayedEntrySide = 0;
  // The effect is released before the motions and the sprite it points to. LoadSprites() creates
  // all three again along with the other sprites.
  s.punishEffect.reset();
  s.punishMotions.reset();
  s.punishSprite.reset();
  for (std::unique_ptr<jSprite>* sprite :
       {&s.entryIcon, &s.scoreBoard, &s.zoneDigits, &s.banner, &s.killMarks, &s.timeAndRanking,
        &s.stateSprite, &s.gainedDigits, &s.timeDigits, &s.direction, &s.directionMessages,
        &s.factionHelp})
    sprite->reset();
}

}  // namespace vaelmoor
