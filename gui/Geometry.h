#pragma once
// Window layouts in design units: 144 per inch, so one unit is 2/3 of a Qt logical pixel
// (96 per inch); Qt's high-DPI scaling maps those to the screen.
#include <QRect>
#include <QSize>

#include <span>

class QWidget;

namespace gui {

struct ControlGeometry {
    const char *name; // the control's object name
    int left;
    int top;
    int width;
    int height;
};

// Units to logical pixels, rounded to the nearest.
int unitsToPixels(int units);
// A rectangle in units to logical pixels; edges are rounded, so neighbours stay neighbours.
QRect unitsToPixels(int left, int top, int width, int height);
QSize unitsToPixels(QSize units);

// Places each named child of `parent` as the table says. A name the parent lacks is an
// error of the table and stops with an assertion in debug builds.
void applyGeometry(QWidget &parent, std::span<const ControlGeometry> table);

// Makes the keyboard move through the focusable children of `parent` in reading order:
// top to bottom, and left to right within a row.
void setTabOrderByPosition(QWidget &parent);

} // namespace gui
