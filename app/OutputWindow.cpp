#include "app/OutputWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/Preferences.h"

namespace {
constexpr int BoxRange = 100;

QScrollBar *makeBar(Qt::Orientation orientation, const char *name, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, BoxRange);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    // Keys belong to the window, which pages by its own rules.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    return bar;
}

// What a scroll bar's action asks of the text.
ScrollRequest requestOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollRequest::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollRequest::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollRequest::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollRequest::PageForward;
    case QAbstractSlider::SliderToMinimum:
        return ScrollRequest::ToStart;
    case QAbstractSlider::SliderToMaximum:
        return ScrollRequest::ToEnd;
    case QAbstractSlider::SliderMove:
        return ScrollRequest::BoxDragged;
    default:
        return ScrollRequest::EndScroll;
    }
}

// The window's flags. Of the top-level kinds only a dialog is handed to an
// X11 window manager as transient for its owner (a plain window carries no
// WM_TRANSIENT_FOR), and without it the window sinks behind the main window
// at the first click there and stays on the screen when that is minimised.
// The hints give it back what a dialog lacks: both boxes and a sizing border.
constexpr Qt::WindowFlags WindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                        Qt::WindowCloseButtonHint;

// The saved outer rectangle made fit for `area`, the available part of a
// screen. The settings may hold any four numbers: the sides are taken in 64
// bits (right minus left of two ints overflows one), an inverted or empty
// side gets a small usable size, a side larger than the area shrinks to it,
// and the window is moved until it lies inside.
QRect fitPlacement(long long left, long long top, long long right, long long bottom, const QRect &area)
{
    constexpr long long MinimumSide = 100;
    auto fit = [](long long start, long long extent, int areaStart, int areaExtent) {
        if (extent <= 0)
            extent = MinimumSide;
        extent = std::min<long long>(extent, areaExtent);
        start = std::clamp(start, (long long)areaStart, (long long)areaStart + areaExtent - extent);
        return std::pair(int(start), int(extent));
    };
    const auto [x, width] = fit(left, right - left, area.left(), area.width());
    const auto [y, height] = fit(top, bottom - top, area.top(), area.height());
    return QRect(x, y, width, height);
}

// The available area of the screen the rectangle's middle lies on, else of
// the owner's screen.
QRect availableArea(long long left, long long top, long long right, long long bottom, const QWidget *owner)
{
    auto middle = [](long long a, long long b) {
        return int(std::clamp((a + b) / 2, (long long)INT_MIN, (long long)INT_MAX));
    };
    const QScreen *screen = QGuiApplication::screenAt(QPoint(middle(left, right), middle(top, bottom)));
    if (!screen && owner)
        screen = owner->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

OutputWindow::OutputWindow(Preferences &preferences, QWidget *owner)
    : QWidget(owner, WindowFlags), m_preferences(preferences)
{
    setObjectName(QStringLiteral("outputWindow"));
    setWindowTitle(tr(Title));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window mirrors the Results page; the keyboard stays with the
    // page, whose Alt+C would otherwise go to the mirror.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_verticalBar = makeBar(Qt::Vertical, "outputVScroll", this);
    m_horizontalBar = makeBar(Qt::Horizontal, "outputHScroll", this);
    m_corner = new QWidget(this);
    m_corner->setAutoFillBackground(true);
    m_corner->hide();
    for (QScrollBar *bar : {m_verticalBar, m_horizontalBar}) {
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int action) { onBarAction(bar, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar] { onBarReleased(bar); });
        connect(bar, &QAbstractSlider::valueChanged, this,
                [this, bar](int value) { onBarValue(bar, value); });
        bar->installEventFilter(this);
    }

    // The saved rectangle is the outer one; until the window manager has
    // framed the window its frame is unknown, so the client takes the
    // whole size for now (fitFrameToPlacement corrects it).
    const WindowEdges &stored = m_preferences.outputWindowEdges();
    const long long left = stored.left, top = stored.top, right = stored.right, bottom = stored.bottom;
    m_placement = fitPlacement(left, top, right, bottom, availableArea(left, top, right, bottom, owner));
    // The client's rectangle, not a frame's position through move(): Qt
    // would correct a frame's position once the frame is known, and the
    // window manager moves the window by its frame a second time, so it
    // would stand a title bar lower than asked.
    setGeometry(m_placement);
    // A rectangle that had to be made fit is kept as the window stands, so
    // that the numbers written back at the end describe a real window (one
    // that fitted is written back as it was read).
    recordRectangle(m_placement);
}

