#include "sheet/ResultsPage.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Report.h"
#include "core/TankCalc.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "sheet/OutputView.h"
#include "sheet/ReportPrinter.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

namespace {
// The sheet's position of the Temperature page.
constexpr int TemperaturePageIndex = 3;

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // None of the page's buttons may take Enter away from the sheet.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

ResultsPage::ResultsPage(TankSheet *sheet) : TankPage(tr("5. Results"), sheet->host(), sheet)
{
    setObjectName(QStringLiteral("resultsPage"));
    connect(&host().preferences(), &Preferences::outputFontChanged, this, &ResultsPage::applyOutputFont);
    connect(&host().preferences(), &Preferences::outputWindowWantedChanged, this,
            &ResultsPage::showOutputWindow);

    m_resultsEdit = new QPlainTextEdit(this);
    m_resultsEdit->setObjectName(QStringLiteral("editResults"));
    // No label stands beside the report box, so a screen reader needs its
    // name said.
    m_resultsEdit->setAccessibleName(tr("Results"));
    m_resultsEdit->setReadOnly(true);
    // Read-only takes the keyboard's selection away; the report is there to
    // be copied, with the keys as well as the mouse.
    m_resultsEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_resultsEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_resultsEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_resultsEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_resultsEdit->setTabChangesFocus(true);
    m_resultsEdit->setFocusPolicy(Qt::StrongFocus);

    m_calculateButton = makeButton(tr("&Calculate"), "btnCalculate", this);
    m_prevButton =
        createPageButton(TankPage::tr("<< &Prev"), QStringLiteral("btnPrev"), TemperaturePageIndex);
    m_prevButton->setAutoDefault(false);
    m_printButton = makeButton(tr("P&rint..."), "btnPrint", this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_printButton);
    buttons->addStretch(1);
    buttons->addWidget(m_prevButton);
    buttons->addWidget(m_calculateButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_resultsEdit, 1);
    layout->addLayout(buttons);

    // Tab order as the page lists its controls.
    setTabOrder(m_calculateButton, m_prevButton);
    setTabOrder(m_prevButton, m_resultsEdit);
    setTabOrder(m_resultsEdit, m_printButton);

    connect(m_calculateButton, &QPushButton::clicked, this, &ResultsPage::calculate);
    connect(m_printButton, &QPushButton::clicked, this, &ResultsPage::print);
}

ResultsPage::~ResultsPage()
{
    // The output window goes with the page, its parent; it is hidden first
    // so that it records where it stood, which it can no longer do once
    // Qt's destruction of the children has reached it.
    if (m_outputView)
        m_outputView->setShown(false);
}

void ResultsPage::fillControls()
{
    QString text = QString::fromLatin1(m_results.data(), qsizetype(m_results.size()));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_resultsEdit->setPlainText(text);
}

void ResultsPage::setUpPage()
{
    m_outputFont = host().preferences().outputFont();
    m_resultsEdit->setFont(*m_outputFont);

    m_outputView = host().createOutputView(this);
    m_outputView->resetView();
    m_outputView->setOutputFont(*m_outputFont);
    m_outputView->setText(m_results);
    m_outputView->refresh();
    showOutputWindow();
}

void ResultsPage::calculate()
{
    // What the entry pages show and have not read yet goes into the
    // document first; a field that does not read stops the calculation.
    if (!sheet()->commitPages())
        return;
    const Tank &tank = host().document().tank();
    const TankResults results = calculateTank(tank);
    m_results = buildReport(tank, results, host().preferences().units());
    showValues();
    if (m_outputView) {
        m_outputView->setText(m_results);
        m_outputView->refresh();
    }
}

void ResultsPage::print()
{
    const QFont font = m_outputFont ? *m_outputFont : host().preferences().outputFont();
    ReportPrinter::print(host().desktop(), this, m_results, font);
}

std::string ResultsPage::promptText()
{
    // The report box, the output window and the printout take
    // Windows-1252, which agrees with Latin-1 on every letter a translation
    // of the prompt needs.
    return tr(Prompt).toLatin1().toStdString();
}

void ResultsPage::showTank()
{
    m_results = promptText();
    if (m_initialized)
        showValues();
}

void ResultsPage::applyOutputFont()
{
    m_outputFont = host().preferences().outputFont();
    if (m_initialized)
        m_resultsEdit->setFont(*m_outputFont);
    if (m_outputView)
        m_outputView->setOutputFont(*m_outputFont);
}

void ResultsPage::showOutputWindow()
{
    if (!m_outputView)
        return;
    m_outputView->setShown(host().preferences().outputWindowWanted());
}
