#pragma once

// The wired stage the stage harnesses drive: the sample world's map loaded from the world tool's
// own files, every installer of the stage's road run (world, stage, skills, features, ui), the
// own character and the sample world's other character on the map, arrived through the field
// dispatcher as the field role sends them. Built once per process, in the harness's working
// directory; each input then reaches it through the field link's dispatcher or the relay and is
// followed by a few frames of the stage.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vaelmoor::world {
struct WorldSettings;
}  // namespace vaelmoor::world

namespace vaelmoor::fuzz {

// The rig itself (stage_rig.cpp) includes most of the client: it is compiled once for every
// harness that drives it.
class StageRig {
 public:
  // The process's rig, built on first use.
  static StageRig& Get();

  const world::WorldSettings& settings() const;

  // One field message as the field link's dispatcher hands it over (relay ids go on to the relay
  // dispatcher there, as the server forwards them).
  void Field(std::span<const uint8_t> message);
  void Field(const std::vector<uint8_t>& m) { Field(std::span<const uint8_t>(m)); }
  // One datagram: from the relay itself, or straight from the other character's address.
  void Relay(std::span<const uint8_t> datagram, bool from_peer);
  // `count` frames of the stage: the clock moves on, the stage updates and draws headless.
  void Frames(int32_t count);
  // One draw of the stage and its open windows, headless.
  void Draw();
  // Forgets the message boxes the inputs so far opened.
  void ClearBoxes();

  // Splits an input into field messages by their size words (a word below the header takes the
  // rest), at most `limit` of them.
  static std::vector<std::span<const uint8_t>> Messages(std::span<const uint8_t> bytes,
                                                        size_t limit);

 private:
  struct Parts;

  StageRig();

  Parts& parts_;
};

}  // namespace vaelmoor::fuzz
