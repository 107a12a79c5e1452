#pragma once
// A picture stretched over the widget's contents rectangle, drawn at the
// screen's pixel ratio: where a twice-sized copy ("name@2x.png") is shipped
// beside the picture, a high-density screen gets that one, so the picture
// stays sharp at 150 % and 200 %. The file is read at the first paint,
// which comes after the window is on the screen.
//
// The pictures are PNG files decoded here with libpng (which Qt's own PNG
// reader is built on), not through Qt's image reader: that one looks
// through every image-format plugin installed, and loads them all, before
// it takes its built-in PNG reader, which would hold up the main window's
// first frame with work that frame does not need.

#include <QPixmap>
#include <QString>
#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(const QString &resource, QWidget *parent = nullptr);

    // What a widget keeps of its picture between paints: the copy read for
    // one pixel ratio.
    struct Held {
        QPixmap pixmap;
        qreal ratio = 0;
    };

    // The picture for a device of `devicePixelRatio`, read on first use and
    // drawn by the caller into the rectangle it fills (the painter scales it
    // there, which costs less than a scaled copy each time the size
    // changes); null when the file is missing or no PNG.
    static QPixmap picture(Held &held, const QString &resource, qreal devicePixelRatio);
    // A PNG file's picture, 32-bit with alpha; null when it does not read.
    static QImage readPng(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    Held m_held;
};
