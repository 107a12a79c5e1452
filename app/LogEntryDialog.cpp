#include "app/LogEntryDialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/LogText.h"
#include "core/NumberText.h"
#include "platform/Desktop.h"

namespace {

using namespace TankLog;

// A quantity the chart and the table know, in the order of the list.
constexpr Quantity ReadingQuantities[] = {Quantity::Alkalinity, Quantity::Calcium,     Quantity::Magnesium,
                                          Quantity::Salinity,   Quantity::Temperature, Quantity::Ph,
                                          Quantity::Nitrate,    Quantity::Phosphate,   Quantity::Note};

QLineEdit *numberField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

// What the keeper typed, with a point or a decimal comma; NaN for an empty
// field, and for one that is not a number at all.
double typedNumber(const QLineEdit *field, bool *empty = nullptr)
{
    QString text = field->text().trimmed();
    if (empty)
        *empty = text.isEmpty();
    if (text.isEmpty())
        return Unknown;
    if (!text.contains(QLatin1Char('.')) && text.count(QLatin1Char(',')) == 1)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::string bytes = text.toStdString();
    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(bytes, &used);
    return used == bytes.size() && std::isfinite(value) ? value : Unknown;
}

void showNumber(QLineEdit *field, double value, int decimals)
{
    if (isKnown(value))
        field->setText(LogText::number(value, decimals));
}

} // namespace

