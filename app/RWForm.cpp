#include "app/RWForm.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "app/PictureWidget.h"
#include "app/ReefwickApp.h"
#include "app/TankFileNames.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "storage/Settings.h"
#include "storage/TankFile.h"
#include "wizard/TankPropSheet.h"

namespace {
// The form's layout in dialog units: 303 by 170, buttons 50 by 14 on a row
// 7 units above the bottom edge, 7 from the sides and 5 apart.
constexpr int FormWidth = 303, FormHeight = 170;
constexpr int ButtonWidth = 50, ButtonHeight = 14;
constexpr int Margin = 7, ButtonGap = 5;
// Qt's tabs, frames and fields take more room than the pages' 280 by 120
// units allow for: in the usual desktop fonts the sheet needs about 298 by
// 158 units. The form keeps that room (and a little more) from the start,
// so that the window does not change size at the first New Tank, without
// building a sheet to measure it. A sheet that wants more still gets it
// when it appears.
constexpr int SheetRoomWidth = 300, SheetRoomHeight = 160;
} // namespace

CRWForm::CRWForm(CReefwickApp *app, QWidget *parent) : QWidget(parent), m_pApp(app)
{
    setObjectName(QStringLiteral("formView"));

    // Dialog units follow the font, as the layout they come from did.
    const QFontMetrics metrics(font());
    m_nBaseX = std::max(1, (metrics.horizontalAdvance(
                                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
                            26) /
                               52);
    m_nBaseY = std::max(1, metrics.height());

    auto makeButton = [this](const QString &caption, const char *name, const QString &whatsThis) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setWhatsThis(whatsThis);
        return button;
    };
    m_btnNewTank = makeButton(tr("New Tank..."), "btnNewTank", tr("Begins a new tank description."));
    m_btnOpenTank = makeButton(tr("Open Tank..."), "btnOpenTank", tr("Opens a tank saved in a .rwk file."));
    m_btnHelp = makeButton(tr("Help"), "btnHelp", tr("Opens help on the page in front."));
    m_btnAbout = makeButton(tr("About..."), "btnAbout", tr("Shows the program's version."));

    connect(m_btnNewTank, &QPushButton::clicked, this, &CRWForm::OnNewTank);
    connect(m_btnOpenTank, &QPushButton::clicked, this, &CRWForm::OnOpenTank);
    connect(m_btnHelp, &QPushButton::clicked, this, &CRWForm::OnHelp);
    connect(m_btnAbout, &QPushButton::clicked, this, &CRWForm::OnAbout);

    auto makeAction = [this](const QString &caption, const char *name, const QKeySequence &key) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        return action;
    };
    m_actNew = makeAction(tr("&New\tCtrl+N"), "actFileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    m_actOpen = makeAction(tr("&Open...\tCtrl+O"), "actFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_actSave = makeAction(tr("&Save\tCtrl+S"), "actFileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_actSaveAs = makeAction(tr("Save &As..."), "actFileSaveAs", {});
    m_actClose = makeAction(tr("&Close"), "actFileClose", {});
    // Ctrl+F4 is the key the menu shows; several Linux desktops take it for
    // switching workspaces, so the desktop's own close key (Ctrl+W) closes
    // the tank as well.
    QList<QKeySequence> closeKeys{QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence &key :
         QKeySequence::keyBindings(QKeySequence::Close) + QList{QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closeKeys.contains(key))
            closeKeys << key;
    }
    m_actClose->setShortcuts(closeKeys);
    m_actExit = makeAction(tr("E&xit"), "actAppExit", {});
    m_actHelp = makeAction(tr("Help"), "actHelp", QKeySequence(Qt::Key_F1));
    // F1 is in no menu: the action lives on the form so that its key works
    // anywhere in the main window.
    addAction(m_actHelp);

    connect(m_actNew, &QAction::triggered, this, &CRWForm::OnNewTank);
    connect(m_actOpen, &QAction::triggered, this, &CRWForm::OnOpenTank);
    connect(m_actSave, &QAction::triggered, this, &CRWForm::OnFileSave);
    connect(m_actSaveAs, &QAction::triggered, this, &CRWForm::OnFileSaveAs);
    connect(m_actClose, &QAction::triggered, this, &CRWForm::OnFileClose);
    connect(m_actExit, &QAction::triggered, this, &CRWForm::OnAppExit);
    connect(m_actHelp, &QAction::triggered, this, &CRWForm::OnHelp);

    // The picture is stretched over its area; the proportions are not kept.
    m_pPicture = new CPictureWidget(QString::fromLatin1(PictureResource), this);
    m_pPicture->setObjectName(QStringLiteral("titlePicture"));
    m_pPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    const int marginX = DialogX(Margin), marginY = DialogY(Margin);
    for (QPushButton *button : {m_btnNewTank, m_btnOpenTank, m_btnHelp, m_btnAbout})
        button->setMinimumSize(DialogX(ButtonWidth), DialogY(ButtonHeight));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(marginX, 0, marginX, 0);
    buttons->setSpacing(DialogX(ButtonGap));
    buttons->addWidget(m_btnNewTank);
    buttons->addWidget(m_btnOpenTank);
    buttons->addStretch(1);
    buttons->addWidget(m_btnHelp);
    buttons->addWidget(m_btnAbout);

    // The picture keeps the About button's margins to the right and bottom
    // edges on its left, top and right, and ends that far above the row.
    // The sheet takes its place from the top edge down to the same gap
    // above the row, centred at its own width (PlaceSheet).
    m_pPicture->setContentsMargins(marginX, marginY, marginX, 0);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, marginY);
    m_pLayout->setSpacing(marginY);
    m_pLayout->addWidget(m_pPicture, 1);
    m_pLayout->addLayout(buttons);

    const QSize row = buttons->sizeHint();
    m_formSize = QSize(std::max({DialogX(FormWidth), row.width(), DialogX(SheetRoomWidth) + 2 * marginX}),
                       std::max(DialogY(FormHeight), DialogY(SheetRoomHeight) + row.height() + 2 * marginY));
    resize(m_formSize);
    // Save follows the document rather than being refreshed before each key
    // press and menu.
    connect(&m_pApp->Document(), &CTankDocument::modifiedChanged, this, &CRWForm::UpdateCommandUI);
    UpdateCommandUI();
}

