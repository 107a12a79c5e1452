#include "app/PictureWidget.h"

#include <QPainter>

CPictureWidget::CPictureWidget(const QString &resource, QWidget *parent)
    : QWidget(parent), m_strResource(resource)
{
}

QPixmap CPictureWidget::Picture(QIcon &icon, const QString &resource, QSize size, qreal devicePixelRatio)
{
    // QIcon, unlike QPixmap, finds the "@2x" copy of a picture by itself.
    if (icon.isNull())
        icon = QIcon(resource);
    return icon.pixmap(size, devicePixelRatio);
}

void CPictureWidget::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the area, as the form has always drawn its picture.
    painter.drawPixmap(area, Picture(m_icon, m_strResource, area.size(), devicePixelRatioF()));
}
