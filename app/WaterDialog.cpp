#include "app/WaterDialog.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "app/ToolDialogButtons.h"
#include "app/WaterChangeGroup.h"
#include "app/WaterDosingGroup.h"
#include "app/WaterSalinityGroup.h"
#include "core/TankCalc.h"
#include "core/WaterText.h"
#include "platform/Desktop.h"
#include "platform/FieldReader.h"
#include "storage/WaterSettings.h"

namespace {
// The core's line for a tank without water, for the translator.
constexpr const char *NoWater =
    QT_TRANSLATE_NOOP("WaterDialog", "No water figures: the tank as described holds no water");
static_assert(std::string_view(NoWater) == WaterText::NoWaterText);
} // namespace

WaterDialog::WaterDialog(const Tank &tank, const UnitChoice &units, ProfileStore &profile, Desktop &desktop,
                         QWidget *parent)
    : QDialog(parent), m_tank(tank), m_units(units), m_profile(profile), m_desktop(desktop)
{
    setObjectName(QStringLiteral("waterDialog"));
    setWindowTitle(tr("Water"));

    const TankResults results = calculateTank(tank);
    const WaterTank water{tank, results.waterVolume, units};
    const WaterSettings::Entries entries = WaterSettings::read(profile, tank.waterType);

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
        m_groups = {new WaterSalinityGroup(water, entries, this), new WaterDosingGroup(water, entries, this),
                    new WaterChangeGroup(water, entries, this)};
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
    const QList<QDoubleSpinBox *> boxes = findChildren<QDoubleSpinBox *>();
    int boxWidth = 0;
    for (const QDoubleSpinBox *box : boxes)
        boxWidth = std::max(boxWidth, box->sizeHint().width());
    for (QDoubleSpinBox *box : boxes)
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
    WaterSettings::Entries entries;
    for (const WaterGroup *group : std::as_const(m_groups))
        group->takeEntries(entries);
    WaterSettings::write(m_profile, m_tank.waterType, entries);
}

QString WaterDialog::linesText() const
{
    WaterText::Request request;
    for (const WaterGroup *group : std::as_const(m_groups))
        group->addToRequest(request);
    const std::string lines = m_groups.isEmpty()
                                  ? std::string(WaterText::NoWaterText) + "\r\n"
                                  : WaterText::waterLines(m_tank, calculateTank(m_tank), request, m_units);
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
