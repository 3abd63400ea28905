#pragma once
// Readable failure messages for Qt's strings.
#include <QString>
#include <QStringList>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QStringList &texts, std::ostream *out);