LogEntryDialog::LogEntryDialog(const Entry &entry, bool editing, const UnitChoice &units, Desktop &desktop,
                               Save save, QWidget *parent)
    : QDialog(parent), m_units(units), m_desktop(desktop), m_save(std::move(save)), m_entry(entry)
{
    setObjectName(QStringLiteral("logEntryDialog"));
    setWindowTitle(editing ? tr("Edit Entry") : tr("Add Entry"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    layout->addLayout(top);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    for (int k = 0; k < KindCount; ++k)
        m_kind->addItem(LogText::kindName(static_cast<Kind>(k)), k);
    top->addRow(tr("&Entry:"), m_kind);

    m_when = new QDateTimeEdit(this);
    m_when->setObjectName(QStringLiteral("when"));
    m_when->setCalendarPopup(true);
    m_when->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_when->setDateTime(QDateTime::fromSecsSinceEpoch(entry.time).toLocalTime());
    top->addRow(tr("W&hen:"), m_when);

    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    // A reading.
    auto *reading = new QWidget(m_pages);
    auto *readingForm = new QFormLayout(reading);
    readingForm->setContentsMargins(0, 0, 0, 0);
    m_quantity = new QComboBox(reading);
    m_quantity->setObjectName(QStringLiteral("quantity"));
    for (Quantity q : ReadingQuantities)
        m_quantity->addItem(LogText::quantityName(q), static_cast<int>(q));
    readingForm->addRow(tr("&Quantity:"), m_quantity);
    auto *valueRow = new QHBoxLayout;
    m_value = numberField("value", reading);
    m_unit = new QComboBox(reading);
    m_unit->setObjectName(QStringLiteral("unit"));
    m_unit->setAccessibleName(tr("Unit"));
    valueRow->addWidget(m_value, 1);
    valueRow->addWidget(m_unit);
    readingForm->addRow(tr("&Value:"), valueRow);
    m_pages->addWidget(reading);

    // A dose.
    auto *dose = new QWidget(m_pages);
    auto *doseForm = new QFormLayout(dose);
    doseForm->setContentsMargins(0, 0, 0, 0);
    m_chemical = new QComboBox(dose);
    m_chemical->setObjectName(QStringLiteral("chemical"));
    for (int c = 0; c < ChemicalCount; ++c)
        m_chemical->addItem(LogText::chemicalName(static_cast<Chemical>(c)), c);
    doseForm->addRow(tr("&Chemical:"), m_chemical);
    m_grams = numberField("grams", dose);
    doseForm->addRow(tr("&Grams:"), m_grams);
    m_pages->addWidget(dose);

    // A water change.
    auto *change = new QWidget(m_pages);
    auto *changeForm = new QFormLayout(change);
    changeForm->setContentsMargins(0, 0, 0, 0);
    auto *how = new QHBoxLayout;
    m_byPercent = new QRadioButton(tr("&Percent"), change);
    m_byPercent->setObjectName(QStringLiteral("byPercent"));
    m_byVolume = new QRadioButton(tr("Vol&ume (%1)").arg(LogText::volumeUnit(units)), change);
    m_byVolume->setObjectName(QStringLiteral("byVolume"));
    how->addWidget(m_byPercent);
    how->addWidget(m_byVolume);
    how->addStretch();
    changeForm->addRow(tr("Given as:"), how);
    m_changeAmount = numberField("changeAmount", change);
    changeForm->addRow(tr("&Amount:"), m_changeAmount);
    m_newSalinity = numberField("newSalinity", change);
    changeForm->addRow(tr("New water's &salinity (ppt):"), m_newSalinity);
    m_newAlkalinity = numberField("newAlkalinity", change);
    changeForm->addRow(tr("New water's a&lkalinity (dKH):"), m_newAlkalinity);
    m_newCalcium = numberField("newCalcium", change);
    changeForm->addRow(tr("New water's calc&ium (mg/L):"), m_newCalcium);
    m_newMagnesium = numberField("newMagnesium", change);
    changeForm->addRow(tr("New water's &magnesium (mg/L):"), m_newMagnesium);
    m_pages->addWidget(change);

    // A top-off.
    auto *topOff = new QWidget(m_pages);
    auto *topOffForm = new QFormLayout(topOff);
    topOffForm->setContentsMargins(0, 0, 0, 0);
    m_topOff = numberField("topOffVolume", topOff);
    topOffForm->addRow(tr("Fresh water (%1):").arg(LogText::volumeUnit(units)), m_topOff);
    m_pages->addWidget(topOff);

    auto *noteForm = new QFormLayout;
    m_note = new QLineEdit(this);
    m_note->setObjectName(QStringLiteral("note"));
    noteForm->addRow(tr("&Note:"), m_note);
    layout->addLayout(noteForm);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LogEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LogEntryDialog::reject);
    layout->addWidget(buttons);

    // What the entry holds.
    m_kind->setCurrentIndex(static_cast<int>(entry.kind));
    m_quantity->setCurrentIndex(m_quantity->findData(static_cast<int>(entry.quantity)));
    fillUnits();
    if (entry.kind == Kind::Reading && isKnown(entry.value)) {
        const ReadingUnit unit = LogText::shownUnit(entry.quantity, units);
        showNumber(m_value, fromCanonical(unit, entry.value), decimalsOf(unit));
    }
    m_chemical->setCurrentIndex(static_cast<int>(entry.chemical));
    showNumber(m_grams, entry.grams, 2);
    const bool byVolume = entry.kind == Kind::WaterChange && isKnown(entry.volume);
    (byVolume ? m_byVolume : m_byPercent)->setChecked(true);
    if (entry.kind == Kind::WaterChange) {
        showNumber(m_changeAmount,
                   byVolume ? LogText::volumeFromCubicMetres(entry.volume, units) : entry.fraction * 100.0,
                   2);
    }
    showNumber(m_newSalinity, entry.newSalinity, 1);
    showNumber(m_newAlkalinity, entry.newAlkalinity, 2);
    showNumber(m_newCalcium, entry.newCalcium, 0);
    showNumber(m_newMagnesium, entry.newMagnesium, 0);
    if (entry.kind == Kind::TopOff)
        showNumber(m_topOff, LogText::volumeFromCubicMetres(entry.volume, units), 2);
    m_note->setText(QString::fromStdString(entry.note));

    connect(m_kind, &QComboBox::currentIndexChanged, this, &LogEntryDialog::showKind);
    connect(m_quantity, &QComboBox::currentIndexChanged, this, &LogEntryDialog::fillUnits);
    showKind();
}

void LogEntryDialog::showKind()
{
    m_pages->setCurrentIndex(m_kind->currentIndex());
}

void LogEntryDialog::fillUnits()
{
    const auto quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
    m_unit->clear();
    if (quantity == Quantity::Temperature) {
        const ReadingUnit shown = LogText::shownUnit(quantity, m_units);
        m_unit->addItem(LogText::unitName(shown), static_cast<int>(shown));
    } else {
        for (ReadingUnit unit : unitsOf(quantity))
            m_unit->addItem(LogText::unitName(unit), static_cast<int>(unit));
    }
    m_value->setEnabled(quantity != Quantity::Note);
    m_unit->setEnabled(m_unit->count() > 1);
}

bool LogEntryDialog::refuse(QWidget *field, const QString &text)
{
    m_desktop.messageBox(this, text, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    field->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    return false;
}

bool LogEntryDialog::read(Entry &out)
{
    out = m_entry;
    out.kind = static_cast<Kind>(m_kind->currentIndex());
    out.time = m_when->dateTime().toSecsSinceEpoch();
    out.note = m_note->text().trimmed().toStdString();
    out.value = out.grams = out.volume = out.fraction = Unknown;
    out.newSalinity = out.newAlkalinity = out.newCalcium = out.newMagnesium = Unknown;
    if (out.time > QDateTime::currentSecsSinceEpoch() + 60)
        return refuse(m_when, tr("The time lies in the future. Enter when it was measured or done."));

    auto optional = [this](QLineEdit *field, Quantity quantity, double &into) {
        bool empty = false;
        const double value = typedNumber(field, &empty);
        if (empty)
            return true;
        const ValueRange range = readingRange(quantity);
        if (!range.contains(value))
            return refuse(field, tr("Enter a number from %1 to %2, or leave the field empty.")
                                     .arg(LogText::number(range.low, 0), LogText::number(range.high, 0)));
        into = value;
        return true;
    };

    switch (out.kind) {
    case Kind::Reading: {
        out.quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
        if (out.quantity == Quantity::Note) {
            if (out.note.empty())
                return refuse(m_note, tr("Enter the note."));
            return true;
        }
        const auto unit = static_cast<ReadingUnit>(m_unit->currentData().toInt());
        const double typed = typedNumber(m_value);
        const double canonical = isKnown(typed) ? toCanonical(unit, typed) : Unknown;
        const ValueRange range = readingRange(out.quantity);
        if (!isKnown(canonical) || !range.contains(canonical)) {
            const QString from = LogText::number(fromCanonical(unit, range.low), decimalsOf(unit));
            const QString to = LogText::number(fromCanonical(unit, range.high), decimalsOf(unit));
            const bool bounded =
                isKnown(fromCanonical(unit, range.low)) && isKnown(fromCanonical(unit, range.high));
            return refuse(m_value,
                          bounded
                              ? tr("Enter a value from %1 to %2 %3.").arg(from, to, LogText::unitName(unit))
                              : tr("Enter a value that this unit can hold."));
        }
        out.value = canonical;
        return true;
    }
    case Kind::Dose: {
        out.chemical = static_cast<Chemical>(m_chemical->currentIndex());
        const double grams = typedNumber(m_grams);
        if (!(grams > 0.0 && grams <= MaxGrams))
            return refuse(m_grams,
                          tr("Enter the grams, more than 0 and at most %1.").arg(MaxGrams, 0, 'f', 0));
        out.grams = grams;
        return true;
    }
    case Kind::WaterChange: {
        const double amount = typedNumber(m_changeAmount);
        if (m_byPercent->isChecked()) {
            if (!(amount > 0.0 && amount <= 100.0))
                return refuse(m_changeAmount, tr("Enter the percentage, more than 0 and at most 100."));
            out.fraction = amount / 100.0;
        } else {
            const double volume = isKnown(amount) ? LogText::volumeToCubicMetres(amount, m_units) : Unknown;
            if (!(volume > 0.0 && volume <= MaxVolume))
                return refuse(m_changeAmount, tr("Enter the volume, more than 0."));
            out.volume = volume;
        }
        return optional(m_newSalinity, Quantity::Salinity, out.newSalinity) &&
               optional(m_newAlkalinity, Quantity::Alkalinity, out.newAlkalinity) &&
               optional(m_newCalcium, Quantity::Calcium, out.newCalcium) &&
               optional(m_newMagnesium, Quantity::Magnesium, out.newMagnesium);
    }
    case Kind::TopOff: {
        const double shown = typedNumber(m_topOff);
        const double volume = isKnown(shown) ? LogText::volumeToCubicMetres(shown, m_units) : Unknown;
        if (!(volume > 0.0 && volume <= MaxVolume))
            return refuse(m_topOff, tr("Enter the volume, more than 0."));
        out.volume = volume;
        return true;
    }
    }
    return false;
}

void LogEntryDialog::accept()
{
    Entry entry;
    if (!read(entry))
        return;
    const QString failure = m_save(entry);
    if (!failure.isEmpty()) {
        // The entry stays in the dialog, to be tried again.
        m_desktop.messageBox(this, failure, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    m_entry = entry;
    QDialog::accept();
}
