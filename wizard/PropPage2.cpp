/*
 * Lets the user enter a tank's shape, inside dimensions and wall thickness, by hand or from a
 * catalogue entry. Values live in three places: the widgets, the members in the display unit, and
 * the document's record in metres. UpdateData moves them between widgets and members, while
 * LoadFromTank and CommitToTank convert between members and record. A shape change goes through
 * SetShape, which rewrites the fields from the members, so typed text has to be read in first.
 * Until the page is initialised, loading, committing and setting a shape work on the members
 * alone.
 */
#include "wizard/PropPage2.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Units.h"
#include "platform/FileText.h"
#include "wizard/DataExchange.h"
#include "wizard/SheetHost.h"
#include "wizard/TankDocument.h"
#include "wizard/TankPropSheet.h"

namespace {

// Both limits are plain numbers in whatever length unit the page shows. They are not converted, so
// the same 10000 applies whichever unit that is.
constexpr double MaxDimension = 10000.0;
constexpr double MinWallThickness = 0.0001;

// What changes on the page with the shape. The first label belongs to the edit behind m_dLength,
// the second to the one behind m_dWidth, and widthEnabled says whether that second edit accepts
// typing.
struct ShapeRow {
    const char *firstLabel;
    const char *secondLabel;
    const char *hint;
    bool widthEnabled;
};

// Indexed by shape code, so the rows must keep the order of the radio button ids: 0 rectangular, 1
// hexagonal, 2 circular. For the last two the diameter is held in m_dLength, and "Unused:" has no
// mnemonic because its edit is disabled.
const ShapeRow Shapes[] = {
    {"L&ength:", "Wi&dth:",
     "Rectangular Tank: Length is the long dimension, left to right, width is from front to back, and "
     "height is from top to bottom. Measure on the inside of the tank!",
     true},
    {"Diam&eter:", "Unused:",
     "Hexagonal Tank: Diameter is the distance between two corners across from each other. All six sides "
     "of the tank must be equal. Measure on the inside of the tank!",
     false},
    {"Diam&eter:", "Unused:",
     "Circular Tank: Diameter is across the top. Height is from top to bottom. Measure on the inside of "
     "the tank!",
     false},
};

QLabel *MakeLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit *MakeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

CPropPage2::CPropPage2(CTankPropSheet *sheet) : CTankPage(QStringLiteral("2. Geometry"), sheet->Host(), sheet)
{
    setObjectName(QStringLiteral("propPage2"));

    m_listQuickPick = new QComboBox(this);
    m_listQuickPick->setObjectName(QStringLiteral("quickPick"));
    m_listQuickPick->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_listQuickPick->setMinimumContentsLength(14);
    m_listQuickPick->addItem(QStringLiteral("Quick Pick"));
    // Nothing is chosen until the catalogue is listed; with an empty
    // catalogue the list still names itself.
    m_listQuickPick->setPlaceholderText(QStringLiteral("Quick Pick"));
    // Adding the first item to an empty combo box makes it current, so the selection is cleared
    // after addItem; index -1 is what lets the placeholder show.
    m_listQuickPick->setCurrentIndex(-1);
    // Neither the list nor its drop-down has a label of its own to be read.
    m_listQuickPick->setAccessibleName(QStringLiteral("Quick Pick"));
    m_listQuickPick->view()->setAccessibleName(QStringLiteral("Quick Pick"));

    auto *boxShape = new QGroupBox(QStringLiteral("Shape:"), this);
    auto *shapeLayout = new QVBoxLayout(boxShape);
    m_groupShape = new QButtonGroup(this);
    const std::pair<const char *, const char *> shapeButtons[] = {{"&Rectangular", "radioRectangular"},
                                                                  {"He&xagonal", "radioHexagonal"},
                                                                  {"&Circular", "radioCircular"}};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(shapeButtons[i].first), boxShape);
        radio->setObjectName(QString::fromLatin1(shapeButtons[i].second));
        // The id is the shape code itself, as held in m_nShape, in the record and as the index
        // into Shapes. Reordering the buttons alone would give existing codes another meaning.
        m_groupShape->addButton(radio, i);
        shapeLayout->addWidget(radio);
    }
    shapeLayout->addStretch();

    auto *boxDimensions = new QGroupBox(QStringLiteral("D&imensions Required:"), this);
    m_labelFirst = MakeLabel(boxDimensions, m_strFirstLabel, "labelFirst");
    m_editLength = MakeEdit(boxDimensions, "editLength");
    m_labelLengthUnit = MakeLabel(boxDimensions, QStringLiteral("inches"), "labelLengthUnit");
    m_labelSecond = MakeLabel(boxDimensions, m_strSecondLabel, "labelSecond");
    m_editWidth = MakeEdit(boxDimensions, "editWidth");
    m_labelWidthUnit = MakeLabel(boxDimensions, QStringLiteral("inches"), "labelWidthUnit");
    m_labelHeight = MakeLabel(boxDimensions, m_strHeightLabel, "labelHeight");
    m_editHeight = MakeEdit(boxDimensions, "editHeight");
    m_labelHeightUnit = MakeLabel(boxDimensions, QStringLiteral("inches"), "labelHeightUnit");
    m_labelWall = MakeLabel(boxDimensions, m_strWallLabel, "labelWall");
    m_editWall = MakeEdit(boxDimensions, "editWall");
    m_labelWallUnit = MakeLabel(boxDimensions, QStringLiteral("inches"), "labelWallUnit");
    // A buddy makes the label's mnemonic move the focus to its edit. The link outlasts a change of
    // text, so "Diam&eter:" still leads to m_editLength.
    m_labelFirst->setBuddy(m_editLength);
    m_labelSecond->setBuddy(m_editWidth);
    m_labelHeight->setBuddy(m_editHeight);
    m_labelWall->setBuddy(m_editWall);
    auto *grid = new QGridLayout(boxDimensions);
    QWidget *const rows[][3] = {{m_labelFirst, m_editLength, m_labelLengthUnit},
                                {m_labelSecond, m_editWidth, m_labelWidthUnit},
                                {m_labelHeight, m_editHeight, m_labelHeightUnit},
                                {m_labelWall, m_editWall, m_labelWallUnit}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            grid->addWidget(rows[row][column], row, column);
    }
    grid->setColumnStretch(1, 1);
    // Keeps room for "inches", so a shorter unit label does not make the column narrower and shift
    // the edits.
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("inches")));

    QLabel *hint = CreateHintBox();
    // The last argument is the target page's position in the sheet, counted from 0. This page is
    // at 1, so Next goes to 2 and Prev to 0.
    QPushButton *next = CreatePageButton(QStringLiteral("&Next >>"), QStringLiteral("buttonNext"), 2);
    QPushButton *prev = CreatePageButton(QStringLiteral("<< &Prev"), QStringLiteral("buttonPrev"), 0);

    auto *left = new QVBoxLayout;
    left->addWidget(m_listQuickPick);
    left->addWidget(boxShape, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(boxDimensions, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(prev);
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    setTabOrder(m_listQuickPick, m_groupShape->button(0));
    // The signals connected here and below answer the user, not the code: setCurrentIndex does not
    // emit activated, and checking a radio button from code does not emit idClicked, so refreshing
    // the page does not re-enter the handlers.
    connect(m_listQuickPick, &QComboBox::activated, this, &CPropPage2::OnQuickPickSelected);
    connect(m_groupShape, &QButtonGroup::idClicked, this, &CPropPage2::OnShapeClicked);
    MoveInGroupOrder(m_groupShape);
    // textEdited, unlike textChanged, is not emitted by setText, so filling the edits from the
    // members does not mark the document modified.
    for (QLineEdit *edit : {m_editLength, m_editWidth, m_editHeight, m_editWall})
        connect(edit, &QLineEdit::textEdited, this, &CPropPage2::MarkModified);

    HoldValuesIn(Host().Units().length);
}

// Reads the widgets into the members when the argument is true and writes them out when it is
// false. A read stops at the first bad number, so the order matters: with a bad width, height and
// length are already taken in, but the shape and the wall thickness are not.
bool CPropPage2::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    dx.Number(m_editHeight, m_dHeight, 0.0, MaxDimension);
    dx.Number(m_editLength, m_dLength, 0.0, MaxDimension);
    dx.Number(m_editWidth, m_dWidth, 0.0, MaxDimension);
    dx.Text(m_labelHeight, m_strHeightLabel);
    dx.Text(m_labelFirst, m_strFirstLabel);
    dx.Text(m_labelSecond, m_strSecondLabel);
    dx.Text(m_labelHeightUnit, m_strHeightUnit);
    dx.Text(m_labelLengthUnit, m_strLengthUnit);
    dx.Text(m_labelWidthUnit, m_strWidthUnit);
    dx.Radio(m_groupShape, m_nShape);
    dx.Text(HintBox(), m_strHint);
    dx.Text(m_labelWall, m_strWallLabel);
    // The one edit exchanged after the width. OnShapeClicked saves its text for that reason, so
    // another edit added after the width would need the same care there.
    dx.Number(m_editWall, m_dWallThickness, MinWallThickness, MaxDimension);
    dx.Text(m_labelWallUnit, m_strWallUnit);
    return dx.Succeeded();
}

