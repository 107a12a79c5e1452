#include "sheet/DataExchange.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "core/NumberText.h"
#include "platform/Desktop.h"
#include "sheet/SheetHost.h"
#include "sheet/TankPage.h"

namespace {

// Only this much of a number field is looked at; the rest is ignored.
constexpr qsizetype MaxNumberChars = 31;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

DataExchange::DataExchange(TankPage &page, bool saveAndValidate)
    : m_saveAndValidate(saveAndValidate), m_page(page), m_wasTransferring(page.m_transferring)
{
    m_page.m_transferring = true;
    if (saveAndValidate)
        m_page.m_failedField = nullptr;
}

DataExchange::~DataExchange()
{
    m_page.m_transferring = m_wasTransferring;
}

QString DataExchange::formatNumber(double value)
{
    return QString::fromLatin1(NumberText::general(value, 15));
}

std::optional<double> DataExchange::parseNumber(const QString &text)
{
    // Characters outside Latin-1 become '?', which is never part of a number.
    const std::string chars = text.left(MaxNumberChars).toLatin1().toStdString();
    std::size_t start = 0;
    while (start < chars.size() && IsBlank(chars[start]))
        ++start;
    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(std::string_view(chars).substr(start), &used);
    if (used == 0)
        return std::nullopt;
    // A zero must be written with its leading digit: ".0", "-0" or an
    // exponent that underflows are not taken as zero.
    if (value == 0.0 && chars[start] != '0')
        return std::nullopt;
    std::size_t end = start + used;
    while (end < chars.size() && IsBlank(chars[end]))
        ++end;
    if (end != chars.size())
        return std::nullopt;
    return value;
}

QString DataExchange::rangeMessage(double minimum, double maximum)
{
    return QStringLiteral("Please enter a number between %1 and %2.")
        .arg(formatNumber(minimum), formatNumber(maximum));
}

void DataExchange::number(QLineEdit *edit, double &value)
{
    if (m_failed)
        return;
    if (!m_saveAndValidate) {
        edit->setText(formatNumber(value));
        return;
    }
    const std::optional<double> read = parseNumber(edit->text());
    if (!read) {
        fail(edit, QString::fromLatin1(NumberMessage));
        return;
    }
    value = *read;
}

void DataExchange::number(QLineEdit *edit, double &value, double minimum, double maximum)
{
    number(edit, value);
    if (m_failed || !m_saveAndValidate)
        return;
    if (value < minimum || value > maximum)
        fail(edit, rangeMessage(minimum, maximum));
}

void DataExchange::text(QLabel *label, QString &text)
{
    if (m_failed)
        return;
    if (m_saveAndValidate)
        text = label->text();
    else
        label->setText(text);
}

void DataExchange::radio(QButtonGroup *group, int &index)
{
    if (m_failed)
        return;
    if (m_saveAndValidate) {
        index = group->checkedId();
        return;
    }
    // An exclusive group cannot uncheck its last checked button, and an
    // index outside the group must leave every button clear.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(exclusive);
}

void DataExchange::fail(QLineEdit *edit, const QString &message)
{
    m_failed = true;
    m_page.m_failedField = edit;
    m_page.host().desktop().messageBox(&m_page, message, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}
