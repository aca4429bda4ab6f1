#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Backspace, Delete, Left, Right and the bare modifier keys: they edit or move within
// what a field holds, or type nothing, so fields that refuse typing still let them pass.
bool IsEditingKey(int key);

// Return or the keypad's Enter: both are Enter.
bool IsEnterKey(int key);

// The key filter of the digits-only and money fields. Enter (Return or the keypad's
// Enter) runs the field's Enter action, normally moving along the window's chain;
// Backspace, Delete, Left and Right pass; a key that types a digit passes, and in a
// money field a key that types ","; every other key is swallowed: Tab, Home, End, Up,
// Down, blanks, letters, signs and the clipboard shortcuts. Bare modifier keys pass,
// as they type nothing.
class NumericKeyFilter : public QObject
{
    Q_OBJECT
public:
    enum class Accepts { Digits, DigitsAndComma };
    using EnterAction = std::function<void(QWidget *field)>;

    NumericKeyFilter(Accepts accepts, EnterAction onEnter, QObject *parent = nullptr);

    // Whether the key reaches the field (Enter does not: it runs the action).
    static bool Passes(const QKeyEvent &event, Accepts accepts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Accepts m_accepts;
    EnterAction m_onEnter;
};

// Installs the filter on a line edit or an editable combo, owned by the field. A
// digits-only field also gets a validator, so that the context menu's Paste cannot
// put anything but digits into it; a money field takes any paste and is normalised
// when it is left.
NumericKeyFilter *InstallDigitKeyFilter(QWidget *field, NumericKeyFilter::EnterAction onEnter);
NumericKeyFilter *InstallMoneyKeyFilter(QWidget *field, NumericKeyFilter::EnterAction onEnter);
