/*
 * Turns a stall message into a shop keeper object in the scene. StallKeeperHandler deals with the
 * notice-only code, marks the own stall as open, then filters by stage and mode before KeeperFor
 * picks an object and SetUpKeeper fills it from the record. For the own stall the stage number is
 * stored last, once a keeper has been placed, and a mode 3 message about it is accepted only on
 * that stage.
 */
#include "features/field_handlers/stall_keeper_handler.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/shop_npc_object.h"
#include "platform/code_page.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kRecordBytes = 92;
constexpr size_t kFirstNameAt = 32;
constexpr size_t kFirstNameBytes = 40;
// The second name starts at 72 and takes the rest of the record, 92 - 72 = 20 bytes, half the room
// of the first.
constexpr size_t kSecondNameAt = kFirstNameAt + kFirstNameBytes;
constexpr size_t kNameChars = 256;

// A narrow name held in `bytes` bytes of the record, terminated or not.
std::u16string RecordName(const uint8_t* record, size_t at, size_t bytes) {
  // strnlen stops at the field's end, so a name that fills its field without a zero does not run
  // into the bytes after it.
  const auto* start = reinterpret_cast<const char*>(record + at);
  std::u16string wide =
      MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, bytes)));
  if (wide.size() > kNameChars) wide.resize(kNameChars);
  return wide;
}

bool MarketStage(int32_t stage) {
  return stage >= 51 && stage <= 59;
}

// The keeper the message is about, or null: a new one for modes 1 and 2 (state 2), for mode 3
// the owner's keeper (state 2) or else a new one (state 3).
jObject_SHOPNPC* KeeperFor(jProject& scene, int32_t owner, int32_t mode) {
  if (mode == 1 || mode == 2) {
    jObject_SHOPNPC* keeper = scene.GetFreeShopNPC();
    // With no free keeper the null is returned as it is, and the handler then ends without placing
    // anything.
    if (keeper != nullptr) keeper->SetShopState(2);
    return keeper;
  }
  if (mode != 3) return nullptr;
  if (jObject_SHOPNPC* keeper = scene.FindShopNPCByOwner(owner)) {
    keeper->SetShopState(2);
    return keeper;
  }
  jObject_SHOPNPC* keeper = scene.GetFreeShopNPC();
  if (keeper != nullptr) keeper->SetShopState(3);
  return keeper;
}

void SetUpKeeper(jProject& scene, jObject_SHOPNPC& keeper, const uint8_t* record) {
  keeper.SetServerId(static_cast<int32_t>(GetLe32(record + 12)));
  keeper.SetPos(static_cast<int16_t>(GetLe16(record + 28)),
                static_cast<int16_t>(GetLe16(record + 30)));
  keeper.SetVisible(1);
  keeper.inUse = 1;
  keeper.SetSignKind(StallShopKind(static_cast<int32_t>(GetLe32(record + 20))));
  keeper.keeperKind = GetLe32(record + 16);
  // A kind without an entry leaves the sprite and motion set the object already had; the rest of
  // the setup still runs.
  if (const SpritePathEntry* look = FindRecord32ById2(keeper.keeperKind); look != nullptr) {
    keeper.sprite = scene.GetObjectSprite(look->stem + u".spr");
    keeper.motionSet = scene.GetObjectMotion(look->stem + u".mot");
  }
  keeper.SetMotion(0);
  keeper.SetFrame(0);
  keeper.name.Assign(RecordName(record, kFirstNameAt, kFirstNameBytes));
  keeper.title.Assign(RecordName(record, kSecondNameAt, kRecordBytes - kSecondNameAt));
}

}  // namespace

int32_t StallShopKind(int32_t code) {
  if (code < 0) return -1;
  if (code <= 3) return 1;
  // Code 3 is the last to give 1, so code 4 gives 2 and code 5 gives 3, with no gap between the
  // kinds.
  return code - 2;
}

void StallKeeperHandler(const uint8_t* record) {
  const auto owner = static_cast<int32_t>(GetLe32(record + 12));
  const auto code = static_cast<int32_t>(GetLe32(record + 20));
  const auto mode = static_cast<int32_t>(GetLe32(record + 24));
  // Tested before the mode, so the notice shows whatever the mode is, and the own stall's state
  // stays untouched.
  if (code == -3) {
    ShowSystemMessage(StringText(1040054), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return;
  }
  if (mode == 0) return;
  const bool own = owner == MyCharacterId;
  MyStageActions* actions = g_pMyStage != nullptr ? &g_pMyStage->Actions() : nullptr;
  // The own stall is open whatever the stage: the other keys read this state.
  if (own && g_pMyInfoState != nullptr) g_pMyInfoState->Trade().StallState = 2;
  const int32_t stage = GetStageState().CurrentStage;
  if (!MarketStage(stage) || g_pProject == nullptr) return;
  if (own) {
    // Modes 1 and 2 place the own keeper anew and pass; mode 3 needs the stored stage to match, so
    // without a stage object it is dropped too.
    if (mode == 3 && (actions == nullptr || actions->StallKeeperStage != stage)) return;
  }
  jObject_SHOPNPC* keeper = KeeperFor(*g_pProject, owner, mode);
  if (keeper == nullptr) return;
  SetUpKeeper(*g_pProject, *keeper, record);
  if (own && actions != nullptr) actions->StallKeeperStage = stage;
}

}  // namespace vaelmoor
