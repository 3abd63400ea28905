#pragma once
// Hands each typed character of a widget to a handler before the widget takes it; a
// handler that sets the character to 0 makes the widget ignore the key. Keys that type
// no character (arrows, Delete, Home, End) and Tab, which moves the focus, pass untouched.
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
