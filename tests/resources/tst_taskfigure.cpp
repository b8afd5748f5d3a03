#include "figurefacts.h"
#include "resources/pictures.h"

#include <QLineF>
#include <QRect>
#include <QTest>

#include <cmath>
#include <cstdlib>

using tetrasec::resources::taskFigure;

using namespace pixels;

namespace {

// Where the points N, K and M and their letters lie.
const QList<QRect> pointDotAreas = {QRect(51, 113, 4, 4), QRect(97, 90, 4, 4), QRect(105, 184, 4, 4)};
const QList<QRect> pointLetterAreas = {QRect(58, 102, 10, 20), QRect(97, 98, 11, 19), QRect(115, 178, 14, 17)};
// clang-format off
const QList<QLineF> solidEdges = {
    QLineF(79, 29, 16, 140), QLineF(81, 29, 81, 194), QLineF(82, 29, 188, 195),
    QLineF(17, 144, 79, 195), QLineF(83, 197, 187, 198),
};
// clang-format on
const QLineF hiddenEdge(17, 143, 185, 196);

bool dashColumn(int x)
{
    return x == 17 || dashAt(x, 21, 185);
}

}

class TestTaskFigure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(taskFigure())); }

    void vertexDots_data() { tetrahedronVertexRows(); }

    // A red centre (A's with one pixel more) in a near-black rim on its sides, a
    // 4 pixels wide square without its corners, and nothing of either colour round it.
    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(taskFigure())); }

    void pointDots_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("N") << QPoint(51, 113);
        QTest::newRow("K") << QPoint(97, 90);
        QTest::newRow("M") << QPoint(105, 184);
    }

    // 4 x 4 red without the corners; no rim, white all round.
    void pointDots()
    {
        QFETCH(QPoint, topLeft);
        const QImage image = taskFigure();
        for (int j = -1; j <= 4; ++j) {
            for (int i = -1; i <= 4; ++i) {
                const bool inside = i >= 0 && i <= 3 && j >= 0 && j <= 3;
                const bool corner = (i == 0 || i == 3) && (j == 0 || j == 3);
                const QPoint p = topLeft + QPoint(i, j);
                QVERIFY2(image.pixel(p) == (inside && !corner ? red : white), qPrintable(at(p.x(), p.y())));
            }
        }
    }

    void obliqueEdges_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::newRow("DA") << QPoint(79, 29) << QPoint(16, 140);
        QTest::newRow("DC") << QPoint(82, 29) << QPoint(188, 195);
        QTest::newRow("AB") << QPoint(17, 144) << QPoint(79, 195);
    }

    // Navy from end to end, within half a pixel of the straight line, one pixel wide,
    // and stopping at its end pixels.
    void obliqueEdges()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        const QImage image = taskFigure();
        const QPoint d = last - first;
        const bool alongX = std::abs(d.x()) >= std::abs(d.y());
        const int steps = alongX ? std::abs(d.x()) : std::abs(d.y());
        for (int s = -1; s <= steps + 1; ++s) {
            const double t = double(s) / steps;
            const double fx = first.x() + t * d.x();
            const double fy = first.y() + t * d.y();
            int hits = 0;
            bool onLine = false;
            for (int o = -1; o <= 1; ++o) {
                const int x = alongX ? int(std::lround(fx)) : int(std::lround(fx)) + o;
                const int y = alongX ? int(std::lround(fy)) + o : int(std::lround(fy));
                if (image.pixel(x, y) != navy)
                    continue;
                ++hits;
                if (std::abs((alongX ? y - fy : x - fx)) <= 0.5)
                    onLine = true;
            }
            if (s < 0 || s > steps) {
                QVERIFY2(hits == 0, qPrintable(QString("drawn beyond its end, step %1").arg(s)));
                continue;
            }
            QVERIFY2(onLine, qPrintable(QString("gap at step %1").arg(s)));
            if (s >= 5 && s <= steps - 5)
                QVERIFY2(hits == 1, qPrintable(QString("not one pixel wide at step %1").arg(s)));
        }
    }

    // DB is one unbroken column, also where the dashed AC crosses it; the rims of
    // D and B (vertexDots) lie at its ends.
    void edgeDB()
    {
        const QImage image = taskFigure();
        VERIFY_FACT(unbrokenColumn(image, 81, 29, 194, navy));
        VERIFY_FACT(clearColumn(image, 80, 30, 193, navy));
    }

    // BC steps from row 197 to row 198 between x 175 and 176, between the rims of B
    // and C; the dashed AC ends in row 196 further right.
    void edgeBC() { VERIFY_FACT(steppedRow(taskFigure(), 83, 187, 197, 175, navy)); }

    // AC: the line's pixel in columns 17 and 21-23, 27-29, ..., 183-185; nothing near the
    // line in the gaps.
    void edgeAC()
    {
        VERIFY_FACT(dashedOnLine(taskFigure(), hiddenEdge, 17, 185, navy, dashColumn));
        int dashColumns = 0;
        for (int x = 17; x <= 185; ++x)
            dashColumns += dashColumn(x) ? 1 : 0;
        QCOMPARE(dashColumns, 1 + 28 * 3);
    }

    void letters_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("slanted");
        for (const TetrahedronVertex &v : tetrahedronVertices())
            QTest::newRow(QByteArray(1, v.name).constData()) << nearBlack << v.letter << true;
        QTest::newRow("N") << black << QRect(58, 102, 10, 20) << false;
        QTest::newRow("K") << black << QRect(97, 98, 11, 19) << false;
        QTest::newRow("M") << black << QRect(115, 178, 14, 17) << false;
    }

    // Each letter fills its box exactly (nothing else of its colour lies this close),
    // with bold strokes; the vertex letters lean forward.
    void letters()
    {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        QFETCH(bool, slanted);
        const QImage image = taskFigure();
        VERIFY_FACT(boldLetter(image, colour, box, 4));
        if (slanted)
            VERIFY_FACT(leansForward(image, colour, box, 4));
    }

    void onlyTheFigureColours() { VERIFY_FACT(onlyColours(taskFigure(), {white, red, nearBlack, black, navy})); }

    // Every mark lies where the figure has something of its colour: nothing else is drawn.
    void nothingElse()
    {
        const QImage image = taskFigure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << pointDotAreas));
        VERIFY_FACT(onlyWithin(image, nearBlack, tetrahedronMarkerBoxes() << tetrahedronLetterBoxes()));
        VERIFY_FACT(onlyWithin(image, black, pointLetterAreas));
        VERIFY_FACT(onlyWhere(image, navy, [](QPoint p) {
            return nearAny(p, solidEdges, 1.0) || (dashColumn(p.x()) && nearAny(p, {hiddenEdge}, 1.0));
        }));
    }
};

QTEST_MAIN(TestTaskFigure)
#include "tst_taskfigure.moc"
