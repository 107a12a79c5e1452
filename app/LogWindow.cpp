#include "app/LogWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "app/LogChart.h"
#include "app/LogEntryDialog.h"
#include "app/LogTableModel.h"
#include "app/LogText.h"
#include "core/Consumption.h"
#include "core/TankCalc.h"
#include "log/LogStore.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "storage/LogCsv.h"

namespace {

using namespace TankLog;

constexpr Quantity ChartQuantities[] = {Quantity::Alkalinity, Quantity::Calcium,     Quantity::Magnesium,
                                        Quantity::Salinity,   Quantity::Temperature, Quantity::Ph,
                                        Quantity::Nitrate,    Quantity::Phosphate};

// A CSV larger than this is not a tank's log.
constexpr qint64 MaxCsvBytes = 64 * 1024 * 1024;

QString logTitle(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

} // namespace

LogWindow::LogWindow(const QString &logPath, Preferences &preferences, Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window), m_preferences(preferences), m_desktop(desktop),
      m_store(std::make_unique<LogStore>(logPath)), m_settings(preferences.logEntries())
{
    setObjectName(QStringLiteral("logWindow"));
    setWindowTitle(tr("Log - %1").arg(logTitle(logPath)));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);

    auto *chartRow = new QHBoxLayout;
    auto *chartLabel = new QLabel(tr("&Chart:"), this);
    m_quantity = new QComboBox(this);
    m_quantity->setObjectName(QStringLiteral("chartQuantity"));
    for (Quantity q : ChartQuantities)
        m_quantity->addItem(LogText::quantityName(q), static_cast<int>(q));
    chartLabel->setBuddy(m_quantity);
    m_targetOn = new QCheckBox(tr("Tar&get range:"), this);
    m_targetOn->setObjectName(QStringLiteral("targetOn"));
    m_targetLow = new QDoubleSpinBox(this);
    m_targetLow->setObjectName(QStringLiteral("targetLow"));
    m_targetLow->setAccessibleName(tr("Target range from"));
    m_targetHigh = new QDoubleSpinBox(this);
    m_targetHigh->setObjectName(QStringLiteral("targetHigh"));
    m_targetHigh->setAccessibleName(tr("Target range to"));
    chartRow->addWidget(chartLabel);
    chartRow->addWidget(m_quantity);
    chartRow->addSpacing(16);
    chartRow->addWidget(m_targetOn);
    chartRow->addWidget(m_targetLow);
    chartRow->addWidget(new QLabel(tr("to"), this));
    chartRow->addWidget(m_targetHigh);
    chartRow->addStretch();
    layout->addLayout(chartRow);

    m_chart = new LogChart(this);
    layout->addWidget(m_chart, 3);

