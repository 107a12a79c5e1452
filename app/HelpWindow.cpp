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

CHelpWindow::CHelpWindow(Desktop &desktop, QWidget *parent) : QWidget(parent, Qt::Window), m_desktop(desktop)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QString::fromLatin1(Title));
    // Leaving the help open must not keep the program running once the
    // main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_btnContents = new QToolButton(this);
    m_btnContents->setObjectName(QStringLiteral("btnHelpContents"));
    m_btnContents->setText(tr("&Contents"));
    m_btnBack = new QToolButton(this);
    m_btnBack->setObjectName(QStringLiteral("btnHelpBack"));
    m_btnBack->setText(tr("&Back"));
    m_btnBack->setArrowType(Qt::LeftArrow);
    m_btnBack->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnForward = new QToolButton(this);
    m_btnForward->setObjectName(QStringLiteral("btnHelpForward"));
    m_btnForward->setText(tr("&Forward"));
    m_btnForward->setArrowType(Qt::RightArrow);
    m_btnForward->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("helpBrowser"));
    // Every link is looked at here: topics stay in the window, web pages go
    // to the browser, anything else is ignored.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnContents);
    buttons->addWidget(m_btnBack);
    buttons->addWidget(m_btnForward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pBrowser);

    connect(m_btnContents, &QToolButton::clicked, this, [this] { Navigate(ContentsUrl()); });
    connect(m_btnBack, &QToolButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_btnForward, &QToolButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, &CHelpWindow::OpenLink);
    connect(m_pBrowser, &QTextBrowser::historyChanged, this, &CHelpWindow::UpdateButtons);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateButtons);

    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, m_pBrowser, &QTextBrowser::backward);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, m_pBrowser, &QTextBrowser::forward);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    resize(640, 560);
    UpdateButtons();
}

QUrl CHelpWindow::ContentsUrl()
{
    return HelpResource("contents.html");
}

QUrl CHelpWindow::TopicUrl(int contextId)
{
    for (const Topic &topic : Topics) {
        if (topic.contextId == contextId)
            return HelpResource(topic.resource);
    }
    return ContentsUrl();
}

void CHelpWindow::ShowTopic(int contextId)
{
    Navigate(TopicUrl(contextId));
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void CHelpWindow::Navigate(const QUrl &url)
{
    QUrl page = url;
    page.setFragment({});
    if (!ResourceExists(page)) {
        m_pBrowser->setPlainText(tr("This help topic is not available."));
        return;
    }
    m_pBrowser->setSource(url);
}

void CHelpWindow::OpenLink(const QUrl &link)
{
    const QUrl target = m_pBrowser->source().resolved(link);
    if (target.scheme().toLower() == QLatin1String("qrc"))
        Navigate(target);
    else
        m_desktop.OpenWebAddress(target);
}

void CHelpWindow::UpdateButtons()
{
    m_btnBack->setEnabled(m_pBrowser->isBackwardAvailable());
    m_btnForward->setEnabled(m_pBrowser->isForwardAvailable());
    if (!m_pBrowser->documentTitle().isEmpty())
        setWindowTitle(QString::fromLatin1(Title) + QStringLiteral(" - ") + m_pBrowser->documentTitle());
    else
        setWindowTitle(QString::fromLatin1(Title));
}
