// The window index: every row of the dialog table built headless with the whole client
// installed, each control looked up in the event table, the combo changes and the static and
// cell case tables, and each handler named by the file of its class or function. The index is
// written to the build folder ("window_index.md"): a short card per builder file, then one line
// per dialog and each dialog's controls; a clickable control with no case fails, unless it is
// listed below with what it waits for.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/app_state.h"
#include "app/subsystem_wiring.h"
#include "features/cash_shop/cash_shop.h"
#include "features/events/tragr_event.h"
#include "field/field_message_registry.h"
#include "field/relay_message_registry.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "resources/sprite_image_port.h"
#include "support/scratch_dir.h"
#include "support/source_tree.h"
#include "ui/dialog_build_fixture.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/inventory/slot_cases.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {
namespace {

// Clickable controls without a case of their own, each with what it waits for or where its
// click is handled instead. A row leaves this list in the change that gives the control its
// case.
struct IndexWaitingControl {
  uint32_t first;
  uint32_t last;
  const char* waitsFor;
};

const std::vector<IndexWaitingControl>& IndexWaitingControls() {
  static const std::vector<IndexWaitingControl> waiting = {
      // Windows and work still to come.
      {10063, 10063, "the Raroda link buff button: its hover draws the buff information; no click"},
      {11048, 11048, "the inventory's extend button: only its hover shortens the item list"},
      {14990, 14991, "the PvP war join list's join and cancel, whose case is not built"},
      {18402, 18402, "the pet bar's get-item button: its picture follows the pet mode; no click"},
      {28012, 28012, "the minimap's area tab: the stage opens its lists while the mouse is on it"},
      {70323, 70323, "the first event choice window's OK, whose case is not built"},
      {70328, 70329, "the faction list's add and cancel, whose case is not built"},
      {70359, 70359, "the second event choice window's OK, whose case is not built"},
      {70003, 70003, "the cash purchase windows' check box: only reset, no case is built"},
      {71106, 71106, "the event integration window's second page's button, no case is built"},
      {71920, 71923, "the event integration window's fifth page's buttons, no case is built"},
      {71928, 71964, "the event integration window's board buttons, no case is built"},
      {100003, 100007, "the tutorial inventory's bag tabs, whose case is not built"},
      // Buttons whose click the toolkit's release actions handle (gui/button_actions.cpp).
      {18015, 18016, "the card album strip's arrows: the button's release action"},
      {30042, 30042, "the pet fusion button: the button's release action"},
      {20012, 20012, "the chat window's size handle: its press starts the resize drag"},
      // A press the stage's mouse step takes by its rectangle (stage/my_stage_mouse.cpp).
      {22108, 22108, "the chat-show box: the stage's mouse step flips it and saves it"},
      {18027, 18028, "the soul list's arrows: the button's release action"},
      {18041, 18043,
       "the soul window's equip, delete and help buttons: the button's release action"},
      {70532, 70532, "the card album's close button: the button's release action"},
      {70534, 70534, "the card album's delete button: the button's release action"},
      {70551, 70552, "the card album's group and help buttons: the button's release action"},
      {70554, 70555, "the card mix window's OK and cancel: the button's release action"},
      {70560, 70560, "the card help window's close button: the button's release action"},
      {70561, 70562, "the card album's page arrows: the button's release action"},
      // Radio buttons that the toolkit hands to their window or that a drawing reads.
      {70523, 70524, "the card album's two tabs: the radio button hands its click to the album"},
      {70526, 70531, "the card album's pages: the radio button hands its click to the album"},
      {70557, 70559, "the card help window's tabs, read by its drawing for the page it shows"},
      {71811, 71812,
       "the cash shop's storage tabs: its dialog is not the manager's; the shop's own buttons "
       "take the press and the tabs give the hints"},
      // Choices that another control's case reads.
      {15306, 15306, "the parcel send page's with-money box, read when the parcel is sent"},
      {29203, 29203, "the mini-game entry's choice, read by its entry button"},
      {29243, 29243, "the mini-game entry's choice, read by its entry button"},
      {29246, 29246, "the mini-game entry's choice, read by its entry button"},
      {29506, 29507, "the choice window's two choices, read when it warps"},
      {70586, 70587, "the panic window's boxes, read by its buttons"},
      {70588, 70590, "the panic effect window's choices, read by its purchase button"},
      {70602, 70602, "the panic effect window's choices, read by its purchase button"},
      {75023, 75035, "the inventory expansion's options, read by its OK (75036)"},
  };
  return waiting;
}

const IndexWaitingControl* FindIndexWaiting(uint32_t id) {
  for (const IndexWaitingControl& row : IndexWaitingControls())
    if (id >= row.first && id <= row.last) return &row;
  return nullptr;
}

std::string Demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out != nullptr ? std::string(out.get()) : std::string(mangled);
}

// "vaelmoor::(anonymous namespace)::PartyCase" -> "PartyCase"; "vaelmoor::F(int)" -> "F".
std::string BareName(std::string name) {
  const size_t paren = name.find('(');
  if (paren != std::string::npos && paren != 0 &&
      name.compare(paren, 21, "(anonymous namespace)") != 0)
    name.resize(paren);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string SnakeCase(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (std::isupper(static_cast<unsigned char>(c)) != 0) {
      const bool after_lower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
      const bool before_lower = i > 0 && i + 1 < name.size() &&
                                std::islower(static_cast<unsigned char>(name[i + 1])) != 0 &&
                                std::isupper(static_cast<unsigned char>(name[i - 1])) != 0;
      if (after_lower || before_lower) out += '_';
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      out += c;
    }
  }
  return out;
}

// The source of a file's header or source twin ("a.h" <-> "a.cpp"), when it exists.
std::string Twin(const std::string& file) {
  const auto& files = test::SourceFiles();
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string other = file.substr(0, dot) + (file.substr(dot) == ".h" ? ".cpp" : ".h");
  return files.count(other) != 0 ? other : std::string();
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Whether `text` has `word` at `at` as a whole word.
bool WordAt(const std::string& text, size_t at, const std::string& word) {
  return text.compare(at, word.size(), word) == 0 && (at == 0 || !IsNameChar(text[at - 1])) &&
         (at + word.size() >= text.size() || !IsNameChar(text[at + word.size()]));
}

// Whether the text defines the class (a "class Name" or "struct Name" that opens a body
// before any ';').
bool DefinesClass(const std::string& text, const std::string& name) {
  for (const char* key : {"class ", "struct "}) {
    const std::string head = std::string(key) + name;
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
      if (!WordAt(text, at + head.size() - name.size(), name)) continue;
      const size_t stop = text.find_first_of(";{(", at);
      if (stop != std::string::npos && text[stop] == '{') return true;
    }
  }
  return false;
}

// Whether the text defines a class or struct whose name is `name` but for the case of its
// letters (a file name does not tell `IEDialog` from `IeDialog`).
bool DefinesClassNamedAs(const std::string& text, const std::string& name) {
  static const std::regex head(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{)");
  auto lower = [](std::string v) {
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v;
  };
  for (std::sregex_iterator m(text.begin(), text.end(), head), end; m != end; ++m)
    if (lower((*m)[1].str()) == lower(name)) return true;
  return false;
}

// Whether the struct the text defines under the name holds nothing but the windows' dialogs
// (`struct MinimapDialogs { CGUIDialog MinimapDialog; ... };`): the windows themselves, not
// values they keep.
bool HoldsOnlyDialogs(const std::string& text, const std::string& name) {
  const std::string head = "struct " + name + " {";
  const size_t at = text.find(head);
  if (at == std::string::npos) return false;
  const size_t end = text.find("\n};", at);
  if (end == std::string::npos) return false;
  std::istringstream body(text.substr(at + head.size(), end - at - head.size()));
  bool any = false;
  for (std::string line; std::getline(body, line);) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
    if (line.compare(first, 11, "CGUIDialog ") != 0) return false;
    any = true;
  }
  return any;
}

// Whether the text defines the function: a line that starts with its return type, then the
// name, its parameters and an opening body.
bool DefinesFunction(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name + "("); at != std::string::npos;
       at = text.find(name + "(", at + 1)) {
    if (!WordAt(text, at, name)) continue;
    const size_t line = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const std::string before = text.substr(line, at - line);
    if (before.empty() || std::isalpha(static_cast<unsigned char>(before[0])) == 0 ||
        before.find_first_of("=(;") != std::string::npos || before.starts_with("return ") ||
        before.find(' ') == std::string::npos)
      continue;
    const size_t close = text.find(')', at);
    const size_t body =
        close == std::string::npos ? close : text.find_first_not_of(" \n", close + 1);
    if (body == std::string::npos) continue;
    if (text[body] == '{' || text.compare(body, 7, "const {") == 0) return true;
  }
  return false;
}

