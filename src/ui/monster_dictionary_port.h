#pragma once

#include <cstdint>

namespace vaelmoor {

// The monster dictionary as the private-shop rows ask it: whether it already holds the piece an
// item stands for. Main thread.
// Implemented by: none yet (subsystem 28, features/)
class MonsterDictionaryPort {
 public:
  virtual ~MonsterDictionaryPort() = default;
  virtual bool HasPiece(int32_t itemId) = 0;
};

// No dictionary yet: it holds no piece, so no row is covered red.
class NullMonsterDictionaryPort final : public MonsterDictionaryPort {
 public:
  bool HasPiece(int32_t) override { return false; }
};

// Not owned; null restores the null port. Main thread.
void SetMonsterDictionaryPort(MonsterDictionaryPort* port);
MonsterDictionaryPort& GetMonsterDictionaryPort();

}  // namespace vaelmoor
