#pragma once
// The form view: the main window's only view. It runs a tank from New or
// Open to Close: it keeps the current file's names, creates the tank
// property sheet while a tank is open (a title picture stands in its place
// otherwise), sets the main window's caption, asks about unsaved changes
// and alone reads and writes tank files.
//
// The File commands are QActions owned here; the main frame puts them in
// its menu, so the menu and the form always agree on what is available.

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class CReefwickApp;
class CTankPropSheet;
class QAction;
class QPushButton;

class CRWForm : public QWidget {
    Q_OBJECT
public:
    static inline const char *const PictureResource = ":/pictures/title.png";

    // The names a tank file goes by: its path, its file name (no folder)
    // and the title shown in the caption and the save question.
    struct FileNames {
        QString path;
        QString fileName;
        QString title;
    };

    // The command-line rule: surrounding double quotes dropped, the file
    // name after the platform's last directory separator, the title without
    // a final ".rwk" in any letter case.
    static FileNames CommandLineNames(const QString &commandLine);
    // The dialogs' rule: the title loses everything from the last point on.
    static FileNames ChosenNames(const QString &path);
    // A name without extension gets ".RWK", as the file dialogs add it.
    static QString WithDefaultExtension(const QString &path);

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
    void SetFrameTitle(bool noTank);
    // The caption for a tank title, written so that Qt shows it as it is:
    // Qt takes "[*]" in a caption for its modified marker.
    static QString CaptionFor(const QString &title);

    // Where the Open and Save As dialogs start: the open tank's folder,
    // else the folder a dialog was last accepted in, else Documents, else
    // home. Save As passes over a folder that cannot be written to.
    QString DialogFolder(bool forSaving) const;

    // Brings the File commands' availability up to date with the state; it
    // runs whenever the sheet comes or goes and the document's modified
    // flag changes.
    void UpdateCommandUI();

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
    bool IsSheetShown() const { return m_bSheetShown; }
    CTankPropSheet *Sheet() const;

    // Where the title picture is drawn while no tank is open.
    QRect PictureRect() const;

    QSize sizeHint() const override { return m_formSize; }
    QSize minimumSizeHint() const override { return m_formSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOutButtons();
    void PlaceSheet();
    // Grows the form until a sheet of that size fits; true when it grew.
    bool MakeRoomFor(const QSize &sheet);
    int DialogX(int units) const;
    int DialogY(int units) const;

    QPushButton *m_btnAbout = nullptr;
    CReefwickApp *m_pApp;
    bool m_bHasFile = false;
    QString m_strFileName;
    QString m_strPathName;
    QString m_strTitle;
    bool m_bSheetShown = false;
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
    QPixmap m_picture;
    QSize m_formSize;
    int m_nBaseX = 6;
    int m_nBaseY = 13;
};
