// The system report: its sections and lines, the file's name and encoding.
#include "app/system_report.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dump_report_sender.h"
#include "core/launch_forms.h"
#include "device/render_device.h"
#include "platform/file_io.h"
#include "platform/gl_recording_graphics.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Feeds a fixed, made-up machine description through CollectSystemInfo into the one shared report
// behind GetSystemReport(), then checks its sections, entries, file bytes and file name. The
// report, g_pRenderDevice and LoginAccountId are globals that outlive a test, so the fixture
// resets them around each one. Since the facts are constants, the expected texts can be written
// out in full. The MachineFactsTest cases use no fixture and read the real machine instead,
// comparing the result with /proc and with a child process they start.
MachineFacts SampleFacts() {
  MachineFacts f;
  f.cpuName = "Test CPU";
  f.cpuMhz = 2400;
  f.cpuIdentifier = "GenuineTest Family 6 Model 1 Stepping 2";
  f.processorCount = 2;
  f.displays = {"Screen A", "Screen B"};
  f.osName = "Linux 6.1.0";
  f.osMajor = 6;
  f.osMinor = 1;
  f.osBuild = 0;
  f.memoryLoadPercent = 42;
  f.totalPhysicalBytes = uint64_t{8} << 30;
  f.availablePhysicalBytes = uint64_t{2} << 30;
  f.totalVirtualBytes = uint64_t{1} << 47;
  f.availableVirtualBytes = (uint64_t{1} << 47) - (uint64_t{1} << 30);
  f.soundDevice = "Test Audio";
  f.soundFormats = 0x800;
  f.devices = {{"net", "eth0"}, {"sound", "card0"}};
  f.processes = {"bash", "vaelmoor"};
  f.processesRead = true;
  return f;
}

std::u16string Value(std::u16string_view section, std::u16string_view label) {
  for (const SystemReport::Entry* e : GetSystemReport().EntriesOf(section))
    if (e->label == label) return e->value;
  return u"<none>";
}

class SystemReportTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    GetSystemReport().Clear();
    g_pRenderDevice = nullptr;
  }
  void TearDown() override {
    // A test may have pointed this at a device on its own stack, which is already destroyed when
    // TearDown runs, so the pointer must not survive into the next test.
    g_pRenderDevice = nullptr;
    GetSystemReport().Clear();
    // The account id becomes part of the report's file name, so a leftover one would change the
    // names later tests produce.
    LoginAccountId.clear();
  }
};

TEST_F(SystemReportTest, TheFileIsUtf16WithoutMarkAndStartsWithTheCpuHeader) {
  CollectSystemInfo(nullptr, SampleFacts());
  const std::vector<uint8_t> bytes = GetSystemReport().FileBytes();
  const std::u16string first =
      u"==============================[ CPU ]================================";
  // Two bytes for each header character and two for the line feed after it. It has to be an
  // ASSERT, because the indexing of read below relies on that length.
  ASSERT_GE(bytes.size(), first.size() * 2 + 2);
  std::u16string read;
  // Joins the bytes low byte first: 0x43 0x00 becomes 0x0043, the letter C. The i + 1 bound keeps
  // an odd last byte from reading past the end.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    read += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  EXPECT_EQ(read.substr(0, first.size()), first);  // no byte-order mark before it
  EXPECT_EQ(read[first.size()], u'\n');
  EXPECT_EQ(read.find(u'\r'), std::u16string::npos);
  EXPECT_EQ(read.back(), u'\n');
  EXPECT_NE(read.find(u"CPU\uC774\uB984 : Test CPU\n"), std::u16string::npos);
  EXPECT_NE(read.find(u"[ PROCESSOR ]"), std::u16string::npos);
}

TEST_F(SystemReportTest, SectionsComeInTheirOrderAndWithoutADeviceThereIsNoVga) {
  CollectSystemInfo(nullptr, SampleFacts());
  EXPECT_EQ(GetSystemReport().Sections(),
            (std::vector<std::u16string>{u"CPU", u"WINDOW", u"MEMORY", u"AUDIO", u"DEVICE",
                                         u"PROCESSOR"}));
  CRenderDevice device;
  ASSERT_TRUE(device.CreateOn(std::make_unique<RecordingGraphics>(64, 64), nullptr, 64, 64, true));
  g_pRenderDevice = &device;
  // Collected a second time without clearing in between; VGA must still land at index 1, between
  // CPU and WINDOW, not behind the earlier sections.
  CollectSystemInfo(nullptr, SampleFacts());
  EXPECT_EQ(GetSystemReport().Sections()[1], u"VGA");
  // Only the primary display's line: nothing stands for DirectDraw's memory query.
  const auto vga = GetSystemReport().EntriesOf(u"VGA");
  ASSERT_EQ(vga.size(), 1u);
  EXPECT_EQ(vga[0]->value, u"Screen A");
}