QRect OutputWindow::clientRect() const
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QRect client = rect();
    if (!m_verticalBar->isHidden())
        client.setRight(client.right() - extent);
    if (!m_horizontalBar->isHidden())
        client.setBottom(client.bottom() - extent);
    return client;
}

void OutputWindow::resetView()
{
    m_scroll.resetView();
    for (QScrollBar *bar : {m_verticalBar, m_horizontalBar}) {
        bar->setRange(0, BoxRange);
        bar->setValue(0);
    }
    update();
}

void OutputWindow::setOutputFont(const QFont &font)
{
    m_font = font;
    measureFont();
    m_scroll.computeExtent();
    repaintNow();
}

void OutputWindow::setText(const std::string &text)
{
    m_text = text;
}

void OutputWindow::refresh()
{
    m_scroll.setText(m_text);
    measureFont();
    m_scroll.computeExtent();
    neededBars();
    repaintNow();
}

void OutputWindow::measureFont()
{
    const QFontMetrics metrics(m_font ? *m_font : font());
    m_scroll.setFontMeasures(metrics.height() + metrics.leading(), metrics.averageCharWidth());
    const QRect client = clientRect();
    m_scroll.setViewSize(client.width(), client.height());
}

void OutputWindow::neededBars()
{
    OutputScroll::BarVisibility bars = m_scroll.neededBars();
    // A bar that comes or goes changes the client area, which is a resize
    // of its own; a few rounds settle it (each bar can change once).
    for (int round = 0; round < 3; ++round) {
        const bool changed =
            m_horizontalBar->isHidden() == bars.horizontal || m_verticalBar->isHidden() == bars.vertical;
        if (!changed)
            break;
        m_horizontalBar->setVisible(bars.horizontal);
        m_verticalBar->setVisible(bars.vertical);
        layOutBars();
        const QRect client = clientRect();
        bars = m_scroll.resize(client.width(), client.height());
    }
    applyBoxPositions();
}

void OutputWindow::layOutBars()
{
    if (m_inLayout)
        return;
    m_inLayout = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool vertical = !m_verticalBar->isHidden();
    const bool horizontal = !m_horizontalBar->isHidden();
    m_verticalBar->setGeometry(width() - extent, 0, extent, height() - (horizontal ? extent : 0));
    m_horizontalBar->setGeometry(0, height() - extent, width() - (vertical ? extent : 0), extent);
    m_corner->setGeometry(width() - extent, height() - extent, extent, extent);
    m_corner->setVisible(vertical && horizontal);
    m_inLayout = false;
}

void OutputWindow::fitScrollBars()
{
    if (m_minimized)
        return;
    layOutBars();
    const QRect client = clientRect();
    m_scroll.resize(client.width(), client.height());
    neededBars();
    repaintNow();
}

void OutputWindow::applyBoxPositions()
{
    m_verticalBar->setSliderPosition(m_scroll.verticalPercent());
    m_horizontalBar->setSliderPosition(m_scroll.horizontalPercent());
}

void OutputWindow::scrollVertically(ScrollRequest request, int boxPos)
{
    if (m_scroll.scrollVertically(request, boxPos).changed) {
        applyBoxPositions();
        repaintNow();
    }
}

void OutputWindow::scrollHorizontally(ScrollRequest request, int boxPos)
{
    if (m_scroll.scrollHorizontally(request, boxPos).changed) {
        applyBoxPositions();
        repaintNow();
    }
}

