#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "net/link_buff_port.h"

namespace vaelmoor {

class RarodachainBuffTbl;
struct TB_RARODALINKBUFF;

// The link buffs: the table, the four buff percentages the character-select link's characters
// give, and the five stat bonuses of the character window's link page. One object for the
// process (GetRarodaLinkBuffInfo); main thread.
class RarodaLinkBuffInfo {
 public:
  static constexpr size_t kLinkRecords = 13;
  static constexpr size_t kLinkRecordBytes = 120;
  static constexpr size_t kLinkRecordsAt = 58;

  RarodaLinkBuffInfo();
  ~RarodaLinkBuffInfo();
  RarodaLinkBuffInfo(const RarodaLinkBuffInfo&) = delete;
  RarodaLinkBuffInfo& operator=(const RarodaLinkBuffInfo&) = delete;

  // The table (read now) and the four sprites of slots 1088 to 1091; the last load's result.
  bool LoadResources();
  void ReleaseTable();
  // The first record, in key order, of that link buff id; the table loads on first use.
  const TB_RARODALINKBUFF* FindBuff(int32_t linkBuffId);
  float GetBuffRate1() const { return rates[0]; }
  float GetBuffRate2() const { return rates[1]; }
  float GetBuffRate3() const { return rates[2]; }
  float GetBuffRate4() const { return rates[3]; }
  void SetBuffRate1(float v) { rates[0] = v; }
  void SetBuffRate2(float v) { rates[1] = v; }
  void SetBuffRate3(float v) { rates[2] = v; }
  void SetBuffRate4(float v) { rates[3] = v; }
  int32_t GetLinkBonus1() const { return bonuses[0]; }
  int32_t GetLinkBonus2() const { return bonuses[1]; }
  int32_t GetLinkBonus3() const { return bonuses[2]; }
  int32_t GetLinkBonus4() const { return bonuses[3]; }
  int32_t GetLinkBonus5() const { return bonuses[4]; }
  // The character-select link's message 9: the 13 link records from byte 58. A copy too short
  // for a record leaves that record and the ones after it out.
  void ComputeBuffRates(const uint8_t* message, size_t size);
  // Field message 1849 (32 bytes): the five bonuses; a shorter copy is refused.
  void OnLinkBonuses(const uint8_t* message, size_t size);
  // The buff panel with the four percentages; nothing while every rate is 0.
  void Draw(int32_t x, int32_t y);
  // The character window's two page tabs (10031 the basic page, 10057 the link page): a click
  // on the tab of the page already chosen opens or closes the side panel instead.
  void OnBasicTabClicked();
  void OnLinkTabClicked();

  std::unique_ptr<RarodachainBuffTbl> table;
  std::array<float, 4> rates{};
  std::array<int32_t, 5> bonuses{};
};

// The one object (RarodaLinkBuffInfoInstance), made on first use.
RarodaLinkBuffInfo& GetRarodaLinkBuffInfo();
// Rates and bonuses back to 0, the table dropped (tests).
void ResetRarodaLinkBuffInfo();

// Every character list recomputes the link buff panel's rates, and the character list's buff
// panel is the link buff panel.
class LinkBuffAdapter final : public LinkBuffPort {
 public:
  void Take(const uint8_t* message) override;
  void DrawBuffInfo(int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
