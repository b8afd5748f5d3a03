/*
 * Checks the real main menu definition, from window title and icon to the place, text, picture,
 * pointer and click target of its controls. One screen is built from mainMenuScreen() at the start
 * and serves all the tests, which find its widgets by name. Pictures are checked by comparing
 * pixels of the rendered window with the source images. Link tests catch Screen::controlClicked
 * and read the target from the record it carries; opening the target screen is not part of what is
 * tested.
 */
#include "resources/pictures.h"
#include "shell/builder.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/mainmenu.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;

// Since the screen is shared and not rebuilt between tests, a test must leave it as it found it,
// or those declared after it would start from a changed state.
class TstMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before buildScreen(), whose labels are laid out with these fonts.
        registerFonts();
        screen = buildScreen(mainMenuScreen());
    }
    // Destroys the screen after the last test, while the application object still exists.
    void cleanupTestCase() { screen.reset(); }

    void window();
    void layout_data();
    void layout();
    void texts_data();
    void texts();
    void introductionLines();
    void pictures();
    void exitButtonLooks();
    void pointers();
    void onlyExitTakesFocus();
    void links_data();
    void links();
    void captionsOpenNothing();

private:
    // Returns a widget that the screen owns; it stays valid until cleanupTestCase().
    QWidget *w(const QString &name) { return screen->control(name); }
    std::unique_ptr<Screen> screen;
};

void TstMainMenu::window()
{
    QCOMPARE(screen->objectName(), QString("glavnoemenu"));
    QCOMPARE(screen->windowTitle(), QString::fromUtf8("Программа-тест по геометрии"));
    QCOMPARE(screen->size(), QSize(626, 460));
    QCOMPARE(screen->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(!screen->windowIcon().isNull());
    // Both sides are brought to one format first, because QImage treats images of different
    // formats as unequal even when they look the same.
    QCOMPARE(screen->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             resources::programIconImage().convertToFormat(QImage::Format_ARGB32));
}

// clang-format off
void TstMainMenu::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("exit") << "exit" << QRect(8, 8, 97, 97);
    QTest::newRow("Label4") << "Label4" << QRect(128, 8, 97, 57);
    QTest::newRow("Label5") << "Label5" << QRect(232, 16, 385, 113);
    QTest::newRow("Label1") << "Label1" << QRect(16, 200, 137, 113);
    QTest::newRow("Label3") << "Label3" << QRect(184, 160, 249, 41);
    QTest::newRow("Label2") << "Label2" << QRect(472, 240, 129, 73);
    // The size is the picture plus a 2 px border on each side: 101 + 4 = 105 and 127 + 4 = 131.
    QTest::newRow("Image1") << "Image1" << QRect(16, 320, 105, 131);
    QTest::newRow("Image2") << "Image2" << QRect(192, 216, 226, 237);
    QTest::newRow("Image3") << "Image3" << QRect(488, 320, 105, 131);
}
// clang-format on

void TstMainMenu::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QVERIFY(w(name));
    // The menu has no frames, so each control sits directly on the screen and its position is in
    // window coordinates.
    QCOMPARE(w(name)->parentWidget(), screen.get());
    QCOMPARE(w(name)->geometry(), rect);
}

// clang-format off
void TstMainMenu::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Label1") << "Label1"
                            << QString::fromUtf8(
                                   "Тест №1. Взаимное расположение точек, прямых и плоскостей в пространстве")
                            << 16;
    QTest::newRow("Label2") << "Label2" << QString::fromUtf8("Тест №2. Какое из утверждений является верным") << 16;
    QTest::newRow("Label3") << "Label3" << QString::fromUtf8("Образец решения задачи на построение сечения тетраэдра")
                            << 16;
    // The two trailing spaces belong to the caption and must survive, in the label as well as in
    // its accessible name.
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8("ТЕСТ  ") << 48;
    // Without a font in play from the screen or the control the default of 8.25 points applies,
    // which is 11 pixels.
    QTest::newRow("exit has no caption") << "exit" << QString() << 11;
}
// clang-format on

