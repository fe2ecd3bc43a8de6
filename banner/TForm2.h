#pragma once
// The picture holder: a form that is never shown and only carries the seven banner
// pictures, each kept in the format it was drawn in. The strip takes copies from here.
#include <QByteArray>
#include <QPixmap>
#include <QWidget>

#include <array>

#include "banner/banner_tables.h"

// One banner picture and the format its file is stored in ("png", "bmp" or "jpeg").
struct BannerPicture {
    QPixmap pixmap;
    QByteArray format;
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Loads Image1 ... Image7 from the program's resources.
    explicit TForm2(QWidget *parent = nullptr);

    // Image1 ... Image7 by number (1 ... 7); nullptr for any other number.
    const BannerPicture *picture(int number) const;

private:
    std::array<BannerPicture, banner::kBannerPictureCount> images_;
};
