#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "field/field_entry_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/text_codec.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

constexpr size_t kMapOrderBytes = 20;
constexpr size_t kAppearanceNameAt = 16;
constexpr size_t kAppearanceNameBytes = 20;
constexpr size_t kAppearanceThemeAt = 56;
constexpr size_t kAppearanceStageAt = 58;
constexpr size_t kAppearancePublicAt = 230;
constexpr size_t kAppearanceLocalAt = 234;
constexpr size_t kAppearancePortAt = 238;

struct StartPoint {
  int32_t theme, stage, x, y;
};
// Where theme -1, stage -1 sends a character: one of the eight start points of theme 1.
constexpr StartPoint kStartPoints[8] = {{1, 1, 1200, 1200}, {1, 1, 3900, 1350}, {1, 2, 2200, 1200},
                                        {1, 2, 4100, 1200}, {1, 3, 1900, 1400}, {1, 3, 3200, 1400},
                                        {1, 4, 2000, 1100}, {1, 4, 4000, 1000}};

void ShowDialog(uint32_t id, uint8_t on) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(on);
}

std::string DottedAddress(const uint8_t* octets) {
  return FormatA("%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
}

// The name field up to its terminator or the field's end, whichever comes first.
std::u16string FieldName(const uint8_t* field) {
  return DecodeNameField(reinterpret_cast<const char*>(field), kAppearanceNameBytes, 0);
}

void FillPeerFromAppearance(const FieldMsg30& r) {
  const std::u16string name = FieldName(r.data() + kAppearanceNameAt);
  SetPeerSlot(static_cast<int32_t>(r.U32(12)), DottedAddress(r.data() + kAppearancePublicAt),
              DottedAddress(r.data() + kAppearanceLocalAt), name, name, r.U16(kAppearancePortAt),
              static_cast<int16_t>(r.U16(kAppearanceThemeAt)),
              static_cast<int16_t>(r.U16(kAppearanceStageAt)));
}

}  // namespace

// Message 28: the server puts the own character on a map.
void OnMapChangeOrder(CFieldServer& link, const uint8_t* message, size_t available) {
  if (message == nullptr || !LongEnough(28, available, kMapOrderBytes)) return;
  FieldStagePort& stage = GetFieldStagePort();
  int32_t theme = static_cast<int16_t>(GetLe16(message + 12));
  int32_t map_stage = static_cast<int16_t>(GetLe16(message + 14));
  int32_t x = static_cast<int16_t>(GetLe16(message + 16));
  int32_t y = static_cast<int16_t>(GetLe16(message + 18));

  ShowDialog(28000, 1);
  CGUIDialog::ClearFocus();
  if (theme == -1 && map_stage == -1) {
    CrtSrand(TickCount());
    const StartPoint& start = kStartPoints[CrtRand() % 8];
    theme = start.theme;
    map_stage = start.stage;
    x = start.x;
    y = start.y;
  } else if (theme == 0 && map_stage == 0) {
    x = 140;
    y = 830;
  }
  const std::u16string own_name = GetFieldEntryPort().MyCharacterName();
  SetPeerSlot(MyCharacterId, OwnPublicIpText, OwnPublicIpText, own_name, own_name,
              HostToNetwork16(UdpPort), theme, map_stage);

  stage.SetCurrentMap(theme, map_stage);
  stage.SetWarpTarget(theme, map_stage, x, y);
  stage.ChangeMap(theme, map_stage, x, y);

  ShowDialog(20000, 1);
  ShowDialog(22100, 1);
  CGUIDialog::ClearFocus();
  link.SendMsg228(3);
  link.SendMsg228(2);
  link.SendMsg228(8);
}

// Message 30: one character's appearance. The own one completes the arrival on the map; another
// one on the own map is created and gets its peer slot.
void OnCharacterInfo(const uint8_t* message, size_t available) {
  if (message == nullptr || !LongEnough(30, available, FieldMsg30::kBytes)) return;
  FieldStagePort& stage = GetFieldStagePort();
  FieldMsg30 r;
  r.Init();
  r.CopyReceived(message, available);
  const auto index = static_cast<int32_t>(r.U32(12));
  const int32_t theme = static_cast<int16_t>(r.U16(kAppearanceThemeAt));
  const int32_t map_stage = static_cast<int16_t>(r.U16(kAppearanceStageAt));

  if (index == MyCharacterId) {
    stage.SetCurrentMap(theme, map_stage);
    FieldMsg30 first = r;
    stage.OnCharacterAppear(first);
    FillPeerFromAppearance(r);
    stage.ClearMapChangePending();
    const bool tutorial = theme == 0;
    ShowDialog(20000, tutorial ? 0 : 1);
    ShowDialog(22100, tutorial ? 0 : 1);
    if (!tutorial) CGUIDialog::ClearFocus();
    ShowDialog(18000, 1);
    ChapterIndex = kChapterStage;
    ChapterPhase = 3;
  } else {
    const int32_t warp_theme = stage.WarpTheme();
    const int32_t warp_stage = stage.WarpStage();
    if ((warp_theme == 1 && warp_stage >= 90 && warp_stage <= 95) || warp_theme == 77) return;
    if (theme == CurrentTheme() && map_stage == CurrentStage()) {
      FieldMsg30 first = r;
      stage.OnCharacterAppear(first);
      ResetPeerSlot(index);
      FillPeerFromAppearance(r);
    }
    if (stage.TutorialGuideExists()) stage.AddTutorialPlayer(index);
  }
  FieldMsg30 last = r;
  stage.OnCharacterAppear(last);
}

}  // namespace vaelmoor
