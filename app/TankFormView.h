#pragma once
// The form view: the main window's only view. It runs a tank from New or
// Open to Close: it keeps the current file's names, creates the tank
// property sheet while a tank is open (a title picture stands in its place
// otherwise), sets the main window's caption, asks about unsaved changes
// and alone reads and writes tank files.
//
// The File commands are QActions owned here; the main frame puts them in
// its menu, so the menu and the form always agree on what is available.
// The form does not reach up to the main frame: the caption, a sheet that
// needs more room and a confirmed Exit are signals the frame connects to.
//
// Layout: the title picture, or the sheet in its place, above a row of four
// buttons; the sizes are dialog units of the form's font, so the form grows
// with the font.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/DiskChangeGuard.h"
#include "core/Tank.h"

class PictureWidget;
class ReefwickApp;
class TankSheet;
class QAction;
class QPushButton;
class QVBoxLayout;

class TankFormView : public QWidget {
    Q_OBJECT
public:
    static inline const char *const PictureResource = ":/pictures/title.png";

    explicit TankFormView(ReefwickApp *app, QWidget *parent = nullptr);
    ~TankFormView() override;

    // Once, at start-up, inside the shown main window: opens the tank file
    // named on the command line, if any.
    void openStartFile();

    // True when the caller may drop the current tank. Answering Yes saves
    // first; if that save does not happen the answer is false, so nothing
    // unsaved is ever dropped after the user asked to keep it.
    bool querySaveChanges();

    void newTank();
    void openTank();
    // True when the tank was written.
    bool saveTank();
    bool saveTankAs();
    void closeTank();
    void exitApplication();
    void showHelp();
    void showAbout();

    // A tank with unsaved changes brought back from a recovery file: shown
    // modified under the names it had (a new tank's for an empty `path`),
    // its file as `stamp` says it stood when the tank was last read or
    // written there.
    void restoreTank(const Tank &tank, const QString &path, const QString &fileName, const QString &title,
                     const std::optional<OsFile::FileStamp> &stamp);
    const DiskChangeGuard &fileOnDisk() const { return m_onDisk; }

    // True on success; a failure has been told to the user and changed
    // nothing. Writing reads the sheet's fields first: one that does not
    // read stops it, as it stops Save and Save As before they ask anything.
    bool readTankFile(const QString &path, const QString &fileName, const QString &title);
    bool writeTankFile(const QString &path);

    void showSheet(bool show);
    // Announces the main window's caption through captionChanged.
    void setFrameTitle(bool noTank);
    // The caption for a tank title, written so that Qt shows it as it is:
    // Qt takes "[*]" in a caption for its modified marker.
    static QString captionFor(const QString &title);

    // Where the Open and Save As dialogs start: the open tank's folder,
    // else the folder a dialog was last accepted in, else Documents, else
    // home. Save As passes over a folder that cannot be written to.
    QString dialogFolder(bool forSaving) const;

    QAction *newAction() const { return m_newAction; }
    QAction *openAction() const { return m_openAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *saveAsAction() const { return m_saveAsAction; }
    QAction *closeAction() const { return m_closeAction; }
    QAction *exitAction() const { return m_exitAction; }
    QAction *helpAction() const { return m_helpAction; }

    bool hasFile() const { return m_hasFile; }
    const QString &fileName() const { return m_fileName; }
    const QString &pathName() const { return m_pathName; }
    const QString &title() const { return m_title; }
    bool isSheetShown() const { return !m_sheet.isNull(); }
    TankSheet *sheet() const;

    // Where the title picture is drawn while no tank is open.
    QRect pictureRect() const;

    // The size the form is to have: it only ever grows, so the fixed-size
    // main window never shrinks under a sheet it once held.
    QSize sizeHint() const override { return m_formSize; }
    QSize minimumSizeHint() const override { return m_formSize; }

signals:
    void captionChanged(const QString &caption);
    // sizeHint grew; the window around the form is to follow.
    void roomWanted();
    // The user agreed to Exit: the window is to close without asking again.
    void exitConfirmed();
    // The tank sheet was shown (a tank begun or opened) or put away.
    void sheetShownChanged(bool shown);

private:
    // Brings the File commands' availability up to date with the state; it
    // runs whenever the sheet comes or goes and the document's modified
    // flag changes.
    void updateActions();
    void placeSheet();
    // Grows the form until its layout fits.
    void makeRoom();
    int dialogX(int units) const;
    int dialogY(int units) const;

    QPushButton *m_aboutButton = nullptr;
    ReefwickApp *m_app;
    bool m_hasFile = false;
    QString m_fileName;
    QString m_pathName;
    QString m_title;
    QPointer<TankSheet> m_sheet;
    // The open file as last read or written, for Save's question.
    DiskChangeGuard m_onDisk;

    QPushButton *m_newTankButton = nullptr;
    QPushButton *m_openTankButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_helpAction = nullptr;
    PictureWidget *m_picture = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QSize m_formSize;
    int m_baseX = 6;
    int m_baseY = 13;
};
