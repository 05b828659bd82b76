// The select chapter's reading of the character-select answers: the list, pages, deletions and
// creation answers, cut by the link and handed to the chapter's character list.
#include <cstddef>
#include <cstdint>

#include "charselect/char_select_link_adapter.h"
#include "charselect/my_char_select.h"
#include "fuzz/fuzz_support.h"
#include "net/char_sel_server.h"
#include "net/char_select_port.h"
#include "net/my_tcp.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::BindMainThread();
  RecordedMessageBoxes boxes;
  if (size < 2 || size > static_cast<size_t>(kTcpRecvCapacity)) return 0;
  static CCharSelServer* link = new CCharSelServer();
  static CharSelectLinkAdapter adapter;
  SetCharSelectPort(&adapter);
  // The first byte chooses the panel the answers arrive in (the channel panel reads the
  // last-played slot and the page).
  RenewMyCharSelect();
  GetMyCharSelect().OpenPanel(data[0] % kPanelCount);
  link->ResetRecv();
  link->SetActive(1);
  link->AppendRecv(data + 1, static_cast<int32_t>(size - 1));
  link->ProcessPackets();
  link->SetActive(0);
  SetCharSelectPort(nullptr);
  return 0;
}
