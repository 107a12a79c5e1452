#include "DialogWatch.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The announced dialogs, latest last: the latest that matches takes it.
std::vector<ExpectDialog *> &Expected()
{
    static std::vector<ExpectDialog *> expected;
    return expected;
}

// Windows being handled right now. A handler may run a nested event loop
// (a button that opens another dialog), in which the watch looks again:
// the window in hand is not to be taken a second time.
std::vector<QPointer<QWidget>> &InHand()
{
    static std::vector<QPointer<QWidget>> inHand;
    return inHand;
}

std::string Describe(const QWidget &window)
{
    return "\"" + window.windowTitle().toStdString() + "\" (" + window.metaObject()->className() +
           (window.objectName().isEmpty() ? "" : " " + window.objectName().toStdString()) + ")";
}

void CloseWindow(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
    // A window that refuses to close would be reported at every look.
    if (window->isVisible())
        window->hide();
}

void Look()
{
    QPointer<QWidget> window = QApplication::activeModalWidget();
    if (!window)
        return;
    auto &inHand = InHand();
    if (std::find(inHand.begin(), inHand.end(), window) != inHand.end())
        return;
    inHand.push_back(window);

    auto *dialog = qobject_cast<QDialog *>(window.data());
    const auto &expected = Expected();
    const auto match = dialog ? std::find_if(expected.rbegin(), expected.rend(),
                                             [dialog](const ExpectDialog *e) { return e->Matches(*dialog); })
                              : expected.rend();
    if (match != expected.rend())
        (*match)->Handle(*dialog);
    else
        ADD_FAILURE() << "unexpected modal dialog " << Describe(*window);
    CloseWindow(window);

    inHand.erase(std::remove(inHand.begin(), inHand.end(), window), inHand.end());
    inHand.erase(std::remove(inHand.begin(), inHand.end(), nullptr), inHand.end());
}
} // namespace

void DialogWatch::Install()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(IntervalMs);
    QObject::connect(timer, &QTimer::timeout, qApp, &Look);
    timer->start();
}

ExpectDialog::ExpectDialog(QString name, Handler handler)
    : m_name(std::move(name)), m_handler(std::move(handler))
{
    Expected().push_back(this);
}

ExpectDialog::~ExpectDialog()
{
    auto &expected = Expected();
    expected.erase(std::remove(expected.begin(), expected.end(), this), expected.end());
    if (m_count == 0)
        ADD_FAILURE() << "the dialog \"" << m_name.toStdString() << "\" was expected but never came up";
}

bool ExpectDialog::Matches(const QDialog &dialog) const
{
    return dialog.objectName() == m_name || dialog.windowTitle() == m_name;
}

void ExpectDialog::Handle(QDialog &dialog)
{
    ++m_count;
    if (m_handler)
        m_handler(dialog);
}
