// The window index: every row of the dialog table built headless with the whole client
// installed, each control looked up in the event table, the combo changes and the static and
// cell case tables, and each handler named by the file of its class or function. The index is
// written to the build folder ("window_index.md"), one line per window and per dialog; a
// clickable control with no case fails, unless it is listed below with what it waits for.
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
#include <regex>
#include <set>
#include <sstream>
#include <string>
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

// The files that include one of the headers, each header named by its source twin when it has
// one (the file that holds what the header declares).
std::set<std::string> Includers(const std::set<std::string>& headers) {
  std::set<std::string> out;
  for (const auto& [path, text] : test::SourceFiles()) {
    if (headers.count(path) != 0) continue;
    for (const std::string& included : Includes(path)) {
      if (headers.count(included) == 0) continue;
      const std::string twin = Twin(path);
      out.insert(path.ends_with(".h") && !twin.empty() ? twin : path);
      break;
    }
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

// The header that declares a free function ("void Name();"), empty when none does.
std::string HeaderDeclaring(const std::string& name) {
  for (const auto& [path, text] : test::SourceFiles()) {
    if (!path.ends_with(".h")) continue;
    for (size_t at = text.find(name + "();"); at != std::string::npos;
         at = text.find(name + "();", at + 1))
      if (WordAt(text, at, name) && at >= 5 && text.compare(at - 5, 5, "void ") == 0) return path;
  }
  return {};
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
// or a header it writes (WriteFieldMsgHeader(buffer, N, ...)).
std::set<uint32_t> SentIds(const std::string& file) {
  static std::map<std::string, std::set<uint32_t>> found;
  if (auto it = found.find(file); it != found.end()) return it->second;
  std::set<uint32_t> ids;
  auto it = test::SourceFiles().find(file);
  if (it != test::SourceFiles().end()) {
    const std::string& text = it->second;
    static const std::regex made(R"(\bFieldMsg(\d+)\s+\w+\s*[;{(])");
    static const std::regex header(R"(\bWriteFieldMsgHeader\(\s*[^,()]+(?:\(\))?,\s*(\d+)\s*,)");
    for (const std::regex* pattern : {&made, &header})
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

std::string JoinedMessages(const std::map<uint32_t, std::set<std::string>>& messages) {
  std::string out;
  for (const auto& [id, files] : messages)
    out += (out.empty() ? "" : ", ") + std::to_string(id) +
           (files.empty() ? std::string() : " (" + Joined(files) + ")");
  return out.empty() ? "none" : out;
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
  for (const auto& row : rows)
    if (CGUIDialog* d = row.Dialog()) d->id = 0;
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
  // Per builder file, the window its dialogs make together: their ids, files and ports.
  struct Window {
    std::vector<uint32_t> ids;
    std::set<std::string> blocks;  // the builder functions' names
    std::set<std::string> files;
    std::set<std::string> ports;
    std::set<std::string> idsHeaders;
    std::set<std::string> reachedBy;
    std::set<std::string> states;
    std::map<uint32_t, std::set<std::string>> received;  // id -> handler files
    std::map<uint32_t, std::set<std::string>> sent;      // id -> sending files
  };
  std::map<std::string, Window> windows;
  for (const IndexedDialog& d : dialogs) {
    const std::string label = std::to_string(d.id) + " " + d.builder.name;
    std::set<std::string> files = {d.builder.file};
    std::set<std::string> case_files;
    for (const IndexedControl& c : d.controls) {
      if (c.id != 0) dialogs_of_id[c.id].insert(label);
      bool has_case = false;
      for (const auto& [table, h] : c.handlers) {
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
      Window& window = windows[d.builder.file];
      window.ids.push_back(d.id);
      window.blocks.insert(d.builder.name);
      window.files.insert(files.begin(), files.end());
      window.ports.insert(ports.begin(), ports.end());
    }
    summary << "- **" << label << "**: " << Joined(files) << "; ports: " << Joined(ports) << "\n";

    detail << "\n### " << label << "\n\n"
           << "Built by " << Shown(d.builder) << (d.eventCallback ? "" : "; its own callback")
           << ".\n\n";
    for (const IndexedControl& c : d.controls) {
      detail << "- " << c.id << " " << TypeName(c.type) << ":";
      if (c.handlers.empty()) detail << " no handler";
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
    if (owners.size() > 1) shared << "- " << id << ": " << Joined(owners) << "\n";

  // Each window's ids headers, the files that reach it through them or through its builder's
  // header, the messages whose handlers are among those files, the messages its builder and
  // cases send, and the state headers they and the handlers read.
  const std::vector<RegisteredMessage> registered = RegisteredMessages();
  for (auto& [builder, window] : windows) {
    window.idsHeaders = IdsHeaders(builder);
    std::set<std::string> anchors = window.idsHeaders;
    if (builder.ends_with(".cpp") && !Twin(builder).empty()) anchors.insert(Twin(builder));
    // A block declared in another header (a class's member file) counts that header too.
    for (const std::string& block : window.blocks)
      if (const std::string header = HeaderDeclaring(block); !header.empty())
        anchors.insert(header);
    // The table's own file includes every builder's header.
    for (const std::string& f : Includers(anchors))
      if (f != "ui/dialogs/game_dialog_table.cpp" && window.files.count(f) == 0)
        window.reachedBy.insert(f);
    auto on_line = [&window](const std::string& f) {
      return window.files.count(f) != 0 || window.reachedBy.count(f) != 0;
    };
    for (const RegisteredMessage& m : registered) {
      const std::string& f = m.handler.file;
      if (f.empty()) continue;
      // A handler of an earlier folder reaches the window through a port its line implements.
      bool through_port = false;
      for (const std::string& port : PortsRead(f)) {
        auto it = PortImplementers().find(port);
        if (it == PortImplementers().end()) continue;
        for (const std::string& implementer : it->second)
          through_port = through_port || on_line(implementer);
      }
      if (on_line(f) || through_port) window.received[m.id].insert(f);
    }
    std::set<std::string> own = window.files;
    for (const auto& [id, files] : window.received) own.insert(files.begin(), files.end());
    for (const std::string& f : own) {
      if (window.files.count(f) != 0)
        for (uint32_t id : SentIds(f)) window.sent[id].insert(f);
      for (const std::string& h : StateHeaders(f)) window.states.insert(h);
    }
  }

  std::ostringstream by_window;
  for (const auto& [builder, window] : windows) {
    std::string ids;
    for (uint32_t id : window.ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    by_window << "- **" << builder << "** (" << ids << "): " << Joined(window.files)
              << "; reached by: " << Joined(window.reachedBy)
              << "; ids headers: " << Joined(window.idsHeaders)
              << "; receives: " << JoinedMessages(window.received)
              << "; sends: " << JoinedMessages(window.sent) << "; state: " << Joined(window.states)
              << "; ports: " << Joined(window.ports) << "\n";
  }

  std::ofstream out(IndexPath(), std::ios::binary | std::ios::trunc);
  ASSERT_TRUE(out.good()) << IndexPath();
  out << "# Window index\n\n"
      << "Written by app_tests (WindowIndexTest) from the dialog table and the case tables of the\n"
      << "installed client. One line per builder file, then one per dialog: the dialogs, the\n"
      << "files that build and handle them, and the ports those files read. A builder file's\n"
      << "line also lists the files that reach its window through its ids headers or its\n"
      << "builder's header, those headers, the field and relay messages it receives (by\n"
      << "handler file: a handler on the line or reading a port a file on the line\n"
      << "implements), the messages its builder and cases send, and the state headers they\n"
      << "and the handlers read. Paths are relative to src/.\n\n"
      << "## Windows by builder file\n\n"
      << by_window.str() << "\n## Dialogs\n\n"
      << summary.str() << "\n## Control ids shared by several dialogs\n\n"
      << shared.str() << "\n## Clickable controls waiting for their work\n\n"
      << waiting_out.str() << "\n## Controls of each dialog\n"
      << detail.str();
  out.close();
  EXPECT_TRUE(out.good()) << IndexPath();

  // The source map's paragraph on the index names its sections and one window's line in full:
  // both hold for the index just written.
  std::ifstream readme_in(test::SourceDir() / "README.md", std::ios::binary);
  ASSERT_TRUE(readme_in.good());
  std::string readme((std::istreambuf_iterator<char>(readme_in)), std::istreambuf_iterator<char>());
  for (char& c : readme)
    if (c == '\n') c = ' ';
  std::ostringstream written;
  written << std::ifstream(IndexPath(), std::ios::binary).rdbuf();
  for (const char* section : {"Windows by builder file", "Dialogs", "Controls of each dialog",
                              "Control ids shared by several dialogs"}) {
    EXPECT_NE(readme.find(std::string("\"") + section + "\""), std::string::npos) << section;
    EXPECT_NE(written.str().find(std::string("## ") + section + "\n"), std::string::npos)
        << section;
  }
  auto numbers = [](const std::string& list) {
    std::vector<uint32_t> out;
    const std::regex number(R"(\d+)");
    for (std::sregex_iterator m(list.begin(), list.end(), number), end; m != end; ++m)
      out.push_back(static_cast<uint32_t>(std::stoul(m->str())));
    return out;
  };
  std::smatch claim;
  ASSERT_TRUE(std::regex_search(
      readme, claim,
      std::regex(
          R"(All files of the \w+ window are on the line of `([^`]+)` \(([\d, ]+)\): (.*?); the index test)")))
      << "the README names no window's line";
  const std::string builder = claim[1].str();
  const std::string rest = claim[3].str();
  ASSERT_EQ(windows.count(builder), 1u) << builder << " has no line";
  const Window& window = windows.at(builder);
  EXPECT_EQ(window.ids, numbers(claim[2].str()));
  std::smatch part;
  ASSERT_TRUE(std::regex_search(rest, part, std::regex(R"(ids header `([^`]+)`)")));
  const std::string ids_header = part[1].str();
  EXPECT_EQ(window.idsHeaders.count(ids_header), 1u) << ids_header;
  // Every file that includes the ids header or the builder's header is on the line.
  const std::string builder_header = Twin(builder);
  for (const auto& [path, text] : test::SourceFiles()) {
    if (path == ids_header || path == builder_header || path == "ui/dialogs/game_dialog_table.cpp")
      continue;
    if (text.find("#include \"" + ids_header + "\"") == std::string::npos &&
        text.find("#include \"" + builder_header + "\"") == std::string::npos)
      continue;
    const std::string named = path.ends_with(".h") && !Twin(path).empty() ? Twin(path) : path;
    EXPECT_TRUE(window.files.count(named) != 0 || window.reachedBy.count(named) != 0)
        << named << " reaches " << builder << " but is not on its line";
  }
  int received_claims = 0;
  const std::regex received_claim(R"((\d+) and (\d+) in `([^`]+)`)");
  for (std::sregex_iterator m(rest.begin(), rest.end(), received_claim), end; m != end; ++m) {
    ++received_claims;
    for (int k : {1, 2}) {
      const uint32_t id = static_cast<uint32_t>(std::stoul((*m)[k].str()));
      EXPECT_TRUE(window.received.count(id) != 0 && window.received.at(id).count((*m)[3].str()))
          << id << " is not received by " << (*m)[3].str() << " on the line";
    }
  }
  EXPECT_GT(received_claims, 0) << "the README names no received message";
  ASSERT_TRUE(std::regex_search(rest, part, std::regex(R"(its cases send \(([\d, ]+)\))")));
  std::vector<uint32_t> sent;
  for (const auto& [id, files] : window.sent) sent.push_back(id);
  EXPECT_EQ(sent, numbers(part[1].str()));
  ASSERT_TRUE(std::regex_search(rest, part, std::regex(R"(state headers \(`([^`]+)`)")));
  EXPECT_EQ(window.states.count(part[1].str()), 1u) << part[1].str();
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
  EXPECT_EQ(HandlerOfFunction(FunctionAddress(&FindSlotCase)).file, "ui/inventory/slot_cases.cpp");
}

}  // namespace
}  // namespace vaelmoor
