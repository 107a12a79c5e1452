#include "wizard/TankPropSheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "wizard/PropPage1.h"
#include "wizard/PropPage2.h"
#include "wizard/PropPage3.h"
#include "wizard/PropPage4.h"
#include "wizard/PropPage5.h"
#include "wizard/SheetHost.h"

namespace {

// A tab bar that asks instead of acting: a click on a tab and the arrow
// keys name the page wanted, and the tab moves only when the sheet has
// made that page active.
class CPageTabBar : public QTabBar {
public:
    CPageTabBar(CTankPropSheet *sheet, QWidget *parent) : QTabBar(parent), m_pSheet(sheet) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (!Request(*event))
            QTabBar::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (!Request(*event))
            QTabBar::mouseDoubleClickEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // The arrows stop at the first and the last tab, as the tab bar's
        // own do.
        int step = 0;
        if (event->key() == Qt::Key_Left)
            step = -1;
        else if (event->key() == Qt::Key_Right)
            step = 1;
        if (step == 0) {
            QTabBar::keyPressEvent(event);
            return;
        }
        m_pSheet->SetActivePage(m_pSheet->GetActiveIndex() + step);
        event->accept();
    }
    // The wheel over the tabs would turn pages without asking them.
    void wheelEvent(QWheelEvent *event) override { event->accept(); }

private:
    bool Request(const QMouseEvent &event)
    {
        if (event.button() != Qt::LeftButton)
            return false;
        const int index = tabAt(event.position().toPoint());
        if (index < 0)
            return false;
        m_pSheet->SetActivePage(index);
        return true;
    }

    CTankPropSheet *m_pSheet;
};

class CPageTabs : public QTabWidget {
public:
    explicit CPageTabs(CTankPropSheet *sheet) : QTabWidget(sheet) { setTabBar(new CPageTabBar(sheet, this)); }

protected:
    // The tab widget would turn its own page on Ctrl+Tab; the key goes on
    // to the sheet, which asks the page first.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

} // namespace

struct CTankPropSheet::Tabs {
    QTabWidget *widget = nullptr;
    QTabBar *bar = nullptr;
    int active = -1;
    // The window whose key presses are looked at for the page's mnemonics.
    QPointer<QWindow> keyWindow;
};

CTankPropSheet::CTankPropSheet(CSheetHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_pTabs(new Tabs)
{
    setObjectName(QStringLiteral("tankPropSheet"));
    m_pTabs->widget = new CPageTabs(this);
    m_pTabs->widget->setObjectName(QStringLiteral("sheetTabs"));
    m_pTabs->bar = m_pTabs->widget->tabBar();
    // All five tabs stay in view side by side, as on a property sheet.
    m_pTabs->bar->setUsesScrollButtons(false);
    m_pTabs->bar->setElideMode(Qt::ElideNone);
    m_pTabs->bar->setExpanding(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs->widget);

    m_pPage1 = new CPropPage1(this);
    m_pPage2 = new CPropPage2(this);
    m_pPage3 = new CPropPage3(this);
    m_pPage4 = new CPropPage4(this);
    m_pPage5 = new CPropPage5(this);
    for (int i = 0; i < PageCount; ++i) {
        CTankPage *page = GetPage(i);
        m_pTabs->widget->addTab(page, page->TabLabel());
    }

    m_pPage1->Activate();
    m_pTabs->widget->setCurrentIndex(0);
    m_pTabs->active = 0;
    connect(m_pTabs->widget, &QTabWidget::currentChanged, this, &CTankPropSheet::OnTabChanged);

    // As shortcuts, the switching keys are taken before the focused control
    // sees them (the quick-pick list would turn its own entries on Ctrl+Page
    // Down), and only while the focus is in the sheet's own window: a page's
    // message box or the floating output window keeps them.
    const struct {
        QKeyCombination key;
        int step;
    } switchKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &entry : switchKeys) {
        new QShortcut(
            QKeySequence(entry.key), this,
            [this, step = entry.step] {
                // A list that drops down from a page has the keys to itself.
                if (!QApplication::activePopupWidget())
                    Step(step);
            },
            Qt::WidgetWithChildrenShortcut);
    }

    m_host.RegisterSheet(this);
}

CTankPropSheet::~CTankPropSheet()
{
    if (m_host.RegisteredSheet() == this)
        m_host.RegisterSheet(nullptr);
    // While the pages go, the tab widget picks other current pages and Qt
    // moves the focus among them; neither may read a page and show a message.
    disconnect(m_pTabs->widget, nullptr, this, nullptr);
    hide();
    if (m_pTabs->keyWindow)
        m_pTabs->keyWindow->removeEventFilter(this);
    delete std::exchange(m_pPage1, nullptr);
    delete std::exchange(m_pPage2, nullptr);
    delete std::exchange(m_pPage3, nullptr);
    delete std::exchange(m_pPage4, nullptr);
    delete std::exchange(m_pPage5, nullptr);
    delete m_pTabs;
}

void CTankPropSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The keys that switch pages are heard only from inside the sheet. A
    // sheet that comes up while the focus is elsewhere (on the form's
    // buttons, which it covers, or nowhere yet at start-up) takes it on its
    // tab bar, as a click on a tab would give it, and not on a field, whose
    // focus would read its page.
    const QWidget *focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus))
        m_pTabs->bar->setFocus(Qt::OtherFocusReason);

    // A field with the focus would type the letter of an Alt+letter that
    // the sheet claimed for a page's mnemonic; the window hands its key
    // presses to the focused control, so they are looked at there first.
    QWindow *keyWindow = window()->windowHandle();
    if (keyWindow != m_pTabs->keyWindow) {
        if (m_pTabs->keyWindow)
            m_pTabs->keyWindow->removeEventFilter(this);
        m_pTabs->keyWindow = keyWindow;
        if (keyWindow)
            keyWindow->installEventFilter(this);
    }
}

