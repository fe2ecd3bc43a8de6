#include "art.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <iterator>

namespace art {

namespace {

const int programIconSizes[] = {16, 32, 48, 64, 128, 256};

// File names under :/icons/list36 and :/icons/list18, in list order.
const char *const list1Files[] = {
    "00-calculator", "01-printer", "02-page-crossed", "03-book",
    "04-page-new",   "05-flag-gb", "06-flag-de",      "07-flag-pl",
};
const char *const list2Files[] = {
    "00-flag-gb",  "01-flag-de",  "02-flag-pl",      "03-printer",
    "04-calculator", "05-page-new", "06-page-crossed", "07-book",
};
static_assert(std::size(list1Files) == list1::Count);
static_assert(std::size(list2Files) == list2::Count);

QList<QIcon> loadList(const char *folder, const char *const *names, int count, int side)
{
    QList<QIcon> icons;
    icons.reserve(count);
    for (int i = 0; i < count; ++i) {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/%1/%2.png")
                         .arg(QLatin1String(folder), QLatin1String(names[i])),
                     QSize(side, side));
        icons.append(icon);
    }
    return icons;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : programIconSizes)
        icon.addFile(QStringLiteral(":/icons/wantomierz-%1.png").arg(size), QSize(size, size));
    return icon;
}

QList<QIcon> imageList1()
{
    return loadList("list36", list1Files, list1::Count, 36);
}

QList<QIcon> imageList2()
{
    return loadList("list18", list2Files, list2::Count, 18);
}

QPixmap flagGlyph()
{
    QImage image(QStringLiteral(":/icons/flag-pl-glyph.bmp"));
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb magenta = qRgb(0xff, 0x00, 0xff);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == (magenta & RGB_MASK))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace art
