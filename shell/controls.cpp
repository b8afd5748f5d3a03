/*
 * Paints the controls of a screen and handles the keys and mouse clicks that Qt's base widgets
 * would treat differently. Most classes draw themselves completely in paintEvent from the colours
 * and images given at construction; the option button leaves painting to Qt and only sets its
 * palette. Text colours pass through one helper that checks them against the background. A label
 * takes its lines from the same m_lines for painting and for cutsText, so both judge the same line
 * breaks.
 */
#include "shell/controls.h"

#include "shell/look.h"
#include "shell/textlayout.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace tetrasec::shell {

void drawSunkenBorder(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    // Without a brush the panel leaves its inside untouched, so a caller may fill the background
    // before or after drawing the border.
    qDrawWinPanel(&painter, rect, palette, true, nullptr);
}

namespace {

// The system's text colour, unless it is hard to read on the background.
QColor textColour(const QColor &background)
{
    return readableText(resolveColour(kButtonText), background);
}

void fillBackground(QWidget *w, const QColor &colour)
{
    // Starting from the widget's present palette keeps the light and dark shades that the etched
    // frame edge is drawn with. Text colours are worked out once here, unlike those asked for in a
    // paintEvent.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    pal.setColor(QPalette::WindowText, textColour(colour));
    pal.setColor(QPalette::ButtonText, textColour(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A label with a pixmap reads as a graphic of the pixmap's size to assistive
// technology. The picture is painted from the image itself, so the pixmap needs
// only the size: one bit a pixel.
QBitmap graphicMark(QSize size)
{
    QBitmap mark(size);
    // A new QBitmap has undefined contents until it is cleared.
    mark.clear();
    return mark;
}

// The classic dotted focus rectangle along the inside of `area`: every other
// device pixel of its outline, one device pixel wide at any pixel ratio.
void drawFocusDots(QPainter &p, const QRect &area, const QColor &colour)
{
    const QTransform toDevice = p.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(area));
    // The right and bottom of a QRectF lie just past the area, hence the 1 taken off. An area from
    // 4 to 14 at pixel ratio 1.5 maps to 6 and 21, so its outline runs from pixel 6 to pixel 20.
    const int left = qRound(mapped.left());
    const int top = qRound(mapped.top());
    const int right = qRound(mapped.right()) - 1;
    const int bottom = qRound(mapped.bottom()) - 1;
    // A button 8 pixels wide leaves an area of width 0 after the inset of 4 on each side: left is
    // 4, right is 3, and nothing is drawn.
    if (right < left || bottom < top)
        return;

    // The dots start next to the top-left corner. Each is given as the middle
    // of its device pixel, which fills exactly that pixel however edges round.
    const QTransform fromDevice = toDevice.inverted();
    QList<QRectF> dots;
    auto dot = [&](int x, int y) {
        // Counting from the top-left corner gives that corner 0, so it stays empty, and its
        // neighbours 1, so they are dotted. The same count on all four sides keeps the pattern in
        // step around the corners.
        if ((x - left + y - top) % 2 != 0)
            dots.append(fromDevice.mapRect(QRectF(x + 0.25, y + 0.25, 0.5, 0.5)));
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        if (bottom != top)
            dot(x, bottom);
    }
    // The corners belong to the loop above, so this one leaves out the top and bottom rows.
    for (int y = top + 1; y < bottom; ++y) {
        dot(left, y);
        if (right != left)
            dot(right, y);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRects(dots);
    p.restore();
}

}

// ---- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(const QString &caption, const QColor &face, const QImage &picture, QWidget *parent)
    : QPushButton(caption, parent), m_face(face), m_picture(picture)
{
    setFocusPolicy(Qt::StrongFocus);
    // In a dialog, an auto-default button could answer Enter while another control has the focus.
    // Here Enter belongs to the focused button and is handled in keyPressEvent.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown();
    // The face is filled first because qDrawWinButton, given no brush, draws only the edges.
    p.fillRect(r, m_face);
    qDrawWinButton(&p, r, palette(), sunken, nullptr);

    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    if (!m_picture.isNull()) {
        // A picture larger than the button gets a negative offset and is cropped evenly: 120
        // pixels on a button of 100 start at -10.
        const QPoint at((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2);
        p.drawImage(at + shift, m_picture);
    }
    if (!text().isEmpty()) {
        p.setPen(textColour(m_face));
        p.setFont(font());
        m_caption.draw(p, r.adjusted(3, 3, -3, -3).translated(shift), text());
    }
    if (hasFocus())
        drawFocusDots(p, r.adjusted(4, 4, -4, -4).translated(shift), textColour(m_face));
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, so that one is ignored. With Shift,
    // Ctrl or Alt held, the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Holding the key down clicks once; the repeats are still accepted, so they do not travel
        // on to the parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- OptionButton ----------------------------------------------------------

OptionButton::OptionButton(const QString &caption, const QColor &back, QWidget *parent) : QRadioButton(caption, parent)
{
    fillBackground(this, back);
    setFocusPolicy(Qt::StrongFocus);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// ---- TextLabel -------------------------------------------------------------

TextLabel::TextLabel(const QString &caption, const QColor &back, bool bordered, QWidget *parent)
    : QLabel(parent), m_back(back), m_bordered(bordered)
{
    // QLabel guesses the format by default, and a caption that looks like markup would be taken
    // for rich text.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
}

QRect TextLabel::textRect() const
{
    // The border takes its width on both sides: a bordered label 50 pixels wide has 46 left for
    // text.
    const int inset = m_bordered ? kBorderWidth : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

QStringList TextLabel::lines() const
{
    // A word goes to the next line when its pen advance or its ink (a glyph may
    // reach past its advance) would pass the edge.
    return m_lines.lines(text(), font(), textRect().width());
}

bool TextLabel::cutsText() const
{
    const QRect area = textRect();
    const QFontMetrics fm(font());
    const QStringList all = lines();
    for (qsizetype i = 0; i < all.size(); ++i) {
        QString line = all.at(i);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);  // spaces show nothing
        if (line.trimmed().isEmpty())
            continue;
        // The ink of the line, from its baseline, must lie inside the label.
        const QRect ink = fm.tightBoundingRect(line);
        // Lines are spaced as in paintEvent, and the two must change together. With a height of 16
        // and an ascent of 12, the third line has its baseline at 2 * 16 + 12 = 44.
        const int baseline = int(i) * fm.height() + fm.ascent();
        // QRect's right and bottom name the last pixel inside, hence >=. With a baseline of 44 in
        // an area 48 high, ink reaching 3 below it ends on row 47 and fits; 4 below is cut.
        if (ink.right() >= area.width() || baseline + ink.bottom() >= area.height())
            return true;
    }
    return false;
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (m_bordered)
        drawSunkenBorder(p, rect(), palette());

    const QRect area = textRect();
    // Set after the fill and the border, which need the whole widget; from here on text cannot run
    // over the border.
    p.setClipRect(area);
    p.setFont(font());
    p.setPen(textColour(m_back));
    const QFontMetrics fm(font());
    int y = area.top();
    for (const QString &line : m_lines.lines(text(), font(), area.width())) {
        if (y >= area.bottom() + 1)
            break;
        // drawText takes the baseline at this point, while y is the top of the line.
        p.drawText(QPoint(area.left(), y + fm.ascent()), line);
        y += fm.height();
    }
}

// ---- GroupFrame ------------------------------------------------------------

GroupFrame::GroupFrame(const QString &caption, const QColor &back, QWidget *parent) : QGroupBox(caption, parent)
{
    fillBackground(this, back);
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    // The background is filled already (autoFillBackground).
    QPainter p(this);
    const QColor back = palette().color(QPalette::Window);
    const QFontMetrics fm(font());
    // The edge runs through the middle of the caption's height: at a height of 16 it lies on row
    // 8.
    const int edge = fm.height() / 2;
    qDrawShadeRect(&p, rect().adjusted(0, edge, 0, 0), palette(), true, 1);

    if (title().isEmpty())
        return;
    constexpr int captionLeft = 8;
    constexpr int gap = 2;
    const QRect caption(captionLeft, 0, fm.horizontalAdvance(title()) + 2 * gap, fm.height());
    // Painted over the edge drawn above, this opens the gap in which the caption stands. A title
    // 40 pixels wide clears 44, from x 8 on.
    p.fillRect(caption, back);
    p.setFont(font());
    p.setPen(textColour(back));
    p.drawText(caption.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

// ---- ImageView -------------------------------------------------------------

ImageView::ImageView(const QImage &picture, QWidget *parent) : QLabel(parent), m_picture(picture)
{
    setPixmap(graphicMark(picture.size()));
    setFocusPolicy(Qt::NoFocus);
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSunkenBorder(p, rect(), palette());
    // The picture is not scaled, so one larger than the inside is cut here instead of covering the
    // border.
    p.setClipRect(rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth));
    p.drawImage(QPoint(kBorderWidth, kBorderWidth), m_picture);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from the parent and makes this widget receive the release too,
    // even when the pointer has left it by then.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Letting go outside the picture cancels the click. The flag and the event are settled
        // before the signal, so nothing of this object is used after the slots have run.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

// ---- PictureBox ------------------------------------------------------------

PictureBox::PictureBox(const QImage &picture, const QColor &back, QWidget *parent)
    : QLabel(parent), m_picture(picture), m_back(back)
{
    setPixmap(graphicMark(picture.size()));
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSunkenBorder(p, rect(), palette());
    const QRect inside = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    // The fill shows wherever the picture is smaller than the box or transparent.
    p.fillRect(inside, m_back);
    p.setClipRect(inside);
    p.drawImage(inside.topLeft(), m_picture);
}

}
