#include "app/WaterGroup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QLayoutItem>

#include "app/DecimalSpinBox.h"

namespace {
class WaterFigureAccessible : public QAccessibleWidget {
public:
    explicit WaterFigureAccessible(QWidget *figure) : QAccessibleWidget(figure, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *createFigureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("WaterFigure") && object->isWidgetType())
        return new WaterFigureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

WaterFigure::WaterFigure(QWidget *parent) : QLabel(parent)
{
    // Qt asks the factories for each object's own class before its base
    // classes', so this one answers for the figures alone, whenever it is
    // installed before a screen reader first asks.
    static const bool installed = [] {
        QAccessible::installFactory(&createFigureAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

WaterGroup::WaterGroup(const QString &title, const WaterTank &water, QWidget *parent)
    : QGroupBox(title, parent), m_water(water), m_grid(new QGridLayout(this))
{
}

DecimalSpinBox *WaterGroup::addSpinBox(const char *objectName, const QString &accessibleName, double low,
                                       double high, int decimals, double step, const QString &unit,
                                       double value)
{
    auto *box = new DecimalSpinBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->note()->setObjectName(QLatin1String(objectName) + QLatin1String("Note"));
    box->setAccessibleName(accessibleName);
    box->setDecimals(decimals);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setUnit(unit);
    box->setAlignment(Qt::AlignRight);
    box->setValue(value);
    connect(box, &DecimalSpinBox::edited, this, [this, box] { entryChanged(box); });
    return box;
}

QLabel *WaterGroup::addFigure(const char *objectName)
{
    auto *figure = new WaterFigure(this);
    figure->setObjectName(QLatin1String(objectName));
    return figure;
}

QLabel *WaterGroup::addCaption(const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, this);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

std::string WaterGroup::waterLines(const WaterText::Request &request) const
{
    TankResults results;
    results.waterVolume = m_water.m_volume;
    return WaterText::waterLines(m_water.m_tank, results, request, m_water.m_units);
}

void WaterGroup::entryChanged(DecimalSpinBox *)
{
    refresh();
}

int WaterGroup::captionWidth() const
{
    int width = 0;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Items spanning the columns do not count: they are not captions.
        int rowSpan = 0, columnSpan = 0, at = 0, column = 0;
        const QLayoutItem *item = m_grid->itemAtPosition(row, 0);
        if (!item || !item->widget())
            continue;
        m_grid->getItemPosition(m_grid->indexOf(item->widget()), &at, &column, &rowSpan, &columnSpan);
        if (columnSpan == 1)
            width = std::max(width, item->sizeHint().width());
    }
    return width;
}

void WaterGroup::setCaptionWidth(int width)
{
    m_grid->setColumnMinimumWidth(0, width);
}
