#include "shell/textlayout.h"

#include <QTest>

using tetrasec::shell::breakLines;

class TstTextLayout : public QObject {
    Q_OBJECT
private slots:
    void breaks_data();
    void breaks();
};

void TstTextLayout::breaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");

    // One unit of width per character.
    QTest::newRow("fits") << "ab cd" << 10 << QStringList{"ab cd"};
    QTest::newRow("wrap at space") << "ab cd ef" << 5 << QStringList{"ab cd", "ef"};
    QTest::newRow("double spaces kept") << "ab  cd" << 10 << QStringList{"ab  cd"};
    QTest::newRow("spaces at a wrap dropped") << "abc  def" << 4 << QStringList{"abc", "def"};
    QTest::newRow("crlf") << "ab\r\ncd" << 10 << QStringList{"ab", "cd"};
    QTest::newRow("empty line between") << "ab\r\n\r\ncd" << 10 << QStringList{"ab", "", "cd"};
    QTest::newRow("trailing break gives empty last line") << "ab \r\n" << 10 << QStringList{"ab ", ""};
    QTest::newRow("trailing spaces kept") << QString::fromUtf8("ТЕСТ  ") << 3 << QStringList{QString::fromUtf8("ТЕСТ  ")};
    QTest::newRow("long word not split") << "abcdefgh ij" << 4 << QStringList{"abcdefgh", "ij"};
    QTest::newRow("leading spaces of a paragraph kept") << "  ab" << 10 << QStringList{"  ab"};
    QTest::newRow("exact fit") << "abc de" << 6 << QStringList{"abc de"};
    QTest::newRow("one over") << "abc def" << 6 << QStringList{"abc", "def"};
    QTest::newRow("lone lf") << "a\nb" << 10 << QStringList{"a", "b"};
}

void TstTextLayout::breaks()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const auto advance = [](const QString &s) { return int(s.size()); };
    QCOMPARE(breakLines(text, width, advance), lines);
}

QTEST_GUILESS_MAIN(TstTextLayout)
#include "tst_textlayout.moc"