    m_model = new LogTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("logTable"));
    m_table->setAccessibleName(tr("Entries"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns as wide as their first rows need: measuring every row of a
    // long log would cost more than the whole table.
    m_table->horizontalHeader()->setResizeContentsPrecision(50);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    layout->addWidget(m_table, 2);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString &caption, const char *name, void (LogWindow::*slot)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button(tr("&Add..."), "addButton", &LogWindow::addEntry);
    m_edit = button(tr("&Edit..."), "editButton", &LogWindow::editEntry);
    m_delete = button(tr("&Delete"), "deleteButton", &LogWindow::deleteEntry);
    m_undo = button(tr("&Undo Delete"), "undoButton", &LogWindow::undoDelete);
    buttons->addSpacing(16);
    button(tr("&Import CSV..."), "importButton", &LogWindow::importCsv);
    button(tr("E&xport CSV..."), "exportButton", &LogWindow::exportCsv);
    buttons->addStretch();
    button(tr("&Help"), "helpButton", &LogWindow::showHelp);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    auto *use = new QGroupBox(tr("What the tank uses"), this);
    auto *useGrid = new QGridLayout(use);
    auto *daysLabel = new QLabel(tr("O&ver the last"), use);
    m_days = new QSpinBox(use);
    m_days->setObjectName(QStringLiteral("days"));
    m_days->setRange(Consumption::MinDays, Consumption::MaxDays);
    m_days->setSuffix(tr(" days"));
    daysLabel->setBuddy(m_days);
    auto *kitLabel = new QLabel(tr("&Kit uncertainty:"), use);
    const char *const names[3] = {"uncertaintyAlkalinity", "uncertaintyCalcium", "uncertaintyMagnesium"};
    auto *kitRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const Quantity q = Consumption::Quantities[i];
        m_uncertainty[i] = new QDoubleSpinBox(use);
        m_uncertainty[i]->setObjectName(QLatin1String(names[i]));
        m_uncertainty[i]->setAccessibleName(tr("Kit uncertainty of %1").arg(LogText::quantityName(q)));
        m_uncertainty[i]->setDecimals(q == Quantity::Alkalinity ? 2 : 0);
        m_uncertainty[i]->setSingleStep(q == Quantity::Alkalinity ? 0.1 : 1.0);
        m_uncertainty[i]->setRange(q == Quantity::Alkalinity ? 0.01 : 1.0, readingRange(q).high / 10.0);
        m_uncertainty[i]->setSuffix(QLatin1Char(' ') + LogText::unitName(canonicalUnit(q)));
        kitRow->addWidget(new QLabel(LogText::quantityName(q), use));
        kitRow->addWidget(m_uncertainty[i]);
        kitRow->addSpacing(8);
    }
    kitLabel->setBuddy(m_uncertainty[0]);
    kitRow->addStretch();
    useGrid->addWidget(daysLabel, 0, 0);
    useGrid->addWidget(m_days, 0, 1);
    useGrid->addWidget(kitLabel, 0, 2);
    useGrid->addLayout(kitRow, 0, 3);
    useGrid->setColumnStretch(3, 1);
    m_lines = new QLabel(use);
    m_lines->setObjectName(QStringLiteral("consumptionLines"));
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_lines->setWordWrap(true);
    useGrid->addWidget(m_lines, 1, 0, 1, 4);
    layout->addWidget(use);

    // What was chosen the last time.
    m_showing = true;
    m_quantity->setCurrentIndex(std::max(0, m_quantity->findData(static_cast<int>(m_settings.m_chart))));
    m_days->setValue(m_settings.m_days);
    for (int i = 0; i < 3; ++i)
        m_uncertainty[i]->setValue(m_settings.m_uncertainty[static_cast<int>(Consumption::Quantities[i])]);
    m_showing = false;
    showTargets();

    connect(m_quantity, &QComboBox::currentIndexChanged, this, &LogWindow::chooseChart);
    for (QDoubleSpinBox *box : {m_targetLow, m_targetHigh})
        connect(box, &QDoubleSpinBox::editingFinished, this, &LogWindow::keepSettings);
    connect(m_targetOn, &QCheckBox::toggled, this, [this] {
        m_targetLow->setEnabled(m_targetOn->isChecked());
        m_targetHigh->setEnabled(m_targetOn->isChecked());
        keepSettings();
    });
    connect(m_days, &QSpinBox::valueChanged, this, &LogWindow::keepSettings);
    for (QDoubleSpinBox *box : m_uncertainty)
        connect(box, &QDoubleSpinBox::valueChanged, this, &LogWindow::keepSettings);
    connect(m_table, &QTableView::doubleClicked, this, &LogWindow::editEntry);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LogWindow::updateButtons);
    auto *undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &LogWindow::undoDelete);
    auto *deleteKey = new QShortcut(QKeySequence::Delete, m_table);
    connect(deleteKey, &QShortcut::activated, this, &LogWindow::deleteEntry);
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    updateButtons();
}

LogWindow::~LogWindow() = default;

bool LogWindow::open()
{
    const bool opened = m_store->open();
    refresh();
    return opened;
}

QString LogWindow::message() const
{
    return m_store->message();
}

QString LogWindow::logPath() const
{
    return m_store->path();
}

const std::vector<Entry> &LogWindow::entries() const
{
    return m_store->entries();
}

void LogWindow::setTank(const Tank &tank, const UnitChoice &units)
{
    m_volume = calculateTank(tank).waterVolume;
    const bool unitsChanged = !(units == m_units);
    m_units = units;
    if (unitsChanged)
        refresh();
    else
        refreshConsumption();
}

void LogWindow::refresh()
{
    m_model->setEntries(&m_store->entries(), m_units);
    m_table->resizeColumnsToContents();
    refreshChart();
    refreshConsumption();
    updateButtons();
}

