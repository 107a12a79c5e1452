#pragma once
// Printing the results report: one page, the report's lines one below the
// other in the output font scaled to the printer. The arithmetic (font
// scaling, line positions) is kept in plain functions so that it can be
// checked without a printer; Print runs the whole job.

#include <QCoreApplication>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Desktop;
class QFont;
class QWidget;

class ReportPrinter {
    Q_DECLARE_TR_FUNCTIONS(ReportPrinter)
public:
    // In the program's language, as the print queue shows it.
    static inline const char *const JobName = QT_TRANSLATE_NOOP("ReportPrinter", "Reefwick Calculations");
    static inline const char *const NoDcMessage =
        QT_TRANSLATE_NOOP("ReportPrinter", "Error creating DC for Printer.");
    // Ours: the job could not be started at all.
    static inline const char *const NotStartedMessage = QT_TRANSLATE_NOOP(
        "ReportPrinter", "The print job could not be started. Please check the printer and try again.");

    struct PlacedLine {
        std::string text;
        int x = 0;
        int y = 0; // top edge
    };
    // Width and height of a text in the printing font, in device units.
    using Measure = std::function<std::pair<int, int>(const std::string &)>;

    // Printer dpi times height over screen dpi: the product first, then a
    // division truncating toward zero.
    static int scaleFontHeight(int height, int printerDpi, int screenDpi);

    // Left margin and start offset from "Indent"; each line's top edge at
    // the start offset plus the heights of all lines up to and including
    // itself.
    static std::vector<PlacedLine> layout(std::string_view text, const Measure &measure);

    // The whole job, from the print dialog to the spooled page. `page`
    // owns the messages and gives the screen's resolution.
    static void print(Desktop &desktop, QWidget *page, const std::string &text, const QFont &font);
};