CRWForm::~CRWForm() = default;

int CRWForm::DialogX(int units) const
{
    return (units * m_nBaseX + 2) / 4;
}

int CRWForm::DialogY(int units) const
{
    return (units * m_nBaseY + 4) / 8;
}

QRect CRWForm::PictureRect() const
{
    return m_pPicture->contentsRect().translated(m_pPicture->pos());
}

void CRWForm::MakeRoom()
{
    // The sheet stands at least the buttons' side margins from the edges.
    QSize needed = m_pLayout->totalSizeHint();
    if (m_pSheet)
        needed.setWidth(std::max(needed.width(), m_pSheet->sizeHint().width() + 2 * DialogX(Margin)));
    if (needed.width() <= m_formSize.width() && needed.height() <= m_formSize.height())
        return;
    m_formSize = m_formSize.expandedTo(needed);
    updateGeometry();
    resize(m_formSize);
    emit roomWanted();
}

void CRWForm::PlaceSheet()
{
    // A sheet can want more room than the form keeps for it (tabs in a
    // larger font than the form's, a style with wider frames): the form,
    // and with it the fixed-size main window, grows rather than cut the
    // pages off.
    m_pPicture->hide();
    m_pLayout->insertWidget(0, m_pSheet, 1, Qt::AlignHCenter);
    // Shown before it is measured: the layout leaves out a hidden widget.
    // Showing a child lays out the visible form at once, so the sheet (and
    // after Close the picture) stands in its place when the command ends.
    m_pSheet->show();
    MakeRoom();
}

QString CRWForm::CaptionFor(const QString &title)
{
    // Qt drops a lone "[*]" (or shows it as "*" on a modified window) and
    // shows "[*][*]" as "[*]"; doubling every one keeps the name whole. The
    // brackets around the title count too: a tank named "*" makes one.
    QString caption = QStringLiteral("Reefwick - [") + title + ']';
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return caption;
}

void CRWForm::SetFrameTitle(bool noTank)
{
    emit captionChanged(noTank ? QStringLiteral("Reefwick") : CaptionFor(m_strTitle));
}

QString CRWForm::DialogFolder(bool forSaving) const
{
    auto usable = [forSaving](const QString &folder) {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isDir() && (!forSaving || info.isWritable());
    };
    QStringList candidates;
    if (IsSheetShown() && m_bHasFile)
        candidates << QFileInfo(m_strPathName).absolutePath();
    candidates << QString::fromStdString(Settings::ReadString(m_pApp->Profile(), Settings::Key::LastFolder));
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString &folder : candidates) {
        if (usable(folder))
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    return QDir::homePath();
}

void CRWForm::ShowSheet(bool show)
{
    SetFrameTitle(!show);
    if (show) {
        if (!m_pSheet) {
            m_pSheet = new CTankPropSheet(*m_pApp, this);
            m_pSheet->setObjectName(QStringLiteral("tankSheet"));
            PlaceSheet();
        }
    } else {
        delete m_pSheet.data();
        m_pPicture->show();
    }
    UpdateCommandUI();
}

void CRWForm::UpdateCommandUI()
{
    const bool modified = m_pApp && m_pApp->Document().IsModified();
    m_actSave->setEnabled(IsSheetShown() && modified);
    m_actSaveAs->setEnabled(IsSheetShown());
    m_actClose->setEnabled(IsSheetShown());
}

