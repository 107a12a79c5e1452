#include "wizard/PropPage5.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Report.h"
#include "core/TankCalc.h"
#include "platform/Desktop.h"
#include "wizard/OutputView.h"
#include "wizard/ResultsPrinter.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {
// The sheet's position of the Temperature page.
constexpr int TemperaturePage = 3;

QPushButton *MakeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // None of the page's buttons may take Enter away from the sheet.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

CPropPage5::CPropPage5(CTankPropSheet *sheet) : CTankPage(QStringLiteral("5. Results"), sheet->Host(), sheet)
{
    setObjectName(QStringLiteral("CPropPage5"));

    m_editResults = new QPlainTextEdit(this);
    m_editResults->setObjectName(QStringLiteral("editResults"));
    // No label stands beside the report box, so a screen reader needs its
    // name said.
    m_editResults->setAccessibleName(QStringLiteral("Results"));
    m_editResults->setReadOnly(true);
    // Read-only takes the keyboard's selection away; the report is there to
    // be copied, with the keys as well as the mouse.
    m_editResults->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editResults->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editResults->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editResults->setTabChangesFocus(true);
    m_editResults->setFocusPolicy(Qt::StrongFocus);

    m_btnCalculate = MakeButton(QStringLiteral("&Calculate"), "btnCalculate", this);
    m_btnPrev = CreatePageButton(QStringLiteral("<< &Prev"), QStringLiteral("btnPrev"), TemperaturePage);
    m_btnPrev->setAutoDefault(false);
    m_btnPrint = MakeButton(QStringLiteral("P&rint..."), "btnPrint", this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnPrint);
    buttons->addStretch(1);
    buttons->addWidget(m_btnPrev);
    buttons->addWidget(m_btnCalculate);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editResults, 1);
    layout->addLayout(buttons);

    // Tab order as the page lists its controls.
    setTabOrder(m_btnCalculate, m_btnPrev);
    setTabOrder(m_btnPrev, m_editResults);
    setTabOrder(m_editResults, m_btnPrint);

    connect(m_btnCalculate, &QPushButton::clicked, this, &CPropPage5::OnCalculate);
    connect(m_btnPrint, &QPushButton::clicked, this, &CPropPage5::OnPrint);
}

CPropPage5::~CPropPage5()
{
    // The output window goes with the page, its parent; it is hidden first
    // so that it records where it stood, which it can no longer do once
    // Qt's destruction of the children has reached it.
    if (m_pOutputView)
        m_pOutputView->SetShown(false);
}

bool CPropPage5::UpdateData(bool saveAndValidate)
{
    // The box is read-only, so it never holds anything but m_strResults;
    // reading it back would only trade the exact CR LF bytes for the
    // box's own line breaks.
    if (!saveAndValidate) {
        QString text = QString::fromLatin1(m_strResults.data(), qsizetype(m_strResults.size()));
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_editResults->setPlainText(text);
    }
    return true;
}

void CPropPage5::OnInitDialog()
{
    m_outputFont = Host().OutputFont();
    m_editResults->setFont(*m_outputFont);

    m_pOutputView = Host().CreateOutputView(this);
    m_pOutputView->ResetView();
    m_pOutputView->SetOutputFont(*m_outputFont);
    m_pOutputView->SetText(m_strResults);
    m_pOutputView->Refresh();
    ShowOutputWindow();
}

void CPropPage5::OnCalculate()
{
    // The entry pages hold what the user typed until they are committed;
    // the calculation must see all of it.
    Sheet()->OnCommitPages();
    const CTankInfo &tank = Host().Document().Tank();
    const CTankResults results = CalculateTank(tank);
    m_strResults = BuildReport(tank, results, Host().Units());
    UpdateData(false);
    if (m_pOutputView) {
        m_pOutputView->SetText(m_strResults);
        m_pOutputView->Refresh();
    }
}

void CPropPage5::OnPrint()
{
    const QFont font = m_outputFont ? *m_outputFont : Host().OutputFont();
    CResultsPrinter::Print(Host().GetDesktop(), this, m_strResults, font);
}

void CPropPage5::LoadFromTank()
{
    m_strResults = Prompt;
    if (m_bInitialized)
        UpdateData(false);
}

void CPropPage5::OnFontChanged()
{
    m_outputFont = Host().OutputFont();
    if (m_bInitialized)
        m_editResults->setFont(*m_outputFont);
    if (m_pOutputView)
        m_pOutputView->SetOutputFont(*m_outputFont);
}

void CPropPage5::ShowOutputWindow()
{
    if (!m_pOutputView)
        return;
    m_pOutputView->SetShown(Host().WantsOutputView());
}
