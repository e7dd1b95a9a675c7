// A shown, active window to hold the controls under test, so the keyboard focus is real.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>

#include "platform/Form.h"
#include "support/StateWait.h"

class ControlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetClientSize(200, 180);
        form.Show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kStateWaitMs));
    }
    void TearDown() override { form.Hide(); }

    // Types into whatever has the keyboard focus, as the player does.
    static void Type(const QString& text) {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void Key(int key, ::Qt::KeyboardModifiers modifiers = ::Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<::Qt::Key>(key), modifiers);
    }

    plat::TForm form;
};
