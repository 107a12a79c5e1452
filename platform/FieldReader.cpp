#include "platform/FieldReader.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <string>

#include "core/NumberText.h"
#include "platform/Desktop.h"

namespace {

// Only this much of a number field is looked at; the rest is ignored.
constexpr qsizetype MaxNumberChars = 31;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The default locale's decimal mark: the language's, as Language::install
// set it.
QChar decimalMark()
{
    const QString mark = QLocale().decimalPoint();
    return mark.size() == 1 ? mark.front() : QLatin1Char('.');
}

} // namespace

FieldReader::FieldReader(Desktop &desktop, QWidget *owner) : m_desktop(desktop), m_owner(owner) {}

QString FieldReader::formatNumber(double value)
{
    QString text = QString::fromLatin1(NumberText::general(value, 15));
    return text.replace(QLatin1Char('.'), decimalMark());
}

QString FieldReader::withDecimalMark(QString text)
{
    return text.replace(QLatin1Char('.'), decimalMark());
}

std::optional<double> FieldReader::parseNumber(const QString &text)
{
    // Either mark reads as the point the number rule knows; characters
    // outside Latin-1 become '?', which is never part of a number.
    QString field = text.left(MaxNumberChars);
    field.replace(decimalMark(), QLatin1Char('.'));
    const std::string chars = field.toLatin1().toStdString();
    std::size_t start = 0;
    while (start < chars.size() && isBlank(chars[start]))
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
    while (end < chars.size() && isBlank(chars[end]))
        ++end;
    if (end != chars.size())
        return std::nullopt;
    return value;
}

QString FieldReader::rangeMessage(double minimum, double maximum)
{
    return tr("Please enter a number between %1 and %2.").arg(formatNumber(minimum), formatNumber(maximum));
}

void FieldReader::showNumber(QLineEdit *edit, double value)
{
    edit->setText(formatNumber(value));
}

void FieldReader::showChoice(QButtonGroup *group, int index)
{
    // An exclusive group cannot uncheck its last checked button, and an
    // index outside the group must leave every button clear.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(exclusive);
}

std::optional<double> FieldReader::number(QLineEdit *edit)
{
    if (!succeeded())
        return std::nullopt;
    const std::optional<double> read = parseNumber(edit->text());
    if (!read)
        refuse(edit, tr(NumberMessage));
    return read;
}

void FieldReader::number(QLineEdit *edit, double &value)
{
    if (const std::optional<double> read = number(edit))
        value = *read;
}

void FieldReader::checkRange(QLineEdit *edit, double value, double minimum, double maximum)
{
    if (succeeded() && (value < minimum || value > maximum))
        refuse(edit, rangeMessage(minimum, maximum));
}

void FieldReader::number(QLineEdit *edit, double &value, double minimum, double maximum)
{
    number(edit, value);
    checkRange(edit, value, minimum, maximum);
}

void FieldReader::choice(const QButtonGroup *group, int &index)
{
    if (succeeded())
        index = group->checkedId();
}

void FieldReader::refuseField(QLineEdit *edit, const QString &message)
{
    if (succeeded())
        refuse(edit, message);
}

void FieldReader::refuse(QLineEdit *edit, const QString &message)
{
    m_failedField = edit;
    m_desktop.messageBox(m_owner, message, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}
