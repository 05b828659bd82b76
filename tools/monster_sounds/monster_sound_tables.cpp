// Turns the monster death and attack sound tables (text, one entry per ';') into the combat
// code's data source, and checks their sizes and their sound ids.
//
//   monster_sound_tables <death.txt> <attack.txt> <out.cpp>          writes the data source
//   monster_sound_tables --check <death.txt> <attack.txt> <data.cpp> checks the tables and that
//                                                                    the source is up to date
//
// Entry forms, after a type id or a range "first-last":
//   death:  "file id", or "file id (MSG_DIE) or file id (MSG_DIE2)"
//   attack: "file id" (any attack number); "A a | B b" (1 and 2; "| same" repeats A);
//           "A a / B b" (1, and every other number); "n: file id, n: file id, ..." (those
//           numbers only); a trailing "(flat)" plays the rows without a position.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One death table line; both ends of first..last are included, and a single type id has first
// equal to last.
struct DeathEntry {
  int32_t first = 0;
  int32_t last = 0;
  std::string file;
  int32_t id = 0;
  // Emptiness of this field, not id2, tells whether a second half exists: CheckTables, CheckIds
  // and Quoted all test it.
  std::string file2;  // the MSG_DIE2 half, empty for one file
  int32_t id2 = 0;
};

// Condition of an attack row: 0 any number, 1 equal to `number`, 2 not 1.
struct AttackRow {
  int32_t first = 0;
  int32_t last = 0;
  int32_t condition = 0;
  // Compared only under conditions 1 and 2; rows with condition 0 carry 0 here.
  int32_t number = 0;
  std::string file;
  int32_t id = 0;
  // Copied from the entry to each of its rows, so one entry cannot mix flat and positioned rows.
  bool flat = false;
};

// The sizes the tables must have.
constexpr size_t kDeathEntries = 299;
// Counted per type id: a range 10-12 adds 3 here but only 1 to the entries above.
constexpr size_t kDeathIds = 319;
constexpr size_t kDeathFiles = 221;
// A key is one type id of an entry, counted once however many rows the entry has. An entry "7-8 a
// 1 | b 2" gives 2 keys and 4 rows.
constexpr size_t kAttackKeys = 313;
constexpr size_t kAttackRows = 521;
constexpr size_t kAttackFiles = 372;

// Ends the parse at the first malformed entry; main turns the exception into a message and exit
// code 1. Size and id faults take the other way, through the faults list, so that they are
// reported together.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

// Binary mode keeps the bytes as they are, which the comparison under --check relies on.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Also drops full stops at the end, but not at the front, so "a 12." parses as "a 12". Removing
// '\r' here lets tables with Windows line ends parse too.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n.");
  return s.substr(a, b - a + 1);
}

