#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// A column of radio buttons beside the visible rows of a list: the clicked one marks the row
// beside it (its checked state) and clears every other row's mark and radio. A hidden radio
// changes nothing. Main thread.
void MarkRowByRadio(CGUIDialog& dialog, uint32_t firstRadio, uint32_t lastRadio, uint32_t list,
                    uint32_t clicked);

// The events dialog's radio columns beside lists kEventList, kEventPageHList, kEventPageJList,
// kEventPageTList and kExchangePageList.
void OnRowRadio24116(uint32_t controlId);
void OnRowRadio24146(uint32_t controlId);
void OnRowRadio24165(uint32_t controlId);
void OnRowRadio24172(uint32_t controlId);
void OnRowRadio24179(uint32_t controlId);
// The mark-trade page's radio column beside list 49237 and the token page's beside 49224.
void OnRowRadio49239(uint32_t controlId);
void OnRowRadio49226(uint32_t controlId);
// The radio columns of the event dialog's other two instances (lists 70307 and 70351) and of
// its token menu (list 70401); the instance is the one that holds the clicked radio.
void OnRowRadio70311(CGUIDialog& dialog, uint32_t controlId);
void OnRowRadio70355(CGUIDialog& dialog, uint32_t controlId);
void OnRowRadio70404(CGUIDialog& dialog, uint32_t controlId);
// The second event window's (29297) radio column beside list 29298.
void OnRowRadio29302(uint32_t controlId);

}  // namespace vaelmoor
