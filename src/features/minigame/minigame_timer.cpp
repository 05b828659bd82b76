/*
 * Runs the pet-holding game as a small state machine on Phase: 1 counts down, 2 plays, 3 shows the
 * result. Start clears everything and fills the slots from the party; after that Update advances
 * one frame per call and Draw paints the same fields without changing them. Elapsed drives the
 * playing phase and Counter the other two, the playing phase setting Counter for the result that
 * follows. The phase itself changes through SetPhase or Start, not by the timers here. Every way
 * out goes through Reset, which also publishes the cleared state to the party window and the
 * stage.
 */
#include "features/minigame/minigame_timer.h"

#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "device/sound_front_ends.h"
#include "features/minigame/minigame_fireworks.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/party_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor::minigame {
namespace {

constexpr int32_t kFramesPerSecond = 40;
// Upper bound of the player indices scanned, 0 to 249.
constexpr int32_t kScenePlayers = 250;
// The Counter value at which the end banner gives way to the fireworks and the leader reports; 280
// frames are 7 seconds.
constexpr int32_t kResultFrames = 280;

// Both ends belong to the range: stages 10 and 29 pass, 30 does not.
bool OnGameStage(int32_t theme, int32_t stage) {
  return theme == 100 && stage >= 10 && stage <= 29;
}

void SendBytes(uint8_t* data, size_t size) {
  GetFieldServer().SendPacket(data, static_cast<int32_t>(size));
}

// The sound is placed at the own player, with a second point 50 units along the facing direction
// and 5 up; without a player nothing plays.
void PlayCountSound(int32_t id, const char* path) {
  jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (player == nullptr) return;
  const float x = static_cast<float>(player->GetX());
  const float y = static_cast<float>(player->GetY());
  PlaySound3D(id, path, x, y, x + 50.0f * static_cast<float>(player->GetDirection()), y - 5.0f, 0);
}

// The rows go only on request: Start merely hides the list, while the end of the result phase also
// empties it.
void HideResultDialog(bool clearRows) {
  CGUIDialog* dialog = FindDialog(MinigameHud::kResultDialog);
  if (dialog == nullptr) return;
  if (dialog->visible != 0) dialog->SetVisible(0);
  if (CGUIListControl* list = dialog->GetListControl(MinigameHud::kResultList)) {
    list->visible = 0;
    if (clearRows) list->RemoveAllRows();
  }
}

// The holding time as minutes, seconds and hundredths.
std::u16string ScoreText(const char16_t* format, int32_t frames) {
  // A frame is 2.5 hundredths, hence the 5 / 2 in whole numbers. 3130 frames give 1 minute, 18
  // seconds and 25 hundredths; the last part peaks at 97, for 39 frames.
  return FormatW(format, (frames / (kFramesPerSecond * 60)) % 60, (frames / kFramesPerSecond) % 60,
                 (frames % kFramesPerSecond) * 5 / 2);
}

// The clamp keeps an out-of-range alpha from spilling into wrong bits after the shift; the colour
// stays white.
uint32_t WithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

const Rect* CameraView() {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return nullptr;
  return g_pProject->GetMapView()->GetViewRect();
}

// A name into one of the message's 20-byte text fields through its setter.
void PutName(FieldMsg30& m, FieldMsg30& (FieldMsg30::*set)(size_t, uint8_t),
             const std::u16string& name) {
  // One byte more than the 20 that are sent leaves room for a terminator, and the buffer starts
  // zeroed.
  std::array<char, 21> narrow{};
  WideToAnsi(narrow.data(), name.c_str(), ClientCodePage, narrow.size());
  for (size_t i = 0; i < 20; ++i) (m.*set)(i, static_cast<uint8_t>(narrow[i]));
}

}  // namespace

void MinigameSlot::Init() {
  Id = -1;
  Name.fill(u'\0');
  Score = 0;
  Rank = 1;
  Holding = 0;
}

MinigameHud::MinigameHud() {
  for (MinigameSlot& s : Slots) s.Init();
  Reset();
}

// Defined here, where jSprite and ParticleManager are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
MinigameHud::~MinigameHud() = default;

