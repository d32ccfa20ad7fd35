// Works the real dialogs in tests: a dialog opened modally is driven from inside its own loop,
// as the user drives it, and must be closed by the driver; a dialog that never shows fails.
#pragma once
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace bvtest {

// Opens a real dialog and works it, once it shows, as the user would; the driver must close it.
template <class D>
inline bool workRealDialog(const std::function<bool()>& open, const std::function<void(D&)>& drive) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "the dialog did not show";
            return;
        }
        shown = true;
        drive(*dlg);
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dlg->reject();
        }
    });
    const bool ok = open();
    EXPECT_TRUE(shown);
    return ok;
}

// Presses a button of the dialog's button row.
inline void pressDialogButton(QDialog& dlg, QDialogButtonBox::StandardButton which) {
    auto* box = dlg.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Clicks the entry of a list that reads `text`.
inline void chooseRow(QListWidget& list, const QString& text) {
    const auto items = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    list.scrollToItem(items.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items.first()).center());
    ASSERT_EQ(list.currentItem(), items.first());
}

// Clicks a check box on its box, at its left end.
inline void tick(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); }

// Picks an entry of a drop-down list with the keyboard, as a user does.
inline void chooseText(QComboBox& box, const QString& text) {
    const int row = box.findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(box.currentText(), text);
}

}  // namespace bvtest
