#include "FakeDesktop.h"

#include <gtest/gtest.h>

Desktop::Answer FakeDesktop::messageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons)
{
    messages.push_back({owner, text, icon, buttons});
    // Runs before an answer is picked, so the callback can still queue the answer to this very
    // message.
    if (onMessage)
        onMessage(messages.back());
    // An Ok-only box also takes a queued answer: with one Cancel queued, it gets Cancel and the
    // next question finds nothing.
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return Answer::Cancel;
}

void FakeDesktop::recordHelp(int contextId)
{
    helpTopics.push_back(contextId);
    if (onHelp)
        onHelp(contextId);
}

QString FakeDesktop::getOpenFileName(QWidget *, const QString &folder)
{
    ++openDialogs;
    openFolders << folder;
    if (openNames.empty()) {
        ADD_FAILURE() << "unexpected Open dialog";
        return {};
    }
    QString name = openNames.front();
    openNames.pop_front();
    return name;
}

QString FakeDesktop::getCsvFileName(QWidget *, const QString &, const QString &, bool)
{
    if (csvNames.empty()) {
        ADD_FAILURE() << "unexpected CSV file dialog";
        return {};
    }
    QString name = csvNames.front();
    csvNames.pop_front();
    return name;
}

QString FakeDesktop::getSaveFileName(QWidget *, const QString &folder, const QString &initialName)
{
    saveInitialNames << initialName;
    saveFolders << folder;
    if (saveNames.empty()) {
        ADD_FAILURE() << "unexpected Save As dialog";
        return {};
    }
    QString name = saveNames.front();
    saveNames.pop_front();
    return name;
}

std::optional<QFont> FakeDesktop::chooseFont(QWidget *, const QFont &initial)
{
    fontDialogInitials.push_back(initial);
    if (fonts.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return std::nullopt;
    }
    // The entry may itself be nullopt, which plays a cancelled dialog without failing the test.
    auto font = fonts.front();
    fonts.pop_front();
    return font;
}

bool FakeDesktop::choosePrinter(QWidget *, QPrinter &printer)
{
    ++printDialogs;
    if (printers.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    auto setUp = printers.front();
    printers.pop_front();
    return setUp(printer);
}

QStringList FakeDesktop::MessageTexts() const
{
    QStringList texts;
    for (const auto &message : messages)
        texts << message.text;
    return texts;
}
