#pragma once
// The chart of one quantity of a tank's log over time, drawn with
// QPainter: a time axis with dates, a value axis in the unit shown, the
// keeper's target range as a band, marks where doses and water changes
// were made, and the value under the mouse or the keyboard cursor (Left,
// Right, Home, End). Many readings are drawn as the least and the most of
// each pixel column, so ten thousand of them cost no more than a few
// hundred. The table beside it is the screen reader's way to the same
// numbers; the chart's description says what its cursor is on.

#include <QString>
#include <QWidget>
#include <vector>

class LogChart : public QWidget {
    Q_OBJECT
public:
    struct Point {
        qint64 time; // seconds since 1970 UTC
        double value;
    };
    struct Mark {
        qint64 time;
        bool dose; // else a water change
    };

    explicit LogChart(QWidget *parent = nullptr);

    // `points` sorted by time, values in the unit shown; the band's ends
    // NaN when there is none.
    void setSeries(std::vector<Point> points, std::vector<Mark> marks, const QString &unit, int decimals,
                   double bandLow, double bandHigh);

    // The reading the cursor is on, -1 for none.
    int cursor() const { return m_cursor; }
    void setCursor(int index);
    // "2026-12-01 08:00: 8.25 dKH", empty without a cursor.
    QString cursorText() const;

    QSize sizeHint() const override { return {560, 260}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

signals:
    void cursorMoved(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF plotArea() const;
    double xOf(qint64 time, const QRectF &area) const;
    double yOf(double value, const QRectF &area) const;
    void fitRanges();

    std::vector<Point> m_points;
    std::vector<Mark> m_marks;
    QString m_unit;
    int m_decimals = 2;
    double m_bandLow = 0.0;
    double m_bandHigh = 0.0;
    bool m_hasBand = false;
    qint64 m_timeFrom = 0;
    qint64 m_timeTo = 1;
    double m_valueFrom = 0.0;
    double m_valueTo = 1.0;
    double m_valueStep = 0.5;
    int m_cursor = -1;
};