// Leaves no game: timers and ids at -1, slots empty, sprites and particles freed. Publish comes
// last so that the readers get the cleared pair. Callers inside an update must return afterwards,
// since Particles is null and Counter is -1 from here on.
void MinigameHud::Reset() {
  Active = Phase = TimeLimit = Elapsed = Counter = -1;
  PetId = -1;
  for (MinigameSlot& s : Slots) s.Init();
  ReleaseSprites();
  Particles.reset();
  Publish();
}

void MinigameHud::SetPhase(int32_t phase) {
  Phase = phase;
  Publish();
}

// Both copies are plain snapshots, so code that changes Active or Phase has to call this again.
// The stage's copy is skipped while there is no stage.
void MinigameHud::Publish() const {
  GetUiState().Minigame.partyMatch = {Active, Phase};
  if (g_pMyStage != nullptr) g_pMyStage->OverlaysData().MiniGameCountdown = {Active, Phase};
}

// Reset has to come first, as it would wipe whatever was set before it. It already publishes -1
// for both values, so the closing Publish is what announces the new game. A limit of -1 selects
// 7200 frames, 3 minutes; Counter is left at -1 here.
void MinigameHud::Start(int32_t active, int32_t phase, int32_t timeLimit) {
  Reset();
  Active = active;
  Phase = phase;
  TimeLimit = timeLimit == -1 ? kDefaultTimeLimit : timeLimit;
  Elapsed = 0;
  if (g_pMyInfoState != nullptr && g_pMyInfoState->MiniGameReportCount > 0) {
    const FieldMsg108 report = BuildFieldMsg108(0, 10, 5, g_pMyInfoState->MiniGameReportByte, 1);
    GetFieldServer().SendFixed20(report.data());
  }
  HideResultDialog(false);
  FillParticipants();
  LoadSprites();
  PetId = kKeeperPet;
  Particles = std::make_unique<ParticleManager>();
  Particles->Enable();
  Publish();
}

// A member keeps its party index as slot number, so gaps in the party stay empty slots.
void MinigameHud::FillParticipants() {
  const auto& members = GetPartyState().PartyMemberList;
  for (size_t i = 0; i < members.size() && i < Slots.size(); ++i) {
    if (members[i].characterId < 0) continue;
    MinigameSlot& s = Slots[i];
    s.Init();
    s.Id = members[i].characterId;
    const std::u16string_view name = members[i].Name();
    // At most 19 characters are copied into the array Init has just zeroed, so the name always
    // ends in a zero, which ShowResults relies on.
    std::copy_n(name.begin(), std::min(name.size(), s.Name.size() - 1), s.Name.begin());
  }
}

// All or nothing: the chain stops at the first failure and the sprites loaded so far are released.
// Start ignores the result, so the drawing code tests its sprites for null.
bool MinigameHud::LoadSprites() {
  const bool ok = LoadUISprite(numbers1, u"f_number1.spr") &&
                  LoadUISprite(numbers2, u"f_number2.spr") &&
                  LoadUISprite(startSprite, u"minigame_start.spr") &&
                  LoadUISprite(endSprite, u"minigame_end.spr") &&
                  LoadUISprite(colonSprite, u"minigame_time_colon.spr") &&
                  LoadUISprite(commaSprite, u"minigame_time_comma.spr") &&
                  LoadUISprite(starSprite, u"minigame_own_star.spr");
  if (!ok) ReleaseSprites();
  return ok;
}

void MinigameHud::ReleaseSprites() {
  for (auto* s :
       {&numbers1, &numbers2, &startSprite, &endSprite, &colonSprite, &commaSprite, &starSprite})
    s->reset();
}

int32_t MinigameHud::FindOwnSlot() const {
  for (int32_t i = 0; i < kSlots; ++i)
    if (Slots[static_cast<size_t>(i)].Id == MyCharacterId) return i;
  return -1;
}

// Out-of-range slots are ignored, so the -1 of FindOwnSlot may be passed straight in.
void MinigameHud::RemoveParticipant(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  MinigameSlot& s = Slots[static_cast<size_t>(slot)];
  s.Init();
  // Must follow Init, which sets the rank to 1.
  s.Rank = -1;
}

