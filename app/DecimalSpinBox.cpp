#include "app/DecimalSpinBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "platform/FieldReader.h"

namespace {
// Longer than any number the boxes take, short enough for a box.
constexpr int MaxChars = 16;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

DecimalSpinBox::DecimalSpinBox(QWidget *parent) : QAbstractSpinBox(parent), m_note(new QLabel(parent))
{
    lineEdit()->setMaxLength(MaxChars);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        showNote();
        emit edited();
    });
    showNote();
}

void DecimalSpinBox::setRange(double low, double high)
{
    m_low = low;
    m_high = high;
    showNote();
    updateGeometry();
}

void DecimalSpinBox::setDecimals(int decimals)
{
    m_decimals = decimals;
    showNote();
    updateGeometry();
}

void DecimalSpinBox::setUnit(const QString &unit)
{
    m_unit = unit;
    showNote();
}

QString DecimalSpinBox::textOf(double value) const
{
    return FieldReader::withDecimalMark(QString::fromLatin1(NumberText::fixed(value, m_decimals)));
}

void DecimalSpinBox::setValue(double value)
{
    lineEdit()->setText(textOf(value));
}

std::optional<double> DecimalSpinBox::number() const
{
    return FieldReader::parseNumber(text());
}

std::optional<double> DecimalSpinBox::value() const
{
    const std::optional<double> typed = number();
    if (typed && *typed >= m_low && *typed <= m_high)
        return typed;
    return std::nullopt;
}

void DecimalSpinBox::showNote()
{
    QString note = m_unit;
    if (!value()) {
        const QString range = tr("(between %1 and %2)").arg(textOf(m_low), textOf(m_high));
        note = note.isEmpty() ? range : note + QLatin1Char(' ') + range;
    }
    m_note->setText(note);
}

QValidator::State DecimalSpinBox::validate(QString &input, int &) const
{
    // Only what can become a number is refused: a letter, a second mark.
    // Its size is no reason, so that "11" is never cut to "1".
    input = FieldReader::withDecimalMark(input);
    const QChar mark = QLocale().decimalPoint().front();
    bool marked = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (isDigit(c))
            continue;
        if ((c == mark || c == QLatin1Char('.')) && !marked) {
            marked = true;
            continue;
        }
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            continue;
        return QValidator::Invalid;
    }
    return FieldReader::parseNumber(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void DecimalSpinBox::stepBy(int steps)
{
    const double from = std::clamp(number().value_or(m_low), m_low, m_high);
    // On the box's decimals, so that steps of 0.1 do not gather 0.30000000000000004.
    const double unit = std::pow(10.0, m_decimals);
    const double to = std::clamp(std::round((from + steps * m_step) * unit) / unit, m_low, m_high);
    setValue(to);
    lineEdit()->selectAll();
    emit taken();
}

QAbstractSpinBox::StepEnabled DecimalSpinBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    const std::optional<double> typed = number();
    if (!typed)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*typed < m_high)
        enabled |= StepUpEnabled;
    if (*typed > m_low)
        enabled |= StepDownEnabled;
    return enabled;
}

void DecimalSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lineEdit()->selectAll();
        emit editingFinished();
        emit taken();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DecimalSpinBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // The focus leaving for another control finishes the entry; its window
    // going to the back, or closing, does not: the owner may be half gone.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit taken();
}

QSize DecimalSpinBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // Room for either end of the range, and a digit more for what is typed
    // beyond it.
    int width = 0;
    for (const double end : {m_low, m_high})
        width = std::max(width, metrics.horizontalAdvance(textOf(end) + QLatin1Char('0')));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize contents(width + 2, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QSize DecimalSpinBox::minimumSizeHint() const
{
    return sizeHint();
}
