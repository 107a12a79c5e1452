#include "sheet/TankSheet.h"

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

#include "platform/Preferences.h"
#include "sheet/GeometryPage.h"
#include "sheet/ResultsPage.h"
#include "sheet/SheetHost.h"
#include "sheet/SubstratePage.h"
#include "sheet/TankDocument.h"
#include "sheet/TemperaturePage.h"
#include "sheet/TypeMaterialPage.h"

namespace {

// A tab bar that asks instead of acting: a click on a tab and the arrow
// keys name the page wanted, and the tab moves only when the sheet has
// made that page active.
class PageTabBar : public QTabBar {
public:
    PageTabBar(TankSheet *sheet, QWidget *parent) : QTabBar(parent), m_sheet(sheet) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (!request(*event))
            QTabBar::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (!request(*event))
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
        m_sheet->setActivePage(m_sheet->activeIndex() + step);
        event->accept();
    }
    // The wheel over the tabs would turn pages without asking them.
    void wheelEvent(QWheelEvent *event) override { event->accept(); }

private:
    bool request(const QMouseEvent &event)
    {
        if (event.button() != Qt::LeftButton)
            return false;
        const int index = tabAt(event.position().toPoint());
        if (index < 0)
            return false;
        m_sheet->setActivePage(index);
        return true;
    }

    TankSheet *m_sheet;
};

class PageTabs : public QTabWidget {
public:
    explicit PageTabs(TankSheet *sheet) : QTabWidget(sheet) { setTabBar(new PageTabBar(sheet, this)); }

protected:
    // The tab widget would turn its own page on Ctrl+Tab; the key goes on
    // to the sheet, which asks the page first.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
};

} // namespace

TankSheet::TankSheet(SheetHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("tankSheet"));
    m_tabWidget = new PageTabs(this);
    m_tabWidget->setObjectName(QStringLiteral("sheetTabs"));
    m_tabBar = m_tabWidget->tabBar();
    // All five tabs stay in view side by side, as on a property sheet.
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setExpanding(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);

    m_typeMaterialPage = new TypeMaterialPage(this);
    m_geometryPage = new GeometryPage(this);
    m_substratePage = new SubstratePage(this);
    m_temperaturePage = new TemperaturePage(this);
    m_resultsPage = new ResultsPage(this);
    for (int i = 0; i < PageCount; ++i) {
        TankPage *tab = page(i);
        m_tabWidget->addTab(tab, tab->tabLabel());
    }

    loadAllPages();
    m_typeMaterialPage->activate();
    m_tabWidget->setCurrentIndex(0);
    m_active = 0;
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TankSheet::onTabChanged);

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
                    movePage(step);
            },
            Qt::WidgetWithChildrenShortcut);
    }

    connect(&m_host.document(), &TankDocument::tankLoaded, this, &TankSheet::loadAllPages);
}

TankSheet::~TankSheet()
{
    // The pages go after this body, with the tab widget, when Qt destroys
    // the sheet's children. While they go, the tab widget may pick other
    // current pages and Qt move the focus among them; neither may read a
    // page and show a message, nor reach this sheet, which is no longer
    // whole by then. So the sheet stops listening to the tabs and hides
    // first.
    disconnect(m_tabWidget, nullptr, this, nullptr);
    hide();
    if (m_keyWindow)
        m_keyWindow->removeEventFilter(this);
}

void TankSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The keys that switch pages are heard only from inside the sheet. A
    // sheet that comes up while the focus is elsewhere (on the form's
    // buttons, which it covers, or nowhere yet at start-up) takes it on its
    // tab bar, as a click on a tab would give it, and not on a field, whose
    // focus would read its page.
    const QWidget *focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus))
        m_tabBar->setFocus(Qt::OtherFocusReason);

    // A field with the focus would type the letter of an Alt+letter that
    // the sheet claimed for a page's mnemonic; the window hands its key
    // presses to the focused control, so they are looked at there first.
    QWindow *keyWindow = window()->windowHandle();
    if (keyWindow != m_keyWindow) {
        if (m_keyWindow)
            m_keyWindow->removeEventFilter(this);
        m_keyWindow = keyWindow;
        if (keyWindow)
            keyWindow->installEventFilter(this);
    }
}

