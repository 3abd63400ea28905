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

// The lines a copy is shown with: its label, then what differs or why it cannot be restored.
QString copyText(const GameFileSession::Copy &copy);

// The index of the copy the player chose to restore; nothing when they cancelled.
std::optional<std::size_t> chooseCopy(const QString &fileName, const std::vector<GameFileSession::Copy> &copies,
                                      QWidget *parent);

// Answers the dialog in place of the player, given each copy's copyText; nullptr shows it again.
using CopyAnswerer = std::function<std::optional<std::size_t>(const QStringList &copies)>;
void setCopyAnswerer(CopyAnswerer answerer);

} // namespace session
