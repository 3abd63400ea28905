#pragma once
// Driving the real windows offscreen with real input events, and capturing what the
// error box would show.
#include "QtPrinting.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <ostream>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

// Messages the error box received since the last takeErrors().
QStringList takeErrors();
// The answers (button captions) the next questions get, in order; ReturnKey takes the
// question's default answer, as Return would. A question without a queued answer fails the
// test and is cancelled.
extern const QString ReturnKey;
void answerQuestions(const QStringList &answers);
// How many questions were asked since the last takeQuestions(), keeping the answers queued.
qsizetype questionsAsked();
// The questions asked since the last takeQuestions(); forgets answers not used.
QStringList takeQuestions();

// File list entries as the system writes them: "SAVES/S.GAM" becomes "SAVES\\S.GAM" on Windows.
QStringList nativeEntries(const QStringList &entries);

// Clicks the list entry whose text is `text` (fails the test when there is none).
void clickEntry(QListWidget &list, const QString &text);
// Types `text` key by key, as a keyboard would.
void typeText(QWidget &widget, const QString &text);
// Replaces an edit's text by typing: End, Backspace over the old text, then `text`.
void retype(QLineEdit &edit, const QString &text);
// Picks chooser entry `index` with the keyboard (Up or Down from the current one).
void pickWithKeyboard(QComboBox &chooser, int index);
void clickButton(QWidget &button);
// Presses and releases `key` with the text X11 gives it (Delete comes with U+007F,
// Backspace with U+0008, the arrows and Home, End, Insert, Page Up and Down with none).
void pressAsX11(QWidget &widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Object names of the focusable widgets in the window's tab chain, from `first` on.
QStringList tabOrderFrom(QWidget &first);
