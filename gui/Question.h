#pragma once
// A question to the user with a row of answers, as a modal box over the window. Tests
// answer every question through an answerer instead of showing one.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace gui {

struct Question {
    QString text;
    QStringList answers; // button captions, left to right
    int defaultAnswer = 0; // Return and Enter choose it
    int cancelAnswer = -1; // Escape and closing the box choose it (-1: the default answer)
};

// The index of the answer the user chose.
int ask(const Question &question, QWidget *parent);

// Answers every question in place of the user (the index of an answer); nullptr shows
// real boxes again.
using QuestionAnswerer = std::function<int(const Question &question)>;
void setQuestionAnswerer(QuestionAnswerer answerer);

} // namespace gui
