/*
 * Stores one scripted quest dialog record in the shared quest arrays, and loads motion sets from a
 * file. AddQuestListDialog checks the types of all sixteen arguments before it touches the arrays,
 * so a refused call changes nothing.
 */
#include "gamedata/quest_list_records.h"

#include <cstdint>

#include "core/client_log.h"
#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "resources/motion_set.h"

namespace vaelmoor {

std::optional<ScriptArgError> AddQuestListDialog(std::span<const ScriptValue> args) {
  constexpr size_t kArgs = 16;
  // Arguments 1 to 14 are numbers, 15 and 16 strings.
  for (size_t i = 0; i < kArgs; ++i) {
    const ScriptValue none;
    // A missing argument counts as nil, which fits neither type: a call with 15 good arguments
    // reports index 16, "string". Arguments past the sixteenth are ignored.
    const ScriptValue& v = i < args.size() ? args[i] : none;
    const bool text = i >= 14;
    if (text ? !std::holds_alternative<std::string>(v) : !std::holds_alternative<double>(v))
      return ScriptArgError{static_cast<int32_t>(i + 1), text ? "string" : "number"};
  }
  // Out-of-range numbers (and NaN) are cut to the 64-bit range before the field's width.
  const auto number = [&](size_t argument) -> int64_t {
    const double v = std::get<double>(args[argument - 1]);
    // Casting a double that int64_t cannot hold is undefined, hence the cuts first. NaN fails this
    // comparison and gives 0.
    if (!(v > -9.2e18)) return v != v ? 0 : INT64_MIN;
    if (v > 9.2e18) return INT64_MAX;
    return static_cast<int64_t>(v);
  };

  QuestArrays& arrays = GetQuestArrays();
  const int64_t k = number(1);
  if (k < 0 || k >= kQuestNumberLimit) {
    g_ClientLog.WriteLine("ADD_QUEST_LIST_DIALOG: record %d outside 0..%d; not stored",
                          static_cast<int32_t>(k), kQuestNumberLimit - 1);
  } else {
    // Both arrays grow together to share one index; record 5 in empty arrays makes six zeroed
    // entries of each.
    if (arrays.dialogList.size() <= static_cast<size_t>(k)) {
      arrays.dialogList.resize(static_cast<size_t>(k) + 1, QuestListRecord{});
      arrays.dialogSide.resize(static_cast<size_t>(k) + 1, QuestSideRecord{});
    }
    QuestListRecord& r = arrays.dialogList[static_cast<size_t>(k)];
    r.started = number(2) != 0 ? 1 : 0;
    for (size_t i = 0; i < 7; ++i) r.bytes[i] = static_cast<uint8_t>(number(3 + i));
    r.byteJ = static_cast<uint8_t>(number(10));
    for (size_t i = 0; i < 4; ++i) r.words[i] = static_cast<uint16_t>(number(11 + i));
    AnsiToWide(r.title, std::get<std::string>(args[14]).c_str(), ClientCodePage,
               std::size(r.title));
    AnsiToWide(r.text, std::get<std::string>(args[15]).c_str(), ClientCodePage, std::size(r.text));
  }
  ++arrays.dialogCount;
  return std::nullopt;
}

std::unique_ptr<jMotionSet> NewMotionSetFromFile(const std::u16string& path) {
  auto set = std::make_unique<jMotionSet>();
  if (!set->Load(path)) return nullptr;
  return set;
}

}  // namespace vaelmoor