void TankSheet::hideEvent(QHideEvent *event)
{
    if (m_keyWindow)
        m_keyWindow->removeEventFilter(this);
    m_keyWindow = nullptr;
    QWidget::hideEvent(event);
}

void TankSheet::loadAllPages()
{
    for (int i = 0; i < PageCount; ++i)
        page(i)->showTank();
}

bool TankSheet::setActivePage(int index)
{
    if (index < 0 || index >= PageCount)
        return false;
    if (index == m_active)
        return true;
    TankPage *leaving = page(m_active);
    if (leaving && !leaving->mayLeave())
        return false;
    // Qt hands the focus of a hidden page to a field of the page shown next,
    // and a field that takes the focus reads its page and changes the hint;
    // the tab bar takes it instead, as when a tab is clicked.
    QWidget *focus = window()->focusWidget();
    if (leaving && focus && leaving->isAncestorOf(focus))
        m_tabBar->setFocus(Qt::OtherFocusReason);
    TankPage *active = page(index);
    active->activate();
    m_active = index;
    m_tabWidget->setCurrentIndex(index);
    return true;
}

HelpTopic helpTopicOf(SheetPage page)
{
    switch (page) {
    case SheetPage::TypeMaterial:
        return HelpTopic::TypeMaterial;
    case SheetPage::Geometry:
        return HelpTopic::Geometry;
    case SheetPage::Substrate:
        return HelpTopic::Substrate;
    case SheetPage::Temperature:
        return HelpTopic::Temperature;
    case SheetPage::Results:
        return HelpTopic::Results;
    }
    return HelpTopic::TypeMaterial;
}

int TankSheet::activeIndex() const
{
    return m_active;
}

TankPage *TankSheet::page(int index) const
{
    switch (index) {
    case 0:
        return m_typeMaterialPage;
    case 1:
        return m_geometryPage;
    case 2:
        return m_substratePage;
    case 3:
        return m_temperaturePage;
    case 4:
        return m_resultsPage;
    default:
        return nullptr;
    }
}

bool TankSheet::commitPages()
{
    // Each page reads what it shows into the document; one page's failure
    // does not hold back the others.
    bool read = true;
    for (int i = 0; i < PageCount; ++i)
        read = page(i)->commit() && read;
    return read;
}

void TankSheet::onTabChanged(int index)
{
    // The sheet's own tab bar asks before it moves, so only a change made
    // from outside it arrives here (an assistive tool pressing a page tab):
    // it is asked for in the same way, and a refusal puts the tab back.
    const int active = m_active;
    if (index != active && !setActivePage(index))
        m_tabWidget->setCurrentIndex(active);
}

void TankSheet::movePage(int step)
{
    setActivePage((m_active + step + PageCount) % PageCount);
}

bool TankSheet::holdsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window() && (focus == this || isAncestorOf(focus));
}

QWidget *TankSheet::mnemonicTarget(const QKeyEvent &key) const
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    TankPage *active = page(m_active);
    if (!active)
        return nullptr;
    // The same controls that take a mnemonic in Qt: buttons, group boxes and
    // labels that lead to a buddy. No page uses one letter twice.
    for (QWidget *widget : active->findChildren<QWidget *>()) {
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

void TankSheet::activateMnemonic(QWidget *target)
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

bool TankSheet::event(QEvent *event)
{
    // An Alt+letter that the active page uses is claimed before the
    // shortcuts are looked up; otherwise Qt would take the key as ambiguous
    // with a menu of the main window. The override arrives here only from a
    // control of the sheet's own window: a window of a page (a message box,
    // the output window) stops it.
    if (event->type() == QEvent::ShortcutOverride && mnemonicTarget(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TankSheet::keyPressEvent(QKeyEvent *event)
{
    // An Alt+letter that comes up from a page's control which did not take
    // it, sent to the control itself rather than through the window (the
    // page-switching keys are the shortcuts').
    if (QWidget *target = mnemonicTarget(*event)) {
        activateMnemonic(target);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TankSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyWindow && event->type() == QEvent::KeyPress && holdsFocus()) {
        if (QWidget *target = mnemonicTarget(*static_cast<QKeyEvent *>(event))) {
            activateMnemonic(target);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
