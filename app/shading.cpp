#include "app/shading.h"

#include "table/section_rows.h"

namespace app {

void ShadeColumn(CellStyle &style, int column)
{
    if (column == 0 || column == 1)
        style.background = kWhite;
    else if (column >= 2 && column <= 7)
        style.background = kPaleKhaki;
}

void ShadeSectionRow(CellStyle &style, long long row)
{
    if (table::IsSectionRow(row)) {
        style.background = kSectionGray;
        style.bold = true;
    }
}

} // namespace app
