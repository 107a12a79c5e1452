#pragma once
// The help window: a window of its own that shows the HTML help topics
// shipped as resources under ":/help/". The program opens it at a topic's
// context number (the pages are 1 to 5, the Units dialog 10) or at the
// contents; links between topics stay in the window, web links go to the
// browser through the Desktop.
//
// A translated topic lives under ":/help/<language>/" with the English
// one's file name, links and anchors, so that a link followed from it stays
// in the same language. A topic that has no translation yet is shown in
// English rather than not at all.
//
// Help asked for while a modal dialog is up (F1 in Wall Strength, say)
// would be blocked by that dialog, its links and scroll bars dead until the
// dialog closed: while the dialog is shown, the window is the dialog's own
// child window, which the dialog lets through, standing beside it rather
// than under it. When the dialog goes, the window is a window of its own
// again and stays open where it stands.

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "platform/Language.h"

class Desktop;
class QTextBrowser;
class QToolButton;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const char *const Title = QT_TRANSLATE_NOOP("HelpWindow", "Reefwick Help");

    // `language` is the program's (Language::install).
    explicit HelpWindow(Desktop &desktop, QString language = QString::fromLatin1(Language::SourceLanguage),
                        QWidget *parent = nullptr);

    // The resource of a context number in `language`; the contents for a
    // number that has no topic of its own.
    static QUrl topicUrl(int contextId,
                         const QString &language = QString::fromLatin1(Language::SourceLanguage));
    static QUrl contentsUrl(const QString &language = QString::fromLatin1(Language::SourceLanguage));

    // Shows the window in front at the topic (0 = the contents).
    void showTopic(int contextId);
    void showContents() { showTopic(0); }

    QTextBrowser *browser() const { return m_browser; }

    // Where a window of `size` goes beside `dialog` (frame rectangles, on a
    // screen whose free area is `screen`), clear of the dialog: to its
    // right, else to its left, else below it, else above it, at its size;
    // where none of them holds it, on the side with the most room, made as
    // small as that room (a window of 1280 by 1024 pixels holds a centred
    // dialog of 600 and the help window of 640 side by side on neither
    // side), but never below MinimumSize. Only where no side holds even
    // that does it stand at the screen's edge on the wider side, over as
    // little of the dialog as the screen allows. Beside the dialog its top
    // follows the dialog's, above or below its left edge does, kept on the
    // screen.
    static QRect placeBeside(const QRect &dialog, const QSize &size, const QRect &screen);
    static constexpr QSize MinimumSize{320, 240};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window help was asked from becomes active again, with the focus
    // on the control that had it (FocusKeeper).
    void closeEvent(QCloseEvent *event) override;

private:
    // Becomes the child window of the modal dialog that is up, if any, and
    // stands beside it.
    void followModalDialog();
    // Leaves the dialog that goes, and stays where it stands.
    void leaveDialog();
    void openLink(const QUrl &link);
    void navigate(const QUrl &url);
    void updateButtons();

    Desktop &m_desktop;
    const QString m_language;
    QTextBrowser *m_browser = nullptr;
    QToolButton *m_contentsButton = nullptr;
    QToolButton *m_backButton = nullptr;
    // The size the window had before it was made smaller to stand beside a
    // dialog; invalid while it has its own.
    QSize m_sizeBeforePlacing;
    QToolButton *m_forwardButton = nullptr;
    // The modal dialog this window is a child of while it is shown.
    QPointer<QWidget> m_dialog;
    // The window that was active when help was last asked for.
    QPointer<QWidget> m_askedFrom;
};
