#pragma once

#include "records/Historiasiirrot.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Siirrä viljelyhistoria": which ledger data of the earlier plan go into the
// memos of the new plan's rotation history.
class frmKysySiirto : public QDialog {
    Q_OBJECT
public:
    explicit frmKysySiirto(QWidget* parent = nullptr);

    // Asks the question. The boxes ticked at "Jatka" are the answers; closing
    // the window answers as "Ei mitään".
    static records::Historiasiirrot KysyHistoriasiirrot(QWidget* parent = nullptr);

    // The answers of the boxes as they are ticked now.
    records::Historiasiirrot valinnat() const;

    QLabel* lblOhje;
    QGroupBox* fraValinnat;
    std::array<QCheckBox*, 5> chkValinta;
    QPushButton* cmdKaikki;
    QPushButton* cmdPeruuta;
    QPushButton* cmdSiirra;
    QPushButton* cmdOhje;

private:
    void merkitseKaikki(bool merkitty);
};
