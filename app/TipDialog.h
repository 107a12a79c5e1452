#pragma once
// The Tip of the Day: one line at a time from "tips.txt" (the user's own
// copy, else the installed one: ReefwickApp::dataFilePath). Where the last showing stopped is
// kept in the preferences (settings section Tip), and a file with a new time stamp starts over at its top.
// Building the dialog opens the file and reads the first tip at once; a start-up that does not show the
// dialog moves on by one tip all the same, through passOverTip(), which reads as the dialog does without
// building it.
//
// A program that speaks another language reads the tips in it, from the
// file of its language beside the English one ("tips_de.txt"), wherever the
// same lookup finds one; the English tips are the fallback.

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <string>

#include "platform/Language.h"
#include "platform/Preferences.h"

class Desktop;
class QCheckBox;
class QLabel;
class QPushButton;
class TipReader;

class TipDialog : public QDialog {
    Q_OBJECT
public:
    static inline const char *const FileName = "tips.txt";
    // The texts in the program's language.
    static inline const char *const NoFileText =
        QT_TRANSLATE_NOOP("TipDialog", "Tips file does not exist in the prescribed directory");
    static inline const char *const ReadErrorText =
        QT_TRANSLATE_NOOP("TipDialog", "Trouble reading the tips file");
    static inline const char *const Heading = QT_TRANSLATE_NOOP("TipDialog", "Reefwick Tips...");
    // Ours: a file that is there but holds no tip line.
    static inline const char *const NoTipsText =
        QT_TRANSLATE_NOOP("TipDialog", "The tips file holds no tips.");
    static constexpr int MaxPiece = 999;
    // How far one search for a tip reads at most before it gives up.
    static constexpr qint64 MaxSearchBytes = 4 * 1024 * 1024;
    static constexpr int PictureWidth = 40, PictureHeight = 53;

    // `language` is the program's (Language::install).
    TipDialog(Preferences &preferences, Desktop &desktop, QWidget *parent = nullptr,
              const QString &language = QString::fromLatin1(Language::SourceLanguage));

    // The tips file for `language`: its own ("tips_de.txt") where the data
    // file lookup finds one in any of its folders, else the English one's
    // path (ReefwickApp::dataFilePath, with the built program in
    // `programDir`).
    static QString tipsFilePath(const QString &language,
                                const QString &programDir = QCoreApplication::applicationDirPath());
    ~TipDialog() override;

    // What a start-up that does not show the dialog does: the file is read
    // as building the dialog reads it (its time stamp, one tip, a message
    // over `owner` where it cannot be read), and the place after that tip
    // is kept, with no window made.
    static void passOverTip(Preferences &preferences, Desktop &desktop, QWidget *owner,
                            const QString &language = QString::fromLatin1(Language::SourceLanguage));

    // What the "Show Tips on StartUp" box says: the stored choice until the
    // user changes it.
    bool showAtStartup() const;
    // The tip as read from the file, line end and all (Windows-1252 or
    // UTF-8 bytes).
    const std::string &tipText() const;
    bool hasFile() const;

    void showNextTip();
    // "&Close": the check box decides whether the dialog comes at start-up.
    void accept() override;
    // Shown over its owner once the owner stands where the window manager
    // put it: at start-up the main window has only just been shown.
    int exec() override;

    // The time stamp text of a file, in the 24-character ctime form, local
    // time, formatted without the locale. Empty when there is no such
    // file, or no valid time.
    static std::string fileTimeStamp(const QString &path);
    static std::string ctimeText(const QDateTime &time);

private:
    friend class TipReader;
    // One of the dialog's own texts in the tip's place, translated.
    static std::string ownText(const char *text);

    Preferences &m_preferences;
    // What the dialog writes over its life (the file's time stamp, whether
    // it comes at start-up, the next tip's place, written as it goes)
    // reaches the settings file in one sync, when it goes.
    Preferences::SyncHold m_syncHold;
    Desktop &m_desktop;
    // The file and the tip; goes before the hold, whose sync takes the
    // place it stores.
    std::unique_ptr<TipReader> m_reader;

    QLabel *m_tipLabel = nullptr;
    QCheckBox *m_startupCheck = nullptr;
    QPushButton *m_nextTipButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
