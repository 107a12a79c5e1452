#include "app/ToolDialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

QHBoxLayout *ToolDialogButtons::make(QDialog &dialog, std::function<void()> copy, std::function<void()> help)
{
    auto *copyButton = new QPushButton(tr("&Copy"), &dialog);
    copyButton->setObjectName(QStringLiteral("btnCopy"));
    copyButton->setAutoDefault(false);
    auto *helpButton = new QPushButton(tr("&Help"), &dialog);
    helpButton->setObjectName(QStringLiteral("btnHelp"));
    helpButton->setAutoDefault(false);
    auto *closeButton = new QPushButton(tr("Close"), &dialog);
    closeButton->setObjectName(QStringLiteral("btnClose"));
    // A dialog makes its first auto-default button the default when it is
    // shown; Close must not become one.
    closeButton->setAutoDefault(false);

    QObject::connect(copyButton, &QPushButton::clicked, &dialog, std::move(copy));
    QObject::connect(helpButton, &QPushButton::clicked, &dialog, help);
    QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(f1, &QShortcut::activated, &dialog, std::move(help));

    auto *row = new QHBoxLayout;
    row->addWidget(copyButton);
    row->addStretch(1);
    row->addWidget(helpButton);
    row->addWidget(closeButton);
    return row;
}
