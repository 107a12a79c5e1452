#pragma once
// A picture stretched over the widget's contents rectangle, drawn at the
// screen's pixel ratio: where a twice-sized copy ("name@2x.png") is shipped
// beside the picture, a high-density screen gets that one, so the picture
// stays sharp at 150 % and 200 %. The file is read at the first paint,
// which comes after the window is on the screen.

#include <QIcon>
#include <QString>
#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(const QString &resource, QWidget *parent = nullptr);

    // The picture at `size` (device-independent pixels) for a device of
    // `devicePixelRatio`, read on first use.
    static QPixmap picture(QIcon &icon, const QString &resource, QSize size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QIcon m_icon;
};
