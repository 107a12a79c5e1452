#include "wizard/TankPage.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include "app/ReefwickApp.h"
#include "wizard/TankPropSheet.h"

CTankPage::CTankPage(const QString &tabLabel, CTankPropSheet *sheet)
    : QWidget(sheet), m_strTabLabel(tabLabel), m_pSheet(sheet), m_pApp(CReefwickApp::Current())
{
}

void CTankPage::Activate()
{
    if (!m_bCreated) {
        m_bCreated = true;
        UpdateData(false);
        OnInitDialog();
        return;
    }
    UpdateData(false);
}

bool CTankPage::OnKillActive()
{
    return UpdateData(true);
}

QLabel *CTankPage::CreateHintBox()
{
    auto *hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setMargin(2);
    // Room for the longest hint, so the page does not jump as hints change.
    hint->setMinimumHeight(3 * hint->fontMetrics().lineSpacing() + 2 * (hint->margin() + hint->frameWidth()));
    return hint;
}

QPushButton *CTankPage::CreatePageButton(const QString &caption, const QString &name, int position)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    if (position < 0)
        button->setEnabled(false);
    else
        connect(button, &QPushButton::clicked, this, [this, position] { m_pSheet->SetActivePage(position); });
    return button;
}

void CTankPage::MarkModified()
{
    if (!m_bTransferring && m_pApp)
        m_pApp->m_bTankModified = true;
}

bool CTankPage::IsFieldFocusIn(const QEvent *event) const
{
    if (event->type() != QEvent::FocusIn || m_bTransferring)
        return false;
    // A message box or menu closing gives the focus back to where it was;
    // reading the page again then would repeat the message it just showed.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