// A tank loaded before the first display has left just its numbers and shape code in the members;
// SetShape now derives the labels and hint from that code.
void CPropPage2::OnInitDialog()
{
    SetShape(m_nShape);
    FillQuickPicks();
}

// Takes the labels, hint and width state from the row for the code. A code outside 0 to 2 changes
// nothing.
void CPropPage2::SetShape(int code)
{
    if (code < 0 || code > 2)
        return;
    const ShapeRow &shape = Shapes[code];
    m_strFirstLabel = QString::fromLatin1(shape.firstLabel);
    m_strSecondLabel = QString::fromLatin1(shape.secondLabel);
    m_strHint = QString::fromLatin1(shape.hint);
    m_nShape = code;
    if (!m_bInitialized)
        return;
    m_editWidth->setEnabled(shape.widthEnabled);
    // Overwrites the text of all four edits with the held numbers, so anything typed but not yet
    // read would be lost here.
    UpdateData(false);
}

int CPropPage2::WantedUnit() const
{
    return Host().Units().length;
}

// Changes the members alone. The edits and unit labels show the result at the next
// UpdateData(false).
void CPropPage2::ConvertHeldValues(int from, int to)
{
    const CUnits units;
    for (double *value : {&m_dLength, &m_dWidth, &m_dHeight, &m_dWallThickness})
        *value = units.ConvertLength(*value, from, to);
    const QString label = QString::fromLatin1(units.LengthLabel(to));
    m_strHeightUnit = m_strLengthUnit = m_strWidthUnit = m_strWallUnit = label;
}

