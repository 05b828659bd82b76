// The letter lists of the messenger window and the texts of the letters the server writes.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_letters.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

constexpr int32_t kLetterEntries = 40;
// One entry is the sender (20 bytes), the title (512 bytes from 20), five date bytes from 532 and
// one more byte at 537, which makes 538. The last entry starts at 3 + 39 * 538 = 20985 and ends
// before 21523.
constexpr int32_t kLetterEntrySize = 538;
// The id, the box and forty entries, with the message's one byte beyond them.
constexpr size_t kLetterListSize = 21524;
static_assert(kLetterListSize >= 3 + kLetterEntries * kLetterEntrySize);
constexpr int32_t kLetterSenderBytes = 20;
constexpr int32_t kLetterTitleBytes = 512;
constexpr size_t kLetterTitleUnits = 256;
constexpr size_t kLetterTextUnits = 1024;
constexpr int32_t kLetterButtons = 10;
constexpr uint32_t kGuildLetterColour = 0xFFFF6D27u;
constexpr uint32_t kLetterWhite = 0xFFFFFFFFu;

// The field may be filled to its last byte without a terminator, so the length is bounded by the
// field size.
std::u16string LetterField(const uint8_t* field, size_t bytes) {
  const auto* text = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ServiceCodePage(), std::string_view(text, strnlen(text, bytes)));
}

// How a title-start tag's fields fill its text: 's' a text, 'n' a number.
struct TitleTag {
  const char16_t* tag;
  int32_t text;
  const char* fields;
};

// Each string in the third column lists the fields in the order they follow the tag, and their
// order must fit the placeholders of the text. TaggedTitle has room for four, which "ssnn" uses
// up.
constexpr TitleTag kTitleTags[] = {
    {u"!@Academy1@!", 1050984, "snn"}, {u"!@Academy2@!", 1050985, "n"},
    {u"!@Academy3@!", 1050986, "sn"},  {u"!@Parcel1@!", 1045023, "sn"},
    {u"!@Parcel2@!", 1045024, "sn"},   {u"!@Parcel3@!", 1045025, "ssn"},
    {u"!@Parcel4@!", 1045026, "sn"},   {u"!@Parcel5@!", 1045027, "ssnn"},
    {u"!@Parcel6@!", 1045028, "sn"},
};

int64_t FieldNumber(const std::u16string& field) {
  // Narrowing is enough because strtoll reads only ASCII digits and a sign. An empty or
  // non-numeric field gives 0.
  const std::string narrow(field.begin(), field.end());
  return std::strtoll(narrow.c_str(), nullptr, 10);
}

std::u16string TaggedTitle(const TitleTag& tag, const std::u16string& title) {
  std::array<std::u16string, 4> fields;
  // Sized for a whole title of 256 units plus the terminator, so no field of a title cut by
  // OnLetterList is shortened.
  std::array<char16_t, kLetterTitleUnits + 1> field{};
  // For "!@Parcel1@!,Ann,250" this call steps over the tag. The loop then takes "Ann" as the text
  // and "250" as the number, after which `at` is null.
  const char16_t* at = SplitAtComma(title.c_str(), field.data(), field.size());  // the tag
  for (size_t i = 0; tag.fields[i] != 0; ++i) {
    // SplitAtComma writes nothing for a null or empty rest, so without this a missing field would
    // repeat the one before it. Cleared, it becomes an empty text or the number 0.
    field.fill(0);
    at = SplitAtComma(at, field.data(), field.size());
    fields[i] = field.data();
  }
  // The numbers go as the 32-bit integers the texts' %d reads.
  std::array<FormatArg, 4> args{FormatArg(0), FormatArg(0), FormatArg(0), FormatArg(0)};
  size_t n = 0;
  for (; tag.fields[n] != 0; ++n)
    args[n] = tag.fields[n] == 's' ? FormatArg(std::u16string_view(fields[n]))
                                   : FormatArg(static_cast<int32_t>(FieldNumber(fields[n])));
  std::array<char16_t, kLetterTextUnits> text{};
  const std::u16string format = NetString(tag.text);
  FormatToBufferWV(text.data(), text.size(), format, std::span<const FormatArg>(args.data(), n));
  return text.data();
}

std::u16string LetterTitle(std::u16string title) {
  // These three titles carry no fields and must match as a whole; the table's tags are compared as
  // prefixes because their fields follow.
  if (title == u"!@glassLetterstringchange@!") return NetString(1032223);
  if (title == u"!@Level150@!") return NetString(1022201);
  if (title == u"!@Level170@!") return NetString(1022202);
  for (const TitleTag& tag : kTitleTags) {
    const std::u16string_view name(tag.tag);
    if (title.compare(0, name.size(), name) == 0) return TaggedTitle(tag, title);
  }
  return title;
}

}  // namespace

