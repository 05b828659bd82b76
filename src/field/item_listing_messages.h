/*
 * Declares one handler per reply id, all taking the message from its first byte and the number of
 * bytes available. They return nothing: an outcome shows only in boxes, dialogs, stored dates and
 * port calls.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The replies to the item listing dialogs 70712, 70692, 70773 and 70928 (801 to 922). Main
// thread, inside a receive step.
void OnListingEntries(const uint8_t* message, size_t available);    // 801
void OnListingResults(const uint8_t* message, size_t available);    // 803
void OnListingMark(const uint8_t* message, size_t available);       // 805
void OnListingDates(const uint8_t* message, size_t available);      // 806
void OnListingResult808(const uint8_t* message, size_t available);  // 808
// The result is a single byte at offset 12, while 808 and 816 read a 32-bit word there.
void OnListingResult810(const uint8_t* message, size_t available);  // 810
void OnListingResult816(const uint8_t* message, size_t available);  // 816
void OnListingSearch(const uint8_t* message, size_t available);     // 900
void OnListingResult903(const uint8_t* message, size_t available);  // 903
void OnListingResult906(const uint8_t* message, size_t available);  // 906
void OnListingResult922(const uint8_t* message, size_t available);  // 922

}  // namespace vaelmoor