bool CRWForm::QuerySaveChanges()
{
    if (!m_pSheet)
        return true;
    m_pSheet->OnCommitPages();
    if (!m_pApp->Document().IsModified())
        return true;
    const auto answer =
        m_pApp->GetDesktop().MessageBox(this, QStringLiteral("Save changes to ") + m_strTitle + '?',
                                        Desktop::Icon::Question, Desktop::Buttons::YesNoCancel);
    switch (answer) {
    case Desktop::Answer::Yes:
        return OnFileSave();
    case Desktop::Answer::No:
        return true;
    default:
        return false;
    }
}

void CRWForm::OnNewTank()
{
    if (!QuerySaveChanges())
        return;
    const TankFileNames names = TankFileNames::ForNewTank();
    m_strTitle = names.title;
    m_strFileName = names.fileName;
    m_strPathName = names.path;
    ShowSheet(true);
    CTankInfo tank = m_pApp->Document().Tank();
    tank.SetNewTank();
    m_pApp->Document().SetTank(tank);
    m_pApp->Document().SetModified(false);
    m_bHasFile = false;
    m_pSheet->LoadAllPages();
    m_pSheet->SetActivePage(0);
}

void CRWForm::OnOpenTank()
{
    if (!QuerySaveChanges())
        return;
    const QString path = m_pApp->GetDesktop().GetOpenFileName(this, DialogFolder(false));
    if (path.isEmpty())
        return;
    Settings::WriteString(m_pApp->Profile(), Settings::Key::LastFolder,
                          QFileInfo(path).absolutePath().toStdString());
    const TankFileNames names = TankFileNames::FromChosenPath(path);
    ReadTankFile(names.path, names.fileName, names.title);
}

bool CRWForm::OnFileSave()
{
    if (m_bHasFile)
        return WriteTankFile(m_strPathName);
    return OnFileSaveAs();
}

bool CRWForm::OnFileSaveAs()
{
    const QString initial = m_bHasFile ? QString() : m_strFileName;
    const QString chosen = m_pApp->GetDesktop().GetSaveFileName(this, DialogFolder(true), initial);
    if (chosen.isEmpty())
        return false;
    Settings::WriteString(m_pApp->Profile(), Settings::Key::LastFolder,
                          QFileInfo(chosen).absolutePath().toStdString());
    const TankFileNames names = TankFileNames::FromChosenPath(WithDefaultExtension(chosen));
    m_strPathName = names.path;
    m_strTitle = names.title;
    m_strFileName = names.fileName;
    const bool written = WriteTankFile(m_strPathName);
    // The caption takes the new title whether or not the write succeeded.
    ShowSheet(true);
    return written;
}

void CRWForm::OnFileClose()
{
    if (!QuerySaveChanges())
        return;
    ShowSheet(false);
    repaint();
}

void CRWForm::OnAppExit()
{
    if (!QuerySaveChanges())
        return;
    m_pApp->SaveOutputWindowSettings();
    emit exitConfirmed();
}

void CRWForm::OnHelp()
{
    if (m_pSheet)
        m_pApp->ShowHelpTopic(m_pSheet->GetActiveIndex() + 1);
    else
        m_pApp->ShowHelpContents();
}

void CRWForm::OnAbout()
{
    m_pApp->OnAboutBox();
}

bool CRWForm::ReadTankFile(const QString &path, const QString &fileName, const QString &title)
{
    CTankInfo tank = m_pApp->Document().Tank();
    if (TankFile::Read(FileText::LocalPath(path), tank) != TankFile::ReadResult::Ok) {
        m_pApp->GetDesktop().MessageBox(this, QStringLiteral("Error opening file!"),
                                        Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
        return false;
    }
    m_pApp->Document().SetTank(tank);
    m_strPathName = path;
    m_strFileName = fileName;
    m_strTitle = title;
    m_pApp->Document().SetModified(false);
    m_bHasFile = true;
    ShowSheet(true);
    m_pSheet->LoadAllPages();
    return true;
}

bool CRWForm::WriteTankFile(const QString &path)
{
    if (m_pSheet)
        m_pSheet->OnCommitPages();
    const bool written = TankFile::Write(FileText::LocalPath(path), m_pApp->Document().Tank());
    if (written) {
        m_pApp->Document().SetModified(false);
        m_bHasFile = true;
    } else {
        m_pApp->GetDesktop().MessageBox(this, QStringLiteral("Error saving file!"),
                                        Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    }
    return written;
}

void CRWForm::OnInitialUpdate()
{
    SetFrameTitle(true);
    if (m_pApp->m_strCommandLineFile.isEmpty())
        return;
    const TankFileNames names = TankFileNames::FromCommandLine(m_pApp->m_strCommandLineFile);
    ReadTankFile(names.path, names.fileName, names.title);
}

CTankPropSheet *CRWForm::Sheet() const
{
    return m_pSheet.data();
}