// The file that holds a class: the source or header named for it, else the header that
// defines it (its source twin when there is one). Empty when no file does.
std::string FileOfClass(const std::string& name) {
  static std::map<std::string, std::string> found;
  if (auto it = found.find(name); it != found.end()) return it->second;
  const std::string stem = "/" + SnakeCase(name);
  std::string file;
  const auto& files = test::SourceFiles();
  for (const char* ext : {".cpp", ".h"}) {
    for (const auto& [path, text] : files) {
      if (!file.empty() || !path.ends_with(stem + ext)) continue;
      const std::string header = path.substr(0, path.rfind('.')) + ".h";
      if (DefinesClass(files.count(header) != 0 ? files.at(header) : text, name)) file = path;
    }
  }
  for (const auto& [path, text] : test::SourceFiles()) {
    if (!file.empty()) break;
    if (text.find(name) == std::string::npos || !DefinesClass(text, name)) continue;
    file = path.ends_with(".h") && !Twin(path).empty() ? Twin(path) : path;
  }
  return found[name] = file;
}

// The source file that defines a free function. Empty when none does.
std::string FileOfFunction(const std::string& name) {
  static std::map<std::string, std::string> found;
  if (auto it = found.find(name); it != found.end()) return it->second;
  std::string file;
  for (const auto& [path, text] : test::SourceFiles()) {
    if (path.ends_with(".cpp") && text.find(name + "(") != std::string::npos &&
        DefinesFunction(text, name)) {
      file = path;
      break;
    }
  }
  return found[name] = file;
}

struct Handler {
  std::string name;  // class or function
  std::string file;  // relative to src/, empty when not found
};

template <class T>
Handler HandlerOfObject(const T& handler) {
  const std::string name = BareName(Demangled(typeid(handler).name()));
  return {name, FileOfClass(name)};
}

// A function named by the exported symbol at its address; a local function has none.
Handler HandlerOfFunction(const void* address) {
  Dl_info info{};
  if (address == nullptr || dladdr(address, &info) == 0 || info.dli_sname == nullptr ||
      info.dli_saddr != address)
    return {"(a local function)", ""};
  const std::string name = BareName(Demangled(info.dli_sname));
  return {name, FileOfFunction(name)};
}

template <class F>
const void* FunctionAddress(F* function) {
  return reinterpret_cast<const void*>(function);
}

const char* TypeName(uint32_t type) {
  switch (type) {
    case kGuiButton:
      return "button";
    case kGuiSlot:
      return "slot";
    case kGuiStatic:
      return "static";
    case kGuiCheckBox:
      return "check box";
    case kGuiRadioButton:
      return "radio button";
    case kGuiComboBox:
      return "combo box";
    case kGuiSlider:
      return "slider";
    case kGuiIMEEditBox:
      return "edit box";
    case kGuiScrollBar:
      return "scroll bar";
    default:
      return "list";
  }
}

// Controls whose click reaches the event callback as an event of their own id.
bool Clickable(uint32_t type) {
  return type == kGuiButton || type == kGuiCheckBox || type == kGuiRadioButton;
}

// One control's line in the index and the handlers found for it.
struct IndexedControl {
  uint32_t id = 0;
  uint32_t type = 0;
  std::vector<std::pair<std::string, Handler>> handlers;  // (table, handler)
};

struct IndexedDialog {
  uint32_t id = 0;
  size_t row = 0;
  Handler builder;
  bool eventCallback = false;
  bool feature = false;  // a row a feature window added
  std::vector<IndexedControl> controls;
};

class WindowIndexTest : public test::GameDialogBuildTest {
 protected:
  WindowIndexTest() {
    ResetAppState();
    GetGuiEventTable().Clear();
  }
  ~WindowIndexTest() override {
    ResetAppState();
    SetSpriteImagePort(nullptr);
  }
  test::ScratchDir scratch_;
};

void AddHandlers(IndexedControl& c) {
  const GuiEventTable& events = GetGuiEventTable();
  if (GuiEventHandler* h = events.CaseOf(c.id)) c.handlers.push_back({"case", HandlerOfObject(*h)});
  if (GuiEventHandler* h = events.comboChanges.Find(c.id))
    c.handlers.push_back({"combo change", HandlerOfObject(*h)});
  StaticCaseTable& statics = GetStaticCaseTable();
  if (StaticDrawCase* h = statics.draws.Find(c.id))
    c.handlers.push_back({"static draw", HandlerOfObject(*h)});
  const std::pair<uint32_t, const char*> messages[] = {
      {0x200, "static move"},   {0x201, "static left down"},  {0x202, "static left up"},
      {0x203, "static double"}, {0x204, "static right down"}, {0x205, "static right up"}};
  for (const auto& [message, table] : messages)
    if (StaticMouseCase* h = statics.MouseCases(message)->Find(c.id))
      c.handlers.push_back({table, HandlerOfObject(*h)});
  if (const SlotCase* cell = FindSlotCase(static_cast<int32_t>(c.id))) {
    const std::pair<const void*, const char*> parts[] = {
        {FunctionAddress(cell->render), "cell draw"},
        {FunctionAddress(cell->leftDown), "cell left"},
        {FunctionAddress(cell->rightDown), "cell right"},
        {FunctionAddress(cell->hover), "cell hover"}};
    for (const auto& [address, table] : parts)
      if (address != nullptr) c.handlers.push_back({table, HandlerOfFunction(address)});
  }
}

// The ports a file and its twin read ("GetPartyPort()" -> "PartyPort").
std::set<std::string> PortsRead(const std::string& file) {
  std::set<std::string> ports;
  for (const std::string& f : {file, Twin(file)}) {
    auto it = test::SourceFiles().find(f);
    if (f.empty() || it == test::SourceFiles().end()) continue;
    const std::string& text = it->second;
    for (size_t at = text.find("Port()"); at != std::string::npos;
         at = text.find("Port()", at + 1)) {
      size_t begin = at;
      while (begin > 0 && IsNameChar(text[begin - 1])) --begin;
      if (text.compare(begin, 3, "Get") == 0 && at > begin + 3)
        ports.insert(text.substr(begin + 3, at + 4 - begin - 3));
    }
  }
  return ports;
}

std::string Joined(const std::set<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out.empty() ? "none" : out;
}

// The words joined as Joined does, broken after a comma into lines of at most `width`
// characters; the lines after the first are indented under their bullet.
std::string Wrapped(const std::set<std::string>& words, size_t width) {
  std::string out;
  size_t line = 0;
  for (const std::string& w : words) {
    if (line == 0) {
      out += w;
      line = w.size();
    } else if (line + 2 + w.size() > width) {
      out += ",\n  " + w;
      line = 2 + w.size();
    } else {
      out += ", " + w;
      line += 2 + w.size();
    }
  }
  return out.empty() ? "none" : out;
}

// The paths a file includes with quotes, relative to src/.
std::vector<std::string> Includes(const std::string& file) {
  std::vector<std::string> out;
  auto it = test::SourceFiles().find(file);
  if (it == test::SourceFiles().end()) return out;
  const std::string& text = it->second;
  const std::string key = "#include \"";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const size_t begin = at + key.size();
    const size_t end = text.find('"', begin);
    if (end != std::string::npos) out.push_back(text.substr(begin, end - begin));
  }
  return out;
}

// The files of the classes that implement each port ("class X final : public NamePort"), each
// header named by its source twin.
const std::map<std::string, std::set<std::string>>& PortImplementers() {
  static const std::map<std::string, std::set<std::string>> found = [] {
    std::map<std::string, std::set<std::string>> out;
    const std::regex base(R"(public (\w+Port)\b)");
    for (const auto& [path, text] : test::SourceFiles()) {
      if (!path.ends_with(".h") || text.find("Port") == std::string::npos) continue;
      const std::string twin = Twin(path);
      for (std::sregex_iterator m(text.begin(), text.end(), base), end; m != end; ++m)
        out[(*m)[1].str()].insert(twin.empty() ? path : twin);
    }
    return out;
  }();
  return found;
}

// The window's ids headers: the "_ids.h" headers its builder file and the builder's header
// include.
std::set<std::string> IdsHeaders(const std::string& builder) {
  std::set<std::string> out;
  for (const std::string& f : {builder, Twin(builder)})
    for (const std::string& included : Includes(f))
      if (included.ends_with("_ids.h")) out.insert(included);
  return out;
}

// The state structs' headers a file includes: the folders' "_state.h" and the own character's
// per-concern "own_" headers.
std::set<std::string> StateHeaders(const std::string& file) {
  std::set<std::string> out;
  for (const std::string& f : {file, Twin(file)})
    for (const std::string& included : Includes(f))
      if (included.ends_with("_state.h") || included.starts_with("state/own_"))
        out.insert(included);
  return out;
}