void OutputWindow::onBarAction(QScrollBar *bar, int action)
{
    const ScrollRequest request = requestOf(action);
    // While the box is dragged it follows the mouse and the text stays;
    // the release decides.
    if (request == ScrollRequest::BoxDragged)
        return;
    if (bar == m_verticalBar)
        scrollVertically(request);
    else
        scrollHorizontally(request);
    // The bar applies its own step after this signal; the box must stand
    // where the text says instead.
    applyBoxPositions();
}

void OutputWindow::onBarReleased(QScrollBar *bar)
{
    if (bar == m_verticalBar)
        scrollVertically(ScrollRequest::BoxReleased, bar->sliderPosition());
    else
        scrollHorizontally(ScrollRequest::BoxReleased, bar->sliderPosition());
}

void OutputWindow::onBarValue(QScrollBar *bar, int value)
{
    // The bar's "Scroll here" sets the box without an action or a release;
    // the text follows as if the box had been released there. A box that
    // only follows the text (or the mouse, while dragged) has nothing to add.
    const int textPosition = bar == m_verticalBar ? m_scroll.verticalPercent() : m_scroll.horizontalPercent();
    if (bar->isSliderDown() || value == textPosition)
        return;
    if (bar == m_verticalBar)
        scrollVertically(ScrollRequest::BoxReleased, value);
    else
        scrollHorizontally(ScrollRequest::BoxReleased, value);
}

void OutputWindow::repaintNow()
{
    if (isVisible())
        repaint();
    else
        update();
}

void OutputWindow::paintEvent(QPaintEvent *)
{
    // A window manager frames the window before it maps it, and may tell
    // of the frame by nothing but that: the first paint is the first moment
    // the frame is sure to be known. Fitted later, not from inside the paint.
    if (!m_frameFitted)
        QTimer::singleShot(0, this, &OutputWindow::fitFrameToPlacement);
    QPainter painter(this);
    const QRect client = clientRect();
    painter.fillRect(client, Qt::white);
    if (m_minimized)
        return;
    painter.setClipRect(client);
    painter.setFont(m_font ? *m_font : font());
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    const int lineHeight = m_scroll.lineHeight();
    const int first = m_scroll.firstVisibleChar();
    const auto &lines = m_scroll.lines();
    for (int i = 0; i < static_cast<int>(lines.size()) && i * lineHeight < m_scroll.contentHeight(); ++i) {
        const int top = i * lineHeight;
        // A line partly scrolled off at the top is not drawn.
        if (top < m_scroll.scrollY())
            continue;
        const int y = top - m_scroll.scrollY();
        if (y >= client.height())
            break;
        const std::string &line = lines[std::size_t(i)];
        if (first < static_cast<int>(line.size()))
            painter.drawText(QPoint(0, y + ascent),
                             QString::fromLatin1(line.data() + first, qsizetype(line.size()) - first));
    }
}

void OutputWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->spontaneous())
        followWindowManager();
    fitScrollBars();
}

void OutputWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (event->spontaneous())
        followWindowManager();
}

