/*
 * Keeps the state of a two-sided field event and ends the player's part in it.
 * OnFactionZoneMessage stores the received state and side in the one FactionZoneEvent, and Update
 * later weighs that state together with ActionBlock to choose a notice. When the player stands on
 * an event map of the side's own theme, Update also sends a map move and resets the fields,
 * keeping State. The display methods just set frame counters.
 */
#include "features/faction_zone/faction_zone_event.h"

#include "features/features_state.h"
#include "features/field_handlers/field_record_copy.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "platform/crt_random.h"
#include "scripting/script_game_values.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor {

namespace {

constexpr int32_t kResetState = 100;
constexpr int32_t kFadeFrames = 40;

struct FactionWarpPoint {
  uint16_t theme, stage, x, y;
};
// The row is the side, and its theme column has to match that side's theme, 10 for side 0 and 15
// for side 1. Update picks the point with CrtRand() % 8, so a different number of points needs
// that 8 changed too.
constexpr FactionWarpPoint kWarpPoints[2][8] = {{{10, 1, 1400, 1000},
                                                 {10, 1, 3400, 1000},
                                                 {10, 2, 1400, 1000},
                                                 {10, 2, 4000, 1000},
                                                 {10, 3, 1500, 850},
                                                 {10, 3, 4000, 850},
                                                 {10, 4, 1400, 950},
                                                 {10, 4, 3400, 950}},
                                                {{15, 1, 1450, 1000},
                                                 {15, 1, 3400, 1000},
                                                 {15, 2, 1500, 1000},
                                                 {15, 2, 3200, 1050},
                                                 {15, 3, 1700, 1000},
                                                 {15, 3, 4000, 1000},
                                                 {15, 4, 1700, 1000},
                                                 {15, 4, 3700, 1000}}};
// Indexed by side, then by reason: side 1 with reason 2 gives 1063064.
constexpr int32_t kResultTexts[2][3] = {{1063060, 1063059, 1063061}, {1063063, 1063062, 1063064}};

void Notice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 50, 255, 50, 1000);
}

}  // namespace

FactionZoneEvent::FactionZoneEvent() = default;

void FactionZoneEvent::Reset() {
  State = PendingRequest = -1;
  ActionBlock = Progress = OwnerSide = -1;
  CountdownA = CountdownB = WarpCountdown = -1;
  SetFullInterface();
  ClearDisplayTimers();
}

void FactionZoneEvent::ClearDisplayTimers() {
  Shown = 0;
  FadeInFrames = FadeOutFrames = 0;
  for (int32_t& frames : DisplayFrames) frames = 0;
}

// Starting one fade zeroes the other's frames, so the two never run together. Shown keeps its
// value when the fade-out starts; ClearDisplayTimers sets it to 0.
void FactionZoneEvent::SetShown(uint8_t shown) {
  if (shown != 0) {
    FadeInFrames = kFadeFrames;
    FadeOutFrames = 0;
    Shown = shown;
  } else {
    FadeOutFrames = kFadeFrames;
    FadeInFrames = 0;
  }
}

bool FactionZoneEvent::LoadSprites() {
  return true;
}

// The hiding mode's 0 is the stage's full interface.
void FactionZoneEvent::SetFullInterface() {
  if (g_pMyStage != nullptr) g_pMyStage->WindowsData().InterfaceMode = -1;
}

void FactionZoneEvent::Update(int32_t side, int32_t reason) {
  const StageState& stage = GetStageState();
  if (side == -1) side = stage.CurrentTheme == 10 ? 0 : stage.CurrentTheme == 15 ? 1 : -1;
  if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) minimap->SetVisible(1);
  const bool own_theme =
      (side == 0 && stage.CurrentTheme == 10) || (side == 1 && stage.CurrentTheme == 15);
  if (own_theme) {
    // Progress has to be read before it is set to 1 below. A Progress of 4 drops State to -1, so
    // the tests for states 2 and 4 fail in this call.
    if (Progress == 4) State = -1;
    PendingRequest = -1;
    Progress = 1;
    SetShown(0);
    SetFullInterface();
  }
  if (side != 0 && side != 1) return;
  if (State == 2 && PendingRequest != 1) {
    Notice(side == 0 ? 1063057 : 1063058);
  } else if (State == 4 || ActionBlock == 0) {
    // A reason outside 0 to 2, such as the -1 from the reply case, gives no notice but still
    // counts in ResultCount.
    if (reason >= 0 && reason <= 2) Notice(kResultTexts[side][reason]);
    ++ResultCount;
    if (own_theme) ActionBlock = -1;
  }
  if (!IsFactionZoneEventMap(0) || !own_theme) return;
  const FactionWarpPoint& point = kWarpPoints[side][CrtRand() % 8];
  const FieldMsg133 move = BuildFieldMsg133(point.theme, point.stage, point.x, point.y);
  GetFieldServer().SendMapMove(move.data());
  // Reset would set State to -1, so it is saved here and put back afterwards. Reset also ends the
  // fade-out started above, because it zeroes the fade frames.
  const int32_t kept = State;
  Reset();
  State = kept;
}

void OnFactionZoneMessage(const uint8_t* message, size_t available) {
  // Both words must have arrived: a cut message would read as side and state -1.
  if (available < FieldMsg351::kBytes) return;
  const FieldMsg351 m = CopyFieldRecord<FieldMsg351>(message, available);
  FactionZoneEvent& event = GetFeaturesState().FactionZone;
  event.State = m.I32(16);
  // Reset has to run before OwnerSide is stored, or it would wipe the side of this message. After
  // state 100, State is -1, and that value goes on to SetFactionOnOffValue.
  if (event.State == kResetState) event.Reset();
  event.OwnerSide = m.I32(12);
  SetFactionOnOffValue(static_cast<uint32_t>(event.State));
}

}  // namespace vaelmoor
