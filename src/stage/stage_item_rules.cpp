/*
 * Answers fixed questions about dates, item ids and buff ids from constant tables and ranges. The
 * functions read no stage state, so the same arguments give the same answer. The text, exception
 * and buff lookups are independent; only the day count builds on a helper.
 */
#include "stage/stage_item_rules.h"

#include <algorithm>
#include <iterator>

namespace vaelmoor {
namespace {

constexpr int32_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month is clamped to 1..12 so the loop stays inside the table; the day is taken as given.
// February 29 gives 31 + 29 = 60, the same as March 1.
int32_t DayOfYear(int32_t month, int32_t day) {
  const int32_t m = std::clamp(month, 1, 12);
  int32_t total = day;
  for (int32_t i = 0; i < m - 1; ++i) total += kMonthDays[i];
  return total;
}

}  // namespace

int32_t DaysBetweenDates(int32_t month, int32_t day, int32_t todayMonth, int32_t todayDay) {
  const int32_t days = DayOfYear(todayMonth, todayDay) - DayOfYear(month, day);
  // From December 30 to January 2: 2 - 364 = -362, and adding 365 gives 3. The same date gives 0.
  return days < 0 ? days + 365 : days;
}

// Thresholds run from high to low and the first match wins, so their order matters: 8 days fails
// 10 and stops at 7, giving 1140143.
int32_t DaysItemQuestionTextA(int32_t days) {
  if (days < 0) return 1010090;
  if (days >= 30) return 1074049;
  if (days >= 20) return 1074133;
  if (days >= 10) return 1074048;
  if (days >= 7) return 1140143;
  if (days >= 4) return 1140142;
  if (days >= 2) return 1140141;
  return days == 1 ? 1140144 : 1140140;
}

int32_t DaysItemQuestionTextB(int32_t days) {
  if (days < 0) return 1010090;
  if (days >= 30) return 1140515;
  if (days >= 20) return 1140514;
  return days >= 10 ? 1140513 : 1140512;
}

bool IsSpecialCostumeItem(int32_t id) {
  return (id >= 8493501 && id <= 8493506) || (id >= 8493521 && id <= 8493525) || id == 8494511 ||
         id == 8494831 || id == 8497116 || id == 8497145;
}

bool IsItemNotExcepted(int32_t id) {
  static constexpr int32_t kExcepted[] = {
      7911002,  7931002,  7941002,  8000011,  8011002,  8021002,  8031002,  8041002,  8051002,
      8061002,  8071002,  8081002,  8111003,  8111004,  8121003,  8121004,  8131003,  8131004,
      8141003,  8141004,  8151003,  8151004,  8161003,  8161004,  8711131,  8711132,  8711141,
      8711142,  8719002,  17941002, 18011002, 18021002, 18031002, 18041002, 18051002, 18061002,
      18081002, 18121003, 18121004, 18131003, 18131004};
  // Every hundredth id from 8000101 to 8002001, both ends included, is excepted too: 8000201 is,
  // 8000202 is not.
  if (id >= 8000101 && id <= 8002001 && (id - 8000101) % 100 == 0) return false;
  return std::find(std::begin(kExcepted), std::end(kExcepted), id) == std::end(kExcepted);
}

// Each id range must stay as long as its table, since the offset indexes it unchecked: 1124 reads
// kFirst[3], 7; 1153 reads kSecond[2], 20.
int32_t GetWeaponClassValue(int32_t id) {
  static constexpr int32_t kFirst[] = {1, 2, 4, 7, 10, 14, 18, 23, 28, 34, 40, 47, 54, 60};
  static constexpr int32_t kSecond[] = {5, 12, 20, 33, 60};
  if (id >= 1121 && id <= 1134) return kFirst[id - 1121];
  if (id >= 1151 && id <= 1155) return kSecond[id - 1151];
  return 0;
}

bool IsCancellableBuff(int32_t id) {
  static constexpr int32_t kBuffs[] = {
      10107, 10109, 10110, 10205, 10207, 10210, 10309, 10313, 10407, 10409, 10508, 10510, 10605,
      10608, 11107, 11109, 11110, 11207, 11209, 11210, 11309, 11313, 11407, 11409, 11508, 11510,
      13101, 13104, 13105, 13111, 13201, 13204, 13205, 13211, 13301, 13304, 13305, 13401, 13404,
      13405, 13501, 13504, 13505, 13508, 13603, 13604, 13607, 14101, 14104, 14105, 14111, 14201,
      14204, 14205, 14211, 14301, 14304, 14305, 14401, 14404, 14501, 14504, 14505, 14508, 31102,
      31105, 31202, 31204, 31206, 31402, 31503, 31507, 32102, 32105, 32202, 32204, 32206, 32402,
      32503, 32507, 33206, 33303, 33506, 33509, 33510};
  static_assert(std::size(kBuffs) == 85);
  return std::find(std::begin(kBuffs), std::end(kBuffs), id) != std::end(kBuffs);
}

}  // namespace vaelmoor
