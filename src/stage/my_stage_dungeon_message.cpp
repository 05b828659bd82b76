// The dungeon message: a dungeon text (from the dungeon table or sent as text) or the boss
// gauge switched on or off.

#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "field/field_msg_builders.h"
#include "objects/monster_object.h"
#include "platform/code_page.h"
#include "stage/boss_gauge.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_record_helpers.h"
#include "stage/stage_state.h"
#include "tables/resource_path_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The limit serves twice: SentText also caps the converted text at 256 UTF-16 units with it.
constexpr size_t kTextBytes = 256;
constexpr int32_t kSentTextFrames = 400;

// The sent text: its 256-byte field up to the first zero (an unterminated field ends with the
// field), converted from the client's code page, at most 256 characters.
std::u16string SentText(const FieldMsg481& message) {
  const auto bytes = message.TextBytes();
  const char* field = reinterpret_cast<const char*>(bytes.data());
  // strnlen stops at the field's end, so a field of 256 non-zero bytes is read as 256 bytes and
  // never beyond.
  std::u16string text =
      MultiByteToWide(ClientCodePage, std::string_view(field, strnlen(field, bytes.size())));
  if (text.size() > kTextBytes) text.resize(kTextBytes);
  return text;
}

// Every field is reset before the text is looked up, so an id that matches no entry leaves the
// timer and duration at 0 and the camera still.
void StartDungeonText(MyStage& stage, int32_t kind, int32_t id, const FieldMsg481& message) {
  stage.InDun().InDunTextAlpha = 0;
  // Kind 1 gives result 0, kind 5 gives 2, and the other two kinds that reach this function, 2 and
  // 6, give 1.
  stage.InDun().InDunResultKind = kind == 1 ? 0 : kind == 5 ? 2 : 1;
  stage.InDun().InDunCameraX = 0;
  stage.InDun().InDunCameraY = 0;
  stage.InDun().InDunTextTimer = 0;
  stage.InDun().InDunTextDuration = 0;
  stage.InDun().InDunCameraMove = 0;
  stage.InDun().InDunEntryId = id;
  stage.InDun().InDunMessageKind = kind;
  if (id == -1) {
    // Timer and duration start equal, here and for table entries; the duration keeps the full
    // length beside the timer.
    stage.InDun().InDunTextTimer = stage.InDun().InDunTextDuration = kSentTextFrames;
    stage.InDun().InDunDirectText = SentText(message);
    return;
  }
  for (const InDunEntry& entry : stage.InDun().InDunEntries) {
    if (entry.Id != id) continue;
    stage.InDun().InDunTextTimer = stage.InDun().InDunTextDuration = TextTimeFrames(entry.ShowTime);
    stage.InDun().InDunCameraX = entry.CameraX;
    stage.InDun().InDunCameraY = entry.CameraY;
    // The camera moves only when both coordinates are set; an entry with CameraX 300 and CameraY
    // -1 keeps it still.
    stage.InDun().InDunCameraMove = entry.CameraX != -1 && entry.CameraY != -1 ? 1 : 0;
    return;
  }
}

// Without a scene or a monster of this id nothing changes, and a gauge already shown stays with
// its old boss.
void StartBossGauge(MyStage& stage, int32_t id) {
  if (g_pProject == nullptr) return;
  const jObject_Monster* boss = g_pProject->FindMonsterById(id);
  if (boss == nullptr) return;
  GetStageState().BossMonsterKind = boss->GetTypeId();
  // A gauge already on screen is not loaded again: a second message only changes the boss's id and
  // kind.
  if (stage.Combat().BossGaugeShown == 0) {
    raid::BossGauge& gauge = raid::GetFieldBossGauge();
    gauge.Reset();
    std::u16string path;
    if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, u"BossGauge.spr");
    // Full at the dungeon's value, in eight segments.
    gauge.Load(path);
    gauge.SetMax(stage.InDun().BossGaugeValue, 8);
    gauge.SetFilling(false);
  }
  stage.Combat().BossMonsterId = id;
  stage.Combat().BossGaugeShown = 1;
}

}  // namespace

void OnDungeonMessage(MyStage& stage, const FieldMsg481& message) {
  const int32_t kind = message.Kind();
  const int32_t id = message.Id();
  switch (kind) {
    case 1:
    case 2:
    case 5:
    case 6:
      StartDungeonText(stage, kind, id, message);
      break;
    case 3:
      StartBossGauge(stage, id);
      break;
    case 4:
      stage.Combat().BossGaugeShown = 0;
      // The value goes back to -1 with the gauge, so a later StartBossGauge needs a new
      // BossGaugeValue set first.
      stage.InDun().BossGaugeValue = -1;
      raid::GetFieldBossGauge().Reset();
      break;
    default:
      break;
  }
}

void ShowDungeonText(MyStage& stage, std::u16string_view text, uint16_t kind) {
  // The message is handled as a received one, so only kinds 1, 2, 5 and 6 show the text, which
  // passes through the client's code page and back.
  FieldMsg481 message = BuildFieldMsg481(kind, -1);  // id -1: the text travels in the message
  const auto field = message.TextBytes();
  PutCodePageField(field.data(), field.size(), ClientCodePage, text);
  OnDungeonMessage(stage, message);
}

}  // namespace vaelmoor
