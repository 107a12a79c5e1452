#include "app/LogChart.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/LogText.h"

namespace {

constexpr qint64 Hour = 3600;
constexpr qint64 Day = 86400;

// 1, 2 or 5 times a power of ten, near `rough`.
double niceStep(double rough)
{
    if (!(rough > 0.0))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double scaled = rough / power;
    return (scaled <= 1.0 ? 1.0 : scaled <= 2.0 ? 2.0 : scaled <= 5.0 ? 5.0 : 10.0) * power;
}

QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
}

} // namespace

LogChart::LogChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("logChart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LogChart::setSeries(std::vector<Point> points, std::vector<Mark> marks, const QString &unit,
                         int decimals, double bandLow, double bandHigh)
{
    m_points = std::move(points);
    m_marks = std::move(marks);
    m_unit = unit;
    m_decimals = decimals;
    m_hasBand = std::isfinite(bandLow) && std::isfinite(bandHigh) && bandLow < bandHigh;
    m_bandLow = bandLow;
    m_bandHigh = bandHigh;
    fitRanges();
    m_cursor = m_points.empty() ? -1 : static_cast<int>(m_points.size()) - 1;
    setAccessibleDescription(cursorText());
    update();
}

void LogChart::fitRanges()
{
    if (m_points.empty()) {
        m_timeFrom = 0;
        m_timeTo = 1;
        m_valueFrom = 0.0;
        m_valueTo = 1.0;
        return;
    }
    m_timeFrom = m_points.front().time;
    m_timeTo = m_points.back().time;
    if (m_timeTo - m_timeFrom < Day) {
        m_timeFrom -= Day / 2;
        m_timeTo += Day / 2;
    }
    double low = m_points.front().value;
    double high = low;
    for (const Point &p : m_points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    if (m_hasBand) {
        low = std::min(low, m_bandLow);
        high = std::max(high, m_bandHigh);
    }
    if (high - low < 1e-9) {
        const double pad = std::max(std::fabs(low) * 0.05, 0.1);
        low -= pad;
        high += pad;
    }
    m_valueStep = niceStep((high - low) / 5.0);
    m_valueFrom = std::floor(low / m_valueStep) * m_valueStep;
    m_valueTo = std::ceil(high / m_valueStep) * m_valueStep;
}

QRectF LogChart::plotArea() const
{
    const QFontMetrics metrics(font());
    const double left = metrics.horizontalAdvance(QStringLiteral("00000.00")) + 12;
    const double bottom = metrics.height() * 2 + 8;
    const double top = metrics.height() + 8;
    return QRectF(left, top, std::max(10.0, width() - left - 12.0), std::max(10.0, height() - top - bottom));
}

double LogChart::xOf(qint64 time, const QRectF &area) const
{
    return area.left() + area.width() * static_cast<double>(time - m_timeFrom) /
                             static_cast<double>(std::max<qint64>(1, m_timeTo - m_timeFrom));
}

double LogChart::yOf(double value, const QRectF &area) const
{
    return area.bottom() - area.height() * (value - m_valueFrom) / std::max(1e-12, m_valueTo - m_valueFrom);
}

void LogChart::setCursor(int index)
{
    if (m_points.empty())
        index = -1;
    else
        index = std::clamp(index, 0, static_cast<int>(m_points.size()) - 1);
    if (index == m_cursor)
        return;
    m_cursor = index;
    const QString text = cursorText();
    setAccessibleDescription(text);
    emit cursorMoved(text);
    update();
}

QString LogChart::cursorText() const
{
    if (m_cursor < 0)
        return {};
    const Point &p = m_points[static_cast<std::size_t>(m_cursor)];
    const QString when = QLocale().toString(localTime(p.time), QLocale::ShortFormat);
    const QString value = LogText::number(p.value, m_decimals);
    return m_unit.isEmpty() ? tr("%1: %2").arg(when, value) : tr("%1: %2 %3").arg(when, value, m_unit);
}

void LogChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.base());
    const QRectF area = plotArea();
    const QFontMetrics metrics(font());
    if (m_points.empty()) {
        painter.setPen(pal.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, tr("No readings of this quantity yet."));
        return;
    }

    // The target range, behind everything.
    if (m_hasBand) {
        QColor band(60, 170, 90, 50);
        const double top = yOf(std::min(m_bandHigh, m_valueTo), area);
        const double bottom = yOf(std::max(m_bandLow, m_valueFrom), area);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top), band);
    }

    // The value axis: lines and labels at each step.
    QColor grid = pal.color(QPalette::Text);
    grid.setAlpha(40);
    const int valueDecimals = std::max(0, static_cast<int>(-std::floor(std::log10(m_valueStep) + 1e-9)));
    painter.setPen(pal.color(QPalette::Text));
    for (double v = m_valueFrom; v <= m_valueTo + m_valueStep * 1e-6; v += m_valueStep) {
        const double y = yOf(v, area);
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, LogText::number(v, valueDecimals));
    }
    if (!m_unit.isEmpty())
        painter.drawText(QRectF(0, 0, area.left() - 6, metrics.height() + 4), Qt::AlignRight | Qt::AlignTop,
                         m_unit);

    // The time axis: a step of hours, days, weeks or months, at most about
    // one label per 90 pixels.
    const qint64 span = m_timeTo - m_timeFrom;
    const qint64 steps[] = {Hour,    3 * Hour, 6 * Hour, 12 * Hour, Day,       2 * Day,
                            7 * Day, 14 * Day, 30 * Day, 91 * Day,  182 * Day, 365 * Day};
    const double labels = std::max(2.0, area.width() / 90.0);
    qint64 step = steps[std::size(steps) - 1];
    for (qint64 s : steps) {
        if (span / s <= labels) {
            step = s;
            break;
        }
    }
    const QDateTime first = localTime(m_timeFrom);
    QDateTime tick = step >= Day ? QDateTime(first.date(), QTime(0, 0))
                                 : QDateTime(first.date(), QTime(first.time().hour(), 0));
    if (step >= 30 * Day)
        tick = QDateTime(QDate(first.date().year(), first.date().month(), 1), QTime(0, 0));
    painter.setPen(pal.color(QPalette::Text));
    for (int guard = 0; guard < 400 && tick.toSecsSinceEpoch() <= m_timeTo; ++guard) {
        const qint64 t = tick.toSecsSinceEpoch();
        if (t >= m_timeFrom) {
            const double x = xOf(t, area);
            painter.setPen(grid);
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            painter.setPen(pal.color(QPalette::Text));
            const QString label = step < Day ? QLocale().toString(tick.time(), QLocale::ShortFormat)
                                             : QLocale().toString(tick.date(), QLocale::ShortFormat);
            painter.drawText(QRectF(x - 60, area.bottom() + 4, 120, metrics.height()), Qt::AlignHCenter,
                             label);
        }
        if (step >= 365 * Day)
            tick = tick.addYears(1);
        else if (step >= 30 * Day)
            tick = tick.addMonths(static_cast<int>(step / (30 * Day)));
        else
            tick = tick.addSecs(step);
    }
    painter.drawRect(area);

    // Doses as triangles on the time axis, water changes as dashed lines.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Mark &mark : m_marks) {
        if (mark.time < m_timeFrom || mark.time > m_timeTo)
            continue;
        const double x = xOf(mark.time, area);
        if (mark.dose) {
            QPainterPath triangle;
            triangle.moveTo(x, area.bottom() - 9);
            triangle.lineTo(x - 5, area.bottom());
            triangle.lineTo(x + 5, area.bottom());
            triangle.closeSubpath();
            painter.fillPath(triangle, QColor(200, 110, 20));
        } else {
            painter.setPen(QPen(QColor(30, 120, 200), 1.5, Qt::DashLine));
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }

    // The readings: each pixel column's first, least, most and last value,
    // so that a column of a thousand readings is four points.
    QPolygonF line;
    line.reserve(static_cast<int>(
        std::min<std::size_t>(m_points.size(), 4 * static_cast<std::size_t>(area.width() + 2))));
    int column = std::numeric_limits<int>::min();
    double low = 0, high = 0, last = 0;
    auto flush = [&](double x) {
        if (column == std::numeric_limits<int>::min())
            return;
        line << QPointF(x, yOf(low, area)) << QPointF(x, yOf(high, area)) << QPointF(x, yOf(last, area));
    };
    double columnX = 0;
    for (const Point &p : m_points) {
        const double x = xOf(p.time, area);
        const int c = static_cast<int>(std::floor(x));
        if (c != column) {
            flush(columnX);
            column = c;
            columnX = x;
            low = high = last = p.value;
            line << QPointF(x, yOf(p.value, area));
        } else {
            low = std::min(low, p.value);
            high = std::max(high, p.value);
            last = p.value;
        }
    }
    flush(columnX);
    // A dense line is drawn as one-pixel segments without antialiasing: the
    // stroker's wide, smoothed joins cost a hundred times more there and
    // show nothing at that density.
    const bool dense = line.size() > area.width();
    painter.setRenderHint(QPainter::Antialiasing, !dense);
    QPen linePen(pal.color(QPalette::Highlight), dense ? 1 : 2);
    linePen.setCosmetic(dense);
    painter.setPen(linePen);
    painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_points.size() <= static_cast<std::size_t>(area.width() / 6)) {
        painter.setBrush(pal.color(QPalette::Highlight));
        for (const Point &p : m_points)
            painter.drawEllipse(QPointF(xOf(p.time, area), yOf(p.value, area)), 3, 3);
    }

    // The cursor and its value.
    if (m_cursor >= 0) {
        const Point &p = m_points[static_cast<std::size_t>(m_cursor)];
        const QPointF at(xOf(p.time, area), yOf(p.value, area));
        painter.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
        painter.setPen(QPen(pal.color(QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 5, 5);
        painter.drawText(QRectF(area.left(), 2, area.width(), metrics.height() + 4),
                         Qt::AlignLeft | Qt::AlignTop, cursorText());
    }
    if (hasFocus()) {
        painter.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LogChart::mouseMoveEvent(QMouseEvent *event)
{
    if (m_points.empty())
        return;
    const QRectF area = plotArea();
    const double share = (event->position().x() - area.left()) / area.width();
    const qint64 time = m_timeFrom + static_cast<qint64>(share * static_cast<double>(m_timeTo - m_timeFrom));
    const auto after = std::lower_bound(m_points.begin(), m_points.end(), time,
                                        [](const Point &p, qint64 t) { return p.time < t; });
    auto index = static_cast<int>(after - m_points.begin());
    if (after == m_points.end() || (index > 0 && time - (after - 1)->time < after->time - time))
        --index;
    setCursor(index);
}

void LogChart::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(m_points.size());
    switch (event->key()) {
    case Qt::Key_Left:
        setCursor(m_cursor - 1);
        break;
    case Qt::Key_Right:
        setCursor(m_cursor + 1);
        break;
    case Qt::Key_PageUp:
        setCursor(m_cursor - std::max(1, count / 10));
        break;
    case Qt::Key_PageDown:
        setCursor(m_cursor + std::max(1, count / 10));
        break;
    case Qt::Key_Home:
        setCursor(0);
        break;
    case Qt::Key_End:
        setCursor(count - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
