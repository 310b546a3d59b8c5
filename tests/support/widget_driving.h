// Driving Qt widgets the way a person does, for widget tests: picking from a drop-down
// with the mouse, typing over a text and confirming it.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Opens the drop-down and clicks the entry with this text.
inline void pick(QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << "no choice " << text.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    const QModelIndex index = view->model()->index(row, combo->modelColumn());
    view->scrollTo(index);
    const QRect entry = view->visualRect(index);
    ASSERT_TRUE(view->viewport()->rect().contains(entry.center())) << "entry out of sight";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

// Clicks into the text, replaces it by typing, and ends with Enter unless told not to.
inline void type_over(QLineEdit* edit, const QString& text, bool confirm = true) {
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (confirm) QTest::keyClick(edit, Qt::Key_Return);
}
