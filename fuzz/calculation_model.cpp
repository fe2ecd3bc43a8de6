#include "calculation_model.h"

#include <cmath>

#include "exact_decimal.h"
#include "table/commands.h"
#include "table/errors.h"
#include "table/numbers.h"

namespace fuzz {

std::string ExpectedText(double dimension)
{
    return std::fabs(dimension) < 0x1p120 ? ExpectedDimensionText(dimension)
                                          : ExpectedExponentText(dimension);
}

CalculationOutcome ExpectedCalculation(const ListSnapshot &reference, ListSnapshot result,
                                       std::string_view diameterText,
                                       std::string_view decimalSeparator)
{
    CalculationOutcome out;
    out.result = std::move(result);
    if (diameterText.empty() || diameterText == "0")
        return out;
    out.ran = true;
    double diameter = 0;
    try {
        diameter = table::ReadDiameter(diameterText);
    } catch (const table::Error &e) {
        out.error = e.what();
        return out;
    }
    if (!std::isfinite(diameter)) {
        out.error = table::FloatingPointOverflow().what();
        return out;
    }
    const std::size_t rows = std::min(reference.rows.size(), out.result.rows.size());
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<std::string> &source = reference.rows[r].cells;
        std::vector<std::string> &target = out.result.rows[r].cells;
        for (std::size_t i = 1; i < std::min(source.size(), target.size()); ++i) {
            if (source[i].empty())
                continue;
            try {
                const double proportion = table::ReadProportion(source[i], decimalSeparator);
                target[i] = ExpectedText(table::Dimension(proportion, diameter));
            } catch (const table::Error &e) {
                out.error = e.what();
                return out;
            }
        }
    }
    return out;
}

CalculationOutcome RunCalculation(const table::ReportList &reference, table::ReportList &result,
                                  std::string_view diameterText, std::string_view decimalSeparator)
{
    CalculationOutcome out;
    try {
        out.ran = table::Calculate(reference, result, diameterText, decimalSeparator);
    } catch (const table::Error &e) {
        out.ran = true;
        out.error = e.what();
    }
    out.result = Snapshot(result);
    return out;
}

} // namespace fuzz
