#include "app/HelpWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Desktop.h"

namespace {
struct Topic {
    int contextId;
    const char *resource;
};

constexpr Topic Topics[] = {
    {1, "type-material.html"}, {2, "geometry.html"},      {3, "substrate.html"}, {4, "temperature.html"},
    {5, "results.html"},       {6, "wall-strength.html"}, {7, "water.html"},     {8, "floor-load.html"},
    {9, "log.html"},           {10, "units.html"},
};

QUrl helpResource(const char *name, const QString &language)
{
    if (language != QLatin1String(Language::SourceLanguage)) {
        const QString translated =
            QStringLiteral("/help/") + language + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(QLatin1Char(':') + translated))
            return QUrl(QStringLiteral("qrc:") + translated);
    }
    return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(name));
}

// QTextBrowser shows an empty page for a resource that is not there; say so
// instead, so a missing topic is never mistaken for a blank one.
bool resourceExists(const QUrl &url)
{
    return QFile::exists(QLatin1Char(':') + url.path());
}
} // namespace

HelpWindow::HelpWindow(Desktop &desktop, QString language, QWidget *parent)
    : QWidget(parent, Qt::Window), m_desktop(desktop), m_language(std::move(language))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr(Title));
    // Leaving the help open must not keep the program running once the
    // main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_contentsButton = new QToolButton(this);
    m_contentsButton->setObjectName(QStringLiteral("btnHelpContents"));
    m_contentsButton->setText(tr("&Contents"));
    m_backButton = new QToolButton(this);
    m_backButton->setObjectName(QStringLiteral("btnHelpBack"));
    m_backButton->setText(tr("&Back"));
    m_backButton->setArrowType(Qt::LeftArrow);
    m_backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_forwardButton = new QToolButton(this);
    m_forwardButton->setObjectName(QStringLiteral("btnHelpForward"));
    m_forwardButton->setText(tr("&Forward"));
    m_forwardButton->setArrowType(Qt::RightArrow);
    m_forwardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Every link is looked at here: topics stay in the window, web pages go
    // to the browser, anything else is ignored.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contentsButton);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_forwardButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_contentsButton, &QToolButton::clicked, this, [this] { navigate(contentsUrl(m_language)); });
    connect(m_backButton, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forwardButton, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpWindow::updateButtons);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateButtons);

    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, m_browser, &QTextBrowser::forward);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    resize(640, 560);
    updateButtons();
}

QUrl HelpWindow::contentsUrl(const QString &language)
{
    return helpResource("contents.html", language);
}

QUrl HelpWindow::topicUrl(int contextId, const QString &language)
{
    for (const Topic &topic : Topics) {
        if (topic.contextId == contextId)
            return helpResource(topic.resource, language);
    }
    return contentsUrl(language);
}

void HelpWindow::showTopic(int contextId)
{
    navigate(topicUrl(contextId, m_language));
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        m_askedFrom = active;
    followModalDialog();
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // The keyboard in the text, so that Page Down, Space and the arrows
    // read on at once (the first button would take it otherwise).
    m_browser->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::navigate(const QUrl &url)
{
    // A link from a translated topic to one not translated yet leads to
    // the English topic.
    QUrl target = url;
    const QString translated = QStringLiteral("/help/") + m_language + QLatin1Char('/');
    if (!resourceExists(target) && target.path().startsWith(translated))
        target.setPath(QStringLiteral("/help/") + target.path().mid(translated.size()));
    if (!resourceExists(target)) {
        m_browser->setPlainText(tr("This help topic is not available."));
        return;
    }
    m_browser->setSource(target);
}

void HelpWindow::openLink(const QUrl &link)
{
    // Links may be relative: "units.html" on the page "qrc:/help/geometry.html" becomes
    // "qrc:/help/units.html".
    const QUrl target = m_browser->source().resolved(link);
    if (target.scheme().toLower() == QLatin1String("qrc"))
        navigate(target);
    else
        m_desktop.openWebAddress(target);
}

void HelpWindow::updateButtons()
{
    m_backButton->setEnabled(m_browser->isBackwardAvailable());
    m_forwardButton->setEnabled(m_browser->isForwardAvailable());
    // The contents page is titled as the window is; its name once is enough.
    const QString topic = m_browser->documentTitle();
    if (!topic.isEmpty() && topic != tr(Title))
        setWindowTitle(tr(Title) + QStringLiteral(" - ") + topic);
    else
        setWindowTitle(tr(Title));
}

void HelpWindow::followModalDialog()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == m_dialog)
        return;
    if (m_dialog)
        leaveDialog();
    // setParent takes the window off the screen; show() puts it back.
    setParent(dialog, windowFlags());
    m_dialog = dialog;
    dialog->installEventFilter(this);
    const QScreen *screen = dialog->screen();
    const QRect area = screen ? screen->availableGeometry() : dialog->frameGeometry().united(frameGeometry());
    // The frame's own margins are known once it is shown; until then the
    // window's size stands for its frame's. A window made smaller for an
    // earlier dialog is placed at the size it had before.
    const QSize margins = frameGeometry().size() - size();
    const QSize wanted =
        m_sizeBeforePlacing.isValid() ? m_sizeBeforePlacing + margins : frameGeometry().size();
    const QRect place = placeBeside(dialog->frameGeometry(), wanted, area);
    if (place.size() != wanted) {
        if (!m_sizeBeforePlacing.isValid())
            m_sizeBeforePlacing = size();
        resize(place.size() - margins);
    } else if (m_sizeBeforePlacing.isValid()) {
        resize(m_sizeBeforePlacing);
        m_sizeBeforePlacing = QSize();
    }
    move(place.topLeft());
}