void TstMainMenu::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    // Captions come from two unrelated widget classes, so the cast picks the label branch and
    // leaves the rest to the button branch.
    if (auto *label = qobject_cast<QLabel *>(w(name)))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(w(name))->text(), text);
    QCOMPARE(w(name)->font().pixelSize(), pixelSize);
    // What assistive technology reads is the text itself.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w(name));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), text);
}

void TstMainMenu::introductionLines()
{
    auto *intro = qobject_cast<TextLabel *>(w("Label5"));
    QVERIFY(intro);
    const QString text = intro->text();
    // Counting the breaks first makes sure that none was lost or turned into a bare line feed
    // before the layout is looked at.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 5);
    QVERIFY(text.startsWith(QString::fromUtf8("В данной работе Вашему вниманию  предлагается  решение")));
    QVERIFY(text.endsWith(QString::fromUtf8("следующий вопрос теста\r\n")));
    QVERIFY(text.contains(QString::fromUtf8("\"Начала стереометрии\". \r\n\r\nВ каждом")));
    QVERIFY(text.contains(QString::fromUtf8("соответствующее сообщение, \r\nв случае")));
    QCOMPARE(intro->font().pixelSize(), 11);
    QCOMPARE(intro->font().weight(), QFont::Normal);

    // Laid out: every forced break holds, the double spaces are kept, and the
    // second and last lines are empty.
    const QStringList lines = intro->lines();
    // Five breaks split the text into six pieces, and wrapping can only add lines.
    QVERIFY(lines.size() >= 6);
    QVERIFY(lines.contains(QString()));
    // The text ends in a break, which leaves one empty line after it.
    QCOMPARE(lines.last(), QString());
    // The lines are joined again because the phrase may be spread over two of them, depending on
    // where the text wraps.
    QVERIFY(lines.join(' ').contains(QString::fromUtf8("вниманию  предлагается")));
    const QFontMetrics fm(intro->font());
    // Trailing spaces may hang past the edge without showing, so they are trimmed before measuring
    // against the label's 385 px.
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= 385, qPrintable(line));
}

void TstMainMenu::pictures()
{
    QCOMPARE(qobject_cast<ImageView *>(w("Image1"))->picture(), resources::testSheetPicture());
    QCOMPARE(qobject_cast<ImageView *>(w("Image2"))->picture(), resources::taskFigure());
    QCOMPARE(qobject_cast<ImageView *>(w("Image3"))->picture(), resources::testSheetPicture());

    // Each picture fills its image inside the 2 px border.
    const QImage shot = screen->grab().toImage();
    const QImage figure = resources::taskFigure();
    // Image2's position in the window plus its border.
    const QPoint origin(192 + 2, 216 + 2);
    // (0, 0) and (221, 232) are the first and last pixels of the 222 x 233 picture, so a shift or
    // scaling by a single pixel shows up at the ends.
    for (const QPoint p : {QPoint(0, 0), QPoint(80, 26), QPoint(81, 100), QPoint(221, 232), QPoint(53, 114)})
        QCOMPARE(QColor(shot.pixel(origin + p)), QColor(figure.pixel(p)));
    const QImage sheet = resources::testSheetPicture();
    for (const QPoint p : {QPoint(0, 0), QPoint(5, 6), QPoint(100, 126), QPoint(86, 30)}) {
        // Image1 stands at (16, 320) and Image3 at (488, 320); adding the border gives these two
        // origins for the same sheet.
        QCOMPARE(QColor(shot.pixel(QPoint(18, 322) + p)), QColor(sheet.pixel(p)));
        QCOMPARE(QColor(shot.pixel(QPoint(490, 322) + p)), QColor(sheet.pixel(p)));
    }
}

