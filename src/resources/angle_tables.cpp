#include "resources/angle_tables.h"

#include <cmath>

namespace vaelmoor {

float SinTable[360];
float CosTable[360];

void BuildAngleTables() {
  for (int d = 0; d < 360; ++d) {
    const float r = static_cast<float>(d * 0.017453292519943278);
    SinTable[d] = static_cast<float>(std::sin(static_cast<double>(r)));
    CosTable[d] = static_cast<float>(std::cos(static_cast<double>(r)));
  }
}

void PolarOffset(float& x, float& y, float distance, int angle) {
  if (angle > 359 || angle < 0) {
    angle %= 360;
    if (angle < 0) angle += 360;
  }
  x = x + static_cast<float>(CosTable[angle] * distance);
  y = y + static_cast<float>(distance * -SinTable[angle]);
}

}  // namespace vaelmoor
