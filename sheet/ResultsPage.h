#pragma once
// The Results page: Calculate commits the entry pages, runs the
// calculations and shows the report here and in the floating output
// window, which this page owns as its Qt parent; Print sends the same text
// to a printer.

#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "sheet/TankPage.h"

class OutputView;
class QPlainTextEdit;
class QPushButton;

class ResultsPage : public TankPage {
    Q_OBJECT
public:
    // Shown in the report's place, in the program's language, until the
    // first Calculate; results() holds it as Windows-1252 bytes.
    static inline const char *const Prompt =
        QT_TRANSLATE_NOOP("ResultsPage", "Click on Calculate to compute aquarium results.");

    explicit ResultsPage(TankSheet *sheet);
    ~ResultsPage() override;

    void calculate();
    void print();
    // A tank loaded: the report of the one before goes.
    void showTank() override;

    // The report text (Windows-1252 bytes, CR LF line ends).
    const std::string &results() const { return m_results; }
    // Both come with the page's first display.
    OutputView *outputView() const { return m_outputView; }
    const std::optional<QFont> &outputFont() const { return m_outputFont; }

protected:
    void fillControls() override;
    void setUpPage() override;

private:
    void applyOutputFont();
    void showOutputWindow();

    static std::string promptText();

    std::string m_results = promptText();
    // A child of this page (a window of its own on the screen).
    OutputView *m_outputView = nullptr;
    std::optional<QFont> m_outputFont;
    QPlainTextEdit *m_resultsEdit = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_prevButton = nullptr;
    QPushButton *m_printButton = nullptr;
};