void LogWindow::refreshChart()
{
    const auto quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
    const ReadingUnit unit = LogText::shownUnit(quantity, m_units);
    std::vector<LogChart::Point> points;
    std::vector<LogChart::Mark> marks;
    for (const Entry &e : m_store->entries()) {
        if (e.kind == Kind::Reading && e.quantity == quantity && isKnown(e.value))
            points.push_back({e.time, fromCanonical(unit, e.value)});
        else if (e.kind == Kind::Dose && raises(e.chemical) == quantity)
            marks.push_back({e.time, true});
        else if (e.kind == Kind::WaterChange)
            marks.push_back({e.time, false});
    }
    const LogSettings::Range &range = m_settings.m_targets[static_cast<int>(quantity)];
    const double low = range.isSet() ? fromCanonical(unit, range.m_low) : Unknown;
    const double high = range.isSet() ? fromCanonical(unit, range.m_high) : Unknown;
    m_chart->setSeries(std::move(points), std::move(marks), LogText::unitName(unit), decimalsOf(unit),
                       std::min(low, high), std::max(low, high));
}

void LogWindow::refreshConsumption()
{
    m_lines->setText(consumptionLines().join(QLatin1Char('\n')));
}

QStringList LogWindow::consumptionLines() const
{
    QStringList lines;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 3; ++i) {
        const Quantity q = Consumption::Quantities[i];
        const auto result = Consumption::consumption(m_store->entries(), q, now, m_settings.m_days, m_volume,
                                                     m_settings.m_uncertainty[static_cast<int>(q)]);
        lines << LogText::consumptionLine(result, m_units);
        // Below the target range: the dose that brings it back, spread
        // over days.
        const LogSettings::Range &range = m_settings.m_targets[static_cast<int>(q)];
        const Entry *latest = nullptr;
        for (const Entry &e : m_store->entries()) {
            if (e.kind == Kind::Reading && e.quantity == q && isKnown(e.value))
                latest = &e;
        }
        if (range.isSet() && latest && latest->value < range.m_low) {
            const QString correction = LogText::correctionLine(
                q, latest->value, (range.m_low + range.m_high) / 2.0, m_volume, m_units);
            if (!correction.isEmpty())
                lines << correction;
        }
    }
    return lines;
}

void LogWindow::showTargets()
{
    const auto quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
    const ReadingUnit unit = LogText::shownUnit(quantity, m_units);
    const ValueRange limits = readingRange(quantity);
    const LogSettings::Range &range = m_settings.m_targets[static_cast<int>(quantity)];
    m_showing = true;
    for (QDoubleSpinBox *box : {m_targetLow, m_targetHigh}) {
        box->setDecimals(decimalsOf(unit));
        box->setSingleStep(std::pow(10.0, -decimalsOf(unit)) * (unit == ReadingUnit::Dkh ? 10 : 1));
        box->setRange(fromCanonical(unit, limits.low), fromCanonical(unit, limits.high));
        box->setSuffix(unit == ReadingUnit::Ph ? QString() : QLatin1Char(' ') + LogText::unitName(unit));
    }
    m_targetOn->setChecked(range.isSet());
    m_targetLow->setValue(range.isSet() ? fromCanonical(unit, range.m_low) : m_targetLow->minimum());
    m_targetHigh->setValue(range.isSet() ? fromCanonical(unit, range.m_high) : m_targetHigh->minimum());
    m_targetLow->setEnabled(range.isSet());
    m_targetHigh->setEnabled(range.isSet());
    m_showing = false;
}

void LogWindow::chooseChart()
{
    m_settings.m_chart = static_cast<Quantity>(m_quantity->currentData().toInt());
    showTargets();
    m_preferences.setLogEntries(m_settings);
    refreshChart();
}

void LogWindow::keepSettings()
{
    if (m_showing)
        return;
    const auto quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
    const ReadingUnit unit = LogText::shownUnit(quantity, m_units);
    LogSettings::Range range;
    if (m_targetOn->isChecked()) {
        range.m_low = toCanonical(unit, std::min(m_targetLow->value(), m_targetHigh->value()));
        range.m_high = toCanonical(unit, std::max(m_targetLow->value(), m_targetHigh->value()));
    }
    m_settings.m_targets[static_cast<int>(quantity)] = range;
    m_settings.m_days = m_days->value();
    for (int i = 0; i < 3; ++i)
        m_settings.m_uncertainty[static_cast<int>(Consumption::Quantities[i])] = m_uncertainty[i]->value();
    m_preferences.setLogEntries(m_settings);
    refreshChart();
    refreshConsumption();
}

