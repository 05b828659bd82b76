#include "features/link_buff/raroda_link_buff_info.h"

#include <cmath>

#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "objects/soul_form_layout.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/table_classes.h"
#include "ui/static/static_content_state.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {

RarodaLinkBuffInfo::RarodaLinkBuffInfo() = default;
RarodaLinkBuffInfo::~RarodaLinkBuffInfo() = default;

bool RarodaLinkBuffInfo::LoadResources() {
  table = std::make_unique<RarodachainBuffTbl>();
  table->Load();
  LoadGlobalUISprite(1088, u"Dialog_rarodaLink_buff_info.spr");
  LoadGlobalUISprite(1089, u"radio_jqv_Char_Info.spr");
  LoadGlobalUISprite(1090, u"radio_rarodaLink_char_info.spr");
  return LoadGlobalUISprite(1091, u"btn_rarodaLink_buff_info.spr");
}

void RarodaLinkBuffInfo::ReleaseTable() {
  table.reset();
}

const TB_RARODALINKBUFF* RarodaLinkBuffInfo::FindBuff(int32_t linkBuffId) {
  if (!table) table = std::make_unique<RarodachainBuffTbl>();
  if (!table->IsLoaded()) table->Load();
  return table->FindByValue(static_cast<uint32_t>(linkBuffId));
}

void RarodaLinkBuffInfo::ComputeBuffRates(const uint8_t* message, size_t size) {
  std::array<float, 4> sums{};
  for (size_t i = 0; i < kLinkRecords; ++i) {
    const size_t at = kLinkRecordsAt + kLinkRecordBytes * i;
    if (at + 2 > size) break;
    const uint32_t count = message[at];
    const auto id = static_cast<int8_t>(message[at + 1]);
    if (id <= 0) continue;
    const TB_RARODALINKBUFF* buff = FindBuff(id);
    if (buff == nullptr) continue;
    for (size_t j = 0; j < 4; ++j) {
      // The table's values and their products are unsigned 32-bit: a product wraps.
      const uint32_t value = GetLe32(buff->cells08 + 4 * j);
      const uint32_t product = value * count;
      sums[j] += static_cast<float>(product);
    }
  }
  for (size_t j = 0; j < 4; ++j)
    rates[j] = static_cast<float>(std::floor(static_cast<float>(sums[j] * 0.1f))) * 0.01f;
}

void RarodaLinkBuffInfo::OnLinkBonuses(const uint8_t* message, size_t size) {
  if (size < 32) return;
  for (size_t i = 0; i < bonuses.size(); ++i)
    bonuses[i] = static_cast<int32_t>(GetLe32(message + 12 + 4 * i));
  // The link page's statics read the bonuses from the static content.
  GetStaticContentState().LinkBuffValues = bonuses;
  if (g_CharSidePanel.linkPage != 0) ShowRarodaLinkCharPage();
}

void RarodaLinkBuffInfo::Draw(int32_t x, int32_t y) {
  bool any = false;
  for (float rate : rates) any = any || rate > 0.0f;
  if (!any) return;
  SelectDefaultFont();
  GlobalSpriteTable()[1088].DrawFrameEx(0, x - 35, y - 60, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  for (size_t j = 0; j < 4; ++j)
    text->DrawText(x + 56 * static_cast<int32_t>(j), y, FormatW(u"%.2f%%", rates[j]), 0x1001, 1.0f,
                   0xFFFFFFFFu, 255, 0xFF000000u);
}

RarodaLinkBuffInfo& GetRarodaLinkBuffInfo() {
  static RarodaLinkBuffInfo info;
  return info;
}

void ResetRarodaLinkBuffInfo() {
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  info.table.reset();
  info.rates.fill(0.0f);
  info.bonuses.fill(0);
}

void BuffInfoBoxAdapter::DrawBuffInfo(int32_t x, int32_t y) {
  GetRarodaLinkBuffInfo().Draw(x, y);
}

void LinkBuffRatesAdapter::ComputeBuffRates(const uint8_t* message, size_t size) {
  GetRarodaLinkBuffInfo().ComputeBuffRates(message, size);
}

}  // namespace vaelmoor
