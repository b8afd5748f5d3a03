#include "shell/look.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace tetrasec::shell;

class TstLook : public QObject {
    Q_OBJECT
private slots:
    void fonts_data();
    void fonts();
    void fontSizeIgnoresDpi();
    void colours_data();
    void colours();
    void pointers();
};

void TstLook::fonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");

    QTest::newRow("default") << "MS Sans Serif" << 8.25 << 400 << 11;
    QTest::newRow("rewinder 9") << "a_Rewinder" << 9.0 << 700 << 12;
    QTest::newRow("rewinder 12") << "a_Rewinder" << 12.0 << 700 << 16;
    QTest::newRow("titler") << "a_AvanteTitlerCpsUpC" << 8.25 << 700 << 11;
    QTest::newRow("heading") << "a_AvanteBsNr" << 36.0 << 700 << 48;
    QTest::newRow("alterna") << "a_Alterna" << 12.0 << 600 << 16;
}

void TstLook::fonts()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(int, pixels);

    const QByteArray faceUtf8 = face.toLatin1();
    const QFont font = makeFont(FontDef{faceUtf8.constData(), points, weight});
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.weight(), static_cast<QFont::Weight>(weight));
    QVERIFY(!font.italic());

    // The face that is really used is an installed one that has Cyrillic letters.
    const QFontInfo info(font);
    QCOMPARE(info.family(), substituteFamily(face));
    const QFontMetrics fm(font);
    for (const QChar ch : QString::fromUtf8("АБВЖЩЯабвжщя№"))
        QVERIFY2(fm.inFont(ch), qPrintable(QString(ch)));
    if (weight >= 600)
        QVERIFY(info.bold());
}

void TstLook::fontSizeIgnoresDpi()
{
    // Pixel sizes keep the layout independent of the display's logical dpi.
    const QFont font = makeFont(FontDef{"a_Rewinder", 12, 700});
    QCOMPARE(font.pointSize(), -1);
    QCOMPARE(font.pixelSize(), 16);
}

void TstLook::colours_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    const QPalette pal = QApplication::palette();
    QTest::newRow("rgb") << int(Colour::Role::Rgb) << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("button face") << int(Colour::Role::ButtonFace) << pal.color(QPalette::Button);
    QTest::newRow("button highlight") << int(Colour::Role::ButtonHighlight) << pal.color(QPalette::Light);
    QTest::newRow("button text") << int(Colour::Role::ButtonText) << pal.color(QPalette::ButtonText);
    QTest::newRow("inactive border") << int(Colour::Role::InactiveBorder)
                                     << pal.color(QPalette::Inactive, QPalette::Window);
}

void TstLook::colours()
{
    QFETCH(int, role);
    QFETCH(QColor, expected);
    const Colour c{static_cast<Colour::Role>(role), 0xFFFFC0C0};
    QCOMPARE(resolveColour(c), expected);
}

void TstLook::pointers()
{
    QCOMPARE(makeCursor(Pointer::SizeNeSw).shape(), Qt::SizeBDiagCursor);
    QCOMPARE(makeCursor(Pointer::Arrow).shape(), Qt::ArrowCursor);
    // The icon pointer is drawn: a square outline with a smaller one inside.
    const QCursor icon = makeCursor(Pointer::Icon);
    QCOMPARE(icon.shape(), Qt::BitmapCursor);
    const QImage shape = icon.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    auto black = [&](int x, int y) { return shape.pixelIndex(x, y) == 1; };
    QVERIFY(black(8, 8) && black(23, 8) && black(8, 23) && black(23, 23));  // outer corners
    QVERIFY(black(13, 13) && black(18, 18));                                // inner corners
    QVERIFY(!black(10, 15) && !black(15, 15));                              // hollow between and inside
}

QTEST_MAIN(TstLook)
#include "tst_look.moc"
