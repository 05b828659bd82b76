#include "features/field_handlers/item_pickup_handler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "device/sound_front_ends.h"
#include "features/features_state.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/item_database.h"
#include "gamedata/quest_tables.h"
#include "gui/notice_lines.h"
#include "objects/action_message.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "stage/my_stage.h"
#include "stage/stage_move_report.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRefusalText = 1074234;
constexpr int32_t kReportItem = 8990078;
constexpr int32_t kGaugePickupText = 1020001;
constexpr float kFadeStep = -6.0f;

bool IsFloatingPickup(int32_t id) {
  return id > 9900000 && id < 9909999;
}

// The dropped item of that pair whose refusal notice has not been shown yet.
jObject_Item* FindUnrefusedItem(int32_t serverId, int32_t itemId) {
  for (jObject_Item& item : g_pProject->items) {
    if (item.inUse != 0 && item.serverId == serverId && item.typeId == itemId &&
        item.itemFlagA == 0)
      return &item;
  }
  return nullptr;
}

// Another character that stands more than 100 pixels behind the item, as it faces, takes it
// without a flight: the item goes at once. False when the collector is not on the map.
bool StoreCollector(jObject_Item& item, int32_t collector, int32_t& field) {
  if (collector == MyCharacterId) {
    field = collector;
    return true;
  }
  const jObject_Player* player = g_pProject->FindPlayerById(collector);
  if (player == nullptr) return false;
  if (player->GetX() + 100.0 * player->GetDirection() < item.GetX()) {
    item.inUse = 0;
  } else {
    field = collector;
  }
  return true;
}

void StartFlight(jObject_Item& item) {
  item.active = 0;
  item.MoveToward(item.GetX(), item.GetY() - 50.0, 32);
  item.SetAction(2);
  if (IsFloatingPickup(item.typeId)) {
    item.moveSpeed = 4.0f;
    jMapView* view = g_pProject->GetMapView();
    const Rect* rect = view != nullptr ? view->GetViewRect() : nullptr;
    if (rect != nullptr && item.IsInView(*rect))
      PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
    return;
  }
  item.fading = 1;
  item.moveSpeed = 2.0f;
  item.alphaStep = kFadeStep;
}

// The own position report that the one special item makes every peer hear at once: the own
// sync's place, speed and facing, with the server id, the war and mark values of the movement
// reports and no spirit byte.
void BroadcastOwnPosition(const MyStage& stage, const jObject_MyPlayer& own) {
  std::optional<FieldMsg38> report = BuildFieldMsg38(stage);
  if (!report) return;
  report->SetCharacterIndex(static_cast<uint32_t>(own.GetServerId()))
      .SetGuildIdPlusOne(ReportWarValue())
      .SetBonusKindAndSide(static_cast<int16_t>(ReportMarkValue()))
      .SetSpiritPresent(0);
  GetUdpClient().BroadcastMsg38(report->data());
}

// One yellow line per quest under way that the picked item advances, counting the pocket now.
// The quests are taken in the order of the quest list records, as the script wrote them.
void ShowGoalLines(int32_t itemId) {
  if (g_pMyInfoState == nullptr) return;
  const QuestArrays& list = GetQuestArrays();
  const size_t count =
      std::min(list.dialogList.size(), static_cast<size_t>(std::max(list.dialogCount, 0)));
  const QuestProgressMap& progress = g_pMyInfoState->Quests().m_QuestData;
  for (size_t i = 0; i < count; ++i) {
    const int32_t quest = static_cast<int16_t>(list.dialogList[i].words[0]) + 1;
    const auto found = progress.find(quest);
    if (found == progress.end() || found->second.state != 1) continue;
    const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
    for (int32_t k = 1; k <= kinds; ++k) {
      const std::u16string name = QuestScriptText("getName", quest);
      const int32_t goal = QuestScriptInt("getGoalItem", quest, k, 2);
      const int32_t need = QuestScriptInt("getGoalItemCount", quest, k, 2);
      GetFeaturesState().LastPickedItemId = itemId;
      if (itemId != goal || goal <= 0) continue;
      const int32_t total = HeldItemCount(goal);
      if (total <= 0 || total > need) continue;
      const char16_t* item_name = GetItemDatabase().GetItemName(goal);
      MainNoticeLines.AddLine(
          FormatW(u"%s - (%s)  %d / %d\n", name,
                  std::u16string(item_name != nullptr ? item_name : u""), total, need),
          255, 255, 50, 1600);
    }
  }
}

// A floating pickup while the own gauge runs tells its amount. The gauge is a signed byte, so
// it always stands below the 190 at which the notice would stop; the running gauge decides.
void ShowGaugePickup(const MyStage& stage, int32_t itemId, int16_t amount) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (!IsFloatingPickup(itemId) || own == nullptr) return;
  if (own->m_auraFlags.gaugeAuraShown == 0) return;
  MainNoticeLines.AddLine(FormatW(StringText(kGaugePickupText), static_cast<int32_t>(amount)), 255,
                          255, 255, 1000);
}

void OwnPickupSteps(MyStage& stage, int32_t itemId, int16_t amount) {
  if (itemId == kReportItem && stage.LocalPlayer != nullptr)
    BroadcastOwnPosition(stage, *stage.LocalPlayer);
  ShowGaugePickup(stage, itemId, amount);
  CollectionEventCounter& event = GetFeaturesState().CollectionEvent;
  if (event.active != 0 && event.itemId == itemId && event.count < event.maximum) ++event.count;
  FillQuestProgressList();
}

}  // namespace

void OnItemPickup(MyStage& stage, const FieldMsg77& m) {
  if (!ItemSceneReady()) return;
  const int32_t collector = m.CollectorId();
  const auto server_id = static_cast<int32_t>(m.ItemServerId());
  const int32_t item_id = m.ItemId();
  if (collector == -1) {
    jObject_Item* item = FindUnrefusedItem(server_id, item_id);
    if (item == nullptr) return;
    item->SetTimer(400);
    MainNoticeLines.AddLine(StringText(kRefusalText), 255, 255, 50, 1600);
    item->itemFlagA = 1;
    return;
  }
  const bool own = collector == MyCharacterId;
  jObject_Item* item = FindDroppedItem(server_id, item_id);
  if (item != nullptr) {
    if (m.TakenByPet() == 1) {
      if (g_pProject->FindPetByOwnerId(collector, 0) == nullptr) {
        item->fading = 1;
        item->alphaStep = kFadeStep;
        return;
      }
      StoreCollector(*item, collector, item->petOwnerId);
    } else {
      StoreCollector(*item, collector, item->linkA);
    }
    StartFlight(*item);
  }
  if (!own) return;
  // Without the item on the ground only the inventory's marker follows.
  if (item != nullptr) {
    OwnPickupSteps(stage, item_id, m.Amount());
    ShowGoalLines(item_id);
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->MarkLastItem(item_id, m.InventorySlot());
}

}  // namespace vaelmoor
