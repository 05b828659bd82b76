#include "core/launch_forms.h"

#include <mutex>
#include <vector>

#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/command_line.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

LaunchSettings& MutableSettings() {
  static LaunchSettings settings;
  return settings;
}

std::vector<std::string> ReadWords(std::string_view line, size_t count,
                                   size_t word_bytes = kLaunchWordBytes) {
  return ScanWords(line, count, word_bytes + 1);
}

std::string CutNarrow(std::string_view text, size_t buffer_bytes) {
  return std::string(CutToByteLimit(ServiceCodePage(), text, buffer_bytes - 1));
}

// A launch word in the client's code page as UTF-16, cut to its buffer on a whole character.
std::u16string WideWord(std::string_view word, size_t buffer_units) {
  std::u16string wide = MultiByteToWide(ServiceCodePage(), word);
  size_t limit = buffer_units - 1;
  if (wide.size() > limit) {
    // Never keep half of a surrogate pair.
    if (limit > 0 && wide[limit - 1] >= 0xD800 && wide[limit - 1] <= 0xDBFF) --limit;
    wide.resize(limit);
  }
  return wide;
}

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> choices) {
  for (std::string_view choice : choices) {
    if (word == choice) return true;
  }
  return false;
}

// The line rebuilt from all its words with word 5 replaced by the server's password.
void RebuildWithPasswordOverride(const std::vector<std::string>& words, size_t count) {
  if (LaunchPasswordOverride.empty()) return;
  std::string rebuilt;
  for (size_t n = 1; n <= count; ++n) {
    if (n > 1) rebuilt += ' ';
    rebuilt += n == 5 ? LaunchPasswordOverride : LaunchWord(words, n);
  }
  StoreLaunchLine(rebuilt);
}

int LauncherTail(std::vector<std::string>& words, bool inetoff) {
  if (!LaunchPasswordOverride.empty()) {
    if (words.size() < 5) words.resize(5);
    words[4] = LaunchPasswordOverride;
  }
  LoginAccountId.clear();
  LoginPassword.clear();
  LoginAccountId = WideWord(LaunchWord(words, 3), kLoginAccountIdUnits);
  LoginPassword = WideWord(LaunchWord(words, 5), kLoginPasswordUnits);
  PartnerCode =
      inetoff ? std::string("INETOFF") : CutNarrow(LaunchWord(words, 11), kPartnerCodeBytes);
  return 0;
}

void EnterIntroFirst() {
  ChapterIndex.store(kChapterIntro);
  ChapterPhase.store(0);
  TestServerMode = 0;
  LoginScreenFirst = 0;
}

}  // namespace

const LaunchSettings& GetLaunchSettings() {
  return MutableSettings();
}
void SetLaunchSettings(const LaunchSettings& settings) {
  MutableSettings() = settings;
}

void StoreLaunchLine(std::string_view text) {
  LaunchLine = CutNarrow(text, kLaunchLineBytes);
}

std::string RewritePartnerLaunch(std::string_view command_line) {
  std::vector<std::string> first = ReadWords(command_line, 1);
  if (LaunchWord(first, 1) != "ZXQ_GG") return std::string(command_line);

  StoreLaunchLine(command_line);
  std::vector<std::string> words = ReadWords(command_line, 12, kPartnerWordBytes);
  LoginPassword = WideWord(LaunchWord(words, 4), kLoginPasswordUnits);
  LoginAccountId = WideWord(LaunchWord(words, 5), kLoginAccountIdUnits);
  PartnerLaunchExtras[0] = WideWord(LaunchWord(words, 6), kLoginPasswordUnits);
  PartnerLaunchExtras[1] = WideWord(LaunchWord(words, 7), kLoginPasswordUnits);

  const LaunchSettings& settings = GetLaunchSettings();
  const bool primary = LaunchWord(words, 2) == settings.partner_primary_address;
  PartnerLaunch = 1;
  return "ZXQ " +
         (primary ? settings.partner_primary_address : settings.partner_secondary_address) + " " +
         (primary ? settings.partner_primary_port : settings.partner_secondary_port) + " GGLOGIN";
}

std::optional<ServiceAreaWord> ServiceAreaOfWord(std::string_view form_word) {
  struct AreaRow {
    std::initializer_list<std::string_view> words;
    int area;
    int version;
  };
  static const AreaRow kRows[] = {
      {{"KOREA", "ORBRIN", "INET", "INETOFF", "CPNET", "DOS"}, 0, 202606100},
      {{"CHINA"}, 2, 202606181},
      {{"ZXQ", "Steam_Login"}, 1, 202606173},
      {{"THAILAND"}, 3, 202107073},
      {{"TAIWAN"}, 4, 202606041},
      {{"VIETNAM"}, 5, 202606119},
  };
  for (const AreaRow& row : kRows) {
    for (std::string_view word : row.words) {
      if (form_word == word) return ServiceAreaWord{row.area, row.version};
    }
  }
  return std::nullopt;
}

