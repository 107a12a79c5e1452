#pragma once
// The floating output window: a top-level window that mirrors the results
// report in the output font with scrolling of its own. The application
// creates it for the Results page, its Qt parent and one owner, which
// gives it its text and font and shows or hides it through COutputView; the window records its outer
// rectangle in the application each time it is shown or hidden, and its close box only turns the
// application's wish for it off.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "app/OutputScroll.h"
#include "wizard/OutputView.h"

class CReefwickApp;
class QScrollBar;

class COutputWnd : public QWidget, public COutputView {
    Q_OBJECT
public:
    static inline const char *const Title = "Reefwick Output Window";

    // Marks the application's m_bOutputWndExists. The window is created
    // hidden at the application's saved rectangle; `owner` is the Results
    // page, its Qt parent.
    COutputWnd(CReefwickApp *app, QWidget *owner);
    ~COutputWnd() override;

    void ResetView() override;
    // The scroll bars are not re-examined.
    void SetOutputFont(const QFont &font) override;
    // Nothing is redrawn until Refresh.
    void SetText(const std::string &text) override;
    void Refresh() override;
    void SetShown(bool shown) override { setVisible(shown); }

    void OnVScroll(ScrollRequest request, int boxPos = 0);
    void OnHScroll(ScrollRequest request, int boxPos = 0);

    const COutputScroll &Scroll() const { return m_scroll; }
    const std::string &Text() const { return m_strText; }
    // Empty until SetOutputFont: the window's own font is drawn with.
    const std::optional<QFont> &Font() const { return m_font; }
    bool IsMinimized() const { return m_bMinimized; }
    QScrollBar *VerticalBar() const { return m_pVBar; }
    QScrollBar *HorizontalBar() const { return m_pHBar; }
    // The client area: the window without its scroll bars.
    QRect ClientRect() const;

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
    void MeasureFont();
    void ShowHideScrollBars();
    void LayOutBars();
    void OnSize();
    void ApplyBoxPositions();
    void OnBarAction(QScrollBar *bar, int action);
    void OnBarReleased(QScrollBar *bar);
    void OnBarValue(QScrollBar *bar, int value);
    void RecordPlacement();
    void RecordRectangle(const QRect &outer);
    void FitFrameToPlacement();
    void RepaintNow();
    void ScrollByWheel(Qt::Orientation orientation, int angleDelta);

    CReefwickApp *m_pApp;
    COutputScroll m_scroll;
    std::optional<QFont> m_font;
    std::string m_strText;
    bool m_bMinimized = false;
    QScrollBar *m_pVBar = nullptr;
    QScrollBar *m_pHBar = nullptr;
    QWidget *m_pCorner = nullptr;
    // The outer rectangle asked for at creation; the frame's size is known
    // only once the window manager has framed the window.
    QRect m_rectPlacement;
    bool m_bFrameFitted = false;
    // Wheel turns not yet worth a notch, across and down.
    QPoint m_ptWheelRest;
    bool m_bInLayout = false;
};
