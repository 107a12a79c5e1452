#pragma once
// The Desktop double: records every call and answers from queues that the
// test fills beforehand. A modal dialog that the test did not expect fails
// the test (and answers Cancel) instead of blocking.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

class FakeDesktop : public Desktop {
public:
    struct Message {
        QWidget *owner;
        QString text;
        Icon icon;
        Buttons buttons;
    };

    Answer messageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons) override;
    QString getOpenFileName(QWidget *owner, const QString &folder) override;
    QString getSaveFileName(QWidget *owner, const QString &folder, const QString &initialName) override;
    QString getCsvFileName(QWidget *owner, const QString &folder, const QString &initialName,
                           bool forSaving) override;
    std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) override;
    bool choosePrinter(QWidget *owner, QPrinter &printer) override;
    void showHelpTopic(HelpTopic topic) override { recordHelp(static_cast<int>(topic)); }
    void showHelpContents() override { recordHelp(0); }
    int screenDpiY() const override { return screenDpi; }

    // Answers, taken in order. An Ok-only box needs no queued answer.
    std::deque<Answer> answers;
    std::deque<QString> openNames; // "" = the user cancelled
    std::deque<QString> saveNames; // "" = the user cancelled
    std::deque<QString> csvNames;  // "" = the user cancelled
    std::deque<std::optional<QFont>> fonts;
    // Each entry sets up the printer (say, to a PDF file) and returns
    // whether the user confirmed.
    std::deque<std::function<bool(QPrinter &)>> printers;
    int screenDpi = 96;

    // Called with each message as it is shown, while the caller waits:
    // lets a test look at the program's state at that moment.
    std::function<void(const Message &)> onMessage;
    // Called with each help topic asked for (0 = contents), as main()'s
    // handler is: lets a test show a real help window.
    std::function<void(int contextId)> onHelp;

    // What happened.
    std::vector<Message> messages;
    QStringList saveInitialNames;
    QStringList saveFolders; // the folder each Save As dialog showed
    int openDialogs = 0;
    QStringList openFolders; // the folder each Open dialog showed
    std::vector<QFont> fontDialogInitials;
    int printDialogs = 0;
    std::vector<int> helpTopics;  // context numbers, 0 = contents
    std::vector<QUrl> openedUrls; // those that passed the web-address rule

    // The texts of all messages shown so far.
    QStringList MessageTexts() const;

protected:
    void openUrl(const QUrl &url) override { openedUrls.push_back(url); }

private:
    void recordHelp(int contextId);
};
