/*
 * Checks that buildScreen() turns a table of control records into a window whose widgets have the
 * right place, parent, font, focus order, stacking, pointer, look and click reports. A fixture
 * table yields a new screen before every test, and the tests find widgets in it by the name in
 * their record. Click tests listen to Screen::controlClicked and follow the record it carries back
 * to the table. The last two groups leave that screen aside and make TextLabel objects directly,
 * to check when text counts as cut and that line breaks follow a changed width or font.
 */
#include "shell/builder.h"
#include "shell/controls.h"
#include "shell/look.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tetrasec::shell;
using K = ControlKind;

namespace {

// fill() takes c as a raw pixel value, which in Format_RGB32 is laid out as 0xFFRRGGBB, so callers
// pass colours with FF in the top byte.
QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
// Blue, and exactly as large as the inside of "img": 210 x 180 twips are 14 x 12 pixels, less a 2
// px border on each side. The table holds the function rather than an image, so no QImage is made
// while the globals are initialised.
QImage picture10x8()
{
    return solid(10, 8, 0xFF0000FF);
}
// Green, and larger on purpose than the 26 x 26 inside of "pic", so that looks() can see the
// picture being cut off.
QImage picture40x40()
{
    return solid(40, 40, 0xFF00FF00);
}

// The three fonts differ in size, 12, 9 and 36 points giving 16, 12 and 48 pixels, so a widget's
// pixel size alone tells whether its font came from its own record, its frame or the screen.
constexpr FontDef kBig{"a_Rewinder", 12, 700};
constexpr FontDef kFrameFont{"a_Rewinder", 9, 700};
constexpr FontDef kScreenFont{"a_AvanteBsNr", 36, 700};

// One control of each kind; the label under the button overlaps it.
// clang-format off
const ControlDef kControls[] = {
    {.name = "Frame", .kind = K::Frame, .left = 1500, .top = 1500, .width = 3000, .height = 3000, .tabIndex = 0,
     .caption = "Рамка", .back = kLightPink, .font = kFrameFont},
    {.name = "var2", .kind = K::OptionButton, .container = "Frame", .left = 150, .top = 450, .width = 1500,
     .height = 255, .tabIndex = 1, .caption = "второй", .back = kLightPink, .onClick = Handler::recordChoice()},
    {.name = "var1", .kind = K::OptionButton, .container = "Frame", .left = 150, .top = 900, .width = 1500,
     .height = 255, .tabIndex = 2, .caption = "первый", .back = kLightPink, .font = kBig,
     .onClick = Handler::recordChoice()},
    {.name = "go", .kind = K::CommandButton, .left = 150, .top = 150, .width = 1200, .height = 450, .tabIndex = 3,
     .caption = "Ответ", .back = kSalmon, .font = kBig, .onClick = Handler::checkAnswer()},
    {.name = "note", .kind = K::Label, .left = 300, .top = 300, .width = 1500, .height = 600, .tabIndex = 4,
     .caption = "a  b\r\nc", .back = kLightPink, .border = Border::Single},
    {.name = "pic", .kind = K::PictureBox, .left = 6000, .top = 150, .width = 450, .height = 450, .tabIndex = 5,
     .back = kButtonHighlight, .picture = picture40x40},
    {.name = "img", .kind = K::Image, .left = 6000, .top = 1500, .width = 210, .height = 180,
     .picture = picture10x8, .border = Border::Single, .pointer = Pointer::SizeNeSw,
     .onClick = Handler::switchTo("other")},
    {.name = "quit", .kind = K::CommandButton, .left = 150, .top = 5000, .width = 1200, .height = 450, .tabIndex = 6,
     .caption = "Выход", .back = kSalmon, .onClick = Handler::end()},
};
// clang-format on

const ScreenDef kFixture{
    .name = "fixture", .caption = "Окно", .font = kScreenFont, .pointer = Pointer::Icon, .controls = kControls};

}

