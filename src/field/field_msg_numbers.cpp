/*
 * Checks positions and speeds against bounds drawn from the map size in g_FieldState and from the
 * field settings. PositionInMap reads the size that SetFieldMapCells stored last, so that call has
 * to come first.
 */
#include "field/field_msg_numbers.h"

#include <cmath>

#include "field/field_settings.h"
#include "field/field_state.h"
#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

// Far beyond any map, yet small enough that pixel and cell arithmetic on it stays in int32.
constexpr double kPixelLimit = 16777216.0;

bool Within(double v, double lo, double hi) {
  return std::isfinite(v) && v >= lo && v <= hi;
}

bool Refuse(uint32_t id, const char* what) {
  NetLog(FormatA("Field message %d refused: %s out of range", static_cast<int32_t>(id), what));
  return false;
}

}  // namespace

void SetFieldMapCells(int32_t columns, int32_t rows) {
  // 100 columns give 3200 pixels; a count of zero or below stores 0, which PositionInMap takes as
  // no known size.
  g_FieldState.mapPixelWidth = columns > 0 ? columns * 32.0 : 0.0;
  g_FieldState.mapPixelHeight = rows > 0 ? rows * 32.0 : 0.0;
}

bool PositionInMap(uint32_t id, double x, double y) {
  const double margin = GetFieldSettings().wire_position_margin;
  const double w = g_FieldState.mapPixelWidth;
  const double h = g_FieldState.mapPixelHeight;
  // Each axis chooses its bounds separately: a width of 3200 with a margin of 64 admits x from -64
  // to 3264.
  const double right = w > 0 ? w + margin : kPixelLimit;
  const double bottom = h > 0 ? h + margin : kPixelLimit;
  const double left = w > 0 ? -margin : -kPixelLimit;
  const double top = h > 0 ? -margin : -kPixelLimit;
  if (Within(x, left, right) && Within(y, top, bottom)) return true;
  return Refuse(id, "position");
}

bool SpeedInRange(uint32_t id, double speed) {
  const double limit = GetFieldSettings().wire_speed_limit;
  if (Within(speed, -limit, limit)) return true;
  return Refuse(id, "speed");
}

}  // namespace vaelmoor
