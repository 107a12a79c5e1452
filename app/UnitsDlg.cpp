/*
 * Moves unit codes between three places: the application, the held member codes and the six lists.
 * Loading copies the application's codes into the members and from there into the lists; applying
 * reads the lists back into the members and passes them to SetUnits. The members hold what was
 * last loaded, applied or set by Defaults, so they can differ from what the lists show until the
 * next apply. A writing flag marks the dialog's own list changes, so that filling the lists does
 * not enable Apply.
 */
#include "app/UnitsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/ReefwickApp.h"
#include "core/Units.h"

namespace {
using NameOf = std::string (CUnits::*)(int) const;

// Calls the given CUnits name method for codes 0 to count - 1, so one helper serves all six
// quantities. Reordering the items would break the match between position and code that Select and
// UpdateData rely on.
QComboBox *MakeList(QWidget *parent, const char *name, NameOf nameOf, int count)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    const CUnits units;
    // The item's position is its unit code: the codes follow the
    // alphabetical order of the long names, so the list is sorted as well.
    for (int code = 0; code < count; ++code)
        list->addItem(QString::fromLatin1((units.*nameOf)(code)));
    return list;
}

// A code without an item clears the selection rather than picking a wrong unit: with 4 items, code
// 3 selects the last one, while 4 or -2 becomes -1, which shows no choice.
void Select(QComboBox *list, int code)
{
    list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1);
}
} // namespace

CUnitsDlg::CUnitsDlg(CReefwickApp &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("unitsDialog"));
    setWindowTitle(tr("Select Units"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnApply = new QPushButton(tr("&Apply"), this);
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    // Stays disabled until a list changes or Defaults finds a held code that differs from its
    // default.
    m_btnApply->setEnabled(false);
    auto *defaults = new QPushButton(tr("&Defaults"), this);
    defaults->setObjectName(QStringLiteral("btnDefaults"));
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));

    m_cboLength = MakeList(this, "cboLength", &CUnits::LengthName, UnitCode::LengthCount);
    m_cboVolume = MakeList(this, "cboVolume", &CUnits::VolumeName, UnitCode::VolumeCount);
    m_cboMass = MakeList(this, "cboMass", &CUnits::MassName, UnitCode::MassCount);
    m_cboWeight = MakeList(this, "cboWeight", &CUnits::WeightName, UnitCode::WeightCount);
    m_cboHeat = MakeList(this, "cboHeat", &CUnits::HeatName, UnitCode::HeatCount);
    m_cboTemperature = MakeList(this, "cboTemperature", &CUnits::TemperatureName, UnitCode::TemperatureCount);

    auto *lists = new QGridLayout;
    // QT_TR_NOOP only marks the captions for translation; the lookup happens in tr(caption) inside
    // the loop.
    const std::pair<const char *, QComboBox *> rows[] = {
        {QT_TR_NOOP("&Length:"), m_cboLength},   {QT_TR_NOOP("&Volume:"), m_cboVolume},
        {QT_TR_NOOP("&Mass:"), m_cboMass},       {QT_TR_NOOP("&Weight:"), m_cboWeight},
        {QT_TR_NOOP("H&eat Power:"), m_cboHeat}, {QT_TR_NOOP("&Temperature:"), m_cboTemperature},
    };
    int row = 0;
    for (const auto &[caption, list] : rows) {
        auto *label = new QLabel(tr(caption), this);
        // The buddy makes the caption's Alt key move the focus to the list beside it.
        label->setBuddy(list);
        lists->addWidget(label, row, 0);
        lists->addWidget(list, row, 1);
        // Connected after MakeList has filled the list, so the jump from no selection to the first
        // item goes unheard.
        connect(list, &QComboBox::currentIndexChanged, this, &CUnitsDlg::OnSelectionChanged);
        ++row;
    }
    lists->setColumnStretch(1, 1);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {ok, m_btnCancel, m_btnApply, defaults, help})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *explanation = new QLabel(
        tr("These selections determine the output of Reefwick's calculations. When you click OK or "
           "Apply, the selections are saved to the registry. To revert to the original Reefwick "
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
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &CUnitsDlg::OnOK);
    // Reject passes nothing to the application, but units already applied stay in force.
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnApply, &QPushButton::clicked, this, &CUnitsDlg::OnApply);
    connect(defaults, &QPushButton::clicked, this, &CUnitsDlg::OnDefaults);
    connect(help, &QPushButton::clicked, this, &CUnitsDlg::OnHelp);
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &CUnitsDlg::OnHelp);

    setWhatsThis(tr("Choose the unit in which Reefwick shows each quantity. OK or Apply saves the choice and "
                    "converts the open tank's fields at once."));

    // The lists start on the held zeros, then take the application's codes.
    UpdateData(false);
    LoadUnits(true);
}

