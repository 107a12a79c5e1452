// The watch over modal dialogs: what a test did not announce fails it by
// title and is closed; what it announced is handed to it.

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

#include "DialogWatch.h"

namespace {
// The caller owns the dialog even when it has a parent, so it must be destroyed before that
// parent, which would otherwise delete it too.
std::unique_ptr<QDialog> Dialog(const QString &title, QWidget *parent = nullptr)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(title);
    return dialog;
}

TEST(DialogWatch, UnexpectedModalWindowsFailByTitleAndAreClosed)
{
    // Another dialog being expected does not let this one through.
    ExpectDialog other(QStringLiteral("Select Units"));
    // This dialog has to come up for real: an expectation that is never met is a failure of its
    // own.
    EXPECT_EQ(Dialog(QStringLiteral("Select Units"))->exec(), QDialog::Rejected);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Leftover Question"), QStringLiteral("Go on?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The macro wants exactly one non-fatal failure containing this text; none, or a second one,
    // fails the test.
    EXPECT_NONFATAL_FAILURE(box.exec(), "unexpected modal dialog \"Leftover Question\"");
    EXPECT_FALSE(box.isVisible());

    // Modal to its window only, as the Units dialog is.
    QMainWindow owner;
    owner.show();
    auto windowModal = Dialog(QStringLiteral("Window Modal"), &owner);
    // Set before exec(), which makes a dialog application modal only if it has no modality yet.
    windowModal->setWindowModality(Qt::WindowModal);
    EXPECT_NONFATAL_FAILURE(windowModal->exec(), "\"Window Modal\"");
}

TEST(DialogWatch, ExpectedDialogIsHandedOverEachTimeItComesUp)
{
    QStringList seen;
    // Matched here by object name: the titles differ, so one expectation serves both dialogs.
    ExpectDialog expect(QStringLiteral("tankDialog"), [&seen](QDialog &dialog) {
        seen << dialog.windowTitle();
        // Runs while exec() is still waiting; the click reaches accept() through the connection
        // below, hence Accepted.
        dialog.findChild<QPushButton *>()->click();
    });
    for (const QString &title : {QStringLiteral("First"), QStringLiteral("Second")}) {
        auto dialog = Dialog(title);
        dialog->setObjectName(QStringLiteral("tankDialog"));
        auto *ok = new QPushButton(QStringLiteral("OK"), dialog.get());
        QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
        EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    }
    EXPECT_EQ(seen, (QStringList{"First", "Second"}));
    EXPECT_EQ(expect.Count(), 2);
}

TEST(DialogWatch, DialogLeftOpenByItsHandlerIsRejected)
{
    int looks = 0;
    // The handler only counts and closes nothing, so exec() can return only because the watch
    // rejects the dialog afterwards.
    ExpectDialog expect(QStringLiteral("About Reefwick"), [&looks](QDialog &) { ++looks; });
    EXPECT_EQ(Dialog(QStringLiteral("About Reefwick"))->exec(), QDialog::Rejected);
    EXPECT_EQ(looks, 1);
}

TEST(DialogWatch, ExpectedDialogThatNeverCameUpFails)
{
    // The unnamed object dies at the end of this statement, so the failure falls inside the macro
    // that catches it.
    EXPECT_NONFATAL_FAILURE(ExpectDialog(QStringLiteral("Tip of the Day")),
                            "\"Tip of the Day\" was expected but never came up");
}
} // namespace
