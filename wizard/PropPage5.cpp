#include "wizard/PropPage5.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/OutputWnd.h"
#include "app/ReefwickApp.h"
#include "core/Report.h"
#include "core/TankCalc.h"
#include "platform/Desktop.h"
#include "platform/LogFont.h"
#include "wizard/ResultsPrinter.h"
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

CPropPage5::CPropPage5(CTankPropSheet *sheet) : CTankPage(QStringLiteral("5. Results"), sheet)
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
    // The output window draws with the page's font, so it goes first; it is
    // hidden before it goes so that it records where it stood.
    if (m_pOutputWnd) {
        if (App()->m_bOutputWndExists)
            m_pOutputWnd->hide();
        m_pOutputWnd.reset();
    }
    m_pOutputFont.reset();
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
    CTankPage::OnInitDialog();
    m_bInitialized = true;

    m_pOutputFont = std::make_unique<QFont>(ToQFont(App()->m_logFont));
    m_editResults->setFont(*m_pOutputFont);

    m_pOutputWnd = std::make_unique<COutputWnd>(App(), this);
    m_pOutputWnd->ResetView();
    m_pOutputWnd->SetOutputFont(m_pOutputFont.get());
    m_pOutputWnd->SetText(m_strResults);
    m_pOutputWnd->Refresh();
    ShowOutputWindow();
}

void CPropPage5::OnCalculate()
{
    // The entry pages hold what the user typed until they are committed;
    // the calculation must see all of it.
    Sheet()->OnCommitPages();
    CReefwickApp *app = App();
    const CTankInfo &tank = app->Document().Tank();
    const CTankResults results = CalculateTank(tank);
    m_strResults = BuildReport(tank, results, app->GetUnits());
    UpdateData(false);
    if (m_pOutputWnd) {
        m_pOutputWnd->SetText(m_strResults);
        m_pOutputWnd->Refresh();
    }
}

void CPropPage5::OnPrint()
{
    const QFont font = m_pOutputFont ? *m_pOutputFont : ToQFont(App()->m_logFont);
    CResultsPrinter::Print(App()->GetDesktop(), this, m_strResults, font);
}

void CPropPage5::ResetResults()
{
    m_strResults = Prompt;
    if (m_bInitialized)
        UpdateData(false);
}

void CPropPage5::OnFontChanged()
{
    m_pOutputFont = std::make_unique<QFont>(ToQFont(App()->m_logFont));
    if (m_bInitialized)
        m_editResults->setFont(*m_pOutputFont);
    if (m_pOutputWnd)
        m_pOutputWnd->SetOutputFont(m_pOutputFont.get());
}

void CPropPage5::ShowOutputWindow()
{
    if (!m_pOutputWnd)
        return;
    m_pOutputWnd->setVisible(App()->m_bShowOutputWnd);
}
