// Started by translations_test under the environment of a case: installs
// the translations as the program does and prints, one a line, the
// language chosen, the text of a standard Cancel button (Qt's own
// translation) and the About box's title (the program's own).
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

#include "app/AboutDialog.h"
#include "app/Translations.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString language = Translations::install(application);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const AboutDialog about;
    const QString lines[] = {language, buttons.button(QDialogButtonBox::Cancel)->text(), about.windowTitle()};
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