void CPropPage2::LoadFromTank()
{
    const CTankInfo &tank = Host().Document().Tank();
    const int unit = Host().Units().length;
    const CUnits units;
    m_nShape = tank.m_nShape;
    m_dLength = units.LengthFromMeters(tank.m_dLength, unit);
    m_dWidth = units.LengthFromMeters(tank.m_dWidth, unit);
    m_dHeight = units.LengthFromMeters(tank.m_dHeight, unit);
    m_dWallThickness = units.LengthFromMeters(tank.m_dWallThickness, unit);
    if (!m_bInitialized)
        return;
    // SetShape refreshes the page again, but it returns early on a code outside 0 to 2; this call
    // shows the loaded dimensions in that case too.
    UpdateData(false);
    SetShape(m_nShape);
}

// Writes the members to the record and returns whether the edits could be read; the record is set
// in either case. A page not yet initialised has no typed text, so its held values go in as they
// are.
bool CPropPage2::CommitToTank()
{
    const bool read = !m_bInitialized || UpdateData(true);
    // Working on a copy of the whole record carries the substrate and temperature fields of the
    // other pages through SetTank unchanged.
    CTankInfo tank = Host().Document().Tank();
    tank.m_nShape = m_nShape;
    SetShape(m_nShape);
    const int unit = Host().Units().length;
    const CUnits units;
    tank.m_dLength = units.LengthToMeters(m_dLength, unit);
    tank.m_dWidth = units.LengthToMeters(m_dWidth, unit);
    tank.m_dHeight = units.LengthToMeters(m_dHeight, unit);
    tank.m_dWallThickness = units.LengthToMeters(m_dWallThickness, unit);
    Host().Document().SetTank(tank);
    return read;
}