// Acts on exactly one occupied slot; with none occupied the game is left as it is.
void MinigameHud::ResetIfAlone() {
  if (std::count_if(Slots.begin(), Slots.end(),
                    [](const MinigameSlot& s) { return s.Occupied(); }) == 1)
    Reset();
}

// Compares each pair of occupied slots once and moves the loser down one rank. On a tie the later
// slot loses, so ranks are distinct and run from 1 without gaps. Scores 50, 80, 50 give ranks 2,
// 1, 3.
void MinigameHud::ComputeRanks() {
  for (MinigameSlot& s : Slots)
    if (s.Occupied()) s.Rank = 1;
  for (size_t i = 0; i < Slots.size(); ++i) {
    if (!Slots[i].Occupied()) continue;
    for (size_t j = i + 1; j < Slots.size(); ++j) {
      if (!Slots[j].Occupied()) continue;
      if (Slots[i].Score < Slots[j].Score)
        ++Slots[i].Rank;
      else
        ++Slots[j].Rank;
    }
  }
}

// Empty slots are sent too, with score -1 and whatever rank they hold, so positions in the message
// match slot numbers; the count covers occupied slots only.
void MinigameHud::SendResults() {
  ComputeRanks();
  FieldMsg327 m;
  m.Init();
  static_assert(static_cast<size_t>(kSlots) <= FieldMsg327::kRankCount);
  uint32_t count = 0;
  for (size_t i = 0; i < Slots.size(); ++i) {
    const MinigameSlot& s = Slots[i];
    if (s.Occupied()) ++count;
    m.SetRank(i, s.Rank).SetScore(i, s.Occupied() ? s.Score : -1);
  }
  m.SetCount(count);
  SendBytes(m.data(), FieldMsg327::kSize);
}

// The test for a non-negative id keeps an empty first place from matching an own id that is itself
// negative.
bool MinigameHud::OwnIsLeader() {
  const auto& members = GetPartyState().PartyMemberList;
  return members[0].characterId >= 0 && members[0].characterId == MyCharacterId;
}

// The message must hold at least FieldMsg328::kBytes bytes, as it is copied unchecked. The
// leader's ranks already come from SendResults, so only the other members compute them here. A
// dialog that is already open is left alone, which prevents duplicate rows.
void MinigameHud::ShowResults(const uint8_t* message) {
  FieldMsg328 points;
  std::memcpy(points.data(), message, FieldMsg328::kBytes);
  if (!OwnIsLeader()) ComputeRanks();
  CGUIDialog* dialog = FindDialog(kResultDialog);
  if (dialog == nullptr || dialog->visible != 0) return;
  CGUIDialog::ClearFocus();
  dialog->SetVisible(1);
  dialog->focus = 1;
  CGUIListControl* list = dialog->GetListControl(kResultList);
  if (list == nullptr) return;
  list->visible = 1;
  // Walking the ranks upwards sorts the rows, and the break is enough because ranks are distinct.
  // Points are indexed by rank, not slot: rank 1 takes entry 0.
  for (int32_t r = 1; r <= kSlots; ++r) {
    for (const MinigameSlot& s : Slots) {
      if (!s.Occupied() || s.Rank != r) continue;
      if (list->AddRow(std::u16string(s.Name.data()), 0xFFFFFFFFu, 0, 1) < 0) return;
      const int32_t row = list->GetRowCount() - 1;
      list->SetCellText(row, 1, FormatW(u"%d", r));
      list->SetCellText(row, 2, ScoreText(u"%01d:%02d:%02d", s.Score));
      list->SetCellText(
          row, 3, FormatW(u"%d", static_cast<int32_t>(points.Points(static_cast<size_t>(r - 1)))));
      break;
    }
  }
}

