#pragma once
// Hands each typed character of a widget to a handler before the widget takes it; a
// handler that sets the character to 0 makes the widget ignore the key. Keys that type
// no character on Windows (arrows, Delete, Insert, Home, End, Page Up and Down, also with
// Ctrl or Shift) pass untouched whatever text X11 gives them, and so does Tab, which
// moves the focus. Shortcuts held with Ctrl (select all, copy, cut, paste, undo) are no
// typed characters either: they reach the widget as they are.
#include <QChar>
#include <QObject>

#include <functional>

namespace gui {

using KeyPressHandler = std::function<void(QObject *sender, QChar &key)>;

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(KeyPressHandler handler, QObject *parent);

    // Filters the key presses of `widget` for as long as this filter lives.
    void watch(QObject *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyPressHandler m_handler;
};

} // namespace gui
