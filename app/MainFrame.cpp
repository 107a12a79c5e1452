#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <QWhatsThis>

#include "app/RWForm.h"
#include "app/ReefwickApp.h"
#include "app/UnitsDlg.h"
#include "app/WallStrengthDlg.h"
#include "platform/Desktop.h"
#include "storage/Settings.h"
#include "wizard/TankPropSheet.h"

CMainFrame::CMainFrame(CReefwickApp *app, QWidget *parent)
    // No maximise box, and the fixed-size hint so that Windows draws no
    // sizing border; on X11 the equal least and largest sizes of
    // setFixedSize (FitToForm) tell the window manager the same.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pApp(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Reefwick"));

    m_pForm = new CRWForm(app, this);
    setCentralWidget(m_pForm);
    connect(m_pForm, &CRWForm::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_pForm, &CRWForm::roomWanted, this, &CMainFrame::FitToForm);
    connect(m_pForm, &CRWForm::exitConfirmed, this, &CMainFrame::CloseWithoutAsking);
    CreateMenus();

    FitToForm();
    CentreOnScreen();
}

void CMainFrame::CentreOnScreen()
{
    // Placed by us, not left to the window manager: the dialogs of the
    // start-up (the Tip of the Day, a tank that cannot be read) are centred
    // over this window before a window manager has told where it put it,
    // and would otherwise be centred over the corner the window is assumed
    // to stand in.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The client's rectangle, not the frame's position through move(): a
    // frame's position is corrected once the frame is known, and some
    // window managers then move the window by its frame a second time.
    const QRect area = screen->availableGeometry();
    setGeometry(QRect(QPoint(area.left() + std::max(0, (area.width() - width()) / 2),
                             area.top() + std::max(0, (area.height() - height()) / 2)),
                      size()));
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus()
{
    QMenuBar *bar = menuBar();

    m_pFileMenu = bar->addMenu(tr("&File"));
    m_pFileMenu->setObjectName(QStringLiteral("menuFile"));
    m_pFileMenu->addAction(m_pForm->NewAction());
    m_pFileMenu->addAction(m_pForm->OpenAction());
    m_pFileMenu->addAction(m_pForm->SaveAction());
    m_pFileMenu->addAction(m_pForm->SaveAsAction());
    m_pFileMenu->addAction(m_pForm->CloseAction());
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pForm->ExitAction());

    m_pSettingsMenu = bar->addMenu(tr("&Settings"));
    m_pSettingsMenu->setObjectName(QStringLiteral("menuSettings"));
    QAction *units = m_pSettingsMenu->addAction(tr("&Units..."), this, &CMainFrame::OnUnits);
    units->setObjectName(QStringLiteral("actUnits"));
    QAction *font =
        m_pSettingsMenu->addAction(tr("Output &Font..."), this, [this] { m_pApp->OnOutputFont(); });
    font->setObjectName(QStringLiteral("actOutputFont"));
    m_pSettingsMenu->addSeparator();
    m_actToggleOutput = m_pSettingsMenu->addAction(tr("&Floating Output Window"));
    m_actToggleOutput->setObjectName(QStringLiteral("actToggleOutputWnd"));
    m_actToggleOutput->setCheckable(true);
    connect(m_actToggleOutput, &QAction::triggered, this, [this] {
        m_pApp->OnToggleOutputWnd();
        m_pApp->OnUpdateToggleOutputWnd(m_actToggleOutput);
    });
    connect(m_pSettingsMenu, &QMenu::aboutToShow, this,
            [this] { m_pApp->OnUpdateToggleOutputWnd(m_actToggleOutput); });

    m_pToolsMenu = bar->addMenu(tr("&Tools"));
    m_pToolsMenu->setObjectName(QStringLiteral("menuTools"));
    m_actWallStrength = m_pToolsMenu->addAction(tr("&Wall Strength..."), this, &CMainFrame::OnWallStrength);
    m_actWallStrength->setObjectName(QStringLiteral("actWallStrength"));
    m_actWallStrength->setStatusTip(tr("Checks whether the walls are thick enough."));
    // Only a tank on the pages has walls to check.
    connect(m_pToolsMenu, &QMenu::aboutToShow, this,
            [this] { m_actWallStrength->setEnabled(m_pForm->IsSheetShown()); });

    QMenu *help = bar->addMenu(QString::fromLatin1(HelpCaption));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction *topics = help->addAction(tr("&Help Topics"), this, [this] { m_pApp->ShowHelpContents(); });
    topics->setObjectName(QStringLiteral("actHelpTopics"));
    help->addSeparator();
    QMenu *web = help->addMenu(tr("Marrowdale on the &Web"));
    web->setObjectName(QStringLiteral("menuWeb"));
    QAction *product = web->addAction(tr("&Reefwick Home Page"), this, &CMainFrame::OnProductWebPage);
    product->setObjectName(QStringLiteral("actProductWebPage"));
    QAction *maker = web->addAction(tr("&Marrowdale Software"), this, &CMainFrame::OnMakerWebPage);
    maker->setObjectName(QStringLiteral("actMakerWebPage"));
    help->addSeparator();
    QAction *about = help->addAction(tr("&About Reefwick..."), this, [this] { m_pApp->OnAboutBox(); });
    about->setObjectName(QStringLiteral("actAbout"));

    // Shift+F1: the next click asks for help on the item clicked.
    auto *contextHelp = new QAction(tr("What's This?"), this);
    contextHelp->setObjectName(QStringLiteral("actContextHelp"));
    contextHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(contextHelp, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    addAction(contextHelp);

    // F10 opens the first menu, as on Windows and most Linux desktops. With
    // Alt alone it is the way into the menus while a page of the tank sheet
    // takes a menu's Alt+letter for one of its own controls.
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("actMenuBarKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
    addAction(menuKey);

    for (QMenu *menu : {m_pFileMenu, m_pSettingsMenu, m_pToolsMenu, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnInitMenu);
}

void CMainFrame::OnInitMenu()
{
    const QString helpCaption = QString::fromLatin1(HelpCaption);
    const QString tipCaption = QString::fromLatin1(TipCaption);
    QMenuBar *bar = menuBar();
    QMenu *found = nullptr;
    for (QAction *item : bar->actions()) {
        if (item->text() == helpCaption && item->menu())
            found = item->menu();
    }
    if (found) {
        m_pHelpMenu = found;
        const QList<QAction *> items = found->actions();
        if (items.isEmpty() || items.constFirst()->text() != tipCaption) {
            QAction *first = items.isEmpty() ? nullptr : items.constFirst();
            QAction *separator = found->insertSeparator(first);
            QAction *tip = new QAction(tipCaption, found);
            tip->setObjectName(QStringLiteral("actTipOfTheDay"));
            connect(tip, &QAction::triggered, this, [this] { m_pApp->OnTipOfTheDay(); });
            found->insertAction(separator, tip);
        }
        return;
    }
    // Without a Help menu the tip still gets one of its own.
    if (!m_pHelpMenu) {
        m_pHelpMenu = new QMenu(helpCaption, this);
        m_pHelpMenu->setObjectName(QStringLiteral("menuHelp"));
        QAction *tip = m_pHelpMenu->addAction(tipCaption, this, [this] { m_pApp->OnTipOfTheDay(); });
        tip->setObjectName(QStringLiteral("actTipOfTheDay"));
        connect(m_pHelpMenu, &QMenu::aboutToShow, this, &CMainFrame::OnInitMenu);
    }
    bar->addMenu(m_pHelpMenu);
}

void CMainFrame::OnUnits()
{
    CUnitsDlg dialog(*m_pApp, this);
    // Modal to the main window only, so that the help window its Help
    // button opens can still be read and scrolled.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

void CMainFrame::OnWallStrength()
{
    CTankPropSheet *sheet = m_pForm->Sheet();
    if (!sheet)
        return;
    // The figures are those of the tank the pages show, read as Calculate
    // reads them; a field that does not read has said so and keeps the
    // focus, and there is nothing sound to check.
    if (!sheet->OnCommitPages())
        return;
    CWallStrengthDlg dialog(m_pApp->Document().Tank(), m_pApp->GetLengthUnit(), m_pApp->Profile(),
                            m_pApp->GetDesktop(), this);
    dialog.exec();
}

namespace {
// The address comes from the settings, where anyone may have put anything:
// the Desktop opens it only when it is a web page.
void OpenWebPage(CReefwickApp &app, Settings::StringKey key)
{
    const std::string address = Settings::ReadString(app.Profile(), key);
    app.GetDesktop().OpenWebAddress(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}
} // namespace

void CMainFrame::OnMakerWebPage()
{
    OpenWebPage(*m_pApp, Settings::Key::MakerWebPage);
}

void CMainFrame::OnProductWebPage()
{
    OpenWebPage(*m_pApp, Settings::Key::ProductWebPage);
}

void CMainFrame::FitToForm()
{
    m_pForm->setFixedSize(m_pForm->sizeHint());
    if (QLayout *frameLayout = layout())
        frameLayout->activate();
    setFixedSize(sizeHint());
}

void CMainFrame::CloseWithoutAsking()
{
    m_bCloseConfirmed = true;
    close();
    QCoreApplication::quit();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (m_bCloseConfirmed) {
        event->accept();
        return;
    }
    const bool mayClose = m_pForm ? m_pForm->QuerySaveChanges() : true;
    // The output window's settings are stored even when the user cancels.
    m_pApp->SaveOutputWindowSettings();
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
