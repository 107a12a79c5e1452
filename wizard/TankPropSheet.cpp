#include "wizard/TankPropSheet.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "wizard/PropPage1.h"
#include "wizard/PropPage2.h"
#include "wizard/PropPage3.h"
#include "wizard/PropPage4.h"
#include "wizard/PropPage5.h"
#include "wizard/SheetHost.h"

struct CTankPropSheet::Tabs {
    QTabWidget *widget = nullptr;
    QTabBar *bar = nullptr;
    int active = -1;
    // Set while the sheet itself moves the tab widget.
    bool switching = true;
    bool closing = false;
};

CTankPropSheet::CTankPropSheet(CSheetHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_pTabs(new Tabs)
{
    setObjectName(QStringLiteral("tankPropSheet"));
    m_pTabs->widget = new QTabWidget(this);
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
    connect(m_pTabs->widget, &QTabWidget::currentChanged, this, &CTankPropSheet::OnTabChanged);

    m_pPage1->Activate();
    m_pTabs->widget->setCurrentIndex(0);
    m_pTabs->active = 0;
    m_pTabs->switching = false;

    WatchKeys(this);
    m_host.RegisterSheet(this);
}

CTankPropSheet::~CTankPropSheet()
{
    if (m_host.RegisteredSheet() == this)
        m_host.RegisterSheet(nullptr);
    // While the pages go, the tab widget picks other current pages and Qt
    // moves the focus among them; neither may read a page and show a message.
    m_pTabs->closing = true;
    hide();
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
}

void CTankPropSheet::LoadAllPages()
{
    m_pPage1->LoadFromTank();
    m_pPage2->LoadFromTank();
    m_pPage3->LoadFromTank();
    m_pPage4->LoadFromTank();
    m_pPage5->ResetResults();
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
    m_pTabs->switching = true;
    m_pTabs->widget->setCurrentIndex(index);
    m_pTabs->switching = false;
    m_pTabs->active = index;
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
    m_pPage2->OnUnitsChanged(true);
    m_pPage3->OnUnitsChanged(true);
    m_pPage4->OnUnitsChanged(true);
}

bool CTankPropSheet::OnCommitPages()
{
    // Each page commits whatever its own read gave; one page's failure does
    // not hold back the others.
    bool read = m_pPage1->CommitToTank();
    read = m_pPage2->CommitToTank() && read;
    read = m_pPage3->CommitToTank() && read;
    read = m_pPage4->CommitToTank() && read;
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
    // Clicks and keys are taken before the tab widget sees them; this only
    // catches any other way the tab widget may find to change its page.
    if (m_pTabs->switching || m_pTabs->closing || index == m_pTabs->active)
        return;
    const int previous = m_pTabs->active;
    if (!SetActivePage(index)) {
        m_pTabs->switching = true;
        m_pTabs->widget->setCurrentIndex(previous);
        m_pTabs->switching = false;
    }
}

void CTankPropSheet::WatchKeys(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            WatchKeys(child);
    }
}

int CTankPropSheet::SwitchStep(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier) {
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown)
            return 1;
        if (key.key() == Qt::Key_PageUp)
            return -1;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab))
        return -1;
    return 0;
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

bool CTankPropSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pTabs->closing)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // Pages may build controls after the sheet was made; they too must
        // pass the switching keys on.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            WatchKeys(child);
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Windows that a page owns (its message boxes, the floating output
        // window) keep their keys: switching there would read the page
        // behind them, and a failed read would stack message on message.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (!widget || widget->window() != window())
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        if (QWidget *target = MnemonicTarget(*key)) {
            key->accept();
            if (event->type() == QEvent::KeyPress)
                ActivateMnemonic(target);
            return true;
        }
        int step = SwitchStep(*key);
        const bool wrap = step != 0;
        if (step == 0 && watched == m_pTabs->bar && key->modifiers() == Qt::NoModifier) {
            if (key->key() == Qt::Key_Left)
                step = -1;
            else if (key->key() == Qt::Key_Right)
                step = 1;
        }
        if (step == 0)
            break;
        // Claiming the shortcut keeps menu accelerators and the focused
        // control from taking the key before the sheet does.
        key->accept();
        if (event->type() == QEvent::KeyPress) {
            int target = m_pTabs->active + step;
            if (wrap)
                target = (target + PageCount) % PageCount;
            SetActivePage(target);
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (watched != m_pTabs->bar)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const int index = m_pTabs->bar->tabAt(mouse->position().toPoint());
        if (index < 0)
            break;
        SetActivePage(index);
        return true;
    }
    case QEvent::Wheel:
        // The wheel over a tab bar would turn pages without asking them.
        if (watched == m_pTabs->bar)
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
