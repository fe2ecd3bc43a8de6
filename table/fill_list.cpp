#include "table/fill_list.h"

namespace table {

std::string_view TakeField(std::string_view &rest, char separator)
{
    const std::size_t at = rest.find(separator);
    if (at == std::string_view::npos) {
        const std::string_view field = rest;
        rest = {};
        return field;
    }
    const std::string_view field = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    return field;
}

void FillList(const DataLines &lines, ReportList &list, bool forResults)
{
    std::string_view rest = lines.at(0);
    std::size_t column = 0;
    while (!rest.empty() && column < list.columns.size()) {
        list.columns[column] = std::string(TakeField(rest, ';'));
        ++column;
    }

    const std::size_t count = lines.count();
    list.rows.reserve(list.rows.size() + (count > 0 ? count - 1 : 0));
    for (std::size_t i = 1; i < count; ++i) {
        ReportRow &row = list.rows.emplace_back();
        row.imageIndex = -1;
        rest = lines.at(static_cast<long long>(i));
        row.caption = std::string(TakeField(rest, ';'));
        for (std::size_t j = 0; !rest.empty(); ++j) {
            const std::string_view field = TakeField(rest, ';');
            if (forResults && j >= 1)
                row.cells.emplace_back();
            else
                row.cells.emplace_back(field);
        }
    }
}

} // namespace table
