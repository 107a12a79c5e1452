#include "app/MainWindow.h"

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

#include "app/FloorLoadDialog.h"
#include "app/FocusKeeper.h"
#include "app/LogWindow.h"
#include "app/ReefwickApp.h"
#include "app/TankFormView.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
#include "app/WaterDialog.h"
#include "log/LogStore.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "sheet/TankDocument.h"
#include "sheet/TankSheet.h"

MainWindow::MainWindow(ReefwickApp *app, QWidget *parent)
    // No maximise box, and the fixed-size hint so that Windows draws no
    // sizing border; on X11 the equal least and largest sizes of
    // setFixedSize (fitToForm) tell the window manager the same.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_app(app)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Reefwick"));

    m_form = new TankFormView(app, this);
    setCentralWidget(m_form);
    connect(m_form, &TankFormView::captionChanged, this, &QWidget::setWindowTitle);
    connect(m_form, &TankFormView::roomWanted, this, &MainWindow::fitToForm);
    connect(m_form, &TankFormView::exitConfirmed, this, &MainWindow::closeWithoutAsking);
    createMenus();
    new FocusKeeper(this);

    fitToForm();
    centreOnScreen();
}

void MainWindow::centreOnScreen()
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

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();

    m_fileMenu = bar->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("menuFile"));
    m_fileMenu->addAction(m_form->newAction());
    m_fileMenu->addAction(m_form->openAction());
    m_fileMenu->addAction(m_form->saveAction());
    m_fileMenu->addAction(m_form->saveAsAction());
    m_fileMenu->addAction(m_form->closeAction());
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_form->exitAction());

    m_settingsMenu = bar->addMenu(tr("&Settings"));
    m_settingsMenu->setObjectName(QStringLiteral("menuSettings"));
    QAction *units = m_settingsMenu->addAction(tr("&Units..."), this, &MainWindow::chooseUnits);
    units->setObjectName(QStringLiteral("actUnits"));
    QAction *font =
        m_settingsMenu->addAction(tr("Output &Font..."), this, [this] { m_app->chooseOutputFont(); });
    font->setObjectName(QStringLiteral("actOutputFont"));
    m_settingsMenu->addSeparator();
    m_toggleOutputAction = m_settingsMenu->addAction(tr("&Floating Output Window"));
    m_toggleOutputAction->setObjectName(QStringLiteral("actToggleOutputWindow"));
    m_toggleOutputAction->setCheckable(true);
    // The check mark follows the wish, whoever changes it (the output
    // window's close box among them).
    m_toggleOutputAction->setChecked(m_app->preferences().outputWindowWanted());
    connect(m_toggleOutputAction, &QAction::triggered, this, [this] { m_app->toggleOutputWindow(); });
    connect(&m_app->preferences(), &Preferences::outputWindowWantedChanged, m_toggleOutputAction,
            &QAction::setChecked);

    m_toolsMenu = bar->addMenu(tr("&Tools"));
    m_toolsMenu->setObjectName(QStringLiteral("menuTools"));
    m_wallStrengthAction =
        m_toolsMenu->addAction(tr("&Wall Strength..."), this, &MainWindow::showWallStrength);
    m_wallStrengthAction->setObjectName(QStringLiteral("actWallStrength"));
    m_wallStrengthAction->setStatusTip(tr("Checks whether the walls are thick enough."));
    m_waterAction = m_toolsMenu->addAction(tr("W&ater..."), this, &MainWindow::showWater);
    m_waterAction->setObjectName(QStringLiteral("actWater"));
    m_waterAction->setStatusTip(tr("Salinity, dosing and water changes for this tank."));
    m_floorLoadAction = m_toolsMenu->addAction(tr("&Floor Load..."), this, &MainWindow::showFloorLoad);
    m_floorLoadAction->setObjectName(QStringLiteral("actFloorLoad"));
    m_floorLoadAction->setStatusTip(tr("What the tank puts on the floor."));
    m_logAction = m_toolsMenu->addAction(tr("&Log..."), this, &MainWindow::showLog);
    m_logAction->setObjectName(QStringLiteral("actLog"));
    m_logAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_logAction->setStatusTip(tr("Readings, doses and water changes of this tank over time."));
    // Only a tank on the pages has walls to check and water to work for.
    const auto enableTools = [this](bool sheetShown) {
        for (QAction *tool : {m_wallStrengthAction, m_waterAction, m_floorLoadAction, m_logAction})
            tool->setEnabled(sheetShown);
    };
    enableTools(m_form->isSheetShown());
    connect(m_form, &TankFormView::sheetShownChanged, this, enableTools);

    m_helpMenu = bar->addMenu(tr(HelpCaption));
    QMenu *help = m_helpMenu;
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction *tip = help->addAction(tr(TipCaption), this, [this] { m_app->showTipOfTheDay(); });
    tip->setObjectName(QStringLiteral("actTipOfTheDay"));
    help->addSeparator();
    QAction *topics = help->addAction(tr("&Help Topics"), this, [this] { m_app->showHelpContents(); });
    topics->setObjectName(QStringLiteral("actHelpTopics"));
    help->addSeparator();
    QMenu *web = help->addMenu(tr("Marrowdale on the &Web"));
    web->setObjectName(QStringLiteral("menuWeb"));
    QAction *product = web->addAction(tr("&Reefwick Home Page"), this, &MainWindow::openProductWebPage);
    product->setObjectName(QStringLiteral("actProductWebPage"));
    QAction *maker = web->addAction(tr("&Marrowdale Software"), this, &MainWindow::openMakerWebPage);
    maker->setObjectName(QStringLiteral("actMakerWebPage"));
    help->addSeparator();
    QAction *about = help->addAction(tr("&About Reefwick..."), this, [this] { m_app->showAboutBox(); });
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
}

