/*
 * Works out the wall strength of one tank for a chosen target safety factor and presents it in a
 * dialog. The constructor builds the widgets, reads the stored target and runs the first
 * calculation; after that, each change of the target is written to the profile and the calculation
 * runs again. The held result decides whether the table or a written explanation is shown. The
 * text for the clipboard is taken from the widgets rather than worked out anew.
 */
#include "app/WallStrengthDlg.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/Units.h"
#include "platform/Desktop.h"
#include "storage/Settings.h"

namespace {
// The spin box's range and step; the settings keep tenths.
constexpr double LowestTarget = 1.0, HighestTarget = 10.0, TargetStep = 0.1;

// These values index both the heading list and the cells of a row, so the constructor's labels
// must keep the same order. ColumnCount, being last, equals 6 and sizes the table and each row.
enum Column {
    PanelColumn,
    MinimumColumn,
    DeflectionColumn,
    StressColumn,
    SafetyColumn,
    VerdictColumn,
    ColumnCount
};

// Bridges the core code, which uses std::string, and Qt; the conversion reads the bytes as UTF-8.
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// Shared by lengths, stresses and safety factors, so the figures in the table have one format. The
// glass strength in the summary line is formatted separately.
QString Fixed(double value)
{
    return Text(NumberText::Fixed(value, 2));
}

// What the figures cannot describe, in words: the panel tables hold for
// flat rectangles only.
QString NotCoveredText(const CTankInfo &tank, const std::string &reason)
{
    // A circular tank gets its own full sentence, whatever reason was passed in; other shapes
    // quote the reason.
    if (tank.m_nShape == TankCode::Circular)
        return QStringLiteral(
            "Not covered: a circular tank. Its curved wall carries the water in hoop tension, not "
            "by bending, so the tables for flat panels do not apply.");
    return QStringLiteral("Not covered: %1.").arg(Text(reason));
}
} // namespace

// Holds its own copy of the tank, so the figures describe the tank as it was when the dialog
// opened. The profile and the desktop are references and have to live longer than the dialog.
CWallStrengthDlg::CWallStrengthDlg(const CTankInfo &tank, int lengthUnit, ProfileStore &profile,
                                   Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_tank(tank), m_nLengthUnit(lengthUnit), m_profile(profile), m_desktop(desktop)
{
    setObjectName(QStringLiteral("wallStrengthDialog"));
    setWindowTitle(tr("Wall Strength"));

    m_labelWall = new QLabel(this);
    m_labelWall->setObjectName(QStringLiteral("wallSummary"));

    const QString unit = Text(CUnits().LengthLabel(lengthUnit));
    // Begins without rows; Recalculate sets their number from the panels in the result.
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("strengthTable"));
    m_table->setAccessibleName(tr("Wall strength of each panel"));
    m_table->setHorizontalHeaderLabels({tr("Panel"), tr("Minimum (%1)").arg(unit),
                                        tr("Deflection (%1)").arg(unit), tr("Stress (N/mm\u00B2)"),
                                        tr("Safety factor"), tr("Verdict")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No scroll bars are needed as long as Recalculate keeps the table as large as its contents.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setWordWrap(false);

    m_labelNotCovered = new QLabel(this);
    m_labelNotCovered->setObjectName(QStringLiteral("notCovered"));
    m_labelNotCovered->setWordWrap(true);

    // The fixed part of this text comes from the class constant and is shown untranslated, while
    // the list of exclusions goes through tr.
    auto *assumptions =
        new QLabel(QString::fromLatin1(Assumptions) +
                       tr(" Not covered: circular tanks, the bottom of a hexagonal tank, rimless "
                          "tanks, tempered or laminated glass."),
                   this);
    assumptions->setObjectName(QStringLiteral("assumptions"));
    assumptions->setWordWrap(true);

    auto *targetLabel = new QLabel(tr("&Target safety factor (glass):"), this);
    m_spinTarget = new QDoubleSpinBox(this);
    m_spinTarget->setObjectName(QStringLiteral("targetSafety"));
    // Must come before setValue, which clamps to the range in force: a stored 0.5 is shown as 1.0.
    // With one decimal, a stored 2.26 is shown as 2.3.
    m_spinTarget->setRange(LowestTarget, HighestTarget);
    m_spinTarget->setSingleStep(TargetStep);
    m_spinTarget->setDecimals(1);
    // Typed as 3.8 whatever the locale, like every number the program shows.
    m_spinTarget->setLocale(QLocale::c());
    m_spinTarget->setValue(Settings::ReadWallSafety(profile));
    // The target applies to glass only, so for acrylic the box can be read but not changed.
    m_spinTarget->setEnabled(tank.m_nMaterial == TankCode::Glass);
    targetLabel->setBuddy(m_spinTarget);

    auto *copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("btnCopy"));
    // Without this, Copy would become the default button when it has the focus, and Enter would
    // copy instead of closing. The same goes for Help below.
    copy->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setAutoDefault(false);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);

    auto *target = new QHBoxLayout;
    target->addWidget(targetLabel);
    target->addWidget(m_spinTarget);
    target->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_labelWall);
    layout->addWidget(m_table);
    layout->addWidget(m_labelNotCovered);
    layout->addWidget(assumptions);
    layout->addLayout(target);
    layout->addLayout(buttons);

    connect(copy, &QPushButton::clicked, this, &CWallStrengthDlg::OnCopy);
    connect(help, &QPushButton::clicked, this, &CWallStrengthDlg::OnHelp);
    // Closing always accepts, since the target has been stored by then and there is no choice left
    // to discard.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &CWallStrengthDlg::OnHelp);
    // Made after setValue above, so showing the stored target does not count as a change and is
    // not written back.
    connect(m_spinTarget, &QDoubleSpinBox::valueChanged, this, &CWallStrengthDlg::OnTargetChanged);

    // Sets the table's fixed size, which the next statement reads as its minimum width, so the two
    // cannot change places.
    Recalculate();
    // Wide enough for the longest assumption line beside the table.
    assumptions->setMinimumWidth(m_table->minimumWidth());
    // Keeps the dialog at its layout's size hint, also when a recalculation makes the table wider
    // or narrower.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Converts from metres, the unit of the tank and the results, to the user's unit. The label is
