#pragma once

#include "crops/LajikkeetMalli.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Lajikkeet", the editor of the run's variety list. Made afresh for each
// opening; the rules are the model's.
class Lajikkeet : public QDialog {
    Q_OBJECT
public:
    explicit Lajikkeet(QWidget* parent = nullptr);

    // The menus' way in: shown modally, the result unused.
    static void Nayta(QWidget* parent = nullptr);
    // The seed dialog's way in: -1 when an entry was added or deleted while
    // the window was shown, else 0.
    static qint16 PaivitaLajikelista(QWidget* parent = nullptr);

    const LajikkeetMalli& malli() const { return malli_; }

    QListWidget* lstLajikkeet;
    QPushButton* cmdPoista;
    QLineEdit* txtUusiLajike;
    QLineEdit* txtKylvotiheys;
    QLineEdit* txtTsp;
    QLineEdit* txtItavyys;
    QLineEdit* txtKgHa;
    QLineEdit* txtVuosi;
    QPushButton* cmdLaske;
    QPushButton* cmdLisaa;
    std::array<QPushButton*, 3> imgHelp;
    QPushButton* cmdOhje;
    QPushButton* Peruuta;

private:
    void rakenna();
    void kytke();
    void nayta();

    LajikkeetMalli malli_;
};
