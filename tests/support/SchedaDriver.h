#pragma once

// An archive window driven as a user drives it: shown and active, as the launcher's tile
// leaves it, its controls reached by objectName.

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

template <typename Window>
struct ShownScheda {
    Window window;
    ShownScheda()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(&window, name); }
    void click(const char *name) { QTest::mouseClick(child<QWidget>(&window, name), Qt::LeftButton); }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    QString position() const { return window.lblPosizione->text(); }
    // Replaces a field's text by typing, as a user who selects it and types over it.
    void type(const char *name, const QString &text)
    {
        QLineEdit *field = edit(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};
