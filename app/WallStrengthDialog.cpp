#include "app/WallStrengthDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/DecimalSpinBox.h"
#include "app/ToolDialogButtons.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/WallStrengthText.h"
#include "platform/Desktop.h"
#include "platform/FieldReader.h"
#include "platform/Preferences.h"
#include "storage/Settings.h"

namespace {
// The spin box's range, the one the settings read, and its step; the
// settings keep tenths.
constexpr double LowestTarget = Settings::LowestWallSafety, HighestTarget = Settings::HighestWallSafety,
                 TargetStep = 0.1;

// The order is shared by the heading labels in the constructor and the cells filled in
// recalculate, so a new column has to be added in all three places. ColumnCount must stay last,
// because its value is the number of columns before it.
enum Column {
    PanelColumn,
    MinimumColumn,
    DeflectionColumn,
    StressColumn,
    SafetyColumn,
    VerdictColumn,
    ColumnCount
};

QString text(const std::string &text)
{
    return QString::fromStdString(text);
}

// A figure with the language's decimal mark, as the fields show theirs.
QString figure(const std::string &number)
{
    return FieldReader::withDecimalMark(text(number));
}

QString fixed(double value)
{
    return figure(NumberText::fixed(value, 2));
}

// The core names the panels and the reasons a check does not cover one in
// English; the dialog shows them in the program's language. These are the
// names it gives, for lupdate.
[[maybe_unused]] const char *const CoreTexts[] = {
    QT_TRANSLATE_NOOP("WallStrengthDialog", "Front and back"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "Ends"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "Sides"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "Bottom"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "bottom of a hexagonal tank"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "circular tank"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "unknown shape"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "no valid safety factor"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "unknown material"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "unknown water type"),
    QT_TRANSLATE_NOOP("WallStrengthDialog", "dimensions missing"),
};

QString coreText(const std::string &english)
{
    return WallStrengthDialog::tr(english.c_str());
}

// What the figures cannot describe, in words: the panel tables hold for
// flat rectangles only.
QString notCoveredText(const Tank &tank, const std::string &reason)
{
    if (tank.shape == Shape::Circular)
        return WallStrengthDialog::tr(
            "Not covered: a circular tank. Its curved wall carries the water in hoop tension, not "
            "by bending, so the tables for flat panels do not apply.");
    return WallStrengthDialog::tr("Not covered: %1.").arg(coreText(reason));
}
} // namespace

