#include "banner/TForm2.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <utility>

namespace {

// The pictures in the order of their numbers; each file keeps the format it was made in.
constexpr std::array<const char *, banner::kBannerPictureCount> kPictureFiles{
    ":/banners/image1.png", ":/banners/image2.png", ":/banners/image3.png",
    ":/banners/image4.png", ":/banners/image5.bmp", ":/banners/image6.bmp",
    ":/banners/image7.jpg",
};

BannerPicture LoadPicture(const char *path)
{
    QImageReader reader(QString::fromLatin1(path));
    BannerPicture picture;
    picture.format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Banner picture %s: %s", path, qPrintable(reader.errorString()));
    else
        picture.pixmap = QPixmap::fromImage(std::move(image)); // takes the pixels, no copy
    return picture;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setGeometry(192, 114, 696, 480);
}

const BannerPicture *TForm2::picture(int number) const
{
    if (number < 1 || number > banner::kBannerPictureCount)
        return nullptr;
    const auto index = static_cast<std::size_t>(number - 1);
    std::optional<BannerPicture> &image = images_[index];
    if (!image)
        image = LoadPicture(kPictureFiles[index]);
    return &*image;
}