TEST_F(SystemReportTest, CoreCountsOsVersionsAndSoundMasksPickTheirTexts) {
  struct Cores {
    uint32_t count;
    std::u16string text;
  };
  // Counts are matched exactly, not as ranges: 3 lies between two known counts and still gives
  // "Unknown". The clock speed follows in every case.
  for (const Cores& c :
       {Cores{1, u"\uC2F1\uAE00 \uCF54\uC5B4 2400 MHz"},
        Cores{2, u"\uB4C0\uC5BC \uCF54\uC5B4 2400 MHz"}, Cores{3, u"Unknown 2400 MHz"},
        Cores{4, u"\uCFFC\uB4DC \uCF54\uC5B4 2400 MHz"}}) {
    MachineFacts f = SampleFacts();
    f.processorCount = c.count;
    CollectSystemInfo(nullptr, f);
    EXPECT_EQ(Value(u"CPU", u"CPU\uCF54\uC5B4 :"), c.text) << c.count;
  }
  struct Os {
    int32_t major, minor;
    std::u16string text;
  };
  // Major and minor select the text together, and osName and the build number follow it unchanged.
  // The strings are compared to the character, including the two spaces before "Build".
  for (const Os& o :
       {Os{6, 1, u"Windows 7 Linux 6.1.0  Build 0"}, Os{4, 10, u"Windows 98 Linux 6.1.0  Build 0"},
        Os{10, 0, u"UnknownLinux 6.1.0  Build 0"}}) {
    MachineFacts f = SampleFacts();
    f.osMajor = o.major;
    f.osMinor = o.minor;
    CollectSystemInfo(nullptr, f);
    EXPECT_EQ(Value(u"WINDOW", u"OS :"), o.text) << o.major << "." << o.minor;
  }
  struct Sound {
    uint32_t mask;
    std::u16string text;
  };
  // The mask is compared as a whole, not bit by bit: 0x3 sets two bits at once and gives
  // "Unknown", as does 0x100000, the bit above the highest one named here. Zero has a text of its
  // own.
  for (const Sound& s :
       {Sound{0, u"invalid format"}, Sound{0x1, u" 11.025 kHz, mono, 8-bit"},
        Sound{0x800, u" 44.1 kHz, stereo, 16-bit"}, Sound{0x80000, u" 96 kHz, stereo, 16-bit"},
        Sound{0x3, u"Unknown"}, Sound{0x100000, u"Unknown"}}) {
    EXPECT_EQ(SoundFormatText(s.mask), s.text) << s.mask;
  }
}

TEST_F(SystemReportTest, MemoryIsInKilobytesAndProcessesAreCounted) {
  CollectSystemInfo(nullptr, SampleFacts());
  // The sample holds 8 << 30 = 8589934592 bytes; divided by 1024 that is the 8388608 expected
  // here.
  EXPECT_EQ(Value(u"MEMORY", u"\uCD1D \uBA54\uBAA8\uB9AC\uC591 :"), u" 8388608 Byte");
  EXPECT_EQ(Value(u"MEMORY", u"\uD604\uC81C\uC0AC\uC6A9\uD37C\uC13C\uD2B8 :"), u"  42%");
  const auto processes = GetSystemReport().EntriesOf(u"PROCESSOR");
  // Two process names and a closing line with their count, which is why the last value is "2".
  ASSERT_EQ(processes.size(), 3u);
  EXPECT_EQ(processes[1]->value, u"vaelmoor");
  EXPECT_EQ(processes[2]->value, u"2");
  EXPECT_EQ(Value(u"DEVICE", u"DEVICE :"), u"[net] [eth0]");
  // A snapshot that could not be taken leaves the section empty.
  MachineFacts f = SampleFacts();
  // The names stay in the list, so this shows that the flag alone decides; the count line is gone
  // as well.
  f.processesRead = false;
  CollectSystemInfo(nullptr, f);
  EXPECT_TRUE(GetSystemReport().EntriesOf(u"PROCESSOR").empty());
  // Gathering again gives the same lines, not twice as many.
  CollectSystemInfo(nullptr, SampleFacts());
  CollectSystemInfo(nullptr, SampleFacts());
  EXPECT_EQ(GetSystemReport().EntriesOf(u"CPU").size(), 3u);
}

TEST_F(SystemReportTest, TheFileIsNamedAfterTheAccountsSafeCharactersAndReplaced) {
  // Dots, slashes and the space are dropped, so "../ab c/" leaves "abc" and cannot lead out of the
  // folder. The numbers are padded to two digits, the first two run together as 0102.
  EXPECT_EQ(PerformanceReportName(u"../ab c/", 1, 2, 3, 4, 5),
            u"CHINA_Performance_abc-0102_03hour_04min_05sec.dat");
  LoginAccountId = u"pl/ay..er";
  CollectSystemInfo(nullptr, SampleFacts());
  ASSERT_TRUE(WritePerformanceReport());
  const std::string name = Utf16ToUtf8(GetSystemReport().fileName);
  EXPECT_EQ(name.rfind("CHINA_Performance_player-", 0), 0u) << name;
  EXPECT_EQ(name.find('/'), std::string::npos);
  auto bytes = ReadFileBytes(name);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, GetSystemReport().FileBytes());
  // Written again at once: the one file of that name holds the new report.
  GetSystemReport().AddEntry(u"PROCESSOR", u"x", u"y");
  ASSERT_TRUE(WritePerformanceReport());
  // The name is fetched again because the clock may have moved on a second between the two writes,
  // which would give the second report another name.
  bytes = ReadFileBytes(Utf16ToUtf8(GetSystemReport().fileName));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, GetSystemReport().FileBytes());
}