std::array<uint8_t, kLetterRequestBytes> NewLetterRequest(uint8_t kind, std::u16string_view name,
                                                          std::u16string_view text) {
  constexpr size_t kKindAt = 2;
  constexpr size_t kNameAt = 3;
  constexpr size_t kNameField = 20;
  constexpr size_t kTextAt = 23;
  constexpr size_t kTextField = 256;
  auto m = NewMessengerRequest<3902>();
  // Ties the size of message 3902 to the size announced in the header, so a change to either one
  // stops the build.
  static_assert(std::tuple_size_v<decltype(m)> == kLetterRequestBytes);
  m[kKindAt] = kind;
  PutCodePageField(m.data() + kNameAt, kNameField, ClientCodePage, name);
  PutCodePageField(m.data() + kTextAt, kTextField, ClientCodePage, text);
  return m;
}

const char16_t* SplitAtComma(const char16_t* text, char16_t* out, size_t outUnits) {
  // Returns without touching `out`, so a caller that reuses its buffer must clear it first.
  if (text == nullptr || *text == 0) return nullptr;
  size_t n = 0;
  const char16_t* at = text;
  // Scans on to the comma even when `out` is full, so the returned place stays right for a cut
  // field: "abc,d" with outUnits 3 stores "ab" and still returns "d". A trailing comma returns a
  // pointer to the terminator, and the next call turns that into null.
  for (; *at != 0 && *at != u','; ++at)
    if (n + 1 < outUnits) out[n++] = *at;
  if (outUnits > 0) out[n] = 0;
  return *at == u',' ? at + 1 : nullptr;
}

void CMessengerServer::OnLetterList(const uint8_t* bytes, int32_t length) {
  // What the message does not hold reads as zero: such entries have no sender.
  std::vector<uint8_t> record(kLetterListSize, 0);
  if (bytes != nullptr && length > 0)
    std::memcpy(record.data(), bytes, std::min<size_t>(record.size(), length));
  const uint8_t* message = record.data();
  const uint8_t box = message[2];
  // Box 0 is the received list and box 1 the sent list; any other value is ignored before anything
  // is cleared.
  if (box > 1) return;
  MessengerStagePort& stage = GetMessengerStagePort();
  // Comes before the window lookup, so the slots of this box are reset even when there is no
  // window to fill.
  stage.ClearParcelSlots(box);
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  auto* list = window != nullptr
                   ? static_cast<CGUIListControl*>(window->GetControl(
                         box == 0 ? kMessengerReceivedLetterList : kMessengerSentLetterList,
                         kGuiListControl))
                   : nullptr;
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (int32_t i = 0; i < kLetterEntries; ++i) {
    const uint8_t* entry = message + 3 + i * kLetterEntrySize;
    std::u16string sender = LetterField(entry, kLetterSenderBytes);
    if (sender.empty()) continue;
    const auto* date = reinterpret_cast<const int8_t*>(entry + 532);
    // The bytes 24, 3, 9, 14 and 5 read "240309-14:05".
    const std::u16string date_text =
        FormatW(u"%02d%02d%02d-%02d:%02d", int32_t{date[0]}, int32_t{date[1]}, int32_t{date[2]},
                int32_t{date[3]}, int32_t{date[4]});
    uint32_t colour = kLetterWhite;
    // Marker names stand for senders that are not characters. Only an exact match is replaced, and
    // only the guild's letters get their own colour.
    if (sender == u"!@Vael@!" || sender == u"!@glassLetterstringchange@!") {
      sender = NetString(100010);
    } else if (sender == u"!@GuildLetter@!") {
      sender = NetString(1051171);
      colour = kGuildLetterColour;
    }
    std::u16string title = LetterField(entry + 20, kLetterTitleBytes);
    // Cut before LetterTitle runs, so the limit applies to the title as received and not to the
    // longer text a tag may expand to.
    if (title.size() > kLetterTitleUnits) title.resize(kLetterTitleUnits);
    list->AddRowWithDetail(sender, LetterTitle(std::move(title)), static_cast<uint32_t>(i),
                           entry[537], 0, colour, 0);
    // The date goes to row i, which is the row just added only while no entry was skipped.
    list->SetCellText(i, 1, date_text);
  }
  const uint32_t first_button =
      box == 0 ? kMessengerReceivedItemRowFirst : kMessengerSentItemRowFirst;
  for (int32_t k = 0; k < kLetterButtons; ++k) {
    // The buttons belong to the visible rows, not to fixed letters: with the list scrolled to 12,
    // button 3 stands for slot 15. Slots outside 0 to 39 are never asked for, and their buttons
    // are hidden.
    const int32_t slot = list->scrollBar.position + k;
    const bool used = slot >= 0 && slot < kLetterEntries && stage.ParcelSlotUsed(box, slot);
    if (CGUIControl* button = window->GetControlById(first_button + static_cast<uint32_t>(k)))
      button->visible = used ? 1 : 0;
  }
  list->UpdateRects();
}

}  // namespace vaelmoor
