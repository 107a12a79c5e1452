#include "sheet/TankPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "platform/FieldReader.h"
#include "platform/Preferences.h"
#include "sheet/SheetHost.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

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
        const int step = stepOf(*static_cast<const QKeyEvent *>(event));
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
    static int stepOf(const QKeyEvent &key)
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

TankPage::TankPage(const QString &tabLabel, SheetHost &host, TankSheet *sheet)
    : QWidget(sheet), m_tabLabel(tabLabel), m_sheet(sheet), m_host(host)
{
    connect(&host.preferences(), &Preferences::unitsChanged, this, &TankPage::onUnitsChanged);
}

void TankPage::activate()
{
    if (!m_created) {
        m_created = true;
        showValues();
        m_initialized = true;
        setUpPage();
        return;
    }
    showValues();
}

bool TankPage::mayLeave()
{
    return readFields();
}

void TankPage::showValues()
{
    const QScopedValueRollback transferring(m_transferring, true);
    const Tank &tank = m_host.document().tank();
    const UnitChoice &units = m_host.preferences().units();
    for (const auto &field : m_fields)
        field->show(tank, units);
    fillControls();
}

bool TankPage::readFields()
{
    const QScopedValueRollback transferring(m_transferring, true);
    FieldReader reader(m_host.desktop(), this);
    Tank tank = m_host.document().tank();
    readControls(reader, tank);
    m_host.document().setTank(tank);
    m_failedField = reader.failedField();
    return reader.succeeded();
}

void TankPage::showTank()
{
    if (m_initialized)
        showValues();
}

bool TankPage::commit()
{
    return !m_initialized || readFields();
}

TankField *TankPage::addLengthField(QLineEdit *edit, QLabel *unitLabel, double Tank::*figure,
                                    FieldLimits limits)
{
    m_fields.push_back(
        std::make_unique<TankField>(edit, unitLabel, TankField::Quantity::Length, figure, limits, limits));
    m_fields.back()->showUnit(m_host.preferences().units());
    return m_fields.back().get();
}

TankField *TankPage::addTemperatureField(QLineEdit *edit, QLabel *unitLabel, double Tank::*figure,
                                         FieldLimits celsius, FieldLimits other)
{
    m_fields.push_back(std::make_unique<TankField>(edit, unitLabel, TankField::Quantity::Temperature, figure,
                                                   celsius, other));
    m_fields.back()->showUnit(m_host.preferences().units());
    return m_fields.back().get();
}

void TankPage::readField(FieldReader &reader, Tank &tank, const TankField &field)
{
    field.checkRange(reader, field.take(reader, tank));
}

void TankPage::readChoiceId(FieldReader &reader, const QButtonGroup *group, int &id)
{
    reader.choice(group, id);
}

QLabel *TankPage::createHintBox()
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
    m_hintLabel = hint;
    return hint;
}

void TankPage::setHint(const QString &hint)
{
    m_hintLabel->setText(hint);
}

void TankPage::showHintOnFocus(QLineEdit *field, const QString &hint)
{
    m_fieldHints.emplace_back(field, hint);
    field->installEventFilter(this);
    setWhatsThisHint(field, hint);
}

void TankPage::setWhatsThisHint(QWidget *control, const QString &hint)
{
    control->setWhatsThis(hint);
}

const QString *TankPage::hintFor(const QLineEdit *field) const
{
    for (const auto &[hinted, hint] : m_fieldHints) {
        if (hinted == field)
            return &hint;
    }
    return nullptr;
}

bool TankPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!hintFor(field) || !isFieldFocusIn(event))
        return QWidget::eventFilter(watched, event);
    if (m_initialized && !readFields() && hintFor(failedField()))
        field = failedField();
    setHint(*hintFor(field));
    if (m_initialized)
        showValues();
    // The edit keeps the event only if the read left the focus with it.
    return !static_cast<QWidget *>(watched)->hasFocus();
}

bool TankPage::readsBeforeClick(const std::function<bool(QLineEdit *)> &goAhead)
{
    return !m_initialized || readFields() || (goAhead && goAhead(failedField()));
}

void TankPage::showRefusedChoice(QButtonGroup *group, int code)
{
    const QScopedValueRollback transferring(m_transferring, true);
    FieldReader::showChoice(group, code);
}

void TankPage::onUnitsChanged(const UnitChoice &units)
{
    if (m_fields.empty())
        return;
    // What the fields show is read in the units they show it in (and their
    // ranges) before they show it under the new ones.
    if (m_initialized)
        readFields();
    for (const auto &field : m_fields)
        field->showUnit(units);
    if (m_initialized)
        showValues();
}

QPushButton *TankPage::createPageButton(const QString &caption, const QString &name, int position)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    if (position < 0)
        button->setEnabled(false);
    else
        connect(button, &QPushButton::clicked, this, [this, position] { m_sheet->setActivePage(position); });
    return button;
}

void TankPage::moveInGroupOrder(QButtonGroup *group)
{
    new GroupOrderKeys(group);
}

void TankPage::markModified()
{
    if (!m_transferring)
        m_host.document().setModified(true);
}

bool TankPage::isFieldFocusIn(const QEvent *event) const
{
    if (event->type() != QEvent::FocusIn || m_transferring)
        return false;
    // A message box or menu closing gives the focus back to where it was;
    // reading the page again then would repeat the message it just showed.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
