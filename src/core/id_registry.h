#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// Handlers keyed by a message or control id: the folder that handles an id registers it in its
// installer, the folder that decodes the id finds its handler. An id has one handler: a second
// registration of it is refused (the first stays) and remembered, so that a test over the
// installers fails on it. Registering the handler an id already has changes nothing, so an
// installer may run again. The handlers are not owned. Main thread; registration at start-up.
template <class Handler>
class IdRegistry {
 public:
  // False, and the id remembered, when `id` already has another handler.
  bool Register(uint32_t id, Handler& handler) {
    const auto it = Lower(entries_, id);
    if (it != entries_.end() && it->id == id) {
      if (it->handler == &handler) return true;
      refused_.push_back(id);
      return false;
    }
    entries_.insert(it, Entry{id, &handler});
    return true;
  }

  // The handler of `id`, or null when nobody registered it.
  Handler* Find(uint32_t id) const {
    const auto it = Lower(entries_, id);
    return it != entries_.end() && it->id == id ? it->handler : nullptr;
  }

  // The registered ids, ascending.
  std::vector<uint32_t> Ids() const {
    std::vector<uint32_t> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    return ids;
  }

  // The ids whose second registration was refused, in the order they came.
  const std::vector<uint32_t>& Refused() const { return refused_; }

  // Forgets every handler and refusal (tests).
  void Clear() {
    entries_.clear();
    refused_.clear();
  }

 private:
  struct Entry {
    uint32_t id;
    Handler* handler;
  };

  // The first entry not below `id`, of the const or the mutable list.
  template <class Entries>
  static auto Lower(Entries& entries, uint32_t id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const Entry& e, uint32_t key) { return e.id < key; });
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> refused_;
};

}  // namespace vaelmoor
