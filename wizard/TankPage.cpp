#include "wizard/TankPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

class GroupOrderKeys : public QObject {
public:
    explicit GroupOrderKeys(QButtonGroup *group) : QObject(group), m_group(group)
    {
        for (QAbstractButton *button : group->buttons())
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int step = Step(*static_cast<const QKeyEvent *>(event));
        const QList<QAbstractButton *> buttons = m_group->buttons();
        const qsizetype from = buttons.indexOf(qobject_cast<QAbstractButton *>(watched));
        if (step == 0 || from < 0)
            return false;
        const qsizetype count = buttons.size();
        for (qsizetype i = 1; i < count; ++i) {
            QAbstractButton *target = buttons[(from + step * i + count) % count];
            if (!target->isEnabled() || target->isHidden())
                continue;
            target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Through the click, so the page's own handler decides (and may
            // refuse) as it does for the mouse.
            target->click();
            break;
        }
        return true;
    }

private:
    static int Step(const QKeyEvent &key)
    {
        if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return 0;
        switch (key.key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
        }
    }

    QButtonGroup *m_group;
};

} // namespace

CTankPage::CTankPage(const QString &tabLabel, CSheetHost &host, CTankPropSheet *sheet)
    : QWidget(sheet), m_strTabLabel(tabLabel), m_pSheet(sheet), m_host(host)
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

void CTankPage::MoveInGroupOrder(QButtonGroup *group)
{
    new GroupOrderKeys(group);
}

void CTankPage::MarkModified()
{
    if (!m_bTransferring)
        m_host.Document().SetModified(true);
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