// left to the caller.
QString CWallStrengthDlg::Length(double metres) const
{
    return Fixed(CUnits().LengthFromMeters(metres, m_nLengthUnit));
}

// Stores the target first and then refreshes the table directly; the calculation takes its target
// from the spin box, not from the profile.
void CWallStrengthDlg::OnTargetChanged(double target)
{
    Settings::WriteWallSafety(m_profile, target);
    Recalculate();
}

// Replaces the held result and then brings the widgets in line with it. TableText relies on this,
// since it tests the held result but reads its text from the widgets.
void CWallStrengthDlg::Recalculate()
{
    m_strength = CheckWallStrength(m_tank, m_spinTarget->value());

    // Whatever is not glass is described as cast acrylic.
    const bool glass = m_tank.m_nMaterial == TankCode::Glass;
    QString wall = (glass ? tr("Annealed glass") : tr("Cast acrylic")) +
                   tr(" walls %1 %2 thick")
                       .arg(Length(m_tank.m_dWallThickness), Text(CUnits().LengthLabel(m_nLengthUnit)));
    // A tank that is not covered gets only its material and thickness in the summary, without an
    // allowed stress.
    if (m_strength.IsCovered())
        wall += glass ? tr("; allowed stress %1 N/mm\u00B2 (%2 divided by the target)")
                            .arg(Fixed(m_strength.m_dAllowedStress),
                                 Text(NumberText::Fixed(WallStrength::GlassStrength, 1)))
                      : tr("; allowed stress %1 N/mm\u00B2").arg(Fixed(m_strength.m_dAllowedStress));
    m_labelWall->setText(wall + QLatin1Char('.'));

    m_table->setRowCount(int(m_strength.m_panels.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const CPanelStrength &panel = m_strength.m_panels[std::size_t(row)];
        // Creates one empty string per column, so what is not filled in below appears blank.
        QStringList cells(ColumnCount);
        cells[PanelColumn] = Text(panel.m_strName);
        if (panel.IsCovered()) {
            cells[MinimumColumn] = Length(panel.m_dMinThickness);
            cells[DeflectionColumn] = Length(panel.m_dDeflection);
            cells[StressColumn] = Fixed(panel.m_dStress);
            // The factor is optional and is read only when present; otherwise the cell is left
            // empty.
            cells[SafetyColumn] = panel.m_dSafetyFactor ? Fixed(*panel.m_dSafetyFactor) : QString();
            cells[VerdictColumn] = panel.m_bThickEnough ? tr("thick enough") : tr("too thin");
        } else {
            // A panel without figures keeps its row, with the reason in the verdict column, so the
            // reader sees that it was not checked.
            cells[VerdictColumn] = tr("not covered (%1)").arg(Text(panel.m_strNotCovered));
        }
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column != PanelColumn && column != VerdictColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Puts a new item in each cell, blank or not. The table owns it and deletes the
            // previous one, so repeated calculations do not pile up items, and TableText can read
            // any cell without finding null.
            m_table->setItem(row, column, item);
        }
    }

    // The table and the explanation take turns: showing one hides the other.
    m_table->setVisible(m_strength.IsCovered());
    m_labelNotCovered->setVisible(!m_strength.IsCovered());
    m_labelNotCovered->setText(m_strength.IsCovered() ? QString()
                                                      : NotCoveredText(m_tank, m_strength.m_strNotCovered));

    // The table shows every row and column without scrolling.
    m_table->resizeColumnsToContents();
    // The frame counts twice, once for each side. With a frame of 1, six columns of 80 give a
    // width of 2 + 480 = 482, and a header of 25 with five rows of 30 gives a height of 2 + 25 +
    // 150 = 177. Widths are read after the resize above, so they match the new texts.
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < ColumnCount; ++column)
        width += m_table->columnWidth(column);
    int height = 2 * m_table->frameWidth() + m_table->horizontalHeader()->height();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedSize(width, height);
}

// Returns the summary line followed by either the explanation or the tab-separated table, and ends
// with a newline in both cases. A blank cell still gets its tab, so the columns stay aligned when
// pasted.
QString CWallStrengthDlg::TableText() const
{
    const QString head = m_labelWall->text() + QLatin1Char('\n');
    if (!m_strength.IsCovered())
        return head + m_labelNotCovered->text() + QLatin1Char('\n');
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

void CWallStrengthDlg::OnCopy()
{
    QGuiApplication::clipboard()->setText(TableText());
}

void CWallStrengthDlg::OnHelp()
{
    m_desktop.ShowHelpTopic(HelpContext);
}