// Qt Test runs the private slots in the order they are declared, and takes a slot ending in _data
// as the table for the test of the same name. Widget pointers got from the screen are valid only
// until cleanup() runs.
class TstBuilder : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init(), because the screen built there already needs the fonts.
    void initTestCase() { tetrasec::shell::registerFonts(); }
    // Runs before every test and again for each data row, so a checked option or a moved focus
    // never reaches the next one.
    void init() { screen = buildScreen(kFixture); }
    void cleanup() { screen.reset(); }

    void window();
    void geometry_data();
    void geometry();
    void fonts_data();
    void fonts();
    void defaultFont();
    void focusOrder();
    void stacking();
    void cursors();
    void clicksReportTheirRecord_data();
    void clicksReportTheirRecord();
    void optionReportsOnlyWhenSelected();
    void looks();
    void picturesReadAsGraphics();
    void labelReportsCutText_data();
    void labelReportsCutText();
    void labelLinesFollowWidthAndFont_data();
    void labelLinesFollowWidthAndFont();

private:
    // The widget stays owned by the screen; callers must not delete it or keep it after the test.
    QWidget *w(const char *name) { return screen->control(QString::fromLatin1(name)); }
    std::unique_ptr<Screen> screen;
};

void TstBuilder::window()
{
    QVERIFY(screen->isWindow());
    // Building alone must not show the window; that is left to the caller.
    QVERIFY(!screen->isVisible());
    QCOMPARE(screen->windowTitle(), QString::fromUtf8("Окно"));
    // kFixture gives neither a size nor a background, so this size and the pink below are what a
    // screen gets by default.
    QCOMPARE(screen->size(), QSize(626, 460));
    QCOMPARE(screen->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    const Qt::WindowFlags flags = screen->windowFlags();
    QVERIFY(flags & Qt::Window);
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
}

// clang-format off
void TstBuilder::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    // Definitions are in twips, 15 to a pixel: 1500 / 15 = 100 and 3000 / 15 = 200.
    QTest::newRow("frame") << "Frame" << "fixture" << QRect(100, 100, 200, 200);
    // Relative to the frame, not to the screen: 150 / 15 = 10 and 450 / 15 = 30, with 255 / 15 =
    // 17 for the height.
    QTest::newRow("option inside frame") << "var2" << "Frame" << QRect(10, 30, 100, 17);
    QTest::newRow("button") << "go" << "fixture" << QRect(10, 10, 80, 30);
    QTest::newRow("image") << "img" << "fixture" << QRect(400, 100, 14, 12);
}
// clang-format on

void TstBuilder::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QWidget *c = screen->control(name);
    QVERIFY(c);
    // The parent shows whether .container was followed. The screen itself carries the definition's
    // name, hence "fixture" for controls without a container.
    QCOMPARE(c->parentWidget()->objectName(), parent);
    QCOMPARE(c->geometry(), rect);
    QCOMPARE(c->objectName(), name);
}

// clang-format off
void TstBuilder::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    // A pixel is 3/4 of a point, so 12 points give 16 pixels, 9 give 12 and 36 give 48.
    QTest::newRow("own font") << "var1" << 16;
    // var2 has no font in its record and takes the frame's 12 pixels, not the 48 of the screen, so
    // the nearest container wins.
    QTest::newRow("from its frame") << "var2" << 12;
    QTest::newRow("frame's own") << "Frame" << 12;
    QTest::newRow("from the screen") << "note" << 48;
}
// clang-format on

void TstBuilder::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QCOMPARE(screen->control(name)->font().pixelSize(), pixels);
}

