#pragma once

// What the system report tells about the machine, read on Linux from /proc, /sys, uname and
// sysconf (the Windows registry, version, memory-status, wave-out, SetupAPI and process-snapshot
// calls stand behind it). Values that cannot be read stay empty or 0. ReadMachineFacts: main
// thread (SDL's displays). The sound device is the sound cards' first, whether or not any
// sound library has opened it.

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

struct MachineFacts {
  std::string cpuName;        // "model name" of the first processor
  uint32_t cpuMhz = 0;        // its "cpu MHz", truncated
  std::string cpuIdentifier;  // "<vendor> Family f Model m Stepping s"
  uint32_t processorCount = 1;
  std::vector<std::string> displays;  // the video displays' names, primary first
  std::string osName;                 // uname: "Linux 6.1.0-18-amd64"
  int32_t osMajor = 0;
  int32_t osMinor = 0;
  int32_t osBuild = 0;  // the release's third number
  uint32_t memoryLoadPercent = 0;
  uint64_t totalPhysicalBytes = 0;
  uint64_t availablePhysicalBytes = 0;
  uint64_t totalVirtualBytes = 0;
  uint64_t availableVirtualBytes = 0;
  std::string soundDevice;
  uint32_t soundDriverVersion = 0;
  uint32_t soundFormats = 0;  // the wave-out format mask; 0 when unknown
  struct Device {
    std::string className;
    std::string name;
  };
  std::vector<Device> devices;  // /sys/class/<class>/<device>, sorted
  // The executable names of the processes of this user (never other users'), by process id.
  std::vector<std::string> processes;
  bool processesRead = false;
};

MachineFacts ReadMachineFacts();

// Begins reading the facts that need no SDL on a thread of their own, so that the next
// ReadMachineFacts takes them instead of reading them then (the start-up begins it right after
// the GL driver's preload, which the window's step waits for). Any thread.
void StartMachineFactsRead();

// The parsing steps, on texts the tests give.
void ParseCpuInfo(const std::string& cpuinfo, MachineFacts& facts);
void ParseMemInfo(const std::string& meminfo, MachineFacts& facts);
// /proc/asound/cards: the first card's name; nothing when there is none.
void ParseSoundCards(const std::string& cards, MachineFacts& facts);

}  // namespace vaelmoor