const Entry *LogWindow::selected() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_model->entryAt(rows.constFirst().row());
}

void LogWindow::select(std::int64_t id)
{
    const int row = m_model->rowOf(id);
    if (row >= 0) {
        m_table->selectRow(row);
        m_table->scrollTo(m_model->index(row, 0));
    }
}

void LogWindow::updateButtons()
{
    const bool usable = m_store->state() != LogStore::State::Refused;
    m_edit->setEnabled(usable && selected());
    m_delete->setEnabled(usable && selected());
    m_undo->setEnabled(usable && !m_deleted.empty());
}

QString LogWindow::storeEntry(Entry &entry, bool editing)
{
    const bool stored = editing ? m_store->update(entry) : m_store->add(entry);
    return stored ? QString() : m_store->message();
}

void LogWindow::addEntry()
{
    Entry entry;
    entry.time = QDateTime::currentSecsSinceEpoch();
    // A new reading starts on the quantity the chart shows.
    entry.quantity = static_cast<Quantity>(m_quantity->currentData().toInt());
    if (const Entry *current = selected())
        entry.kind = current->kind;
    LogEntryDialog dialog(
        entry, false, m_units, m_desktop, [this](Entry &e) { return storeEntry(e, false); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refresh();
    select(dialog.entry().id);
}

void LogWindow::editEntry()
{
    const Entry *current = selected();
    if (!current)
        return;
    LogEntryDialog dialog(
        *current, true, m_units, m_desktop, [this](Entry &e) { return storeEntry(e, true); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refresh();
    select(dialog.entry().id);
}

void LogWindow::deleteEntry()
{
    const Entry *current = selected();
    if (!current)
        return;
    const Entry gone = *current;
    const int row = m_table->selectionModel()->selectedRows().constFirst().row();
    if (!m_store->remove(gone.id)) {
        m_desktop.messageBox(this, m_store->message(), Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    m_deleted.push_back(gone);
    refresh();
    if (m_model->rowCount() > 0)
        m_table->selectRow(std::min(row, m_model->rowCount() - 1));
    updateButtons();
}

void LogWindow::undoDelete()
{
    if (m_deleted.empty())
        return;
    const Entry back = m_deleted.back();
    if (!m_store->restore(back)) {
        m_desktop.messageBox(this, m_store->message(), Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    m_deleted.pop_back();
    refresh();
    select(back.id);
}

void LogWindow::importCsv()
{
    const QString path =
        m_desktop.getCsvFileName(this, QFileInfo(m_store->path()).absolutePath(), QString(), false);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCsvBytes) {
        m_desktop.messageBox(this,
                             file.isOpen() ? tr("%1 is too large to be a tank's log.").arg(path)
                                           : tr("%1 could not be read (%2).").arg(path, file.errorString()),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    const QByteArray bytes = file.readAll();
    LogCsv::Result result =
        LogCsv::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     QDateTime::currentSecsSinceEpoch());
    if (!result.m_problems.empty()) {
        QStringList lines;
        for (const LogCsv::Problem &problem : result.m_problems)
            lines << LogText::problemText(problem);
        m_desktop.messageBox(this,
                             tr("Nothing was imported from %1. These lines could not be read:\n%2")
                                 .arg(QFileInfo(path).fileName(), lines.join(QLatin1Char('\n'))),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    if (!m_store->addAll(result.m_entries)) {
        m_desktop.messageBox(this, m_store->message(), Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return;
    }
    refresh();
    m_desktop.messageBox(
        this,
        tr("Entries imported from %1: %2.").arg(QFileInfo(path).fileName()).arg(result.m_entries.size()),
        Desktop::Icon::Information, Desktop::Buttons::Ok);
}

void LogWindow::exportCsv()
{
    const QFileInfo log(m_store->path());
    const QString path = m_desktop.getCsvFileName(this, log.absolutePath(),
                                                  log.completeBaseName() + QStringLiteral(".csv"), true);
    if (path.isEmpty())
        return;
    const std::string text = LogCsv::write(m_store->entries());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        m_desktop.messageBox(this, tr("%1 could not be written (%2).").arg(path, file.errorString()),
                             Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    }
}

void LogWindow::showHelp()
{
    m_desktop.showHelpTopic(HelpContext);
}
