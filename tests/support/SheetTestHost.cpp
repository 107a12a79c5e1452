#include "SheetTestHost.h"

#include <QFont>

RecordingOutputView::RecordingOutputView(QWidget *owner, QStringList &log)
    : QWidget(owner, Qt::Tool), m_log(log)
{
    setObjectName(QStringLiteral("recordingOutputView"));
    // Takes the keyboard when it is the active window, as the real one does.
    setFocusPolicy(Qt::StrongFocus);
    resize(200, 100);
}

RecordingOutputView::~RecordingOutputView()
{
    m_log << QStringLiteral("destroyed");
}

void RecordingOutputView::resetView()
{
    ++m_resets;
    m_log << QStringLiteral("reset");
}

void RecordingOutputView::setOutputFont(const QFont &font)
{
    m_font = font;
    m_log << QStringLiteral("font ") + font.family();
}

void RecordingOutputView::setText(const std::string &text)
{
    m_text = text;
}

void RecordingOutputView::refresh()
{
    ++m_refreshes;
    m_drawnText = m_text;
}

void RecordingOutputView::setShown(bool shown)
{
    m_log << (shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    setVisible(shown);
}

SheetTestHost::SheetTestHost(ProfileStore &profile, Desktop &desktop)
    : m_desktop(desktop), m_preferences(profile)
{
}

OutputView *SheetTestHost::createOutputView(QWidget *owner)
{
    viewOwners << owner;
    view = new RecordingOutputView(owner, viewLog);
    return view;
}