// The field message ids a file builds a message of to send: a "FieldMsgN name" object it makes,
// a header it writes (WriteFieldMsgHeader(buffer, N, ...)) or the message's builder it calls.
std::set<uint32_t> SentIds(const std::string& file) {
  static std::map<std::string, std::set<uint32_t>> found;
  if (auto it = found.find(file); it != found.end()) return it->second;
  std::set<uint32_t> ids;
  auto it = test::SourceFiles().find(file);
  if (it != test::SourceFiles().end()) {
    const std::string& text = it->second;
    static const std::regex made(R"(\bFieldMsg(\d+)\s+\w+\s*[;{(])");
    static const std::regex header(R"(\bWriteFieldMsgHeader\(\s*[^,()]+(?:\(\))?,\s*(\d+)\s*,)");
    static const std::regex made_new(R"(\bNewFieldMessage<FieldMsg(\d+)>)");
    // A message made by its one builder (`BuildFieldMsg160(member)`) is sent from where it is made.
    static const std::regex built(R"(\bBuildFieldMsg(\d+)\s*\()");
    for (const std::regex* pattern : {&made, &header, &made_new, &built})
      for (std::sregex_iterator m(text.begin(), text.end(), *pattern), end; m != end; ++m)
        ids.insert(static_cast<uint32_t>(std::stoul((*m)[1].str())));
  }
  return found[file] = ids;
}

// A message handler named by its class, or by the function a function handler wraps
// ("FieldMessageFunction<&vaelmoor::OnPartyLeft>" -> OnPartyLeft).
template <class T>
Handler HandlerOfMessage(const T& handler) {
  const std::string full = Demangled(typeid(handler).name());
  const size_t amp = full.find("<&");
  if (amp == std::string::npos) return HandlerOfObject(handler);
  std::string inner = full.substr(amp + 2);
  inner.resize(std::min(inner.find_first_of(">("), inner.size()));
  const std::string name = BareName(inner);
  return {name, FileOfFunction(name)};
}

// Every registered field and relay message: its id, its registry and its handler.
struct RegisteredMessage {
  uint32_t id;
  const char* kind;
  Handler handler;
};

std::vector<RegisteredMessage> RegisteredMessages() {
  std::vector<RegisteredMessage> out;
  const FieldMessageRegistry& fields = GetFieldMessageRegistry();
  for (uint32_t id : fields.Ids())
    if (const FieldMessageHandler* h = fields.Find(id))
      out.push_back({id, "field", HandlerOfMessage(*h)});
  const RelayMessageRegistry& relays = GetRelayMessageRegistry();
  for (uint32_t id : relays.Ids())
    if (const RelayMessageHandler* h = relays.Find(id))
      out.push_back({id, "relay", HandlerOfMessage(*h)});
  return out;
}

// The identifiers a file and its twin spell, each once.
const std::set<std::string>& WordsOf(const std::string& file) {
  static std::map<std::string, std::set<std::string>> found;
  if (auto it = found.find(file); it != found.end()) return it->second;
  std::set<std::string> words;
  for (const std::string& f : {file, Twin(file)}) {
    auto it = test::SourceFiles().find(f);
    if (f.empty() || it == test::SourceFiles().end()) continue;
    const std::string& text = it->second;
    for (size_t i = 0; i < text.size();) {
      if (!IsNameChar(text[i])) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < text.size() && IsNameChar(text[end])) ++end;
      if (std::isalpha(static_cast<unsigned char>(text[i])) != 0)
        words.insert(text.substr(i, end - i));
      i = end;
    }
  }
  return found[file] = words;
}

// How many source files spell a word.
size_t FilesSpelling(const std::string& word) {
  static std::map<std::string, size_t> counts = [] {
    std::map<std::string, size_t> out;
    for (const auto& [path, text] : test::SourceFiles())
      if (Twin(path).empty() || path.ends_with(".cpp"))
        for (const std::string& w : WordsOf(path)) ++out[w];
    return out;
  }();
  auto it = counts.find(word);
  return it == counts.end() ? 0 : it->second;
}

// The classes and functions a header declares at its top level ("struct PartyState {",
// "PartyState& GetPartyState();").
std::set<std::string> TopLevelNames(const std::string& header) {
  std::set<std::string> out;
  auto it = test::SourceFiles().find(header);
  if (it == test::SourceFiles().end()) return out;
  std::istringstream lines(it->second);
  static const std::regex type(R"(^(?:struct|class)\s+(\w+)\s*(?:final\s*)?[:{])");
  static const std::regex function(R"(^[A-Za-z][\w:<>&*, ]*[\s&*](\w+)\()");
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, m, type) || std::regex_search(line, m, function))
      out.insert(m[1].str());
  return out;
}

// A named id of an ids header: "kShopBuyButton = 27001" in "enum ShopControlId".
struct NamedId {
  std::string name;
  std::string enumName;
};

// The ids a header names with a number, by id (the first name of an id wins).
const std::map<uint32_t, NamedId>& NamedIds(const std::string& header) {
  static std::map<std::string, std::map<uint32_t, NamedId>> found;
  if (auto it = found.find(header); it != found.end()) return it->second;
  std::map<uint32_t, NamedId>& out = found[header];
  auto it = test::SourceFiles().find(header);
  if (it == test::SourceFiles().end()) return out;
  const std::string& text = it->second;
  static const std::regex entry(R"(\b(k\w+)\s*=\s*(\d+)\s*[,}])");
  static const std::regex enum_head(R"(\benum\s+(?:class\s+)?(\w+))");
  for (std::sregex_iterator m(text.begin(), text.end(), entry), end; m != end; ++m) {
    std::string enum_name;
    const size_t head = text.rfind("enum ", static_cast<size_t>(m->position(0)));
    std::smatch e;
    const std::string from = head == std::string::npos ? std::string() : text.substr(head, 80);
    if (std::regex_search(from, e, enum_head)) enum_name = e[1].str();
    out.emplace(static_cast<uint32_t>(std::stoul((*m)[2].str())),
                NamedId{(*m)[1].str(), enum_name});
  }
  return out;
}

// The body of a function a file defines ("Name(...) {" to its closing brace); the whole text
// when none is found.
std::string FunctionBody(const std::string& file, const std::string& name) {
  auto it = test::SourceFiles().find(file);
  if (it == test::SourceFiles().end()) return {};
  const std::string& text = it->second;
  for (size_t at = text.find(name + "("); at != std::string::npos;
       at = text.find(name + "(", at + 1)) {
    if (!WordAt(text, at, name)) continue;
    const size_t open = text.find_first_of("{;", at);
    if (open == std::string::npos || text[open] != '{') continue;
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
      depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
      if (depth == 0) return text.substr(at, i + 1 - at);
    }
  }
  return text;
}

// The text a message handler runs: a function handler's body and the bodies of the functions
// of its file it calls (three calls deep), a handler class's whole file.
const std::string& HandlerText(const Handler& handler) {
  static std::map<std::string, std::string> found;
  if (auto it = found.find(handler.name); it != found.end()) return it->second;
  const std::string& f = handler.file;
  std::string body = test::SourceFiles().at(f);
  if (FileOfFunction(handler.name) == f) {
    body = FunctionBody(f, handler.name);
    std::set<std::string> seen = {handler.name};
    for (int depth = 0; depth < 3; ++depth) {
      const std::string reached = body;
      for (const std::string& word : WordsOf(f))
        if (seen.count(word) == 0 && reached.find(word + "(") != std::string::npos &&
            DefinesFunction(test::SourceFiles().at(f), word)) {
          seen.insert(word);
          body += FunctionBody(f, word);
        }
    }
  }
  return found[handler.name] = body;
}

// A control that takes a dropped item: what the drop does, the function that does it and the
// files that send its message.
struct DropTarget {
  uint32_t control;
  const char* does;
  const char* function;  // "Class::Member" or a free function
  const char* file;
  uint32_t sends;
  std::vector<std::string> senders;
};

const std::vector<DropTarget>& DropTargets() {
  static const std::vector<DropTarget> targets = {
      {27004,
       "sells the held item",
       "CGUIListBoxMCol::Sell",
       "gui/gui_list_box_mcol_mouse.cpp",
       35,
       {"ui/events/number_entry_case.cpp", "ui/events/message_box_item_replies_case.cpp"}},
      {27008,
       "sells the held item",
       "CGUIListBoxMCol::Sell",
       "gui/gui_list_box_mcol_mouse.cpp",
       35,
       {"ui/events/number_entry_case.cpp", "ui/events/message_box_item_replies_case.cpp"}},
  };
  return targets;
}

// The dialogs made before the game's dialog table: the login chapter's and the character
// select's, each by its chapter's own code.
struct PreGameDialog {
  uint32_t id;
  const char* builder;  // "Class::Member"
  const char* file;
  const char* ids;       // the header that names its ids, or where its ids are spelled
  const char* handling;  // its callback and where its clicks go
  const char* controls;
};

