#include "shell/builder.h"
#include "shell/controls.h"
#include "shell/look.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tetrasec::shell;
using K = ControlKind;

namespace {

// A tall button on salmon, off the pixel grid at ratio 1.5, and the text
// controls on light pink.
// clang-format off
const ControlDef kControls[] = {
    {.name = "go", .kind = K::CommandButton, .left = 165, .top = 195, .width = 1800, .height = 900, .tabIndex = 0,
     .caption = "Ответ", .back = kSalmon, .font = kRewinderFont},
    {.name = "Frame", .kind = K::Frame, .left = 2400, .top = 150, .width = 3000, .height = 2000, .tabIndex = 1,
     .caption = "Рамка", .back = kLightPink, .font = kRewinderFont},
    {.name = "var1", .kind = K::OptionButton, .container = "Frame", .left = 150, .top = 450, .width = 1800,
     .height = 255, .tabIndex = 2, .caption = "первый", .back = kLightPink, .font = kAvanteFont},
    {.name = "note", .kind = K::Label, .left = 150, .top = 1500, .width = 1800, .height = 600, .tabIndex = 3,
     .caption = "Текст метки", .back = kLightPink, .font = kAvanteFont},
};
// clang-format on

const ScreenDef kFixture{.name = "fixture", .caption = "Окно", .controls = kControls};

// The application palette of a dark desktop theme while it lives.
class DarkDesktop {
public:
    DarkDesktop() : m_saved(QApplication::palette())
    {
        QPalette dark = m_saved;
        for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
            dark.setColor(role, QColor(0x35, 0x35, 0x35));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(m_saved); }
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette m_saved;
};

// The screen shown and active, so that its first control has the focus.
std::unique_ptr<Screen> shownFixture()
{
    auto screen = buildScreen(kFixture);
    screen->show();
    if (!QTest::qWaitForWindowActive(screen.get()))
        return nullptr;
    return screen;
}

// Where a control draws its text, in its own coordinates.
QRect textArea(QWidget *w)
{
    if (qobject_cast<CommandButton *>(w))
        return w->rect().adjusted(2, 2, -2, -2);  // inside the raised edge
    if (qobject_cast<GroupFrame *>(w))
        return {0, 0, w->width(), QFontMetrics(w->font()).height() / 2};  // above the etched edge
    if (qobject_cast<OptionButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        const int mark = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, w)
                         + w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, w);
        return w->rect().adjusted(mark, 0, 0, 0);
    }
    return w->rect();
}

}

class TstControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void textReadsOnDarkDesktop_data();
    void textReadsOnDarkDesktop();
    void focusMarkIsDottedInDevicePixels_data();
    void focusMarkIsDottedInDevicePixels();
};

// clang-format off
void TstControls::textReadsOnDarkDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::newRow("button and its focus mark on salmon") << "go" << QColor(0xFF, 0x80, 0x80);
    QTest::newRow("group box caption on light pink") << "Frame" << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("option caption on light pink") << "var1" << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("label on light pink") << "note" << QColor(0xFF, 0xC0, 0xC0);
}
// clang-format on

// With a dark desktop theme the system's light text would barely show on the
// definitions' light backgrounds: it is drawn dark there.
void TstControls::textReadsOnDarkDesktop()
{
    QFETCH(QString, name);
    QFETCH(QColor, back);
    const DarkDesktop dark;
    const auto screen = shownFixture();
    QVERIFY(screen);
    QVERIFY(screen->control("go")->hasFocus());
    QWidget *w = screen->control(name);
    const QRect area = textArea(w).translated(w->mapTo(screen.get(), QPoint()));
    const QImage shot = screen->grab(area).toImage();

    // Dark text only darkens the background where it is drawn; light text
    // would lighten it.
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb px = shot.pixel(x, y);
            QVERIFY2(qGray(px) <= qGray(back.rgb()),
                     qPrintable(QStringLiteral("light pixel %1 at %2,%3").arg(QColor(px).name()).arg(x).arg(y)));
            if (qGray(px) < 64)
                ++ink;
        }
    }
    QVERIFY2(ink >= 10, qPrintable(QString::number(ink)));
}

void TstControls::focusMarkIsDottedInDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The dotted focus rectangle of a button: along its top and left edges every
// other device pixel, in one line of device pixels, at any pixel ratio.
void TstControls::focusMarkIsDottedInDevicePixels()
{
    QFETCH(qreal, ratio);
    const auto screen = shownFixture();
    QVERIFY(screen);
    QWidget *button = screen->control("go");
    QVERIFY(button->hasFocus());

    QImage shot(screen->size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    screen->render(&shot);
    const QRgb face = qRgb(0xFF, 0x80, 0x80);
    const QRectF b = QRectF(button->geometry());
    auto device = [&](qreal logical) { return int(std::lround(logical * ratio)); };

    // Between the raised edge (2 px) and the caption, away from the corners:
    // the band where the mark runs along an edge. `along` is the position on the
    // edge, `across` the distance into the button.
    struct Edge {
        const char *name;
        bool horizontal;
    };
    for (const Edge edge : {Edge{"top", true}, Edge{"left", false}}) {
        const qreal start = edge.horizontal ? b.top() : b.left();
        const int first = device((edge.horizontal ? b.left() : b.top()) + 8);
        const int last = device((edge.horizontal ? b.right() : b.bottom()) - 8);
        auto inked = [&](int across, int along) {
            const QPoint p = edge.horizontal ? QPoint(along, across) : QPoint(across, along);
            return shot.pixel(p) != face;
        };
        QList<int> lines;  // the lines across the band that hold ink
        for (int across = device(start + 2.5); across <= device(start + 6); ++across) {
            for (int along = first; along < last; ++along) {
                if (inked(across, along)) {
                    lines << across;
                    break;
                }
            }
        }
        QVERIFY2(lines.size() == 1, qPrintable(QStringLiteral("%1 edge: %2 lines").arg(edge.name).arg(lines.size())));
        int dots = 0;
        for (int along = first; along < last; ++along) {
            if (!inked(lines.front(), along))
                continue;
            ++dots;
            QVERIFY2(!inked(lines.front(), along + 1),
                     qPrintable(QStringLiteral("%1 edge: two dots at %2").arg(edge.name).arg(along)));
        }
        QVERIFY2(2 * dots + 1 >= last - first,
                 qPrintable(QStringLiteral("%1 edge: %2 dots in %3").arg(edge.name).arg(dots).arg(last - first)));
    }
}

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
