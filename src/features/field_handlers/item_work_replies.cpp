#include "features/field_handlers/item_work_replies.h"

#include "features/field_handlers/item_drop_handlers.h"
#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNoticeLife = 1000;

void RedNotice(const char16_t* text) {
  MainNoticeLines.AddLine(text, 255, 0, 0, kNoticeLife);
}

void GreenNotice(const char16_t* text) {
  MainNoticeLines.AddLine(text, 50, 255, 50, kNoticeLife);
}

}  // namespace

void OnPlainWorkResult(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  if (static_cast<int32_t>(GetLe32(record + 12)) == 0) return RedNotice(StringText(1120003));
  GreenNotice(StringText(1120002));
}

void OnNamedItemResult(MyStage&, const uint8_t* record) {
  if (record == nullptr || !ItemSceneReady()) return;
  if (static_cast<int32_t>(GetLe32(record + 12)) == 0) return RedNotice(StringText(1073011));
  const auto id = static_cast<int32_t>(GetLe32(record + 16));
  const auto* item = GetItemDatabase().FindSection<13>(id);
  GreenNotice(FormatW(StringText(100040), item != nullptr ? item->name : u"").c_str());
}

}  // namespace vaelmoor
