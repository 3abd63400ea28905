#pragma once
// A question to the user with a row of answers, as a modal box over the window. Tests
// answer every question through an answerer instead of showing one.
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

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

// A question whose answers are values of `Answer`, each with its button caption.
template <typename Answer> struct Choice {
    QString text;
    std::vector<std::pair<Answer, QString>> answers; // left to right
    Answer defaultAnswer;                            // Return and Enter
    Answer cancelAnswer;                             // Escape and closing the box
};

// The answer the user chose.
template <typename Answer> Answer ask(const Choice<Answer> &choice, QWidget *parent)
{
    Question question{choice.text, {}, 0, 0};
    for (std::size_t i = 0; i < choice.answers.size(); ++i) {
        question.answers.append(choice.answers[i].second);
        if (choice.answers[i].first == choice.defaultAnswer)
            question.defaultAnswer = static_cast<int>(i);
        if (choice.answers[i].first == choice.cancelAnswer)
            question.cancelAnswer = static_cast<int>(i);
    }
    return choice.answers.at(static_cast<std::size_t>(ask(question, parent))).first;
}

// Answers every question in place of the user (the index of an answer); nullptr shows
// real boxes again.
using QuestionAnswerer = std::function<int(const Question &question)>;
void setQuestionAnswerer(QuestionAnswerer answerer);

} // namespace gui
