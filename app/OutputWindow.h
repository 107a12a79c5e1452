#pragma once
// The floating output window: a top-level window that mirrors the results
// report in the output font with scrolling of its own. The application
// creates it for the Results page, its Qt parent and one owner, which
// gives it its text and font and shows or hides it through OutputView; the window records its outer
// rectangle in the application each time it is shown or hidden, and its close box only turns the
// application's wish for it off.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "app/OutputScroll.h"
#include "sheet/OutputView.h"

class Preferences;
class QScrollBar;

class OutputWindow : public QWidget, public OutputView {
    Q_OBJECT
public:
    static inline const char *const Title = QT_TRANSLATE_NOOP("OutputWindow", "Reefwick Output Window");

    // Marks the application's m_outputWindowExists. The window is created
    // hidden at the application's saved rectangle; `owner` is the Results
    // page, its Qt parent.
    // Placed where the preferences keep the window; records its place there.
    OutputWindow(Preferences &preferences, QWidget *owner);

    void resetView() override;
    // The scroll bars are not re-examined.
    void setOutputFont(const QFont &font) override;
    // Nothing is redrawn until Refresh.
    void setText(const std::string &text) override;
    void refresh() override;
    void setShown(bool shown) override { setVisible(shown); }

    void scrollVertically(ScrollRequest request, int boxPos = 0);
    void scrollHorizontally(ScrollRequest request, int boxPos = 0);

    const OutputScroll &scrollState() const { return m_scroll; }
    const std::string &text() const { return m_text; }
    // Empty until setOutputFont: the window's own font is drawn with.
    const std::optional<QFont> &reportFont() const { return m_font; }
    bool minimizedSeen() const { return m_minimized; }
    QScrollBar *verticalBar() const { return m_verticalBar; }
    QScrollBar *horizontalBar() const { return m_horizontalBar; }
    // The client area: the window without its scroll bars.
    QRect clientRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void measureFont();
    void neededBars();
    void layOutBars();
    void fitScrollBars();
    void applyBoxPositions();
    void onBarAction(QScrollBar *bar, int action);
    void onBarReleased(QScrollBar *bar);
    void onBarValue(QScrollBar *bar, int value);
    void recordPlacement();
    void recordRectangle(const QRect &outer);
    void fitFrameToPlacement();
    // A spontaneous move or resize: the frame fitted, or the user's new place kept.
    void followWindowManager();
    void repaintNow();
    void scrollByWheel(Qt::Orientation orientation, int angleDelta);

    Preferences &m_preferences;
    OutputScroll m_scroll;
    std::optional<QFont> m_font;
    std::string m_text;
    bool m_minimized = false;
    QScrollBar *m_verticalBar = nullptr;
    QScrollBar *m_horizontalBar = nullptr;
    QWidget *m_corner = nullptr;
    // The outer rectangle asked for at creation; the frame's size is known
    // only once the window manager has framed the window.
    QRect m_placement;
    bool m_frameFitted = false;
    // Wheel turns not yet worth a notch, across and down.
    QPoint m_wheelRest;
    bool m_inLayout = false;
};
