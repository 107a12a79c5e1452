#include "app/WaterGroup.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>

#include "app/DecimalSpinBox.h"

WaterGroup::WaterGroup(const QString &title, const WaterTank &water, QWidget *parent)
    : QGroupBox(title, parent), m_water(water), m_grid(new QGridLayout(this))
{
}

QDoubleSpinBox *WaterGroup::addSpinBox(const char *objectName, const QString &accessibleName, double low,
                                       double high, int decimals, double step, const QString &suffix,
                                       double value)
{
    auto *box = new DecimalSpinBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(accessibleName);
    box->setDecimals(decimals);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight);
    box->setValue(value);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { entryChanged(box); });
    return box;
}

QLabel *WaterGroup::addFigure(const char *objectName)
{
    auto *figure = new QLabel(this);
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

void WaterGroup::entryChanged(QDoubleSpinBox *)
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
