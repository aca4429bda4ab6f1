#pragma once

#include <QDialog>

class QKeyEvent;

// Enter and Esc in a dialog whose own key filters and buttons decide what they do: taken
// here, so that QDialog neither presses a default button nor closes; true for them.
bool TakeEnterAndEscape(QKeyEvent *event);

// The on-demand windows: fixed border, no title-bar buttons, closed only through their
// own buttons (Esc does nothing), opened centred on the screen or over their owner.
class FixedDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Placement { CentredOnScreen, CentredOnOwner };

    FixedDialog(QWidget *owner, const QString &caption, QSize clientSize,
                Placement placement = Placement::CentredOnScreen);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    Placement placement;
    bool closingByButton = false;

public:
    // Closes through the window's own command (the only way such a window closes).
    void closeByButton(int result = QDialog::Rejected);
};
