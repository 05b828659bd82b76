/*
 * Tests a named lock that lets one holder at a time run, backed by a file in the working directory
 * called .<name>.lock. It covers rival lock objects in one process, a symbolic link sitting at the
 * lock's name, and a forked child whose exit must free the lock.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using SingleInstanceTest = test::ScratchDirTest;

TEST_F(SingleInstanceTest, SecondHolderInTheProcessIsRefused) {
  SingleInstanceLock a, b;
  ASSERT_TRUE(a.Acquire("Vaelmoor Client"));
  EXPECT_TRUE(a.Acquire("Vaelmoor Client")) << "the holder may ask again";
  EXPECT_FALSE(b.Acquire("Vaelmoor Client"));
  // A refused object stays usable, and different names do not compete.
  EXPECT_TRUE(b.Acquire("Other"));
  a.Release();
  EXPECT_FALSE(a.Held());
  EXPECT_TRUE(b.Acquire("Vaelmoor Client"));
  // The name never leaves the working directory.
  SingleInstanceLock c;
  // The directory parts are dropped, so "../../evil" becomes .evil.lock here.
  EXPECT_TRUE(c.Acquire("../../evil"));
  EXPECT_TRUE(std::filesystem::exists(".evil.lock"));
}

// A link planted at the lock's name is not followed: the lock fails with the reason, and the
// file it points to is neither created nor changed.
TEST_F(SingleInstanceTest, ALinkAtTheLocksNameIsNotFollowed) {
  // First round: the link dangles, so following it would create the target. Second round: the
  // target holds 4 bytes, so following it could truncate them.
  for (const bool target_exists : {false, true}) {
    std::filesystem::remove("victim");
    if (target_exists) std::ofstream("victim") << "keep";
    std::filesystem::remove(".Vaelmoor.lock");
    std::filesystem::create_symlink("victim", ".Vaelmoor.lock");
    SingleInstanceLock lock;
    EXPECT_FALSE(lock.Acquire("Vaelmoor")) << target_exists;
    // ELOOP is what open reports when told not to follow a link that it finds at the final name.
    EXPECT_EQ(lock.open_error(), ELOOP) << target_exists;
    EXPECT_EQ(std::filesystem::exists("victim"), target_exists);
    if (target_exists) {
      EXPECT_EQ(std::filesystem::file_size("victim"), 4u);
    }
    std::filesystem::remove(".Vaelmoor.lock");
  }
  std::filesystem::remove("victim");
}

TEST_F(SingleInstanceTest, LockHeldByAChildProcessIsRefusedUntilItEnds) {
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstanceLock lock;
    // The child reports over a pipe, so the parent competes only after the child's attempt is
    // decided.
    const char ok = lock.Acquire("client") ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    // Blocks with the lock held until the parent has seen its refusal.
    char c;
    (void)!read(release[0], &c, 1);
    // Leaves without running destructors, so the lock is freed by the process ending and not by
    // Release.
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  SingleInstanceLock mine;
  EXPECT_FALSE(mine.Acquire("client"));
  (void)!write(release[1], "x", 1);
  int status = 0;
  // Waiting first ensures the child is gone before the retry.
  waitpid(child, &status, 0);
  EXPECT_TRUE(mine.Acquire("client")) << "the lock must go with the process";
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

}  // namespace
}  // namespace vaelmoor