// Builds a character-appear message locally and hands it to the handler OnCharacterAppear, so the
// pet's keeper enters the scene by that route. Outside theme 100, below stage 10 or without a
// stage nothing happens.
void MinigameHud::SpawnKeeper(const std::u16string& name, int32_t petId) {
  const StageState& state = GetStageState();
  if (state.CurrentTheme != 100 || state.CurrentStage < 10 || g_pMyStage == nullptr) return;
  FieldMsg30 m = BuildFieldMsg30(static_cast<uint32_t>(kEventHolderServerId), 100, 10, 700, 200, 2);
  PutName(m, &FieldMsg30::SetName, name);
  PutName(m, &FieldMsg30::SetPetName, name);
  PutName(m, &FieldMsg30::SetSecondName, StringText(1012100));
  m.SetLookBytes(0, 40).SetLookBytes(5, 1).SetVisibilityMode(1);
  m.SetE4(9010011)
      .SetE7(8710013)
      .SetE8(9410011)
      .SetE5(8610011)
      .SetE6(9110011)
      .SetE1(8110011)
      .SetE2(9510011)
      .SetE3(8493011)
      .SetBaseLookId(9000006);
  m.SetPetId(static_cast<uint32_t>(petId)).SetPetLevel(1).SetPetFlag(1);
  m.SetPetValue1(1).SetPetValue2(1).SetPetExp(0).SetPetDecoId(0).SetPetOption(0xFFFFFFFFu);
  m.SetPartByte(0);
  OnCharacterAppear(*g_pMyStage, m);
}

// Credits at most one holder per call with one frame. The own character is asked first; only when
// it has no pet does the scan over the scene's players begin.
void MinigameHud::CountHolder() {
  for (MinigameSlot& s : Slots) s.Holding = 0;
  if (g_pProject == nullptr) return;
  // The return inside leaves only this lambda. An id without a slot scores nothing, yet the caller
  // still stops searching.
  auto credit = [this](int32_t id) {
    for (MinigameSlot& s : Slots) {
      if (s.Id != id) continue;
      ++s.Score;
      s.Holding = 1;
      return;
    }
  };
  if (g_pProject->FindPetByOwnerId(MyCharacterId, 0) != nullptr) {
    credit(MyCharacterId);
    return;
  }
  for (int32_t i = 0; i < kScenePlayers; ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || p->inUse == 0 || p->active == 0) continue;
    jObject_PET* pet = g_pProject->FindPetByOwnerId(p->GetServerId(), 0);
    // A pet following the event holder is still with its keeper, so it counts for nobody.
    if (pet == nullptr || pet->GetFollowTarget() == nullptr ||
        pet->GetFollowTarget()->GetServerId() == kEventHolderServerId)
      continue;
    credit(p->GetServerId());
    return;
  }
}

void MinigameHud::CheckEnd() {
  if (TimeLimit == -1 && Elapsed == -1) return;
  const StageState& state = GetStageState();
  // The unsigned comparison covers both ends at once: a remaining time of -1 wraps to 4294967295
  // and exceeds 7200, while 0 still passes. The warp target is checked as well as the current map.
  if (static_cast<uint32_t>(TimeLimit - Elapsed) > static_cast<uint32_t>(kDefaultTimeLimit) ||
      !OnGameStage(state.CurrentTheme, state.CurrentStage) ||
      !OnGameStage(state.WarpTheme, state.WarpStage))
    Reset();
}

void MinigameHud::Update() {
  if (Active != 1) return;
  switch (Phase) {
    case 1:
      UpdateCountdown();
      break;
    case 2:
      UpdatePlaying();
      break;
    case 3:
      UpdateResult();
      break;
    default:
      break;
  }
}

void MinigameHud::UpdateCountdown() {
  const StageState& state = GetStageState();
  // The map is checked only in the last 40 frames of the countdown. A player who is elsewhere by
  // then, or warping elsewhere, leaves the game; the return keeps the rest from working on the
  // Counter that Reset has set to -1.
  if (Counter <= kFramesPerSecond && (!OnGameStage(state.CurrentTheme, state.CurrentStage) ||
                                      !OnGameStage(state.WarpTheme, state.WarpStage))) {
    auto leave = BuildFieldMsg325();
    SendBytes(leave.data(), leave.size());
    Reset();
    auto close = BuildFieldMsg159();
    SendBytes(close.data(), FieldMsg159::kBytes);
    SetQuitFlag(true);
    return;
  }
  if (Counter != 0) --Counter;
  // Runs on the value already lowered: ticks fall on 56, 96, 136 and so on, once per 40 frames,
  // and the start sound on 40, the first frame Draw shows the start banner.
  if (Counter % kFramesPerSecond == 16 && Counter > kFramesPerSecond)
    PlayCountSound(494, "sound/ETC/countdown.wav");
  else if (Counter == kFramesPerSecond)
    PlayCountSound(495, "sound/ETC/countbegin.wav");
}

