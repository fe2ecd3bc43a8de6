#pragma once
// How the cells of the two lists are shaded: the descriptive columns white, the value
// columns pale khaki, and every cell of a section-heading row gray and bold. The list
// draws the cell itself; we only choose its background and weight.
#include <QColor>

namespace app {

struct CellStyle {
    QColor background;
    bool bold = false;
};

inline const QColor kWhite(255, 255, 255);
inline const QColor kPaleKhaki(220, 220, 186);
inline const QColor kSectionGray(128, 128, 128);

// Columns 0 and 1 white, 2 to 7 pale khaki, others unchanged.
void ShadeColumn(CellStyle &style, int column);

// A row listed in SectionRows: gray and bold; other rows unchanged.
void ShadeSectionRow(CellStyle &style, long long row);

} // namespace app
