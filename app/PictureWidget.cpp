#include "app/PictureWidget.h"

#include <QFile>
#include <QPainter>
#include <png.h>

PictureWidget::PictureWidget(const QString &resource, QWidget *parent) : QWidget(parent), m_resource(resource)
{
}

QImage PictureWidget::readPng(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size())))
        return {};
    // QImage's 32-bit formats hold one word a pixel, 0xAARRGGBB: in memory
    // B, G, R, A on a little-endian machine (an opaque picture's alpha is
    // 255 throughout).
    const bool opaque = !(png.format & PNG_FORMAT_FLAG_ALPHA);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png.format = PNG_FORMAT_BGRA;
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    // A picture without alpha is read as opaque pixels, which Qt scales and
    // draws on its fastest path.
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull() || !png_image_finish_read(&png, nullptr, image.bits(),
                                                 static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return opaque ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap PictureWidget::picture(Held &held, const QString &resource, qreal devicePixelRatio)
{
    if (held.ratio == devicePixelRatio)
        return held.pixmap;
    QImage image;
    if (devicePixelRatio > 1.0 && resource.endsWith(QLatin1String(".png"))) {
        image = readPng(resource.chopped(4) + QStringLiteral("@2x.png"));
        image.setDevicePixelRatio(2.0);
    }
    if (image.isNull())
        image = readPng(resource);
    held.pixmap = QPixmap::fromImage(std::move(image));
    held.ratio = devicePixelRatio;
    return held.pixmap;
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the area, as the form has always drawn its picture.
    painter.drawPixmap(area, picture(m_held, m_resource, devicePixelRatioF()));
}
