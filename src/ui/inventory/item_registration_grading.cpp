// Where a right-clicked bag item goes in the grading and appraisal modes of the item
// registration dialog.
#include "ui/inventory/item_registration_grading.h"

#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "platform/format.h"
#include "state/own_register.h"
#include "tables/string_tbl.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_registration_placement.h"

namespace vaelmoor {
namespace {

std::u16string GradingText(int32_t id) {
  return StringText(id);
}

std::u16string GradingItemName(int32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? std::u16string(name) : std::u16string();
}

void Place500008(const RegisterItem& item) {
  static constexpr struct {
    int32_t id;
    int64_t cost;
  } kCosts[] = {{8921921, 200},     {8921821, 1500},   {8921721, 8800},   {8921621, 44000},
                {8921521, 175000},  {8921421, 450000}, {8921321, 825000}, {8921221, 1530000},
                {8921121, 2140000}, {8921021, 3000000}};
  ClearRegisterSlot(800003);
  if (item.pocket == 4) {
    for (const auto& c : kCosts)
      if (c.id == item.id) {
        ShowRegisterCost(1071009, c.cost);
        return FillRegisterSlot(800001, item);
      }
    return;
  }
  if (item.pocket != 1 || !IsMarkedId(item.id)) return;
  if (!InEquipmentRanges(item.id) && !InSection2Range(item.id)) return;
  const bool named =
      InProcessExceptIds(item.id) ||
      InIdList(item.id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006,
                         8081006, 7931006, 7941006, 8111006, 8111007, 8121006, 8121007,
                         8131006, 8131007, 8141006, 8141007, 8161006, 8161007});
  if (named)
    return ProcessNoticeText(FormatW(GradingText(1074032), GradingItemName(item.id)),
                             kProcessRedShort);
  int32_t level = 0;
  const bool found =
      IsArmourId(item.id) ? SectionByte(0, item.id, 68, level) : SectionByte(1, item.id, 68, level);
  // Below level 10, or without a record, the dialog shows no grade text of its own.
  if (found && level >= 100)
    SetRegisterText(800009, GradingText(1074469));
  else if (found && level >= 10)
    SetRegisterText(800009, GradingText(1074459 + level / 10));
  FillRegisterSlot(800002, item);
}

void Place500014(const RegisterItem& item) {
  const OwnRegister* r = OwnRegisterFields();
  if (r == nullptr || r->appraiseLockA != 0 || r->appraiseLockB != 0) return;
  if (!InAnyBand(item.id, {{7991011, 7992255}, {17991011, 17992255}})) return;
  static constexpr int32_t kGradeTexts[] = {1130139, 1130142, 1130143, 1130141, 1130140};
  static constexpr int64_t kFactors[] = {50, 100, 150, 250, 500};
  const int32_t d = item.id % 10 - 1;
  const int64_t v = GetItemDatabase().GetItemByteField(item.id);
  FillRegisterSlot(800001, item);
  // Other last digits have no grade text and cost nothing.
  if (d < 0 || d > 4) {
    ShowRegisterCost(1071008, 0);
    return;
  }
  const bool first = InAnyBand(item.id, {{7991011, 7991255}, {17991011, 17991255}});
  SetRegisterText(800009,
                  FormatW(GradingText(first ? 1074029 : 1074034), GradingText(kGradeTexts[d])));
  ShowRegisterCost(1071008, 2 * kFactors[d] * v * v);
}

void Place500021(const RegisterItem& item) {
  if (!IsListedClassCode(item.pocketArg)) return RegisterNotice(1065019, kRegisterRed);
  if (!InBand(item.id, 8863001, 8863004)) return;
  static constexpr int32_t kTexts[] = {1074435, 1074438, 1074437, 1074436};
  static constexpr int64_t kPrices[] = {50000, 100000, 200000, 500000};
  const size_t k = static_cast<size_t>(item.id % 10 - 1);
  FillRegisterSlot(800001, item);
  SetRegisterText(800009, FormatW(GradingText(1074030), GradingText(kTexts[k])));
  ShowRegisterCost(1071008, kPrices[k]);
}

constexpr ModePlaceRow kGradingRows[] = {
    {500008, &Place500008},
    {500014, &Place500014},
    {500021, &Place500021},
};

}  // namespace

std::span<const ModePlaceRow> GradingPlaceRows() {
  return kGradingRows;
}

}  // namespace vaelmoor
