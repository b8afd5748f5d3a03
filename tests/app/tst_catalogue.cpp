#include "app/catalogue.h"
#include "resources/pictures.h"

#include <QSet>

#include <algorithm>
#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;

class TstCatalogue : public QObject {
    Q_OBJECT
private slots:
    void twentyScreensOnceEach();
    void everyScreenIsAFramedPinkWindow();
    void everySwitchNamesAScreen();
    void controlsAreUniqueAndTabbedWithoutGaps();
};

void TstCatalogue::twentyScreensOnceEach()
{
    const Catalogue c = app::catalogue();
    QStringList names;
    for (const ScreenDef *d : c.screens)
        names << QString::fromLatin1(d->name);
    QStringList expected{"glavnoemenu", "zadacha1"};
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("zad1shag%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("formavoprosa%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("formavopros%1").arg(i);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TstCatalogue::everyScreenIsAFramedPinkWindow()
{
    for (const ScreenDef *d : app::catalogue().screens) {
        QVERIFY2(d->caption && *d->caption, d->name);
        QCOMPARE(d->clientWidth, 9390);
        QCOMPARE(d->clientHeight, 6900);
        QCOMPARE(d->back.rgb, QRgb(0xFFFFC0C0));
        QVERIFY2(d->icon == &resources::programIcon, d->name);
    }
}

void TstCatalogue::everySwitchNamesAScreen()
{
    const Catalogue c = app::catalogue();
    QSet<QString> names;
    for (const ScreenDef *d : c.screens)
        names << QString::fromLatin1(d->name);
    for (const ScreenDef *d : c.screens)
        for (const ControlDef &ctl : d->controls)
            if (ctl.onClick.kind == Handler::Kind::Switch) {
                const QString target = QString::fromLatin1(ctl.onClick.target);
                QVERIFY2(names.contains(target), qPrintable(QString("%1.%2 -> %3").arg(d->name, ctl.name, target)));
                QVERIFY(target != QLatin1String(d->name));
            }
}

void TstCatalogue::controlsAreUniqueAndTabbedWithoutGaps()
{
    for (const ScreenDef *d : app::catalogue().screens) {
        QSet<QString> names;
        QList<int> tabs;
        for (const ControlDef &ctl : d->controls) {
            QVERIFY2(!names.contains(ctl.name), ctl.name);
            names << QString::fromLatin1(ctl.name);
            if (ctl.kind == ControlKind::Image)
                QCOMPARE(ctl.tabIndex, -1);
            else
                tabs << ctl.tabIndex;
            if (ctl.container) {
                const auto frame = std::find_if(d->controls.begin(), d->controls.end(), [&](const ControlDef &f) {
                    return f.kind == ControlKind::Frame && qstrcmp(f.name, ctl.container) == 0;
                });
                QVERIFY2(frame != d->controls.end(), ctl.name);
            }
        }
        std::sort(tabs.begin(), tabs.end());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(tabs.at(i), i);
    }
}

QTEST_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
