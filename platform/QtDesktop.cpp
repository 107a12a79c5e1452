#include "platform/QtDesktop.h"

#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include "platform/WindowPlacement.h"

#include <algorithm>

std::unique_ptr<QMessageBox> QtDesktop::makeMessageBox(QWidget *owner, const QString &text, Icon icon,
                                                       Buttons buttons)
{
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowTitle(QString::fromLatin1(Caption));
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    case Buttons::OkCancel:
        // Asked before something is overwritten: Enter keeps it.
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    }
    return box;
}

Desktop::Answer QtDesktop::toAnswer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

// A message before any window (a bad command line) stands where the main
// window then appears: its client area in the middle of the screen. Qt
// would centre it on a guess of the frame, 40 pixels too high.
void QtDesktop::centreOnScreen(QMessageBox &box)
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    box.adjustSize();
    const QRect area = screen->availableGeometry();
    box.setGeometry(QRect(QPoint(area.left() + std::max(0, (area.width() - box.width()) / 2),
                                 area.top() + std::max(0, (area.height() - box.height()) / 2)),
                          box.size()));
}

Desktop::Answer QtDesktop::escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::OkCancel:
        break;
    }
    return Answer::Cancel;
}

Desktop::Answer QtDesktop::messageBox(QWidget *owner, const QString &text, Icon icon, Buttons buttons)
{
    if (m_silent)
        return escapeAnswer(buttons);
    auto box = makeMessageBox(owner, text, icon, buttons);
    // A message of the start-up ("Error opening file!") comes right after
    // the main window was shown; it is centred over it once it stands.
    waitUntilPlaced(owner);
    if (!owner)
        centreOnScreen(*box);
    box->exec();
    const auto clicked = box->standardButton(box->clickedButton());
    // A box closed through its title bar gives no button: it counts as the
    // escape answer.
    if (clicked == QMessageBox::NoButton)
        return escapeAnswer(buttons);
    return toAnswer(clicked);
}

std::unique_ptr<QFileDialog> QtDesktop::makeTankFileDialog(QWidget *owner, bool save,
                                                           const QString &initialName, const QString &folder)
{
    auto dialog = std::make_unique<QFileDialog>(owner);
    // The desktop's own dialog where it has one (the portal, GNOME's or
    // KDE's chooser, Windows'), with its places and recent files; Qt's
    // widgets otherwise. Windows' dialog and Qt's match the pattern in any
    // letter case (Qt's through the filter below); the Linux choosers take
    // it as written, so there a "REEF.RWK" is opened by typing its name.
    dialog->setNameFilter(tr(TankFilter));
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setDefaultSuffix(QString::fromLatin1(TankSuffix));
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!initialName.isEmpty())
            dialog->selectFile(initialName);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

QString QtDesktop::getOpenFileName(QWidget *owner, const QString &folder)
{
    auto dialog = makeTankFileDialog(owner, false, {}, folder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

QString QtDesktop::getCsvFileName(QWidget *owner, const QString &folder, const QString &initialName,
                                  bool forSaving)
{
    QFileDialog dialog(owner);
    dialog.setNameFilter(tr(CsvFilter));
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (forSaving && !initialName.isEmpty())
        dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDesktop::getSaveFileName(QWidget *owner, const QString &folder, const QString &initialName)
{
    auto dialog = makeTankFileDialog(owner, true, initialName, folder);
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return {};
        const QString path = dialog->selectedFiles().constFirst();
        // Qt's dialog takes a name in a folder that is not there, and the
        // replace question comes before any look at the file's rights: both
        // are refused here, so that the user picks another name instead of
        // meeting a failed save.
        const QString refusal = saveNameRefusal(path);
        if (refusal.isEmpty())
            return path;
        messageBox(dialog.get(), refusal, Icon::Exclamation, Buttons::Ok);
    }
}

QString QtDesktop::saveNameRefusal(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return tr("%1\nThis folder does not exist. Check the name and try again.").arg(info.absolutePath());
    if (info.exists() && !info.isWritable())
        return tr("%1\nThis file is read-only. Choose another name.").arg(info.fileName());
    return {};
}

std::unique_ptr<QFontDialog> QtDesktop::makeFontDialog(QWidget *owner, const QFont &initial)
{
    // The dialog lists installed families only; a face that is not installed
    // (Courier New, on most Linux desktops) would leave it on the default
    // face, so start it at the family the font mapper really draws with.
    QFont start = initial;
    start.setFamily(QFontInfo(initial).family());
    auto dialog = std::make_unique<QFontDialog>(owner);
    // The report's columns line up only in a font whose letters are all as
    // wide: only those are offered. The desktop's own dialog is used where
    // there is one; it may list every face all the same. Qt's own dialog
    // reads the option when it is given a font, so the font comes after.
    dialog->setOption(QFontDialog::MonospacedFonts);
    dialog->setCurrentFont(start);
    // The output font takes face, style and size only: the effects group
    // (strike-out, underline) of Qt's own dialog is hidden, and neither is
    // taken over from any dialog.
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
        if (!group->findChildren<QCheckBox *>().isEmpty())
            group->hide();
    }
    return dialog;
}

std::optional<QFont> QtDesktop::chooseFont(QWidget *owner, const QFont &initial)
{
    auto dialog = makeFontDialog(owner, initial);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog->selectedFont();
    chosen.setStrikeOut(false);
    chosen.setUnderline(false);
    return chosen;
}

bool QtDesktop::choosePrinter(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::showHelpTopic(HelpTopic topic)
{
    if (m_helpHandler)
        m_helpHandler(static_cast<int>(topic));
}

void QtDesktop::showHelpContents()
{
    if (m_helpHandler)
        m_helpHandler(HelpContents);
}

void QtDesktop::openUrl(const QUrl &url)
{
    // Whether the browser came up is not examined: a page that cannot be
    // opened fails in silence.
    QDesktopServices::openUrl(url);
}

int QtDesktop::screenDpiY() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}
