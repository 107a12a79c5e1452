#pragma once
// The help window: a window of its own that shows the HTML help topics
// shipped as resources under ":/help/". The program opens it at a topic's
// context number (the pages are 1 to 5, the Units dialog 10) or at the
// contents; links between topics stay in the window, web links go to the
// browser through the Desktop.

#include <QUrl>
#include <QWidget>

class Desktop;
class QTextBrowser;
class QToolButton;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const char *const Title = "Reefwick Help";

    explicit CHelpWindow(Desktop &desktop, QWidget *parent = nullptr);

    // The resource of a context number; the contents for a number that has
    // no topic of its own.
    static QUrl TopicUrl(int contextId);
    static QUrl ContentsUrl();

    // Shows the window in front at the topic (0 = the contents).
    void ShowTopic(int contextId);
    void ShowContents() { ShowTopic(0); }

    QTextBrowser *Browser() const { return m_pBrowser; }

private:
    void OpenLink(const QUrl &link);
    void Navigate(const QUrl &url);
    void UpdateButtons();

    Desktop &m_desktop;
    QTextBrowser *m_pBrowser = nullptr;
    QToolButton *m_btnContents = nullptr;
    QToolButton *m_btnBack = nullptr;
    QToolButton *m_btnForward = nullptr;
};
