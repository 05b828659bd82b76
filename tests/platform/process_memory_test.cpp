#include "platform/process_memory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace vaelmoor {
namespace {

uint64_t GroupKib(const std::vector<ResidentGroup>& groups, const std::string& owner) {
  for (const ResidentGroup& group : groups)
    if (group.owner == owner) return group.kib;
  return 0;
}

// The groups add up to the kernel's own resident count, and memory the process maps and writes
// shows as its own.
TEST(ProcessMemoryTest, ResidentGroupsAddUpAndShowWrittenMemoryAsOwnMemory) {
  const std::vector<ResidentGroup> before = ResidentByOwner();
  ASSERT_FALSE(before.empty());
  for (size_t i = 1; i < before.size(); ++i) EXPECT_GE(before[i - 1].kib, before[i].kib);
  EXPECT_GT(GroupKib(before, "program"), 0u);

  // A fresh anonymous map, written through: it cannot reuse pages that were resident before.
  constexpr size_t kBytes = 16u << 20;
  void* map = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  std::memset(map, 7, kBytes);
  const std::vector<ResidentGroup> after = ResidentByOwner();
  EXPECT_GE(GroupKib(after, "anonymous maps"), GroupKib(before, "anonymous maps") + kBytes / 1024);
  uint64_t sum = 0;
  for (const ResidentGroup& group : after) sum += group.kib;
  const int64_t total = ResidentKib();
  ASSERT_GT(total, 0);
  // The two reads are a moment apart: they agree within a few percent.
  EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(total), total * 0.05 + 1024.0);
  munmap(map, kBytes);

  // Heap blocks in use count as such while they are held, under the sanitizers' allocator too.
  const uint64_t heap_before = HeapInUseBytes();
  auto held = std::make_unique<char[]>(kBytes);
  EXPECT_GE(HeapInUseBytes(), heap_before + kBytes);
  held.reset();
  EXPECT_LT(HeapInUseBytes(), heap_before + kBytes);

  // The kernel updates the high-water mark in batches, so it can lag the current count a little.
  EXPECT_GE(ResidentHighWaterKib(), total * 9 / 10);
}

// Another process's groups are read from its own map: memory it writes shows as its own, and its
// program is its executable. No process gives no groups.
TEST(ProcessMemoryTest, AnotherProcessIsReadByItsId) {
  constexpr size_t kBytes = 16u << 20;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    void* map = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map != MAP_FAILED) std::memset(map, 7, kBytes);
    const char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  const std::vector<ResidentGroup> groups = ResidentByOwner(static_cast<int32_t>(child));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_GE(GroupKib(groups, "anonymous maps"), kBytes / 1024);
  EXPECT_GT(GroupKib(groups, "program"), 0u);
  EXPECT_TRUE(ResidentByOwner(static_cast<int32_t>(child)).empty()) << "the process is gone";
  EXPECT_TRUE(ResidentByOwner(0).empty());
}

TEST(ProcessMemoryTest, TheLargestFilesOfAGroupArePartOfIt) {
  const std::vector<ResidentGroup> groups = ResidentByOwner();
  const std::vector<ResidentGroup> files = LargestResidentFiles("other libraries", 3);
  ASSERT_FALSE(files.empty()) << "the C and C++ libraries at least";
  EXPECT_LE(files.size(), 3u);
  uint64_t sum = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_NE(files[i].owner.find(".so"), std::string::npos) << files[i].owner;
    if (i > 0) {
      EXPECT_GE(files[i - 1].kib, files[i].kib);
    }
    sum += files[i].kib;
  }
  EXPECT_LE(sum, GroupKib(groups, "other libraries") + 64);
  EXPECT_TRUE(LargestResidentFiles("no such group", 3).empty());
}

// Small blocks freed below one that stays: the allocator keeps them until asked to give them
// back, and then the heap's resident pages go down.
TEST(ProcessMemoryTest, FreedHeapIsHeldUntilGivenBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator replaces the C library's heap";
#endif
  constexpr size_t kBlock = 4000;
  constexpr size_t kBlocks = (48u << 20) / kBlock;
  std::vector<std::unique_ptr<char[]>> blocks;
  blocks.reserve(kBlocks);
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(std::make_unique<char[]>(kBlock));
    std::memset(blocks.back().get(), 1, kBlock);
  }
  auto top = std::make_unique<char[]>(kBlock);
  const uint64_t held_before = HeapFreeHeldBytes();
  blocks.clear();
  EXPECT_GE(HeapFreeHeldBytes(), held_before + (40u << 20));
  const uint64_t resident = GroupKib(ResidentByOwner(), "heap");
  EXPECT_TRUE(ReturnFreeHeap());
  EXPECT_LE(GroupKib(ResidentByOwner(), "heap") + (32u << 10), resident);
}

// Large blocks freed between blocks that stay: once the thresholds are fixed, each went to a map
// of its own and goes back whole, however large blocks freed earlier were; the allocator's own
// rule would have raised its limit after the first round and held the second round's blocks.
TEST(ProcessMemoryTest, LargeBlocksFreedBetweenKeptOnesAreNotHeldOnceTheThresholdsAreFixed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator replaces the C library's heap";
#endif
  KeepAllocatorThresholdsFixed();
  constexpr size_t kLarge = 512u << 10;
  constexpr int kBlocks = 16;
  std::vector<std::unique_ptr<char[]>> kept;
  for (int round = 0; round < 3; ++round) {
    // Measured first: a block may take a chunk the allocator held already, which it holds again.
    const uint64_t held_before = HeapFreeHeldBytes();
    std::vector<std::unique_ptr<char[]>> large;
    for (int i = 0; i < kBlocks; ++i) {
      large.push_back(std::make_unique<char[]>(kLarge));
      std::memset(large.back().get(), 1, kLarge);
      kept.push_back(std::make_unique<char[]>(64));
    }
    large.clear();
    EXPECT_LT(HeapFreeHeldBytes(), held_before + kLarge) << "round " << round;
  }
}

}  // namespace
}  // namespace vaelmoor
