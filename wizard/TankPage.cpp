/*
 * Shared behaviour of the sheet's pages: when the controls are read or refilled, and what happens
 * when a read fails. Showing a page, leaving it, entering a hinted field, clicking a guarded radio
 * button and changing the unit lead to UpdateData, which the derived page supplies. Until
 * m_bInitialized is set, focus, clicks and unit changes read nothing, so half-filled controls
 * never overwrite held values. While m_bTransferring is set, focus moves and change notifications
 * count as the page's own doing.
 */
#include "wizard/TankPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "wizard/DataExchange.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// The group is the Qt parent, so the filter lives as long as the group does. It watches only the
// buttons present at construction; one added later keeps Qt's own arrow handling.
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
        // An index below zero means the button has left the group since the filter was installed.
        if (step == 0 || from < 0)
            return false;
        const qsizetype count = buttons.size();
        for (qsizetype i = 1; i < count; ++i) {
            // Adding count keeps the index from going negative: with 4 buttons, from 0 and step
            // -1, i = 1 gives (0 - 1 + 4) % 4 = 3. As i stops at count - 1, the search never comes
            // back to the starting button.
            QAbstractButton *target = buttons[(from + step * i + count) % count];
            if (!target->isEnabled() || target->isHidden())
                continue;
            target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Through the click, so the page's own handler decides (and may
            // refuse) as it does for the mouse.
            target->click();
            break;
        }
        // The arrow is consumed even when no other button can be reached, or Qt would move by
        // position after all.
        return true;
    }

private:
    static int Step(const QKeyEvent &key)
    {
        // Arrows on the numeric pad carry KeypadModifier and still count; with Shift, Ctrl or Alt
        // the key passes through untouched.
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
        // The first fill runs before m_bInitialized is set, so a focus event during it cannot
        // start a read.
        UpdateData(false);
        m_bInitialized = true;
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
    // Set before the minimum height, which reads it back: with line spacing 15 and frame width 1
    // that is 3 * 15 + 2 * (2 + 1) = 51.
    hint->setMargin(2);
    // Room for the longest hint, so the page does not jump as hints change.
    hint->setMinimumHeight(3 * hint->fontMetrics().lineSpacing() + 2 * (hint->margin() + hint->frameWidth()));
    m_labelHint = hint;
    return hint;
}

void CTankPage::ShowHintOnFocus(QLineEdit *field, const char *hint)
{
    m_fieldHints.emplace_back(field, QString::fromLatin1(hint));
    field->installEventFilter(this);
}

const QString *CTankPage::HintFor(const QLineEdit *field) const
{
    for (const auto &[hinted, hint] : m_fieldHints) {
        if (hinted == field)
            return &hint;
    }
    return nullptr;
}

bool CTankPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!HintFor(field) || !IsFieldFocusIn(event))
        return QWidget::eventFilter(watched, event);
    // When the read stops at another hinted field, the hint follows that field, where the user now
    // has to work.
    if (m_bInitialized && !UpdateData(true) && HintFor(FailedField()))
        field = FailedField();
    m_strHint = *HintFor(field);
    if (m_bInitialized)
        UpdateData(false);
    // The edit keeps the event only if the read left the focus with it.
    return !static_cast<QWidget *>(watched)->hasFocus();
}

bool CTankPage::ReadBeforeClick(QButtonGroup *group, int &held,
                                const std::function<bool(QLineEdit *)> &goAhead)
{
    const int before = held;
    if (!m_bInitialized || UpdateData(true) || (goAhead && goAhead(FailedField())))
        return true;
    // The failed read may have taken the clicked button in before it stopped.
    held = before;
    // Only the radio group is written back; refilling the whole page would also replace the text
    // that failed to read.
    CDataExchange dx(*this, false);
    dx.Radio(group, held);
    return false;
}

void CTankPage::HoldValuesIn(int unit)
{
    // Names the unit the held values are already in, so that the call below converts from it to
    // the wanted one without touching the controls.
    m_nDisplayUnit = unit;
    OnUnitsChanged(false);
}

void CTankPage::OnUnitsChanged(bool refresh)
{
    const int to = WantedUnit();
    if (to == NoUnit)
        return;
    const bool showing = refresh && m_bInitialized;
    // Read under the unit the fields still show, so its ranges apply.
    if (showing)
        UpdateData(true);
    // The read's result is not checked: conversion goes ahead with whatever values are held.
    const int from = m_nDisplayUnit;
    m_nDisplayUnit = to;
    ConvertHeldValues(from, to);
    if (showing)
        UpdateData(false);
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
    // A failed read moves the focus to its field; without the transfer check that would start a
    // second read inside the first.
    if (event->type() != QEvent::FocusIn || m_bTransferring)
        return false;
    // A message box or menu closing gives the focus back to where it was;
    // reading the page again then would repeat the message it just showed.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
