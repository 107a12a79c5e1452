#include "app/AboutDialog.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Reefwick"));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("lblIcon"));
    const int iconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    QIcon appIcon(QString::fromLatin1(IconResource));
    if (appIcon.isNull())
        appIcon = windowIcon();
    icon->setPixmap(appIcon.pixmap(iconSide, iconSide));
    icon->setFixedSize(iconSide, iconSide);

    auto *version = new QLabel(tr(VersionLine), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto *notice = new QLabel(tr("Copyright \u00A9 2026 Marrowdale Software. Free software under the MIT "
                                 "licence."),
                              this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    auto *contact = new QLabel(tr("We would be glad to hear your questions, comments and suggestions, and to "
                                  "learn of any problem you meet while using Reefwick.\n\n"
                                  "E-mail: reefwick@marrowdale.example\n"
                                  "Web: https://marrowdale.example/reefwick/"),
                               this);
    contact->setObjectName(QStringLiteral("lblContact"));
    contact->setWordWrap(true);
    contact->setTextFormat(Qt::PlainText);
    // The addresses can be selected and copied.
    contact->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    contact->setMinimumWidth(contact->fontMetrics().averageCharWidth() * 56);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(notice, 1, 1, Qt::AlignTop);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->setRowMinimumHeight(2, 16);
    layout->addWidget(contact, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