// Appends below the "Quick Pick" heading added by the constructor and does not clear the list
// first, so it is meant to run once. With an empty catalogue the index stays at -1.
void CPropPage2::FillQuickPicks()
{
    const CQuickPickArray &picks = Host().QuickPicks();
    if (picks.empty())
        return;
    for (const CQuickPick &pick : picks)
        m_listQuickPick->addItem(FileText::Decode(pick.GetName()));
    m_listQuickPick->setCurrentIndex(0);
}

void CPropPage2::OnQuickPickSelected(int index)
{
    const CQuickPickArray &picks = Host().QuickPicks();
    // Row 0 is the heading, so catalogue entries start at row 1: row 3 stands for picks[2], and
    // the last valid row equals picks.size().
    if (index <= 0 || index > static_cast<int>(picks.size()))
        return;
    m_currentQuickPick = picks[static_cast<std::size_t>(index - 1)];
    CTankInfo tank = Host().Document().Tank();
    // The catalogue's sizes go into the record without conversion, so they have to be in metres;
    // LoadFromTank then turns them into the display unit.
    tank.m_dLength = m_currentQuickPick.GetLength();
    tank.m_dWidth = m_currentQuickPick.GetWidth();
    tank.m_dHeight = m_currentQuickPick.GetHeight();
    tank.m_dWallThickness = m_currentQuickPick.GetWallThickness();
    tank.m_nShape = m_currentQuickPick.GetShape();
    Host().Document().SetTank(tank);
    Host().Document().SetModified(true);
    LoadFromTank();
    // Back to the heading, so the list reads as a menu of sizes and does not claim that the tank
    // still matches an entry once it is edited.
    m_listQuickPick->setCurrentIndex(0);
}

void CPropPage2::OnShapeClicked(int code)
{
    // Dimensions typed since the last read are taken in before the shape
    // rewrites every field. If one of them is not a usable number the click
    // is refused: the message has been shown, the text stays for the user
    // to correct, and the buttons go back to the shape held. The one
    // exception is a bad width behind its disabled edit: refusing would
    // leave no way to reach it, so the click goes ahead and, when it enables
    // the edit, hands it the focus. The read stopped at the width, so the
    // fields after it were never taken in; their text is the user's and
    // survives the rewrite.
    bool revealWidth = false;
    QString unreadWall;
    // Called with the edit that could not be read; returning true lets the click proceed. The wall
    // text must be copied now, before SetShape overwrites it.
    const auto widthOutOfReach = [&](QLineEdit *failed) {
        revealWidth = failed == m_editWidth && !m_editWidth->isEnabled();
        if (revealWidth)
            unreadWall = m_editWall->text();
        return revealWidth;
    };
    if (!ReadBeforeClick(m_groupShape, m_nShape, widthOutOfReach))
        return;
    // UpdateData exchanges the radio group too, so after the read m_nShape may already be the
    // clicked code. The record still has the last committed shape, which makes it the one to
    // compare with.
    if (Host().Document().Tank().m_nShape != code)
        MarkModified();
    SetShape(code);
    if (revealWidth) {
        m_editWall->setText(unreadWall);
        // Going from hexagonal to rectangular enables the width, so it gets the focus. Going from
        // hexagonal to circular leaves it disabled, and just the wall text is put back.
        if (m_editWidth->isEnabled()) {
            m_editWidth->setFocus(Qt::OtherFocusReason);
            m_editWidth->selectAll();
        }
    }
}