void CTankPropSheet::hideEvent(QHideEvent *event)
{
    if (m_pTabs->keyWindow)
        m_pTabs->keyWindow->removeEventFilter(this);
    m_pTabs->keyWindow = nullptr;
    QWidget::hideEvent(event);
}

void CTankPropSheet::LoadAllPages()
{
    for (int i = 0; i < PageCount; ++i)
        GetPage(i)->LoadFromTank();
}

bool CTankPropSheet::SetActivePage(int index)
{
    if (index < 0 || index >= PageCount)
        return false;
    if (index == m_pTabs->active)
        return true;
    CTankPage *leaving = GetPage(m_pTabs->active);
    if (leaving && !leaving->OnKillActive())
        return false;
    // Qt hands the focus of a hidden page to a field of the page shown next,
    // and a field that takes the focus reads its page and changes the hint;
    // the tab bar takes it instead, as when a tab is clicked.
    QWidget *focus = window()->focusWidget();
    if (leaving && focus && leaving->isAncestorOf(focus))
        m_pTabs->bar->setFocus(Qt::OtherFocusReason);
    CTankPage *page = GetPage(index);
    page->Activate();
    m_pTabs->active = index;
    m_pTabs->widget->setCurrentIndex(index);
    return true;
}

int CTankPropSheet::GetActiveIndex() const
{
    return m_pTabs->active;
}

CTankPage *CTankPropSheet::GetPage(int index) const
{
    switch (index) {
    case 0:
        return m_pPage1;
    case 1:
        return m_pPage2;
    case 2:
        return m_pPage3;
    case 3:
        return m_pPage4;
    case 4:
        return m_pPage5;
    default:
        return nullptr;
    }
}

void CTankPropSheet::OnUnitsChanged()
{
    for (int i = 0; i < PageCount; ++i)
        GetPage(i)->OnUnitsChanged(true);
}

bool CTankPropSheet::OnCommitPages()
{
    // Each page commits whatever its own read gave; one page's failure does
    // not hold back the others.
    bool read = true;
    for (int i = 0; i < PageCount; ++i)
        read = GetPage(i)->CommitToTank() && read;
    return read;
}

void CTankPropSheet::OnFontChanged()
{
    m_pPage5->OnFontChanged();
}

void CTankPropSheet::OnOutputWindowToggled()
{
    m_pPage5->ShowOutputWindow();
}

void CTankPropSheet::OnTabChanged(int index)
{
    // The sheet's own tab bar asks before it moves, so only a change made
    // from outside it arrives here (an assistive tool pressing a page tab):
    // it is asked for in the same way, and a refusal puts the tab back.
    const int active = m_pTabs->active;
    if (index != active && !SetActivePage(index))
        m_pTabs->widget->setCurrentIndex(active);
}

void CTankPropSheet::Step(int step)
{
    SetActivePage((m_pTabs->active + step + PageCount) % PageCount);
}

bool CTankPropSheet::HasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window() && (focus == this || isAncestorOf(focus));
}

QWidget *CTankPropSheet::MnemonicTarget(const QKeyEvent &key) const
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    CTankPage *page = GetPage(m_pTabs->active);
    if (!page)
        return nullptr;
    // The same controls that take a mnemonic in Qt: buttons, group boxes and
    // labels that lead to a buddy. No page uses one letter twice.
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            text = box->title();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            text = label->text();
        if (!text.isEmpty() && QKeySequence::mnemonic(text) == pressed)
            return widget;
    }
    return nullptr;
}

void CTankPropSheet::ActivateMnemonic(QWidget *target)
{
    // What Qt does for a mnemonic that is not ambiguous, except that a
    // button is clicked at once rather than after showing itself pressed.
    if (const auto *label = qobject_cast<const QLabel *>(target))
        target = label->buddy();
    auto *button = qobject_cast<QAbstractButton *>(target);
    // A push button is clicked where it stands; a radio button or a field
    // takes the focus, and a group box hands it on to its checked button.
    const bool takesFocus = qobject_cast<QGroupBox *>(target) ||
                            (button ? button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)
                                    : target->focusPolicy() != Qt::NoFocus);
    if (takesFocus)
        target->setFocus(Qt::ShortcutFocusReason);
    if (button)
        button->click();
}

bool CTankPropSheet::event(QEvent *event)
{
    // An Alt+letter that the active page uses is claimed before the
    // shortcuts are looked up; otherwise Qt would take the key as ambiguous
    // with a menu of the main window. The override arrives here only from a
    // control of the sheet's own window: a window of a page (a message box,
    // the output window) stops it.
    if (event->type() == QEvent::ShortcutOverride && MnemonicTarget(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CTankPropSheet::keyPressEvent(QKeyEvent *event)
{
    // An Alt+letter that comes up from a page's control which did not take
    // it, sent to the control itself rather than through the window (the
    // page-switching keys are the shortcuts').
    if (QWidget *target = MnemonicTarget(*event)) {
        ActivateMnemonic(target);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CTankPropSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pTabs->keyWindow && event->type() == QEvent::KeyPress && HasFocus()) {
        if (QWidget *target = MnemonicTarget(*static_cast<QKeyEvent *>(event))) {
            ActivateMnemonic(target);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