void MinigameHud::UpdatePlaying() {
  // True only while exactly 7200 frames remain, with the default limit the first playing frame. It
  // has to be tested before Elapsed grows, or the keeper would not be spawned.
  if (TimeLimit - Elapsed == kDefaultTimeLimit) {
    SpawnKeeper(StringText(1160140), PetId);
    if (OwnIsLeader()) {
      FieldMsg321 entered = BuildFieldMsg321(kEventHolderServerId);
      SendBytes(entered.data(), FieldMsg321::kSize);
    }
    // Preloads the result phase: 120 frames of end banner down to 280, then 280 frames of
    // fireworks.
    Counter = 400;
  }
  CountHolder();
  ++Elapsed;
  CheckEnd();
}

void MinigameHud::UpdateResult() {
  // With Elapsed at -1, StarFrame switches to Counter.
  TimeLimit = Elapsed = -1;
  // Counter passes 280 once on its way down, so the report goes out a single time, and only from
  // the leader.
  if (Counter == kResultFrames && OwnIsLeader()) SendResults();
  // One frame in four on average launches a firework, with an effect from 118 to 122.
  if (Counter < kResultFrames && Particles != nullptr && CrtRand() % 4 == 0)
    EmitMinigameFirework(*Particles, 118 + CrtRand() % 5, 50.0f);
  if (Counter == 0) {
    HideResultDialog(true);
    Reset();
    // Reset has freed the particles and set Counter to -1; going on would lower it further.
    return;
  }
  --Counter;
  if (Particles != nullptr) Particles->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}

int32_t MinigameHud::StarFrame() const {
  return (Elapsed == -1 ? Counter : Elapsed) % 4;
}

void MinigameHud::Draw() {
  if (Active != 1) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (Phase == 1) {
    // The start banner grows as Counter falls: scale 0.1 at 40, 4.1 at 0.
    if (Counter <= kFramesPerSecond) {
      if (startSprite != nullptr)
        startSprite->DrawFrameEx2(0, w / 2, h / 2 - 100, 1,
                                  static_cast<float>(41 - Counter) / 10.0f, 0.0f, 0xFFFFFFFFu, 0.0f,
                                  0.0f);
      return;
    }
    // Position within the current second, falling from 39 to 0. The digit fades out over the last
    // 20 frames: at 10 the alpha is 127.
    const int32_t m = Counter % kFramesPerSecond;
    const int32_t alpha =
        m < 20 ? static_cast<int32_t>(static_cast<float>(m) / 20.0f * 255.0f) : 255;
    const int32_t y = m < 30 ? h / 2 - 100 : h / 2 - 100 + h * (m - 10) / 40;
    DrawNumber(w / 2, y, Counter, alpha, 1.0f);
  } else if (Phase == 2) {
    DrawNumber(w / 2, 25, TimeLimit - Elapsed, 255, 1.0f);
    DrawScores();
  } else if (Phase == 3) {
    DrawNumber(w / 2, 25, 0, 255, 1.0f);
    DrawScores();
    if (Counter >= kResultFrames) {
      if (endSprite != nullptr)
        endSprite->DrawFrameEx2(0, w / 2, h / 2 - 100, 1,
                                static_cast<float>(Counter - kResultFrames + 1) / 10.0f, 0.0f,
                                0xFFFFFFFFu, 0.0f, 0.0f);
    } else if (Particles != nullptr) {
      DrawMinigameFireworks(*Particles);
    }
  }
}

// Alpha and scale matter only in phase 1, which shows one digit of whole seconds: 120 frames draw
// a 3. The other phases draw the clock, frozen at zero outside phase 2.
void MinigameHud::DrawNumber(int32_t x, int32_t y, int32_t value, int32_t alpha, float scale) {
  if (numbers1 == nullptr || numbers2 == nullptr) return;
  if (Phase == 1) {
    const int32_t n = value / kFramesPerSecond;
    if (n >= 0 && n <= 9)
      numbers1->DrawFrameEx2(n, x, y, 1, scale, 0.0f, WithAlpha(alpha), 0.0f, 0.0f);
    return;
  }
  DrawClock(x, y, Phase == 2 ? value : 0);
  (void)alpha;
}