WallStrengthDialog::WallStrengthDialog(const Tank &tank, int lengthUnit, Preferences &preferences,
                                       Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_tank(tank), m_lengthUnit(lengthUnit), m_preferences(preferences), m_desktop(desktop),
      m_target(preferences.wallSafety())
{
    setObjectName(QStringLiteral("wallStrengthDialog"));
    setWindowTitle(tr("Wall Strength"));

    m_wallLabel = new QLabel(this);
    m_wallLabel->setObjectName(QStringLiteral("wallSummary"));

    const QString unit = text(Units::lengthLabel(lengthUnit));
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("strengthTable"));
    m_table->setAccessibleName(tr("Wall strength of each panel"));
    m_table->setHorizontalHeaderLabels({tr("Panel"), tr("Minimum (%1)").arg(unit),
                                        tr("Deflection (%1)").arg(unit), tr("Stress (N/mm\u00B2)"),
                                        tr("Safety factor"), tr("Verdict")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(false);
    // The arrow keys move through the rows; Tab goes on to the next control
    // instead of from cell to cell, where it would never leave the table.
    m_table->setTabKeyNavigation(false);

    m_notCoveredLabel = new QLabel(this);
    m_notCoveredLabel->setObjectName(QStringLiteral("notCovered"));
    m_notCoveredLabel->setWordWrap(true);

    const QString loaded =
        tank.waterGap == 0.0 ? tr(Assumptions) : tr(AssumptionsBelowTheTop).arg(length(tank.waterGap), unit);
    auto *assumptions =
        new QLabel(loaded + tr(" Not covered: circular tanks, the bottom of a hexagonal tank, rimless "
                               "tanks, tempered or laminated glass."),
                   this);
    assumptions->setObjectName(QStringLiteral("assumptions"));
    assumptions->setWordWrap(true);

    auto *targetLabel = new QLabel(tr("&Target safety factor (glass):"), this);
    m_targetSpin = new DecimalSpinBox(this);
    m_targetSpin->setObjectName(QStringLiteral("targetSafety"));
    m_targetSpin->setRange(LowestTarget, HighestTarget);
    m_targetSpin->setSingleStep(TargetStep);
    m_targetSpin->setDecimals(1);
    m_targetSpin->setAlignment(Qt::AlignRight);
    m_targetSpin->setValue(m_target);
    m_targetSpin->note()->setObjectName(QStringLiteral("targetSafetyNote"));
    m_targetSpin->setEnabled(tank.material == Material::Glass);
    targetLabel->setBuddy(m_targetSpin);

    QHBoxLayout *buttons = ToolDialogButtons::make(
        *this, [this] { copyToClipboard(); }, [this] { showHelp(); });

    auto *target = new QHBoxLayout;
    target->addWidget(targetLabel);
    target->addWidget(m_targetSpin);
    target->addWidget(m_targetSpin->note());
    target->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_wallLabel);
    layout->addWidget(m_table);
    layout->addWidget(m_notCoveredLabel);
    layout->addWidget(assumptions);
    layout->addLayout(target);
    layout->addLayout(buttons);

    // A target takes effect when its entry is finished (Enter, leaving the
    // box, an arrow step): on the way to "1.5" the box reads 1, and a table
    // worked out at 1.0 would say every panel is thick enough.
    connect(m_targetSpin, &DecimalSpinBox::taken, this, &WallStrengthDialog::takeTarget);

    recalculate();
    // Wide enough for the longest assumption line beside the table.
    assumptions->setMinimumWidth(m_table->minimumWidth());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString WallStrengthDialog::length(double metres) const
{
    return figure(wallStrengthLength(metres, m_lengthUnit));
}

void WallStrengthDialog::takeTarget()
{
    const std::optional<double> target = m_targetSpin->value();
    m_targetRead = target.has_value();
    m_target = target.value_or(m_target);
    recalculate();
}

void WallStrengthDialog::done(int result)
{
    // The target reaches the settings once, as the dialog closes; one
    // outside the range was never taken, and what was kept stays.
    if (m_targetRead && m_target != m_preferences.wallSafety())
        m_preferences.setWallSafety(m_target);
    QDialog::done(result);
}

void WallStrengthDialog::recalculate()
{
    m_strength = checkWallStrength(m_tank, m_target);

    const bool glass = m_tank.material == Material::Glass;
    // Without a target, nothing the target decides is shown: the glass's
    // allowed stress, the thickness it needs and the verdicts.
    const bool targeted = !glass || m_targetRead;
    QString wall =
        (glass ? tr("Annealed glass") : tr("Cast acrylic")) +
        tr(" walls %1 %2 thick").arg(length(m_tank.wallThickness), text(Units::lengthLabel(m_lengthUnit)));
    if (m_strength.isCovered() && targeted)
        wall += glass ? tr("; allowed stress %1 N/mm\u00B2 (%2 divided by the target)")
                            .arg(fixed(m_strength.allowedStress),
                                 figure(NumberText::fixed(WallStrength::GlassStrength, 1)))
                      : tr("; allowed stress %1 N/mm\u00B2").arg(fixed(m_strength.allowedStress));
    // The panels are loaded only as high as the water stands.
    if (m_tank.waterGap != 0.0)
        wall += tr("; water %1 %2 below the top")
                    .arg(length(m_tank.waterGap), text(Units::lengthLabel(m_lengthUnit)));
    m_wallLabel->setText(wall + QLatin1Char('.'));

    m_table->setRowCount(int(m_strength.panels.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const PanelStrength &panel = m_strength.panels[std::size_t(row)];
        QStringList cells(ColumnCount);
        cells[PanelColumn] = coreText(panel.name);
        if (panel.isCovered()) {
            cells[MinimumColumn] = targeted ? length(panel.minThickness) : QString();
            cells[DeflectionColumn] = length(panel.deflection);
            cells[StressColumn] = fixed(panel.stress);
            cells[SafetyColumn] = panel.safetyFactor ? fixed(*panel.safetyFactor) : QString();
            cells[VerdictColumn] = !targeted           ? QString()
                                   : panel.thickEnough ? tr("thick enough")
                                                       : tr("too thin");
        } else {
            cells[VerdictColumn] = tr("not covered (%1)").arg(coreText(panel.notCovered));
        }
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column != PanelColumn && column != VerdictColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }

    m_table->setVisible(m_strength.isCovered());
    m_notCoveredLabel->setVisible(!m_strength.isCovered());
    m_notCoveredLabel->setText(m_strength.isCovered() ? QString()
                                                      : notCoveredText(m_tank, m_strength.notCovered));

    // The table shows every row and column without scrolling.
    m_table->resizeColumnsToContents();
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < ColumnCount; ++column)
        width += m_table->columnWidth(column);
    int height = 2 * m_table->frameWidth() + m_table->horizontalHeader()->height();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedSize(width, height);
}

// The summary line comes first in both cases. A tank that is not covered adds only the
// explanation; otherwise the headings and rows follow. With four panels that makes six lines, each
// ended by a newline.
QString WallStrengthDialog::tableText() const
{
    const QString head = m_wallLabel->text() + QLatin1Char('\n');
    if (!m_strength.isCovered())
        return head + m_notCoveredLabel->text() + QLatin1Char('\n');
    QStringList lines;
    QStringList heading;
    for (int column = 0; column < ColumnCount; ++column)
        heading << m_table->horizontalHeaderItem(column)->text();
    lines << heading.join(QLatin1Char('\t'));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << m_table->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    return head + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void WallStrengthDialog::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(tableText());
}

void WallStrengthDialog::showHelp()
{
    m_desktop.showHelpTopic(HelpContext);
}
