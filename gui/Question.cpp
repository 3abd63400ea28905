/*
 * Puts a question to the user in a modal box, or hands it to the installed answerer, a single one
 * shared by the whole program. Either way the result is an index into the question's answers.
 */
#include "gui/Question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace gui {

namespace {
// Empty until one is set, which means real boxes.
QuestionAnswerer &currentAnswerer()
{
    static QuestionAnswerer answerer;
    return answerer;
}
} // namespace

void setQuestionAnswerer(QuestionAnswerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

int ask(const Question &question, QWidget *parent)
{
    if (currentAnswerer())
        return currentAnswerer()(question);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question.text, QMessageBox::NoButton,
                    parent);
    QList<QPushButton *> buttons;
    for (const QString &answer : question.answers)
        buttons.append(box.addButton(answer, QMessageBox::ActionRole));
    box.setDefaultButton(buttons.value(question.defaultAnswer));
    box.setEscapeButton(buttons.value(question.cancelAnswer < 0 ? question.defaultAnswer : question.cancelAnswer));
    box.exec();
    // The index is -1 when none of the answer buttons was clicked; the cancel answer, or failing
    // that the default, then stands in.
    const int chosen = static_cast<int>(buttons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
    return chosen >= 0 ? chosen : (question.cancelAnswer < 0 ? question.defaultAnswer : question.cancelAnswer);
}

} // namespace gui
