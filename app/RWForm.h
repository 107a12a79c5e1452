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

class CPictureWidget;
class CReefwickApp;
class CTankPropSheet;
class QAction;
class QPushButton;
class QVBoxLayout;

class CRWForm : public QWidget {
    Q_OBJECT
public:
    static inline const char *const PictureResource = ":/pictures/title.png";

    explicit CRWForm(CReefwickApp *app, QWidget *parent = nullptr);
    ~CRWForm() override;

    // Once, at start-up, inside the shown main window: opens the tank file
    // named on the command line, if any.
    void OnInitialUpdate();

    // True when the caller may drop the current tank. Answering Yes saves
    // first; if that save does not happen the answer is false, so nothing
    // unsaved is ever dropped after the user asked to keep it.
    bool QuerySaveChanges();

    void OnNewTank();
    void OnOpenTank();
    // True when the tank was written.
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFileClose();
    void OnAppExit();
    void OnHelp();
    void OnAbout();

    // True on success; a failure has been told to the user and changed
    // nothing.
    bool ReadTankFile(const QString &path, const QString &fileName, const QString &title);
    bool WriteTankFile(const QString &path);

    void ShowSheet(bool show);
    // Announces the main window's caption through captionChanged.
    void SetFrameTitle(bool noTank);
    // The caption for a tank title, written so that Qt shows it as it is:
    // Qt takes "[*]" in a caption for its modified marker.
    static QString CaptionFor(const QString &title);

    // Where the Open and Save As dialogs start: the open tank's folder,
    // else the folder a dialog was last accepted in, else Documents, else
    // home. Save As passes over a folder that cannot be written to.
    QString DialogFolder(bool forSaving) const;

    QAction *NewAction() const { return m_actNew; }
    QAction *OpenAction() const { return m_actOpen; }
    QAction *SaveAction() const { return m_actSave; }
    QAction *SaveAsAction() const { return m_actSaveAs; }
    QAction *CloseAction() const { return m_actClose; }
    QAction *ExitAction() const { return m_actExit; }
    QAction *HelpAction() const { return m_actHelp; }

    bool HasFile() const { return m_bHasFile; }
    const QString &FileName() const { return m_strFileName; }
    const QString &PathName() const { return m_strPathName; }
    const QString &Title() const { return m_strTitle; }
    bool IsSheetShown() const { return !m_pSheet.isNull(); }
    CTankPropSheet *Sheet() const;

    // Where the title picture is drawn while no tank is open.
    QRect PictureRect() const;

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

private:
    // Brings the File commands' availability up to date with the state; it
    // runs whenever the sheet comes or goes and the document's modified
    // flag changes.
    void UpdateCommandUI();
    void PlaceSheet();
    // Grows the form until its layout fits.
    void MakeRoom();
    int DialogX(int units) const;
    int DialogY(int units) const;

    QPushButton *m_btnAbout = nullptr;
    CReefwickApp *m_pApp;
    bool m_bHasFile = false;
    QString m_strFileName;
    QString m_strPathName;
    QString m_strTitle;
    QPointer<CTankPropSheet> m_pSheet;

    QPushButton *m_btnNewTank = nullptr;
    QPushButton *m_btnOpenTank = nullptr;
    QPushButton *m_btnHelp = nullptr;
    QAction *m_actNew = nullptr;
    QAction *m_actOpen = nullptr;
    QAction *m_actSave = nullptr;
    QAction *m_actSaveAs = nullptr;
    QAction *m_actClose = nullptr;
    QAction *m_actExit = nullptr;
    QAction *m_actHelp = nullptr;
    CPictureWidget *m_pPicture = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QSize m_formSize;
    int m_nBaseX = 6;
    int m_nBaseY = 13;
};