// Parts between separators; a line end also ends an entry.
std::vector<std::string> Split(const std::string& text, char sep) {
  // With ';' the line ends are turned into separators first, so an entry cannot run over two
  // lines. Blank lines and a closing ';' leave empty parts, which are dropped below.
  std::string s = text;
  if (sep == ';')
    for (char& c : s)
      if (c == '\n') c = ';';
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) {
    part = Trim(part);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// stol stops quietly at the first character that is not a digit, so the count of used characters
// is compared with the length: "12x" uses 2 of 3 and fails. Text with no number at all makes stol
// throw by itself.
int32_t Number(const std::string& s) {
  size_t used = 0;
  const long v = std::stol(s, &used);
  if (used != s.size()) Fail("not a number: " + s);
  return static_cast<int32_t>(v);
}

// The key of an entry and the rest of it.
void SplitKey(const std::string& entry, int32_t& first, int32_t& last, std::string& rest) {
  // The key ends at the first space, so a range must be written without spaces: "12-14 a 300"
  // gives first 12, last 14 and rest "a 300".
  const size_t space = entry.find(' ');
  if (space == std::string::npos) Fail("entry without rows: " + entry);
  const std::string key = entry.substr(0, space);
  rest = Trim(entry.substr(space + 1));
  const size_t dash = key.find('-');
  // Without a dash, find gives npos and substr takes the whole key, so this line serves both
  // forms.
  first = Number(key.substr(0, dash));
  last = dash == std::string::npos ? first : Number(key.substr(dash + 1));
  // The counts rely on this: last - first + 1 is cast to size_t and would become huge for a
  // backward range.
  if (last < first) Fail("backward range: " + key);
}

// "file id" into its two words.
void FileAndId(const std::string& s, std::string& file, int32_t& id) {
  const std::vector<std::string> w = Words(s);
  // Exactly two words are allowed, so a file name cannot contain spaces, and a leftover marker or
  // separator fails here instead of reaching the output.
  if (w.size() != 2) Fail("not a file and an id: " + s);
  file = w[0];
  id = Number(w[1]);
}

std::vector<DeathEntry> ParseDeath(const std::string& text) {
  std::vector<DeathEntry> entries;
  for (const std::string& entry : Split(text, ';')) {
    DeathEntry e;
    std::string rest;
    SplitKey(entry, e.first, e.last, rest);
    // The two-file form is recognised by " or " alone; both halves must then end in their own
    // marker, in this order. The 4 skipped below is the length of " or ".
    const size_t or_at = rest.find(" or ");
    if (or_at == std::string::npos) {
      FileAndId(rest, e.file, e.id);
    } else {
      std::string a = rest.substr(0, or_at);
      std::string b = rest.substr(or_at + 4);
      const std::string die = " (MSG_DIE)";
      const std::string die2 = " (MSG_DIE2)";
      if (a.size() < die.size() || a.substr(a.size() - die.size()) != die ||
          b.size() < die2.size() || b.substr(b.size() - die2.size()) != die2)
        Fail("kind halves expected: " + entry);
      FileAndId(a.substr(0, a.size() - die.size()), e.file, e.id);
      FileAndId(b.substr(0, b.size() - die2.size()), e.file2, e.id2);
    }
    entries.push_back(e);
  }
  return entries;
}

// One entry can give several rows, after which the number of entries is lost; keys is therefore
// counted here and handed on to CheckTables.
std::vector<AttackRow> ParseAttack(const std::string& text, size_t& keys) {
  std::vector<AttackRow> rows;
  keys = 0;
  for (const std::string& entry : Split(text, ';')) {
    AttackRow key;
    std::string rest;
    SplitKey(entry, key.first, key.last, rest);
    // The marker must come off before the forms are told apart, or it would stay in the last row
    // as a third word and FileAndId would reject it.
    const std::string flat = " (flat)";
    if (rest.size() > flat.size() && rest.substr(rest.size() - flat.size()) == flat) {
      key.flat = true;
      rest = Trim(rest.substr(0, rest.size() - flat.size()));
    }
    keys += static_cast<size_t>(key.last - key.first + 1);
    // Starts from a copy of key, so each row inherits the range and the flat flag.
    auto add = [&](int32_t condition, int32_t number, const std::string& row) {
      AttackRow r = key;
      r.condition = condition;
      r.number = number;
      FileAndId(row, r.file, r.id);
      rows.push_back(r);
    };
    // Numbered rows are looked for first. "5 1: a 10, 3: b 11" becomes two rows with condition 1,
    // for numbers 1 and 3, and no row for other numbers.
    if (rest.find(": ") != std::string::npos) {
      for (const std::string& part : Split(rest, ',')) {
        const size_t colon = part.find(':');
        if (colon == std::string::npos) Fail("numbered row expected: " + entry);
        add(1, Number(part.substr(0, colon)), Trim(part.substr(colon + 1)));
      }
    } else if (rest.find(" | ") != std::string::npos) {
      const size_t bar = rest.find(" | ");
      const std::string a = rest.substr(0, bar);
      const std::string b = Trim(rest.substr(bar + 3));
      add(1, 1, a);
      // "same" is replaced by the first half here, so the output holds two full rows and its
      // reader needs no such rule.
      add(1, 2, b == "same" ? a : b);
    } else if (rest.find(" / ") != std::string::npos) {
      const size_t slash = rest.find(" / ");
      add(1, 1, rest.substr(0, slash));
      // Condition 2 is "not 1", which makes this row the complement of the one above: exactly one
      // of the two fits any attack number.
      add(2, 1, Trim(rest.substr(slash + 3)));
    } else {
      add(0, 0, rest);
    }
  }
  return rows;
}

void Expect(size_t have, size_t want, const std::string& what, std::vector<std::string>& faults) {
  if (have != want)
    faults.push_back(what + ": " + std::to_string(have) + ", not " + std::to_string(want));
}

// Every sound id stands for one file within and across both tables.
void CheckIds(const std::vector<DeathEntry>& death, const std::vector<AttackRow>& attack,
              std::vector<std::string>& faults) {
  std::map<int32_t, std::string> files;
  auto check = [&](int32_t id, const std::string& file) {
    if (id < 0 || id > 4999) faults.push_back("sound id out of range: " + std::to_string(id));
    // emplace leaves an id already present untouched, so later uses are compared with the first
    // file seen for it. Repeating the same pair is fine.
    auto [it, added] = files.emplace(id, file);
    if (!added && it->second != file)
      faults.push_back("sound id " + std::to_string(id) + " names " + it->second + " and " + file);
  };
  for (const DeathEntry& e : death) {
    check(e.id, e.file);
    if (!e.file2.empty()) check(e.id2, e.file2);
  }
  for (const AttackRow& r : attack) check(r.id, r.file);
}

// Collects all faults instead of stopping at the first, so one run shows everything to be mended.
// An empty list means the tables may be written.
std::vector<std::string> CheckTables(const std::vector<DeathEntry>& death,
                                     const std::vector<AttackRow>& attack, size_t keys) {
  std::vector<std::string> faults;
  std::set<std::string> death_files;
  size_t ids = 0;
  std::set<int32_t> seen;
  for (const DeathEntry& e : death) {
    ids += static_cast<size_t>(e.last - e.first + 1);
    death_files.insert(e.file);
    if (!e.file2.empty()) death_files.insert(e.file2);
    // Walks the range id by id, so overlaps between ranges are found as well: 10-12 and 12-15
    // report type 12.
    for (int32_t t = e.first; t <= e.last; ++t)
      if (!seen.insert(t).second) faults.push_back("death type twice: " + std::to_string(t));
  }
  Expect(death.size(), kDeathEntries, "death entries", faults);
  Expect(ids, kDeathIds, "death type ids", faults);
  Expect(death_files.size(), kDeathFiles, "death files", faults);
  // Keys and rows count every type id of a range.
  std::set<std::string> attack_files;
  size_t rows = 0;
  for (const AttackRow& r : attack) {
    attack_files.insert(r.file);
    rows += static_cast<size_t>(r.last - r.first + 1);
  }
  Expect(keys, kAttackKeys, "attack keys", faults);
  Expect(rows, kAttackRows, "attack rows", faults);
  Expect(attack_files.size(), kAttackFiles, "attack files", faults);
  CheckIds(death, attack, faults);
  return faults;
}

std::string Quoted(const std::string& file) {
  // A missing second file becomes a null pointer in the data, not an empty string.
  return file.empty() ? std::string("nullptr") : "\"" + file + "\"";
}

// The output depends only on the tables and their order, with no date or path in it; --check needs
// this, since it generates the source again and compares it whole.
std::string Generate(const std::vector<DeathEntry>& death, const std::vector<AttackRow>& attack) {
  std::ostringstream out;
  out << "// Generated by tools/monster_sounds/monster_sound_tables from its tables; edit those\n"
         "// and run the tool again.\n\n"
         "#include \"skills/combat/monster_sound_tables.h\"\n\n"
         "namespace vaelmoor {\n\n"
         "// clang-format off\n"
         "const MonsterDeathSound kMonsterDeathSounds[] = {\n";
  for (const DeathEntry& e : death) {
    out << "    {" << e.first << ", " << e.last << ", " << e.id << ", " << Quoted(e.file) << ", "
        << e.id2 << ", " << Quoted(e.file2) << "},\n";
  }
  out << "};\n\nconst MonsterAttackSound kMonsterAttackSounds[] = {\n";
  // Indexed by AttackRow::condition, so the order here must follow its values 0, 1 and 2.
  static const char* const kConditions[] = {"kAny", "kEqual", "kNotOne"};
  for (const AttackRow& r : attack) {
    out << "    {" << r.first << ", " << r.last
        << ", AttackNumberRule::" << kConditions[r.condition] << ", " << r.number << ", " << r.id
        << ", " << Quoted(r.file) << ", " << (r.flat ? 1 : 0) << "},\n";
  }
  out << "};\n// clang-format on\n\n"
         "std::span<const MonsterDeathSound> MonsterDeathSounds() {\n"
         "  return kMonsterDeathSounds;\n}\n\n"
         "std::span<const MonsterAttackSound> MonsterAttackSounds() {\n"
         "  return kMonsterAttackSounds;\n}\n\n"
         "}  // namespace vaelmoor\n";
  return out.str();
}

int Run(int argc, char** argv) {
  const bool check = argc == 5 && std::string(argv[1]) == "--check";
  if (!check && argc != 4) {
    std::cerr << "usage: monster_sound_tables [--check] <death.txt> <attack.txt> <data.cpp>\n";
    return 2;
  }
  // Position of the first table among the arguments; --check shifts all three paths by one.
  const int base = check ? 2 : 1;
  const std::vector<DeathEntry> death = ParseDeath(ReadFile(argv[base]));
  size_t keys = 0;
  const std::vector<AttackRow> attack = ParseAttack(ReadFile(argv[base + 1]), keys);
  const std::vector<std::string> faults = CheckTables(death, attack, keys);
  for (const std::string& fault : faults) std::cerr << "monster_sound_tables: " << fault << "\n";
  // Returning before Generate keeps an existing data source unchanged when the tables have faults.
  // Exit code 1 stands for faults or a stale source, 2 for wrong usage.
  if (!faults.empty()) return 1;
  const std::string source = Generate(death, attack);
  const std::string out_path = argv[base + 2];
  if (check) {
    if (ReadFile(out_path) != source) {
      std::cerr << "monster_sound_tables: " << out_path << " is not what the tables give\n";
      return 1;
    }
    return 0;
  }
  // Binary again, so '\n' is not widened on Windows and a later --check reads back the same bytes.
  std::ofstream out(out_path, std::ios::binary);
  out << source;
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Catches what Fail throws as well as the exceptions of stol, so a bad table ends with a message
  // and not an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "monster_sound_tables: " << e.what() << "\n";
    return 1;
  }
}
