/*
 * Tests fill the folder first and then call open(), which builds and shows the form on that
 * folder's path. The lookups go through the form, so they work only after it. Choosing and saving
 * click the real widgets, so the window's own handlers run.
 */
#pragma once
// The editor window on a temporary game folder, with its controls by name.
#include "GameFixtures.h"
#include "OtherProcess.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "charsmith/ui/Unit1.h"
#include "gui/FileListBox.h"
#include "gui/PictureView.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

class CharsmithWindow : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<charsmith::TForm1> form;

    void SetUp() override
    {
        // Both calls empty what an earlier test may have left, so a later take returns this test's
        // messages alone.
        takeErrors();
        takeQuestions();
    }
    void TearDown() override { form.reset(); }

    charsmith::TForm1 &open()
    {
        form = std::make_unique<charsmith::TForm1>(folder.path());
        form->show();
        return *form;
    }
    template <typename T = QLineEdit> T &control(const char *name)
    {
        T *widget = form->findChild<T *>(QString::fromLatin1(name));
        // A misspelt name fails its test with that name in the message, instead of dereferencing
        // null.
        if (!widget)
            throw std::logic_error(std::string("no control ") + name);
        return *widget;
    }
    gui::FileListBox &files() { return control<gui::FileListBox>("ListBoxFiles"); }
    QComboBox &chooser() { return control<QComboBox>("CBCharName"); }
    QPushButton &button(const char *name) { return control<QPushButton>(name); }
    void choose(const char *entry) { clickEntry(files(), QDir::toNativeSeparators(QString::fromUtf8(entry))); }
    void save() { clickButton(button("Button1")); }
};
