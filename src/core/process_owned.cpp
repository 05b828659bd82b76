#include "core/process_owned.h"

#include <utility>

namespace vaelmoor {

void ProcessOwnedObjects::Adopt(std::unique_ptr<Held> held) {
  held_.push_back(std::move(held));
}

void ProcessOwnedObjects::Release() {
  // A destructor may still ask for an older object (found) or one already gone (made afresh,
  // appended and released in turn by this loop).
  while (!held_.empty()) {
    std::unique_ptr<Held> newest = std::move(held_.back());
    held_.pop_back();
    if (newest->cache != nullptr) *newest->cache = nullptr;
    newest.reset();
  }
}

std::vector<std::string_view> ProcessOwnedObjects::Names() const {
  std::vector<std::string_view> names;
  names.reserve(held_.size());
  for (const std::unique_ptr<Held>& held : held_) names.push_back(held->name);
  return names;
}

ProcessOwnedObjects& GetProcessOwnedObjects() {
  // Deliberately left to the process end: the table's release empties it before exit.
  static auto* owner = new ProcessOwnedObjects();
  return *owner;
}

}  // namespace vaelmoor
