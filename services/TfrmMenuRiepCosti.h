#pragma once

#include <QWidget>

class ClickableLabel;
class FieldSet;
class QLabel;
class QLineEdit;
class QPushButton;

// The fee summary query: a long-lived, full-screen window reached from the service
// register's year chooser. It asks for the year, the fiscal-code and service-type
// filters and the period (day and month of its start and end), checks them in a fixed
// order and shows the summary of that year's archive. Closing it returns to the launcher.
class TfrmMenuRiepCosti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    // Showing the query from hidden resets it: the current year, no filters, no period,
    // the focus in the fiscal-code filter (a restore from the task bar keeps all).
    void setVisible(bool visible) override;

    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void impClienteClick();
    void btnEsciClick();

    FieldSet &fields() { return *fieldSet; }
    QString fieldText(const QString &control) const;

    QLineEdit *txtAnno = nullptr;
    QPushButton *btnVisualizza = nullptr;
    QPushButton *btnEsci = nullptr;
    ClickableLabel *impCliente = nullptr;
    QLabel *lblAttendere = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *panContainer = nullptr;
    FieldSet *fieldSet = nullptr;
};

// The long-lived instance, created at start-up.
extern TfrmMenuRiepCosti *frmMenuRiepCosti;