const std::vector<PreGameDialog>& PreGameDialogs() {
  static const std::vector<PreGameDialog> dialogs = {
      {30000, "GuiLoginScreen::Build", "app/login_screen.cpp", "gui/login_dialog_ids.h",
       "OnLoginGUIEvent (app/login_screen.cpp): start sends the login request, end quits; the "
       "select screens' popups go to OnCharSelectGUIEvent",
       "kLoginAccountBoxId, kLoginPasswordBoxId, kLoginStartButtonId, kLoginEndButtonId"},
      {30010, "MyCharSelect::BuildNameBox", "charselect/my_char_select.cpp",
       "gui/login_dialog_ids.h (kCharacterNameDialogId; kNameBoxEditId in "
       "charselect/char_select_creation.cpp)",
       "SelectDialogEvent (charselect/my_char_select.cpp) through SelectDialogPort "
       "(ui/events/select_dialog_adapter.cpp); the name is read by the creation "
       "(charselect/char_select_creation.cpp)",
       "kNameBoxEditId (30011)"},
      {18606, "MyCharSelect::BuildDeleteDialog", "charselect/my_char_select.cpp",
       "charselect/my_char_select.h (kDeleteDialogId)",
       "SelectDialogEvent (charselect/my_char_select.cpp) through SelectDialogPort "
       "(ui/events/select_dialog_adapter.cpp); OK 18607 and cancel 18608 in "
       "ui/events/small_window_case.cpp",
       "18607 OK, 18608 cancel"},
  };
  return dialogs;
}

// Items joined while the text stays within `budget` characters, then how many more there are.
std::string Fitted(const std::vector<std::string>& items, size_t budget, const char* glue = ", ") {
  std::string out;
  size_t shown = 0;
  for (const std::string& item : items) {
    const std::string next = out.empty() ? item : out + glue + item;
    if (shown > 0 && next.size() > budget) break;
    out = next;
    ++shown;
  }
  if (shown < items.size()) out += " +" + std::to_string(items.size() - shown) + " more";
  return out.empty() ? "none" : out;
}

// Every item, none cut off: a line that would run past about 500 characters goes on below.
// `start` is the width the line already holds before the list.
std::string Listed(const std::vector<std::string>& items, const char* glue = ", ",
                   size_t start = 0) {
  std::string out;
  size_t line = start;
  for (const std::string& item : items) {
    if (!out.empty() && line + item.size() > 500) {
      std::string end = glue;
      while (end.ends_with(' ')) end.pop_back();
      out += end + "\n    ";
      line = 4;
    } else if (!out.empty()) {
      out += glue;
      line += std::string(glue).size();
    }
    out += item;
    line += item.size();
  }
  return out.empty() ? "none" : out;
}

// Paths with their folder written once for a run of files in it: "ui/events/ a.cpp", "b.cpp".
std::vector<std::string> ByFolder(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  std::string folder;
  for (const std::string& p : paths) {
    const size_t slash = p.rfind('/');
    const std::string here = p.substr(0, slash + 1);
    out.push_back(here == folder ? p.substr(slash + 1) : here + " " + p.substr(slash + 1));
    folder = here;
  }
  return out;
}

// "ui/events/a.cpp" -> "a.cpp".
std::string Base(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The stem a path's file name starts with, less the given endings ("gui/party_window_ids.h"
// -> "party").
std::string Stem(const std::string& path) {
  std::string stem = path.substr(path.rfind('/') + 1);
  stem.resize(stem.rfind('.'));
  for (const char* ending : {"_window_ids", "_ids", "_state", "_dialogs", "_dialog"})
    if (stem.ends_with(ending)) stem.resize(stem.size() - std::string(ending).size());
  return stem;
}

std::string Shown(const Handler& h) {
  return h.name + " (" + (h.file.empty() ? "file not found" : h.file) + ")";
}

// The dialogs in the table's build order (the rows the features add after their anchors, then
// those their windows build at their own moment), each with the block that built it: a row
// without a block of its own is built by the earlier row whose block made it.
std::vector<IndexedDialog> BuildIndexedDialogs() {
  const std::vector<DialogTableEntry> rows = DialogTableInBuildOrder();
  std::vector<IndexedDialog> dialogs(rows.size());
  std::vector<bool> built(rows.size(), false);
  // An earlier test of the binary may have built and released the dialogs: a released dialog
  // keeps its id, which would credit its row to the first block run here.
  ReleaseGameDialogs();
  // A feature window an earlier test built keeps its controls as well: emptied, it too is
  // credited to the block that builds it again.
  for (const auto& row : rows)
    if (CGUIDialog* d = row.Dialog()) {
      d->RemoveAllControls();
      d->id = 0;
    }
  for (DialogPass pass : {DialogPass::kSystem, DialogPass::kGame, DialogPass::kOwnMoment}) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].pass != pass || rows[i].build == nullptr) continue;
      rows[i].build();
      const Handler block = HandlerOfFunction(FunctionAddress(rows[i].build));
      for (size_t j = 0; j < rows.size(); ++j) {
        if (built[j] || (j != i && rows[j].build != nullptr)) continue;
        const CGUIDialog* d = rows[j].Dialog();
        if (d == nullptr || (j != i && d->controls.GetSize() == 0 && d->id == 0)) continue;
        built[j] = true;
        dialogs[j].builder = block;
        // A block of the table's own file builds through the blocks it calls.
        if (dialogs[j].builder.file.empty())
          dialogs[j].builder.file = "ui/dialogs/game_dialog_table.cpp";
      }
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    IndexedDialog& out = dialogs[i];
    if (out.builder.name.empty()) out.builder.name = "(no block builds it)";
    out.id = rows[i].id;
    out.row = i;
    out.feature = rows[i].feature != nullptr;
    const CGUIDialog* d = rows[i].Dialog();
    if (d == nullptr) continue;
    out.eventCallback = d->callback == &OnGUIEvent;
    for (int32_t k = 0; k < d->controls.GetSize(); ++k) {
      const CGUIControl* control = d->controls.GetAt(k);
      if (control == nullptr) continue;
      IndexedControl c;
      c.id = control->id;
      c.type = control->type;
      AddHandlers(c);
      out.controls.push_back(std::move(c));
    }
  }
  return dialogs;
}

// A window's owner line: the comment line right above its builder's definition (among the
// comment lines there) that names where its values live,
//   // Window state: StageState in stage/stage_state.h, through GetStageState().
// or says that it keeps none of its own,
//   // Window state: none of its own (filled from the answer and forgotten on close).
// The index reads the line from the code and checks it against the tree: the header defines
// the struct, and with an accessor a header declares the function returning it and a file that
// spells the window's own names calls it.
struct KeptState {
  std::string header;  // empty for "none of its own"
  std::string type;
  std::string accessor;  // may be empty
  std::string why;       // for "none of its own"
  size_t line = 0;
};
constexpr std::string_view kOwnerLine = "// Window state: ";