void TstMainMenu::exitButtonLooks()
{
    // The 90 x 90 picture centred on the 97 x 97 face, face colour around it.
    const QImage shot = w("exit")->grab().toImage();
    const QImage cross = resources::exitPicture();
    // Integer division rounds 3.5 down to 3, so the picture covers 3 to 92 and leaves one pixel
    // more at the right and bottom than at the left and top.
    const QPoint at((97 - 90) / 2, (97 - 90) / 2);
    for (const QPoint p : {QPoint(45, 45), QPoint(10, 10), QPoint(30, 60), QPoint(89, 89), QPoint(0, 89)})
        QCOMPARE(QColor(shot.pixel(at + p)), QColor(cross.pixel(p)));
    const QColor face = QApplication::palette().color(QPalette::Button);
    // x = 2 is just left of the picture and y = 94 below just under it, both still inside the
    // button's raised edge.
    QCOMPARE(QColor(shot.pixel(2, 48)), face);
    QCOMPARE(QColor(shot.pixel(48, 94)), face);
}

void TstMainMenu::pointers()
{
    QCOMPARE(screen->cursor().shape(), Qt::BitmapCursor);  // the icon pointer
    // These controls show the screen's own pointer. Image2 is left out because it has a different
    // one, checked next.
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Image1", "Image3"})
        QCOMPARE(w(name)->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w("Image2")->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(w("exit")->cursor().shape(), Qt::ArrowCursor);
}

void TstMainMenu::onlyExitTakesFocus()
{
    QCOMPARE(screen->focusOnShow(), w("exit"));
    // Walks the definition instead of a list of names, so a control added to the menu is covered
    // at once. Both sides are true for everything but "exit", where both must be false.
    for (const ControlDef &c : screen->definition().controls)
        QCOMPARE(w(c.name)->focusPolicy() == Qt::NoFocus, qstrcmp(c.name, "exit") != 0);
}

// clang-format off
void TstMainMenu::links_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("press");
    // Press and release are separate columns so that a row can let go of the button somewhere else
    // than it was pressed.
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("target");  // empty: nothing opens
    QTest::newRow("Image1") << "Image1" << QPoint(50, 60) << QPoint(50, 60) << "formavoprosa1";
    QTest::newRow("Image1 border") << "Image1" << QPoint(0, 0) << QPoint(0, 0) << "formavoprosa1";
    QTest::newRow("Image2") << "Image2" << QPoint(100, 100) << QPoint(100, 100) << "zadacha1";
    // The last pixel of the 226 x 237 image; the border belongs to the link too.
    QTest::newRow("Image2 border") << "Image2" << QPoint(225, 236) << QPoint(225, 236) << "zadacha1";
    QTest::newRow("Image3") << "Image3" << QPoint(1, 130) << QPoint(1, 130) << "formavopros1";
    // x = 226 is the first column outside the image, so moving off before release has to cancel
    // the click.
    QTest::newRow("Image2 released outside") << "Image2" << QPoint(100, 100) << QPoint(226, 100) << QString();
}
// clang-format on

void TstMainMenu::links()
{
    QFETCH(QString, name);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QString, target);
    QSignalSpy spy(screen.get(), &Screen::controlClicked);
    QTest::mousePress(w(name), Qt::LeftButton, {}, press);
    // Sent to the same widget even when the point is outside it, as happens in use while a pressed
    // button holds the mouse.
    QTest::mouseRelease(w(name), Qt::LeftButton, {}, release);
    if (target.isEmpty()) {
        // The count is checked before leaving, so a cancelled click that still reported would fail
        // here.
        QCOMPARE(spy.size(), 0);
        return;
    }
    QCOMPARE(spy.size(), 1);
    const auto *def = spy.at(0).at(1).value<const ControlDef *>();
    // Checked ahead of the target, because only a switching handler gives the target its meaning
    // as a screen name.
    QCOMPARE(int(def->onClick.kind), int(Handler::Kind::Switch));
    QCOMPARE(QString::fromLatin1(def->onClick.target), target);
}

void TstMainMenu::captionsOpenNothing()
{
    QSignalSpy spy(screen.get(), &Screen::controlClicked);
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::mouseClick(w(name), Qt::LeftButton, {}, QPoint(3, 3));
    // Bare background: the widest control, Label5, ends at x = 232 + 385 - 1 = 616.
    QTest::mouseClick(screen.get(), Qt::LeftButton, {}, QPoint(620, 300));
    QCOMPARE(spy.size(), 0);
}

// Supplies main() with a QApplication, which has to exist before initTestCase() registers fonts
// and builds widgets.
QTEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
