#include "app/TipDialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <climits>

#include "app/PictureWidget.h"
#include "app/ReefwickApp.h"
#include "core/NumberText.h"
#include "platform/Desktop.h"
#include "platform/FileText.h"
#include "platform/Preferences.h"
#include "platform/WindowPlacement.h"

namespace {
// The white tip area inside its black frame: the light bulb at its top
// left corner and the heading beside it; the tip's label sits below.
class TipArea : public QWidget {
public:
    static constexpr int Gap = 8; // between the black frame and the white area

    explicit TipArea(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("tipArea"));
        setMinimumSize(400, 170);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect white = rect().adjusted(Gap, Gap, -Gap, -Gap);
        painter.fillRect(white, Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(
            QRect(white.topLeft(), QSize(TipDialog::PictureWidth, TipDialog::PictureHeight)),
            PictureWidget::picture(m_bulb, QStringLiteral(":/pictures/lightbulb.png"), devicePixelRatioF()));
        const int left = white.left() + TipDialog::PictureWidth + 6;
        const QRect band(left, white.top(), white.right() - left, TipDialog::PictureHeight);
        painter.setFont(font());
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         TipDialog::tr(TipDialog::Heading));
    }

private:
    PictureWidget::Held m_bulb;
};

bool isTipLine(const std::string &piece)
{
    if (piece.empty())
        return false;
    switch (piece.front()) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ';':
        return false;
    default:
        return true;
    }
}

// Tips come from a text file that may have been written in UTF-8 or in the
// Windows code page.
QString displayText(const std::string &tip)
{
    std::string_view text(tip);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return FileText::decode(QByteArrayView(text.data(), qsizetype(text.size())));
}
} // namespace

// The tips file as the dialog reads it, without the dialog: opened at the
// stored place (a file with a new time stamp from its top), one tip read at
// once, and the place after the last tip read stored when it goes.
class TipReader {
public:
    TipReader(Preferences &preferences, Desktop &desktop, QWidget *owner, const QString &language)
        : m_preferences(preferences), m_desktop(desktop)
    {
        int position = m_preferences.tipFilePosition();
        // A named pipe or a device under the name is no tips file: waiting
        // on it would keep the program from starting.
        const QString path = TipDialog::tipsFilePath(language);
        if (!FileText::openRegularFile(m_file, path)) {
            m_tip = TipDialog::ownText(TipDialog::NoFileText);
            return;
        }
        const std::string stamp = TipDialog::fileTimeStamp(path);
        if (stamp != m_preferences.tipTimeStamp()) {
            position = 0;
            m_preferences.setTipTimeStamp(stamp);
        }
        // A negative stored position cannot be reached; seeking there would
        // only make Qt complain on the way to the same failure.
        if (position < 0 || !m_file.seek(position))
            m_desktop.messageBox(owner, TipDialog::tr(TipDialog::ReadErrorText), Desktop::Icon::Exclamation,
                                 Desktop::Buttons::Ok);
        else
            next(owner);
    }
    ~TipReader()
    {
        if (m_file.isOpen()) {
            m_preferences.setTipFilePosition(static_cast<int>(std::min<qint64>(m_file.pos(), INT_MAX)));
            m_file.close();
        }
    }
    TipReader(const TipReader &) = delete;
    TipReader &operator=(const TipReader &) = delete;

    const std::string &tip() const { return m_tip; }
    bool hasFile() const { return m_file.isOpen(); }
    bool noTips() const { return m_noTips; }

    // Reads the next tip line; false when a whole pass over the file found
    // none or the file cannot be read again (told over `owner`).
    bool next(QWidget *owner);

private:
    // One piece of a line: at most MaxPiece characters, a line end (CR LF
    // or LF, given as LF) ending it. False at the end of the file.
    bool readPiece(std::string &piece);

    Preferences &m_preferences;
    Desktop &m_desktop;
    std::string m_tip;
    QFile m_file;
    bool m_noTips = false;
};

QString TipDialog::tipsFilePath(const QString &language, const QString &programDir)
{
    const QString english = QString::fromLatin1(FileName);
    if (language != QLatin1String(Language::SourceLanguage)) {
        QString name = english;
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + language);
        // The lookup gives a path where nothing is when it finds no copy.
        const QString translated = ReefwickApp::dataFilePath(name, programDir);
        const QFileInfo found(translated);
        if (found.exists() || found.isSymLink())
            return translated;
    }
    return ReefwickApp::dataFilePath(english, programDir);
}

