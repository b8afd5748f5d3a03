#pragma once

#include "shell/textlayout.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

// The widgets that stand for the control kinds of a screen definition. Texts
// and the focus mark are drawn in the system's text colour, or in black or
// white where that colour would hardly show on the control's background.
namespace tetrasec::shell {

// A push button with a face of its own colour (or a picture) and the caption
// centred and wrapped at spaces. Space and Enter press it when focused.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString &caption, const QColor &face, const QImage &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_face;
    QImage m_picture;
    CentredCaption m_caption;
};

// A radio button that is its whole rectangle: a click anywhere in it, not only on
// the mark or the caption, selects it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString &caption, const QColor &back, QWidget *parent);

protected:
    bool hitButton(const QPoint &pos) const override;
};

// Left-aligned text from the top-left corner, broken at "\r\n" and at spaces,
// runs of spaces kept, cut off at the edges; optional sunken 2 px border. The
// lines are worked out once for the text, font and width.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString &caption, const QColor &back, bool bordered, QWidget *parent);
    QStringList lines() const;
    // True when some of the text (spaces aside) falls outside the label.
    bool cutsText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    QColor m_back;
    bool m_bordered;
    mutable LabelLines m_lines;
};

// A captioned group box: etched edge with the caption set into its top edge.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    GroupFrame(const QString &caption, const QColor &back, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A picture at its own size in a sunken 2 px border; takes no focus; clickable.
class ImageView : public QLabel {
    Q_OBJECT
public:
    ImageView(const QImage &picture, QWidget *parent);
    QImage picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
};

// A sunken 2 px box, its inside filled and its picture clipped to the inside.
// It takes the focus in tab order but shows no focus mark.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(const QImage &picture, const QColor &back, QWidget *parent);
    QImage picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QColor m_back;
};

// Shared border: the sunken 2 px edge of labels, images and picture boxes.
void drawSunkenBorder(QPainter &painter, const QRect &rect, const QPalette &palette);
inline constexpr int kBorderWidth = 2;

}
