#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The radio column beside a list's visible rows: the clicked radio marks the row beside it (by
// the list's scroll position) with its checked state, every other radio is unchecked and every
// other row unmarked; a hidden radio changes nothing. The event dialog exists three times, so
// each handler takes the instance that holds the clicked radio. Main thread.
void SelectListRowByRadio(CGUIDialog& dialog, uint32_t firstRadio, uint32_t lastRadio,
                          uint32_t listId, uint32_t clicked);
void OnRowRadio70311(CGUIDialog& dialog, uint32_t controlId);
void OnRowRadio70355(CGUIDialog& dialog, uint32_t controlId);
void OnRowRadio70404(CGUIDialog& dialog, uint32_t controlId);

}  // namespace vaelmoor
