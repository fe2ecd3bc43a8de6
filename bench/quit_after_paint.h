#pragma once
// Ends the event loop once a window has been painted: at the first paint of the window
// or of a widget in it, a quit is queued, and it runs when that painting pass is over.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <functional>

namespace bench {

class QuitAfterPaint final : public QObject {
public:
    // afterPaint runs (queued) instead of the quit when given; it ends the loop itself.
    explicit QuitAfterPaint(QWidget *window, std::function<void()> afterPaint = {})
        : window_(window), afterPaint_(std::move(afterPaint))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (afterPaint_)
                        afterPaint_();
                    else
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> afterPaint_;
    bool painted_ = false;
};

} // namespace bench
