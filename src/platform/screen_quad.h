#pragma once

namespace vaelmoor {

// A screen-aligned quad in screen pixels: its top left, size, texture place and span, and depth.
// Drawn as the fan of its corners a half pixel up and left, reciprocal w 1 (ScreenQuadCorners), so
// that texels land on pixels.
struct ScreenQuad {
  float x, y, w, h;
  float u, v, du, dv;
  float z;
};
static_assert(sizeof(ScreenQuad) == 36, "screen quads are 36 bytes");

// The four corners of `rect` as pre-transformed vertices (ScreenVertex or another kind of the
// same six floats).
template <class Vertex>
void ScreenQuadCorners(const ScreenQuad& rect, Vertex* out) {
  const float x = rect.x, y = rect.y, w = rect.w, h = rect.h, z = rect.z;
  const float u = rect.u, v = rect.v, du = rect.du, dv = rect.dv;
  out[0] = {x - 0.5f, y - 0.5f, z, 1.0f, u, v};
  out[1] = {x + w - 0.5f, y - 0.5f, z, 1.0f, u + du, v};
  out[2] = {x + w - 0.5f, y + h - 0.5f, z, 1.0f, u + du, v + dv};
  out[3] = {x - 0.5f, y + h - 0.5f, z, 1.0f, u, v + dv};
}

}  // namespace vaelmoor
