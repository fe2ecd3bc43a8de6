#include "print/print_list.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/layout.h"
#include "print/printer_surface.h"

namespace print {
namespace {

DialogRunner &DialogHook()
{
    static DialogRunner hook;
    return hook;
}

DateSource &DateHook()
{
    static DateSource hook;
    return hook;
}

// One document at a time: the flag stands from the dialog to the end of the
// document, so a print command reached through events handled meanwhile cannot
// start a second one on the same printer.
bool documentOpen = false;

class DocumentOpenFlag {
public:
    DocumentOpenFlag() { documentOpen = true; }
    ~DocumentOpenFlag() { documentOpen = false; }
    DocumentOpenFlag(const DocumentOpenFlag &) = delete;
    DocumentOpenFlag &operator=(const DocumentOpenFlag &) = delete;
};

[[noreturn]] void ThrowMessage(const QString &message)
{
    throw Error(message.toStdString());
}

QString BeginFailure(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("Nie można zapisać wydruku do pliku „%1”.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Nie wybrano pliku, do którego ma trafić wydruk.");
    if (printer.printerName().isEmpty())
        return QStringLiteral("Nie wybrano drukarki.");
    return QStringLiteral("Nie można rozpocząć wydruku na drukarce „%1”.").arg(printer.printerName());
}

// Gives up a document that failed part-way. Qt's PDF and CUPS engines cannot
// abort (a CUPS job is handed over only when the painter ends), so what can be
// undone is the file: a PDF of half a list is removed rather than left behind.
void AbandonDocument(QPrinter &printer, QPainter &painter)
{
    printer.abort();
    painter.end();
    if (!printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

} // namespace

QString PrintHeader(const QString &diameterText)
{
    return QStringLiteral("Średnica grotmasztu ") + diameterText
           + QStringLiteral("mm. Wszystkie wyniki podane są w milimetrach. ");
}

QString TodayText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

bool RunPrintDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

DialogRunner SetDialogRunner(DialogRunner runner)
{
    DialogRunner previous = std::move(DialogHook());
    DialogHook() = std::move(runner);
    return previous;
}

DateSource SetDateSource(DateSource source)
{
    DateSource previous = std::move(DateHook());
    DateHook() = std::move(source);
    return previous;
}

void PrintList(QWidget *dialogParent, QPrinter &printer, const table::ReportList &list,
               const std::vector<int> &columnWidths, const QString &header)
{
    if (documentOpen || printer.paintingActive())
        throw PrintingInProgress();
    if (columnWidths.size() != list.columns.size())
        throw std::invalid_argument("print::PrintList: one width per column is needed");
    const DocumentOpenFlag open;

    const bool confirmed = DialogHook() ? DialogHook()(dialogParent, printer)
                                        : RunPrintDialog(dialogParent, printer);
    if (!confirmed)
        return;

    printer.setDocName(QString::fromUtf8(kDocumentName));

    // The geometry depends only on the chosen page and the font, both known before
    // the document starts: a page too small or columns of no width are reported
    // here, while there is still no job to take back.
    {
        PrinterSurface measuring(printer);
        ComputeLayout(measuring, list, columnWidths);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        ThrowMessage(BeginFailure(printer));

    const DateText dateText = [] {
        return (DateHook() ? DateHook()() : TodayText()).toStdString();
    };
    try {
        PrinterSurface surface(printer, painter);
        PrintLayout(surface, list, columnWidths, header.toStdString(), dateText);
    } catch (...) {
        AbandonDocument(printer, painter);
        throw;
    }
    if (!painter.end())
        ThrowMessage(QStringLiteral("Nie można zakończyć wydruku."));
}

} // namespace print
