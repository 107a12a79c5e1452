#include "app/PictureWidget.h"

#include <QPainter>

PictureWidget::PictureWidget(const QString &resource, QWidget *parent) : QWidget(parent), m_resource(resource)
{
}

QPixmap PictureWidget::picture(QIcon &icon, const QString &resource, QSize size, qreal devicePixelRatio)
{
    // QIcon, unlike QPixmap, finds the "@2x" copy of a picture by itself.
    if (icon.isNull())
        icon = QIcon(resource);
    return icon.pixmap(size, devicePixelRatio);
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the area, as the form has always drawn its picture.
    painter.drawPixmap(area, picture(m_icon, m_resource, area.size(), devicePixelRatioF()));
}
