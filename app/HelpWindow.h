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

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const char *const Title = "Reefwick Help";

    explicit HelpWindow(Desktop &desktop, QWidget *parent = nullptr);

    // The resource of a context number; the contents for a number that has
    // no topic of its own.
    static QUrl topicUrl(int contextId);
    static QUrl contentsUrl();

    // Shows the window in front at the topic (0 = the contents).
    void showTopic(int contextId);
    void showContents() { showTopic(0); }

    QTextBrowser *browser() const { return m_browser; }

private:
    void openLink(const QUrl &link);
    void navigate(const QUrl &url);
    void updateButtons();

    Desktop &m_desktop;
    QTextBrowser *m_browser = nullptr;
    QToolButton *m_contentsButton = nullptr;
    QToolButton *m_backButton = nullptr;
    QToolButton *m_forwardButton = nullptr;
};
