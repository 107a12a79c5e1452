#include "app/FloorLoadDialog.h"

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ToolDialogButtons.h"
#include "core/NumberText.h"
#include "core/OutsideMeasures.h"
#include "core/TankCalc.h"
#include "platform/Desktop.h"
#include "platform/FieldReader.h"
#include "platform/Preferences.h"

namespace {

QString figureText(double value, int decimals)
{
    return FieldReader::withDecimalMark(QString::fromStdString(NumberText::fixed(value, decimals)));
}

QString labelText(const std::string &label)
{
    return QString::fromLatin1(label);
}

} // namespace

FloorLoadDialog::FloorLoadDialog(const Tank &tank, const UnitChoice &units, Preferences &preferences,
                                 Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_units(units), m_preferences(preferences), m_desktop(desktop),
      m_tankWeight(calculateTank(tank).totalWeight)
{
    setObjectName(QStringLiteral("floorLoadDialog"));
    setWindowTitle(tr("Floor Load"));
    const QString lengthUnit = labelText(Units::lengthLabel(units.length));
    const QString massUnit = labelText(Units::massLabel(units.mass));
    const QString weightUnit = labelText(Units::weightLabel(units.weight));

    auto *summary =
        new QLabel(tr("The tank with its water and substrate, as the report weighs it: %1 %2.")
                       .arg(figureText(Units::weightFromNewtons(m_tankWeight, units.weight), 2), weightUnit),
                   this);
    summary->setObjectName(QStringLiteral("tankWeight"));
    summary->setWordWrap(false);

    auto *standGroup = new QGroupBox(tr("Stand"), this);
    auto *entries = new QGridLayout(standGroup);
    const auto addEntry = [&](int row, const QString &caption, QWidget *field, const QString &unit) {
        auto *label = new QLabel(caption, standGroup);
        label->setBuddy(field);
        entries->addWidget(label, row, 0);
        entries->addWidget(field, row, 1);
        entries->addWidget(new QLabel(unit, standGroup), row, 2);
    };
    const auto makeEdit = [&](const char *name, const QString &accessible) {
        auto *edit = new QLineEdit(standGroup);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(accessible);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &FloorLoadDialog::recalculate);
        return edit;
    };
    m_lengthEdit = makeEdit("footprintLength", tr("Length of the footprint"));
    m_widthEdit = makeEdit("footprintWidth", tr("Width of the footprint"));
    m_legsSpin = new QSpinBox(standGroup);
    m_legsSpin->setObjectName(QStringLiteral("legs"));
    m_legsSpin->setAccessibleName(tr("Legs"));
    m_legsSpin->setRange(0, FloorLoad::MaxLegs);
    m_legsSpin->setSpecialValueText(tr("none, on its whole base"));
    connect(m_legsSpin, &QSpinBox::valueChanged, this, &FloorLoadDialog::recalculate);
    m_standEdit = makeEdit("standMass", tr("Mass of the stand"));
    m_extraEdit = makeEdit("extraMass", tr("Mass of rock, sump and equipment"));
    addEntry(0, tr("&Length of the footprint:"), m_lengthEdit, lengthUnit);
    addEntry(1, tr("&Width of the footprint:"), m_widthEdit, lengthUnit);
    addEntry(2, tr("Le&gs:"), m_legsSpin, QString());
    addEntry(3, tr("Stand's own &mass:"), m_standEdit, massUnit);
    addEntry(4, tr("&Rock, sump, equipment:"), m_extraEdit, massUnit);

    auto *floorGroup = new QGroupBox(tr("On the floor"), this);
    auto *figures = new QGridLayout(floorGroup);
    const auto addFigure = [&](int row, const QString &caption, const char *name) {
        auto *captionLabel = new QLabel(caption, floorGroup);
        auto *figure = new QLabel(floorGroup);
        figure->setObjectName(QLatin1String(name));
        figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures->addWidget(captionLabel, row, 0);
        figures->addWidget(figure, row, 1);
        return std::pair{captionLabel, figure};
    };
    m_loadLabel = addFigure(0, tr("Whole load:"), "wholeLoad").second;
    m_pressureLabel = addFigure(1, tr("Pressure on the footprint:"), "pressure").second;
    std::tie(m_legCaption, m_legLabel) = addFigure(2, tr("Load on each leg:"), "legLoad");
    m_legNote = new QLabel(
        tr("More than three legs share a load in a way no calculator can know: one may carry far more."),
        floorGroup);
    m_legNote->setObjectName(QStringLiteral("legNote"));
    m_legNote->setWordWrap(true);
    figures->addWidget(m_legNote, 3, 0, 1, 2);
    figures->setColumnStretch(1, 1);

    auto *caveat = new QLabel(
        tr("Homes are designed for a load spread over the whole floor: 1.92 kPa (40 psf) in living rooms "
           "and 1.44 kPa (30 psf) in bedrooms (IRC R301.5; Eurocode countries set theirs in the national "
           "annex to EN 1991-1-1, the UK 1.5 kPa). A tank on a small footprint far exceeds that without "
           "the floor failing. What matters is the span of the floor, which way its joists run and a "
           "bearing wall nearby, and for a large tank a structural engineer."),
        this);
    caveat->setObjectName(QStringLiteral("caveat"));
    caveat->setWordWrap(true);

    QHBoxLayout *buttons = ToolDialogButtons::make(
        *this, [this] { copyToClipboard(); }, [this] { showHelp(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(standGroup);
    layout->addWidget(floorGroup);
    layout->addWidget(caveat);
    layout->addLayout(buttons);
    // Wide enough for the caveat to read as a paragraph, not a column.
    caveat->setMinimumWidth(fontMetrics().averageCharWidth() * 72);

    const OutsideMeasures::Footprint footprint = OutsideMeasures::outsideFootprint(tank);
    FieldReader::showNumber(m_lengthEdit, FloorLoad::roundedUpFootprint(footprint.length, units.length));
    FieldReader::showNumber(m_widthEdit, FloorLoad::roundedUpFootprint(footprint.width, units.length));
    const FloorLoadSettings::Entries kept = preferences.floorLoadEntries();
    m_legsSpin->setValue(kept.legs);
    FieldReader::showNumber(m_standEdit, Units::massFromKilograms(kept.standMass, units.mass));
    FieldReader::showNumber(m_extraEdit, Units::massFromKilograms(kept.extraMass, units.mass));
    recalculate();
}

std::optional<double> FloorLoadDialog::entry(const QLineEdit *edit, QString *problem) const
{
    const std::optional<double> typed = FieldReader::parseNumber(edit->text());
    if (!typed) {
        if (problem)
            *problem = FieldReader::tr(FieldReader::NumberMessage);
        return std::nullopt;
    }
    if (edit == m_lengthEdit || edit == m_widthEdit) {
        const double metres = Units::lengthToMeters(*typed, m_units.length);
        if (FloorLoad::coversFootprint(metres) && *typed > 0.0)
            return metres;
        if (problem)
            *problem = tr("Please enter a footprint larger than 0.");
        return std::nullopt;
    }
    const double kilograms = FloorLoad::massToKilograms(*typed, m_units.mass);
    if (FloorLoad::coversMass(kilograms) && *typed >= 0.0)
        return kilograms;
    if (problem)
        *problem = tr("Please enter a mass of 0 or more.");
    return std::nullopt;
}

std::optional<FloorLoad::Stand> FloorLoadDialog::stand() const
{
    const std::optional<double> length = entry(m_lengthEdit), width = entry(m_widthEdit),
                                standMass = entry(m_standEdit), extraMass = entry(m_extraEdit);
    if (!length || !width || !standMass || !extraMass)
        return std::nullopt;
    return FloorLoad::Stand{*length, *width, m_legsSpin->value(), *standMass, *extraMass};
}

void FloorLoadDialog::recalculate()
{
    const std::optional<FloorLoad::Stand> entries = stand();
    const int legs = m_legsSpin->value();
    m_legCaption->setVisible(legs > 0);
    m_legLabel->setVisible(legs > 0);
    m_legNote->setVisible(legs > 3);
    if (!entries) {
        // Nothing sound to show until the entry reads.
        const QString none = tr("(enter the stand above)");
        m_loadLabel->setText(none);
        m_pressureLabel->setText(QString());
        m_legLabel->setText(QString());
        return;
    }
    const FloorLoad::Load load = FloorLoad::compute(m_tankWeight, *entries);
    const QString weightUnit = labelText(Units::weightLabel(m_units.weight));
    m_loadLabel->setText(QStringLiteral("%1 %2").arg(
        figureText(Units::weightFromNewtons(load.load, m_units.weight), 2), weightUnit));
    // Units and figures only: the same in every language.
    m_pressureLabel->setText(QStringLiteral("%1 kPa (%2 psf)")
                                 .arg(figureText(FloorLoad::kilopascals(load.pressure), 2),
                                      figureText(FloorLoad::poundsPerSquareFoot(load.pressure), 1)));
    m_legLabel->setText(
        load.perLeg
            ? tr("%1 %2, if the stand shares it equally")
                  .arg(figureText(Units::weightFromNewtons(*load.perLeg, m_units.weight), 2), weightUnit)
            : QString());
}

bool FloorLoadDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window taking the focus (a message box, the help) is not
        // the user leaving the field.
        if (edit && !m_refusalPending && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            QString problem;
            if (!entry(edit, &problem)) {
                m_refusalPending = true;
                // After the focus has gone where it was going, so that
                // taking it back is not undone by the move under way.
                QTimer::singleShot(0, this, [this, edit, problem] { refuse(edit, problem); });
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FloorLoadDialog::refuse(QLineEdit *edit, const QString &problem)
{
    m_desktop.messageBox(this, problem, Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    m_refusalPending = false;
}

void FloorLoadDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        for (QLineEdit *edit : {m_lengthEdit, m_widthEdit, m_standEdit, m_extraEdit}) {
            QString problem;
            if (!entry(edit, &problem)) {
                if (!m_refusalPending)
                    refuse(edit, problem);
                return;
            }
        }
    }
    // What was typed and reads is kept; an entry that does not read, or
    // was not touched (shown with 15 digits, it would lose the rest), keeps
    // what was stored.
    FloorLoadSettings::Entries kept = m_preferences.floorLoadEntries();
    kept.legs = m_legsSpin->value();
    const auto keep = [this](const QLineEdit *edit, double &kilograms) {
        if (const std::optional<double> mass = entry(edit); mass && edit->isModified())
            kilograms = *mass;
    };
    keep(m_standEdit, kept.standMass);
    keep(m_extraEdit, kept.extraMass);
    m_preferences.setFloorLoadEntries(kept);
    QDialog::done(result);
}

QString FloorLoadDialog::linesText() const
{
    const std::optional<FloorLoad::Stand> entries = stand();
    if (!entries)
        return QString();
    const std::string lines =
        FloorLoad::floorLoadLines(FloorLoad::compute(m_tankWeight, *entries), entries->legs, m_units);
    return QString::fromLatin1(lines).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void FloorLoadDialog::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(linesText());
}

void FloorLoadDialog::showHelp()
{
    m_desktop.showHelpTopic(HelpContext);
}
