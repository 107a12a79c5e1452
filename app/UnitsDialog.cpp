#include "app/UnitsDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/ReefwickApp.h"
#include "core/Units.h"
#include "platform/Preferences.h"

namespace {
using NameOf = std::string (*)(int);

// The core names the units in English (Windows-1252); the lists show them
// in the program's language. These are the names it gives, for lupdate.
[[maybe_unused]] const char *const UnitNames[] = {
    QT_TRANSLATE_NOOP("UnitsDialog", "centimeters (cm)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "feet (ft)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "inches (in)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "meters (m)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "millimeters (mm)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "cubic centimeters (cm^3)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "cubic feet (ft^3)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "cubic inches (in^3)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "cubic meters (m^3)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "gallons UK (gal (UK))"),
    QT_TRANSLATE_NOOP("UnitsDialog", "gallons US (gal (US))"),
    QT_TRANSLATE_NOOP("UnitsDialog", "liters (L)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "grams (g)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "kilograms (kg)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "milligrams (mg)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "pounds mass (lbm)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "slugs (slug)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "kilograms force (kgf)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "newtons (N)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "pounds force (lbf)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "kilowatts (kW)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "watts (W)"),
    // Split after the degree sign, which lupdate would read with the letter.
    QT_TRANSLATE_NOOP("UnitsDialog", "Celsius (\u00B0"
                                     "C)"),
    QT_TRANSLATE_NOOP("UnitsDialog", "Fahrenheit (\u00B0"
                                     "F)"),
};

QComboBox *makeList(QWidget *parent, const char *name, NameOf nameOf, int count)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    // The item's position is its unit code: the codes follow the
    // alphabetical order of the long names, so the list is sorted as well.
    for (int code = 0; code < count; ++code)
        list->addItem(UnitsDialog::tr(QString::fromLatin1(nameOf(code)).toUtf8().constData()));
    return list;
}

void selectCode(QComboBox *list, int code)
{
    list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1);
}
} // namespace

UnitsDialog::UnitsDialog(ReefwickApp &app, QWidget *parent)
    : QDialog(parent), m_app(app), m_preferences(app.preferences())
{
    setObjectName(QStringLiteral("unitsDialog"));
    setWindowTitle(tr("Select Units"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_applyButton = new QPushButton(tr("&Apply"), this);
    m_applyButton->setObjectName(QStringLiteral("btnApply"));
    m_applyButton->setEnabled(false);
    auto *defaults = new QPushButton(tr("&Defaults"), this);
    defaults->setObjectName(QStringLiteral("btnDefaults"));
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));

    m_lengthCombo = makeList(this, "cboLength", &Units::lengthName, UnitCode::LengthCount);
    m_volumeCombo = makeList(this, "cboVolume", &Units::volumeName, UnitCode::VolumeCount);
    m_massCombo = makeList(this, "cboMass", &Units::massName, UnitCode::MassCount);
    m_weightCombo = makeList(this, "cboWeight", &Units::weightName, UnitCode::WeightCount);
    m_heatCombo = makeList(this, "cboHeat", &Units::heatName, UnitCode::HeatCount);
    m_temperatureCombo =
        makeList(this, "cboTemperature", &Units::temperatureName, UnitCode::TemperatureCount);

    auto *lists = new QGridLayout;
    const std::pair<const char *, QComboBox *> rows[] = {
        {QT_TR_NOOP("&Length:"), m_lengthCombo},   {QT_TR_NOOP("&Volume:"), m_volumeCombo},
        {QT_TR_NOOP("&Mass:"), m_massCombo},       {QT_TR_NOOP("&Weight:"), m_weightCombo},
        {QT_TR_NOOP("H&eat Power:"), m_heatCombo}, {QT_TR_NOOP("&Temperature:"), m_temperatureCombo},
    };
    int row = 0;
    for (const auto &[caption, list] : rows) {
        auto *label = new QLabel(tr(caption), this);
        label->setBuddy(list);
        lists->addWidget(label, row, 0);
        lists->addWidget(list, row, 1);
        connect(list, &QComboBox::currentIndexChanged, this, &UnitsDialog::onSelectionChanged);
        ++row;
    }
    lists->setColumnStretch(1, 1);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {ok, m_cancelButton, m_applyButton, defaults, help})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *explanation = new QLabel(
        tr("These selections determine the output of Reefwick's calculations. When you click OK or "
           "Apply, the selections are saved. To revert to the original Reefwick "
           "settings, click on Defaults."),
        this);
    explanation->setObjectName(QStringLiteral("lblExplanation"));
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::PlainText);

    auto *top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addSpacing(12);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(explanation);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &UnitsDialog::acceptChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &UnitsDialog::apply);
    connect(defaults, &QPushButton::clicked, this, &UnitsDialog::restoreDefaults);
    connect(help, &QPushButton::clicked, this, &UnitsDialog::showHelp);
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &UnitsDialog::showHelp);

    setWhatsThis(tr("Choose the unit in which Reefwick shows each quantity. OK or Apply saves the choice and "
                    "converts the open tank's fields at once."));

    loadUnits(true);
}

void UnitsDialog::showValues()
{
    // Selections the dialog makes itself are not the user's changes.
    const QScopedValueRollback writing(m_writing, true);
    selectCode(m_lengthCombo, m_choice.length);
    selectCode(m_volumeCombo, m_choice.volume);
    selectCode(m_massCombo, m_choice.mass);
    selectCode(m_weightCombo, m_choice.weight);
    selectCode(m_heatCombo, m_choice.heat);
    selectCode(m_temperatureCombo, m_choice.temperature);
}

void UnitsDialog::readFields()
{
    m_choice = {m_lengthCombo->currentIndex(), m_volumeCombo->currentIndex(),
                m_massCombo->currentIndex(),   m_weightCombo->currentIndex(),
                m_heatCombo->currentIndex(),   m_temperatureCombo->currentIndex()};
}

void UnitsDialog::loadUnits(bool show)
{
    m_choice = m_preferences.units();
    if (show)
        showValues();
}

void UnitsDialog::applyUnits()
{
    readFields();
    m_preferences.setUnits(m_choice);
}

void UnitsDialog::acceptChoice()
{
    applyUnits();
    accept();
}

void UnitsDialog::apply()
{
    applyUnits();
    m_cancelButton->setText(tr("Close"));
    m_applyButton->setEnabled(false);
}

void UnitsDialog::restoreDefaults()
{
    // Compared with the held codes (last loaded or applied), not with what
    // the lists show now.
    const UnitChoice defaults;
    if (m_choice != defaults)
        m_applyButton->setEnabled(true);
    m_choice = defaults;
    showValues();
}

void UnitsDialog::showHelp()
{
    m_app.showHelpTopic(HelpContext);
}

void UnitsDialog::onSelectionChanged()
{
    if (!m_writing)
        m_applyButton->setEnabled(true);
}