TipDialog::TipDialog(Preferences &preferences, Desktop &desktop, QWidget *parent, const QString &language)
    : QDialog(parent), m_preferences(preferences), m_syncHold(preferences), m_desktop(desktop)
{
    setObjectName(QStringLiteral("tipDialog"));
    setWindowTitle(tr("Tip of the Day"));

    auto *area = new TipArea(this);
    m_tipLabel = new QLabel(area);
    m_tipLabel->setObjectName(QStringLiteral("tipText"));
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLabel->setAutoFillBackground(true);
    QPalette white = m_tipLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_tipLabel->setPalette(white);
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(TipArea::Gap + 12, TipArea::Gap + PictureHeight + 4, TipArea::Gap + 12,
                                   TipArea::Gap + 8);
    areaLayout->addWidget(m_tipLabel);

    m_startupCheck = new QCheckBox(tr("&Show Tips on StartUp"), this);
    m_startupCheck->setObjectName(QStringLiteral("chkStartup"));
    m_nextTipButton = new QPushButton(tr("&Next Tip"), this);
    m_nextTipButton->setObjectName(QStringLiteral("btnNextTip"));
    m_nextTipButton->setAutoDefault(false);
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("btnClose"));
    m_closeButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_startupCheck);
    buttons->addStretch(1);
    buttons->addWidget(m_nextTipButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    // A fixed size, as the Units dialog and the About box have, taken before
    // any tip is in: stretched or maximised the dialog only gains white
    // space, and one tip longer than another must not change its size.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(sizeHint());

    connect(m_nextTipButton, &QPushButton::clicked, this, &TipDialog::showNextTip);
    connect(m_closeButton, &QPushButton::clicked, this, &TipDialog::accept);
    // F1 works here as in the main window, which the dialog blocks; the
    // tips have no topic of their own.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { m_desktop.showHelpContents(); });

    m_startupCheck->setChecked(m_preferences.tipsAtStartUp());
    m_reader = std::make_unique<TipReader>(m_preferences, m_desktop, parent, language);
    m_tipLabel->setText(displayText(m_reader->tip()));
    m_nextTipButton->setEnabled(m_reader->hasFile() && !m_reader->noTips());
}

// The reader stores the place before the hold's sync.
TipDialog::~TipDialog() = default;

void TipDialog::passOverTip(Preferences &preferences, Desktop &desktop, QWidget *owner,
                            const QString &language)
{
    const Preferences::SyncHold hold(preferences);
    const TipReader reader(preferences, desktop, owner, language);
}

const std::string &TipDialog::tipText() const
{
    return m_reader->tip();
}

bool TipDialog::hasFile() const
{
    return m_reader->hasFile();
}

bool TipDialog::showAtStartup() const
{
    return m_startupCheck->isChecked();
}

void TipDialog::showNextTip()
{
    m_reader->next(isVisible() ? this : parentWidget());
    m_tipLabel->setText(displayText(m_reader->tip()));
    if (m_reader->noTips())
        m_nextTipButton->setEnabled(false);
}

int TipDialog::exec()
{
    waitUntilPlaced(parentWidget());
    return QDialog::exec();
}

void TipDialog::accept()
{
    m_preferences.setTipsAtStartUp(m_startupCheck->isChecked());
    QDialog::accept();
}

std::string TipDialog::ownText(const char *text)
{
    // Shown in a tip's place, so held as a tip is: UTF-8 reads as UTF-8.
    return tr(text).toUtf8().toStdString();
}

bool TipReader::readPiece(std::string &piece)
{
    piece.clear();
    char c = 0;
    while (static_cast<int>(piece.size()) < TipDialog::MaxPiece && m_file.getChar(&c)) {
        if (c == '\r') {
            // A CR LF pair is one line end, as a text-mode read gives it.
            char next = 0;
            if (m_file.peek(&next, 1) == 1 && next == '\n') {
                m_file.getChar(&next);
                piece += '\n';
                break;
            }
            piece += c;
            continue;
        }
        piece += c;
        if (c == '\n')
            break;
    }
    return !piece.empty();
}

bool TipReader::next(QWidget *owner)
{
    std::string &tip = m_tip;
    // One pass over the whole file at most: from where the search starts
    // to the end, then from the top back to where it started. A file of
    // hundreds of megabytes without a tip would hold up the start for
    // seconds, so the pass also ends after MaxSearchBytes.
    const qint64 start = m_file.pos();
    qint64 searched = 0;
    bool wrapped = false;
    std::string piece;
    for (;;) {
        const qint64 before = m_file.pos();
        if (!readPiece(piece)) {
            if (wrapped || start == 0)
                break;
            wrapped = true;
            if (!m_file.seek(0)) {
                m_desktop.messageBox(owner, TipDialog::tr(TipDialog::ReadErrorText),
                                     Desktop::Icon::Exclamation, Desktop::Buttons::Ok);
                tip.clear();
                return false;
            }
            continue;
        }
        searched += m_file.pos() - before;
        if (isTipLine(piece)) {
            tip = piece;
            return true;
        }
        if ((wrapped && m_file.pos() >= start) || searched >= TipDialog::MaxSearchBytes)
            break;
    }
    m_noTips = true;
    tip = TipDialog::ownText(TipDialog::NoTipsText);
    return false;
}

std::string TipDialog::ctimeText(const QDateTime &time)
{
    static const char *const Days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A time that is not there has no weekday or month to name.
    if (!time.isValid())
        return {};
    const QDate date = time.date();
    const QTime clock = time.time();
    // The C library's ctime layout without its line end: the day padded
    // with a blank, the clock with zeros.
    auto padded = [](int value, char fill) {
        std::string digits = NumberText::integer(value);
        return digits.size() < 2 ? std::string(1, fill) + digits : digits;
    };
    return std::string(Days[date.dayOfWeek() - 1]) + ' ' + Months[date.month() - 1] + ' ' +
           padded(date.day(), ' ') + ' ' + padded(clock.hour(), '0') + ':' + padded(clock.minute(), '0') +
           ':' + padded(clock.second(), '0') + ' ' + NumberText::integer(date.year());
}

std::string TipDialog::fileTimeStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
#ifdef Q_OS_WIN
    // The creation time, which a replaced file renews.
    QDateTime time = info.birthTime();
#else
    // The status change time (st_ctime): renewed when the file is replaced
    // or rewritten.
    QDateTime time = info.metadataChangeTime();
#endif
    if (!time.isValid())
        time = info.lastModified();
    return ctimeText(time.toLocalTime());
}