// The end of the font lookup: neither the control nor the screen names a font, so the built-in
// default has to apply.
void TstBuilder::defaultFont()
{
    // Nothing named anywhere: 8.25 pt, normal weight.
    // clang-format off
    static const ControlDef label[] = {
        {.name = "l", .kind = K::Label, .width = 1500, .height = 300, .tabIndex = 0, .caption = "Текст",
         .back = kLightPink}};
    const ScreenDef def{.name = "d", .caption = "d", .controls = label};
    // Declared after def, so the screen is destroyed before the definition it was built from.
    auto s = buildScreen(def);
    const QFont f = s->control("l")->font();
    // 8.25 points x 96 / 72 = 11 pixels.
    QCOMPARE(f.pixelSize(), 11);
    QCOMPARE(f.weight(), QFont::Normal);
    // QFontInfo names the font really used, where QFont would only repeat the one asked for.
    QCOMPARE(QFontInfo(f).family(), QString("PT Sans"));
}

void TstBuilder::focusOrder()
{
    // The frame and the label hold tab places but take no focus; the image has none.
    QCOMPARE(screen->focusOnShow(), w("var2"));
    QList<QWidget *> chain;
    QWidget *it = w("var2");
    // Takes one step per focusable control. The chain is a ring, so the last step wraps round from
    // "quit" and its result is not recorded.
    for (int i = 0; i < 5; ++i) {
        chain << it;
        it = it->nextInFocusChain();
        // The chain also links widgets that refuse focus, and the window itself; they are passed
        // over so that only real tab stops are compared.
        while (it->focusPolicy() == Qt::NoFocus || it == screen.get())
            it = it->nextInFocusChain();
    }
    // The order follows tabIndex 1, 2, 3, 5, 6; 0 and 4 belong to the frame and the label.
    QCOMPARE(chain, (QList<QWidget *>{w("var2"), w("var1"), w("go"), w("pic"), w("quit")}));
    QCOMPARE(w("img")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w("note")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w("Frame")->focusPolicy(), Qt::NoFocus);
    QVERIFY(w("pic")->focusPolicy() & Qt::TabFocus);
}

void TstBuilder::stacking()
{
    // The label lies beneath the button that overlaps it.
    const QObjectList kids = screen->children();
    // Qt paints sibling widgets in the order of the children list, so an earlier child lies lower.
    // The label comes after the button in the table and in tab order, yet must end up before it
    // here.
    QVERIFY(kids.indexOf(w("note")) < kids.indexOf(w("go")));
    // The button covers x 10 to 89 and y 10 to 39, the label x 20 to 119 and y 20 to 59. (25, 25)
    // is inside both and goes to the upper one, while (25, 50) is inside the label alone.
    QCOMPARE(screen->childAt(QPoint(25, 25)), w("go"));
    QCOMPARE(screen->childAt(QPoint(25, 50)), w("note"));
}

void TstBuilder::cursors()
{
    QCOMPARE(screen->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w("img")->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(w("note")->cursor().shape(), Qt::BitmapCursor);  // drawn on the screen: its pointer
    // The button, the option and the picture box name no pointer either, but unlike the label they
    // keep the arrow instead of taking the screen's.
    QCOMPARE(w("go")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w("var1")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w("pic")->cursor().shape(), Qt::ArrowCursor);
}

// clang-format off
void TstBuilder::clicksReportTheirRecord_data()
{
    QTest::addColumn<QString>("name");
    // The kind travels as int, so the enum needs no meta-type declaration and a failure prints a
    // number.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::newRow("end") << "quit" << int(Handler::Kind::End) << QString();
    QTest::newRow("switch") << "img" << int(Handler::Kind::Switch) << "other";
    QTest::newRow("record choice") << "var1" << int(Handler::Kind::RecordChoice) << QString();
    QTest::newRow("check answer") << "go" << int(Handler::Kind::CheckAnswer) << QString();
}
// clang-format on

void TstBuilder::clicksReportTheirRecord()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, target);
    QSignalSpy spy(screen.get(), &Screen::controlClicked);
    QWidget *c = screen->control(name);
    // Near the left edge and at half height, a point that lies inside even the smallest control,
    // the 14 x 12 image.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    QCOMPARE(spy.size(), 1);
    // The signal's second argument is a pointer to the control's record, so the handler can be
    // read from the table itself.
    const auto *def = spy.at(0).at(1).value<const ControlDef *>();
    QCOMPARE(QString::fromLatin1(def->name), name);
    QCOMPARE(int(def->onClick.kind), kind);
    // A target that is null or empty becomes an empty string, which compares equal to the
    // QString() in the data rows.
    QCOMPARE(QString::fromLatin1(def->onClick.target), target);
}

