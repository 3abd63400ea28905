#pragma once
// The dialog that offers the open file's backup copies, newest first: each with its number
// and time and what a restore would change, or why it cannot be restored (it cannot be
// chosen then). Tests answer it through an answerer instead of showing it.
#include "session/GameFileSession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace session {

// The caption a window gives a field's code ("CR", "LP", "AP").
using FieldCaption = std::function<QString(const std::string &code)>;
// The catalogue's caption of a field's code in the language loaded ("МЖ" for "CR" in Russian).
QString fieldCaption(const std::string &code);

// The lines a copy is shown with in the language loaded: its number and local time, then
// what differs (fields by their captions) or why it cannot be restored.
QString copyText(const GameFileSession::Copy &copy, const FieldCaption &caption);

// The index of the copy the player chose to restore; nothing when they cancelled.
std::optional<std::size_t> chooseCopy(const QString &fileName, const std::vector<GameFileSession::Copy> &copies,
                                      const FieldCaption &caption, QWidget *parent);

// Answers the dialog in place of the player, given each copy's copyText; nullptr shows it again.
using CopyAnswerer = std::function<std::optional<std::size_t>(const QStringList &copies)>;
void setCopyAnswerer(CopyAnswerer answerer);

} // namespace session