void HelpWindow::leaveDialog()
{
    if (m_dialog)
        m_dialog->removeEventFilter(this);
    m_dialog = nullptr;
    // Both are read before setParent, which hides the window and may lose its place.
    const bool shown = isVisible();
    const QPoint place = pos();
    setParent(nullptr, windowFlags());
    move(place);
    if (shown)
        show();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // m_askedFrom turns null if that window has been destroyed, and a hidden one is left alone.
    if (event->isAccepted() && m_askedFrom && m_askedFrom->isVisible())
        m_askedFrom->activateWindow();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A dialog hides before it goes, also when it is destroyed while shown;
    // by then this window must no longer be its child, or it would go too.
    if (watched == m_dialog && event->type() == QEvent::Hide)
        leaveDialog();
    // The Hide event is passed on, so the dialog still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

QRect HelpWindow::placeBeside(const QRect &dialog, const QSize &size, const QRect &screen)
{
    constexpr int Gap = 8;
    enum class Side { Right, Left, Below, Above };
    constexpr Side Sides[] = {Side::Right, Side::Left, Side::Below, Side::Above};
    // The free band of the screen on a side, past the gap.
    const auto room = [&](Side side) {
        switch (side) {
        case Side::Right:
            return QRect(QPoint(dialog.right() + 1 + Gap, screen.top()), screen.bottomRight());
        case Side::Left:
            return QRect(screen.topLeft(), QPoint(dialog.left() - 1 - Gap, screen.bottom()));
        case Side::Below:
            return QRect(QPoint(screen.left(), dialog.bottom() + 1 + Gap), screen.bottomRight());
        case Side::Above:
            break;
        }
        return QRect(screen.topLeft(), QPoint(screen.right(), dialog.top() - 1 - Gap));
    };
    // Beside the dialog the top follows its top, above or below it the left
    // follows its left, kept on the screen.
    const auto along = [](int start, int length, int low, int high) {
        return std::clamp(start, low, std::max(low, high + 1 - length));
    };
    const auto placeAt = [&](Side side, const QSize &at) {
        const int top = along(dialog.top(), at.height(), screen.top(), screen.bottom());
        const int left = along(dialog.left(), at.width(), screen.left(), screen.right());
        switch (side) {
        case Side::Right:
            return QRect(QPoint(room(side).left(), top), at);
        case Side::Left:
            return QRect(QPoint(room(side).right() + 1 - at.width(), top), at);
        case Side::Below:
            return QRect(QPoint(left, room(side).top()), at);
        case Side::Above:
            break;
        }
        return QRect(QPoint(left, room(side).bottom() + 1 - at.height()), at);
    };

    for (const Side side : Sides) {
        const QRect free = room(side);
        if (free.width() >= size.width() && free.height() >= size.height())
            return placeAt(side, size);
    }
    std::optional<Side> roomiest;
    QSize best;
    for (const Side side : Sides) {
        const QRect free = room(side);
        if (free.width() < MinimumSize.width() || free.height() < MinimumSize.height())
            continue;
        const QSize fits = size.boundedTo(free.size());
        if (!roomiest || qint64(fits.width()) * fits.height() > qint64(best.width()) * best.height()) {
            roomiest = side;
            best = fits;
        }
    }
    if (roomiest)
        return placeAt(*roomiest, best);

    const int roomRight = screen.right() - dialog.right();
    const int roomLeft = dialog.left() - screen.left();
    return QRect(QPoint(roomRight >= roomLeft ? std::max(screen.left(), screen.right() + 1 - size.width())
                                              : screen.left(),
                        along(dialog.top(), size.height(), screen.top(), screen.bottom())),
                 size);
}