// The owner line above the definition of `builder` in `text`, if there is one.
std::optional<KeptState> OwnerLine(const std::string& text, const std::string& builder) {
  for (size_t at = text.find(builder + "("); at != std::string::npos;
       at = text.find(builder + "(", at + 1)) {
    if (at > 0 && IsNameChar(text[at - 1])) continue;
    const size_t nl = text.rfind('\n', at);
    const size_t start = nl == std::string::npos ? 0 : nl + 1;
    // A definition: at the line's start after its return type, its body follows before a ';'.
    if (text[start] == ' ' || text[start] == '/' || text[start] == '#') continue;
    const size_t stop = text.find_first_of(";{", at);
    if (stop == std::string::npos || text[stop] != '{') continue;
    // The comment lines above it, nearest first; the owner line's words may go on in the
    // comment lines below it.
    size_t end = start;
    std::string after;
    while (end > 1) {
      const size_t prev = text.rfind('\n', end - 2);
      const size_t begin = prev == std::string::npos ? 0 : prev + 1;
      std::string line = text.substr(begin, end - 1 - begin);
      if (!line.starts_with("//")) break;
      if (!line.starts_with(kOwnerLine)) {
        after = line.substr(line.size() > 2 && line[2] == ' ' ? 3 : 2) +
                (after.empty() ? "" : " ") + after;
      } else {
        if (!after.empty()) line += " " + after;
        KeptState kept;
        kept.line = static_cast<size_t>(std::count(text.begin(), text.begin() + begin, '\n')) + 1;
        static const std::regex named(
            R"(^// Window state: (\w+) in ([\w/.]+\.h)(?:, through (\w+)\(\))?\.$)");
        static const std::regex none(R"(^// Window state: none of its own \((.+)\)\.$)");
        std::smatch m;
        if (std::regex_match(line, m, named)) {
          kept.type = m[1].str();
          kept.header = m[2].str();
          kept.accessor = m[3].str();
        } else if (std::regex_match(line, m, none)) {
          kept.why = m[1].str();
        } else {
          kept.type = line;  // malformed: the check names it
        }
        return kept;
      }
      end = begin;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// Per builder function, the window its dialogs make together: their ids, files and ports.
struct Window {
  std::string file;   // the builder's file
  std::string block;  // the builder function's name
  std::vector<uint32_t> ids;
  std::set<std::string> files;
  std::set<std::string> caseFiles;  // the click, mouse and combo cases
  std::set<std::string> drawFiles;  // the static and cell drawing and hovers
  std::set<uint32_t> controls;
  std::set<std::string> ports;
  std::set<std::string> idsHeaders;
  std::set<std::string> namingHeaders;  // those of idsHeaders that name the window's own ids
  std::map<uint32_t, NamedId> names;    // the window's own ids by their enum names
  std::set<std::string> ownNames;
  std::set<std::string> reachedBy;
  std::set<std::string> states;
  std::set<std::string> ownStates;                           // the window's own state headers
  std::optional<KeptState> kept;                             // its owner line, if any
  std::map<uint32_t, std::set<std::string>> received;        // id -> handler files
  std::map<uint32_t, std::set<std::string>> sent;            // id -> sending files
  std::map<uint32_t, std::pair<uint32_t, Handler>> answers;  // sent id -> its answer
  std::vector<const DropTarget*> drops;
  // The ids that the window's own ids headers in its builder's folder name beside its controls
  // (the cash shop's screen buttons, which the shop draws and hit-tests itself), by enum.
  std::map<std::string, std::vector<std::string>> otherNames;
};

// "features/keys/key_config.h" -> "KeyConfig".
std::string CamelOf(const std::string& path) {
  std::string stem = path.substr(path.rfind('/') + 1);
  stem.resize(stem.rfind('.'));
  std::string out;
  bool upper = true;
  for (char c : stem) {
    if (c == '_') {
      upper = true;
      continue;
    }
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
}

// An owner line holds for the tree: it is well formed, its header defines the struct, and with
// an accessor a header declares the function that returns it and a file that spells one of the
// window's own names calls it.
void CheckKeptState(const std::string& builder, const std::string& file, const KeptState& row,
                    const std::set<std::string>& own_names) {
  const std::string where = file + ":" + std::to_string(row.line) + " (" + builder + ")";
  if (row.header.empty()) {
    EXPECT_FALSE(row.why.empty()) << where << ": the owner line reads neither \"<Struct> in "
                                  << "<header>.\" nor \"none of its own (<why>).\": " << row.type;
    return;
  }
  auto header = test::SourceFiles().find(row.header);
  ASSERT_NE(header, test::SourceFiles().end()) << where << ": no " << row.header;
  EXPECT_TRUE(DefinesClass(header->second, row.type))
      << where << ": " << row.header << " does not define " << row.type;
  if (row.accessor.empty()) return;
  const std::string returns = row.type + "& " + row.accessor + "(";
  const std::string call = row.accessor + "()";
  bool declared = false, used = false;
  for (const auto& [path, text] : test::SourceFiles()) {
    if (path.ends_with(".h") && text.find(returns) != std::string::npos) declared = true;
    if (used || text.find(call) == std::string::npos) continue;
    for (const std::string& name : own_names)
      if (WordsOf(path).count(name) != 0) {
        used = true;
        break;
      }
  }
  EXPECT_TRUE(declared) << where << ": no header declares " << returns;
  EXPECT_TRUE(used) << where << ": no file that names the window's controls calls " << call;
}

// A window's card: its builder, files, ids, state, controls, drops, sends with their answers,
// receives and the files that use its ids. What is the window's own (its builder, dialogs, ids
// headers, state, cases, drawing and controls) is listed whole, every file with its folder;
// only the lists of what lies outside it (the messages it receives, the files that reach it)
// end in "+N more".
std::string WindowCard(const Window& window) {
  const std::string& builder = window.file;
  // Each dialog id once, in build order (several rows may build one id).
  std::vector<std::string> ids;
  for (uint32_t id : window.ids)
    if (std::find(ids.begin(), ids.end(), std::to_string(id)) == ids.end())
      ids.push_back(std::to_string(id));
  std::vector<std::string> headers(window.namingHeaders.begin(), window.namingHeaders.end());
  // The window's state struct: its state headers, else the window objects named as the window.
  std::vector<std::string> states;
  for (const std::string& h : window.ownStates)
    if (h.ends_with("_state.h")) states.push_back(h);
  if (states.empty()) states.assign(window.ownStates.begin(), window.ownStates.end());
  if (window.kept && window.kept->header.empty())
    states = {"none of its own (" + window.kept->why + ")"};
  else if (window.kept)
    states = {window.kept->header + " (" + window.kept->type + ")"};
  std::ostringstream card;
  card << "- **" << window.block << "** in " << builder << " (" << Listed(ids) << "): ids "
       << Listed(headers) << "; state " << Listed(states) << "\n";
  std::set<std::string> cases = window.caseFiles;
  cases.erase(builder);
  // The files named as the window come first.
  std::set<std::string> stems = {Stem(builder)};
  for (const std::string& h : window.idsHeaders) stems.insert(Stem(h));
  auto own_first = [&stems](const std::set<std::string>& files) {
    std::vector<std::string> own;
    std::vector<std::string> other;
    for (const std::string& f : files) {
      bool named = false;
      for (const std::string& stem : stems) named = named || Base(f).starts_with(stem);
      (named ? own : other).push_back(f);
    }
    own.insert(own.end(), other.begin(), other.end());
    return own;
  };
  card << "  - cases: " << Listed(ByFolder(own_first(cases)))
       << "; drawing: " << Listed(ByFolder(own_first(window.drawFiles))) << "\n";
  std::set<std::string> enums;
  std::vector<std::string> names;
  for (const auto& [id, named] : window.names) {
    if (std::find(window.ids.begin(), window.ids.end(), id) != window.ids.end()) continue;
    enums.insert(named.enumName);
    names.push_back(named.name);
  }
  const std::string controls =
      "  - controls (" + Listed(std::vector<std::string>(enums.begin(), enums.end())) + "): ";
  card << controls << Listed(names, ", ", controls.size()) << "\n";
  for (const auto& [enumName, named] : window.otherNames) {
    const std::string lead = "  - also named (" + enumName + "): ";
    card << lead << Listed(named, ", ", lead.size()) << "\n";
  }
  // Drops that one function handles share a line.
  std::map<std::string, std::vector<const DropTarget*>> drops;
  for (const DropTarget* drop : window.drops) drops[drop->function].push_back(drop);
  for (const auto& [function, targets] : drops) {
    std::string on;
    for (const DropTarget* drop : targets) {
      const auto named = window.names.find(drop->control);
      on += (on.empty() ? "" : ", ") +
            (named == window.names.end() ? std::to_string(drop->control) : named->second.name);
    }
    card << "  - drop on " << on << ": " << targets.front()->does << " (" << function << ", "
         << targets.front()->file << "), sends " << targets.front()->sends << " ("
         << Listed(ByFolder(targets.front()->senders)) << ")\n";
  }
  // Sends grouped by the file that handles their answers.
  std::map<std::string, std::vector<std::string>> answered;
  std::vector<std::string> unanswered;
  for (const auto& [id, files] : window.sent) {
    auto it = window.answers.find(id);
    if (it == window.answers.end() || it->second.second.name.empty())
      unanswered.push_back(std::to_string(id));
    else  // the sender is named unless it is the builder
      answered[it->second.second.file].push_back(
          std::to_string(id) + (*files.begin() == builder ? "" : " (" + *files.begin() + ")") +
          " -> " + std::to_string(it->second.first) + " " + it->second.second.name);
  }
  std::vector<std::string> sends;
  for (const auto& [file, pairs] : answered) sends.push_back(Listed(pairs) + " in " + file);
  if (!sends.empty())
    card << "  - sends -> answer: " << Listed(sends, "; ")
         << (unanswered.empty() ? "" : "; unanswered: " + Listed(unanswered)) << "\n";
  else if (!unanswered.empty())
    card << "  - sends (no answer handled): " << Listed(unanswered) << "\n";
  else
    card << "  - sends: none\n";
  // An answer on the sends line is not repeated here.
  std::set<uint32_t> answers;
  for (const auto& [id, answer] : window.answers) answers.insert(answer.first);
  std::map<std::string, std::string> by_file;
  for (const auto& [id, files] : window.received)
    for (const std::string& f : files)
      if (answers.count(id) == 0)
        by_file[f] += (by_file[f].empty() ? "" : ", ") + std::to_string(id);
  std::vector<std::string> received;
  for (const auto& [f, list] : by_file) received.push_back(list + " in " + f);
  card << "  - " << (answers.empty() ? "receives" : "also receives") << ": "
       << Fitted(received, 60, "; ") << "\n";
  std::vector<std::string> reached;
  card << "  - reached by: "
       << Fitted(std::vector<std::string>(window.reachedBy.begin(), window.reachedBy.end()), 120);
  return card.str();
}

std::string PreGameCard(const PreGameDialog& d) {
  std::ostringstream card;
  card << "- **" << d.file << "** (" << d.id << ", before the game): built by " << d.builder
       << "; ids " << d.ids << "\n  - handled by " << d.handling
       << "\n  - controls: " << d.controls;
  return card.str();
}

std::filesystem::path IndexPath() {
  return std::filesystem::path(VAELMOOR_BINARY_DIR) / "window_index.md";
}

TEST_F(WindowIndexTest, EveryClickableControlHasItsCaseAndTheIndexIsWritten) {
  InstallSubsystems();
  // The event object its preload step makes and the run's cash shop, so that their windows are
  // built too.
  CreateTraGrEvent();
  CashShop shop;
  SetCashShop(&shop);
  const std::vector<IndexedDialog> dialogs = BuildIndexedDialogs();
  shop.CloseCashShop();
  SetCashShop(nullptr);
  for (const IndexedDialog& d : dialogs) {
    if (d.feature) {
      EXPECT_NE(d.builder.name, "(no block builds it)") << "the feature window dialog " << d.id;
    }
  }

  std::ostringstream summary;
  std::ostringstream detail;
  std::ostringstream waiting_out;
  std::map<uint32_t, std::set<std::string>> dialogs_of_id;
  std::set<uint32_t> waiting_seen;
  std::map<std::pair<std::string, std::string>, Window> windows;
  for (const IndexedDialog& d : dialogs) {
    const std::string label = std::to_string(d.id) + " " + d.builder.name;
    std::set<std::string> files = {d.builder.file};
    std::set<std::string> case_files;
    std::set<std::string> draw_files;
    std::set<std::string> click_files;
    for (const IndexedControl& c : d.controls) {
      if (c.id != 0) dialogs_of_id[c.id].insert(label);
      bool has_case = false;
      for (const auto& [table, h] : c.handlers) {
        const bool drawing = table == "static draw" || table == "cell draw" ||
                             table == "cell hover" || table == "static move";
        if (!h.file.empty()) (drawing ? draw_files : click_files).insert(h.file);
        // One class (or function) per file named for it makes every handler's file a lookup.
        EXPECT_FALSE(h.file.empty()) << "the " << table << " " << h.name << " of control " << c.id
                                     << " of " << label << " is in no file found by its name";
        if (!h.file.empty()) case_files.insert(h.file);
        has_case = has_case || table == "case";
      }
      if (!d.eventCallback || !Clickable(c.type) || c.id == 0 || has_case) continue;
      if (const IndexWaitingControl* w = FindIndexWaiting(c.id)) {
        waiting_seen.insert(c.id);
        waiting_out << "- " << c.id << " (" << label << "): " << w->waitsFor << "\n";
      } else {
        ADD_FAILURE() << "the " << TypeName(c.type) << " " << c.id << " of " << label
                      << " has no case";
      }
    }
    std::set<std::string> ports;
    for (const std::string& f : files)
      for (const std::string& p : PortsRead(f)) ports.insert(p);
    for (const std::string& f : case_files)
      for (const std::string& p : PortsRead(f)) ports.insert(p);
    files.insert(case_files.begin(), case_files.end());
    if (!d.builder.file.empty()) {
      Window& window = windows[{d.builder.file, d.builder.name}];
      window.file = d.builder.file;
      window.block = d.builder.name;
      window.ids.push_back(d.id);
      window.files.insert(files.begin(), files.end());
      window.ports.insert(ports.begin(), ports.end());
      window.caseFiles.insert(click_files.begin(), click_files.end());
      window.drawFiles.insert(draw_files.begin(), draw_files.end());
      window.controls.insert(d.id);
      for (const IndexedControl& c : d.controls) window.controls.insert(c.id);
    }
    summary << "- **" << label << "**: " << Joined(files) << "; ports: " << Joined(ports) << "\n";

    detail << "\n### " << label << "\n\n"
           << "Built by " << Shown(d.builder) << (d.eventCallback ? "" : "; its own callback")
           << ".\n\n";
    std::map<uint32_t, NamedId> named;
    for (const std::string& header : IdsHeaders(d.builder.file))
      for (const auto& [id, n] : NamedIds(header)) named.emplace(id, n);
    for (const IndexedControl& c : d.controls) {
      detail << "- " << c.id;
      if (auto n = named.find(c.id); n != named.end()) detail << " " << n->second.name;
      detail << " " << TypeName(c.type) << ":";
      const DropTarget* drop = nullptr;
      for (const DropTarget& t : DropTargets())
        if (t.control == c.id) drop = &t;
      if (c.handlers.empty() && drop == nullptr) detail << " no handler";
      if (drop != nullptr)
        detail << " drop " << drop->function << " (" << drop->file << "): " << drop->does
               << ", sends " << drop->sends << (c.handlers.empty() ? "" : ";");
      for (size_t k = 0; k < c.handlers.size(); ++k)
        detail << (k == 0 ? " " : "; ") << c.handlers[k].first << " "
               << Shown(c.handlers[k].second);
      detail << "\n";
    }
  }
  // A listed control that found its case, or that no dialog has any more, leaves the list.
  for (const IndexWaitingControl& w : IndexWaitingControls())
    for (uint32_t id = w.first; id <= w.last; ++id)
      EXPECT_TRUE(waiting_seen.count(id) != 0)
          << "control " << id << " is on the waiting list but no dialog has it without a case: "
          << "take it off the list";

  std::ostringstream shared;
  for (const auto& [id, owners] : dialogs_of_id)
    if (owners.size() > 1) shared << "- " << id << ": " << Wrapped(owners, 500) << "\n";

  // Each window's ids headers and the names they give its own ids; the files that use those
  // names; its own state (a state header, or the model its ports' implementers include, named
  // as the window is); the messages whose handler touches its names or its state; the messages
  // its builder and cases send, each with the handler of its answer (the same id, else the next
  // one, when registered); and the drops its controls take.
  const std::vector<RegisteredMessage> registered = RegisteredMessages();
  std::map<uint32_t, const RegisteredMessage*> field_handlers;
  for (const RegisteredMessage& m : registered)
    if (std::string(m.kind) == "field") field_handlers[m.id] = &m;
  for (auto& [key, window] : windows) {
    const std::string& builder = window.file;
    // The ids headers of the builder and of the window's own cases and drawing in its folder
    // (a feature window's dialogs are named where its cases are); only those that name its
    // controls are its own.
    window.idsHeaders = IdsHeaders(builder);
    std::set<std::string> stems = {Stem(builder)};
    for (const std::string& h : window.idsHeaders) stems.insert(Stem(h));
    const std::string own_folder = builder.substr(0, builder.rfind('/') + 1);
    for (const auto* group : {&window.caseFiles, &window.drawFiles})
      for (const std::string& f : *group)
        if (f.starts_with(own_folder) && f.find('/', own_folder.size()) == std::string::npos)
          for (const std::string& h : IdsHeaders(f)) window.idsHeaders.insert(h);
    for (const std::string& header : window.idsHeaders)
      for (const auto& [id, named] : NamedIds(header))
        if (window.controls.count(id) != 0) {
          window.namingHeaders.insert(header);
          if (window.names.count(id) == 0) window.names[id] = named;
        }
    for (const std::string& header : window.namingHeaders) {
      if (!header.starts_with(own_folder) ||
          header.find('/', own_folder.size()) != std::string::npos)
        continue;
      for (const auto& [id, named] : NamedIds(header))
        if (window.controls.count(id) == 0 &&
            std::find(window.ids.begin(), window.ids.end(), id) == window.ids.end())
          window.otherNames[named.enumName].push_back(named.name);
    }
    for (const auto& [id, named] : window.names) window.ownNames.insert(named.name);
    for (const auto& [path, text] : test::SourceFiles()) {
      if (window.idsHeaders.count(path) != 0 || path == "ui/dialogs/game_dialog_table.cpp")
        continue;
      const std::string named = path.ends_with(".h") && !Twin(path).empty() ? Twin(path) : path;
      if (window.files.count(named) != 0) continue;
      const std::set<std::string>& words = WordsOf(named);
      for (const std::string& n : window.ownNames)
        if (words.count(n) != 0) {
          window.reachedBy.insert(named);
          break;
        }
    }
    // A state header named as the window; the own character's per-concern headers by the
    // concern ("state/own_trade.h" is the trade's).
    auto own = [&stems](const std::string& header) {
      std::string s = Stem(header);
      if (header.starts_with("state/own_")) s.erase(0, std::string("own_").size());
      if (s.size() < 4) return false;
      for (const std::string& w : stems)
        if (w.starts_with(s)) return true;
      return false;
    };
    for (const std::string& f : window.files) {
      for (const std::string& h : StateHeaders(f)) {
        window.states.insert(h);
        if (own(h)) window.ownStates.insert(h);
      }
      for (uint32_t id : SentIds(f)) window.sent[id].insert(f);
    }
    // A feature window's object, named as the window in its builder's folder, is its state.
    const std::string builder_folder = builder.substr(0, builder.rfind('/') + 1);
    for (const auto& [path, text] : test::SourceFiles())
      if (path.starts_with(builder_folder) && path.ends_with(".h") &&
          path.find('/', builder_folder.size()) == std::string::npos && own(path) &&
          !path.ends_with("_ids.h") && path != Twin(builder) && DefinesClass(text, CamelOf(path)) &&
          !HoldsOnlyDialogs(text, CamelOf(path)))
        window.ownStates.insert(path);
    // A feature window built by its own object (its builder's header defines the class named as
    // the file, in any case: `IEDialog` in ie_dialog.h) keeps its values in that object.
    if (builder.starts_with("features/")) {
      const std::string twin = Twin(builder);
      auto text = test::SourceFiles().find(twin);
      if (!twin.empty() && text != test::SourceFiles().end() &&
          DefinesClassNamedAs(text->second, CamelOf(twin)))
        window.ownStates.insert(twin);
    }
    for (const std::string& port : window.ports) {
      auto it = PortImplementers().find(port);
      if (it == PortImplementers().end()) continue;
      for (const std::string& implementer : it->second) {
        const std::string folder = implementer.substr(0, implementer.rfind('/') + 1);
        for (const std::string& included : Includes(implementer)) {
          if (!included.starts_with(folder) || !included.ends_with(".h") ||
              included.ends_with("_adapter.h") || included.ends_with("_port.h") || !own(included) ||
              FileOfClass(CamelOf(included)).empty())
            continue;
          // A window class that draws is its drawing; any other class named as the window is
          // its state.
          const std::string twin = Twin(included);
          auto text = test::SourceFiles().find(twin);
          if (!twin.empty() && text != test::SourceFiles().end() &&
              text->second.find(CamelOf(included) + "::Draw(") != std::string::npos)
            window.drawFiles.insert(twin);
          else
            window.ownStates.insert(included);
        }
      }
    }
    if (auto text = test::SourceFiles().find(builder); text != test::SourceFiles().end())
      window.kept = OwnerLine(text->second, window.block);
    if (window.kept) CheckKeptState(window.block, builder, *window.kept, window.ownNames);
    // The names the window's state header declares that few files spell.
    std::set<std::string> state_words;
    for (const std::string& h : window.ownStates)
      for (const std::string& word : TopLevelNames(h))
        if (FilesSpelling(word) < 60) state_words.insert(word);
    std::set<std::string> touch = window.ownNames;
    touch.insert(state_words.begin(), state_words.end());
    // A port implementer on the window's behalf: a file of its line, or one that uses its ids
    // and its state.
    auto acts_for_window = [&window, &state_words](const std::string& f) {
      if (window.files.count(f) != 0) return true;
      if (window.reachedBy.count(f) == 0) return false;
      for (const std::string& word : state_words)
        if (WordsOf(f).count(word) != 0) return true;
      return false;
    };
    for (const RegisteredMessage& m : registered) {
      const std::string& f = m.handler.file;
      if (f.empty()) continue;
      bool touches = window.files.count(f) != 0;
      if (!touches) {
        // A function handler by its body and the bodies of its file's functions it calls, a
        // handler class by its file; a port it reads counts when a file that uses the window's
        // names implements it.
        const std::string& body = HandlerText(m.handler);
        for (const std::string& port : PortsRead(f)) {
          auto it = PortImplementers().find(port);
          if (it == PortImplementers().end() || body.find("Get" + port + "()") == std::string::npos)
            continue;
          for (const std::string& implementer : it->second)
            touches = touches || window.files.count(implementer) != 0 ||
                      (own(SnakeCase(port.substr(0, port.size() - 4)) + ".h") &&
                       acts_for_window(implementer));
        }
        for (const std::string& word : touch) {
          for (size_t at = body.find(word); at != std::string::npos && !touches;
               at = body.find(word, at + 1))
            touches = WordAt(body, at, word);
          if (touches) break;
        }
      }
      if (touches) window.received[m.id].insert(f);
    }
    for (const DropTarget& drop : DropTargets()) {
      if (window.controls.count(drop.control) == 0) continue;
      window.drops.push_back(&drop);
      for (const std::string& f : drop.senders) window.sent[drop.sends].insert(f);
    }
    // The answer of a sent id: the same id when it is registered, else the next id when its
    // handler is in a sender's folder.
    for (const auto& [id, files] : window.sent) {
      if (auto it = field_handlers.find(id); it != field_handlers.end()) {
        window.answers[id] = {id, it->second->handler};
        continue;
      }
      auto next = field_handlers.find(id + 1);
      if (next == field_handlers.end()) continue;
      const std::string& f = next->second->handler.file;
      for (const std::string& sender : files)
        if (f.substr(0, f.rfind('/')) == sender.substr(0, sender.rfind('/')))
          window.answers[id] = {id + 1, next->second->handler};
    }
  }

  // How many windows name their state, and how.
  size_t by_line = 0, none_of_own = 0, derived = 0, unsaid = 0;
  std::ostringstream by_window;
  for (const auto& [key, window] : windows) {
    const std::string card = WindowCard(window);
    by_window << card << "\n";
    if (window.kept && window.kept->header.empty())
      ++none_of_own;
    else if (window.kept)
      ++by_line;
    else if (card.find("; state none\n") != std::string::npos)
      ++unsaid;
    else
      ++derived;
  }
  std::ostringstream state_count;
  state_count << windows.size() << " windows: " << by_line
              << " name their state by an owner line (\"" << kOwnerLine
              << "...\" above the builder), " << derived
              << " keep it in a state header or object named as the window, " << none_of_own
              << " say they keep none of their own, " << unsaid
              << " say nothing yet (\"state none\").\n";
  for (const PreGameDialog& d : PreGameDialogs()) by_window << PreGameCard(d) << "\n";

  std::ofstream out(IndexPath(), std::ios::binary | std::ios::trunc);
  ASSERT_TRUE(out.good()) << IndexPath();
  out << "# Window index\n\n"
      << "Written by app_tests (WindowIndexTest) from the dialog table and the case tables of the\n"
      << "installed client. One card per window, that is per builder function: the dialogs it\n"
      << "builds, its ids headers and its own state; its case files and drawing files; its\n"
      << "controls by their enum names; what a drop on a control does and sends; each message\n"
      << "it sends with the handler of its answer; the messages whose handler touches its ids\n"
      << "or its state; the files that use its ids (\"reached by\"). What is the window's own is\n"
      << "listed whole; the messages it receives and the files that reach it end in \"+N more\"\n"
      << "where they are long (the dialogs' lines and the controls of each dialog below list\n"
      << "everything). Then a card for each dialog made before the game. Paths are relative to\n"
      << "src/; a run of files in one folder names the folder once (\"ui/events/ a.cpp, "
         "b.cpp\").\n\n"
      << "## Windows by builder\n\n"
      << by_window.str() << "\n## Dialogs\n\n"
      << summary.str() << "\n## Control ids shared by several dialogs\n\n"
      << shared.str() << "\n## Clickable controls waiting for their work\n\n"
      << waiting_out.str() << "\n## Window state\n\n"
      << state_count.str() << "\n## Controls of each dialog\n"
      << detail.str();
  out.close();
  EXPECT_TRUE(out.good()) << IndexPath();

  // The source map's paragraph on the index names its sections and shows one window's card:
  // both hold for the index just written.
  std::ifstream readme_in(test::SourceDir() / "README.md", std::ios::binary);
  ASSERT_TRUE(readme_in.good());
  std::string readme((std::istreambuf_iterator<char>(readme_in)), std::istreambuf_iterator<char>());
  for (char& c : readme)
    if (c == '\n') c = ' ';
  std::ostringstream written;
  written << std::ifstream(IndexPath(), std::ios::binary).rdbuf();
  for (const char* section : {"Windows by builder", "Dialogs", "Controls of each dialog",
                              "Control ids shared by several dialogs"}) {
    EXPECT_NE(readme.find(std::string("\"") + section + "\""), std::string::npos) << section;
    EXPECT_NE(written.str().find(std::string("## ") + section + "\n"), std::string::npos)
        << section;
  }
  // No line of the index runs on past what a reader takes in at a glance.
  {
    std::istringstream lines(written.str());
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 600u) << line;
  }
  // Every card stays short enough to read at a glance.
  std::map<std::pair<std::string, std::string>, std::string> cards;
  for (const auto& [key, window] : windows) {
    cards[key] = WindowCard(window);
    // Nothing of the window's own is cut off; only what lies outside it may end in "+N more".
    std::istringstream lines(cards[key]);
    for (std::string line; std::getline(lines, line);)
      if (line.find(" more") != std::string::npos && line.find("+") != std::string::npos) {
        EXPECT_TRUE(line.starts_with("  - reached by: ") || line.starts_with("  - also receives") ||
                    line.starts_with("  - receives"))
            << line;
      }
  }
  for (const PreGameDialog& d : PreGameDialogs()) {
    EXPECT_LE(PreGameCard(d).size(), 600u) << PreGameCard(d);
    // The pre-game dialogs' cards name code that is there.
    auto file = test::SourceFiles().find(d.file);
    ASSERT_NE(file, test::SourceFiles().end()) << d.file;
    const std::string builder_name = d.builder;
    EXPECT_NE(file->second.find(builder_name + "() {"), std::string::npos) << d.builder;
    const std::string ids_file = std::string(d.ids).substr(0, std::string(d.ids).find(' '));
    auto ids = test::SourceFiles().find(ids_file);
    ASSERT_NE(ids, test::SourceFiles().end()) << ids_file;
    EXPECT_TRUE(file->second.find(std::to_string(d.id)) != std::string::npos ||
                ids->second.find(std::to_string(d.id)) != std::string::npos)
        << d.id;
  }
  // A drop target's function and senders are where its row says.
  for (const DropTarget& drop : DropTargets()) {
    auto file = test::SourceFiles().find(drop.file);
    ASSERT_NE(file, test::SourceFiles().end()) << drop.file;
    EXPECT_NE(file->second.find(std::string(drop.function) + "("), std::string::npos)
        << drop.function;
    for (const std::string& sender : drop.senders)
      EXPECT_EQ(SentIds(sender).count(drop.sends), 1u) << sender << " sends no " << drop.sends;
  }
  // The cash shop's purchase: its case sends 231, whose answer 232 the shop's messages handle.
  const std::string cash_shop = "features/cash_shop/cash_shop_opening.cpp";
  auto shop_key = std::find_if(windows.begin(), windows.end(), [&cash_shop](const auto& w) {
    return w.first.first == cash_shop && w.second.sent.count(231) != 0;
  });
  ASSERT_NE(shop_key, windows.end()) << "no window of " << cash_shop << " sends 231";
  const Window& shop_window = shop_key->second;
  ASSERT_EQ(shop_window.answers.count(231), 1u);
  EXPECT_EQ(shop_window.answers.at(231).first, 232u);
  EXPECT_EQ(shop_window.answers.at(231).second.file, "features/cash_shop/cash_shop_messages.cpp");
  EXPECT_EQ(shop_window.sent.at(231).count("features/cash_shop/cash_purchase_case.cpp"), 1u);
  EXPECT_NE(cards.at(shop_key->first)
                .find("231 (features/cash_shop/cash_purchase_case.cpp) -> 232 " +
                      shop_window.answers.at(231).second.name),
            std::string::npos)
      << cards.at(shop_key->first);
  // The shop screen's own buttons and the menu's categories, which the shop draws and hit-tests
  // itself (no dialog control carries them), are on its card in full, by their names.
  const std::string& shop_card = cards.at(shop_key->first);
  for (const char* name : {"kCashShopExitButton", "kCashShopFirstBuyButton",
                           "kCashShopLastGiftButton", "kCashShopBestCategory"})
    EXPECT_NE(shop_card.find(name), std::string::npos) << name << " is not on\n" << shop_card;
  EXPECT_NE(shop_card.find("  - also named (CashShopButtonId): kCashShopExitButton"),
            std::string::npos)
      << shop_card;

  // The source map's worked card: the index's card of its builder starts with the same line,
  // and what its other lines claim holds for the window.
  std::smatch claim;
  ASSERT_TRUE(std::regex_search(readme, claim,
                                std::regex(R"(- \*\*([^*]+)\*\* in ([\w/.]+) \(([\d, ]+)\): ids)")))
      << "the README shows no window's card";
  const std::pair<std::string, std::string> builder = {claim[2].str(), claim[1].str()};
  ASSERT_EQ(windows.count(builder), 1u) << builder.second << " has no card";
  const Window& window = windows.at(builder);
  const std::string& card = cards.at(builder);
  const size_t shown_at = readme.find(claim[0].str());
  const std::string first_line = card.substr(0, card.find('\n'));
  EXPECT_EQ(readme.compare(shown_at, first_line.size(), first_line), 0)
      << "the README's card starts otherwise than the index's: " << first_line;
  const std::string shown = readme.substr(shown_at, card.size() + 200);
  std::smatch part;
  ASSERT_TRUE(std::regex_search(shown, part,
                                std::regex(R"((?:also )?receives: (\d+), (\d+) in ([\w/.]+))")));
  for (int k : {1, 2}) {
    const uint32_t id = static_cast<uint32_t>(std::stoul(part[k].str()));
    EXPECT_TRUE(window.received.count(id) != 0 && window.received.at(id).count(part[3].str()))
        << id << " is not received by " << part[3].str() << " on the card";
  }
  ASSERT_TRUE(std::regex_search(
      shown, part,
      std::regex(R"(sends -> answer: (\d+) \(([\w/.]+)\) -> (\d+) (\w+) in ([\w/.]+))")));
  const uint32_t sent_id = static_cast<uint32_t>(std::stoul(part[1].str()));
  ASSERT_EQ(window.answers.count(sent_id), 1u) << sent_id;
  EXPECT_EQ(window.answers.at(sent_id).first, std::stoul(part[3].str()));
  EXPECT_EQ(window.answers.at(sent_id).second.name, part[4].str());
  EXPECT_EQ(window.answers.at(sent_id).second.file, part[5].str());
  ASSERT_TRUE(std::regex_search(shown, part, std::regex(R"(state ([\w/.]+))")));
  EXPECT_EQ(window.ownStates.count(part[1].str()), 1u) << part[1].str();
}

// The index names files by a lookup of the handler's class or function: the lookups find the
// files the tree has.
TEST(WindowIndexLookupTest, ClassesAndFunctionsAreFoundInTheirFiles) {
  EXPECT_EQ(SnakeCase("CGUIDialog"), "cgui_dialog");
  EXPECT_EQ(SnakeCase("PartyOptionCase"), "party_option_case");
  EXPECT_EQ(BareName("vaelmoor::(anonymous namespace)::QuestTabsCase"), "QuestTabsCase");
  EXPECT_EQ(BareName("vaelmoor::FindSlotCase(int)"), "FindSlotCase");
  EXPECT_EQ(FileOfClass("GuiEventTable"), "ui/events/gui_event_table.cpp");
  EXPECT_EQ(FileOfFunction("FindSlotCase"), "ui/inventory/slot_cases.cpp");
  EXPECT_EQ(FileOfFunction("NoSuchFunctionAnywhere"), "");
  EXPECT_TRUE(DefinesClassNamedAs("class IEDialog {", "IeDialog"));
  EXPECT_TRUE(DefinesClassNamedAs("class WeddingSystem final : public Base {", "WeddingSystem"));
  EXPECT_FALSE(DefinesClassNamedAs("class IEDialog;", "IeDialog")) << "a declaration only";
  EXPECT_FALSE(DefinesClassNamedAs("class IEDialogCase {", "IeDialog"));
  // A struct of the windows' dialogs is no window's state; one value beside them makes it one.
  EXPECT_TRUE(
      HoldsOnlyDialogs("struct MapDialogs {\n  CGUIDialog Map;  // 1\n  // two\n"
                       "  CGUIDialog List;\n};\n",
                       "MapDialogs"));
  EXPECT_FALSE(HoldsOnlyDialogs("struct MapDialogs {\n  CGUIDialog Map;\n  int32_t zoom = 0;\n};\n",
                                "MapDialogs"));
  EXPECT_FALSE(HoldsOnlyDialogs("struct MapDialogs;\n", "MapDialogs"));
  EXPECT_EQ(HandlerOfFunction(FunctionAddress(&FindSlotCase)).file, "ui/inventory/slot_cases.cpp");
}

// The owner line is read from the comment lines right above the builder's definition only.
TEST(WindowIndexLookupTest, OwnerLinesAreReadAboveTheBuilderDefinition) {
  const std::string text =
      "void BuildA();\n"
      "// Builds the window.\n"
      "// More words.\n"
      "// Window state: StageState in stage/stage_state.h, through\n"
      "// GetStageState().\n"
      "void BuildA() {\n}\n"
      "// Window state: none of its own (filled from the answer).\n"
      "bool BuildB(int x,\n            int y) {\n}\n"
      "// Window state: Thing in somewhere\n"
      "void BuildC() {\n}\n"
      "// Window state: Lost in a/b.h.\n"
      "\n"
      "void BuildD() {\n}\n"
      "void CallA() { BuildA(); }\n";
  const auto a = OwnerLine(text, "BuildA");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->type, "StageState");
  EXPECT_EQ(a->header, "stage/stage_state.h");
  EXPECT_EQ(a->accessor, "GetStageState");
  EXPECT_EQ(a->line, 4u);
  const auto b = OwnerLine(text, "BuildB");
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(b->header.empty());
  EXPECT_EQ(b->why, "filled from the answer");
  const auto c = OwnerLine(text, "BuildC");
  ASSERT_TRUE(c.has_value()) << "a malformed line is read, so that its check fails";
  EXPECT_TRUE(c->header.empty());
  EXPECT_TRUE(c->why.empty());
  EXPECT_FALSE(OwnerLine(text, "BuildD").has_value()) << "a blank line parts it from the builder";
  EXPECT_FALSE(OwnerLine(text, "CallA").has_value());
  EXPECT_FALSE(OwnerLine(text, "BuildE").has_value());
}

}  // namespace
}  // namespace vaelmoor
