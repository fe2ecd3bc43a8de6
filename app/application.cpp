#include "app/application.h"

#include <QFont>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <QTranslator>

#include <exception>

#include "app/error_report.h"

namespace app {

namespace {

// A standard icon of the style, asked of it only when something first wants its pixels.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which,
                         Qt::LayoutDirection direction, const QWidget *widget)
        : style_(style), which_(which), direction_(direction), widget_(widget)
    {
    }

    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    DeferredStandardIcon(const DeferredStandardIcon &) = default;

    const QIcon &icon()
    {
        if (!made_ && style_) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_->standardIcon(which_, &option, widget_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QPointer<const QWidget> widget_;
    bool made_ = false;
    QIcon icon_;
};

// The desktop's own style, except that the tool bar's and the menu bar's extension
// buttons (the "more" arrow shown when the window is too narrow for them) get their
// picture when it is first drawn. Both bars ask for it as they are made, and Qt's
// image reader, asked about that PNG, first loads every image format plugin of the
// system to ask whether one of them reads PNG: a few milliseconds and a few hundred
// kilobytes at every start-up, for a button hidden at any usual window width.
class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton &&
            which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const Qt::LayoutDirection direction =
            option ? option->direction
                   : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        return QIcon(new DeferredStandardIcon(baseStyle(), which, direction, widget));
    }
};

} // namespace

QStyle *NewProgramStyle()
{
    return new ProgramStyle;
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Wantomierz"));
    setApplicationVersion(QStringLiteral(WANTOMIERZ_VERSION));
    // Lets the task bar match the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.wantomierz"));
    setStyle(NewProgramStyle());
    SetUpFonts();
    LoadTranslations(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ReportError(e);
        return false;
    }
}

void SetUpFonts()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    QApplication::setFont(font);
}

void LoadTranslations(QCoreApplication &app)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace app
