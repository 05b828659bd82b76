#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "gamedata/quest_tables.h"
#include "platform/threads.h"

namespace vaelmoor {

class jMotionSet;

// The quest list records that the quest dialogs read: the game data's quest dialog list
// (GetQuestArrays().dialogList and dialogCount), which the quest sheet loader and the
// scripts fill. Main thread.
using QuestListRecord = QuestDialogRecord;

// One argument as the script engine hands it over: nil, a number or a string (narrow text in
// the client code page).
using ScriptValue = std::variant<std::monostate, double, std::string>;

// The engine's ordinary argument error: argument `index` (1-based) is not of the type named.
struct ScriptArgError {
  int32_t index = 0;
  const char* expected = "";
};

// "ADD_QUEST_LIST_DIALOG" (sixteen arguments, no results): argument 1 the record number, 2 to
// 14 the numbers of the record (each cut to its field), 15 the title and 16 the text. The count
// rises by one on every call that passes the argument checks; a record number outside
// 0 .. kQuestNumberLimit - 1 is logged and writes nothing.
std::optional<ScriptArgError> AddQuestListDialog(std::span<const ScriptValue> args);
inline constexpr const char* kAddQuestListDialogName = "ADD_QUEST_LIST_DIALOG";

// One critical section, re-entrant on its owning thread. The UDP relay holds one for its peer
// lists; lock it through CriticalSectionLock (net/monitor.h) or Enter/Leave.
class CriticalSectionHolder {
 public:
  CriticalSectionHolder() = default;
  CriticalSectionHolder(const CriticalSectionHolder&) = delete;
  CriticalSectionHolder& operator=(const CriticalSectionHolder&) = delete;

  void Enter() { section_.lock(); }
  void Leave() { section_.unlock(); }
  RecursiveMutex& section() { return section_; }

 private:
  RecursiveMutex section_;
};

// A motion set loaded from the file, or null when the load fails (the loader shows its own
// message). Its user loads "./Image/Ui/Motion/3btn.mot".
std::unique_ptr<jMotionSet> NewMotionSetFromFile(const std::u16string& path);

}  // namespace vaelmoor