void MainWindow::chooseUnits()
{
    UnitsDialog dialog(*m_app, this);
    // Modal to the main window only, so that the help window its Help
    // button opens can still be read and scrolled.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

void MainWindow::showWallStrength()
{
    TankSheet *sheet = m_form->sheet();
    if (!sheet)
        return;
    // The figures are those of the tank the pages show, read as Calculate
    // reads them; a field that does not read has said so and keeps the
    // focus, and there is nothing sound to check.
    if (!sheet->commitPages())
        return;
    WallStrengthDialog dialog(m_app->document().tank(), m_app->preferences().units().length,
                              m_app->preferences(), m_app->desktop(), this);
    dialog.exec();
}

void MainWindow::showWater()
{
    TankSheet *sheet = m_form->sheet();
    if (!sheet)
        return;
    // As for the wall check: the figures are those of the tank as read.
    if (!sheet->commitPages())
        return;
    WaterDialog dialog(m_app->document().tank(), m_app->preferences().units(), m_app->preferences(),
                       m_app->desktop(), this);
    dialog.exec();
    // Its entries, set in the preferences as it closed, reach the file now.
    m_app->preferences().sync();
}

void MainWindow::showFloorLoad()
{
    TankSheet *sheet = m_form->sheet();
    if (!sheet)
        return;
    // As for the wall check: the load is that of the tank as read.
    if (!sheet->commitPages())
        return;
    FloorLoadDialog dialog(m_app->document().tank(), m_app->preferences().units(), m_app->preferences(),
                           m_app->desktop(), this);
    dialog.exec();
}

LogWindow *MainWindow::logWindow() const
{
    return m_log;
}

void MainWindow::showLog()
{
    TankSheet *sheet = m_form->sheet();
    if (!sheet || !sheet->commitPages())
        return;
    // The log lives beside the tank file: a tank without one is saved
    // first.
    if (!m_form->hasFile() && !m_form->saveTankAs())
        return;
    const QString path = LogStore::pathFor(m_form->pathName());
    if (m_log && m_log->logPath() != path)
        m_log->close();
    if (!m_log) {
        auto *window = new LogWindow(path, m_app->preferences(), m_app->desktop(), this);
        window->setTank(m_app->document().tank(), m_app->preferences().units());
        if (!window->open()) {
            m_app->desktop().messageBox(this, window->message(), Desktop::Icon::Exclamation,
                                        Desktop::Buttons::Ok);
            delete window;
            return;
        }
        m_log = window;
        // The water volume and the units follow the tank; another tank
        // (New, Open, Close) closes the log of this one.
        connect(&m_app->document(), &TankDocument::tankChanged, window,
                [this, window] { window->setTank(m_app->document().tank(), m_app->preferences().units()); });
        connect(&m_app->preferences(), &Preferences::unitsChanged, window,
                [this, window] { window->setTank(m_app->document().tank(), m_app->preferences().units()); });
        connect(&m_app->document(), &TankDocument::tankLoaded, window, &QWidget::close);
        connect(m_form, &TankFormView::sheetShownChanged, window, [window](bool shown) {
            if (!shown)
                window->close();
        });
        // After Save As the tank's log is the one beside the new file.
        connect(m_form, &TankFormView::captionChanged, window, [this, window] {
            if (!m_form->hasFile() || window->logPath() != LogStore::pathFor(m_form->pathName()))
                window->close();
        });
        // Beside the main window, where the screen has room.
        const QRect frame = frameGeometry();
        window->resize(window->sizeHint().expandedTo(QSize(720, 640)));
        window->move(frame.right() + 8, frame.top());
    }
    m_log->show();
    m_log->raise();
    m_log->activateWindow();
}

namespace {
// The address comes from the settings, where anyone may have put anything:
// the Desktop opens it only when it is a web page.
void openWebPage(ReefwickApp &app, const QString &address)
{
    app.desktop().openWebAddress(QUrl(address, QUrl::StrictMode));
}
} // namespace

void MainWindow::openMakerWebPage()
{
    openWebPage(*m_app, m_app->preferences().makerWebPage());
}

void MainWindow::openProductWebPage()
{
    openWebPage(*m_app, m_app->preferences().productWebPage());
}

void MainWindow::fitToForm()
{
    m_form->setFixedSize(m_form->sizeHint());
    if (QLayout *frameLayout = layout())
        frameLayout->activate();
    setFixedSize(sizeHint());
}

void MainWindow::closeWithoutAsking()
{
    m_closeConfirmed = true;
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeConfirmed) {
        event->accept();
        return;
    }
    const bool mayClose = m_form ? m_form->querySaveChanges() : true;
    // The output window's settings are stored even when the user cancels.
    m_app->preferences().saveOutputWindow();
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