bool SelectServiceArea(std::string_view form_word) {
  if (const std::optional<ServiceAreaWord> row = ServiceAreaOfWord(form_word)) {
    ServiceArea = row->area;
    ClientVersionNumber = row->version;
    SelectAreaFontFiles(row->area);
    return true;
  }
  ServiceArea = 0;
  ClientVersionNumber = -1;
  SelectAreaFontFiles(0);
  ShowMessageBoxA("Game Service Version Error", "Error", MB_OK);
  return false;
}

void SplitLaunchWords() {
  if (LaunchLine.empty()) return;
  const std::vector<std::string> words = ReadWords(LaunchLine, 12);
  const std::string& form = LaunchWord(words, 1);

  if (IsOneOf(form, {"ORBRIN", "KOREA", "CHINA", "ZXQ", "THAILAND", "TAIWAN", "VIETNAM",
                     "Steam_Login"})) {
    ChapterIndex.store(kChapterLogin);
    ChapterPhase.store(0);
    LoginScreenFirst = 1;
    LoginServerAddress = LaunchWord(words, 2);
    LoginServerPort = LaunchWord(words, 3);
    LoginKind = LaunchWord(words, 4);
    TestServerMode = 0;
    if (IsOneOf(form, {"ORBRIN", "KOREA", "THAILAND", "TAIWAN", "ZXQ"}) &&
        LaunchWord(words, 5) == "TEST") {
      TestServerMode = 1;
    }
    if (form == "ZXQ" && LaunchWord(words, 2) == GetLaunchSettings().zxq_test_server_address) {
      TestServerMode = 1;
    }
    if (form == "VIETNAM") {
      if (LaunchWord(words, 5) == "TEST") {
        TestServerMode = 1;
      } else {
        EnterIntroFirst();
      }
    }
  }

  if (IsOneOf(form, {"INETOFF", "INET", "CPNET", "DOS", "Steam_Login"}) ||
      IsOneOf(LaunchWord(words, 4), {"FBLOGIN", "GGLOGIN"})) {
    EnterIntroFirst();
  }
}

int ParseLaunchParameters(std::string_view line_view) {
  // The line is usually LaunchLine itself, which the launcher forms may rewrite.
  const std::string line(line_view);
  const std::string form = LaunchWord(ReadWords(line, 1), 1);

  if (form == "INET") {
    std::vector<std::string> words = ReadWords(line, 11);
    return LauncherTail(words, false);
  }
  if (form == "INETOFF") {
    std::vector<std::string> words = ReadWords(line, 15);
    RebuildWithPasswordOverride(words, 15);
    if (LoginServerAddress.empty() || LoginServerPort.empty()) {
      LoginServerAddress = ReverseDottedAddress(LaunchWord(words, 11));
      LoginServerPort = LaunchWord(words, 12);
    }
    return LauncherTail(words, true);
  }
  if (form == "CPNET") {
    std::vector<std::string> words = ReadWords(line, 15);
    RebuildWithPasswordOverride(words, 15);
    // The port test is the opposite of INETOFF's, as the launcher has always behaved.
    if (!(!LoginServerAddress.empty() && LoginServerPort.empty())) {
      const std::string& code = LaunchWord(words, 11);
      if (code == "1012" || code == "1021") {
        LoginServerAddress = ReverseDottedAddress(LaunchWord(words, 14));
        LoginServerPort = LaunchWord(words, 15);
      }
    }
    return LauncherTail(words, false);
  }
  if ((form == "ZXQ" && PartnerLaunch) || form == "Steam_Login") {
    EnterIntroFirst();
    return 0;
  }
  if (IsOneOf(form, {"ORBRIN", "KOREA", "CHINA", "ZXQ", "THAILAND", "TAIWAN"})) {
    ChapterIndex.store(kChapterLogin);
    ChapterPhase.store(0);
    LoginScreenFirst = 1;
    const std::vector<std::string> words = ReadWords(line, 5);
    LoginServerAddress = LaunchWord(words, 2);
    LoginServerPort = LaunchWord(words, 3);
    TestServerMode = 0;
    if (form != "CHINA" && LaunchWord(words, 5) == "TEST") TestServerMode = 1;
    if (form == "ZXQ" && LaunchWord(words, 2) == GetLaunchSettings().zxq_test_server_address) {
      TestServerMode = 1;
    }
    return 0;
  }
  if (form == "VIETNAM") {
    const std::vector<std::string> words = ReadWords(line, 11);
    LoginServerAddress = LaunchWord(words, 2);
    LoginServerPort = LaunchWord(words, 3);
    LoginAccountId.clear();
    LoginPassword.clear();
    LoginAccountId = WideWord(LaunchWord(words, 5), kLoginAccountIdUnits);
    LoginPassword = WideWord(LaunchWord(words, 7), kLoginPasswordUnits);
    EnterIntroFirst();
    return 0;
  }
  return -1;
}

}  // namespace vaelmoor