void CUnitsDlg::UpdateData(bool saveAndValidate)
{
    // Field order: heat power, length, mass, temperature, volume, weight.
    const std::pair<int *, QComboBox *> fields[] = {
        {&m_nHeat, m_cboHeat},     {&m_nLength, m_cboLength},
        {&m_nMass, m_cboMass},     {&m_nTemperature, m_cboTemperature},
        {&m_nVolume, m_cboVolume}, {&m_nWeight, m_cboWeight},
    };
    if (saveAndValidate) {
        // A list without a selection gives -1, which is then held as the code.
        for (const auto &[held, list] : fields)
            *held = list->currentIndex();
        return;
    }
    // Selections the dialog makes itself are not the user's changes.
    m_bWriting = true;
    for (const auto &[held, list] : fields)
        Select(list, *held);
    m_bWriting = false;
}

// The settings must be loaded before the getters are called, or the members would take the codes
// from before the reload. With show false the lists keep their old positions, and a later
// ApplyUnits would read those and overwrite the codes held here.
void CUnitsDlg::LoadUnits(bool show)
{
    m_app.LoadUnitSettings();
    m_nLength = m_app.GetLengthUnit();
    m_nVolume = m_app.GetVolumeUnit();
    m_nMass = m_app.GetMassUnit();
    m_nWeight = m_app.GetWeightUnit();
    m_nHeat = m_app.GetHeatUnit();
    m_nTemperature = m_app.GetTemperatureUnit();
    if (show)
        UpdateData(false);
}

void CUnitsDlg::ApplyUnits()
{
    UpdateData(true);
    // All six codes are plain ints, so the compiler would not notice two swapped. This order
    // differs from the field order in UpdateData.
    m_app.SetUnits(m_nLength, m_nVolume, m_nMass, m_nWeight, m_nHeat, m_nTemperature, true);
}

void CUnitsDlg::OnOK()
{
    ApplyUnits();
    UpdateData(true);
    accept();
}

// Leaves the dialog open. The button turns to Close because it can no longer take back what was
// applied, and Apply waits for the next change.
void CUnitsDlg::OnApply()
{
    ApplyUnits();
    m_btnCancel->setText(tr("Close"));
    m_btnApply->setEnabled(false);
}

// Changes the members and lists only; the application gets the defaults on OK or Apply. If the
// held length is 2 and its default 0, Apply is enabled here, since the guarded UpdateData would
// not do it.
void CUnitsDlg::OnDefaults()
{
    // Compared with the held codes (last loaded or applied), not with what
    // the lists show now.
    const UnitChoice defaults;
    if (m_nLength != defaults.length || m_nVolume != defaults.volume || m_nMass != defaults.mass ||
        m_nWeight != defaults.weight || m_nHeat != defaults.heat || m_nTemperature != defaults.temperature)
        m_btnApply->setEnabled(true);
    m_nLength = defaults.length;
    m_nVolume = defaults.volume;
    m_nMass = defaults.mass;
    m_nWeight = defaults.weight;
    m_nHeat = defaults.heat;
    m_nTemperature = defaults.temperature;
    UpdateData(false);
}

void CUnitsDlg::OnHelp()
{
    m_app.ShowHelpTopic(HelpContext);
}

// Picking another unit and then the first one again still leaves Apply enabled, as nothing is
// compared with the held codes.
void CUnitsDlg::OnSelectionChanged()
{
    if (!m_bWriting)
        m_btnApply->setEnabled(true);
}
