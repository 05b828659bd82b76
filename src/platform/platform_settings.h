#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// Values of the platform layer that are ours to choose. Defaults live here and nowhere else;
// never logged.
struct PlatformSettings {
  // Largest width or height an image file may declare: the side of the largest texture the
  // render device makes. A file declaring more is refused before its pixels are allocated.
  int32_t max_texture_side = 4096;
  // The largest block libpng may allocate for one file (a text or profile chunk, also once
  // unpacked, a row), and how many ancillary chunks of one file it keeps: a chunk that claims
  // more is refused or skipped, never allocated.
  uint32_t png_chunk_bytes_max = 4u << 20;
  uint32_t png_chunk_count_max = 256;
  // The refresh rate presents are paced to where presenting does not wait for the display and
  // the display does not tell its own.
  int32_t default_refresh_hz = 60;
  // The GL device's linked programs, kept between starts beside the registry file so that a
  // start needs no shader compiler. Written only where its folder exists (start-up makes
  // UserData; tests and tools mostly run without one); empty: no file.
  std::string program_cache_file = "UserData/gl_programs.bin";
  // The GL device keeps textures up to texture_page_max_side on either side in shared pages of
  // texture_page_side x texture_page_side texels (0: every texture has its own), so that draws
  // of several small textures share a call.
  int32_t texture_page_side = 1024;
  int32_t texture_page_max_side = 128;
  // The sprite frames' textures that can be made again from their files are kept up to this many
  // bytes (four a texel); past it those not drawn for sprite_texture_idle_frames presented frames
  // go until they fit, and each is made again when next drawn.
  int64_t sprite_texture_budget_bytes = int64_t{24} << 20;
  int32_t sprite_texture_idle_frames = 600;
  // The textures of what closed (a window hidden, a screen left) that nothing drew since are kept
  // up to this many bytes, for a window opened again soon; past it those closed longest go.
  int64_t sprite_texture_closed_budget_bytes = int64_t{4} << 20;
  // On a software GL driver, whose swap writes the whole window image to the display server, a
  // frame whose changed pixels cover at most region_present_max_permille thousandths of it is
  // put on the window as those rectangles alone (0: every frame whole), read back at most
  // region_present_chunk_bytes at a time into memory of that size shared with the display.
  int32_t region_present_max_permille = 250;
  int32_t region_present_chunk_bytes = 256 << 10;
  // How long a box's process that was ended from outside (an answer, a quit) is given to go on
  // its own before it is killed: a process that missed or caught the request while it started
  // must not hold the client.
  int32_t message_box_end_wait_ms = 300;
};

// Read by the image decoders on any thread; replaced only at start-up or by tests, before any
// image is decoded.
const PlatformSettings& GetPlatformSettings();
void SetPlatformSettings(const PlatformSettings& settings);

}  // namespace vaelmoor
