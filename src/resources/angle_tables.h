#pragma once

namespace vaelmoor {

// Sine and cosine of each whole degree, built once at start-up.
extern float SinTable[360];
extern float CosTable[360];

void BuildAngleTables();
// Moves (x, y) by distance in the direction angle (degrees); y points down the screen, so 90
// moves up. Angles above 359 wrap; negative angles are wrapped into 0..359 as well.
void PolarOffset(float& x, float& y, float distance, int angle);

}  // namespace vaelmoor
