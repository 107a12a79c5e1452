/*
 * Copies values between a page's held members and its Qt controls, in the direction fixed when the
 * exchange is built. The page passes its fields in turn to one exchange; a number that cannot be
 * parsed or lies out of range goes to Fail, which sets the flag that later calls test before they
 * touch anything. The page's transferring flag stays up from constructor to destructor, so it also
 * covers the message box and the focus change in Fail.
 */
#include "wizard/DataExchange.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "core/NumberText.h"
#include "platform/Desktop.h"
#include "wizard/SheetHost.h"
#include "wizard/TankPage.h"

namespace {

// Only this much of a number field is looked at; the rest is ignored.
constexpr qsizetype MaxNumberChars = 31;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

CDataExchange::CDataExchange(CTankPage &page, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_page(page), m_bWasTransferring(page.m_bTransferring)
{
    // The initializer list has already saved the earlier state, which the destructor puts back, so
    // an exchange made inside another does not lower the flag while the outer one is still
    // running.
    m_page.m_bTransferring = true;
    if (saveAndValidate)
        m_page.m_pFailedField = nullptr;
}

CDataExchange::~CDataExchange()
{
    m_page.m_bTransferring = m_bWasTransferring;
}

QString CDataExchange::FormatNumber(double value)
{
    return QString::fromLatin1(NumberText::General(value, 15));
}

std::optional<double> CDataExchange::ParseNumber(const QString &text)
{
    // Characters outside Latin-1 become '?', which is never part of a number.
    const std::string chars = text.left(MaxNumberChars).toLatin1().toStdString();
    std::size_t start = 0;
    while (start < chars.size() && IsBlank(chars[start]))
        ++start;
    // With " 12.5 " start is 1 and used is 4, so end begins at 5, passes the last blank and
    // reaches the size, 6: the result is 12.5. With "12 cm" end stops at the "c" and the text is
    // refused.
    std::size_t used = 0;
    const double value = NumberText::ParseLeadingDouble(std::string_view(chars).substr(start), &used);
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

QString CDataExchange::RangeMessage(double minimum, double maximum)
{
    return QStringLiteral("Please enter a number between %1 and %2.")
        .arg(FormatNumber(minimum), FormatNumber(maximum));
}

void CDataExchange::Number(QLineEdit *edit, double &value)
{
    if (m_bFailed)
        return;
    if (!m_bSaveAndValidate) {
        edit->setText(FormatNumber(value));
        return;
    }
    const std::optional<double> read = ParseNumber(edit->text());
    if (!read) {
        Fail(edit, QString::fromLatin1(NumberMessage));
        return;
    }
    // Reached only after a successful parse, so unreadable text leaves the held value as it was.
    value = *read;
}

void CDataExchange::Number(QLineEdit *edit, double &value, double minimum, double maximum)
{
    Number(edit, value);
    if (m_bFailed || !m_bSaveAndValidate)
        return;
    if (value < minimum || value > maximum)
        Fail(edit, RangeMessage(minimum, maximum));
}

void CDataExchange::Text(QLabel *label, QString &text)
{
    if (m_bFailed)
        return;
    if (m_bSaveAndValidate)
        text = label->text();
    else
        label->setText(text);
}

void CDataExchange::Radio(QButtonGroup *group, int &index)
{
    if (m_bFailed)
        return;
    if (m_bSaveAndValidate) {
        index = group->checkedId();
        return;
    }
    // An exclusive group cannot uncheck its last checked button, and an
    // index outside the group must leave every button clear.
    const bool exclusive = group->exclusive();
    // Restored after the loop, since the user's own clicks rely on it to keep one choice per
    // group.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(exclusive);
}

void CDataExchange::Fail(QLineEdit *edit, const QString &message)
{
    m_bFailed = true;
    m_page.m_pFailedField = edit;
    m_page.Host().GetDesktop().MessageBox(&m_page, message, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}