namespace {

// A Wayland compositor keeps the places of windows to itself: what Qt then
// reports as a move is no place the user chose.
bool windowSystemTellsPositions()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void OutputWindow::followWindowManager()
{
    // A window manager that frames the window after it is shown tells of
    // the frame by moving or resizing it.
    fitFrameToPlacement();
    // Once the frame is fitted, a move or resize from outside is the user's
    // (a drag, a keyboard move): it is kept at once, so that leaving the
    // program with the window where it now stands stores that place.
    if (m_frameFitted && isVisible() && !isMinimized() && windowSystemTellsPositions())
        recordPlacement();
}

void OutputWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        scrollVertically(ScrollRequest::PageBack);
        break;
    case Qt::Key_PageDown:
        scrollVertically(ScrollRequest::PageForward);
        break;
    case Qt::Key_Home:
        scrollVertically(ScrollRequest::ToStart);
        break;
    case Qt::Key_End:
        scrollVertically(ScrollRequest::ToEnd);
        break;
    case Qt::Key_Up:
        scrollVertically(ScrollRequest::LineBack);
        break;
    case Qt::Key_Down:
        scrollVertically(ScrollRequest::LineForward);
        break;
    // A whole view width: one character per key press would crawl.
    case Qt::Key_Left:
        scrollHorizontally(ScrollRequest::PageBack);
        break;
    case Qt::Key_Right:
        scrollHorizontally(ScrollRequest::PageForward);
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void OutputWindow::wheelEvent(QWheelEvent *event)
{
    // A wheel scrolls lines as the desktop asks, through the same line steps
    // as the bars' arrows; a wheel turned sideways (or with Alt) scrolls
    // across.
    const QPoint delta = event->angleDelta();
    if (delta.y() != 0 && !(event->modifiers() & Qt::AltModifier))
        scrollByWheel(Qt::Vertical, delta.y());
    else
        scrollByWheel(Qt::Horizontal, delta.x() != 0 ? delta.x() : delta.y());
    event->accept();
}

void OutputWindow::scrollByWheel(Qt::Orientation orientation, int angleDelta)
{
    // A touchpad reports a notch in many small steps: they add up, or a
    // gentle stroke would never scroll at all.
    int &rest = orientation == Qt::Vertical ? m_wheelRest.ry() : m_wheelRest.rx();
    rest += angleDelta;
    const int notches = rest / QWheelEvent::DefaultDeltasPerStep;
    rest -= notches * QWheelEvent::DefaultDeltasPerStep;
    const int lines = notches * QApplication::wheelScrollLines();
    const ScrollRequest request = lines > 0 ? ScrollRequest::LineBack : ScrollRequest::LineForward;
    for (int i = 0; i < std::abs(lines); ++i) {
        if (orientation == Qt::Vertical)
            scrollVertically(request);
        else
            scrollHorizontally(request);
    }
}

bool OutputWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over a bar would move its box by itself; let it scroll the
    // text along that bar instead.
    if (event->type() == QEvent::Wheel && (watched == m_verticalBar || watched == m_horizontalBar)) {
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        scrollByWheel(watched == m_verticalBar ? Qt::Vertical : Qt::Horizontal,
                      delta.y() != 0 ? delta.y() : delta.x());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OutputWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitFrameToPlacement();
    // Only our own show and hide calls record the place: the window
    // system's (minimising, a desktop switch) say nothing about where the
    // user wants the window.
    if (!event->spontaneous())
        recordPlacement();
}

void OutputWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        recordPlacement();
}

void OutputWindow::closeEvent(QCloseEvent *event)
{
    // The close box only turns the wish off; the page hides the window and
    // keeps it with its text for the next time.
    event->ignore();
    if (isVisible())
        m_preferences.setOutputWindowWanted(false);
}

void OutputWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimized = m_minimized;
        m_minimized = isMinimized();
        if (wasMinimized && !m_minimized)
            fitScrollBars();
    }
}

void OutputWindow::recordPlacement()
{
    recordRectangle(frameGeometry());
}

void OutputWindow::recordRectangle(const QRect &outer)
{
    m_preferences.setOutputWindowEdges(
        {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()});
}

void OutputWindow::fitFrameToPlacement()
{
    if (m_frameFitted || !isVisible())
        return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (margins.isNull())
        return;
    // Once: from now on the window is where the user puts it.
    m_frameFitted = true;
    const QRect fitted = m_placement.marginsRemoved(margins);
    // Framed where it was asked for, the frame stands at the stored corner
    // (give or take its own border) and only the client moves in by the
    // frame. A frame farther off was moved there (a window manager that
    // tells of its frame late is first heard of in the user's drag), and
    // the move stands: only the size comes down to the stored one less the
    // frame.
    const QPoint off = frame.topLeft() - m_placement.topLeft();
    if (std::abs(off.x()) <= margins.left() + margins.right() &&
        std::abs(off.y()) <= margins.top() + margins.bottom())
        setGeometry(fitted);
    else
        resize(fitted.size());
}
