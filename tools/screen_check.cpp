// Reads Charsmith's window from a screenshot and checks what a player must be able to read
// there: every value edit shows ink (its digits) against its own background, none of it
// against the edit's sides (where a number too wide for its edit is cut). The edits' places
// come from the same layout table the window is built from.
//   screen_check SCREEN.png LEFT TOP SCALE
// LEFT TOP: where the window's client area lies in the picture, in its pixels; SCALE: the
// window's device pixels per logical pixel (1, 1.5, 2). One line per edit with the ink it
// shows, "ok" or "FAILED"; status 1 when an edit shows none, 2 when the picture is unusable.
#include "charsmith/ui/Form1Layout.h"
#include "gui/Geometry.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// A pixel counts as ink when one of its channels lies this far from the background's.
constexpr int InkContrast = 80;
// A digit at the value edits' size leaves more ink than this; an empty edit leaves none.
constexpr int LeastInk = 3;

QRect onScreen(const QRect &logical, QPoint origin, double scale)
{
    const auto device = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    return {origin.x() + device(logical.left()), origin.y() + device(logical.top()), device(logical.width()),
            device(logical.height())};
}

// The colour most pixels of `area` have.
QRgb background(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    QRgb most = 0;
    int mostCount = -1;
    for (const auto &[colour, count] : counts)
        if (count > mostCount) {
            most = colour;
            mostCount = count;
        }
    return most;
}

struct Ink {
    int pixels = 0;
    int left = 0, right = 0; // background columns between the ink and the area's sides
};

bool isInk(QRgb pixel, QRgb paper)
{
    return std::abs(qRed(pixel) - qRed(paper)) > InkContrast || std::abs(qGreen(pixel) - qGreen(paper)) > InkContrast ||
           std::abs(qBlue(pixel) - qBlue(paper)) > InkContrast;
}

// The part of an edit's rectangle inside its frame: the frame's lines are the columns and
// rows near the sides that are ink almost all along (digits never are).
QRect insideFrame(const QImage &image, const QRect &rect, QRgb paper, int reach)
{
    const auto lineAt = [&](int x0, int y0, int dx, int dy, int length) {
        int ink = 0;
        for (int k = 0; k < length; ++k)
            ink += isInk(image.pixel(x0 + k * dx, y0 + k * dy), paper) ? 1 : 0;
        return ink * 10 >= length * 7;
    };
    QRect inside = rect;
    for (int k = 0; k < reach; ++k) {
        if (lineAt(rect.left() + k, rect.top(), 0, 1, rect.height()))
            inside.setLeft(rect.left() + k + 1);
        if (lineAt(rect.right() - k, rect.top(), 0, 1, rect.height()))
            inside.setRight(rect.right() - k - 1);
        if (lineAt(rect.left(), rect.top() + k, 1, 0, rect.width()))
            inside.setTop(rect.top() + k + 1);
        if (lineAt(rect.left(), rect.bottom() - k, 1, 0, rect.width()))
            inside.setBottom(rect.bottom() - k - 1);
    }
    return inside;
}

Ink inkIn(const QImage &image, const QRect &area, QRgb paper)
{
    Ink ink;
    int first = area.right() + 1, last = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y), paper)) {
                ++ink.pixels;
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ink.left = first - area.left();
    ink.right = area.right() - last;
    return ink;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: screen_check SCREEN.png LEFT TOP SCALE\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const QPoint origin(std::atoi(argv[2]), std::atoi(argv[3]));
    const double scale = std::atof(argv[4]);
    if (image.isNull() || scale <= 0) {
        std::fprintf(stderr, "screen_check: cannot read the picture %s\n", argv[1]);
        return 2;
    }
    int status = 0;
    for (const charsmith::ValueEdit &edit : charsmith::valueEdits()) {
        const QRect rect =
            onScreen(gui::unitsToPixels(edit.left, edit.top, edit.width, charsmith::ValueEditHeight), origin, scale);
        if (!image.rect().contains(rect)) {
            std::printf("FAILED %s lies outside the picture\n", edit.name);
            status = 1;
            continue;
        }
        // Inside the edit's frame: the digits are drawn there, and a number cut by the
        // edit's side leaves ink against it.
        const QRgb paper = background(image, rect);
        const Ink ink = inkIn(image, insideFrame(image, rect, paper, static_cast<int>(std::ceil(3 * scale))), paper);
        const bool shown = ink.pixels >= LeastInk && ink.left > 0 && ink.right > 0;
        std::printf("%s %s shows %d pixels of ink, %d and %d columns from its sides\n", shown ? "ok    " : "FAILED",
                    edit.name, ink.pixels, ink.left, ink.right);
        if (!shown)
            status = 1;
    }
    return status;
}
