#include "app/error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace app {
namespace {

class MessageBoxSink final : public MessageSink {
public:
    void error(QWidget *parent, const QString &caption, const QString &text) override
    {
        QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
    }
};

MessageBoxSink defaultSink;
MessageSink *currentSink = &defaultSink;

} // namespace

MessageSink *SetMessageSink(MessageSink *sink)
{
    MessageSink *previous = currentSink;
    currentSink = sink ? sink : &defaultSink;
    return previous;
}

MessageSink &Messages()
{
    return *currentSink;
}

QString ErrorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void ReportError(const std::exception &e)
{
    Messages().error(QApplication::activeWindow(), QCoreApplication::applicationName(),
                     ErrorReportText(QString::fromUtf8(e.what())));
}

} // namespace app
