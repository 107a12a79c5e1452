#pragma once
// The Desktop of the running program: Qt's message boxes and file, font and
// print dialogs, the help window through a handler that the application
// wires in, and the desktop's browser for web addresses.

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <functional>
#include <memory>

#include "platform/Desktop.h"

class QtDesktop : public Desktop {
    Q_DECLARE_TR_FUNCTIONS(QtDesktop)
public:
    // Called with a topic's context number, or HelpContents for the
    // contents page.
    using HelpHandler = std::function<void(int contextId)>;
    static constexpr int HelpContents = 0;

    static inline const char *const Caption = "Reefwick";
    // In the program's language; the pattern stays as it is.
    static inline const char *const TankFilter = QT_TRANSLATE_NOOP("QtDesktop", "Reefwick Files (*.rwk)");
    static inline const char *const CsvFilter = QT_TRANSLATE_NOOP("QtDesktop", "CSV Files (*.csv)");
    static inline const char *const TankSuffix = "RWK";

    Answer messageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons) override;
    QString getOpenFileName(QWidget *owner, const QString &folder) override;
    QString getSaveFileName(QWidget *owner, const QString &folder, const QString &initialName) override;
    QString getCsvFileName(QWidget *owner, const QString &folder, const QString &initialName,
                           bool forSaving) override;
    std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) override;
    bool choosePrinter(QWidget *owner, QPrinter &printer) override;
    void showHelpTopic(HelpTopic topic) override;
    void showHelpContents() override;
    int screenDpiY() const override;

    void setHelpHandler(HelpHandler handler) { m_helpHandler = std::move(handler); }
    // While silent (the program ending on a signal, with no one to answer)
    // a message box is not shown: it gives the answer of its escape button.
    void setSilent(bool silent) { m_silent = silent; }
    static Answer escapeAnswer(Buttons buttons);

    // The pieces below are public so that their set-up can be checked
    // without running a modal dialog.

    // A message box with our caption, the icon and buttons asked for, and
    // the default and escape buttons of the answer set.
    static std::unique_ptr<QMessageBox> makeMessageBox(QWidget *owner, const QString &text, Icon icon,
                                                       Buttons buttons);
    static Answer toAnswer(QMessageBox::StandardButton button);
    static void centreOnScreen(QMessageBox &box);

    // The Open or Save As dialog for tank files, showing `folder` (without
    // one, Qt's dialog would show the working directory).
    static std::unique_ptr<QFileDialog> makeTankFileDialog(QWidget *owner, bool save,
                                                           const QString &initialName = {},
                                                           const QString &folder = {});

    // The font dialog for the output font, starting at `initial`.
    static std::unique_ptr<QFontDialog> makeFontDialog(QWidget *owner, const QFont &initial);

    // Why the Save As dialog may not return `path`, as the user is told:
    // its folder must exist and a file already there must be writable.
    // Empty when the name may be taken.
    static QString saveNameRefusal(const QString &path);

protected:
    void openUrl(const QUrl &url) override;

private:
    HelpHandler m_helpHandler;
    bool m_silent = false;
};
