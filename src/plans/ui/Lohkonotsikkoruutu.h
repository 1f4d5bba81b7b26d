#pragma once

#include <QGroupBox>

class QLabel;

// The plan window's header of the current parcel: its name, area and ids, the
// class icons of its main sample and the note that its ledger has a memo.
class Lohkonotsikkoruutu : public QGroupBox {
    Q_OBJECT
public:
    explicit Lohkonotsikkoruutu(QWidget* parent = nullptr);

    QLabel* lblLohkonOtsikko;
    QLabel* imgPH;
    QLabel* imgCa;
    QLabel* imgMg;
    QLabel* lblpH;
    QLabel* txtMuistilappuOn;
};
