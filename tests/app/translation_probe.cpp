// Started by translations_test under the environment of a case: installs
// the translations as the program does and prints, one a line, the
// language chosen, the text of a standard Cancel button (Qt's own
// translation), the About box's title (the program's own) and a number as
// the fields show it.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

#include "app/AboutDialog.h"
#include "platform/FieldReader.h"
#include "platform/Language.h"

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString language = Language::install(application);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const AboutDialog about;
    const QString lines[] = {language, buttons.button(QDialogButtonBox::Cancel)->text(), about.windowTitle(),
                             FieldReader::formatNumber(0.25)};
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
