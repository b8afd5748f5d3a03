/*
 * Turns a figure's layer list into an image. cachedImage renders a figure on first request;
 * drawLayers then visits the layers in order with a LayerPainter, so later layers cover earlier
 * ones, and a Placed layer calls drawLayers again for another figure at a shifted origin.
 */
#include "resources/figure.h"

#include "resources/tetrahedron.h"

#include <QHash>

namespace tetrasec::resources {

namespace {

void drawLine(Raster &r, const Line &line, Pen pen, QRgb colour)
{
    // Filtering the whole line's points keeps the runs where the unbroken line would lie.
    for (const QPoint &p : Raster::linePoints(line.from, line.to)) {
        bool keep = line.runs.empty();
        for (const Run &run : line.runs)
            keep = keep || (p.x() >= run.x0 && p.x() <= run.x1);
        if (keep)
            r.dab(p, pen, colour);
    }
}

// Needed up here because a Placed layer and drawLayers call each other.
void drawLayers(Raster &raster, std::span<const Layer> layers);

struct LayerPainter {
    Raster &r;

    void operator()(const Solid &s) const { drawTetrahedron(r, *s.model, s.parts); }
    void operator()(const Lines &l) const
    {
        for (const Line &line : l.lines)
            drawLine(r, line, l.pen, l.colour);
    }
    void operator()(const Strokes &s) const
    {
        const QPoint *previous = nullptr;
        for (const QPoint &p : s.points) {
            if (p == kLift) {
                previous = nullptr;
                continue;
            }
            // The first point of a stroke gets a dab, so a lone point still shows.
            if (previous)
                r.line(*previous, p, s.colour, s.pen);
            else
                r.dab(p, s.pen, s.colour);
            previous = &p;
        }
    }
    void operator()(const Disc &d) const { r.disc(d.box, d.colour); }
    void operator()(const Ringed &m) const { r.ringed(m.core, m.extra, m.colour); }
    void operator()(const Boxed &b) const { r.boxed(b.topLeft, b.centre); }
    void operator()(const Bitmap &b) const { r.bitmap(b.topLeft.x(), b.topLeft.y(), b.rows, b.colour); }
    void operator()(const Fill &f) const
    {
        r.fillRect(f.rect.left(), f.rect.top(), f.rect.right(), f.rect.bottom(), f.colour);
    }
    void operator()(const Placed &p) const
    {
        // Offsets add up when groups nest; restoring the origin keeps later layers in place.
        const QPoint saved = r.origin();
        r.setOrigin(saved + p.offset);
        drawLayers(r, p.figure->layers);
        r.setOrigin(saved);
    }
};

void drawLayers(Raster &raster, std::span<const Layer> layers)
{
    for (const Layer &layer : layers)
        std::visit(LayerPainter{raster}, layer);
}

QImage render(const Figure &figure)
{
    Raster r(figure.size.width(), figure.size.height(), figure.background);
    drawLayers(r, figure.layers);
    return r.image();
}

}

QImage cachedImage(const Figure &figure)
{
    // One thread draws every picture; each figure is drawn once.
    static QHash<const Figure *, QImage> cache;
    // The key is the figure's address, so a figure has to stay alive and unchanged for its image
    // to match.
    auto it = cache.constFind(&figure);
    if (it == cache.constEnd())
        it = cache.insert(&figure, render(figure));
    return *it;
}

}
