#include "sheet/ReportPrinter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "core/TextLines.h"
#include "platform/Desktop.h"
#include "platform/FontChoice.h"

namespace {
QString latin1(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void tell(Desktop &desktop, QWidget *page, const char *text)
{
    desktop.messageBox(page, ReportPrinter::tr(text), Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
}

// Spooling a page can take a while; windows must keep repainting meanwhile.
// User input waits until the job is out, so that nothing can close the tank
// (and with it this page and its text) in the middle of the job.
void keepWindowsAlive()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

int ReportPrinter::scaleFontHeight(int height, int printerDpi, int screenDpi)
{
    if (screenDpi == 0)
        return height;
    // In 64 bits: a large printer resolution times a large height must not
    // overflow on the way.
    return static_cast<int>(static_cast<long long>(printerDpi) * height / screenDpi);
}

std::vector<ReportPrinter::PlacedLine> ReportPrinter::layout(std::string_view text, const Measure &measure)
{
    const auto [x, indentHeight] = measure("Indent");
    int y = indentHeight;
    std::vector<PlacedLine> placed;
    for (std::string &line : TextLines::splitLines(text)) {
        y += measure(line).second;
        placed.push_back({std::move(line), x, y});
    }
    return placed;
}

void ReportPrinter::print(Desktop &desktop, QWidget *page, const std::string &text, const QFont &font)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr(JobName));
    if (!desktop.choosePrinter(page ? page->window() : nullptr, printer))
        return;
    // The counterpart of a printer that gives no device context: one that
    // does not exist (any more) or cannot be driven.
    if (!printer.isValid()) {
        tell(desktop, page, NoDcMessage);
        return;
    }
    // One page, once, whatever the dialog offered.
    printer.setCopyCount(1);

    const int screenDpi = page ? page->logicalDpiY() : desktop.screenDpiY();
    FontChoice description = fromQFont(font, screenDpi);
    description.height = scaleFontHeight(description.height, printer.logicalDpiY(), screenDpi);
    const QFont printFont = toQFont(description);

    QPainter painter;
    if (!painter.begin(&printer)) {
        tell(desktop, page, NotStartedMessage);
        return;
    }
    painter.setFont(printFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const Measure measure = [&metrics](const std::string &line) {
        return std::pair{metrics.horizontalAdvance(latin1(line)), metrics.height()};
    };
    const int pageBottom = painter.viewport().height();
    for (const PlacedLine &line : layout(text, measure)) {
        // Nothing below the printable area can show; the rest is cut off.
        if (line.y >= pageBottom)
            break;
        painter.drawText(QPoint(line.x, line.y + metrics.ascent()), latin1(line.text));
    }
    keepWindowsAlive();
    painter.end();
    keepWindowsAlive();
}
