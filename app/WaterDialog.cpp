#include "app/WaterDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "app/DecimalSpinBox.h"
#include "app/ToolDialogButtons.h"
#include "app/WaterChangeGroup.h"
#include "app/WaterDosingGroup.h"
#include "app/WaterSalinityGroup.h"
#include "core/TankCalc.h"
#include "core/WaterText.h"
#include "platform/Desktop.h"
#include "platform/FieldReader.h"
#include "platform/Preferences.h"
#include "storage/WaterSettings.h"

namespace {
// The core's line for a tank without water, for the translator.
constexpr const char *NoWater =
    QT_TRANSLATE_NOOP("WaterDialog", "No water figures: the tank as described holds no water");
static_assert(std::string_view(NoWater) == WaterText::NoWaterText);
} // namespace

WaterDialog::WaterDialog(const Tank &tank, const UnitChoice &units, Preferences &preferences,
                         Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_tank(tank), m_units(units), m_preferences(preferences), m_desktop(desktop)
{
    setObjectName(QStringLiteral("waterDialog"));
    setWindowTitle(tr("Water"));

    const TankResults results = calculateTank(tank);
    const WaterTank water{tank, results.waterVolume, units};
    const WaterSettings::Entries held = preferences.waterEntries(tank.waterType);

    auto *summary =
        new QLabel(tr("Water in the tank, once the substrate is in: %1 at %2.")
                       .arg(FieldReader::withDecimalMark(
                                QString::fromLatin1(WaterText::volumeText(water.m_volume, units))),
                            FieldReader::withDecimalMark(
                                QString::fromLatin1(WaterText::temperatureText(tank.waterTemp, units)))),
                   this);
    summary->setObjectName(QStringLiteral("waterSummary"));
    // A tank that holds no water has no figures: the line that says so, no
    // groups, and the entries kept for the next tank stay as they were.
    if (WaterText::holdsWater(tank, results))
        m_groups = {new WaterSalinityGroup(water, held, this), new WaterDosingGroup(water, held, this),
                    new WaterChangeGroup(water, held, this)};
    else
        summary->setText(tr(NoWater));

    QHBoxLayout *buttons = ToolDialogButtons::make(
        *this, [this] { copyToClipboard(); }, [this] { showHelp(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    for (WaterGroup *group : std::as_const(m_groups))
        layout->addWidget(group);
    layout->addLayout(buttons);
    int captionWidth = 0;
    for (const WaterGroup *group : std::as_const(m_groups))
        captionWidth = std::max(captionWidth, group->captionWidth());
    for (WaterGroup *group : std::as_const(m_groups))
        group->setCaptionWidth(captionWidth);
    // The entry boxes as wide as one another, so that the figures after
    // them start in one column too.
    const QList<DecimalSpinBox *> boxes = findChildren<DecimalSpinBox *>();
    int boxWidth = 0;
    for (const DecimalSpinBox *box : boxes)
        boxWidth = std::max(boxWidth, box->sizeHint().width());
    for (DecimalSpinBox *box : boxes)
        box->setMinimumWidth(boxWidth);
}

void WaterDialog::done(int result)
{
    keepEntries();
    QDialog::done(result);
}

void WaterDialog::keepEntries()
{
    if (m_groups.isEmpty())
        return;
    // What the settings hold stays for an entry that gives no value.
    WaterSettings::Entries entries = m_preferences.waterEntries(m_tank.waterType);
    for (const WaterGroup *group : std::as_const(m_groups))
        group->takeEntries(entries);
    m_preferences.setWaterEntries(m_tank.waterType, entries);
}

QString WaterDialog::linesText() const
{
    std::string lines;
    for (const WaterGroup *group : std::as_const(m_groups))
        lines += group->lines();
    if (m_groups.isEmpty())
        lines = std::string(WaterText::NoWaterText) + "\r\n";
    // Windows-1252 (whose degree sign Latin-1 shares) with CR LF, as the
    // report is held; the clipboard takes text as reefwick-report prints it.
    return QString::fromLatin1(lines).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void WaterDialog::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(linesText());
}

void WaterDialog::showHelp()
{
    m_desktop.showHelpTopic(HelpContext);
}
