#pragma once
// What the calculate command must do to a result list, worked out cell by cell from
// the number rules, with every written text taken from the exact formatter: which cells
// change, to what, where an error stops it and with which message.
#include <string>
#include <string_view>

#include "list_snapshot.h"

namespace fuzz {

struct CalculationOutcome {
    bool ran = false;        // false for a diameter text of "0" or ""
    std::string error;       // the message that stopped it, empty when it went through
    ListSnapshot result;     // the result list afterwards
};

CalculationOutcome ExpectedCalculation(const ListSnapshot &reference, ListSnapshot result,
                                       std::string_view diameterText,
                                       std::string_view decimalSeparator);

// The exact text of a dimension in whichever form its size calls for.
std::string ExpectedText(double dimension);

// Runs table::Calculate and reports it in the same terms.
CalculationOutcome RunCalculation(const table::ReportList &reference, table::ReportList &result,
                                  std::string_view diameterText, std::string_view decimalSeparator);

} // namespace fuzz
