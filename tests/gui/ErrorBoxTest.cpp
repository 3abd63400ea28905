/*
 * Passes throwing actions to the guard and compares the collected messages: a full stop is added
 * only where one is missing, and an action that returns normally adds nothing.
 */
#include "gui/ErrorBox.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ErrorBox, GuardShowsTheMessageWithAFullStopOnce)
{
    takeErrors();
    gui::runGuarded([] { throw std::runtime_error("I/O error 105"); });
    gui::runGuarded([] { throw std::runtime_error("Bitmap image is not valid."); });
    gui::runGuarded([] { throw std::runtime_error("Имя \"Ы\""); });
    gui::runGuarded([] {});
    EXPECT_EQ(takeErrors(), (QStringList{QStringLiteral("I/O error 105."), QStringLiteral("Bitmap image is not valid."),
                                         QStringLiteral("Имя \"Ы\".")}));
}
