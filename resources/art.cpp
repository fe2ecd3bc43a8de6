#include "art.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <iterator>
#include <memory>
#include <vector>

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

// One embedded picture of an icon: its resource path, its size in pixels and, once
// something has asked for its pixels, the picture alone as a QIcon.
struct Picture {
    QString path;
    QSize size;
    QIcon decoded;
};

// An icon of embedded pictures of known sizes that decodes each picture the first time it
// is drawn. Qt 6.4's QIcon::addFile decodes at once: the program icon alone meant six PNG
// decodings up to 256 x 256 while the main window was made, though its first paint shows
// none of them and the About box needs one. The answers are those of the icon that
// QIcon::addFile makes from the same files (tests/test_art.cpp compares the two): the
// picture for a size is the smallest one at least that large by area, else the largest;
// scaling it down, the disabled and active looks and the pixmap cache are left to a QIcon
// holding that picture alone.
class EmbeddedIconEngine final : public QIconEngine {
public:
    explicit EmbeddedIconEngine(std::vector<Picture> pictures)
        : pictures_(std::make_shared<std::vector<Picture>>(std::move(pictures)))
    {
    }

    QIconEngine *clone() const override { return new EmbeddedIconEngine(*this); }

    bool isNull() override { return pictures_->empty(); }

    // Every picture is the normal, "off" one; other modes and states are made from it.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Picture &picture : *pictures_)
                sizes.append(picture.size);
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Picture *picture = pictureFor(size);
        if (!picture)
            return {};
        QSize actual = picture->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Picture *picture = pictureFor(size);
        if (!picture)
            return {};
        if (picture->decoded.isNull())
            picture->decoded.addPixmap(QPixmap::fromImage(readPicture(picture->path, "png")));
        return picture->decoded.pixmap(size, 1.0, mode, state);
    }

    // The pictures are all of scale 1, so the size asked for alone chooses among them.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    EmbeddedIconEngine(const EmbeddedIconEngine &other) = default;

    Picture *pictureFor(const QSize &size)
    {
        const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
        Picture *smallestLarger = nullptr;
        Picture *largest = nullptr;
        for (Picture &picture : *pictures_) {
            const qint64 a = area(picture.size);
            if (a >= area(size) && (!smallestLarger || a <= area(smallestLarger->size)))
                smallestLarger = &picture;
            if (!largest || a >= area(largest->size))
                largest = &picture;
        }
        return smallestLarger ? smallestLarger : largest;
    }

    // Shared by the icon's copies, so that a picture is decoded once for all of them.
    std::shared_ptr<std::vector<Picture>> pictures_;
};

QIcon embeddedIcon(std::vector<Picture> pictures)
{
    return QIcon(new EmbeddedIconEngine(std::move(pictures)));
}

QList<QIcon> loadList(const char *folder, const char *const *names, int count, int side)
{
    QList<QIcon> icons;
    icons.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral(":/icons/%1/%2.png")
                                 .arg(QLatin1String(folder), QLatin1String(names[i]));
        icons.append(embeddedIcon({{path, QSize(side, side), {}}}));
    }
    return icons;
}

} // namespace

QImage readPicture(const QString &path, const QByteArray &format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("Picture %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image;
}

QIcon programIcon()
{
    std::vector<Picture> pictures;
    for (int size : programIconSizes)
        pictures.push_back(
            {QStringLiteral(":/icons/wantomierz-%1.png").arg(size), QSize(size, size), {}});
    return embeddedIcon(std::move(pictures));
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
    QImage image = readPicture(QStringLiteral(":/icons/flag-pl-glyph.bmp"), "bmp");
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