void TstBuilder::optionReportsOnlyWhenSelected()
{
    QSignalSpy spy(screen.get(), &Screen::controlClicked);
    auto *v1 = qobject_cast<QRadioButton *>(w("var1"));
    auto *v2 = qobject_cast<QRadioButton *>(w("var2"));
    QVERIFY(!v1->isChecked() && !v2->isChecked());
    QTest::mouseClick(v1, Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(v2, Qt::LeftButton, {}, QPoint(4, 8));
    QVERIFY(v2->isChecked() && !v1->isChecked());  // one group
    // Selecting var2 also switches var1 off. That second change must stay silent, or the count
    // would be 3.
    QCOMPARE(spy.size(), 2);
    // Nothing is reported for clicks that leave the option unselected.
    v2->setChecked(false);
    QCOMPARE(spy.size(), 2);
}

void TstBuilder::looks()
{
    // grab() renders the screen without showing it. Widget coordinates are used directly as image
    // pixels below, which holds at a device pixel ratio of 1.
    const QImage shot = screen->grab().toImage();
    auto at = [&](const char *name, QPoint p) { return QColor(shot.pixel(w(name)->mapTo(screen.get(), p))); };
    QCOMPARE(QColor(shot.pixel(620, 450)), QColor(0xFF, 0xC0, 0xC0));  // background
    QCOMPARE(at("go", QPoint(6, 25)), QColor(0xFF, 0x80, 0x80));       // button face
    // Image: 2 px border, then the picture's top-left pixel.
    QCOMPARE(at("img", QPoint(2, 2)), QColor(0, 0, 255));
    // The picture's last pixel: the border takes 2, the picture 10 x 8, so it ends at 2 + 9 = 11
    // and 2 + 7 = 9.
    QCOMPARE(at("img", QPoint(11, 9)), QColor(0, 0, 255));
    QVERIFY(at("img", QPoint(0, 0)) != QColor(0, 0, 255));
    QVERIFY(at("img", QPoint(1, 1)) != QColor(0, 0, 255));
    // Picture box 30 x 30: inside 26 x 26, picture 40 x 40 cut off at the inside.
    QCOMPARE(at("pic", QPoint(2, 2)), QColor(0, 255, 0));
    // The last inside pixel of the 30 px box, 30 - 2 - 1 = 27; from 28 on the border must show
    // rather than the picture.
    QCOMPARE(at("pic", QPoint(27, 27)), QColor(0, 255, 0));
    QVERIFY(at("pic", QPoint(28, 28)) != QColor(0, 255, 0));
    QVERIFY(at("pic", QPoint(29, 15)) != QColor(0, 255, 0));
    // Bordered label: border, then its own background.
    QCOMPARE(at("note", QPoint(90, 30)), QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(at("note", QPoint(0, 10)) != QColor(0xFF, 0xC0, 0xC0));
    // The label breaks at the CR LF of its caption and keeps the double space.
    QCOMPARE(qobject_cast<TextLabel *>(w("note"))->lines(), (QStringList{"a  b", "c"}));
    // Group box: filled with its own colour inside its edge; the edge runs
    // at half the caption's height.
    const int edge = QFontMetrics(w("Frame")->font()).height() / 2;
    QCOMPARE(at("Frame", QPoint(150, 150)), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(at("Frame", QPoint(150, 2)), QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(at("Frame", QPoint(3, edge)) != QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(at("Frame", QPoint(150, edge)) != QColor(0xFF, 0xC0, 0xC0));
}

// Assistive technology reads the pictures as graphics, the focusable picture box too.
void TstBuilder::picturesReadAsGraphics()
{
    // "img" takes no focus and "pic" does, so both kinds of picture are covered.
    for (const char *name : {"img", "pic"}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w(name));
        QVERIFY2(a, name);
        QCOMPARE(a->role(), QAccessible::Graphic);
    }
    QVERIFY(QAccessible::queryAccessibleInterface(w("pic"))->state().focusable);
}

// clang-format off
void TstBuilder::labelReportsCutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("cut");
    // Width and height are twips; 600 of them are 40 pixels, 300 are 20.
    QTest::newRow("fits") << "два слова" << 2000 << 600 << false;
    QTest::newRow("trailing spaces past the edge show nothing") << QString("слово") + QString(60, ' ') << 1000
                                                                 << 300 << false;
    QTest::newRow("blank lines past the bottom show nothing") << "слово\r\n\r\n\r\n" << 1000 << 300 << false;
    // There is no space to wrap at, so the word has to run past the 20 pixel width.
    QTest::newRow("a word wider than the label") << "переопределение" << 300 << 600 << true;
    QTest::newRow("wrapped lines past the bottom") << "один два три четыре пять" << 700 << 300 << true;
}
// clang-format on

// A label tells when some of its ink falls outside it; spaces and blank lines have none.
void TstBuilder::labelReportsCutText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, cut);
    QWidget parent;
    // Declared after parent, so the label is destroyed first and takes itself off the parent's
    // child list; the parent then does not try to delete an object on the stack.
    TextLabel label(text, Qt::white, false, &parent);
    label.setFont(makeFont(kDefaultFont));
    label.setGeometry(0, 0, twipsToPixels(width), twipsToPixels(height));
    QCOMPARE(label.cutsText(), cut);
}

// clang-format off
void TstBuilder::labelLinesFollowWidthAndFont_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("points");
    // Each row changes one thing against the starting label of 120 px and 9 points, so a failure
    // shows whether width or font was missed.
    QTest::newRow("narrower") << 60 << 9;
    QTest::newRow("wider") << 200 << 9;
    QTest::newRow("larger font") << 120 << 12;
    QTest::newRow("smaller font") << 120 << 8;
}
// clang-format on