void MinigameHud::DrawClock(int32_t x, int32_t y, int32_t t) {
  const uint32_t c = WithAlpha(255);
  auto digit = [&](int32_t d, int32_t at) {
    numbers2->DrawFrameEx2(d, at, y, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  };
  const std::array<int32_t, 5> d = ClockDigits(t);
  digit(d[0], x - 50);
  digit(d[1], x - 20);
  if (colonSprite != nullptr)
    colonSprite->DrawFrameEx2(0, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  digit(d[2], x + 20);
  digit(d[3], x + 50);
  if (commaSprite != nullptr)
    commaSprite->DrawFrameEx2(0, x + 70, y + 11, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  digit(d[4], x + 90);
}

// Expects t of 0 or more, as the digits serve as sprite frames. For 3130 frames the result is 0,
// 1, 1, 8, 2, read as 01:18 and 2 tenths.
std::array<int32_t, 5> MinigameHud::ClockDigits(int32_t t) {
  const int32_t seconds = (t % 2400) / kFramesPerSecond;
  const int32_t hundredths = (t % kFramesPerSecond) * 5 / 2;
  return {t / 24000, (t / 2400) % 10, seconds / 10, seconds % 10, hundredths / 10};
}

void MinigameHud::DrawScores() {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const int32_t w = GetScreenWidth();
  const Rect* view = CameraView();
  const CGUIDialog* party = FindDialog(kPartyMemberDialogId);
  // From here to the end font 1 is selected, and the last line brings back font 0. An early return
  // in between would leave the wrong font for later text.
  text->Flush();
  text->SelectFont(FontSlotText(FontFiles[1]));
  const int32_t own = FindOwnSlot();
  // Counts the other members drawn so far, so their lines stay packed whatever their slot: the
  // first sits 18 below the party window's top, the next 66.
  int32_t k = 0;
  for (int32_t i = 0; i < kSlots; ++i) {
    const MinigameSlot& s = Slots[static_cast<size_t>(i)];
    if (!s.Occupied()) continue;
    const uint32_t colour = s.Holding != 0 ? 0xFFFA0000u : 0xFF00FA00u;
    const std::u16string score = ScoreText(u"%02d:%02d:%02d", s.Score);
    jObject* figure = nullptr;
    if (i == own) {
      text->DrawText(w / 2 - 20, 50, score, TextDrawFlags::kDraw, 1.2f, colour, 255, 0xFF000000u);
      if (g_pProject != nullptr) figure = g_pProject->GetMyPlayer();
    } else {
      const int32_t x = party != nullptr ? party->x : 0;
      const int32_t y = party != nullptr ? party->y : 0;
      text->DrawText(x + 140, y + 18 + 48 * k, score, TextDrawFlags::kDraw, 0.66f, colour, 255,
                     0xFF000000u);
      ++k;
      for (int32_t p = 0; g_pProject != nullptr && p < kScenePlayers; ++p) {
        jObject_Player* player = g_pProject->GetPlayer(p);
        if (player != nullptr && player->inUse != 0 && player->GetServerId() == s.Id) {
          figure = player;
          break;
        }
      }
    }
    // The star needs a holder present in the scene, a camera view and its sprite; the score above
    // is drawn regardless.
    if (s.Holding == 0 || figure == nullptr || view == nullptr || starSprite == nullptr) continue;
    int32_t sx = 0, sy = 0;
    figure->GetScreenPos(*view, &sx, &sy);
    starSprite->DrawFrameEx2(StarFrame(), sx, sy - 96, 1, 1.0f, 0.0f,
                             i == own ? 0xFFFFFFFFu : 0xFF00FFFAu, 0.0f, 0.0f);
  }
  text->Flush();
  text->SelectFont(FontSlotText(FontFiles[0]));
}

MinigameHud& TheMinigameHud() {
  return ProcessOwned<MinigameHud>();
}

}  // namespace vaelmoor::minigame
