#include "app/RWForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>

#include "app/MainFrame.h"
#include "app/ReefwickApp.h"
#include "platform/Desktop.h"
#include "storage/ProfileStore.h"
#include "storage/SettingsKeys.h"
#include "storage/TankFile.h"
#include "wizard/TankPropSheet.h"

namespace {
constexpr const char *Untitled = "Untitled";
constexpr const char *Extension = ".rwk";

// The form's layout in dialog units: 303 by 170, buttons 50 by 14 on a row
// 7 units above the bottom edge, 7 from the sides and 5 apart.
constexpr int FormWidth = 303, FormHeight = 170;
constexpr int ButtonWidth = 50, ButtonHeight = 14;
constexpr int Margin = 7, ButtonGap = 5;

int LastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
#else
    return path.lastIndexOf(QLatin1Char('/'));
#endif
}

QString FileNamePart(const QString &path)
{
    return path.mid(LastSeparator(path) + 1);
}

std::string LocalPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}
} // namespace

CRWForm::FileNames CRWForm::CommandLineNames(const QString &commandLine)
{
    FileNames names;
    names.path = commandLine;
    if (names.path.startsWith(QLatin1Char('"')))
        names.path.remove(0, 1);
    if (names.path.endsWith(QLatin1Char('"')))
        names.path.chop(1);
    names.fileName = FileNamePart(names.path);
    names.title = names.fileName;
    if (names.title.right(4).toUpper() == QLatin1String(".RWK"))
        names.title.chop(4);
    return names;
}

CRWForm::FileNames CRWForm::ChosenNames(const QString &path)
{
    FileNames names;
    names.path = path;
    names.fileName = FileNamePart(path);
    const int point = names.fileName.lastIndexOf(QLatin1Char('.'));
    names.title = point >= 0 ? names.fileName.left(point) : names.fileName;
    return names;
}

QString CRWForm::WithDefaultExtension(const QString &path)
{
    if (FileNamePart(path).contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".RWK");
}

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
    m_actClose = makeAction(tr("&Close"), "actFileClose", QKeySequence(Qt::CTRL | Qt::Key_F4));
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

    m_picture.load(QString::fromLatin1(PictureResource));

    int rowWidth = 2 * DialogX(Margin) + 3 * DialogX(ButtonGap);
    for (QPushButton *button : {m_btnNewTank, m_btnOpenTank, m_btnHelp, m_btnAbout})
        rowWidth += std::max(DialogX(ButtonWidth), button->sizeHint().width());
    m_formSize = QSize(std::max(DialogX(FormWidth), rowWidth), DialogY(FormHeight));
    resize(m_formSize);
    LayOutButtons();
    // Save follows the document rather than being refreshed before each key
    // press and menu.
    connect(&m_pApp->Document(), &CTankDocument::modifiedChanged, this, &CRWForm::UpdateCommandUI);
    {
        // Qt's tabs and frames take more room than the dialog units allow
        // for, so a sheet that is never shown is measured once here: the
        // window then keeps one size from the start instead of growing at
        // the first New Tank.
        CTankPropSheet probe(*m_pApp, this);
        MakeRoomFor(probe.sizeHint());
    }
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

void CRWForm::LayOutButtons()
{
    const int height = std::max(DialogY(ButtonHeight), m_btnNewTank->sizeHint().height());
    const int top = this->height() - DialogY(Margin) - height;
    auto widthOf = [this](QPushButton *button) {
        return std::max(DialogX(ButtonWidth), button->sizeHint().width());
    };
    int left = DialogX(Margin);
    for (QPushButton *button : {m_btnNewTank, m_btnOpenTank}) {
        button->setGeometry(left, top, widthOf(button), height);
        left += widthOf(button) + DialogX(ButtonGap);
    }
    int right = width() - DialogX(Margin);
    for (QPushButton *button : {m_btnAbout, m_btnHelp}) {
        right -= widthOf(button);
        button->setGeometry(right, top, widthOf(button), height);
        right -= DialogX(ButtonGap);
    }
}

void CRWForm::resizeEvent(QResizeEvent *)
{
    LayOutButtons();
    if (m_pSheet)
        PlaceSheet();
}

QRect CRWForm::PictureRect() const
{
    // The picture keeps the About button's margins to the right and bottom
    // edges on its left, top and right, and ends that far above the row.
    const QRect about = m_btnAbout->geometry();
    const int aboutRight = about.x() + about.width();
    const int aboutBottom = about.y() + about.height();
    const int m = width() - aboutRight;
    const int b = height() - aboutBottom;
    return QRect(QPoint(m, b), QPoint(aboutRight - 1, about.y() - b - 1));
}

