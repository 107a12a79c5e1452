#include "app/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Desktop.h"

namespace {
struct Topic {
    int contextId;
    const char *resource;
};

constexpr Topic Topics[] = {
    {1, "type-material.html"}, {2, "geometry.html"},      {3, "substrate.html"}, {4, "temperature.html"},
    {5, "results.html"},       {6, "wall-strength.html"}, {10, "units.html"},
};

QUrl HelpResource(const char *name)
{
    return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(name));
}

// QTextBrowser shows an empty page for a resource that is not there; say so
// instead, so a missing topic is never mistaken for a blank one.
bool ResourceExists(const QUrl &url)
{
    return QFile::exists(QLatin1Char(':') + url.path());
}
} // namespace

HelpWindow::HelpWindow(Desktop &desktop, QWidget *parent) : QWidget(parent, Qt::Window), m_desktop(desktop)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QString::fromLatin1(Title));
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

    connect(m_contentsButton, &QToolButton::clicked, this, [this] { navigate(contentsUrl()); });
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

QUrl HelpWindow::contentsUrl()
{
    return HelpResource("contents.html");
}

QUrl HelpWindow::topicUrl(int contextId)
{
    for (const Topic &topic : Topics) {
        if (topic.contextId == contextId)
            return HelpResource(topic.resource);
    }
    return contentsUrl();
}

void HelpWindow::showTopic(int contextId)
{
    navigate(topicUrl(contextId));
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void HelpWindow::navigate(const QUrl &url)
{
    QUrl page = url;
    page.setFragment({});
    if (!ResourceExists(page)) {
        m_browser->setPlainText(tr("This help topic is not available."));
        return;
    }
    m_browser->setSource(url);
}

void HelpWindow::openLink(const QUrl &link)
{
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
    if (!m_browser->documentTitle().isEmpty())
        setWindowTitle(QString::fromLatin1(Title) + QStringLiteral(" - ") + m_browser->documentTitle());
    else
        setWindowTitle(QString::fromLatin1(Title));
}
