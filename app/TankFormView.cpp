#include "app/TankFormView.h"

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

#include "app/LogFiles.h"
#include "app/PictureWidget.h"
#include "app/ReefwickApp.h"
#include "app/TankFileNames.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "sheet/TankSheet.h"
#include "storage/TankFile.h"

namespace {
// The form's layout in dialog units: 303 by 170, buttons 50 by 14 on a row
// 7 units above the bottom edge, 7 from the sides and 5 apart.
constexpr int FormWidth = 303, FormHeight = 170;
constexpr int ButtonWidth = 50, ButtonHeight = 14;
constexpr int Margin = 7, ButtonGap = 5;
// Qt's tabs, frames and fields take more room than the pages' 280 by 120
// units allow for: in the usual desktop fonts the sheet needs about 298 by
// 182 units (the Geometry page's water and measuring rows take the last
// 24). The form keeps that room (and a little more) from the start,
// so that the window does not change size at the first New Tank, without
// building a sheet to measure it. A sheet that wants more still gets it
// when it appears.
constexpr int SheetRoomWidth = 300, SheetRoomHeight = 184;
} // namespace

TankFormView::TankFormView(ReefwickApp *app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("formView"));

    // Dialog units follow the font, as the layout they come from did.
    const QFontMetrics metrics(font());
    m_baseX = std::max(1, (metrics.horizontalAdvance(
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
                           26) /
                              52);
    m_baseY = std::max(1, metrics.height());

    auto makeButton = [this](const QString &caption, const char *name, const QString &whatsThis) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setWhatsThis(whatsThis);
        return button;
    };
    m_newTankButton = makeButton(tr("New Tank..."), "btnNewTank", tr("Begins a new tank description."));
    m_openTankButton =
        makeButton(tr("Open Tank..."), "btnOpenTank", tr("Opens a tank saved in a .rwk file."));
    m_helpButton = makeButton(tr("Help"), "btnHelp", tr("Opens help on the page in front."));
    m_aboutButton = makeButton(tr("About..."), "btnAbout", tr("Shows the program's version."));

    connect(m_newTankButton, &QPushButton::clicked, this, &TankFormView::newTank);
    connect(m_openTankButton, &QPushButton::clicked, this, &TankFormView::openTank);
    connect(m_helpButton, &QPushButton::clicked, this, &TankFormView::showHelp);
    connect(m_aboutButton, &QPushButton::clicked, this, &TankFormView::showAbout);

    auto makeAction = [this](const QString &caption, const char *name, const QKeySequence &key) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        return action;
    };
    m_newAction = makeAction(tr("&New\tCtrl+N"), "actFileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openAction = makeAction(tr("&Open...\tCtrl+O"), "actFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_saveAction = makeAction(tr("&Save\tCtrl+S"), "actFileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction = makeAction(tr("Save &As..."), "actFileSaveAs", {});
    m_closeAction = makeAction(tr("&Close"), "actFileClose", {});
    // Ctrl+F4 is the key the menu shows; several Linux desktops take it for
    // switching workspaces, so the desktop's own close key (Ctrl+W) closes
    // the tank as well.
    QList<QKeySequence> closeKeys{QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence &key :
         QKeySequence::keyBindings(QKeySequence::Close) + QList{QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!closeKeys.contains(key))
            closeKeys << key;
    }
    m_closeAction->setShortcuts(closeKeys);
    // Ctrl+Q is the desktops' own key for leaving a program.
    m_exitAction = makeAction(tr("E&xit"), "actAppExit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_helpAction = makeAction(tr("Help"), "actHelp", QKeySequence(Qt::Key_F1));
    // F1 is in no menu: the action lives on the form so that its key works
    // anywhere in the main window.
    addAction(m_helpAction);

    connect(m_newAction, &QAction::triggered, this, &TankFormView::newTank);
    connect(m_openAction, &QAction::triggered, this, &TankFormView::openTank);
    connect(m_saveAction, &QAction::triggered, this, &TankFormView::saveTank);
    connect(m_saveAsAction, &QAction::triggered, this, &TankFormView::saveTankAs);
    connect(m_closeAction, &QAction::triggered, this, &TankFormView::closeTank);
    connect(m_exitAction, &QAction::triggered, this, &TankFormView::exitApplication);
    connect(m_helpAction, &QAction::triggered, this, &TankFormView::showHelp);

    // The picture is stretched over its area; the proportions are not kept.
    m_picture = new PictureWidget(QString::fromLatin1(PictureResource), this);
    m_picture->setObjectName(QStringLiteral("titlePicture"));
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    const int marginX = dialogX(Margin), marginY = dialogY(Margin);
    for (QPushButton *button : {m_newTankButton, m_openTankButton, m_helpButton, m_aboutButton})
        button->setMinimumSize(dialogX(ButtonWidth), dialogY(ButtonHeight));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(marginX, 0, marginX, 0);
    buttons->setSpacing(dialogX(ButtonGap));
    buttons->addWidget(m_newTankButton);
    buttons->addWidget(m_openTankButton);
    buttons->addStretch(1);
    buttons->addWidget(m_helpButton);
    buttons->addWidget(m_aboutButton);

    // The picture keeps the About button's margins to the right and bottom
    // edges on its left, top and right, and ends that far above the row.
    // The sheet takes its place from the top edge down to the same gap
    // above the row, centred at its own width (placeSheet).
    m_picture->setContentsMargins(marginX, marginY, marginX, 0);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, marginY);
    m_layout->setSpacing(marginY);
    m_layout->addWidget(m_picture, 1);
    m_layout->addLayout(buttons);

    const QSize row = buttons->sizeHint();
    m_formSize = QSize(std::max({dialogX(FormWidth), row.width(), dialogX(SheetRoomWidth) + 2 * marginX}),
                       std::max(dialogY(FormHeight), dialogY(SheetRoomHeight) + row.height() + 2 * marginY));
    resize(m_formSize);
    // Save follows the document rather than being refreshed before each key
    // press and menu.
    connect(&m_app->document(), &TankDocument::modifiedChanged, this, &TankFormView::updateActions);
    updateActions();
}

TankFormView::~TankFormView() = default;

int TankFormView::dialogX(int units) const
{
    return (units * m_baseX + 2) / 4;
}

int TankFormView::dialogY(int units) const
{
    return (units * m_baseY + 4) / 8;
}

QRect TankFormView::pictureRect() const
{
    return m_picture->contentsRect().translated(m_picture->pos());
}

void TankFormView::makeRoom()
{
    // The sheet stands at least the buttons' side margins from the edges.
    QSize needed = m_layout->totalSizeHint();
    if (m_sheet)
        needed.setWidth(std::max(needed.width(), m_sheet->sizeHint().width() + 2 * dialogX(Margin)));
    if (needed.width() <= m_formSize.width() && needed.height() <= m_formSize.height())
        return;
    m_formSize = m_formSize.expandedTo(needed);
    updateGeometry();
    resize(m_formSize);
    emit roomWanted();
}

void TankFormView::placeSheet()
{
    // A sheet can want more room than the form keeps for it (tabs in a
    // larger font than the form's, a style with wider frames): the form,
    // and with it the fixed-size main window, grows rather than cut the
    // pages off.
    m_picture->hide();
    m_layout->insertWidget(0, m_sheet, 1, Qt::AlignHCenter);
    // Shown before it is measured: the layout leaves out a hidden widget.
    // Showing a child lays out the visible form at once, so the sheet (and
    // after Close the picture) stands in its place when the command ends.
    m_sheet->show();
    makeRoom();
}

QString TankFormView::captionFor(const QString &title)
{
    // Qt drops a lone "[*]" (or shows it as "*" on a modified window) and
    // shows "[*][*]" as "[*]"; doubling every one keeps the name whole. The
    // brackets around the title count too: a tank named "*" makes one.
    QString caption = QStringLiteral("Reefwick - [") + title + ']';
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return caption;
}

void TankFormView::setFrameTitle(bool noTank)
{
    emit captionChanged(noTank ? QStringLiteral("Reefwick") : captionFor(m_title));
}

QString TankFormView::dialogFolder(bool forSaving) const
{
    QStringList candidates;
    if (isSheetShown() && m_hasFile)
        candidates << QFileInfo(m_pathName).absolutePath();
    candidates << m_app->preferences().lastFolder();
    candidates << workingFolderForTanks();
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return firstUsableFolder(candidates, forSaving, QDir::homePath());
}

void TankFormView::showSheet(bool show)
{
    setFrameTitle(!show);
    if (show) {
        if (!m_sheet) {
            m_sheet = new TankSheet(*m_app, this);
            m_sheet->setObjectName(QStringLiteral("tankSheet"));
            placeSheet();
        }
    } else {
        delete m_sheet.data();
        m_picture->show();
    }
    updateActions();
    emit sheetShownChanged(show);
}

void TankFormView::updateActions()
{
    const bool modified = m_app && m_app->document().isModified();
    m_saveAction->setEnabled(isSheetShown() && modified);
    m_saveAsAction->setEnabled(isSheetShown());
    m_closeAction->setEnabled(isSheetShown());
}

bool TankFormView::querySaveChanges()
{
    if (!m_sheet)
        return true;
    // A field that does not read has said so; the tank may still be
    // dropped (No), but not saved until the field is corrected.
    const bool read = m_sheet->commitPages();
    if (!m_app->document().isModified())
        return true;
    const auto answer = m_app->desktop().messageBox(this, tr("Save changes to %1?").arg(m_title),
                                                    Desktop::Icon::Question, Desktop::Buttons::YesNoCancel);
    switch (answer) {
    case Desktop::Answer::Yes:
        return read && saveTank();
    case Desktop::Answer::No:
        return true;
    default:
        return false;
    }
}

void TankFormView::newTank()
{
    if (!querySaveChanges())
        return;
    const TankFileNames names = TankFileNames::forNewTank();
    m_title = names.title;
    m_fileName = names.fileName;
    m_pathName = names.path;
    showSheet(true);
    m_app->document().load(Tank::newTank());
    m_app->document().setModified(false);
    m_hasFile = false;
    m_sheet->setActivePage(SheetPage::TypeMaterial);
}

void TankFormView::openTank()
{
    if (!querySaveChanges())
        return;
    const QString path = m_app->desktop().getOpenFileName(this, dialogFolder(false));
    if (path.isEmpty())
        return;
    m_app->preferences().setLastFolder(QFileInfo(path).absolutePath());
    const TankFileNames names = TankFileNames::fromChosenPath(path);
    readTankFile(names.path, names.fileName, names.title);
}

bool TankFormView::saveTank()
{
    // A field of the sheet that does not read has said so and keeps the
    // focus; nothing is saved until it does.
    if (m_sheet && !m_sheet->commitPages())
        return false;
    if (!m_hasFile)
        return saveTankAs();
    if (!m_onDisk.mayOverwrite(m_app->desktop(), this, m_pathName, m_fileName))
        return false;
    return writeTankFile(m_pathName);
}

bool TankFormView::saveTankAs()
{
    if (m_sheet && !m_sheet->commitPages())
        return false;
    const QString initial = m_hasFile ? QString() : m_fileName;
    const QString chosen = m_app->desktop().getSaveFileName(this, dialogFolder(true), initial);
    if (chosen.isEmpty())
        return false;
    m_app->preferences().setLastFolder(QFileInfo(chosen).absolutePath());
    const TankFileNames names = TankFileNames::fromChosenPath(withDefaultExtension(chosen));
    const QString before = m_hasFile ? m_pathName : QString();
    m_pathName = names.path;
    m_title = names.title;
    m_fileName = names.fileName;
    const bool written = writeTankFile(m_pathName);
    // The caption takes the new title whether or not the write succeeded.
    showSheet(true);
    // A log beside the old file goes along with the tank, in one line.
    const QString logLine =
        written && !before.isEmpty() ? LogFiles::takeAlong(before, m_pathName) : QString();
    if (!logLine.isEmpty())
        m_app->desktop().messageBox(this, logLine, Desktop::Icon::Information, Desktop::Buttons::Ok);
    return written;
}

void TankFormView::closeTank()
{
    if (!querySaveChanges())
        return;
    showSheet(false);
    repaint();
}

void TankFormView::exitApplication()
{
    if (!querySaveChanges())
        return;
    m_app->preferences().saveOutputWindow();
    emit exitConfirmed();
}

void TankFormView::showHelp()
{
    if (m_sheet)
        m_app->showHelpTopic(helpTopicOf(m_sheet->activePage()));
    else
        m_app->showHelpContents();
}

void TankFormView::showAbout()
{
    m_app->showAboutBox();
}

bool TankFormView::readTankFile(const QString &path, const QString &fileName, const QString &title)
{
    Tank tank = m_app->document().tank();
    if (TankFile::read(FileText::localPath(path), tank) != TankFile::ReadResult::Ok) {
        m_app->desktop().messageBox(this, tr("Error opening file!"), Desktop::Icon::Exclamation,
                                    Desktop::Buttons::Ok);
        return false;
    }
    m_app->document().load(tank);
    m_pathName = path;
    m_fileName = fileName;
    m_title = title;
    m_app->document().setModified(false);
    m_hasFile = true;
    m_onDisk.remember(path);
    showSheet(true);
    return true;
}

bool TankFormView::writeTankFile(const QString &path)
{
    if (m_sheet && !m_sheet->commitPages())
        return false;
    const bool written = TankFile::write(FileText::localPath(path), m_app->document().tank());
    if (written) {
        m_app->document().setModified(false);
        m_hasFile = true;
        m_onDisk.remember(path);
    } else {
        m_app->desktop().messageBox(this, tr("Error saving file!"), Desktop::Icon::Exclamation,
                                    Desktop::Buttons::Ok);
    }
    return written;
}

void TankFormView::restoreTank(const Tank &tank, const QString &path, const QString &fileName,
                               const QString &title, const std::optional<OsFile::FileStamp> &stamp)
{
    const TankFileNames names =
        path.isEmpty() ? TankFileNames::forNewTank() : TankFileNames{path, fileName, title};
    m_title = names.title;
    m_fileName = names.fileName;
    m_pathName = names.path;
    m_hasFile = !path.isEmpty();
    m_onDisk.restore(path, stamp);
    showSheet(true);
    m_app->document().load(tank);
    m_app->document().setModified(true);
    m_sheet->setActivePage(SheetPage::TypeMaterial);
}

void TankFormView::openStartFile()
{
    setFrameTitle(true);
    if (m_app->commandLineFile().isEmpty())
        return;
    const TankFileNames names = TankFileNames::fromCommandLine(m_app->commandLineFile());
    readTankFile(names.path, names.fileName, names.title);
}

TankSheet *TankFormView::sheet() const
{
    return m_sheet.data();
}