void CRWForm::paintEvent(QPaintEvent *)
{
    if (m_bSheetShown || m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaled to the area; the proportions are not kept.
    painter.drawPixmap(PictureRect(), m_picture);
}

bool CRWForm::MakeRoomFor(const QSize &sheet)
{
    // The sheet is centred with at least the buttons' side margins, and
    // ends as far above the button row as the row stands above the bottom.
    const QRect about = m_btnAbout->geometry();
    const int bottomGap = height() - (about.y() + about.height());
    const int sheetHeight = about.y() - bottomGap;
    const QSize needed(sheet.width() + 2 * DialogX(Margin),
                       height() + std::max(0, sheet.height() - sheetHeight));
    if (needed.width() <= m_formSize.width() && needed.height() <= m_formSize.height())
        return false;
    m_formSize = m_formSize.expandedTo(needed);
    updateGeometry();
    auto *frame = qobject_cast<CMainFrame *>(window());
    if (frame && frame->Form() == this)
        frame->FitToForm();
    else
        resize(m_formSize);
    LayOutButtons();
    return true;
}

void CRWForm::PlaceSheet()
{
    // A sheet can want more room than the one measured at the start (a
    // long quick-pick name widens its list): the form, and with it the
    // fixed-size main window, grows rather than cut the pages off.
    const QSize wanted = m_pSheet->sizeHint();
    MakeRoomFor(wanted);
    const QRect about = m_btnAbout->geometry();
    const int bottomGap = height() - (about.y() + about.height());
    m_pSheet->setGeometry((width() - wanted.width()) / 2, 0, wanted.width(), about.y() - bottomGap);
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
    window()->setWindowTitle(noTank ? QStringLiteral("Reefwick") : CaptionFor(m_strTitle));
}

QString CRWForm::DialogFolder(bool forSaving) const
{
    auto usable = [forSaving](const QString &folder) {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isDir() && (!forSaving || info.isWritable());
    };
    QStringList candidates;
    if (m_bSheetShown && m_bHasFile)
        candidates << QFileInfo(m_strPathName).absolutePath();
    candidates << QString::fromStdString(
        m_pApp->Profile().ReadString(SettingsKey::Section, SettingsKey::LastFolder, {}));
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
    m_bSheetShown = show;
    if (show) {
        if (!m_pSheet) {
            m_pSheet = new CTankPropSheet(*m_pApp, this);
            m_pSheet->setObjectName(QStringLiteral("tankSheet"));
            PlaceSheet();
            m_pSheet->show();
        }
    } else {
        delete m_pSheet.data();
    }
    UpdateCommandUI();
}

void CRWForm::UpdateCommandUI()
{
    const bool modified = m_pApp && m_pApp->Document().IsModified();
    m_actSave->setEnabled(m_bSheetShown && modified);
    m_actSaveAs->setEnabled(m_bSheetShown);
    m_actClose->setEnabled(m_bSheetShown);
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
    m_strTitle = QString::fromLatin1(Untitled);
    m_strFileName = m_strTitle + QString::fromLatin1(Extension);
    m_strPathName = m_strFileName;
    ShowSheet(true);
    CTankInfo tank = m_pApp->Document().Tank();
    tank.SetNewTank();
    m_pApp->Document().SetTank(tank);
    m_pApp->Document().SetModified(false);
    m_bHasFile = false;
    m_pSheet->LoadAllPages();
    m_pSheet->SetActivePage(0);
    UpdateCommandUI();
}

void CRWForm::OnOpenTank()
{
    if (!QuerySaveChanges())
        return;
    const QString path = m_pApp->GetDesktop().GetOpenFileName(this, DialogFolder(false));
    if (path.isEmpty())
        return;
    m_pApp->Profile().WriteString(SettingsKey::Section, SettingsKey::LastFolder,
                                  QFileInfo(path).absolutePath().toStdString());
    const FileNames names = ChosenNames(path);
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
    m_pApp->Profile().WriteString(SettingsKey::Section, SettingsKey::LastFolder,
                                  QFileInfo(chosen).absolutePath().toStdString());
    const FileNames names = ChosenNames(WithDefaultExtension(chosen));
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
    if (auto *frame = qobject_cast<CMainFrame *>(window()))
        frame->CloseWithoutAsking();
    else
        window()->close();
}

void CRWForm::OnHelp()
{
    if (m_bSheetShown && m_pSheet)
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
    if (TankFile::Read(LocalPath(path), tank) != TankFile::ReadResult::Ok) {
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
    UpdateCommandUI();
    return true;
}

bool CRWForm::WriteTankFile(const QString &path)
{
    if (m_pSheet)
        m_pSheet->OnCommitPages();
    const bool written = TankFile::Write(LocalPath(path), m_pApp->Document().Tank());
    if (written) {
        m_pApp->Document().SetModified(false);
        m_bHasFile = true;
    } else {
        m_pApp->GetDesktop().MessageBox(this, QStringLiteral("Error saving file!"),
                                        Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
    }
    UpdateCommandUI();
    return written;
}

void CRWForm::OnInitialUpdate()
{
    SetFrameTitle(true);
    if (m_pApp->m_strCommandLineFile.isEmpty())
        return;
    const FileNames names = CommandLineNames(m_pApp->m_strCommandLineFile);
    ReadTankFile(names.path, names.fileName, names.title);
}

CTankPropSheet *CRWForm::Sheet() const
{
    return m_pSheet.data();
}
