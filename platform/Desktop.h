#pragma once
// Everything that would block a test or reach the user's desktop goes
// through Desktop: message boxes, the file, font and print dialogs, help,
// web addresses and the screen's resolution. QtDesktop is the real one;
// tests use a double that records each call and answers from a queue.
//
// How the pieces of platform/ meet: Desktop and QtDesktop are the seam to
// the user's desktop, QtProfileStore the ProfileStore over QSettings (QtCore
// only, so reefwick-report can use it), FontChoice the stored font
// and its one conversion to QFont, FileText the decoding of data files
// written on any system, WindowPlacement the wait for the main window's
// place. Nothing here knows the tank sheet or the application.

#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/HelpTopic.h"

class QPrinter;
class QWidget;

class Desktop {
public:
    enum class Icon { Exclamation, Question, Information };
    enum class Buttons { Ok, YesNoCancel, YesNo, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Desktop() = default;

    // A modal message box captioned "Reefwick". `owner` may be null.
    virtual Answer messageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons) = 0;

    // The Open dialog for tank files, showing `folder`: one filter
    // "Reefwick Files (*.rwk)" (any letter case), an existing file
    // required. Empty when cancelled.
    virtual QString getOpenFileName(QWidget *owner, const QString &folder) = 0;

    // The Save As dialog for tank files, showing `folder` with
    // `initialName` proposed; asks before replacing a file. Empty when
    // cancelled.
    virtual QString getSaveFileName(QWidget *owner, const QString &folder, const QString &initialName) = 0;

    // The Open (`forSaving` false) or Save As dialog for a CSV file of a
    // tank's log, showing `folder` with `initialName` proposed when saving.
    // Empty when cancelled.
    virtual QString getCsvFileName(QWidget *owner, const QString &folder, const QString &initialName,
                                   bool forSaving) = 0;

    // The font dialog: face, style and size of existing fonts, no effects.
    // Empty when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget *owner, const QFont &initial) = 0;

    // The print dialog, without page range or selection; sets up `printer`
    // (a real printer or a PDF file). False when cancelled.
    virtual bool choosePrinter(QWidget *owner, QPrinter &printer) = 0;

    // The help window at a topic, or at its contents.
    virtual void showHelpTopic(HelpTopic topic) = 0;
    virtual void showHelpContents() = 0;

    // Hands `url` to the desktop's browser when it is a web address, and
    // drops it otherwise: an address from the settings or from a help page
    // must never start a program or open a local file.
    void openWebAddress(const QUrl &url);
    // A web address: http or https, with a host.
    static bool isWebAddress(const QUrl &url);

    // Logical pixels per inch of the screen, vertically.
    virtual int screenDpiY() const = 0;

protected:
    // Opens a web address in the browser; reached only through
    // openWebAddress, so only web addresses arrive here.
    virtual void openUrl(const QUrl &url) = 0;
};