TEST_F(SystemReportTest, TheGameMastersDumpWritesAReportFile) {
  LoginAccountId = u"gm";
  DumpReportSender sender;
  sender.SendDumpReport();
  int reports = 0;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().rfind("CHINA_Performance_gm-", 0) == 0) ++reports;
  EXPECT_EQ(reports, 1);
  // Nothing was collected in this test and SetUp emptied the report, so a CPU section in front
  // shows that the sender gathered the facts itself.
  EXPECT_EQ(GetSystemReport().Sections().front(), u"CPU");
}

TEST(MachineFactsTest, TheOwnProcessesAreListedAndOthersUsersAreNot) {
  const MachineFacts facts = ReadMachineFacts();
  ASSERT_TRUE(facts.processesRead);
  // The name is the one the kernel keeps for the running test program; renaming the test binary
  // breaks this check.
  EXPECT_NE(std::find(facts.processes.begin(), facts.processes.end(), "app_tests"),
            facts.processes.end());
  // A process of another user whose name no own process has is not listed.
  std::vector<std::pair<uid_t, std::string>> all;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    struct stat info {};
    // A process may end between the directory listing and this call, so a failure just skips the
    // entry.
    if (stat(entry.path().c_str(), &info) != 0) continue;
    const auto comm = ReadFileBytes(entry.path() / "comm");
    // Entries of /proc that are not processes have no comm file and drop out here.
    if (!comm || comm->empty()) continue;
    std::string name(comm->begin(), comm->end());
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    all.emplace_back(info.st_uid, name);
  }
  // A name that this user's processes share with another user's, such as a shell both run, proves
  // nothing when it is listed, so the loop below leaves it out.
  const auto own = [&](const std::string& name) {
    return std::any_of(all.begin(), all.end(),
                       [&](const auto& p) { return p.first == getuid() && p.second == name; });
  };
  for (const auto& [uid, name] : all) {
    if (uid == getuid() || own(name)) continue;
    EXPECT_EQ(std::find(facts.processes.begin(), facts.processes.end(), name),
              facts.processes.end())
        << name << " of user " << uid;
  }
  EXPECT_GE(facts.processorCount, 1u);
}

bool Lists(const MachineFacts& facts, const std::string& name) {
  return std::find(facts.processes.begin(), facts.processes.end(), name) != facts.processes.end();
}

TEST(MachineFactsTest, FactsReadAheadAreTheSameAndTakenOnlyOnce) {
  const MachineFacts direct = ReadMachineFacts();
  StartMachineFactsRead();
  const MachineFacts ahead = ReadMachineFacts();
  EXPECT_EQ(ahead.cpuName, direct.cpuName);
  EXPECT_EQ(ahead.processorCount, direct.processorCount);
  EXPECT_EQ(ahead.osName, direct.osName);
  EXPECT_EQ(ahead.totalPhysicalBytes, direct.totalPhysicalBytes);
  ASSERT_TRUE(ahead.processesRead);
  EXPECT_TRUE(Lists(ahead, "app_tests"));
  // A process that begins after the facts read ahead were taken is in the next read: that read
  // does not hand out the old facts again.
  const pid_t late = fork();
  ASSERT_GE(late, 0);
  if (late == 0) {
    // Until this call the child carries the parent's name and cannot be told from it. The kernel
    // cuts such names to 15 characters; this one has 13.
    prctl(PR_SET_NAME, "vm-facts-late");
    pause();
    // If pause ever returns, the child must end here without running the rest of the test program
    // or its exit handlers.
    _exit(0);
  }
  bool listed = false;
  // The child may not have renamed itself at the first read, so the read is repeated, with at most
  // 200 * 5 ms = 1 second of sleeping in all.
  for (int i = 0; i < 200 && !listed; ++i) {
    listed = Lists(ReadMachineFacts(), "vm-facts-late");
    if (!listed) usleep(5000);
  }
  // The child is killed and reaped before the result is checked, so that it does not outlive the
  // test when the check fails.
  kill(late, SIGKILL);
  waitpid(late, nullptr, 0);
  EXPECT_TRUE(listed);
  EXPECT_FALSE(Lists(ahead, "vm-facts-late"));
}

}  // namespace
}  // namespace vaelmoor
