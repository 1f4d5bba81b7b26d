#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Valmiit merkinnät": one of the ready care texts and a date for a care event
// of the care page.
class frmValmiitMerkinnat : public QDialog {
    Q_OBJECT
public:
    explicit frmValmiitMerkinnat(QWidget* parent = nullptr);

    // Shows the texts modally; true when the user accepted, with the chosen text
    // (its trailing blank kept) and the date box's text, which may be empty.
    static bool ValmiitKasvinsuojelumerkinnat(QString& teksti, QString& pvm, QWidget* parent = nullptr);
    // For tests: works in the filled dialog instead of running it modally.
    static std::function<void(frmValmiitMerkinnat&)> nayta;

    QListWidget* lstValmiit;
    QLineEdit* txtPvm;
    QPushButton* cmdKalenteri;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;

    bool hyvaksytty() const { return hyvaksytty_; }

private:
    void cmdHyvaksy_Click();

    bool hyvaksytty_ = false;
};
