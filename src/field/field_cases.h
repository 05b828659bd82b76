#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class CFieldServer;

// The dispatcher's table of cases by message id: what each id of 17 to 2100 does (any other id
// is the default case). Seen by the link's inline dispatch, so that the cut of a read hands a
// feature message to its handler without a call into the dispatcher.
inline constexpr uint32_t kFirstCaseId = 17;
inline constexpr uint32_t kLastCaseId = 2100;

enum class FieldCase : uint8_t {
  kDefault,
  kRelay,
  kCommonEnd,
  kLater,
  k19,
  k20,
  k28,
  k30,
  k31,
  k32,
  k37,
  k68,
  kTradeLine,
  kTradeEnded,
  kMapObject,
  kTradeCompleted,
  kOwnState,
  k134,
  kCharacter,
  kStage,
  kWorld
};

extern const std::array<FieldCase, kLastCaseId - kFirstCaseId + 1> kCaseTable;

// Every case but a feature id's with both relay modes off, which the dispatcher takes itself.
void DispatchCase(CFieldServer& link, FieldCase kind, uint32_t id, const uint8_t* message,
                  size_t available);
// The common end: in arenas and player fights the relay also sees what came by TCP. The stage
// is asked whether the own player exists here unless it was asked before the handler ran
// (`own_player` 0 or 1; -1 not asked).
void RunCommonEnd(const CFieldServer& link, const uint8_t* message, size_t available,
                  int8_t own_player);

}  // namespace vaelmoor