// A label painted once, then resized or given another font, shows and reports
// the lines of a label made with that width and font in the first place.
void TstBuilder::labelLinesFollowWidthAndFont()
{
    QFETCH(int, width);
    QFETCH(int, points);
    const QString text = QString::fromUtf8("Тест №1. Взаимное расположение точек, прямых и плоскостей в пространстве");
    // Sets font and width before anything asks for lines or paints, so a label from here has never
    // been laid out for other values.
    auto label = [&](int w, double pt) {
        auto *l = new TextLabel(text, Qt::white, true, nullptr);
        l->setFont(makeFont({"a_Rewinder", pt, 700}));
        l->resize(w, 120);
        return std::unique_ptr<TextLabel>(l);
    };
    // clang-format on
    const auto changed = label(120, 9);
    // Asking for the lines and painting once makes the label lay itself out for the old width and
    // font, the state the later changes must replace.
    const QStringList first = changed->lines();
    changed->grab();
    changed->setFont(makeFont({"a_Rewinder", double(points), 700}));
    changed->resize(width, 120);
    const auto fresh = label(width, points);
    // Guards the row itself: if both layouts broke alike, a label that kept its old lines would
    // pass the comparison below.
    QVERIFY(fresh->lines() != first);
    QCOMPARE(changed->lines(), fresh->lines());
    // Compares the painted result too, since lines() could be right while the old layout is still
    // drawn.
    QCOMPARE(changed->grab().toImage(), fresh->grab().toImage());
}

// Creates the QApplication before the test object, as widgets and fonts need one.
QTEST_MAIN(TstBuilder)
#include "tst_builder.moc"
