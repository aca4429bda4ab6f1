#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class ClickableLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmScheda;

// A command of a year chooser that leaves without a year (the fee summary of the service
// register): the picture, and the marker that names the window it leads to.
struct MenuAnnoCommand {
    QString name;    // "btnCompensi"
    QString picture; // ":/pictures/..."
    QString marker;  // "compensi"
};

// What one year chooser is: its row of differences from the family.
struct MenuAnnoMember {
    QString objectName;     // "frmMenuServizi"
    QString title;          // the chooser's caption after " Causaria - "
    QString band;           // the band above the year ("ARCHIVIO SERVIZI:")
    QString info;           // lblInfo
    QString picture;        // the archive's picture beside the year
    QString openMarker;     // the marker of the archive window ("servizi")
    std::optional<MenuAnnoCommand> command;
    QString helpTitle;
    QString helpText;
};

// The year chooser: a long-lived, full-screen window between the launcher and a yearly
// archive window. It asks for the year and has the archive window open it (openYear names
// the year's archive and captions the window), then shows that window; it never opens the
// archive itself. Which window comes next is the marker in the hidden lblMemory: the
// launcher ("avvio", set on every show), the archive window (set by "Apri") or the window
// of the member's own command.
class TfrmMenuAnno : public QWidget
{
    Q_OBJECT
public:
    ~TfrmMenuAnno() override;

    // Showing the chooser from hidden proposes the current year, sets the marker to
    // "avvio" and puts the focus in the year (a restore from the task bar keeps both).
    void setVisible(bool visible) override;

    // Start-up hands the chooser the windows its markers name. A command without its
    // window does nothing, as a launcher tile without one.
    void setArchiveWindow(TfrmScheda *window);
    void setCommandWindow(QWidget *window);

    void btnApriPreventiviClick();
    void commandClick();
    void imgGuidaClick();
    void imgEsciClick();

    QLabel *intAnnoPreventivi = nullptr;
    QLabel *titAnnoPreventivi = nullptr;
    QLineEdit *txtAnnoPreventivi = nullptr;
    QPushButton *btnApriPreventivi = nullptr;
    ClickableLabel *command = nullptr; // the member's own command, if it has one
    QLabel *lblInfo = nullptr;
    QLabel *lblMemory = nullptr;

protected:
    explicit TfrmMenuAnno(QWidget *parent = nullptr);
    // Called once by the member's constructor, with everything that makes it the member.
    void build(MenuAnnoMember row);

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The window the marker names; none for the launcher.
    QWidget *nextWindow() const;

    MenuAnnoMember row;
    QWidget *panContainer = nullptr;
    QPointer<TfrmScheda> archiveWindow;
    QPointer<QWidget> commandWindow;
};
