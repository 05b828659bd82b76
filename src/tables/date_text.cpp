#include "tables/date_text.h"

#include "platform/clock.h"
#include "platform/format.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {
constexpr int32_t kDateTextId = 1074013;
}  // namespace

char16_t* FormatDateText(int32_t time, char16_t* out, size_t outUnits) {
  if (out == nullptr || outUnits == 0) return out;
  const LocalTime local = LocalTimeFromUnix(static_cast<int64_t>(time));
  const char16_t* format = StringText(kDateTextId);
  // The table's text is the format; the formatter checks each conversion against these ints.
  FormatToBufferW(out, outUnits, format, local.year, local.month, local.day, local.hour + 1);
  return out;
}

}  // namespace vaelmoor
